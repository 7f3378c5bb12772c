/*
 * Turns the game state into short sentences. The builders pass the numbers they are given through
 * a range check before using them as table indexes, and an empty string means there is nothing to
 * say. The English pattern is looked up first and then filled, so names and numbers go into the
 * translated text. Nothing here changes the state or keeps any of its own, so a caller has to
 * update scores, throws and holds before asking for the news about them.
 */
#include "announcements.h"

#include "dice.h"
#include "score_sheet.h"

#include <algorithm>
#include <string_view>

namespace hexaroll {

namespace {

// Guards the tables that are indexed by player, which count from 1. A PlayerCount of 0 still
// admits player 1, and a count above kMaxPlayers admits nobody beyond the last column.
bool isPlayer(const GameState &s, int player)
{
    return player >= 1 && player <= kMaxPlayers && player <= std::max(s.PlayerCount, 1);
}

// A category's caption without the blank the straights end with.
std::string captionOf(int row, const TextLookup &translate)
{
    const Category *category = categoryOfRow(row);
    if (category == nullptr) {
        return {};
    }
    std::string caption = lookUp(translate, category->caption);
    // Trimming comes after the lookup, because the text with its blank is the key to the
    // translation. A caption of blanks alone ends up empty, which callers treat like an unknown
    // row.
    while (!caption.empty() && caption.back() == ' ') {
        caption.pop_back();
    }
    return caption;
}

// One throw and several are separate patterns, so a language can word each in its own way. Zero
// and negative counts both read "no throws".
std::string throwsPhrase(int throws, const TextLookup &translate)
{
    if (throws <= 0) {
        return lookUp(translate, HEXAROLL_TR_NOOP("Game", "no throws"));
    }
    return fillPattern(lookUp(translate, throws == 1 ? HEXAROLL_TR_NOOP("Game", "%1 throw")
                                                     : HEXAROLL_TR_NOOP("Game", "%1 throws")),
                       {std::to_string(throws)});
}

// The order of `arguments` is that of the numbers in the pattern: the first replaces %1, the
// second %2.
std::string say(const TextLookup &translate, const char *pattern,
                const std::vector<std::string> &arguments)
{
    return fillPattern(lookUp(translate, pattern), arguments);
}

} // namespace

std::string playerLabel(const GameState &s, int player, const TextLookup &translate)
{
    // Checks against kMaxPlayers alone, not PlayerCount, so a column not in play gets a label too.
    // A number outside the array, such as 0, becomes "Player 0" without the array being read.
    if (player >= 1 && player <= kMaxPlayers) {
        const std::string &name = s.PlayerName[static_cast<std::size_t>(player)];
        // Only spaces count as blank; a name with other characters is returned as typed, outer
        // spaces included.
        if (name.find_first_not_of(' ') != std::string::npos) {
            return name;
        }
    }
    return say(translate, HEXAROLL_TR_NOOP("Game", "Player %1"), {std::to_string(player)});
}

std::string rollNews(const GameState &s, const TextLookup &translate)
{
    const int p = s.CurrentPlayer;
    if (!isPlayer(s, p)) {
        return {};
    }
    std::string dice;
    for (int k = 1; k <= kDice; ++k) {
        dice += std::to_string(s.DieValue[static_cast<std::size_t>(k)]);
        dice += k < kDice ? ", " : "";
    }
    // The throws phrase already carries its noun, so 0 throws left reads "no throws left" and 1
    // reads "1 throw left".
    return say(translate, HEXAROLL_TR_NOOP("Game", "%1: %2; %3 left"),
               {playerLabel(s, p, translate), dice,
                throwsPhrase(s.ThrowsLeft[static_cast<std::size_t>(p)], translate)});
}

std::string entryNews(const GameState &s, int player, int row, const TextLookup &translate)
{
    const std::string caption = captionOf(row, translate);
    // The empty caption also rejects a row without a category, so this test must stay ahead of the
    // read from ScoreTable.
    if (!isPlayer(s, player) || caption.empty()) {
        return {};
    }
    const int score = s.ScoreTable[static_cast<std::size_t>(player)][static_cast<std::size_t>(row)];
    return say(translate, HEXAROLL_TR_NOOP("Game", "%1 entered %2 in %3"),
               {playerLabel(s, player, translate), std::to_string(score), caption});
}

std::string computerTurnNews(const GameState &s, int player, int row, int throws,
                             const TextLookup &translate)
{
    const std::string caption = captionOf(row, translate);
    if (!isPlayer(s, player) || caption.empty()) {
        return {};
    }
    if (throws <= 0) {
        // Entered again after an undo, with the dice of the turn undone.
        return entryNews(s, player, row, translate);
    }
    const int score = s.ScoreTable[static_cast<std::size_t>(player)][static_cast<std::size_t>(row)];
    // Only a single throw needs its own sentence; from 2 on the number is spoken.
    if (throws == 1) {
        return say(translate, HEXAROLL_TR_NOOP("Game", "%1 threw once and entered %2 in %3"),
                   {playerLabel(s, player, translate), std::to_string(score), caption});
    }
    return say(translate, HEXAROLL_TR_NOOP("Game", "%1 threw %2 times and entered %3 in %4"),
               {playerLabel(s, player, translate), std::to_string(throws), std::to_string(score),
                caption});
}

std::string totalsNews(const GameState &s, const TextLookup &translate)
{
    std::string totals;
    // Same bounds as isPlayer: with a PlayerCount of 0 player 1 is still listed, and a count that
    // is too large stops at kMaxPlayers.
    for (int p = 1; p <= std::min(std::max(s.PlayerCount, 1), kMaxPlayers); ++p) {
        totals += p > 1 ? ", " : "";
        totals += playerLabel(s, p, translate) + " " + std::to_string(totalOf(s, p));
    }
    return totals;
}

std::string resumeNews(const GameState &s, bool diceThrown, const TextLookup &translate)
{
    const std::string turn = turnNews(s, translate);
    // An empty turn means the current player is out of range, so the dice are left out as well.
    if (!diceThrown || turn.empty()) {
        return turn;
    }
    std::string dice;
    for (int k = 1; k <= kDice; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string face = std::to_string(s.DieValue[i]);
        // Only held dice get a word; a free die is its bare number, which keeps the list short to
        // listen to.
        dice +=
            s.DieHeld[i] != 0 ? say(translate, HEXAROLL_TR_NOOP("Game", "%1 held"), {face}) : face;
        dice += k < kDice ? ", " : "";
    }
    return say(translate, HEXAROLL_TR_NOOP("Game", "%1; the dice: %2"), {turn, dice});
}

std::string holdNews(const GameState &s, int k, const TextLookup &translate)
{
    if (k < 1 || k > kDice) {
        return {};
    }
    const auto i = static_cast<std::size_t>(k);
    // Reads the hold flag as it stands, so the flag must be switched before this is called, or the
    // old state is told.
    const DieStyle style = s.DieHeld[i] != 0 ? DieStyle::Held : DieStyle::Free;
    return say(translate, HEXAROLL_TR_NOOP("Game", "Die %1: %2, %3"),
               {std::to_string(k), lookUp(translate, faceWord(s.DieValue[i])),
                lookUp(translate, styleWord(style))});
}

std::string turnNews(const GameState &s, const TextLookup &translate)
{
    const int p = s.CurrentPlayer;
    if (!isPlayer(s, p)) {
        return {};
    }
    return say(translate, HEXAROLL_TR_NOOP("Game", "%1's turn, %2"),
               {playerLabel(s, p, translate),
                throwsPhrase(s.ThrowsLeft[static_cast<std::size_t>(p)], translate)});
}

std::string winnerNews(const GameState &s, const TextLookup &translate)
{
    const int winner = winnerOf(s);
    // Any result of winnerOf outside the players in play yields no news, and totalOf is then not
    // asked.
    if (!isPlayer(s, winner)) {
        return {};
    }
    return say(translate, HEXAROLL_TR_NOOP("Game", "Game over: %1 wins with %2 points"),
               {playerLabel(s, winner, translate), std::to_string(totalOf(s, winner))});
}

std::string undoNews(const GameState &s, int player, int row, const TextLookup &translate)
{
    const std::string caption = captionOf(row, translate);
    if (!isPlayer(s, player) || caption.empty()) {
        return {};
    }
    // The row is not checked for being free; the caller must have taken the entry back already.
    return say(translate, HEXAROLL_TR_NOOP("Game", "%1's %2 is free again; choose again"),
               {playerLabel(s, player, translate), caption});
}

std::string refusedCategoryNews(const GameState &s, int row, bool rollPending,
                                const TextLookup &translate)
{
    const int p = s.CurrentPlayer;
    const std::string caption = captionOf(row, translate);
    if (!isPlayer(s, p) || caption.empty()) {
        return {};
    }
    // The order of the tests decides which reason is told. A used category is named first, even
    // during a roll, since waiting or throwing would not help; MayChoose matters only once no roll
    // is pending.
    if (s.UsedTable[static_cast<std::size_t>(p)][static_cast<std::size_t>(row)] != 0) {
        return say(translate, HEXAROLL_TR_NOOP("Game", "%1 is used"), {caption});
    }
    if (rollPending) {
        return lookUp(translate, HEXAROLL_TR_NOOP("Game", "The dice are rolling"));
    }
    if (s.MayChoose == 0) {
        return lookUp(translate, HEXAROLL_TR_NOOP("Game", "Throw the dice first"));
    }
    return {};
}

std::string refusedThrowNews(const GameState &s, bool rollPending, const TextLookup &translate)
{
    const int p = s.CurrentPlayer;
    if (!isPlayer(s, p)) {
        return {};
    }
    // Tested before the count, so with a roll pending and 0 throws left the answer is "The dice
    // are rolling", not "No throws left".
    if (rollPending) {
        return lookUp(translate, HEXAROLL_TR_NOOP("Game", "The dice are rolling"));
    }
    if (s.ThrowsLeft[static_cast<std::size_t>(p)] <= 0) {
        return lookUp(translate, HEXAROLL_TR_NOOP("Game", "No throws left"));
    }
    return {};
}

std::string refusedUndoNews(const TextLookup &translate)
{
    return lookUp(translate, HEXAROLL_TR_NOOP("Game", "Nothing to undo"));
}

std::string computerEntryStandsNews(const GameState &s, int player, const TextLookup &translate)
{
    // Whether `player` is a computer is not tested here; the caller decides that.
    if (!isPlayer(s, player)) {
        return {};
    }
    return say(translate, HEXAROLL_TR_NOOP("Game", "%1's entry cannot be taken back"),
               {playerLabel(s, player, translate)});
}

std::string gameOverLine(const GameState &s, const TextLookup &translate)
{
    const int winner = winnerOf(s);
    if (!isPlayer(s, winner)) {
        return {};
    }
    return say(translate,
               HEXAROLL_TR_NOOP("Game", "%1 wins with %2 points. Ctrl+N starts a new game."),
               {playerLabel(s, winner, translate), std::to_string(totalOf(s, winner))});
}

std::string computerPlaysNews(const GameState &s, const TextLookup &translate)
{
    const int p = s.CurrentPlayer;
    if (!isPlayer(s, p)) {
        return {};
    }
    // Tells only who has the turn; that the computer plays it is for the caller to know.
    return say(translate, HEXAROLL_TR_NOOP("Game", "%1 is playing"),
               {playerLabel(s, p, translate)});
}

} // namespace hexaroll
