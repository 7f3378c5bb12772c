/*
 * Builds the grey palette and applies it to the whole application together with a style and a
 * default font. The edge colours come from the same constants as the bevels, so style-drawn
 * controls match them.
 */
#include "look.h"

#include "bevel.h"
#include "fonts.h"

#include <QApplication>
#include <QStyleFactory>

namespace hexaroll {

QPalette gamePalette()
{
    // Derives every role from the grey first, so roles not set below still have a fitting colour.
    QPalette pal(kFaceGrey, kFaceGrey);
    pal.setColor(QPalette::Window, kFaceGrey);
    pal.setColor(QPalette::Button, kFaceGrey);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, QColor(224, 224, 224));
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Light, kEdgeLight);
    pal.setColor(QPalette::Midlight, QColor(223, 223, 223));
    pal.setColor(QPalette::Mid, QColor(160, 160, 160));
    pal.setColor(QPalette::Dark, kEdgeDark);
    pal.setColor(QPalette::Shadow, kEdgeBlack);
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    // Must follow the calls above: setColor() without a group also writes the Disabled group and
    // would undo this grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        pal.setColor(QPalette::Disabled, role, kEdgeDark);
    }
    return pal;
}

void applyGameLook(QApplication &app)
{
    // create() returns null for an unavailable style; the current one then stays. setStyle() takes
    // ownership.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setPalette(gamePalette());
    installGameFonts();
    // The design's default font for controls that name none.
    app.setFont(defaultGameFont());
}

} // namespace hexaroll
