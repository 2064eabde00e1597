#pragma once

#include <QString>

// Installs Qt's own Japanese translation (qtbase_ja.qm), so that the standard texts Qt draws
// (the boxes' context menus, the buttons of message boxes) are Japanese like the rest of the
// window, whatever the process locale. False when the translation is not installed.
bool installQtJapaneseTranslation();

// Installs the translation `name` found in `folder` (a path or a resource folder). False when it
// is not there.
bool installTranslation(const QString& name, const QString& folder);
