// What the help window shows: the topic texts and the category demonstrations.
#pragma once

#include "game_state.h"
#include "interfaces.h"

#include <array>
#include <string>

namespace hexaroll {

struct HelpTopic
{
    const char *caption; // the caption of its button
    bool resetsDice;     // ResetHelpDice before the text is set
    std::string text;    // the pieces joined, nothing put between them
};
const std::array<HelpTopic, 7> &helpTopics();

// A demonstration: pattern letters per die, Die1 first. 'a', 'b', 'c' are the click's values
// (b differs from a, c from a and b), '1'..'6' fixed faces, all green; 'r' a fresh random
// value in white, 'R' a fresh random value in green.
struct HelpDemo
{
    const char *caption; // the caption of its button
    const char *description;
    const char *pattern;
};
const std::array<HelpDemo, 14> &helpDemos();

struct DemoDie
{
    int face;
    DieStyle style;
};
// Draws the values of one click of `demo`: a, b, c in that order, then the dice left to right.
std::array<DemoDie, 6> rollDemo(const HelpDemo &demo, DiceRandom &random);

// One click of a demonstration button: ResetHelpDice, then the example drawn on the help
// window's dice. Returns the description for the caption panel.
std::string ShowDemo(GameState &s, WindowServices &windows, DiceRandom &random,
                     const HelpDemo &demo);
// One click of a topic button: the dice reset when the topic says so; returns the text.
std::string ShowTopic(GameState &s, WindowServices &windows, const HelpTopic &topic);

} // namespace hexaroll
