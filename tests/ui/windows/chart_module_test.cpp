// The chart module is loaded only from the folders the game looks in, and a missing or broken
// module is told, never a crash.
#include "chart_loader.h"
#include "chart_views.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace hexaroll;

namespace {

// The path of the module in the test program's own folder. It is only put together here; whether
// the file exists is for the caller to check.
QString builtModule()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(chartModuleFile());
}

} // namespace

TEST(ChartModule, IsLookedForBesideTheProgramThenWhereItIsInstalled)
{
    // Only the first folder is compared exactly, since it is the one passed in. The second is held
    // to an absolute path with one of two endings.
    const QStringList folders = chartModuleFolders(QStringLiteral("/opt/x/games"));
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QStringLiteral("/opt/x/games"));
    for (const QString &folder : folders) {
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
        EXPECT_TRUE(folder.endsWith(QStringLiteral("/games")) ||
                    folder.endsWith(QStringLiteral("/hexaroll")))
            << folder.toStdString();
    }
}

TEST(ChartModule, LoadsFromTheFirstFolderThatHoldsAModuleThatLoads)
{
    // Checked first because a link to a file that does not exist can still be made, and the
    // failure would then look like one of the loader.
    ASSERT_TRUE(QFile::exists(builtModule())) << "the build puts the module beside every program";
    QTemporaryDir empty;
    QTemporaryDir broken;
    QTemporaryDir good;
    {
        // The inner block ends the life of the QFile, which closes it, so the garbage is on disk
        // before the loader reads it.
        QFile garbage(QDir(broken.path()).filePath(chartModuleFile()));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a module at all\n");
    }
    ASSERT_TRUE(QFile::link(builtModule(), QDir(good.path()).filePath(chartModuleFile())));

    struct Case
    {
        // Names the case in the output when an expectation fails.
        const char *what;
        QStringList folders;
        bool loads;
        const char *told; // a part of the reason given when nothing loads
    };
    const Case cases[] = {
        {"no folder", {}, false, "no "},
        {"a folder without it", {empty.path()}, false, "no "},
        {"a file that is no module", {broken.path()}, false, "hexaroll_charts"},
        {"the module", {good.path()}, true, ""},
        {"a broken one first, then the module", {broken.path(), good.path()}, true, ""},
    };
    // A case that loads says nothing about the error text. With the broken folder listed first, a
    // loader that stopped at the first file it found would return null and fail the last case.
    for (const Case &c : cases) {
        QString error;
        const ChartViews *views = loadChartViews(c.folders, &error);
        EXPECT_EQ(views != nullptr, c.loads) << c.what << ": " << error.toStdString();
        if (!c.loads) {
            EXPECT_TRUE(error.contains(QLatin1String(c.told)))
                << c.what << ": " << error.toStdString();
        }
    }
}

// The current folder is not a place the module is looked for, whatever it holds, nor is a
// folder named relative to it.
TEST(ChartModule, IsNotLoadedFromTheCurrentFolder)
{
    QTemporaryDir current;
    QTemporaryDir program;
    QDir(current.path()).mkdir(QStringLiteral("inner"));
    // Both folders get a link to the real module, so a null result below means the folder was not
    // accepted, not that the file was missing.
    for (const QString &folder : {current.path(), current.path() + QStringLiteral("/inner")}) {
        ASSERT_TRUE(QFile::link(builtModule(), QDir(folder).filePath(chartModuleFile())));
    }
    // The current folder belongs to the whole process, so it is put back before the results are
    // judged and before the temporary folder is removed.
    const QString was = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    const ChartViews *beside = loadChartViews(chartModuleFolders(program.path()));
    // From the current folder, "inner" and "." both lead to a folder that holds a working link,
    // yet neither may load.
    const ChartViews *relative = loadChartViews({QStringLiteral("inner"), QStringLiteral(".")});
    QDir::setCurrent(was);
    EXPECT_EQ(beside, nullptr);
    EXPECT_EQ(relative, nullptr);
}

TEST(ChartModule, MakesEachChartWithItsName)
{
    const ChartViews *views = chartViews();
    ASSERT_NE(views, nullptr) << "the module beside the test program";
    // Declared before the charts because it owns them as their parent and deletes them at the end
    // of the test.
    QWidget parent;
    QWidget *totals = views->makeTotalsChart(&parent, QStringLiteral("TotalsChart"));
    QWidget *categories = views->makeCategoryChart(&parent, QStringLiteral("CategoryChart"));
    QWidget *evaluation = views->makeEvaluationChart(&parent, QStringLiteral("EvaluationChart"));
    EXPECT_EQ(totals->objectName(), QStringLiteral("TotalsChart"));
    EXPECT_EQ(categories->objectName(), QStringLiteral("CategoryChart"));
    EXPECT_EQ(evaluation->objectName(), QStringLiteral("EvaluationChart"));
    for (QWidget *view : {totals, categories, evaluation}) {
        EXPECT_EQ(view->parentWidget(), &parent);
    }
    // A view of another kind, or no chart at all, is left alone.
    QWidget plain;
    // There is nothing to compare here: the test passes if these calls return. The last one hands
    // bar data to the totals chart, which is a real chart but of the wrong kind.
    views->showTotals(&plain, LineChart{});
    views->showCategories(&plain, BarChart{});
    views->showCategories(totals, BarChart{});
}
