#pragma once

// Installs Qt's own Japanese translation (qtbase_ja.qm), so that the standard texts Qt draws
// (the boxes' context menus, the buttons of message boxes) are Japanese like the rest of the
// window, whatever the process locale. False when the translation is not installed.
bool installQtJapaneseTranslation();
