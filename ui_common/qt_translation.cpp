/*
 * Loads a Qt translation file and installs it into the running application; the Japanese variant
 * looks in Qt's own translations folder.
 */
#include "ui_common/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installTranslation(const QString& name, const QString& folder) {
    // Owned by the application, which keeps using it until it ends.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        // A translator that cannot load is deleted at once rather than left parented to the
        // application.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool installQtJapaneseTranslation() {
    return installTranslation(QStringLiteral("qtbase_ja"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
