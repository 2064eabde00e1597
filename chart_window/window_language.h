#pragma once

// Installs the window's language, the locale's as the runner's pages follow it
// (output::languageFromEnvironment), so that the window and its printed chart and drawing speak
// the same: under a Japanese locale the Japanese source texts stay and Qt's own texts (the
// dialogs' buttons, the print dialog) become Japanese; under any other the window's English
// translation is loaded, and Qt's texts stay English. False when the translation it needs could
// not be loaded.
bool installChartWindowTranslation();
