#pragma once

#include <memory>

#include <QMainWindow>

#include "chart/chart.h"
#include "lathe/lathe_file.h"

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSplitter;

namespace chart_window {

class ChartComputer;
class ChartTableModel;
class ChartTableView;
class GearsToBuyList;
class OpenLathe;
class ThreadsPanel;
class TrainView;

// The lathe, the threads it can cut and the train on the banjo, in one window.
class ChartMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Every text of the window, its chart and its drawings in `language` (main decides it).
    explicit ChartMainWindow(output::Language language, QWidget* parent = nullptr);
    ~ChartMainWindow() override;

    // Opens the lathe file at `path`, telling the user when it cannot be read.
    bool openFile(const QString& path);
    // Saves to `path`; refused, with the reason shown, while a value does not read. Over the
    // file it edits, it writes nothing when nothing changed, and asks first when another program
    // wrote the file since it was read; a read-only file is not replaced but Save As offered.
    bool saveTo(const QString& path);
    // Starts with the design values.
    void newLathe();

    ChartComputer& computer() const { return *m_computer; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildStatusBar();
    QScrollArea* buildEditors();
    void refresh();
    void showChart(std::shared_ptr<const chart::Chart> chart, bool whole);
    void stopPairSearch();
    void showSelectedRow();
    void showState();
    void showRecentFiles();
    // Asks whether to save the changes first; false when the user cancels.
    bool settleChanges();
    bool save();
    bool saveAs();
    enum class ChangeOnDisk { Overwrite, Reload, Cancel };
    // Asks what to do with a file another program wrote since it was read here.
    ChangeOnDisk askAboutChangeOnDisk();
    // Says why the file at `path` cannot be written and offers Save As; true when saved under a
    // new name.
    bool offerSaveAs(const QString& path, const QString& reason);
    // Takes the file's content on disk, dropping the edits made here.
    void reload();
    void showChangeElsewhere(bool reloaded);
    void open();

    output::Language m_language;
    OpenLathe* m_lathe;
    ChartTableModel* m_model;
    ChartComputer* m_computer;
    ThreadsPanel* m_threads = nullptr;
    ChartTableView* m_table = nullptr;
    GearsToBuyList* m_gearsToBuy = nullptr;
    TrainView* m_train = nullptr;
    QMenu* m_recentMenu = nullptr;
    QLabel* m_message = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
    QAction* m_cancelAction = nullptr; // Esc, on at once rather than after a button's press
    // The lathe of the request being made, and of the chart shown.
    std::shared_ptr<const lathe::Lathe> m_requestedLathe;
    std::shared_ptr<const lathe::Lathe> m_shownLathe;
    // The train beside the table or under it, and the splitters whose positions are kept.
    QString m_layout;
    QList<QSplitter*> m_splitters;
};

} // namespace chart_window
