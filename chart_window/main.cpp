#include <QApplication>
#include <QFileInfo>

#include "chart_window/chart_main_window.h"
#include "chart_window/recent_files.h"
#include "chart_window/window_language.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("changegear"));
    QApplication::setApplicationName(QStringLiteral("changegear-chart"));
    // Without its translation the window still works, in its Japanese source texts.
    installChartWindowTranslation(application);
    // Lets desktops match the window to its installed desktop file and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHANGEGEAR_CHART_APP_ID));
    ChartMainWindow window;
    // `changegear-chart FILE` opens FILE; without one the last file, if it is still there.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.openFile(arguments.at(1));
    else if (const QStringList recent = recentFiles();
             !recent.isEmpty() && QFileInfo::exists(recent.first()))
        window.openFile(recent.first());
    window.show();
    return QApplication::exec();
}
