#include <QApplication>

#include "app/app_icon.h"
#include "app/form1.h"
#include "app/qt_translation.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(applicationIcon());
    // The window is Japanese only; without the translation Qt's standard texts stay English.
    installQtJapaneseTranslation();
    // Lets desktops match the window to its installed desktop file and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHANGEGEAR_APP_ID));
    Form1 form;
    form.Form_Load();
    return QApplication::exec();
}
