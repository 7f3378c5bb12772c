#include "computer_player.h"

#include "scoring.h"

#include <cmath>

namespace hexaroll::strategy {

namespace {

// How far Medium's draw spreads over the moves: the weight of a move falls by a factor e for
// every expected point it gives away against the best (chosen so that Medium's mean falls
// between 340 and 370).
constexpr double kMediumTemperature = 1.0;
// Easy throws at most this many times in a turn.
constexpr int kEasyThrows = 3;

} // namespace

std::optional<Level> levelOfName(std::string_view name)
{
    if (name == "easy") {
        return Level::Easy;
    }
    if (name == "medium") {
        return Level::Medium;
    }
    if (name == "hard") {
        return Level::Hard;
    }
    return std::nullopt;
}

const char *levelName(Level level)
{
    switch (level) {
    case Level::Easy:
        return "easy";
    case Level::Medium:
        return "medium";
    case Level::Hard:
        return "hard";
    }
    return "";
}

ComputerPlayer::ComputerPlayer(Level level, std::uint64_t seed, const ValueFunction &values)
    : m_level(level), m_engine(values), m_random(seed)
{}

Move ComputerPlayer::choose(const PlayerView &view)
{
    switch (m_level) {
    case Level::Easy:
        return chooseEasy(view);
    case Level::Medium:
        return chooseMedium(view);
    case Level::Hard:
        break;
    }
    return m_engine.best(view);
}

// Medium draws a move with weights exp((expected - best) / temperature).
Move ComputerPlayer::chooseMedium(const PlayerView &view)
{
    const std::vector<Move> moves = m_engine.moves(view);
    if (moves.size() <= 1) {
        return moves.empty() ? Move{} : moves.front();
    }
    std::vector<double> weights;
    weights.reserve(moves.size());
    for (const Move &m : moves) {
        weights.push_back(std::exp((m.expected - moves.front().expected) / kMediumTemperature));
    }
    std::discrete_distribution<std::size_t> draw(weights.begin(), weights.end());
    return moves[draw(m_random)];
}

// Easy plays by the dice alone: it keeps the face it has most of (the higher one of a tie),
// throws at most three times a turn and then enters the category that scores most now.
Move ComputerPlayer::chooseEasy(const PlayerView &view)
{
    Move m;
    if (!view.thrown) {
        m_throwsThisTurn = 1;
        return m;
    }
    if (view.throwsLeft > 0 && m_throwsThisTurn < kEasyThrows) {
        std::array<int, 7> counts{};
        for (int face : view.dice) {
            ++counts[face];
        }
        int keep = 6;
        for (int face = 5; face >= 1; --face) {
            if (counts[face] > counts[keep]) {
                keep = face;
            }
        }
        for (int k = 0; k < kDice; ++k) {
            m.hold[k] = view.canHold && view.dice[k] == keep;
        }
        ++m_throwsThisTurn;
        return m;
    }
    std::array<int, 7> dieValue{};
    for (int k = 0; k < kDice; ++k) {
        dieValue[k + 1] = view.dice[k];
    }
    const FaceCounts counts = faceCounts(dieValue);
    m.kind = Move::Kind::Enter;
    int bestScore = -1;
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        if ((view.usedMask >> c & 1U) == 0) {
            const int score = scoreOf(counts, categories()[c]);
            if (score > bestScore) {
                bestScore = score;
                m.category = c;
            }
        }
    }
    m.expected = view.banked + bestScore;
    return m;
}

} // namespace hexaroll::strategy
