#include "accessibility.h"

#include "die_picture.h"
#include "ss_frame.h"
#include "ss_panel.h"
#include "ss_ribbon.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <map>
#include <tuple>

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

// The tables set by setAccessibleTable(), by their widget.
QHash<const QWidget *, const AccessibleTable *> &tables()
{
    static QHash<const QWidget *, const AccessibleTable *> known;
    return known;
}

// The header of a row or a column: an object of no widget, named by the header's text.
class HeaderInterface : public QAccessibleInterface
{
public:
    HeaderInterface(QWidget *table, Qt::Orientation orientation, int index)
        : m_table(table), m_orientation(orientation), m_index(index)
    {}

    bool isValid() const override { return !m_table.isNull() && tables().contains(m_table); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return isValid() ? m_table->window()->windowHandle() : nullptr;
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return isValid() ? QAccessible::queryAccessibleInterface(m_table) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        const AccessibleTable *model = tables().value(m_table);
        return m_orientation == Qt::Horizontal ? model->columnHeader(m_index)
                                               : model->rowHeader(m_index);
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override
    {
        return m_orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QWidget> m_table;
    Qt::Orientation m_orientation;
    int m_index;
};

// The header interfaces, made once per row and column and kept by Qt's registry until their
// table goes.
QAccessibleInterface *headerOf(QWidget *table, Qt::Orientation orientation, int index)
{
    static std::map<std::tuple<const QWidget *, int, int>, QAccessible::Id> made;
    const auto key = std::make_tuple(static_cast<const QWidget *>(table), int(orientation), index);
    if (const auto found = made.find(key); found != made.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    auto *header = new HeaderInterface(table, orientation, index);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(header);
    made.emplace(key, id);
    QObject::connect(table, &QObject::destroyed, [key, id] {
        made.erase(key);
        QAccessible::deleteAccessibleInterface(id);
    });
    return header;
}

// Where widget `w` stands in the table: row and column, or -1 and -1 for a child that is no
// cell of it now.
std::pair<int, int> placeInTable(const AccessibleTable &model, const QWidget *w)
{
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            if (model.cell(r, c) == w) {
                return {r, c};
            }
        }
    }
    return {-1, -1};
}

class TableInterface : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    TableInterface(QWidget *w, const AccessibleTable *model)
        : QAccessibleWidget(w, QAccessible::Table), m_model(model)
    {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // The cells, row by row: the players not in the game are no part of it.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount()) {
            return nullptr;
        }
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType()) {
            return -1;
        }
        const auto [r, c] = placeInTable(*m_model, static_cast<QWidget *>(child->object()));
        return r < 0 ? -1 : r * columnCount() + c;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        QWidget *cell = m_model->cell(row, column);
        return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return m_model->columnHeader(column); }
    QString rowDescription(int row) const override { return m_model->rowHeader(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return m_model->columnCount(); }
    int rowCount() const override { return m_model->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    const AccessibleTable *m_model;
};

// A cell of a table: named as its widget is, with its row's and column's headers.
class CellInterface : public QAccessibleWidget, public QAccessibleTableCellInterface
{
public:
    CellInterface(QWidget *w, QWidget *table)
        : QAccessibleWidget(w, QAccessible::Cell), m_table(table)
    {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        // A cell of a player not in the game is no part of the table.
        if (rowIndex() < 0) {
            s.invisible = true;
        }
        return s;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        const int c = columnIndex();
        return c < 0 ? QList<QAccessibleInterface *>{}
                     : QList<QAccessibleInterface *>{headerOf(m_table, Qt::Horizontal, c)};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        const int r = rowIndex();
        return r < 0 ? QList<QAccessibleInterface *>{}
                     : QList<QAccessibleInterface *>{headerOf(m_table, Qt::Vertical, r)};
    }
    int columnIndex() const override { return place().second; }
    int rowIndex() const override { return place().first; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override
    {
        return m_table ? QAccessible::queryAccessibleInterface(m_table) : nullptr;
    }

private:
    std::pair<int, int> place() const
    {
        const AccessibleTable *model = m_table ? tables().value(m_table) : nullptr;
        return model ? placeInTable(*model, widget()) : std::pair{-1, -1};
    }
    QPointer<QWidget> m_table;
};

// A one-line text box: the name boxes and the remaining-throws box. Qt's own interface asks
// its base class for the text around an offset, and that loops for ever when a screen reader
// asks for the line at the end of the text (where the caret of a typed name is); a box has one
// line, so the answers are its own.
class LineEditInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit LineEditInterface(QLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        if (t == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && box()->echoMode() == QLineEdit::Normal) {
            return box()->text();
        }
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value) {
            setBoxText(text);
            return;
        }
        QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (box()->isReadOnly()) {
            s.readOnly = true;
        } else {
            s.editable = true;
        }
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + int(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0) {
            box()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0) {
            box()->setSelection(start, end - start);
        }
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        if (start > end || box()->echoMode() != QLineEdit::Normal) {
            return {};
        }
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString all = box()->text();
        if (offset < 0 || offset >= all.size()) {
            return {};
        }
        // Measured from the caret, which is where the box has scrolled its text to; moving the
        // caret to measure would tell a screen reader of a caret move.
        QLineEdit *edit = box();
        const QFontMetrics metrics(edit->font());
        const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretAt = edit->cursorPosition();
        const int x =
            offset >= caretAt
                ? caret.left() + metrics.horizontalAdvance(all.mid(caretAt, offset - caretAt))
                : caret.left() - metrics.horizontalAdvance(all.mid(offset, caretAt - offset));
        QRect r(x, caret.top(), metrics.horizontalAdvance(all.mid(offset, 1)), caret.height());
        r.moveTo(edit->mapToGlobal(r.topLeft()));
        return r;
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }
    // One run without attributes over the whole text. A screen reader reads a line run by
    // run, going on from each run's end, so an empty run at every offset lost the last
    // character ("Ann" read as "An").
    QString attributes(int offset, int *start, int *end) const override
    {
        const int n = characterCount();
        *start = offset >= 0 && offset <= n ? 0 : offset;
        *end = offset >= 0 && offset <= n ? n : offset;
        return {};
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override
    {
        return around(offset, boundary, 0, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override
    {
        return around(offset, boundary, -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override
    {
        return around(offset, boundary, 1, start, end);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override
    {
        setBoxText(box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString &text) override
    {
        setBoxText(box()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString &text) override
    {
        setBoxText(box()->text().replace(start, end - start, text));
    }

private:
    // Text set by a screen reader counts as typed: the box reports it as an edit, which the
    // game takes as the player's own.
    void setBoxText(const QString &text)
    {
        QLineEdit *edit = box();
        if (edit->isReadOnly()) {
            return;
        }
        edit->selectAll();
        edit->insert(text);
    }

    // The piece of text at (step 0), before (-1) or after (1) `offset` by `boundary`, with its
    // place in [*start, *end). A piece is a character, a word (a run of non-blanks), or the
    // whole one-line text for every longer boundary.
    QString around(int offset, QAccessible::TextBoundaryType boundary, int step, int *start,
                   int *end) const
    {
        const QString all = box()->echoMode() == QLineEdit::Normal ? box()->text() : QString();
        const int n = int(all.size());
        if (offset == -2) {
            offset = box()->cursorPosition();
        } else if (offset == -1) {
            offset = n;
        }
        *start = *end = -1;
        if (offset < 0 || offset > n) {
            return {};
        }
        int from = offset;
        int to = offset;
        switch (boundary) {
        case QAccessible::CharBoundary: {
            if (step < 0) {
                from = offset - 1;
                if (from > 0 && all[from].isLowSurrogate() && all[from - 1].isHighSurrogate()) {
                    --from;
                }
                to = offset;
            } else {
                from = offset;
                if (step > 0 && from < n) {
                    from += all[from].isHighSurrogate() && from + 1 < n ? 2 : 1;
                }
                to = from;
                if (to < n) {
                    to += all[to].isHighSurrogate() && to + 1 < n ? 2 : 1;
                }
            }
            if (from < 0) {
                from = to = 0;
            }
            break;
        }
        case QAccessible::WordBoundary: {
            const auto blank = [&all](int i) { return all[i].isSpace(); };
            // The word the offset is in, or that ends at it, else the next one.
            int at = offset;
            if (at == n || blank(at)) {
                if (at > 0 && !blank(at - 1)) {
                    --at;
                } else {
                    while (at < n && blank(at)) {
                        ++at;
                    }
                }
            }
            const auto wordAt = [&](int i, int *wordStart, int *wordEnd) {
                int a = i;
                int b = i;
                while (a > 0 && !blank(a - 1)) {
                    --a;
                }
                while (b < n && !blank(b)) {
                    ++b;
                }
                *wordStart = a;
                *wordEnd = b;
            };
            if (at >= n) {
                from = to = n; // blanks alone: no word
                break;
            }
            wordAt(at, &from, &to);
            if (step < 0) {
                int i = from;
                while (i > 0 && blank(i - 1)) {
                    --i;
                }
                if (i == 0) {
                    from = to = 0;
                } else {
                    wordAt(i - 1, &from, &to);
                }
            } else if (step > 0) {
                int i = to;
                while (i < n && blank(i)) {
                    ++i;
                }
                if (i >= n) {
                    from = to = n;
                } else {
                    wordAt(i, &from, &to);
                }
            }
            break;
        }
        case QAccessible::SentenceBoundary:
        case QAccessible::ParagraphBoundary:
        case QAccessible::LineBoundary:
        case QAccessible::NoBoundary:
            // One line: the whole text, with nothing before or after it.
            if (step == 0) {
                from = 0;
                to = n;
            } else {
                from = to = step < 0 ? 0 : n;
            }
            break;
        }
        *start = from;
        *end = to;
        return all.mid(from, to - from);
    }
};

QHash<const QWidget *, std::function<QString()>> &describers()
{
    static QHash<const QWidget *, std::function<QString()>> known;
    return known;
}

// A push button whose description is made when it is asked for.
class DescribedButtonInterface : public QAccessibleWidget
{
public:
    explicit DescribedButtonInterface(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            const auto describe = describers().value(widget());
            return describe ? describe() : QString();
        }
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return button()->text().remove(QLatin1Char('&')).trimmed();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (button()->isEnabled()) {
                button()->click();
            }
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
    if (describers().contains(w)) {
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            return new DescribedButtonInterface(button);
        }
    }
    if (const AccessibleTable *model = tables().value(w)) {
        return new TableInterface(w, model);
    }
    if (w->parentWidget() != nullptr && tables().contains(w->parentWidget())) {
        return new CellInterface(w, w->parentWidget());
    }
    if (className == QLatin1String("QLineEdit")) {
        return new LineEditInterface(static_cast<QLineEdit *>(w));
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

void setAccessibleTable(QWidget *table, const AccessibleTable *model)
{
    if (model == nullptr) {
        tables().remove(table);
        return;
    }
    tables().insert(table, model);
    QObject::connect(table, &QObject::destroyed, [table] { tables().remove(table); });
    // Interfaces made before would keep their old kinds: the table's and its cells'.
    for (QObject *o : QList<QObject *>{table} +
                          QList<QObject *>(table->children().begin(), table->children().end())) {
        if (!o->isWidgetType()) {
            continue;
        }
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(o)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }
}

void setAccessibleDescriber(QAbstractButton *w, std::function<QString()> describe)
{
    if (!describe) {
        describers().remove(w);
        return;
    }
    const bool known = describers().contains(w);
    describers().insert(w, std::move(describe));
    if (known) {
        return;
    }
    QObject::connect(w, &QObject::destroyed, [w] { describers().remove(w); });
    // An interface made before would keep its old kind.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(w)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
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

QAccessible::UpdateHandler HiddenWindowsQuiet::s_previous = nullptr;

HiddenWindowsQuiet::HiddenWindowsQuiet()
{
    s_previous = QAccessible::installUpdateHandler(&HiddenWindowsQuiet::update);
}

HiddenWindowsQuiet::~HiddenWindowsQuiet()
{
    QAccessible::installUpdateHandler(s_previous);
    s_previous = nullptr;
}

bool HiddenWindowsQuiet::holds(const QObject *object)
{
    for (const QObject *o = object; o != nullptr; o = o->parent()) {
        if (o->isWidgetType()) {
            return !static_cast<const QWidget *>(o)->window()->isVisible();
        }
    }
    return false;
}

void HiddenWindowsQuiet::update(QAccessibleEvent *event)
{
    if (holds(event->object())) {
        return;
    }
    if (s_previous != nullptr) {
        s_previous(event);
        return;
    }
    // Without a handler before this one, Qt hands the update to the platform's bridge: give it
    // back for as long as this one update takes.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&HiddenWindowsQuiet::update);
}

} // namespace hexaroll
