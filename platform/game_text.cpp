#include "game_text.h"

#include <QCoreApplication>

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

} // namespace hexaroll
