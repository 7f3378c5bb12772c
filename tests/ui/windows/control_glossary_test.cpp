// The glossary of control names (docs/controls.md) against the windows as built: every named
// object of a window is in the window's table, and every name of the table is in the window.
#include "about_controls.h"
#include "board_controls.h"
#include "coach_controls.h"
#include "help_controls.h"
#include "hiscore_controls.h"
#include "setup_controls.h"
#include "windows_test_rig.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace hexaroll::testing {
namespace {

// The names of each window's table, as patterns: "Die<n>" stands for Die1, Die2, ...; the
// tables without a window ("In every window") go under the empty key.
std::map<QString, std::vector<QRegularExpression>> readGlossary()
{
    QFile file(QStringLiteral(HEXAROLL_CONTROL_GLOSSARY));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << HEXAROLL_CONTROL_GLOSSARY;
    const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    std::map<QString, std::vector<QRegularExpression>> glossary;
    QString window;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("## "))) {
            const auto match = quoted.match(line);
            window = match.hasMatch() ? match.captured(1) : QString();
            glossary[window];
            continue;
        }
        if (!line.startsWith(QLatin1String("| `"))) {
            continue;
        }
        const QString first = line.section(QLatin1Char('|'), 1, 1);
        for (auto it = quoted.globalMatch(first); it.hasNext();) {
            QString pattern = QRegularExpression::escape(it.next().captured(1));
            pattern.replace(QRegularExpression(QStringLiteral("\\\\<[a-z]\\\\>")),
                            QStringLiteral("[0-9]+"));
            glossary[window].emplace_back(QRegularExpression::anchoredPattern(pattern));
        }
    }
    return glossary;
}

bool anyMatches(const std::vector<QRegularExpression> &patterns, const QString &name)
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const QRegularExpression &p) { return p.match(name).hasMatch(); });
}

TEST(ControlGlossary, EveryNamedControlIsInItsWindowsTableAndEveryNameIsAControl)
{
    WindowsRig rig;
    // The windows are made when first wanted; this test looks at all of them.
    rig.app.buildAllWindows();
    const auto glossary = readGlossary();
    ASSERT_GE(glossary.size(), 9u);
    const auto &shared = glossary.at(QString());
    // The window of the glossary an object lies in: its nearest such ancestor.
    const auto windowOf = [&glossary](const QObject *o) -> const QWidget * {
        for (const QObject *p = o->parent(); p != nullptr; p = p->parent()) {
            const auto *w = qobject_cast<const QWidget *>(p);
            if (w != nullptr && w->isWindow() && glossary.count(w->objectName()) != 0) {
                return w;
            }
        }
        return nullptr;
    };
    // These are complete once built; the statistics and the review add controls as they show
    // a history, so only their named objects are checked.
    const std::set<QString> whole{board::kWindow, setup::kWindow, hiscore::kWindow,
                                  help::kWindow,  about::kWindow, coach::kWindow};
    std::set<QString> seen;
    for (const QWidget *window : QApplication::allWidgets()) {
        if (!window->isWindow() || glossary.count(window->objectName()) == 0 ||
            window->objectName().isEmpty()) {
            continue;
        }
        const QString name = window->objectName();
        SCOPED_TRACE(name.toStdString());
        seen.insert(name);
        const auto &table = glossary.at(name);
        std::set<QString> names{name};
        for (const QObject *o : window->findChildren<QObject *>()) {
            const QString n = o->objectName();
            // A window inside the window, such as the coach in the board, has a table of its own.
            const auto *inner = qobject_cast<const QWidget *>(o);
            const bool ownTable = inner != nullptr && inner->isWindow() && glossary.count(n) != 0;
            if (ownTable || n.isEmpty() || n.startsWith(QLatin1String("qt_")) ||
                n.startsWith(QLatin1Char('_')) || windowOf(o) != window) {
                continue;
            }
            names.insert(n);
            EXPECT_TRUE(anyMatches(table, n) || anyMatches(shared, n))
                << n.toStdString() << " is not in the glossary";
        }
        if (whole.count(name) != 0) {
            for (const QRegularExpression &pattern : table) {
                EXPECT_TRUE(
                    std::any_of(names.begin(), names.end(),
                                [&](const QString &n) { return pattern.match(n).hasMatch(); }))
                    << pattern.pattern().toStdString() << " names no control";
            }
        }
    }
    for (const QString &name : whole) {
        EXPECT_EQ(seen.count(name), 1u) << name.toStdString() << " was not built";
    }
}

} // namespace
} // namespace hexaroll::testing
