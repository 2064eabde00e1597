#pragma once

#include <string>

#include <QFile>
#include <QString>

namespace chart_window {

// `path` as the bytes the system names the file by, in the locale's encoding as Qt's own file
// classes use.
inline std::string pathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace chart_window
