#pragma once

class QApplication;

// Whether the environment asks for Japanese: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty names the language "ja" ("ja", "ja_JP.UTF-8", ...).
bool japaneseFromEnvironment();

// Installs the window's language, the one the printed chart and the drawing speak too: under a
// Japanese locale the Japanese source texts stay and Qt's own texts (the dialogs' buttons, the
// print dialog) become Japanese; under any other the window's English translation is loaded, and
// Qt's texts stay English. False when the translation it needs could not be loaded.
bool installChartWindowTranslation(QApplication& application);
