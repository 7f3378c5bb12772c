/*
 * Finds the chart plugin in a short list of folders, loads it and hands out its interface.
 * chartViews() is the way in for the program: it builds the list from the program's folder, runs
 * the search once and keeps the result. A file that fails to load does not end the search; its
 * reason is kept for the error text.
 */
#include "chart_loader.h"

#include "chart_views.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QPluginLoader>
#include <cstdio>

namespace hexaroll {

QString chartModuleFile()
{
    return QStringLiteral(HEXAROLL_CHART_MODULE_FILE);
}

QStringList chartModuleFolders(const QString &programFolder)
{
    const QDir program(programFolder);
    return {program.absolutePath(), QDir::cleanPath(program.absoluteFilePath(
                                        QStringLiteral(HEXAROLL_CHART_MODULE_INSTALLED)))};
}

const ChartViews *loadChartViews(const QStringList &folders, QString *error)
{
    QStringList reasons;
    for (const QString &folder : folders) {
        const QFileInfo file(QDir(folder), chartModuleFile());
        // A relative folder, which would depend on the current directory, is skipped as if it held
        // no module.
        if (!file.isAbsolute() || !file.isFile()) {
            continue;
        }
        auto *loader = new QPluginLoader(file.absoluteFilePath());
        // Set before instance(), which is what loads the library.
        loader->setLoadHints(QLibrary::PreventUnloadHint);
        // The cast gives null when nothing loaded or when the plugin's interface identifier
        // differs.
        if (auto *views = qobject_cast<ChartViews *>(loader->instance())) {
            // Kept, never unloaded: the chart views it made live in windows until the end.
            static auto *const kept = new QList<QPluginLoader *>;
            kept->append(loader);
            return views;
        }
        reasons << QStringLiteral("%1: %2").arg(file.absoluteFilePath(), loader->errorString());
        loader->unload();
        delete loader;
    }
    if (error != nullptr) {
        *error = reasons.isEmpty() ? QStringLiteral("no %1 in %2")
                                         .arg(chartModuleFile(), folders.join(QStringLiteral(", ")))
                                   : reasons.join(QStringLiteral("; "));
    }
    return nullptr;
}

const ChartViews *chartViews()
{
    // A null result is kept too, so a failed search is neither repeated nor reported again.
    static const ChartViews *const views = [] {
        QString error;
        const ChartViews *loaded =
            loadChartViews(chartModuleFolders(QCoreApplication::applicationDirPath()), &error);
        if (loaded == nullptr) {
            std::fprintf(stderr, "hexaroll: the charts cannot be shown (%s)\n",
                         qUtf8Printable(error));
        }
        return loaded;
    }();
    return views;
}

} // namespace hexaroll
