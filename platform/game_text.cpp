#include "game_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace hexaroll {

QString gameText(const char *text)
{
    return QCoreApplication::translate("Game", text);
}

QString gameText(const std::string &text)
{
    return gameText(text.c_str());
}

std::string translatedText(const char *english)
{
    return gameText(english).toStdString();
}

QString gameNumber(double value, int decimals)
{
    // The default locale: the one the translations were chosen by.
    return QLocale().toString(value, 'f', decimals);
}

std::string formattedNumber(double value, int decimals)
{
    return gameNumber(value, decimals).toStdString();
}

} // namespace hexaroll
