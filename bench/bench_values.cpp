// What the shipped value table costs a program that starts a computer player: the time of the
// first FittedValues::shipped() with the first value read, of making a Hard player, and the
// resident memory (VmRSS) that the table adds: after loading it and after 20 games of Hard,
// which read the parts of it that a game reaches. Prints figures; there is nothing to pass.
#include "computer_player.h"
#include "dice.h"
#include "solo_game.h"
#include "value_function.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

using namespace hexaroll;
using namespace hexaroll::strategy;

namespace {

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

double msSince(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
        .count();
}

} // namespace

int main()
{
    const double before = residentMiB();
    auto begin = std::chrono::steady_clock::now();
    const FittedValues &table = FittedValues::shipped();
    const float start = table.value(0, 0, kThrowsPerTurn);
    const double loadMs = msSince(begin);
    const double loaded = residentMiB();
    begin = std::chrono::steady_clock::now();
    ComputerPlayer hard(Level::Hard, 1);
    const double playerMs = msSince(begin);
    const double withPlayer = residentMiB();
    double total = 0;
    constexpr int kGames = 20;
    for (int g = 0; g < kGames; ++g) {
        SystemDiceRandom dice(std::uint64_t(g) + 1);
        SoloGame game(dice);
        while (!game.over()) {
            game.play(hard.choose(game.view()));
        }
        total += game.total();
    }
    const double played = residentMiB();
    std::printf("value table: %zu bytes (%.2f MiB), start value %.2f\n", table.serialize().size(),
                double(table.serialize().size()) / (1024.0 * 1024.0), double(start));
    std::printf("first shipped() and value: %.3f ms, resident +%.2f MiB\n", loadMs,
                loaded - before);
    std::printf("a Hard player made: %.3f ms, resident +%.2f MiB\n", playerMs,
                withPlayer - loaded);
    std::printf("after %d games of Hard (mean %.1f): resident +%.2f MiB over the start\n", kGames,
                total / kGames, played - before);
    return 0;
}
