#include "chart_window/window_language.h"

#include <cstdlib>
#include <string_view>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Loads the translation `name` from `folder` into the application, which owns it from then on.
bool installTranslation(QApplication& application, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

// TODO(integration): output::languageFromEnvironment, which the runner's printed chart follows.
bool japaneseFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string_view locale(value);
        // The language is what comes before the territory, the code set or the modifier.
        return locale.substr(0, locale.find_first_of("_.@")) == "ja";
    }
    return false;
}

bool installChartWindowTranslation(QApplication& application) {
    if (japaneseFromEnvironment())
        return installTranslation(application, QStringLiteral("qtbase_ja"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Built from translations/ and embedded by qt_add_translations.
    return installTranslation(application, QStringLiteral("changegear-chart_en"),
                              QStringLiteral(":/i18n"));
}
