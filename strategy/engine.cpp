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

Engine::Engine(const ValueFunction &values) : m_values(values), m_outlook(values) {}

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

std::vector<Move> Engine::listMoves(const PlayerView &view, const std::span<const PlayerView> *rivals)
{
    std::vector<Move> result;
    if ((view.usedMask & kAllUsed) == kAllUsed) {
        return result;
    }
    const int upper = canonicalUpper(view.upperSum, view.usedMask);
    const int left = std::max(view.throwsLeft, 0);
    if (!view.thrown && left == 0) {
        return result;
    }
    // Before the turn's first throw the throws left after it are one fewer.
    const int maxLeft = view.thrown ? left : left - 1;
    prepare(view.usedMask, upper, maxLeft);
    if (rivals != nullptr) {
        prepareWin(view, *rivals, maxLeft);
    }
    if (!view.thrown) {
        Move m;
        m.expected = view.banked + m_solver.startValue(left);
        if (rivals != nullptr) {
            m.chance = m_winSolver.startValue(left);
        }
        result.push_back(m);
        return result;
    }
    forEachMove(
        view, m_ends.freeMask, left,
        [&](int c, int roll) {
            Move m;
            m.kind = Move::Kind::Enter;
            m.category = c;
            m.expected = view.banked + m_solver.entryValue(m_ends, left, roll, c);
            if (rivals != nullptr) {
                m.chance = m_winSolver.entryValue(m_winEnds, left, roll, c);
            }
            result.push_back(m);
        },
        [&](Move &m, int keep) {
            m.expected = view.banked + m_solver.value(left - 1, keep);
            if (rivals != nullptr) {
                m.chance = m_winSolver.value(left - 1, keep);
            }
            result.push_back(m);
        });
    return result;
}

std::vector<Move> Engine::moves(const PlayerView &view)
{
    std::vector<Move> result = listMoves(view, nullptr);
    std::stable_sort(result.begin(), result.end(),
                     [](const Move &a, const Move &b) { return a.expected > b.expected; });
    return result;
}

std::vector<Move> Engine::winMoves(const PlayerView &view, std::span<const PlayerView> rivals)
{
    std::vector<Move> result = listMoves(view, &rivals);
    std::stable_sort(result.begin(), result.end(),
                     [](const Move &a, const Move &b) { return a.chance > b.chance; });
    return result;
}

namespace {

// Above any total a game can reach.
constexpr int kTotals = 1024;

double normalBelow(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// A rival's final total as the chances of every total: exact in the last two turns (the
// rival plays for points as the engine does), else the forecast's bells (`bells`) in whole
// points.
std::vector<double> totalsOf(Outlook &outlook, const ValueFunction &values, const PlayerView &r,
                             Forecast &bells)
{
    std::vector<double> totals(kTotals, 0.0);
    bells = Forecast{};
    const int free = kCategoriesPerPlayer - std::popcount(r.usedMask & kAllUsed);
    const int banked = std::clamp(r.banked, 0, kTotals - 1);
    if (free == 0) {
        totals[std::size_t(banked)] = 1.0;
    } else if (free <= Outlook::kMostFree) {
        const std::span<const double> points = outlook.pointsToCome(r.usedMask, r.upperSum,
                                                                    r.throwsLeft);
        for (std::size_t p = 0; p < points.size(); ++p) {
            totals[std::min(std::size_t(banked) + p, std::size_t(kTotals - 1))] += points[p];
        }
    } else {
        const Forecast f = forecastOf(values, r.usedMask, r.upperSum, r.throwsLeft, r.banked);
        bells = f;
        const double low = f.mean - kBonus * f.bonusChance;
        auto bell = [&](double centre, double weight) {
            if (weight <= 0) {
                return;
            }
            const int from = std::max(0, int(std::floor(centre - 8 * f.sd)));
            const int to = std::min(kTotals - 1, int(std::ceil(centre + 8 * f.sd)));
            double below = normalBelow((from - 0.5 - centre) / f.sd);
            for (int y = from; y <= to; ++y) {
                const double upTo = normalBelow((y + 0.5 - centre) / f.sd);
                totals[std::size_t(y)] += weight * (upTo - below);
                below = upTo;
            }
        };
        bell(low, 1 - f.bonusChance);
        bell(low + kBonus, f.bonusChance);
    }
    return totals;
}

} // namespace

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
    const int freeAfter = kCategoriesPerPlayer - std::popcount(view.usedMask & kAllUsed) - 1;
    // beaten[y]: the chance that a final total of y is ahead of every rival, ties half. With
    // more turns to come than the outlook follows, the own final total is a bell of the spread
    // measured for its free count: ahead[r][m] is the chance that such a bell about m ends
    // ahead of rival r.
    std::vector<double> beaten(kTotals, 1.0);
    std::vector<std::vector<double>> ahead;
    const double spread = kSpreadDecided[std::size_t(std::max(freeAfter, 0))];
    std::vector<double> below;
    if (freeAfter > Outlook::kMostFree) {
        const int reach = int(std::ceil(8 * spread));
        below.resize(std::size_t(2 * reach + 1));
        for (int d = -reach; d <= reach; ++d) {
            below[std::size_t(d + reach)] = normalBelow(d / spread);
        }
    }
    for (const PlayerView &r : rivals) {
        Forecast bells;
        const std::vector<double> totals = totalsOf(m_outlook, m_values, r, bells);
        double under = 0;
        for (int y = 0; y < kTotals; ++y) {
            beaten[std::size_t(y)] *= under + 0.5 * totals[std::size_t(y)];
            under += totals[std::size_t(y)];
        }
        if (freeAfter > Outlook::kMostFree && bells.sd > 0) {
            // Two bells against bells: the spread of the difference.
            const double apart = std::sqrt(spread * spread + bells.sd * bells.sd);
            const double low = bells.mean - kBonus * bells.bonusChance;
            std::vector<double> chance(kTotals, 0.0);
            for (int m = 0; m < kTotals; ++m) {
                chance[std::size_t(m)] =
                    (1 - bells.bonusChance) * normalBelow((m - low) / apart) +
                    bells.bonusChance * normalBelow((m - low - kBonus) / apart);
            }
            ahead.push_back(std::move(chance));
        } else if (freeAfter > Outlook::kMostFree) {
            const int reach = int(below.size() / 2);
            std::vector<double> chance(kTotals, 0.0);
            int first = kTotals;
            int last = -1;
            for (int y = 0; y < kTotals; ++y) {
                if (totals[std::size_t(y)] > 1e-12) {
                    first = std::min(first, y);
                    last = y;
                }
            }
            // Totals more than `reach` below the bell's centre count as beaten.
            std::vector<double> under(kTotals + 1, 0.0);
            for (int y = 0; y < kTotals; ++y) {
                under[std::size_t(y) + 1] = under[std::size_t(y)] + totals[std::size_t(y)];
            }
            for (int m = std::max(0, first - reach); m < kTotals; ++m) {
                if (m > last + reach) {
                    chance[std::size_t(m)] = 1.0;
                    continue;
                }
                double sum = under[std::size_t(std::max(0, m - reach))];
                for (int y = std::max(first, m - reach); y <= std::min(last, m + reach); ++y) {
                    sum += totals[std::size_t(y)] * below[std::size_t(m - y + reach)];
                }
                chance[std::size_t(m)] = sum;
            }
            ahead.push_back(std::move(chance));
        }
    }
    auto bellsAhead = [&](double centre) {
        double chance = 1.0;
        const double at = std::clamp(centre, 0.0, double(kTotals - 1));
        const int m = std::min(int(at), kTotals - 2);
        const double part = at - m;
        for (const std::vector<double> &a : ahead) {
            chance *= (1 - part) * a[std::size_t(m)] + part * a[std::size_t(m + 1)];
        }
        return chance;
    };
    auto beatenAt = [&](int total) { return beaten[std::size_t(std::clamp(total, 0, kTotals - 1))]; };

    const int span = maxLeft + 1;
    const std::size_t perCategory = std::size_t(kMaxScore + 1) * std::size_t(span);
    m_winBuffer.assign(perCategory * kCategoriesPerPlayer, 0.0f);
    m_winEnds = TurnEnds{};
    m_winEnds.freeMask = kAllUsed & ~view.usedMask;
    m_winEnds.span = span;
    std::array<float, kMaxThrows + 3> run{};
    std::array<float, kMaxThrows + 3> unearned{};
    // The worth of ending the turn with `points` more banked in state (after, sum).
    auto fill = [&](float *out, std::uint32_t after, int sum, int points) {
        const int banked = view.banked + points;
        if (freeAfter == 0) {
            std::fill(out, out + span, float(beatenAt(banked) + Engine::kPointWorth * banked));
            return;
        }
        m_values.values(after, sum, kThrowsPerTurn, span, run.data());
        if (freeAfter == 1) {
            const Outlook::LastTurn &last =
                m_outlook.lastTurn(after, sum, span + kThrowsPerTurn - 1);
            for (int left = 0; left < span; ++left) {
                const std::span<const float> chances = last.at(left + kThrowsPerTurn);
                double chance = 0;
                for (std::size_t o = 0; o < chances.size(); ++o) {
                    chance += chances[o] * beatenAt(banked + last.points[o]);
                }
                out[left] = float(chance + Engine::kPointWorth * (banked + run[std::size_t(left)]));
            }
            return;
        }
        if (sum != kDecided) {
            m_values.values(after, kDecided, kThrowsPerTurn, span, unearned.data());
        }
        for (int left = 0; left < span; ++left) {
            const Forecast me =
                forecastAfter(freeAfter, sum != kDecided, banked + run[std::size_t(left)],
                              banked + (sum != kDecided ? unearned : run)[std::size_t(left)]);
            const double low = me.mean - kBonus * me.bonusChance;
            double chance = (1 - me.bonusChance) * bellsAhead(low);
            if (me.bonusChance > 0) {
                chance += me.bonusChance * bellsAhead(low + kBonus);
            }
            out[left] = float(chance + Engine::kPointWorth * me.mean);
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
