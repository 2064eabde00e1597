#include <QApplication>

#include "app/app_icon.h"
#include "app/form1.h"
#include "app/lathe_start.h"
#include "ui_common/qt_translation.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(applicationIcon());
    // The window is Japanese only; without the translation Qt's standard texts stay English.
    installQtJapaneseTranslation();
    // Lets desktops match the window to its installed desktop file and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHANGEGEAR_APP_ID));
    Form1 form;
    // `changegear FILE` starts with the boxes of a lathe file (the desktop passes the file here).
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        openLatheFile(form, arguments.at(1));
    form.Form_Load();
    return QApplication::exec();
}
