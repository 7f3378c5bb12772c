// Stand-ins for the sound and the dice, shared by the core and the UI tests.
#pragma once

#include "dice.h"
#include "interfaces.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

namespace hexaroll {

// A style as its word in test output: "held", not a number.
inline std::ostream &operator<<(std::ostream &os, DieStyle style)
{
    return os << styleWord(style);
}
inline std::ostream &operator<<(std::ostream &os, const DieLook &look)
{
    return os << look.face << ' ' << styleWord(look.style);
}

} // namespace hexaroll

namespace hexaroll::testing {

// Records every sound played.
class FakeSound : public SoundPlayer
{
public:
    void play(Sound sound) override { played.push_back(sound); }
    int count(Sound sound) const { return int(std::count(played.begin(), played.end(), sound)); }
    std::vector<Sound> played;
};

// Dice values in the order asked for. Once the script has run out: 1, or the values of a
// seeded generator when one is given, so that long runs still repeat exactly.
class ScriptedRandom : public DiceRandom
{
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::uint64_t fallbackSeed) : m_fallback(std::in_place, fallbackSeed) {}
    void push(std::initializer_list<int> values) { m_values.insert(m_values.end(), values); }
    void push(int value) { m_values.push_back(value); }
    int nextDie() override;
    std::size_t left() const { return m_values.size(); }

private:
    std::deque<int> m_values;
    std::optional<SystemDiceRandom> m_fallback;
};

// Scripts one throw: the value of every die that is not held, die 1 first, from `result`.
void scriptThrow(ScriptedRandom &random, const GameState &state, const std::array<int, 6> &result);

} // namespace hexaroll::testing
