// The design's font names resolve to the chosen free faces, sized for the 96 dpi design.
#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace hexaroll;

TEST(GameFonts, DesignNamesResolveToTheirFreeFaces)
{
    const struct
    {
        const char *design;
        const char *face;
    } cases[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Impact", "Liberation Sans Narrow"},
        {"Matura MT Script Capitals", "Kaushan Script"},
    };
    installGameFonts();
    for (const auto &c : cases) {
        const QString face = QString::fromUtf8(c.face);
        if (!QFontDatabase::families().contains(face)) {
            ADD_FAILURE() << c.face << " is not installed; the game falls back to "
                          << QFontInfo(gameFont(c.design, 12)).family().toStdString();
            continue;
        }
        const QFont font = gameFont(c.design, 12);
        EXPECT_EQ(QFontInfo(font).family(), face) << c.design;
        // The face is asked for first, so Qt takes it without searching every installed face
        // for the design's name; the design's name stays with the font.
        EXPECT_EQ(font.families(), QStringList({face, QString::fromUtf8(c.design)}));
        EXPECT_EQ(designFontName(font), QString::fromUtf8(c.design));
    }
}

TEST(GameFonts, SizesArePixelsOfTheDesign)
{
    const struct
    {
        double points;
        int pixels;
    } cases[] = {{8.25, 11}, {9.75, 13}, {12, 16}, {27.75, 37}, {31.5, 42}};
    for (const auto &c : cases) {
        const QFont font = gameFont(QStringLiteral("MS Sans Serif"), c.points);
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.points << " pt";
        EXPECT_EQ(QFontInfo(font).pixelSize(), c.pixels) << c.points << " pt";
    }
    EXPECT_TRUE(gameFont(QStringLiteral("Arial"), 12, true).bold());
}
