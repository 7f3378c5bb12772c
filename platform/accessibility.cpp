#include "accessibility.h"

#include <QWidget>

namespace hexaroll {

void setAccessibleText(QWidget *w, const QString &name, const QString &description)
{
    w->setAccessibleName(name);
    if (!description.isEmpty()) {
        w->setAccessibleDescription(description);
    }
}

} // namespace hexaroll
