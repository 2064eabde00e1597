/*
 * Builds and runs the chart window: the lathe and thread editors, the chart table, the
 * gears-to-buy list and the train drawing, laid out side by side or in tabs depending on the
 * opening width. An edit to the lathe or the thread choice reaches refresh, which builds a
 * ChartRequest and hands it to ChartComputer. Each chart the computer delivers goes to showChart,
 * which fills the table and list and keeps the selected row where it can. The lathe of each
 * request waits in m_requestedLathe and becomes m_shownLathe only when its chart is shown, so the
 * drawing and the printed title use the lathe that chart was made from. Commands that would drop
 * edits pass through settleChanges first, and saveTo asks before writing over a file changed on
 * disk.
 */
#include "chart_window/chart_main_window.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chart_window/chart_computer.h"
#include "chart_window/chart_export.h"
#include "chart_window/chart_printer.h"
#include "chart_window/chart_table_model.h"
#include "chart_window/chart_table_view.h"
#include "chart_window/gears_to_buy_list.h"
#include "chart_window/lathe_editor.h"
#include "chart_window/lathe_fault_text.h"
#include "chart_window/open_lathe.h"
#include "chart_window/phrase_text.h"
#include "chart_window/recent_files.h"
#include "chart_window/thread_choice.h"
#include "chart_window/threads_panel.h"
#include "chart_window/train_view.h"
#include "chart_window/window_placement.h"
#include "ui_common/app_fonts.h"

namespace chart_window {

namespace {

using phrases::Phrase;

// %1 and %2 are filled by fileFilter with translated names, so the pattern syntax stays out of the
// translated text.
const QString kFileFilter = QStringLiteral("%1 (*.lathe);;%2 (*)");

// The size the window opens at where the screen has room, and the width below which the train
// goes under the table.
constexpr QSize kWantedSize(1500, 900);
// Compared with the opening size after it is fitted to the screen, not with kWantedSize.
constexpr int kSideBySideWidth = 1200;

// How long a notice of the file's own (read again, changed elsewhere) stays over the row count.
constexpr int kNoticeMilliseconds = 10000;

// Built at each call, so tr uses whichever translation is installed by then.
QString fileFilter() {
    return kFileFilter.arg(ChartMainWindow::tr("旋盤ファイル"),
                           ChartMainWindow::tr("すべてのファイル"));
}

// The status line's count of `chart`'s rows, as `phrase` words it.
QString rowCount(output::Language language, Phrase phrase, const chart::Chart& chart) {
    // The row count goes in twice: as the number that picks the plural form and as the text put
    // into the phrase.
    const std::size_t rows = chart.rows.size();
    return QString::fromStdString(
        phrases::counted(language, phrase, static_cast<long long>(rows), {std::to_string(rows)}));
}

// The label's access key (the &V or &Z in its text) moves focus to the buddy field below it.
QWidget* labelled(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text, box);
    label->setBuddy(buddy);
    layout->addWidget(label);
    layout->addWidget(buddy);
    return box;
}

} // namespace

// m_threads is created inside buildEditors, which must run before the connection to
// ThreadsPanel::choiceChanged further down.
ChartMainWindow::ChartMainWindow(output::Language language, QWidget* parent)
    : QMainWindow(parent), m_language(language), m_lathe(new OpenLathe(language, this)),
      m_model(new ChartTableModel(language, this)), m_computer(new ChartComputer(this)) {
    setObjectName(QStringLiteral("chartMainWindow"));
    setFont(proportionalFont(13));
    // Made in the order the tab key visits them: the lathe, the threads, the table, the gears to
    // buy, the train.
    QScrollArea* editors = buildEditors();
    m_table = new ChartTableView(*m_model, this);
    m_gearsToBuy = new GearsToBuyList(language, this);
    m_train = new TrainView(language, this);
    // openingSize fits kWantedSize to the screen's free area.
    const QSize size = openingSize(kWantedSize, screen()->availableGeometry());
    // Where the width does not hold the lathe, the table and the train side by side, the train
    // shares the table's place, which keeps the width for its figures.
    const bool sideBySide = size.width() >= kSideBySideWidth;
    // Names the arrangement, so restoreSplitters and savePlacement keep separate splitter
    // positions for each one.
    m_layout = sideBySide ? QStringLiteral("sideBySide") : QStringLiteral("tabbed");
    auto* middle = new QSplitter(Qt::Vertical, this);
    middle->addWidget(labelled(tr("ねじの表(&V)"), m_table, middle));
    middle->addWidget(labelled(tr("買うとよい歯車(&Z)"), m_gearsToBuy, middle));
    // The table gets four parts of the middle's height to the list's one.
    middle->setStretchFactor(0, 4);
    middle->setStretchFactor(1, 1);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(editors);
    split->setStretchFactor(0, 0);
    if (sideBySide) {
        split->addWidget(middle);
        split->addWidget(m_train);
        split->setStretchFactor(1, 3);
        split->setStretchFactor(2, 2);
    } else {
        // The drawing's page is upright: under the table it would leave the table a few lines.
        // It takes the table's place when a row is opened (Enter, a double click).
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("chartTabs"));
        tabs->addTab(middle, tr("ねじの表"));
        tabs->addTab(m_train, tr("歯車列"));
        // Opening a row jumps to the train's tab, since in this arrangement the train is not on
        // screen beside the table.
        connect(m_table, &QAbstractItemView::activated, tabs,
                [tabs, this] { tabs->setCurrentWidget(m_train); });
        split->addWidget(tabs);
        split->setStretchFactor(1, 1);
    }
    setCentralWidget(split);
    buildMenus();
    buildStatusBar();
    // Resized before the sizes below are worked out, so the style and the scroll area's frame
    // match the shown window.
    resize(size);
    // The lathe panel as wide as its fields want, up to a quarter of the window (its labels over
    // their fields on a narrow one), and scrolled rather than wider; the table gets the room its
    // columns want, the drawing keeps the page's shape.
    if (!sideBySide)
        for (QFormLayout* form : editors->findChildren<QFormLayout*>())
            form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // The panel takes its contents' wanted width plus a scroll bar and both frame edges, capped at
    // a quarter: at 1500 pixels the cap is 375.
    const int panel =
        std::min(editors->widget()->sizeHint().width() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * editors->frameWidth(),
                 size.width() / 4);
    // With a 375-pixel panel at 1500, the rest of 1125 splits into 720 for the middle and 405 for
    // the train when side by side.
    const int rest = size.width() - panel;
    split->setSizes(sideBySide ? QList<int>{panel, rest * 64 / 100, rest * 36 / 100}
                               : QList<int>{panel, rest});
    m_splitters = {split, middle};
    // Positions saved earlier for this arrangement win over the defaults just set.
    restoreSplitters(m_layout, m_splitters);

    connect(m_lathe, &OpenLathe::latheChanged, this, &ChartMainWindow::refresh);
    connect(m_lathe, &OpenLathe::stateChanged, this, &ChartMainWindow::showState);
    connect(m_lathe, &OpenLathe::changedElsewhere, this, &ChartMainWindow::showChangeElsewhere);
    connect(m_threads, &ThreadsPanel::choiceChanged, this, &ChartMainWindow::refresh);
    connect(m_computer, &ChartComputer::chartMade, this, &ChartMainWindow::showChart);
    // A chart fails only where a row's lead or tolerance is out of the calculation's range: said
    // in the window's words, by the fields that make them.
    connect(m_computer, &ChartComputer::chartFailed, this,
            [this] { m_message->setText(phraseText(m_language, Phrase::ChartFailed)); });
    // done runs from 0 to 1, while the bar's range is 0 to 100: 0.37 shows as 37.
    connect(m_computer, &ChartComputer::progressed, this,
            [this](double done) { m_progress->setValue(static_cast<int>(done * 100)); });
    // The bar is reset on each change, so a new search starts from 0 rather than from where the
    // cancelled one stopped.
    connect(m_computer, &ChartComputer::busyChanged, this, [this](bool busy) {
        m_progress->setVisible(busy);
        m_progress->setValue(0);
        m_cancel->setVisible(busy);
        m_cancelAction->setEnabled(busy);
    });
    // Moving the current row in the table redraws the train of that row.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ChartMainWindow::showSelectedRow);
    connect(m_gearsToBuy, &GearsToBuyList::rowsChosen, m_model, &ChartTableModel::setHighlighted);
    // Called after every connection, so whatever it signals already reaches refresh and showState.
    m_lathe->startNew();
}

ChartMainWindow::~ChartMainWindow() = default;

// Sets m_threads as it goes, which the constructor uses right after this returns.
QScrollArea* ChartMainWindow::buildEditors() {
    auto* editors = new QWidget(this);
    auto* layout = new QVBoxLayout(editors);
    auto* latheTitle = new QLabel(tr("<b>旋盤</b>"), editors);
    layout->addWidget(latheTitle);
    layout->addWidget(new LatheEditor(*m_lathe, m_language, editors));
    layout->addWidget(new QLabel(tr("<b>ねじ</b>"), editors));
    m_threads = new ThreadsPanel(m_language, editors);
    layout->addWidget(m_threads);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(editors);
    scroll->setWidgetResizable(true);
    return scroll;
}

// New, the recent files and Open ask about unsaved edits first; Save and Save As do not need to.
void ChartMainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("ファイル(&F)"));
    file->addAction(tr("新規(&N)"), QKeySequence::New, this, [this] {
        if (settleChanges())
            newLathe();
    });
    file->addAction(tr("開く(&O)..."), QKeySequence::Open, this, &ChartMainWindow::open);
    m_recentMenu = file->addMenu(tr("最近のファイル(&R)"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &ChartMainWindow::showRecentFiles);
    file->addAction(tr("保存(&S)"), QKeySequence::Save, this, &ChartMainWindow::save);
    file->addAction(tr("名前を付けて保存(&A)..."), QKeySequence::SaveAs, this,
                    &ChartMainWindow::saveAs);
    file->addSeparator();
    // The printed pages are headed by the lathe's name, as the runner's --title would give it.
    const auto chartTitle = [this] { return QString::fromStdString(m_shownLathe->name); };
    file->addAction(tr("印刷(&P)..."), QKeySequence::Print, this, [this, chartTitle] {
        if (m_model->chart())
            printChart(this, *m_model->chart(), chartTitle(), m_language);
    });
    file->addAction(tr("エクスポート(&E)..."), QKeySequence(tr("Ctrl+E")), this,
                    [this, chartTitle] {
                        if (m_model->chart())
                            exportChart(this, *m_model->chart(), chartTitle(), m_language);
                    });
    file->addSeparator();
    // close() passes through closeEvent, so quitting also asks about unsaved edits.
    file->addAction(tr("終了(&X)"), QKeySequence::Quit, this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu(tr("編集(&E)"));
    edit->addAction(tr("選んだ行を CSV でコピー(&C)"), this, [this] { m_table->copySelection(); });
}

// The status line holds the message on the left, with the progress bar and cancel button at its
// right; the last two show only while the pair search runs.
void ChartMainWindow::buildStatusBar() {
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("statusMessage"));
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setMaximumWidth(160);
    m_progress->setFormat(tr("買う歯車の組 %p%"));
    m_progress->hide();
    // Every letter is some field's access key: Esc stops the work, while there is work.
    m_cancel = new QPushButton(tr("中止 (Esc)"), this);
    m_cancel->setObjectName(QStringLiteral("cancelChart"));
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &ChartMainWindow::stopPairSearch);
    m_cancelAction = new QAction(this);
    // The Escape action stays disabled until busyChanged turns it on, so Esc does nothing while no
    // search runs.
    m_cancelAction->setShortcut(QKeySequence(Qt::Key_Escape));
    m_cancelAction->setEnabled(false);
    connect(m_cancelAction, &QAction::triggered, this, &ChartMainWindow::stopPairSearch);
    // Added to the window so the shortcut works whichever child has focus.
    addAction(m_cancelAction);
    statusBar()->addWidget(m_message, 1);
    statusBar()->addPermanentWidget(m_progress);
    statusBar()->addPermanentWidget(m_cancel);
}

// Returns false after warning when the file cannot be opened; the lathe shown before stays.
bool ChartMainWindow::openFile(const QString& path) {
    if (const result::Expected<void, QString> opened = m_lathe->open(path); !opened) {
        QMessageBox::warning(this, windowTitle(), opened.error());
        return false;
    }
    rememberFile(path);
    // Drops a lingering notice, such as an earlier changed-elsewhere warning, that belongs to the
    // old file.
    statusBar()->clearMessage();
    return true;
}

// Only writing to the lathe's own path checks for changes on disk and for edits; any other path is
// always written.
bool ChartMainWindow::saveTo(const QString& path) {
    const bool ownFile = path == m_lathe->path();
    if (ownFile && m_lathe->changedOnDisk()) {
        switch (askAboutChangeOnDisk()) {
        case ChangeOnDisk::Overwrite:
            break;
        case ChangeOnDisk::Reload:
            reload();
            // Reports false so that a caller such as settleChanges does not go on as if the edits
            // were saved.
            return false;
        case ChangeOnDisk::Cancel:
            return false;
        }
    } else if (ownFile && !m_lathe->isModified()) {
        // Writing the same bytes again would only put back what another program may write.
        m_message->setText(
            phraseText(m_language, Phrase::FileAlreadySaved, QFileInfo(path).fileName()));
        return true;
    }
    // When the failure is a read-only file, the user is offered Save As instead of the plain
    // warning.
    if (const result::Expected<void, SaveFailure> saved = m_lathe->saveAs(path); !saved) {
        m_message->setText(saved.error().reason);
        if (saved.error().readOnly)
            return offerSaveAs(path, saved.error().reason);
        QMessageBox::warning(this, windowTitle(), saved.error().reason);
        return false;
    }
    rememberFile(path);
    statusBar()->clearMessage();
    m_message->setText(phraseText(m_language, Phrase::FileSaved, QFileInfo(path).fileName()));
    return true;
}

// Cancel is the default, so pressing Enter never overwrites another program's change.
ChartMainWindow::ChangeOnDisk ChartMainWindow::askAboutChangeOnDisk() {
    QMessageBox ask(QMessageBox::Warning, windowTitle(),
                    phraseText(m_language, Phrase::FileChangedSinceOpened,
                               QFileInfo(m_lathe->path()).fileName()),
                    QMessageBox::Save | QMessageBox::Reset | QMessageBox::Cancel, this);
    ask.setObjectName(QStringLiteral("changedOnDisk"));
    ask.setInformativeText(phraseText(m_language, Phrase::OverwritingLosesTheirChange));
    ask.button(QMessageBox::Save)->setText(tr("この画面の内容で上書き(&O)"));
    ask.button(QMessageBox::Reset)->setText(tr("ファイルの内容を読み込む(&R)"));
    ask.button(QMessageBox::Cancel)->setText(tr("キャンセル"));
    ask.setDefaultButton(QMessageBox::Cancel);
    switch (ask.exec()) {
    case QMessageBox::Save:
        return ChangeOnDisk::Overwrite;
    case QMessageBox::Reset:
        return ChangeOnDisk::Reload;
    default:
        return ChangeOnDisk::Cancel;
    }
}

// True only when the user picks Save As and that save succeeds.
bool ChartMainWindow::offerSaveAs(const QString& path, const QString& reason) {
    QMessageBox ask(QMessageBox::Warning, windowTitle(),
                    phraseText(m_language, Phrase::FileReadOnlySaveAs, QFileInfo(path).fileName()),
                    QMessageBox::Save | QMessageBox::Cancel, this);
    ask.setObjectName(QStringLiteral("readOnly"));
    ask.setInformativeText(reason);
    ask.button(QMessageBox::Save)->setText(tr("名前を付けて保存(&A)..."));
    ask.button(QMessageBox::Cancel)->setText(tr("キャンセル"));
    return ask.exec() == QMessageBox::Save && saveAs();
}

// On failure the lathe in the window is left as it was, and only a warning is shown.
void ChartMainWindow::reload() {
    if (const result::Expected<void, QString> reloaded = m_lathe->reload(); !reloaded) {
        QMessageBox::warning(this, windowTitle(), reloaded.error());
        return;
    }
    // Over the row count, which the new chart would otherwise write over at once.
    statusBar()->showMessage(
        phraseText(m_language, Phrase::FileReadAgain, QFileInfo(m_lathe->path()).fileName()),
        kNoticeMilliseconds);
}

// A reload notice disappears after kNoticeMilliseconds; the kept-edits notice has no timeout and
// stays until a clearMessage on open, save or new.
void ChartMainWindow::showChangeElsewhere(bool reloaded) {
    const QString name = QFileInfo(m_lathe->path()).fileName();
    // The warning about unsaved edits stays until they are saved or dropped.
    if (reloaded)
        statusBar()->showMessage(phraseText(m_language, Phrase::FileChangedAndReadAgain, name),
                                 kNoticeMilliseconds);
    else
        statusBar()->showMessage(phraseText(m_language, Phrase::FileChangedChangesKept, name));
}

void ChartMainWindow::newLathe() {
    m_lathe->startNew();
    statusBar()->clearMessage();
}

// Placement is saved only when the close goes ahead; a cancelled close keeps the window as it is.
void ChartMainWindow::closeEvent(QCloseEvent* event) {
    if (!settleChanges()) {
        event->ignore();
        return;
    }
    savePlacement(*this, m_layout, m_splitters);
    event->accept();
}

// The fit column can be offered only when the lathe file gives its geometry.
void ChartMainWindow::refresh() {
    m_threads->setFitKnown(m_lathe->lathe().geometry.has_value());
    result::Expected<chart::ChartRequest, std::vector<ChoiceError>> request =
        chartRequest(std::make_shared<const lathe::Lathe>(m_lathe->lathe()), m_threads->choice());
    // A good request clears the error marks left by an earlier bad choice.
    m_threads->showErrors(request ? std::vector<ChoiceError>() : request.error());
    if (!request)
        return; // the chart of the last good choice stays
    // Kept aside until its chart arrives in showChart.
    m_requestedLathe = request->lathe;
    m_computer->compute(*request);
}

// Called twice for each request while the pair search is on: first the quick chart, then the whole
// one. Both have the same rows, so the whole chart keeps the row the user selected in the quick
// one.
void ChartMainWindow::showChart(std::shared_ptr<const chart::Chart> chart, bool whole) {
    // The same thread stays selected when the rows are the same threads.
    const std::optional<std::size_t> selected = m_table->currentChartRow();
    const bool sameRows = m_model->chart() && m_model->chart()->rows.size() == chart->rows.size();
    // Set only once a chart is shown, so a request whose chart never arrives does not change the
    // lathe the drawing uses.
    m_shownLathe = m_requestedLathe;
    m_model->setChart(chart);
    m_gearsToBuy->setChart(chart);
    if (selected && sameRows)
        m_table->selectChartRow(*selected);
    else
        m_train->clear();
    // While the lathe has an error, showState's message about the last good lathe stays and is not
    // replaced by a row count.
    if (!m_lathe->error())
        m_message->setText(rowCount(
            m_language, whole ? Phrase::RowCount : Phrase::RowCountWorkingOutPairs, *chart));
}

// The quick chart already shown stays in the table; the status line says the pairs were stopped.
void ChartMainWindow::stopPairSearch() {
    m_computer->cancel();
    // The rows stay; only the pairs of gears to buy are missing from the list.
    if (m_model->chart() && !m_lathe->error())
        m_message->setText(rowCount(m_language, Phrase::RowCountPairsStopped, *m_model->chart()));
}

// With no current row the drawing is cleared rather than left showing a row no longer selected.
void ChartMainWindow::showSelectedRow() {
    if (const std::optional<std::size_t> row = m_table->currentChartRow())
        m_train->showRow(m_model->chart(), m_shownLathe, *row);
    else
        m_train->clear();
}

// The "[*]" in the title is where Qt shows the modified mark that setWindowModified turns on.
void ChartMainWindow::showState() {
    setWindowTitle(tr("換え歯車表 — %1[*]").arg(m_lathe->displayName()));
    setWindowModified(m_lathe->isModified());
    if (const std::optional<lathe::FieldError>& error = m_lathe->error())
        m_message->setText(phraseText(m_language, Phrase::ChartOfTheLastLathe,
                                      latheFaultText(*error, m_language)));
}

// Rebuilt each time the menu opens, so it always shows the current list; each entry gets "&1",
// "&2" and so on as its access key.
void ChartMainWindow::showRecentFiles() {
    m_recentMenu->clear();
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path), this, [this, path] {
            if (settleChanges())
                openFile(path);
        });
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

// True when the caller may drop the current lathe: unmodified, saved, or discarded. A save that
// fails or is cancelled returns false, and the edits stay.
bool ChartMainWindow::settleChanges() {
    if (!m_lathe->isModified())
        return true;
    QMessageBox ask(QMessageBox::Question, windowTitle(),
                    phraseText(m_language, Phrase::SaveChangesTo, m_lathe->displayName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setObjectName(QStringLiteral("saveChanges"));
    ask.button(QMessageBox::Save)->setText(tr("保存(&S)"));
    ask.button(QMessageBox::Discard)->setText(tr("保存しない(&N)"));
    ask.button(QMessageBox::Cancel)->setText(tr("キャンセル"));
    // Enter saves, which keeps the edits on the safe side.
    ask.setDefaultButton(QMessageBox::Save);
    switch (ask.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// An untitled lathe has no path, so it goes to the dialog.
bool ChartMainWindow::save() {
    return m_lathe->path().isEmpty() ? saveAs() : saveTo(m_lathe->path());
}

// The dialog opens at the current path; cancelling it returns false.
bool ChartMainWindow::saveAs() {
    const QString path =
        QFileDialog::getSaveFileName(this, tr("名前を付けて保存"), m_lathe->path(), fileFilter());
    return !path.isEmpty() && saveTo(path);
}

// Unsaved edits are settled before the dialog, so cancelling the dialog afterwards leaves the
// window's lathe unchanged.
void ChartMainWindow::open() {
    if (!settleChanges())
        return;
    const QString path =
        QFileDialog::getOpenFileName(this, tr("開く"), m_lathe->path(), fileFilter());
    if (!path.isEmpty())
        openFile(path);
}

} // namespace chart_window
