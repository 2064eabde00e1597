#include "chart_window/window_language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "output/language.h"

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

bool installChartWindowTranslation(QApplication& application) {
    if (output::languageFromEnvironment() == output::Language::Japanese)
        return installTranslation(application, QStringLiteral("qtbase_ja"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Built from translations/ and embedded by qt_add_translations.
    return installTranslation(application, QStringLiteral("changegear-chart_en"),
                              QStringLiteral(":/i18n"));
}
