// What reaches a screen reader while a window is made hidden: its controls' updates are held
// back, those of shown windows go on, and the handler before is back afterwards.
#include "accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

using namespace hexaroll;

namespace {

std::vector<const QObject *> &reported()
{
    static std::vector<const QObject *> objects;
    return objects;
}

void record(QAccessibleEvent *event)
{
    reported().push_back(event->object());
}

// Renames label and hands the update to the handler installed now, as Qt does when a bridge
// listens (without one, as here, Qt drops updates before any handler).
void rename(QLabel &label, const char *name)
{
    label.setAccessibleName(QString::fromLatin1(name));
    QAccessibleEvent event(&label, QAccessible::NameChanged);
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(current);
    current(&event);
}

class HiddenWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reported().clear();
        m_before = QAccessible::installUpdateHandler(&record);
        shown.show();
    }
    void TearDown() override { QAccessible::installUpdateHandler(m_before); }

    QWidget shown;
    QLabel *shownLabel = new QLabel(&shown);
    QWidget hidden;
    QLabel *hiddenLabel = new QLabel(&hidden);

private:
    QAccessible::UpdateHandler m_before = nullptr;
};

TEST_F(HiddenWindows, UpdatesOfAHiddenWindowAreHeldWhileQuietAndOnlyThen)
{
    {
        const HiddenWindowsQuiet quiet;
        rename(*hiddenLabel, "made");
        rename(*shownLabel, "typed");
        EXPECT_EQ(reported(), (std::vector<const QObject *>{shownLabel}));
    }
    // The handler before is back: the hidden window's updates reach it again.
    rename(*hiddenLabel, "later");
    EXPECT_EQ(reported(), (std::vector<const QObject *>{shownLabel, hiddenLabel}));
    EXPECT_EQ(QAccessible::installUpdateHandler(&record), &record);
}

TEST_F(HiddenWindows, WhatIsHeldIsWhatBelongsToAWindowNotShown)
{
    auto *hiddenItem = new QAction(&hidden);
    auto *shownItem = new QAction(&shown);
    QWidget unparented;
    QObject outside;
    const struct
    {
        const char *what;
        const QObject *object;
        bool held;
    } cases[] = {
        {"the hidden window", &hidden, true},
        {"its control", hiddenLabel, true},
        {"its menu item", hiddenItem, true},
        {"a widget without a window yet", &unparented, true},
        {"the shown window", &shown, false},
        {"its control", shownLabel, false},
        {"its menu item", shownItem, false},
        {"an object of no widget", &outside, false},
        {"nothing", nullptr, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HiddenWindowsQuiet::holds(c.object), c.held) << c.what;
    }
}

} // namespace
