#include <QApplication>

#include "form1.h"
#include "window_icon.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(windowIcon());
    Form1 form;
    form.Form_Load();
    return QApplication::exec();
}
