#include "fakes.h"

#include <cstdlib>
#include <filesystem>

namespace hexaroll::testing {

FakeSurface::FakeSurface(int w, int h)
    : width(w), height(h), pixels(static_cast<std::size_t>(w * h), 0)
{}

void FakeSurface::bitBlt(int x, int y, int w, int h, const PictureSurface &source, int sx, int sy,
                         std::uint32_t rop)
{
    if (rop != SRCCOPY) {
        return;
    }
    const auto &src = static_cast<const FakeSurface &>(source);
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            const int tx = x + dx, ty = y + dy, fx = sx + dx, fy = sy + dy;
            if (tx >= 0 && ty >= 0 && tx < width && ty < height && fx >= 0 && fy >= 0 &&
                fx < src.width && fy < src.height) {
                setPixel(tx, ty, src.pixel(fx, fy));
            }
        }
    }
}

FakeSurface makeCodedStrip()
{
    FakeSurface strip(kStripWidth, kStripHeight);
    for (int y = 0; y < kStripHeight; ++y) {
        for (int x = 0; x < kStripWidth; ++x) {
            const int face = y / kFaceSize + 1;
            const int style = x / kFaceSize + 1;
            const std::uint32_t inCell = (y % kFaceSize) * kFaceSize + (x % kFaceSize);
            strip.setPixel(x, y, (static_cast<std::uint32_t>(face * 16 + style) << 24) | inCell);
        }
    }
    return strip;
}

Shown shownOn(const FakeSurface &die)
{
    const std::uint32_t code = die.pixel(0, 0) >> 24;
    return {static_cast<int>(code / 16), static_cast<int>(code % 16)};
}

FakeBoard::FakeBoard(const GameState &s) : state(s), strip(makeCodedStrip())
{
    for (auto &column : cells) {
        column.fill("design");
    }
}

void FakeBoard::scoresChanged()
{
    for (int p = 1; p <= kMaxPlayers; ++p) {
        for (int c = 0; c < kCellCount; ++c) {
            cells[p][c] = cellText(state, p, c);
        }
    }
}

void FakeBoard::namesChanged()
{
    for (int p = 1; p <= kMaxPlayers; ++p) {
        names[p] = state.PlayerName[p];
    }
}

int ScriptedRandom::nextDie()
{
    if (m_values.empty()) {
        return m_fallback ? m_fallback->nextDie() : 1;
    }
    const int v = m_values.front();
    m_values.pop_front();
    return v;
}

namespace {
std::string makeTempDir()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hexaroll-test-XXXXXX").string();
    const char *made = ::mkdtemp(pattern.data());
    return made ? std::string(made) : std::string(".");
}
} // namespace

GameRig::GameRig()
    : dir(makeTempDir()), hiPath(dir + "/hi.dat"),
      game(state, board, windows, sound, random, hiPath)
{}

GameRig::~GameRig()
{
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void scriptRoll(ScriptedRandom &random, const GameState &state, const std::array<int, 6> &result)
{
    for (int frame = 0; frame < kRollFrames; ++frame) {
        for (int k = 1; k <= kDice; ++k) {
            if (state.DieHeld[k] != 1) {
                random.push({frame + 1 == kRollFrames ? result[k - 1] : (frame + k) % 6 + 1});
            }
        }
    }
}

void GameRig::scriptThrow(const std::array<int, 6> &result)
{
    scriptRoll(random, state, result);
}

void GameRig::throwDice(const std::array<int, 6> &result)
{
    if (game.ThrowCommand()) {
        scriptThrow(result);
        game.Timer1Tick();
        game.Timer2Tick();
    }
}

} // namespace hexaroll::testing
