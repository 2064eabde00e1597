#include <QApplication>

#include "app_icon.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(applicationIcon());
    Form1 form;
    form.Form_Load();
    return QApplication::exec();
}
