// The exact value of every turn-start state, computed layer by layer from the last turn back to
// the first, and kept as one file of floats per layer.
#pragma once

#include "state_space.h"
#include "turn_solver.h"

#include <string>
#include <vector>

namespace hexaroll::strategy {

// Fills `ends` for the turn begun in (usedMask, upperSum) from the values of the next layer.
void endsFromLayer(const std::vector<float> &next, std::uint32_t usedMask, int upperSum,
                   TurnEnds &ends);

// Computes (or loads, when its file is there and whole) every layer into `layers`, writing
// each computed layer to dir/layer_NN.bin. Prints its progress to stderr.
void solveAllLayers(const std::string &dir, int threads, std::vector<std::vector<float>> &layers,
                    bool keepAll);

std::string layerPath(const std::string &dir, int layer);
bool loadLayer(const std::string &dir, int layer, std::vector<float> &values);

} // namespace hexaroll::strategy
