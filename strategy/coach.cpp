/*
 * Puts the engine's ranked moves into words and works out afterwards what an entry gave away. Each
 * call of advise() first compares the categories used now with those at the last throw it kept,
 * and prices a new entry against the moves of that throw. After that, if the current player may
 * choose, it ranks the moves afresh and keeps them for the next comparison. The order matters,
 * because the new moves overwrite the old ones that the pricing needs.
 */
#include "coach.h"

#include <bit>
#include <string_view>

namespace hexaroll::strategy {

namespace {

// Trailing spaces are cut after translation, since the caption is set into the middle of
// sentences. The category is used as an index unchecked.
std::string caption(int category, const TextLookup &translate)
{
    std::string text = lookUp(translate, categories()[static_cast<std::size_t>(category)].caption);
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// One decimal place, which is why advise() treats a cost below 0.05 as none: it would round to
// 0.0.
std::string points(double value, const NumberFormat &format)
{
    return formatNumber(format, value, 1);
}

} // namespace

Coach::Coach(const ValueFunction &values) : m_engine(values) {}

// The view must be the one the move was worked out for, because the hold marks positions and the
// faces are read from view.dice.
std::string Coach::describe(const Move &move, const PlayerView &view, const TextLookup &translate)
{
    if (move.kind == Move::Kind::Enter) {
        return fillPattern(lookUp(translate, HEXAROLL_TR_NOOP("Game", "Enter %1")),
                           {caption(move.category, translate)});
    }
    // The dice by their place on the board and by their faces: "dice 1, 3, 4: 5, 3, 3".
    std::string places;
    std::string faces;
    int count = 0;
    for (int k = 0; k < kDice; ++k) {
        if (move.hold[k]) {
            // Appended piece by piece: "" + to_string() draws a false -Wrestrict from GCC 12 at
            // -O3.
            if (count > 0) {
                places += ", ";
                faces += ", ";
            }
            places += std::to_string(k + 1);
            faces += std::to_string(view.dice[k]);
            ++count;
        }
    }
    if (count == 0) {
        return lookUp(translate, HEXAROLL_TR_NOOP("Game", "Throw all dice"));
    }
    // One die and several have patterns of their own, so a translation can inflect each. The
    // phrase then goes into the outer pattern, giving "Hold dice 1, 3, 4: 5, 3, 3 and throw".
    const std::string held =
        fillPattern(lookUp(translate, count == 1 ? HEXAROLL_TR_NOOP("Game", "die %1: %2")
                                                 : HEXAROLL_TR_NOOP("Game", "dice %1: %2")),
                    {places, faces});
    return fillPattern(lookUp(translate, HEXAROLL_TR_NOOP("Game", "Hold %1 and throw")), {held});
}

CoachAdvice Coach::advise(const GameState &s)
{
    CoachAdvice advice;
    // An entry since the last throw seen: one more category used by that player.
    if (m_player >= 1 && !m_moves.empty()) {
        const PlayerView now = viewOf(s, m_player);
        // Each bit is a category. If 0b0101 was used at the throw and 0b0111 is now, 0b0010 is
        // left, which is category 1.
        const std::uint32_t added = now.usedMask & ~m_used;
        // The second test makes sure that no category was lost. Going from 0b0101 to 0b0110 also
        // adds one bit, but bit 0 is gone, so that is no plain entry and the branch below drops
        // the record.
        if (std::popcount(added) == 1 && (now.usedMask & m_used) == m_used) {
            const int category = std::countr_zero(added);
            for (const Move &m : m_moves) {
                // Only a person is told what an entry cost; a computer's entry leaves the
                // person's line in place until that person throws again.
                const bool person = s.ComputerLevel[static_cast<std::size_t>(m_player)] == 0;
                if (person && m.kind == Move::Kind::Enter && m.category == category) {
                    m_costPlayer = m_player;
                    // The moves come best first, so this is the best expected score less that of
                    // the entry made: 412.3 against 409.2 costs 3.1.
                    const double cost = m_moves.front().expected - m.expected;
                    const std::string entered = caption(category, m_translate);
                    m_cost =
                        cost < 0.05
                            ? fillPattern(lookUp(m_translate,
                                                 HEXAROLL_TR_NOOP("Game", "%1 was the best move.")),
                                          {entered})
                            : fillPattern(
                                  lookUp(m_translate,
                                         HEXAROLL_TR_NOOP("Game", "%1 cost %2 points against %3.")),
                                  {entered, points(cost, m_format),
                                   describe(m_moves.front(), m_view, m_translate)});
                }
            }
            // Forgetting the moves keeps the same entry from being priced again on the next call.
            // It has to wait until the loop is done, as the loop reads them.
            m_moves.clear();
        } else if (now.usedMask != m_used) {
            m_moves.clear(); // an undo, or a game begun anew
            m_cost.clear();
            m_costPlayer = 0;
        }
    }
    const int p = s.CurrentPlayer;
    if (p >= 1 && p <= kMaxPlayers && s.MayChoose == 1) {
        const PlayerView view = viewOf(s, p);
        std::vector<Move> moves = m_engine.moves(view);
        // With no moves the record of the last throw stays as it was.
        if (!moves.empty()) {
            m_player = p;
            m_used = view.usedMask;
            m_view = view;
            m_moves = moves;
            // Another player's throw does not match, so the line about the earlier entry stays on
            // show meanwhile.
            if (p == m_costPlayer) {
                m_cost.clear(); // that player's next throw
                m_costPlayer = 0;
            }
            for (std::size_t i = 0; i < moves.size() && i < 3; ++i) {
                advice.moves.push_back(describe(moves[i], view, m_translate) + ": " +
                                       points(moves[i].expected, m_format));
            }
        }
    }
    // Set even when there are no moves to suggest, so the cost still shows between turns.
    advice.cost = m_cost;
    return advice;
}

} // namespace hexaroll::strategy
