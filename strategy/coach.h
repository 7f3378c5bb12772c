// The coach: what the engine would do with the dice of the player whose turn it is, and what
// the player's entry cost against the engine's best move. It reads the game, never plays it.
#pragma once

#include "engine.h"
#include "translatable.h"

#include <string>
#include <vector>

namespace hexaroll::strategy {

struct CoachAdvice
{
    std::vector<std::string> moves; // up to three, best first: "Enter Grand: 412.3"
    // After a person's entry, until that person's next throw: "Chance cost 3.1 points against
    // ...".
    std::string cost;
};

class Coach
{
public:
    explicit Coach(const ValueFunction &values = FittedValues::shipped());

    // The advice for the state as it is now. Called after every change of the game, it
    // notices an entry made since the last throw it saw and values it.
    CoachAdvice advise(const GameState &s);
    // Puts the advice into the player's language; English without it.
    void setTextLookup(TextLookup translate) { m_translate = std::move(translate); }
    // Writes the expected scores and costs as the player's language does; "412.3" without it.
    void setNumberFormat(NumberFormat format) { m_format = std::move(format); }

    static std::string describe(const Move &move, const PlayerView &view,
                                const TextLookup &translate = {});

private:
    Engine m_engine;
    int m_player = 0;
    std::uint32_t m_used = 0;
    PlayerView m_view;
    std::vector<Move> m_moves; // of the last throw seen
    std::string m_cost;
    int m_costPlayer = 0; // the person whose entry m_cost is about; kept until their next throw
    TextLookup m_translate;
    NumberFormat m_format;
};

} // namespace hexaroll::strategy
