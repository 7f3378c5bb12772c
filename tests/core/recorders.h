// Stand-ins for the sound command and the dice, shared by the core and the UI tests.
#pragma once

#include "dice.h"
#include "interfaces.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace hexaroll::testing {

// Records every sound command.
class FakeSound : public SoundCommand
{
public:
    void mciExecute(const std::string &command) override { played.push_back(command); }
    int count(const std::string &command) const
    {
        return int(std::count(played.begin(), played.end(), command));
    }
    std::vector<std::string> played;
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

} // namespace hexaroll::testing
