// The caption that the 3-D panel and frame draw and expose as their `text` property.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace hexaroll {

// Stores a control's new caption and repaints it. A screen reader names such a control by its
// caption (see installAccessibility) unless it has a name of its own, so a changed caption is
// told as a name change.
inline void setCaption(QWidget *control, QString &caption, const QString &text)
{
    const bool changed = caption != text;
    caption = text;
    control->update();
    if (changed && control->accessibleName().isEmpty()) {
        QAccessibleEvent event(control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace hexaroll
