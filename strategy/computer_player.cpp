#include "computer_player.h"

#include "scoring.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace hexaroll::strategy {

namespace {

// Hard plays for the chance to finish first once it has this many categories free or fewer;
// before that the forecasts of the final scores are too wide for the chance to tell moves
// apart better than their expected scores do.
constexpr int kWinPlayFrom = 6;
// Medium's taste for each move within its bound is off by a random amount of this scale
// (Gumbel); it likes an upper entry of four or more dice this much more, and a hold this much
// more for every pip held. Chosen so that its mean falls between 350 and 370.
constexpr double kMediumTaste = 1.1;
constexpr double kMediumBonusGreed = 1.5;
constexpr double kMediumHighPair = 0.05;
// Easy throws this many times in a turn, and one or two more of the throws in its account
// with this chance when it has saved three or six.
constexpr int kEasyThrows = 3;
constexpr double kEasyExtraThrow = 0.7;
// What Easy takes for a category's usual score, board order (about what a fair game gives it), and
// the score at which it enters a pattern as soon as it is made.
constexpr std::array<double, kCategoriesPerPlayer> kEasyUsual{
    4, 8, 12, 16, 20, 24, 10, 17, 18, 14, 17, 18, 14, 18, 16, 18, 20, 22, 25, 20};
constexpr std::array<int, kCategoriesPerPlayer> kEasyKeep{99, 99, 99, 16, 20, 24, 99, 99, 22, 99,
                                                          20, 20, 15, 20, 25, 20, 22, 99, 99, 50};
// How far off its judgement of a category is (points, one sd), how much it wants the bonus,
// and how often it just takes the highest score.
constexpr double kEasyMisjudge = 2.0;
constexpr double kEasyBonusWish = 8.0;
constexpr double kEasyGreedy = 0.05;
constexpr int kTwoPairs = 7;
constexpr int kFirstOfAKind = 9;
constexpr int kHouse = 15;
constexpr int kTower = 16;
struct Straight
{
    int category;
    int first;
    int last;
};
constexpr std::array<Straight, 3> kStraights{{{14, 1, 6}, {13, 2, 6}, {12, 1, 5}}};

bool allSame(const std::array<int, 6> &dice)
{
    return std::all_of(dice.begin(), dice.end(), [&](int face) { return face == dice[0]; });
}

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
    if (name == "expectation") {
        return Level::Expectation;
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
    case Level::Expectation:
        return "expectation";
    }
    return "";
}

std::vector<PlayerView> rivalsOf(const GameState &s, int player)
{
    std::vector<PlayerView> rivals;
    for (int k = 1; k < s.PlayerCount; ++k) {
        const int q = (player - 1 + k) % s.PlayerCount + 1;
        PlayerView v = viewOf(s, q);
        v.thrown = false;
        v.canHold = false;
        v.dice = {};
        rivals.push_back(v);
    }
    return rivals;
}

ComputerPlayer::ComputerPlayer(Level level, std::uint64_t seed, const ValueFunction &values)
    : m_level(level), m_engine(values), m_random(seed)
{}

Move ComputerPlayer::choose(const PlayerView &view, std::span<const PlayerView> rivals)
{
    switch (m_level) {
    case Level::Easy:
        return chooseEasy(view);
    case Level::Medium:
        return chooseMedium(view);
    case Level::Hard:
        if (!rivals.empty() &&
            kCategoriesPerPlayer - std::popcount(view.usedMask & kAllUsed) <= kWinPlayFrom) {
            const std::vector<Move> moves = m_engine.winMoves(view, rivals);
            return moves.empty() ? Move{} : moves.front();
        }
        break;
    case Level::Expectation:
        break;
    }
    return m_engine.best(view);
}

// Medium plays as a decent player: it looks only at the moves that give away at most a few
// points against the best, and among them takes the one it likes best, which is not always
// the best: each move's worth to it is off by a random amount, it likes an upper entry of
// four or more of its face more than it is worth (greed for the bonus), and it favours the
// hold that keeps a higher pair.
Move ComputerPlayer::chooseMedium(const PlayerView &view)
{
    const std::vector<Move> moves = m_engine.moves(view);
    if (moves.size() <= 1) {
        return moves.empty() ? Move{} : moves.front();
    }
    const double best = moves.front().expected;
    std::extreme_value_distribution<double> taste(0.0, kMediumTaste);
    double liked = -1e9;
    const Move *choice = &moves.front();
    for (const Move &m : moves) {
        if (m.expected < best - ComputerPlayer::kMediumBound) {
            break; // best first: the rest are further off
        }
        // Giving up Grand for nothing is a move a decent player makes only when nothing else
        // is near as good: it ends the chance of 50 for the rest of the game.
        const bool grandZero = m.kind == Move::Kind::Enter &&
                               m.category == kCategoriesPerPlayer - 1 && !allSame(view.dice);
        if (grandZero && moves[1].expected >= best - ComputerPlayer::kMediumBound) {
            continue;
        }
        double worth = m.expected + taste(m_random);
        if (m.kind == Move::Kind::Enter && m.category < kUpperCategories) {
            int n = 0;
            for (int face : view.dice) {
                n += face == m.category + 1 ? 1 : 0;
            }
            worth += n >= 4 ? kMediumBonusGreed : 0.0;
        } else if (m.kind == Move::Kind::Throw) {
            int heldPips = 0;
            for (int k = 0; k < kDice; ++k) {
                heldPips += m.hold[k] ? view.dice[k] : 0;
            }
            worth += kMediumHighPair * heldPips;
        }
        if (worth > liked) {
            liked = worth;
            choice = &m;
        }
    }
    return *choice;
}

// Easy plays as a beginner would, by rules a person can hold in mind: enter a good pattern as
// soon as it is made, chase a straight when four of its faces are there, else keep the face
// it has most of; throw three times a turn and, now and then, one or two of the throws in the
// account too; and enter where the throw beats what the category is "usually" worth the
// most. Its judgement of that is a little off each time.
Move ComputerPlayer::chooseEasy(const PlayerView &view)
{
    Move m;
    // The turn's plan is made once, at its start: asked again (after a pause, or for a plan
    // dropped), Easy neither draws its throws anew nor counts a throw twice, as it counts them
    // from its account. A turn first seen after its throw (a resumed game) counts from there.
    if (view.usedMask != m_turnUsed || (view.thrown && view.throwsLeft >= m_turnThrows)) {
        m_turnUsed = view.usedMask;
        m_turnThrows = view.throwsLeft + (view.thrown ? 1 : 0);
        m_easyBudget = kEasyThrows;
        const int free = kCategoriesPerPlayer - std::popcount(view.usedMask & kAllUsed);
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        if (free <= 2) {
            m_easyBudget = m_turnThrows; // the throws are no use after the game
        } else if (m_turnThrows >= 9 && chance(m_random) < kEasyExtraThrow) {
            m_easyBudget += 2;
        } else if (m_turnThrows >= 6 && chance(m_random) < kEasyExtraThrow) {
            m_easyBudget += 1;
        }
    }
    if (!view.thrown) {
        return m;
    }
    std::array<int, 7> dieValue{};
    for (int k = 0; k < kDice; ++k) {
        dieValue[k + 1] = view.dice[k];
    }
    const FaceCounts counts = faceCounts(dieValue);
    auto isFree = [&](int c) { return (view.usedMask >> c & 1U) == 0; };
    auto enter = [&](int c) {
        m.kind = Move::Kind::Enter;
        m.category = c;
        m.expected = view.banked + scoreOf(counts, categories()[std::size_t(c)]);
        return m;
    };
    // A made pattern worth keeping goes in at once.
    int made = -1;
    int madeScore = 0;
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        const int score = scoreOf(counts, categories()[std::size_t(c)]);
        if (isFree(c) && score >= kEasyKeep[std::size_t(c)] && score > madeScore) {
            made = c;
            madeScore = score;
        }
    }
    if (made >= 0) {
        return enter(made);
    }
    const bool mayThrow = view.throwsLeft > 0 && m_turnThrows - view.throwsLeft < m_easyBudget;
    if (mayThrow) {
        // A straight with four or more of its faces on show: keep one die of each.
        int bestStraight = -1;
        int fewestMissing = 2;
        for (const auto &[c, first, last] : kStraights) {
            int missing = 0;
            for (int f = first; f <= last; ++f) {
                missing += counts[f] == 0 ? 1 : 0;
            }
            if (isFree(c) && missing < fewestMissing) {
                bestStraight = c;
                fewestMissing = missing;
            }
        }
        std::array<int, 7> keepCount{};
        if (bestStraight >= 0) {
            for (const auto &[c, first, last] : kStraights) {
                if (c == bestStraight) {
                    for (int f = first; f <= last; ++f) {
                        keepCount[f] = counts[f] > 0 ? 1 : 0;
                    }
                }
            }
        } else {
            // The face it has most of, the higher of a tie, unless nothing wants that face
            // any more; two pairs stay together when a category wants them.
            bool kindFree = false;
            for (int c = kFirstOfAKind; c < kFirstOfAKind + 3; ++c) {
                kindFree = kindFree || isFree(c);
            }
            auto worth = [&](int f) {
                return counts[f] * 10 + f + (isFree(f - 1) ? 15 : kindFree ? 5 : 0);
            };
            int face = 6;
            for (int f = 5; f >= 1; --f) {
                if (worth(f) > worth(face)) {
                    face = f;
                }
            }
            keepCount[face] = counts[face];
            int pairs = 0;
            for (int f = 1; f <= 6; ++f) {
                pairs += counts[f] == 2 ? 1 : 0;
            }
            if (counts[face] == 2 && pairs >= 2 && (isFree(kTwoPairs) || isFree(kTower))) {
                for (int f = 1; f <= 6; ++f) {
                    keepCount[f] = counts[f] == 2 ? 2 : 0;
                }
            }
            // Three of a kind and a pair beside it: on the way to House or Tower.
            if (counts[face] == 3 && (isFree(kHouse) || isFree(kTower))) {
                for (int f = 6; f >= 1; --f) {
                    if (f != face && counts[f] >= 2) {
                        keepCount[f] = std::min<int>(counts[f], 3);
                        break;
                    }
                }
            }
        }
        int held = 0;
        for (int k = 0; k < kDice; ++k) {
            // While the holds cannot change, the dice held stay held.
            const int f = view.dice[k];
            m.hold[k] = view.canHold ? keepCount[f] > 0 : view.held[k];
            if (m.hold[k]) {
                keepCount[f] = keepCount[f] > 0 ? keepCount[f] - 1 : 0;
                ++held;
            }
        }
        if (held < kDice) {
            return m;
        }
        m.hold = {};
    }
    // Where the throw beats the category's usual worth the most; the bonus counts for a
    // category of four or more of its face. The judgement is a little off each time, and now
    // and then the beginner simply takes the highest score.
    std::normal_distribution<double> misjudge(0.0, kEasyMisjudge);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    const bool greedy = chance(m_random) < kEasyGreedy;
    double bestWorth = -1e9;
    int choice = -1;
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        if (!isFree(c)) {
            continue;
        }
        const int score = scoreOf(counts, categories()[std::size_t(c)]);
        double worth = score;
        if (!greedy) {
            worth -= kEasyUsual[std::size_t(c)];
            if (c < kUpperCategories && counts[c + 1] >= 4) {
                worth += kEasyBonusWish;
            }
            worth += misjudge(m_random);
        }
        if (worth > bestWorth) {
            bestWorth = worth;
            choice = c;
        }
    }
    return enter(choice);
}

} // namespace hexaroll::strategy
