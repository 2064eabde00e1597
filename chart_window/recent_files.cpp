/*
 * Keeps the recent lathe files in the application's QSettings as absolute paths, newest first, at
 * most kKept of them.
 */
#include "chart_window/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace chart_window {

namespace {

const QString kKey = QStringLiteral("recentFiles");
constexpr qsizetype kKept = 8;

} // namespace

QStringList recentFiles() {
    return QSettings().value(kKey).toStringList();
}

void rememberFile(const QString& path) {
    QStringList files = recentFiles();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing the path before prepending keeps each file listed once, so reopening a file moves
    // it to the front.
    files.removeAll(absolute);
    files.prepend(absolute);
    QSettings().setValue(kKey, files.mid(0, kKept));
}

} // namespace chart_window
