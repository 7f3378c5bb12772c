#include "composition.h"

#include "about_window.h"
#include "help_window.h"
#include "hiscore_window.h"
#include "mci_sound.h"
#include "message_box.h"
#include "setup_window.h"
#include "spelpl_window.h"
#include "ss_command.h"
#include "window_services.h"

#include <QApplication>

namespace hexaroll {

Composition::Composition(CompositionOptions options)
{
    DiceRandom *random = options.random;
    if (!random) {
        m_ownRandom = std::make_unique<SystemDiceRandom>();
        random = m_ownRandom.get();
    }
    SoundCommand *sound = options.sound;
    if (!sound) {
        m_ownSound = std::make_unique<MciSound>();
        sound = m_ownSound.get();
    }
    m_board = std::make_unique<SpelplWindow>(m_state);
    m_game = std::make_unique<Game>(m_state, *m_board, *this, *sound, *random,
                                    std::move(options.hiscorePath));
    QWidget *throwButton = m_board->throwButton();
    m_setup = std::make_unique<SetupWindow>(*m_game, m_board.get(), throwButton);
    m_hiscores = std::make_unique<HiscoreWindow>(*m_game, m_board.get());
    m_help = std::make_unique<HelpWindow>(*m_game, m_board.get(), throwButton);
    m_about = std::make_unique<AboutWindow>(m_board.get(), throwButton);
    m_board->attach(*m_game);
    QObject::connect(m_board.get(), &SpelplWindow::helpRequested, m_board.get(),
                     [this] { openHelp(); });
    QObject::connect(m_board.get(), &SpelplWindow::aboutRequested, m_board.get(),
                     [this] { openAbout(); });
}

Composition::~Composition() = default;

void Composition::start()
{
    m_game->StartGame();
}

void Composition::messageBox(const std::string &text)
{
    QWidget *parent = QApplication::activeWindow();
    if (!parent || !parent->isVisible()) {
        parent = m_board->isVisible() ? m_board.get() : nullptr;
    }
    hexaroll::messageBox(parent, QString::fromStdString(text));
}

void Composition::showSetup()
{
    m_setup->showForNewGame();
}

void Composition::showHiscoreWindow()
{
    hideWindow(m_board.get());
    showWindow(m_hiscores.get());
}

void Composition::setHiscoreRow(int row, const std::string &text)
{
    m_hiscores->setRow(row, QString::fromStdString(text));
}

PictureSurface &Composition::helpDie(int k)
{
    return m_help->die(k);
}

void Composition::openHelp()
{
    hideWindow(m_board.get());
    m_help->open();
    m_game->OpenHelp();
}

void Composition::openAbout()
{
    m_about->open();
    hideWindow(m_board.get());
}

} // namespace hexaroll
