#include "engine.h"

#include "scoring.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace hexaroll::strategy {

namespace {

constexpr int kMaxScore = kBonus; // Grand's; no other entry scores more

// Measured over 20,000 solitaire games of the expected-score player, by the number of
// categories free at the start of a turn (0..20): how far its final score fell short of the
// points banked and the table's value, and the standard deviation of the final score about
// that, with the bonus still open and with it settled.
constexpr std::array<double, 21> kShortOpen{0,   0.0, 0.0, 1.6, 2.0, 2.8, 3.8, 5.1, 6.3, 7.2, 8.0,
                                            8.5, 8.9, 8.9, 8.8, 8.7, 8.1, 7.5, 6.9, 6.3, 5.7};
constexpr std::array<double, 21> kShortDecided{0,   0.2, 0.3, 0.4, 0.8, 1.4, 2.0,
                                               1.8, 2.5, 4.9, 6.5, 7.1, 7.1, 7.1,
                                               7.1, 7.1, 7.1, 7.1, 7.1, 7.1, 7.1};
constexpr std::array<double, 21> kSpreadOpen{0,    24.2, 25.8, 28.2, 31.2, 34.1, 36.4,
                                             38.4, 40.2, 41.7, 42.9, 44.1, 45.1, 45.9,
                                             46.6, 47.3, 47.7, 48.2, 48.6, 49.2, 49.6};
constexpr std::array<double, 21> kSpreadDecided{0,    11.8, 18.1, 23.2, 26.6, 29.5, 31.1,
                                                32.9, 34.3, 34.3, 34.6, 35.9, 36.5, 37.0,
                                                37.5, 38.0, 38.5, 39.0, 39.5, 40.0, 40.5};
// A point of expected score is worth Engine::kPointWorth of chance to finish first besides: the
// forecasts
// are rough, and a move that gives points away for a little more chance by them mostly gives
// them away for nothing (in self-play against the expected-score player a point's worth of
// 2e-6 lost 1.8 points a game more than 0.003 and won no more often). It also keeps a game
// already won or lost played for points.

// The forecast of a player with `free` categories free whose expected final score is
// `expected`, `withoutBonus` if the bonus were settled unearned now.
Forecast forecastAfter(int free, bool bonusOpen, double expected, double withoutBonus)
{
    const auto k = std::size_t(free);
    if (!bonusOpen) {
        return {expected - kShortDecided[k], kSpreadDecided[k], 0.0};
    }
    return {expected - kShortOpen[k], kSpreadDecided[k],
            std::clamp((expected - withoutBonus) / double(kBonus), 0.0, 1.0)};
}

// The distinct scores a lower category can give a throw.
const std::vector<int> &scoresOf(int category)
{
    static const std::array<std::vector<int>, kCategoriesPerPlayer> scores = [] {
        std::array<std::vector<int>, kCategoriesPerPlayer> all;
        for (int c = 0; c < kCategoriesPerPlayer; ++c) {
            std::array<bool, kMaxScore + 1> seen{};
            for (int roll = 0; roll < kDistinctThrows; ++roll) {
                seen[scoresOfThrow(roll)[std::size_t(c)]] = true;
            }
            for (int score = 0; score <= kMaxScore; ++score) {
                if (seen[std::size_t(score)]) {
                    all[std::size_t(c)].push_back(score);
                }
            }
        }
        return all;
    }();
    return scores[std::size_t(category)];
}

} // namespace

Forecast forecastOf(const ValueFunction &values, std::uint32_t usedMask, int upperSum, int throws,
                    int banked)
{
    const int free = kCategoriesPerPlayer - std::popcount(usedMask & kAllUsed);
    if (free == 0) {
        return {double(banked), 0.0, 0.0};
    }
    const int sum = canonicalUpper(upperSum, usedMask);
    const int t = std::clamp(throws, 1, kMaxThrows);
    return forecastAfter(free, sum != kDecided, banked + values.value(usedMask, sum, t),
                         banked + values.value(usedMask, kDecided, t));
}

namespace {

// The chance that a draw of `me` is above one of `rival`, ties half, both single bells.
double bellAhead(double me, double meSd, double rival, double rivalSd)
{
    const double spread = std::sqrt(meSd * meSd + rivalSd * rivalSd);
    const double lead = me - rival;
    if (spread < 1e-9) {
        return lead > 1e-9 ? 1.0 : lead < -1e-9 ? 0.0 : 0.5;
    }
    return 0.5 * std::erfc(-lead / (spread * std::sqrt(2.0)));
}

} // namespace

double chanceAhead(const Forecast &me, std::span<const Forecast> rivals)
{
    double chance = 1.0;
    const double meLow = me.mean - kBonus * me.bonusChance;
    for (const Forecast &r : rivals) {
        const double rivalLow = r.mean - kBonus * r.bonusChance;
        double ahead =
            (1 - me.bonusChance) * (1 - r.bonusChance) * bellAhead(meLow, me.sd, rivalLow, r.sd);
        if (me.bonusChance > 0) {
            ahead += me.bonusChance * (1 - r.bonusChance) *
                     bellAhead(meLow + kBonus, me.sd, rivalLow, r.sd);
        }
        if (r.bonusChance > 0) {
            ahead += (1 - me.bonusChance) * r.bonusChance *
                     bellAhead(meLow, me.sd, rivalLow + kBonus, r.sd);
        }
        if (me.bonusChance > 0 && r.bonusChance > 0) {
            ahead += me.bonusChance * r.bonusChance *
                     bellAhead(meLow + kBonus, me.sd, rivalLow + kBonus, r.sd);
        }
        chance *= ahead;
    }
    return chance;
}

PlayerView viewOf(const GameState &s, int player)
{
    PlayerView v;
    int lower = 0;
    for (const Category &c : categories()) {
        const int k = categoryIndexOfRow(c.row);
        if (s.UsedTable[player][c.row] != 0) {
            v.usedMask |= 1U << k;
        }
        if (k < kUpperCategories) {
            v.upperSum += s.ScoreTable[player][c.row];
        } else {
            lower += s.ScoreTable[player][c.row];
        }
    }
    v.banked = v.upperSum + lower + upperBonus(v.upperSum);
    v.throwsLeft = s.ThrowsLeft[player];
    v.thrown = s.MayChoose == 1;
    for (int k = 1; k <= kDice; ++k) {
        v.dice[k - 1] = s.DieValue[k];
        v.held[k - 1] = s.DieHeld[k] != 0;
        v.canHold = v.canHold || s.DieWork[k] != 0;
    }
    return v;
}

void fillEnds(const ValueFunction &values, std::uint32_t usedMask, int upperSum, int maxLeft,
              TurnEnds &ends, std::vector<float> &buffer)
{
    const int span = maxLeft + 1;
    buffer.assign(std::size_t(kCategoriesPerPlayer) * 7 * std::size_t(span), 0.0f);
    ends.freeMask = kAllUsed & ~usedMask;
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        if ((ends.freeMask >> c & 1U) == 0) {
            continue;
        }
        const std::uint32_t after = usedMask | (1U << c);
        const int counts = c < kUpperCategories ? kDice : 0;
        for (int n = 0; n <= counts; ++n) {
            const UpperStep step = upperStep(upperSum, after, c, (c + 1) * n);
            float *out = buffer.data() + (std::size_t(c) * 7 + std::size_t(n)) * std::size_t(span);
            values.values(after, step.sum, kThrowsPerTurn, span, out);
            ends.bonus[c][n] = float(step.bonus);
            ends.value[c][n] = out;
        }
    }
}

Engine::Engine(const ValueFunction &values) : m_values(values) {}

void Engine::prepare(std::uint32_t usedMask, int upperSum, int maxLeft)
{
    if (usedMask == m_mask && upperSum == m_upper && maxLeft <= m_solver.maxLeft()) {
        return;
    }
    fillEnds(m_values, usedMask, upperSum, maxLeft, m_ends, m_buffer);
    m_solver.solve(m_ends, maxLeft);
    m_mask = usedMask;
    m_upper = upperSum;
}

namespace {

// Every move open after a throw with `left` throws left: enter(c) for every free category,
// then hold(m, keep) for every distinct multiset `keep` of the dice on show that may be kept
// (m holds the first dice that show its faces), except all six.
template <class Enter, class Hold>
void forEachMove(const PlayerView &view, std::uint32_t freeMask, int left, Enter enter, Hold hold)
{
    const DiceSets &sets = DiceSets::instance();
    std::array<std::uint8_t, 7> counts{};
    for (int face : view.dice) {
        if (face >= 1 && face <= 6) {
            ++counts[face];
        }
    }
    const int roll = sets.indexOf(counts);
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        if ((freeMask >> c & 1U) != 0) {
            enter(c, roll);
        }
    }
    if (left <= 0) {
        return;
    }
    // Without the right to hold, the holds stay as they are until the throw: only the throw
    // with the dice held now. Holding all six and throwing only spends a throw: a throw in the
    // account is never worth less than none, so that is never a move.
    std::array<std::uint8_t, 7> keep{};
    if (!view.canHold) {
        Move m;
        for (int k = 0; k < kDice; ++k) {
            const int f = view.dice[k];
            if (view.held[k] && f >= 1 && f <= 6) {
                ++keep[f];
                m.hold[k] = true;
            }
        }
        if (keep[1] + keep[2] + keep[3] + keep[4] + keep[5] + keep[6] < kDice) {
            hold(m, sets.indexOf(keep));
        }
        return;
    }
    auto visit = [&](auto &self, int face) -> void {
        if (face > 6) {
            if (keep[1] + keep[2] + keep[3] + keep[4] + keep[5] + keep[6] == kDice) {
                return;
            }
            Move m;
            std::array<std::uint8_t, 7> still = keep;
            for (int k = 0; k < kDice; ++k) {
                const int f = view.dice[k];
                if (f >= 1 && f <= 6 && still[f] > 0) {
                    --still[f];
                    m.hold[k] = true;
                }
            }
            hold(m, sets.indexOf(keep));
            return;
        }
        for (int n = 0; n <= counts[face]; ++n) {
            keep[face] = static_cast<std::uint8_t>(n);
            self(self, face + 1);
        }
        keep[face] = 0;
    };
    visit(visit, 1);
}

} // namespace

std::vector<Move> Engine::moves(const PlayerView &view)
{
    std::vector<Move> result;
    if ((view.usedMask & kAllUsed) == kAllUsed) {
        return result;
    }
    const int upper = canonicalUpper(view.upperSum, view.usedMask);
    const int left = std::max(view.throwsLeft, 0);
    if (!view.thrown) {
        if (left > 0) {
            prepare(view.usedMask, upper, left - 1);
            Move m;
            m.expected = view.banked + m_solver.startValue(left);
            result.push_back(m);
        }
        return result;
    }
    prepare(view.usedMask, upper, left);
    forEachMove(
        view, m_ends.freeMask, left,
        [&](int c, int roll) {
            Move m;
            m.kind = Move::Kind::Enter;
            m.category = c;
            m.expected = view.banked + m_solver.entryValue(m_ends, left, roll, c);
            result.push_back(m);
        },
        [&](Move &m, int keep) {
            m.expected = view.banked + m_solver.value(left - 1, keep);
            result.push_back(m);
        });
    std::stable_sort(result.begin(), result.end(),
                     [](const Move &a, const Move &b) { return a.expected > b.expected; });
    return result;
}

std::vector<Move> Engine::winMoves(const PlayerView &view, std::span<const PlayerView> rivals)
{
    std::vector<Move> result;
    if ((view.usedMask & kAllUsed) == kAllUsed) {
        return result;
    }
    const int upper = canonicalUpper(view.upperSum, view.usedMask);
    const int left = std::max(view.throwsLeft, 0);
    if (!view.thrown) {
        if (left > 0) {
            prepare(view.usedMask, upper, left - 1);
            prepareWin(view, rivals, left - 1);
            Move m;
            m.expected = view.banked + m_solver.startValue(left);
            m.chance = m_winSolver.startValue(left);
            result.push_back(m);
        }
        return result;
    }
    prepare(view.usedMask, upper, left);
    prepareWin(view, rivals, left);
    forEachMove(
        view, m_ends.freeMask, left,
        [&](int c, int roll) {
            Move m;
            m.kind = Move::Kind::Enter;
            m.category = c;
            m.expected = view.banked + m_solver.entryValue(m_ends, left, roll, c);
            m.chance = m_winSolver.entryValue(m_winEnds, left, roll, c);
            result.push_back(m);
        },
        [&](Move &m, int keep) {
            m.expected = view.banked + m_solver.value(left - 1, keep);
            m.chance = m_winSolver.value(left - 1, keep);
            result.push_back(m);
        });
    std::stable_sort(result.begin(), result.end(),
                     [](const Move &a, const Move &b) { return a.chance > b.chance; });
    return result;
}

void Engine::prepareWin(const PlayerView &view, std::span<const PlayerView> rivals, int maxLeft)
{
    const int upper = canonicalUpper(view.upperSum, view.usedMask);
    std::vector<int> key{int(view.usedMask), upper, view.banked};
    for (const PlayerView &r : rivals) {
        key.insert(key.end(), {int(r.usedMask), r.upperSum, r.banked, r.throwsLeft});
    }
    if (key == m_winKey && maxLeft <= m_winSolver.maxLeft()) {
        return;
    }
    std::vector<Forecast> ahead;
    for (const PlayerView &r : rivals) {
        ahead.push_back(forecastOf(m_values, r.usedMask, r.upperSum, r.throwsLeft, r.banked));
    }
    const int span = maxLeft + 1;
    const std::size_t perCategory = std::size_t(kMaxScore + 1) * std::size_t(span);
    m_winBuffer.assign(perCategory * kCategoriesPerPlayer, 0.0f);
    m_winEnds = TurnEnds{};
    m_winEnds.freeMask = kAllUsed & ~view.usedMask;
    m_winEnds.span = span;
    std::array<float, kMaxThrows + 1> run{};
    std::array<float, kMaxThrows + 1> unearned{};
    // The worth of ending the turn with `points` more banked in state (after, sum).
    auto fill = [&](float *out, std::uint32_t after, int sum, int points) {
        const int banked = view.banked + points;
        const int free = kCategoriesPerPlayer - std::popcount(after & kAllUsed);
        if (free > 0) {
            m_values.values(after, sum, kThrowsPerTurn, span, run.data());
            if (sum != kDecided) {
                m_values.values(after, kDecided, kThrowsPerTurn, span, unearned.data());
            }
        }
        for (int left = 0; left < span; ++left) {
            const Forecast me =
                free == 0 ? Forecast{double(banked), 0.0, 0.0}
                          : forecastAfter(free, sum != kDecided, banked + run[left],
                                          banked + (sum != kDecided ? unearned[left] : run[left]));
            out[left] = float(chanceAhead(me, ahead) + Engine::kPointWorth * me.mean);
        }
    };
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        if ((m_winEnds.freeMask >> c & 1U) == 0) {
            continue;
        }
        float *table = m_winBuffer.data() + std::size_t(c) * perCategory;
        m_winEnds.byScore[c] = table;
        const std::uint32_t after = view.usedMask | (1U << c);
        if (c < kUpperCategories) {
            for (int n = 0; n <= kDice; ++n) {
                const int score = (c + 1) * n;
                const UpperStep step = upperStep(upper, after, c, score);
                fill(table + std::size_t(score) * std::size_t(span), after, step.sum,
                     score + step.bonus);
            }
        } else {
            const int sum = canonicalUpper(upper, after);
            for (int score : scoresOf(c)) {
                fill(table + std::size_t(score) * std::size_t(span), after, sum, score);
            }
        }
    }
    m_winSolver.solve(m_winEnds, maxLeft);
    m_winKey = std::move(key);
}

Move Engine::best(const PlayerView &view)
{
    std::vector<Move> all = moves(view);
    return all.empty() ? Move{} : all.front();
}

} // namespace hexaroll::strategy
