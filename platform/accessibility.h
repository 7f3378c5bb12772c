// Names for screen readers.
#pragma once

#include <QString>

class QWidget;

namespace hexaroll {

// Sets what a screen reader speaks for w. A picture-only button needs a name that says what it
// does, since it has no caption to fall back on.
void setAccessibleText(QWidget *w, const QString &name, const QString &description = {});

} // namespace hexaroll
