// OM, the about box: the about picture on black, a portrait and "Ok".
#pragma once

#include "ratio_images.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace hexaroll {

class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    // board is the main window that "Ok" shows again, throwButton the control that then gets
    // the focus.
    AboutWindow(QWidget *board, QWidget *throwButton, QWidget *parent = nullptr);

    // Shows the window without waiting; the caller hides the board.
    void open();

protected:
    void paintEvent(QPaintEvent *event) override;
    // Closing the window from its title bar ends the program.
    void closeEvent(QCloseEvent *event) override;

private:
    void ok();

    QPointer<QWidget> m_board;
    QPointer<QWidget> m_throwButton;
    RatioPicture m_background; // read at the screen's ratio when first painted
    QWidget *m_ok = nullptr;
};

} // namespace hexaroll
