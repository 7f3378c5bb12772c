#include "game_flow.h"

#include "announcements.h"
#include "hiscore_store.h"
#include "scoring.h"

#include <filesystem>
#include <limits>

namespace hexaroll {

Game::Game(GameState &state, GameSeams seams, std::string hiscorePath)
    : m_s(state), m_board(seams.board), m_dice(seams.dice), m_windows(seams.windows),
      m_sound(seams.sound), m_random(seams.random),
      m_rollFrames(seams.rollFrames != nullptr ? *seams.rollFrames : m_ownRollFrames),
      m_hiscores(std::move(hiscorePath))
{}

void Game::play(Sound sound)
{
    if (m_s.SoundOff == 0) {
        m_sound.play(sound);
    }
}

void Game::recordMove()
{
    // A throw accepted but not yet rolled is kept with its roll, which records it again.
    if (m_inProgress && m_recorder && m_flags.RollPending == 0) {
        m_recorder->gameMoved();
    }
}

void Game::showBoardDie(int k, DieStyle style)
{
    ShowBoardDie(m_s, m_dice, k, m_s.DieValue[k], style);
}

void Game::resetBoardDice()
{
    // A roll still playing ends with the reset; its end, should it come, is not this turn's.
    m_flags.Rolling = 0;
    ++m_roll;
    m_turnThrows = 0;
    m_s.Thrown = 0;
    ResetBoardDice(m_s, m_dice);
}

void Game::StartGame()
{
    // The game in play is dropped; its save stays until the new game is confirmed, so a new
    // game begun by mistake and never confirmed leaves the old one to go on with.
    settleResults();
    m_inProgress = false;
    {
        const bool toldBefore = m_hiscores.unreadable();
        const HiscoreRead read = m_hiscores.load();
        setHiscores(m_s, read.list);
        // A hi.dat that is there but cannot be read is left alone, and said so once.
        if (read.status == HiscoreFileStatus::Unreadable && !toldBefore) {
            m_windows.messageBox(kHiscoreUnreadableMessage);
        }
        tellHiscoreSetAside();
    }
    resetGame();
    m_windows.showSetup();
    m_board.scoresChanged();
    m_board.throwsChanged();
}

void Game::resetGame()
{
    m_s.UndoPlayer = -1;
    m_s.MayChoose = 0;
    // A throw accepted just before the restart must not roll the dice of the new game.
    m_flags.RollPending = 0;
    m_flags.SoundPending = 0;
    resetBoardDice();
    for (int k = 1; k <= 6; ++k) {
        m_s.ThrowsLeft[k] = kThrowsPerTurn;
    }
    m_s.CurrentPlayer = 1;
    for (auto &column : m_s.ScoreTable) {
        column.fill(0);
    }
    for (auto &column : m_s.UsedTable) {
        column.fill(0);
    }
}

void Game::ConfirmSetup(int chosen, const std::array<std::string, 4> &names)
{
    settleResults();
    if (chosen >= 1 && chosen <= kMaxPlayers) {
        m_s.PlayerCount = chosen;
    }
    for (int k = 1; k <= kMaxPlayers; ++k) {
        if (k == 1 || m_s.PlayerCount >= k) {
            m_s.PlayerName[k] = clipName(names[k - 1]);
        }
    }
    m_board.namesChanged();
    // The board stays usable behind the setup of a new game, so moves may have been made there
    // since StartGame, also in columns the new count leaves out. The game confirmed now starts
    // with blank columns, player 1 to throw, so nobody's score comes from before it.
    resetGame();
    m_board.scoresChanged();
    m_board.throwsChanged();
    m_board.focusThrowButton();
    m_board.announce(turnNews(m_s, m_translate));
    if (m_s.PlayerCount >= 1) {
        m_inProgress = true;
        if (m_recorder) {
            m_recorder->gameClosed();
        }
    }
}

void Game::ResumeGame(const SavedGame &game)
{
    settleResults();
    m_flags = {};
    restoreGame(game, m_s);
    // In play before the board is told, so it shows the game's dice as entries to choose from.
    m_inProgress = true;
    m_board.namesChanged();
    m_board.scoresChanged();
    m_board.throwsChanged();
    ++m_roll;
    for (int k = 1; k <= kDice; ++k) {
        if (game.thrown) {
            showBoardDie(k, m_s.DieHeld[k] != 0 ? DieStyle::Held : DieStyle::Free);
        } else if (game.mayChoose) {
            showBoardDie(k, DieStyle::Held); // as an undo leaves them
        } else {
            ShowBoardDie(m_s, m_dice, k, k, DieStyle::Neutral);
        }
    }
    // Whose turn it is and what the dice show: nothing else tells a reader of a resumed game.
    m_board.announce(resumeNews(m_s, game.thrown, m_translate));
    if (game.mayChoose && !game.thrown) {
        m_board.focusTopCategory();
    } else {
        m_board.focusThrowButton();
    }
}

void Game::SetPlayerName(int k, const std::string &typed)
{
    const std::string name = clipName(typed);
    if (k >= 1 && k <= kMaxPlayers && m_s.PlayerName[k] != name) {
        m_s.PlayerName[k] = name;
        m_board.namesChanged();
        recordMove();
    }
}

void Game::startTurn(int player)
{
    m_s.CurrentPlayer = player;
    m_s.MayChoose = 0;
    m_s.UndoPlayer = -1;
    resetBoardDice();
    m_board.throwsChanged();
    m_board.focusThrowButton();
    m_board.announce(turnNews(m_s, m_translate));
}

bool Game::computerToMove() const
{
    const int p = m_s.CurrentPlayer;
    return m_inProgress && p >= 1 && p <= m_s.PlayerCount && p <= kMaxPlayers &&
           m_s.ComputerLevel[p] != 0;
}

bool Game::movesFor(Mover by)
{
    const bool computer = computerToMove();
    if (computer == (by == Mover::Computer)) {
        return true;
    }
    // A person's click in a computer's turn is told why it did nothing; the computer is never
    // refused in the open, as its driver only moves in a computer's turn.
    if (computer) {
        m_board.refuse(computerPlaysNews(m_s, m_translate));
    }
    return false;
}

bool Game::refusedAsOver()
{
    if (!gameOver(m_s)) {
        return false;
    }
    m_board.refuse(gameOverLine(m_s, m_translate));
    return true;
}

bool Game::ThrowCommand(Mover by)
{
    if (!movesFor(by) || refusedAsOver()) {
        return false;
    }
    const int p = m_s.CurrentPlayer;
    if (p < 1 || p > kMaxPlayers || m_s.ThrowsLeft[p] <= 0 || m_flags.RollPending != 0 ||
        m_flags.Rolling != 0) {
        m_board.refuse(
            refusedThrowNews(m_s, m_flags.RollPending != 0 || m_flags.Rolling != 0, m_translate));
        return false;
    }
    m_s.UndoPlayer = -1;
    m_s.MayChoose = 1;
    m_s.Thrown = 1;
    m_flags.SoundPending = 1;
    m_flags.RollPending = 1;
    --m_s.ThrowsLeft[p];
    ++m_turnThrows;
    m_board.throwsChanged();
    return true;
}

void Game::Timer1Tick()
{
    if (m_flags.SoundPending == 1) {
        play(Sound::Throw);
    }
    m_flags.SoundPending = 0;
    m_flags.RollArmed = 1;
}

bool Game::Timer2Tick()
{
    const bool roll = m_flags.RollArmed == 1 && m_flags.RollPending == 1;
    if (roll) {
        const std::vector<RollFrame> frames = ThrowDice(m_s, m_random, m_rollFrames);
        m_flags.Rolling = 1;
        const unsigned thisRoll = ++m_roll;
        m_dice.playRoll(frames, [this, thisRoll] { rollShown(thisRoll); });
    }
    m_flags.RollPending = 0;
    m_flags.RollArmed = 0;
    if (roll) {
        recordMove();
    }
    return roll;
}

void Game::rollShown(unsigned roll)
{
    if (roll != m_roll || m_flags.Rolling == 0) {
        return;
    }
    m_flags.Rolling = 0;
    for (int k = 1; k <= kDice; ++k) {
        if (m_s.DieHeld[k] == 0) {
            m_s.DieShown[k] = {m_s.DieValue[k], DieStyle::Free};
        }
    }
    // Told once the last frame is on screen, when the dice can be held. A computer's throws
    // are told with its entry, all in one: news of every step would come faster than a
    // screen reader speaks it.
    if (!computerToMove()) {
        m_board.announce(rollNews(m_s, m_translate));
    }
}

bool Game::ToggleHold(int k, Mover by)
{
    if (!movesFor(by)) {
        return false;
    }
    // While a roll is on its way the faces on show are not the throw's yet.
    if (k < 1 || k > kDice || m_s.DieWork[k] == 0 || m_flags.Rolling != 0) {
        return false;
    }
    m_s.DieHeld[k] = m_s.DieHeld[k] == 0 ? 1 : 0;
    showBoardDie(k, m_s.DieHeld[k] == 1 ? DieStyle::Held : DieStyle::Free);
    if (by == Mover::Person) {
        m_board.announce(holdNews(m_s, k, m_translate));
    }
    recordMove();
    return true;
}

int Game::KeyPress(char key)
{
    m_flags.KeySelect = 1;
    return (key >= '1' && key <= '6') ? key - '0' : 0;
}

void Game::DieGotFocus(int k)
{
    if (m_flags.KeySelect == 1) {
        ToggleHold(k);
    }
    m_flags.KeySelect = 0;
}

bool Game::ChooseCategory(int row, Mover by)
{
    if (!movesFor(by) || refusedAsOver()) {
        return false;
    }
    const Category *category = categoryOfRow(row);
    const int p = m_s.CurrentPlayer;
    // While a roll is pending the dice on show are not yet this throw's: entering them would
    // score the previous throw and roll the next player's dice.
    if (!category || p < 1 || p > kMaxPlayers || m_s.MayChoose == 0 || m_flags.RollPending != 0 ||
        m_flags.Rolling != 0 || m_s.UsedTable[p][row] != 0) {
        m_board.refuse(refusedCategoryNews(
            m_s, row, m_flags.RollPending != 0 || m_flags.Rolling != 0, m_translate));
        return false;
    }
    ++m_entriesMade;
    m_s.UsedTable[p][row] = 1;
    m_s.UndoRow = row;
    m_s.UndoCell = category->cell;
    applyRule(m_s, *category);
    EndTurn();
    return true;
}

void Game::EndTurn()
{
    const int p = m_s.CurrentPlayer;
    m_s.UndoPlayer = p;
    m_s.ThrowsLeft[p] += kThrowsPerTurn;
    m_s.MayChoose = 0;
    m_board.scoresChanged();
    // One piece of news for all that the entry did: what was entered (by a computer, with the
    // throws of its turn), whose turn it is now or who won, and every player's total.
    const bool computer = computerToMove();
    const std::string entry = computer
                                  ? computerTurnNews(m_s, p, m_s.UndoRow, m_turnThrows, m_translate)
                                  : entryNews(m_s, p, m_s.UndoRow, m_translate);
    const std::string totals = totalsNews(m_s, m_translate);
    const auto withEntry = [&entry, &totals, computer](const std::string &news) {
        const std::string told = entry.empty() ? news : entry + (computer ? "; " : ". ") + news;
        return totals.empty() ? told : told + ". " + totals;
    };
    if (p == m_s.PlayerCount && entriesOf(m_s, p) == kCategoriesPerPlayer) {
        m_board.announce(withEntry(winnerNews(m_s, m_translate)));
        m_board.gameOver(gameOverLine(m_s, m_translate));
        EndGame();
        return;
    }
    m_s.CurrentPlayer = p + 1;
    resetBoardDice();
    if (m_s.CurrentPlayer > m_s.PlayerCount) {
        m_s.CurrentPlayer = 1;
    }
    m_board.throwsChanged();
    m_board.focusThrowButton();
    recordMove();
    m_board.announce(withEntry(turnNews(m_s, m_translate)));
}

struct Game::ResultsJob
{
    std::vector<HiscoreEntry> results;
    HiscoreList list;     // the list shown: with the results merged once they are stored
    bool changed = false; // the results changed the list
    ResultsFate fate = ResultsFate::NotStored;
    bool closes = false; // the game was in progress: the recorder is told it is closed
    bool ready = false;  // the work has run (set on this thread)
};

void Game::EndGame()
{
    std::array<int, 4> totals{};
    std::array<std::string, 4> names;
    for (int k = 1; k <= kMaxPlayers; ++k) {
        totals[k - 1] = totalOf(m_s, k);
        names[k - 1] = m_s.PlayerName[k];
    }
    const int winner = winnerOf(m_s);
    m_s.ThrowsLeft[m_s.CurrentPlayer] = 0;
    m_board.throwsChanged();
    play(Sound::Winner);
    // Results of an earlier game still on their way go first.
    settleResults();
    // The game is over from here: nothing to undo, no move to keep.
    m_s.UndoPlayer = -1;
    auto job = std::make_shared<ResultsJob>();
    job->closes = m_inProgress && m_recorder != nullptr;
    m_inProgress = false;
    // Only the persons who played reach the hi-score list: the computer players' results stay
    // out, and so do the columns nobody played.
    for (int k = 1; k <= kMaxPlayers; ++k) {
        if (m_s.ComputerLevel[k] == 0 && k <= m_s.PlayerCount) {
            job->results.push_back({names[k - 1], totals[k - 1]});
        }
    }
    job->list = hiscoresOf(m_s);
    if (job->closes) {
        m_recorder->gameEnding();
    }
    // The results are merged into hi.dat as it is at this moment, and the game's save goes
    // once they are safe (in hi.dat, or waiting beside it). When neither can be written the
    // save stays: the game can be continued and its last entry made again. The files are
    // written while the winner's message is read; what became of the results is told after it.
    m_storing = job;
    auto work = [this, job] {
        job->fate = m_hiscores.storeResults(job->results, job->list, job->changed);
    };
    if (m_runner) {
        // The game may be gone when the runner reports (a program ended right after the game).
        m_runner->run(std::move(work), [this, job, alive = std::weak_ptr<char>(m_alive)] {
            if (alive.expired()) {
                return;
            }
            job->ready = true;
            if (m_storing == job && !m_tellingWinner) {
                finishResults(job);
            }
        });
    } else {
        work();
        job->ready = true;
    }
    m_tellingWinner = true;
    m_windows.messageBox(fillPattern(lookUp(m_translate, kWinsPattern), {names[winner - 1]}));
    m_tellingWinner = false;
    if (m_storing == job && job->ready) {
        finishResults(job);
    }
}

bool Game::settleResults()
{
    if (!m_storing) {
        return false;
    }
    const std::shared_ptr<ResultsJob> job = m_storing;
    if (!job->ready) {
        m_runner->wait();
        job->ready = true;
    }
    return finishResults(job);
}

bool Game::finishResults(const std::shared_ptr<ResultsJob> &job)
{
    m_storing.reset();
    setHiscores(m_s, job->list);
    if (job->fate != ResultsFate::NotStored && job->closes && m_recorder) {
        m_recorder->gameClosed();
    }
    tellHiscoreSetAside();
    switch (job->fate) {
    case ResultsFate::Stored:
        break;
    case ResultsFate::Kept:
        m_windows.messageBox(m_hiscores.unreadable() ? kHiscoreUnreadableMessage
                                                     : kResultsKeptMessage);
        break;
    case ResultsFate::NotStored:
        m_windows.messageBox(kResultsNotStoredMessage);
        break;
    case ResultsFate::Lost:
        m_windows.messageBox(kResultsLostMessage);
        break;
    case ResultsFate::ReadOnly:
        m_windows.messageBox(kResultsReadOnlyMessage);
        break;
    }
    if (job->changed) {
        ShowHiscores();
        return true;
    }
    return false;
}

void Game::UndoChoice()
{
    play(Sound::Undo);
    const int p = m_s.UndoPlayer;
    if (refusedAsOver()) {
        return;
    }
    if (p < 1 || p > kMaxPlayers) {
        m_board.refuse(refusedUndoNews(m_translate));
        return;
    }
    // The undo takes back a person's own entry only: a computer's entry stands, or a person
    // could make the computer play its turn again until it drew a move to their liking.
    if (m_s.ComputerLevel[p] != 0) {
        m_board.refuse(computerEntryStandsNews(m_s, p, m_translate));
        return;
    }
    m_s.CurrentPlayer = p;
    m_s.MayChoose = 1;
    m_s.UsedTable[p][m_s.UndoRow] = 0;
    m_s.ScoreTable[p][m_s.UndoRow] = 0;
    m_s.ThrowsLeft[p] -= kThrowsPerTurn;
    // The board shows the state as it now is: the cell free again, the sums and the bonus
    // without the entry, and the throws of the player whose turn it is again.
    m_board.scoresChanged();
    m_board.throwsChanged();
    for (int k = 1; k <= kDice; ++k) {
        showBoardDie(k, DieStyle::Held);
    }
    m_board.focusTopCategory();
    m_board.announce(undoNews(m_s, p, m_s.UndoRow, m_translate));
    m_windows.messageBox(kNewChoiceMessage);
    m_s.UndoPlayer = -1;
    m_s.UndoRow = 0;
    recordMove();
}

int Game::possibleScore(int row) const
{
    const Category *category = categoryOfRow(row);
    const int p = m_s.CurrentPlayer;
    if (!m_inProgress || !category || p < 1 || p > kMaxPlayers || m_s.MayChoose == 0 ||
        m_flags.RollPending != 0 || m_flags.Rolling != 0 || m_s.UsedTable[p][row] != 0) {
        return -1;
    }
    return ruleScore(faceCounts(m_s.DieValue), *category);
}

bool Game::nameHighlighted(int k) const
{
    if (m_s.PlayerCount == 1) {
        return k == 1;
    }
    return m_s.PlayerCount > 1 && k == m_s.CurrentPlayer;
}

void Game::SoundMenuClick()
{
    m_s.SoundOff = m_s.SoundOff == 0 ? 1 : 0;
    recordMove();
}

void Game::SoundButtonClick(bool pressed)
{
    m_s.SoundOff = pressed ? 1 : 0;
    recordMove();
}

void Game::ShowHiscores()
{
    // Results on their way are shown with the list; a list they changed is shown by them.
    if (settleResults()) {
        return;
    }
    m_windows.showHiscoreWindow();
    play(Sound::Hiscore);
    showHiscoreRows();
}

void Game::ResetHiscores()
{
    settleResults();
    // A reset that cannot be written leaves the list as it was, and says so.
    const char *refused = m_hiscores.reset();
    tellHiscoreSetAside();
    if (refused) {
        m_windows.messageBox(refused);
        return;
    }
    setHiscores(m_s, resetHiscoreList());
    showHiscoreRows();
}

void Game::tellHiscoreSetAside()
{
    if (const std::optional<std::string> aside = m_hiscores.takeSetAside()) {
        m_windows.messageBox(fillPattern(lookUp(m_translate, kHiscoreSetAsideMessage),
                                         {std::filesystem::path(*aside).filename().string()}));
    }
}

void Game::showHiscoreRows()
{
    // The rows show the list in memory, not the file: after a save or reset that could not
    // write hi.dat the two differ, and the list in memory is the one results are ranked
    // against.
    const HiscoreList list = hiscoresOf(m_s);
    for (int j = 0; j < kHiscorePlaces; ++j) {
        m_windows.setHiscoreRow(j, hiscoreRowText(list[j]));
    }
}

// The help window's demonstrations set the turn's working dice aside (no die can be held
// before the next throw); the save keeps the game as it now is.
void Game::OpenHelp()
{
    ResetHelpDice(m_s, m_windows.helpDice());
    recordMove();
}

std::string Game::ShowHelpDemo(const HelpDemo &demo)
{
    std::string description = ShowDemo(m_s, m_windows, m_random, demo);
    recordMove();
    return description;
}

std::string Game::ShowHelpTopic(const HelpTopic &topic)
{
    std::string text = ShowTopic(m_s, m_windows, topic);
    recordMove();
    return text;
}

void Game::ShowState()
{
    m_board.scoresChanged();
    m_board.namesChanged();
    m_board.throwsChanged();
    for (int k = 1; k <= kDice; ++k) {
        if (m_s.DieShown[k].face != 0) {
            m_dice.showDie(k, m_s.DieShown[k].face, m_s.DieShown[k].style);
        }
    }
}

} // namespace hexaroll
