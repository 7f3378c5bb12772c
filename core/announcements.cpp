#include "announcements.h"

#include "score_sheet.h"

#include <algorithm>
#include <string_view>

namespace hexaroll {

namespace {

bool isPlayer(const GameState &s, int player)
{
    return player >= 1 && player <= kMaxPlayers && player <= std::max(s.PlayerCount, 1);
}

// A category's caption without the blank the straights end with.
std::string captionOf(int row)
{
    const Category *category = categoryOfRow(row);
    if (category == nullptr) {
        return {};
    }
    std::string_view caption = category->caption;
    while (!caption.empty() && caption.back() == ' ') {
        caption.remove_suffix(1);
    }
    return std::string(caption);
}

std::string throwsPhrase(int throws)
{
    if (throws <= 0) {
        return "no throws";
    }
    return std::to_string(throws) + (throws == 1 ? " throw" : " throws");
}

} // namespace

std::string playerLabel(const GameState &s, int player)
{
    if (player >= 1 && player <= kMaxPlayers) {
        const std::string &name = s.PlayerName[static_cast<std::size_t>(player)];
        if (name.find_first_not_of(' ') != std::string::npos) {
            return name;
        }
    }
    return "Player " + std::to_string(player);
}

std::string rollNews(const GameState &s)
{
    const int p = s.CurrentPlayer;
    if (!isPlayer(s, p)) {
        return {};
    }
    std::string text = playerLabel(s, p) + ": ";
    for (int k = 1; k <= kDice; ++k) {
        text += std::to_string(s.DieValue[static_cast<std::size_t>(k)]);
        text += k < kDice ? ", " : "; ";
    }
    return text + throwsPhrase(s.ThrowsLeft[static_cast<std::size_t>(p)]) + " left";
}

std::string entryNews(const GameState &s, int player, int row)
{
    const std::string caption = captionOf(row);
    if (!isPlayer(s, player) || caption.empty()) {
        return {};
    }
    const int score = s.ScoreTable[static_cast<std::size_t>(player)][static_cast<std::size_t>(row)];
    return playerLabel(s, player) + " entered " + std::to_string(score) + " in " + caption;
}

std::string turnNews(const GameState &s)
{
    const int p = s.CurrentPlayer;
    if (!isPlayer(s, p)) {
        return {};
    }
    return playerLabel(s, p) + "'s turn, " +
           throwsPhrase(s.ThrowsLeft[static_cast<std::size_t>(p)]);
}

std::string winnerNews(const GameState &s)
{
    const int winner = winnerOf(s);
    if (!isPlayer(s, winner)) {
        return {};
    }
    return "Game over: " + playerLabel(s, winner) + " wins with " +
           std::to_string(totalOf(s, winner)) + " points";
}

std::string undoNews(const GameState &s, int player, int row)
{
    const std::string caption = captionOf(row);
    if (!isPlayer(s, player) || caption.empty()) {
        return {};
    }
    return playerLabel(s, player) + "'s " + caption + " is free again; choose again";
}

std::string refusedCategoryNews(const GameState &s, int row, bool rollPending)
{
    const int p = s.CurrentPlayer;
    const std::string caption = captionOf(row);
    if (!isPlayer(s, p) || caption.empty()) {
        return {};
    }
    if (s.UsedTable[static_cast<std::size_t>(p)][static_cast<std::size_t>(row)] != 0) {
        return caption + " is used";
    }
    if (rollPending) {
        return "The dice are rolling";
    }
    if (s.MayChoose == 0) {
        return "Throw the dice first";
    }
    return {};
}

std::string refusedThrowNews(const GameState &s, bool rollPending)
{
    const int p = s.CurrentPlayer;
    if (!isPlayer(s, p)) {
        return {};
    }
    if (rollPending) {
        return "The dice are rolling";
    }
    if (s.ThrowsLeft[static_cast<std::size_t>(p)] <= 0) {
        return "No throws left";
    }
    return {};
}

} // namespace hexaroll
