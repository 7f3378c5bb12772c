#include "game_icon.h"

#include "pictures.h"

namespace hexaroll {

QIcon gameIcon()
{
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addFile(QStringLiteral(":/pictures/") + iconFileName(size), QSize(size, size));
    }
    return icon;
}

} // namespace hexaroll
