#pragma once

#include <QString>
#include <QStringList>

namespace chart_window {

// The lathe files opened or saved last, newest first, kept in the user's settings.
QStringList recentFiles();
// Puts `path` first among the recent files.
void rememberFile(const QString& path);

} // namespace chart_window
