#include "chart_window/window_language.h"

#include "ui_common/qt_translation.h"

namespace chart_window {

bool installChartWindowTranslation(output::Language language) {
    if (language == output::Language::Japanese)
        return installQtJapaneseTranslation();
    // Built from translations/ and embedded by qt_add_translations.
    return installTranslation(QStringLiteral("changegear-chart_en"), QStringLiteral(":/i18n"));
}

} // namespace chart_window
