// The whole program in one object: the one GameState, the platform services, the five windows
// and the game's procedures, wired together. main() makes one; the end-to-end tests make
// theirs with scripted dice, a recording sound and a hi.dat of their own.
#pragma once

#include "dice.h"
#include "game_flow.h"
#include "interfaces.h"

#include <memory>
#include <string>

namespace hexaroll {

class AboutWindow;
class HelpWindow;
class HiscoreWindow;
class MciSound;
class SetupWindow;
class SpelplWindow;

struct CompositionOptions
{
    DiceRandom *random = nullptr;  // the program's generator when null
    SoundCommand *sound = nullptr; // the wave files of the current folder when null
    std::string hiscorePath = kHiscoreFile;
};

class Composition : public WindowServices
{
public:
    explicit Composition(CompositionOptions options = {});
    ~Composition() override;

    // Where the program begins: the board is there, hidden, and the setup window opens.
    void start();

    GameState &state() { return m_state; }
    Game &game() { return *m_game; }
    SpelplWindow &board() { return *m_board; }
    SetupWindow &setup() { return *m_setup; }
    HiscoreWindow &hiscores() { return *m_hiscores; }
    HelpWindow &help() { return *m_help; }
    AboutWindow &about() { return *m_about; }

    // WindowServices
    void messageBox(const std::string &text) override;
    void showSetup() override;
    void showHiscoreWindow() override;
    void setHiscoreRow(int row, const std::string &text) override;
    PictureSurface &helpDie(int k) override;

private:
    void openHelp();
    void openAbout();

    GameState m_state;
    std::unique_ptr<SystemDiceRandom> m_ownRandom;
    std::unique_ptr<MciSound> m_ownSound;
    std::unique_ptr<SpelplWindow> m_board;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<SetupWindow> m_setup;
    std::unique_ptr<HiscoreWindow> m_hiscores;
    std::unique_ptr<HelpWindow> m_help;
    std::unique_ptr<AboutWindow> m_about;
};

} // namespace hexaroll
