#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace hexaroll {

bool installTranslations(const QLocale &locale)
{
    // One translator of each kind for the program; a second call swaps them.
    static QTranslator game;
    static QTranslator qt;
    QCoreApplication::removeTranslator(&game);
    QCoreApplication::removeTranslator(&qt);

    // The catalogues are compiled into the program, hexaroll_<language>.qm under :/i18n.
    const bool found = game.load(locale, QStringLiteral("hexaroll"), QStringLiteral("_"),
                                 QStringLiteral(":/i18n"));
    if (found) {
        QCoreApplication::installTranslator(&game);
        if (qt.load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qt);
        }
    }
    return found;
}

} // namespace hexaroll
