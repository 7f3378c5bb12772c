#include "accessibility.h"

#include "die_picture.h"
#include "ss_frame.h"
#include "ss_panel.h"
#include "ss_ribbon.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace hexaroll {

namespace {

constexpr const char *kRoleProperty = "hexarollAccessibleRole";
constexpr const char *kQuietNameProperty = "hexarollQuietName";

// The caption of a 3-D panel or frame, without the blanks around it.
QString captionOf(const QWidget *w)
{
    if (const auto *panel = qobject_cast<const SSPanel *>(w)) {
        return panel->text().trimmed();
    }
    if (const auto *frame = qobject_cast<const SSFrame *>(w)) {
        return frame->text().trimmed();
    }
    return {};
}

// A widget with a role of its own: a grouping, a dialog, a status bar, a picture. Named by its
// accessible name, else by its caption, else, for a window, by its title. A 3-D panel or frame
// also offers its caption as read-only text, so the status line's hint can be read.
class RoleInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    RoleInterface(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface && hasCaption()) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTextInterface: the caption, with no selection and the cursor at its start.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return caption().mid(start, end - start); }
    int characterCount() const override { return int(caption().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QVariant quiet = widget()->property(kQuietNameProperty);
            if (quiet.isValid()) {
                return quiet.toString();
            }
            if (!widget()->accessibleName().isEmpty()) {
                return widget()->accessibleName();
            }
            const QString caption = captionOf(widget());
            if (!caption.isEmpty()) {
                return caption;
            }
            if (widget()->isWindow()) {
                return widget()->windowTitle();
            }
            return {};
        }
        return QAccessibleWidget::text(t);
    }

private:
    bool hasCaption() const
    {
        return qobject_cast<const SSPanel *>(widget()) != nullptr ||
               qobject_cast<const SSFrame *>(widget()) != nullptr;
    }
    QString caption() const { return captionOf(widget()); }
};

// A die: a check box, checked while held, toggled by its action exactly as by a click (the
// game refuses it where it refuses a click).
class DieInterface : public QAccessibleWidget
{
public:
    explicit DieInterface(DiePicture *die) : QAccessibleWidget(die, QAccessible::CheckBox) {}

    DiePicture *die() const { return static_cast<DiePicture *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = die()->isHeld();
        return s;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        // The board's keys 1 to 6 toggle the dice from anywhere on the board.
        if (action == toggleAction()) {
            return {QString::number(die()->number())};
        }
        return {};
    }
    void doAction(const QString &action) override
    {
        if (action == toggleAction() && die()->isEnabled()) {
            emit die()->clicked();
        }
    }
};

// The two-state sound switch: a toggle button whose actions do what a click does, so that the
// game, the menu's check mark and the button stay in step.
class RibbonInterface : public QAccessibleWidget
{
public:
    explicit RibbonInterface(SSRibbon *ribbon) : QAccessibleWidget(ribbon, QAccessible::Button) {}

    SSRibbon *ribbon() const { return static_cast<SSRibbon *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = ribbon()->isChecked();
        s.pressed = ribbon()->isDown();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if ((action == pressAction() || action == toggleAction()) && ribbon()->isEnabled()) {
            ribbon()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *gameInterface(const QString &className, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    // Asked once per class of the object's ancestry, most derived first; answering only that
    // first question keeps Qt's own interfaces for everything else.
    if (w == nullptr || className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    if (auto *die = qobject_cast<DiePicture *>(w)) {
        if (!die->isToggleable()) {
            return new RoleInterface(die, QAccessible::Graphic);
        }
        return new DieInterface(die);
    }
    if (auto *ribbon = qobject_cast<SSRibbon *>(w)) {
        return new RibbonInterface(ribbon);
    }
    const QVariant role = w->property(kRoleProperty);
    if (role.isValid()) {
        return new RoleInterface(w, QAccessible::Role(role.toInt()));
    }
    if (qobject_cast<SSPanel *>(w) != nullptr || qobject_cast<SSFrame *>(w) != nullptr) {
        return new RoleInterface(w, QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

void setAccessibleText(QWidget *w, const QString &name, const QString &description)
{
    w->setAccessibleName(name);
    if (!description.isEmpty()) {
        w->setAccessibleDescription(description);
    }
}

void setAccessibleNameQuietly(QWidget *w, const QString &name)
{
    w->setProperty(kQuietNameProperty, name);
}

void setAccessibleRole(QWidget *w, QAccessible::Role role)
{
    w->setProperty(kRoleProperty, int(role));
    // An interface made before the role was set (a name or title set earlier reports itself)
    // would keep its old role; the next query makes it anew through the factory.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(w)) {
        if (made->role() != role) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(gameInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void updateAccessibleDescription(QWidget *w, const QString &text)
{
    if (w->accessibleDescription() != text) {
        w->setAccessibleDescription(text);
    }
}

} // namespace hexaroll
