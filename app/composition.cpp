#include "composition.h"

#include "about_window.h"
#include "accessibility.h"
#include "atomic_file.h"
#include "audio_sound_player.h"
#include "board_controls.h"
#include "coach_window.h"
#include "computer_turns.h"
#include "file_names.h"
#include "frame_clock.h"
#include "game_text.h"
#include "help_window.h"
#include "hiscore_window.h"
#include "history_keeper.h"
#include "message_box.h"
#include "results_thread.h"
#include "review_window.h"
#include "score_sheet.h"
#include "setup_window.h"
#include "spelpl_window.h"
#include "ss_command.h"
#include "statistics_window.h"
#include "window_services.h"
#include "window_support.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <filesystem>

namespace hexaroll {

namespace {

// The machine's audio output, looked up a moment after the first window is shown: asking the
// sound server is a round trip on the GUI thread that the first window need not wait for. A
// sound asked for earlier looks it up at once. A machine without an output plays nothing.
class DeferredSound : public SoundPlayer
{
public:
    void play(Sound sound) override
    {
        lookUp();
        if (m_player) {
            m_player->play(sound);
        }
    }

    void lookUp()
    {
        if (!m_lookedUp) {
            m_lookedUp = true;
            m_player = AudioSoundPlayer::create();
        }
    }

private:
    bool m_lookedUp = false;
    std::unique_ptr<AudioSoundPlayer> m_player;
};

} // namespace

namespace {

// Makes the board a moment after the person first acts in the setup window (a key, a button of
// the mouse): by the time "Ok" or "Continue" is pressed it is there, and they show it as fast as
// when it was made before the first window; a program left at its first window makes none of
// it. The moment lets the window answer the key or click first.
class FirstInput : public QObject
{
public:
    FirstInput(QWidget *window, std::function<void()> then)
        : QObject(window), m_window(window), m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) &&
            watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(kAfterFirstInput, m_window, m_then);
        }
        return false;
    }

private:
    static constexpr std::chrono::milliseconds kAfterFirstInput{50};
    QWidget *m_window;
    std::function<void()> m_then;
};

// A program that opened a folder another one holds says so in the title of each of its windows:
// both programs' windows stand in the same places and look alike, and a screen reader hears the
// title with the window.
void markReadOnly(QWidget *window)
{
    window->setWindowTitle(
        QCoreApplication::translate("hexaroll::Composition", "%1 (read-only)")
            .arg(window->windowTitle()));
}

} // namespace

// The board as the game sees it. Until the board is made, what the game tells it is dropped:
// the state keeps it all, and the board shows the whole state when it is made. From then on
// everything goes to the board.
class LateBoard : public BoardView, public DiceView
{
public:
    void attach(SpelplWindow &board)
    {
        m_board = &board;
        m_dice = &board.dice();
    }

    void scoresChanged() override
    {
        if (m_board) {
            m_board->scoresChanged();
        }
    }
    void namesChanged() override
    {
        if (m_board) {
            m_board->namesChanged();
        }
    }
    void throwsChanged() override
    {
        if (m_board) {
            m_board->throwsChanged();
        }
    }
    void focusThrowButton() override
    {
        if (m_board) {
            m_board->focusThrowButton();
        }
    }
    void focusTopCategory() override
    {
        if (m_board) {
            m_board->focusTopCategory();
        }
    }
    void announce(const std::string &news) override
    {
        if (m_board) {
            m_board->announce(news);
        }
    }
    void refuse(const std::string &why) override
    {
        if (m_board) {
            m_board->refuse(why);
        }
    }
    void gameOver(const std::string &outcome) override
    {
        if (m_board) {
            m_board->gameOver(outcome);
        }
    }

    void showDie(int k, int face, DieStyle style) override
    {
        if (m_dice) {
            m_dice->showDie(k, face, style);
        }
    }
    void playRoll(const std::vector<RollFrame> &frames, std::function<void()> done) override
    {
        if (m_dice) {
            m_dice->playRoll(frames, std::move(done));
        } else if (done) {
            // Nothing on a screen to wait for.
            done();
        }
    }

private:
    SpelplWindow *m_board = nullptr;
    DiceView *m_dice = nullptr;
};

Composition::Composition(CompositionOptions options)
{
    DiceRandom *random = options.random;
    if (!random) {
        m_ownRandom = std::make_unique<SystemDiceRandom>();
        random = m_ownRandom.get();
    }
    SoundPlayer *sound = options.sound;
    if (!sound) {
        m_ownSound = std::make_unique<DeferredSound>();
        sound = m_ownSound.get();
    }
    m_readOnly = options.readOnly;
    std::string savePath = options.savePath;
    if (savePath.empty()) {
        savePath =
            (std::filesystem::path(options.hiscorePath).parent_path() / kSavedGameFile).string();
    }
    m_keeper = std::make_unique<GameKeeper>(std::move(savePath));
    std::string settingsPath = options.settingsPath;
    if (settingsPath.empty()) {
        settingsPath =
            (std::filesystem::path(options.hiscorePath).parent_path() / kSettingsFile).string();
    }
    m_settings = std::make_unique<QSettings>(qtFileName(settingsPath), QSettings::IniFormat);
    std::string historyPath = options.historyPath;
    if (historyPath.empty()) {
        historyPath =
            (std::filesystem::path(options.hiscorePath).parent_path() / kHistoryFile).string();
    }
    m_history = std::make_unique<HistoryKeeper>(std::move(historyPath));
    m_clock = options.frameClock;
    if (!m_clock) {
        m_ownClock = std::make_unique<ScreenFrameClock>();
        m_clock = m_ownClock.get();
    }
    m_lateBoard = std::make_unique<LateBoard>();
    m_game = std::make_unique<Game>(
        m_state, GameSeams{*m_lateBoard, *m_lateBoard, *this, *sound, *random},
        std::move(options.hiscorePath));
    // Only the setup window is made now: the board and the rest follow when first wanted.
    m_setup = std::make_unique<SetupWindow>(*m_game, [this] {
        SpelplWindow &shown = board();
        return BoardTarget{&shown, shown.throwButton()};
    });
    QObject::connect(m_setup.get(), &SetupWindow::continueRequested, m_setup.get(),
                     [this] { resumeSavedGame(); });
    if (m_readOnly) {
        markReadOnly(m_setup.get());
    }

    m_game->hiscoreStore().setReadOnly(m_readOnly);
    // The hi-score list's keeper removes the save of a finished game once the game's results are
    // safe: the game goes into the history before (gameEnding), and every save asked for is on
    // disk. The results are stored on a thread of their own.
    m_game->hiscoreStore().setSavedGame(m_keeper->path(), [this] {
        m_keeper->flush();
        return m_keeper->latestDone();
    });
    // The threads report to the GUI thread's event loop through the setup window, which lives as
    // long as the program.
    QWidget *receiver = m_setup.get();
    m_results = options.results;
    if (!m_results) {
        m_ownResults = std::make_unique<ResultsThread>(receiver);
        m_results = m_ownResults.get();
    }
    m_game->setResultsRunner(m_results);
    m_game->setRecorder(this);
    m_game->setTextLookup(translatedText);
    m_keeper->setFailureHandler([this, receiver] {
        QMetaObject::invokeMethod(
            receiver, [this] { messageBox(kSaveFailedMessage); }, Qt::QueuedConnection);
    });
}

SpelplWindow &Composition::board()
{
    if (!m_board) {
        buildBoard();
    }
    return *m_board;
}

void Composition::buildBoard()
{
    // The board is made hidden: a screen reader hears of it when it shows, not of each of its
    // controls as they are made and filled (with one listening that held the GUI thread and
    // the keys typed in the setup window for over a second).
    const HiddenWindowsQuiet quiet;
    m_board = std::make_unique<SpelplWindow>(m_state, *m_clock);
    if (m_readOnly) {
        markReadOnly(m_board.get());
    }
    m_computers = std::make_unique<ComputerTurns>(*m_game, m_board.get(), kNormalPace);
    m_board->attach(*m_game);
    rememberOptions();
    // The Options menu's "Coach" shows and hides the coach; closing the coach unticks it.
    if (auto *coachItem = m_board->findChild<QAction *>(board::kCoachItem)) {
        QObject::connect(coachItem, &QAction::toggled, m_board.get(), [this](bool on) {
            if (on) {
                coach().showBeside(m_board.get());
            } else if (m_coach) {
                m_coach->hide();
            }
        });
    }
    // The history's windows are made when first asked for: nothing of them on the way to the
    // first window, and the engine's tables only for a review.
    if (auto *item = m_board->findChild<QAction *>(board::kStatisticsItem)) {
        QObject::connect(item, &QAction::triggered, m_board.get(), [this] { openStatistics(); });
    }
    if (auto *item = m_board->findChild<QAction *>(board::kReviewItem)) {
        QObject::connect(item, &QAction::triggered, m_board.get(), [this] { openReview(); });
    }
    QObject::connect(m_board.get(), &SpelplWindow::helpRequested, m_board.get(),
                     [this] { openHelp(); });
    QObject::connect(m_board.get(), &SpelplWindow::aboutRequested, m_board.get(),
                     [this] { openAbout(); });
    QObject::connect(m_board.get(), &SpelplWindow::coachAdviceRequested, m_board.get(),
                     [this] { m_board->announce(coach().bestMove().toStdString()); });
    // From now on the game's news reach the board; what it missed it reads from the state.
    m_lateBoard->attach(*m_board);
    m_game->ShowState();
}

HiscoreWindow &Composition::hiscores()
{
    if (!m_hiscores) {
        SpelplWindow &shown = board();
        m_hiscores = std::make_unique<HiscoreWindow>(*m_game, &shown, shown.throwButton());
        if (m_readOnly) {
            markReadOnly(m_hiscores.get());
        }
    }
    return *m_hiscores;
}

HelpWindow &Composition::help()
{
    if (!m_help) {
        SpelplWindow &shown = board();
        m_help = std::make_unique<HelpWindow>(*m_game, *m_clock, &shown, shown.throwButton());
        if (m_readOnly) {
            markReadOnly(m_help.get());
        }
    }
    return *m_help;
}

AboutWindow &Composition::about()
{
    if (!m_about) {
        SpelplWindow &shown = board();
        m_about = std::make_unique<AboutWindow>(&shown, shown.throwButton());
        if (m_readOnly) {
            markReadOnly(m_about.get());
        }
    }
    return *m_about;
}

CoachWindow &Composition::coach()
{
    if (!m_coach) {
        SpelplWindow &shown = board();
        m_coach = std::make_unique<CoachWindow>(*m_game, &shown);
        if (m_readOnly) {
            markReadOnly(m_coach.get());
        }
        // Closing the coach unticks the Options menu's "Coach".
        if (auto *coachItem = shown.findChild<QAction *>(board::kCoachItem)) {
            QObject::connect(m_coach.get(), &CoachWindow::closed, coachItem,
                             [coachItem] { coachItem->setChecked(false); });
        }
    }
    return *m_coach;
}

ComputerTurns &Composition::computerTurns()
{
    board();
    return *m_computers;
}

void Composition::buildAllWindows()
{
    hiscores();
    help();
    about();
    coach();
}

Composition::~Composition()
{
    // Results on their way are stored before the game goes.
    m_results->wait();
    m_game->setRecorder(nullptr);
}

void Composition::start()
{
    // What the first window does not wait for: the audio output, and the icon of the setup
    // window (every size of it read and sent to the window system).
    auto *deferred = dynamic_cast<DeferredSound *>(m_ownSound.get());
    SetupWindow *setup = m_setup.get();
    QTimer::singleShot(kAfterFirstWindow, setup, [deferred, setup] {
        if (deferred) {
            deferred->lookUp();
        }
        setGameIcon(setup);
    });
    new FirstInput(setup, [this] { board(); });
    LoadedGame loaded;
    if (!m_readOnly) {
        // The folder is this program's: what a program that died there left half done goes.
        HiscoreStore &hiscores = m_game->hiscoreStore();
        for (const std::string &path :
             {hiscores.path(), hiscores.pendingPath(), m_keeper->path()}) {
            removeLeftoverNewFiles(path);
        }
        // Results a program left on their way into hi.dat are entered before the saved game
        // is read: a finished game's save that they still name goes with them.
        hiscores.finishPending();
        loaded = loadSavedGame(m_keeper->path());
    }
    if (loaded.status == SavedGameStatus::Loaded) {
        m_saved = loaded.game;
    }
    m_game->StartGame();
    if (m_saved) {
        std::array<QString, 4> names;
        std::array<int, 4> levels{};
        for (int k = 0; k < m_saved->playerCount; ++k) {
            names[k] = QString::fromStdString(m_saved->players[k].name);
            levels[k] = m_saved->players[k].level;
        }
        m_setup->offerSavedGame(continueCaptionOf(*m_saved), m_saved->playerCount, names, levels);
    } else if (loaded.status == SavedGameStatus::SetAside) {
        tellPath(kBadSaveMessage, std::filesystem::path(loaded.asideAs).filename().string());
    } else if (loaded.status == SavedGameStatus::LeftInPlace) {
        tellPath(kBadSaveLeftMessage, std::filesystem::path(m_keeper->path()).filename().string());
    }
}

void Composition::tellPath(const char *pattern, const std::string &name)
{
    QWidget *parent = QApplication::activeWindow();
    if (!parent || !parent->isVisible()) {
        parent = m_board && m_board->isVisible() ? m_board.get() : nullptr;
    }
    hexaroll::messageBox(parent, gameText(pattern).arg(QString::fromLocal8Bit(name)));
}

QString Composition::continueCaptionOf(const SavedGame &game) const
{
    return QString::fromStdString(continueCaption(game, translatedText));
}

void Composition::finish()
{
    // A throw still rolling is left out: its roll has not decided the dice yet, and the save
    // before it is whole.
    if (m_game->inProgress() && m_game->flags().RollPending == 0) {
        gameMoved();
    }
    m_keeper->flush();
    // The results of a game that just ended are stored before the program goes (what became of
    // them is not told any more); results that could not be entered get one more try.
    m_results->wait();
    m_game->hiscoreStore().finishPending();
}

const std::string &Composition::historyPath() const
{
    return m_history->path();
}

SavedGame Composition::currentSave()
{
    // Observing the same state twice records nothing the second time.
    m_log.observe(m_state);
    SavedGame game = captureGame(m_state);
    game.decisions = m_log.save();
    return game;
}

void Composition::gameMoved()
{
    // The history follows every move, also those of a new game whose save waits below.
    m_log.observe(m_state);
    // A new game that has no entry yet is not worth the game it left behind: the save keeps
    // that one until the new game's first entry replaces it.
    if (m_leftBehind) {
        int entries = 0;
        for (int p = 1; p <= kMaxPlayers; ++p) {
            entries += entriesOf(m_state, p);
        }
        if (entries == 0) {
            return;
        }
    }
    m_saved = currentSave();
    m_leftBehind = false;
    m_setup->withdrawSavedGame();
    if (!m_readOnly) {
        m_keeper->save(*m_saved);
    }
}

void Composition::gameEnding()
{
    recordFinishedGame();
}

void Composition::recordFinishedGame()
{
    if (m_readOnly || !gameOver(m_state) || m_log.id().empty()) {
        return;
    }
    // The game is in the history before its save goes: a kill between the two resumes it at
    // its last entry, and the history takes it only once (by its id).
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    GameRecord record =
        m_log.finish(m_state, std::chrono::duration_cast<std::chrono::seconds>(now).count());
    const HistoryFile::Result added = m_history->add(record);
    if (added == HistoryFile::Result::Added || added == HistoryFile::Result::AlreadyThere) {
        m_lastGame = std::move(record);
    } else if (!m_historyRefusalTold) {
        m_historyRefusalTold = true;
        const HistoryContents contents = readHistory(m_history->path());
        const std::string why = historyProblem(contents);
        const std::string text = why.empty() ? std::string(kHistoryFailedMessage) : why;
        // The game's end is being told (the winner's box comes next): this waits for it.
        tellWhenNoBoxIsUp(text, std::chrono::milliseconds(0));
    }
    m_log = GameLog{};
}

void Composition::gameClosed()
{
    if (gameOver(m_state)) {
        recordFinishedGame();
    } else {
        m_log.begin(m_state, newGameId());
    }
    if (!gameOver(m_state)) {
        // A new game was confirmed: the game it left behind stays on disk and on offer until
        // the new game's first entry.
        return;
    }
    m_saved.reset();
    m_leftBehind = false;
    m_setup->withdrawSavedGame();
    if (!m_readOnly) {
        m_keeper->remove();
    }
}

void Composition::tellWhenNoBoxIsUp(const std::string &text, std::chrono::milliseconds after)
{
    QTimer::singleShot(after, m_setup.get(), [this, text] {
        if (QApplication::activeModalWidget()) {
            tellWhenNoBoxIsUp(text, std::chrono::milliseconds(50));
            return;
        }
        messageBox(text);
    });
}

void Composition::rememberOptions()
{
    const QString showScores = QStringLiteral("board/showPossibleScores");
    if (auto *item = m_board->findChild<QAction *>(board::kPossibleScoresItem)) {
        item->setChecked(m_settings->value(showScores, true).toBool());
        QObject::connect(item, &QAction::toggled, m_board.get(), [this, showScores](bool on) {
            if (!m_readOnly) {
                m_settings->setValue(showScores, on);
                m_settings->sync();
            }
        });
    }
    const struct
    {
        const char *item;
        const char *value;
        std::chrono::milliseconds pace;
    } speeds[] = {{board::kSpeedSlowItem, "slow", kSlowPace},
                  {board::kSpeedNormalItem, "normal", kNormalPace},
                  {board::kSpeedFastItem, "fast", kFastPace}};
    const QString speedKey = QStringLiteral("computer/speed");
    const QString chosen = m_settings->value(speedKey, QStringLiteral("normal")).toString();
    for (const auto &speed : speeds) {
        auto *item = m_board->findChild<QAction *>(QLatin1String(speed.item));
        if (!item) {
            continue;
        }
        const QString value = QLatin1String(speed.value);
        const std::chrono::milliseconds pace = speed.pace;
        if (value == chosen) {
            item->setChecked(true);
            m_computers->setPace(pace);
        }
        QObject::connect(item, &QAction::triggered, m_board.get(), [this, speedKey, value, pace] {
            m_computers->setPace(pace);
            if (!m_readOnly) {
                m_settings->setValue(speedKey, value);
                m_settings->sync();
            }
        });
    }
}

void Composition::resumeSavedGame()
{
    if (!m_saved) {
        return;
    }
    const SavedGame game = *m_saved;
    m_leftBehind = false;
    showWindow(&board());
    m_game->ResumeGame(game);
    m_log.resume(m_state, game.decisions);
    // The saved game brings its own sound state, which both of the board's views show.
    m_board->showSoundState();
}

void Composition::messageBox(const std::string &text)
{
    QWidget *parent = QApplication::activeWindow();
    if (!parent || !parent->isVisible()) {
        parent = m_board && m_board->isVisible() ? m_board.get() : nullptr;
    }
    // The core composes its messages in the player's language; the fixed ones come as their
    // English texts and are looked up here (a text with no translation stays as it is).
    const QString shown = gameText(text);
    hexaroll::messageBox(parent, shown);
}

void Composition::showSetup()
{
    // A new game leaves the game in play behind (its last save); a finished game left none.
    m_leftBehind = m_saved.has_value();
    if (m_saved) {
        m_setup->offerContinue(continueCaptionOf(*m_saved));
    } else {
        m_setup->withdrawSavedGame();
    }
    m_setup->showForNewGame();
}

void Composition::showHiscoreWindow()
{
    HiscoreWindow &shown = hiscores();
    hideWindow(m_board.get());
    showWindow(&shown);
}

void Composition::setHiscoreRow(int row, const std::string &text)
{
    hiscores().setRow(row, QString::fromStdString(text));
}

DiceView &Composition::helpDice()
{
    return help().dice();
}

void Composition::openHelp()
{
    HelpWindow &shown = help();
    hideWindow(m_board.get());
    shown.open();
    m_game->OpenHelp();
}

StatisticsWindow &Composition::statistics()
{
    if (!m_statistics) {
        m_statistics = std::make_unique<StatisticsWindow>();
        if (m_readOnly) {
            markReadOnly(m_statistics.get());
        }
        QObject::connect(m_statistics.get(), &StatisticsWindow::reviewRequested,
                         m_statistics.get(), [this](const GameRecord &game) { openReview(game); });
    }
    return *m_statistics;
}

void Composition::openStatistics()
{
    statistics().open(m_history->path());
    // Games kept before their costs were known get them now, for the next opening.
    m_history->addCosts(m_statistics->history().games);
}

ReviewWindow &Composition::review()
{
    if (!m_review) {
        m_review = std::make_unique<ReviewWindow>();
        if (m_readOnly) {
            markReadOnly(m_review.get());
        }
    }
    return *m_review;
}

void Composition::openReview(const std::optional<GameRecord> &game)
{
    std::optional<GameRecord> shown = game ? game : m_lastGame;
    if (!shown) {
        HistoryContents contents = readHistory(m_history->path());
        if (!contents.games.empty()) {
            shown = std::move(contents.games.back());
        }
    }
    if (!shown) {
        messageBox(kNoGameToReviewMessage);
        return;
    }
    review().showGame(*shown);
}

void Composition::openAbout()
{
    about().open();
    hideWindow(m_board.get());
}

} // namespace hexaroll
