#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QWidget>
#include <cmath>

namespace hexaroll {

namespace {

constexpr double kDesignDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

// Each design font, with free faces of the same kind, best first. The last entry of each list
// is a face every Debian desktop has, so the name never falls through to fontconfig's own
// guess (a dingbat face for "Impact" when the URW fonts are installed).
const QHash<QString, QStringList> &fontMap()
{
    static const QHash<QString, QStringList> map{
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
          QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Arial"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
          QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Times New Roman"),
         {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
          QStringLiteral("DejaVu Serif")}},
        // A condensed heavy display face (drawn bold), with lower-case letters: "Ok" stays
        // "Ok", which a capitals-only display face would turn into "OK".
        {QStringLiteral("Impact"),
         {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
          QStringLiteral("DejaVu Sans")}},
        // A brush script with capitals.
        {QStringLiteral("Matura MT Script Capitals"),
         {QStringLiteral("Kaushan Script"), QStringLiteral("URW Chancery L"),
          QStringLiteral("Z003"), QStringLiteral("DejaVu Serif")}},
    };
    return map;
}

// The families a game font asks for: the first face of the design font's list that this machine
// has, then the design's name. Qt looks a family it does not know up among every installed face
// (fontconfig's sort of all of them) before it tries the substitutes, which cost the first text
// of each design font about a millisecond; asked for a face it has, it takes that at once. Where
// no face of the list is installed, the design's name alone goes on to Qt's own choice as before.
const QStringList &familiesFor(const QString &design)
{
    static QHash<QString, QStringList> chosen;
    auto it = chosen.constFind(design);
    if (it == chosen.cend()) {
        QStringList families;
        for (const QString &face : fontMap().value(design)) {
            if (QFontDatabase::hasFamily(face)) {
                families << face;
                break;
            }
        }
        families << design;
        it = chosen.insert(design, families);
    }
    return *it;
}

} // namespace

void installGameFonts()
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    const QHash<QString, QStringList> &map = fontMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QFont::insertSubstitutions(it.key(), it.value());
    }
}

QStringList gameFontSubstitutes(const QString &family)
{
    return fontMap().value(family);
}

int pointsToPixels(double points)
{
    return int(std::lround(points * kDesignDpi / kPointsPerInch));
}

QFont gameFont(const QString &family, double points, bool bold)
{
    installGameFonts();
    QFont font;
    font.setFamilies(familiesFor(family));
    font.setPixelSize(std::max(1, pointsToPixels(points)));
    // The heavy face stands in for one that has only a heavy weight.
    font.setBold(bold || family == QLatin1String("Impact"));
    return font;
}

QString designFontName(const QFont &font)
{
    const QStringList families = font.families();
    return families.isEmpty() ? font.family() : families.constLast();
}

QFont defaultGameFont()
{
    return gameFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void useDefaultGameFont(QWidget *window)
{
    window->setFont(defaultGameFont());
}

} // namespace hexaroll
