#pragma once

#include "output/language.h"

namespace chart_window {

// Installs the window's `language`, the one main decided for the window, its printed chart and
// its drawings alike: in Japanese the Japanese source texts stay and Qt's own texts (the dialogs'
// buttons, the print dialog) become Japanese; in English the window's English translation is
// loaded, and Qt's texts stay English. False when the translation it needs could not be loaded.
bool installChartWindowTranslation(output::Language language);

} // namespace chart_window
