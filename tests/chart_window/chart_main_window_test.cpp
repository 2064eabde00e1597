#include <algorithm>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "chart/formats.h"
#include "chart/row_notes.h"
#include "chart_window/chart_computer.h"
#include "chart_window/chart_main_window.h"
#include "chart_window/chart_table_model.h"
#include "chart_window/chart_table_view.h"
#include "chart_window/field_edit.h"
#include "chart_window/gears_to_buy_list.h"
#include "chart_window/train_picture.h"
#include "tests/chart_window/chosen_series.h"
#include "tests/support/locale_language.h"

using chart_window::ChartMainWindow;
using chart_window::ChartTableModel;
using chart_window::ChartTableView;
using chart_window::FieldEdit;
using chart_window::GearsToBuyList;
using chart_window::TrainPicture;

namespace {

QString example(const QString& name) {
    return QStringLiteral(CHANGEGEAR_EXAMPLES "/%1.lathe").arg(name);
}

// The series the window charts in these tests: threads with trains, threads cut as they stand
// (metric coarse on a metric gearbox) and threads in TPI (UNC, on an inch lathe). Every series
// is one more chart of a few dozen rows at each edit, and none of them adds to what is looked at.
const QStringList kSeries = {QStringLiteral("metric-coarse"), QStringLiteral("unc")};

// The rows of `changegear-cli chart SERIES... --lathe FILE --format json`.
QJsonArray runnerRows(const QString& latheFile) {
    QProcess runner;
    runner.start(QStringLiteral(CHANGEGEAR_CLI),
                 QStringList{QStringLiteral("chart")} + kSeries +
                     QStringList{QStringLiteral("--lathe"), latheFile, QStringLiteral("--format"),
                                 QStringLiteral("json")});
    runner.waitForFinished(60000);
    return QJsonDocument::fromJson(runner.readAllStandardOutput()).object()[u"rows"].toArray();
}

// Clicks `button` of the message box the window is about to show.
void answerNextMessageBox(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        box->button(button)->click();
    });
}

// Types `designation` into `table` as one search, which selects its row. Each key draws the row it
// reaches, which under a sanitizer at 200 % on a busy machine can take longer than the interval
// within which keys make one search: the interval is lifted meanwhile.
void typeDesignation(ChartTableView& table, const QString& designation) {
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(60000);
    table.setFocus();
    QTest::keyClicks(&table, designation);
    QApplication::setKeyboardInputInterval(interval);
}

} // namespace

class ChartMainWindowTest : public QObject {
    Q_OBJECT

private:
    // The window's chart, row for row, against the runner's chart of `latheFile`: the threads,
    // their trains (so their ranking) and their notes; and the table shows each row's designation.
    void compareWithRunner(const QString& latheFile) {
        m_window->computer().waitForWorkers();
        const QJsonArray expected = runnerRows(latheFile);
        const auto& model = *m_window->findChild<ChartTableModel*>();
        const chart::Chart& made = *model.chart();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(made.rows.size(), static_cast<std::size_t>(expected.size()));
        for (std::size_t i = 0; i < made.rows.size(); ++i) {
            const chart::ChartRow& row = made.rows[i];
            const QJsonObject runner = expected[static_cast<qsizetype>(i)].toObject();
            const QString designation = QString::fromStdString(row.designation);
            QCOMPARE(designation, runner[u"designation"].toString());
            QCOMPARE(QString::fromStdString(chart::joinedNotes(row.notes)),
                     runner[u"notes"].toString());
            QCOMPARE(model.index(model.line(i), ChartTableModel::column("designation"))
                         .data()
                         .toString(),
                     designation);
            const QJsonValue train = runner[u"train"];
            QCOMPARE(row.best.has_value(), train.isObject());
            if (!row.best)
                continue;
            const chart::ChartTrain& shown = row.trains[*row.best];
            QStringList gears;
            for (const std::string& teeth : chart::mountedTeethTexts(shown))
                gears << QString::fromStdString(teeth);
            QCOMPARE(gears.join(u' '), train[u"gears"].toVariant().toStringList().join(u' '));
            QCOMPARE(shown.numbers.setting, train[u"setting"].toDouble());
        }
    }

    FieldEdit* field(const QString& name) const { return m_window->findChild<FieldEdit*>(name); }

    // Pastes `text` over the field's text, as the user would; or after it, with `append`. One
    // edit, so one chart, where typing would make one a key.
    void typeInto(const QString& name, const QString& text, bool append = false) {
        QLineEdit* edit = field(name)->lineEdit();
        if (append)
            edit->end(false);
        else
            edit->selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
        m_window->computer().waitForWorkers();
    }

    QString copyOf(const QString& exampleName) {
        const QString path = m_files.filePath(exampleName + QStringLiteral(".lathe"));
        QFile::remove(path);
        QFile::copy(example(exampleName), path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    ChartMainWindow* m_window = nullptr;
    QTemporaryDir m_files;

private slots:
    void initTestCase() {
        // Recent files go to a settings file of the test's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_files.isValid());
    }

    void init() {
        m_window = new ChartMainWindow(test::localeLanguage());
        // The pairs of new gears to buy, the slow part of a chart, only where they are looked at.
        m_window->computer().setPairSearch(false);
        test::chooseSeries(*m_window, kSeries);
        m_window->show();
    }

    void cleanup() {
        m_window->computer().waitForWorkers();
        m_window->newLathe();
        delete m_window;
    }

    void rowsAreTheRunners_data() {
        QTest::addColumn<QString>("lathe");
        for (const char* name : {"gearbox", "single-setting", "mini-lathe", "hobby-lathe-8tpi"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void rowsAreTheRunners() {
        QFETCH(QString, lathe);
        // The runner's chart searches pairs for the rows no one new gear cuts: so does this one.
        m_window->computer().setPairSearch(true);
        QVERIFY(m_window->openFile(example(lathe)));
        compareWithRunner(example(lathe));
        QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("換え歯車表 — ")));

        // An inch lathe's table shows the pitch cut in TPI too, as the runner's text does.
        const auto& model = *m_window->findChild<ChartTableModel*>();
        const bool inch = model.chart()->unit == chart::LengthUnit::Inch;
        QCOMPARE(m_window->findChild<ChartTableView*>()->isColumnHidden(
                     ChartTableModel::column("tpi_cut")),
                 !inch);
        if (inch) {
            const auto& rows = model.chart()->rows;
            const auto row =
                std::ranges::find(rows, std::string("1/2-13 UNC"), &chart::ChartRow::designation);
            QVERIFY(row != rows.end());
            const int line = model.line(static_cast<std::size_t>(row - rows.begin()));
            QCOMPARE(model.index(line, ChartTableModel::column("tpi_cut")).data().toString(),
                     QStringLiteral("13"));
        }
    }

    // The editor shows the keys of a two-stud banjo as the file gives them.
    void secondStudKeysShowInTheEditor() {
        QVERIFY(m_window->openFile(example(QStringLiteral("hobby-lathe-8tpi"))));
        QCOMPARE(field(QStringLiteral("studs"))->text(), QStringLiteral("2"));
        QCOMPARE(field(QStringLiteral("secondStudSlot"))->text(), QStringLiteral("2..4.75"));
        QCOMPARE(field(QStringLiteral("intermediateStudClearance"))->text(), QStringLiteral("0.3"));
    }

    void editingAGearUpdatesTheRows() {
        m_window->computer().setPairSearch(true);
        const QString path = copyOf(QStringLiteral("mini-lathe"));
        QVERIFY(m_window->openFile(path));
        const auto* model = m_window->findChild<ChartTableModel*>();
        const std::shared_ptr<const chart::Chart> before = model->chart();
        // Without the 21 many metric pitches take another train, or none.
        typeInto(QStringLiteral("gears"),
                 QStringLiteral("20x2, 30, 35, 40x2, 45, 50, 55, 57, 60, 65, 80"));
        QVERIFY(model->chart() != before);
        QVERIFY(m_window->isWindowModified());
        QVERIFY(m_window->saveTo(path));
        compareWithRunner(path);
    }

    void escapeStopsTheSearchForPairsAndSaysSo() {
        m_window->computer().setPairSearch(true);
        QVERIFY(m_window->openFile(example(QStringLiteral("mini-lathe"))));
        // A shortcut acts only in the active window.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_window->computer().waitForWorkers();
        QLineEdit* gears = field(QStringLiteral("gears"))->lineEdit();
        gears->end(false);
        QTest::keyClicks(gears, QStringLiteral(", 99"));
        QVERIFY(m_window->computer().isBusy());
        QTest::keyClick(gears, Qt::Key_Escape);
        m_window->computer().waitForWorkers();
        QVERIFY(!m_window->computer().isBusy());
        QVERIFY(!m_window->findChild<QPushButton*>(QStringLiteral("cancelChart"))->isVisible());
        const auto* model = m_window->findChild<ChartTableModel*>();
        const std::string rows = std::to_string(model->chart()->rows.size());
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("statusMessage"))->text(),
                 QString::fromStdString(test::localeIsJapanese()
                                            ? rows + " 行(買う歯車の組は中止)"
                                            : rows + " rows (pairs to buy stopped)"));
    }

    void theLeadErrorIsShownOverTheEngagementLengthTyped() {
        QVERIFY(m_window->openFile(example(QStringLiteral("gearbox"))));
        const auto* model = m_window->findChild<ChartTableModel*>();
        typeInto(QStringLiteral("over"), QStringLiteral("2in"));
        QVERIFY(field(QStringLiteral("over"))->error().isEmpty());
        QCOMPARE(model->chart()->over, 50.8); // in the lathe's unit
        // In the window's language, which follows the locale's.
        QCOMPARE(
            model
                ->headerData(ChartTableModel::column("lead_error"), Qt::Horizontal, Qt::DisplayRole)
                .toString(),
            test::localeLanguage() == output::Language::Japanese
                ? QStringLiteral("50.8 mm での誤差")
                : QStringLiteral("Error over 50.8 mm"));
        const std::shared_ptr<const chart::Chart> shown = model->chart();
        typeInto(QStringLiteral("over"), QStringLiteral("0"));
        QVERIFY(!field(QStringLiteral("over"))->error().isEmpty());
        QCOMPARE(model->chart(), shown);
    }

    void aBadValueShowsItsReasonAndKeepsTheRows() {
        QVERIFY(m_window->openFile(example(QStringLiteral("gearbox"))));
        m_window->computer().waitForWorkers();
        const auto* model = m_window->findChild<ChartTableModel*>();
        const std::shared_ptr<const chart::Chart> shown = model->chart();
        // "127q" is no gear, "0.05%q" no tolerance.
        for (const QString& name : {QStringLiteral("gears"), QStringLiteral("tolerance")}) {
            const QString typed = field(name)->text() + QStringLiteral("q");
            typeInto(name, QStringLiteral("q"), true);
            QVERIFY2(!field(name)->error().isEmpty(), qPrintable(name));
            QCOMPARE(field(name)->lineEdit()->text(), typed);
            QCOMPARE(model->chart(), shown);
        }
        // Saving is refused with the reason; the file keeps its content.
        const QString path = copyOf(QStringLiteral("gearbox"));
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        answerNextMessageBox(QMessageBox::Ok);
        QVERIFY(!m_window->saveTo(path));
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before.readAll());
    }

    void saveThenOpenGivesTheSameLatheWithItsComments() {
        const QString path = copyOf(QStringLiteral("gearbox"));
        QVERIFY(m_window->openFile(path));
        typeInto(QStringLiteral("name"), QStringLiteral("旋盤 A"));
        typeInto(QStringLiteral("gears"), QStringLiteral("20, 25, 30x2, 127"));
        QVERIFY(m_window->saveTo(path));
        QVERIFY(!m_window->isWindowModified());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(saved.readAll());
        QVERIFY(content.contains(
            QStringLiteral("# The change gears on hand.\ngears=20, 25, 30x2, 127\n")));
        QVERIFY(content.contains(QStringLiteral("name=旋盤 A\n")));

        ChartMainWindow reopened(test::localeLanguage());
        QVERIFY(reopened.openFile(path));
        QCOMPARE(reopened.findChild<FieldEdit*>(QStringLiteral("gears"))->text(),
                 QStringLiteral("20, 25, 30x2, 127"));
        QCOMPARE(reopened.windowTitle(), QStringLiteral("換え歯車表 — 旋盤 A[*]"));
        reopened.computer().waitForWorkers();
    }

    void unsavedChangesAreAskedAbout() {
        QVERIFY(m_window->openFile(example(QStringLiteral("gearbox"))));
        typeInto(QStringLiteral("name"), QStringLiteral("changed"));
        answerNextMessageBox(QMessageBox::Cancel);
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        answerNextMessageBox(QMessageBox::Discard);
        QVERIFY(m_window->close());
    }

    void aGearToBuyHighlightsTheRowsItLetsTheLatheCut() {
        QVERIFY(m_window->openFile(example(QStringLiteral("single-setting"))));
        m_window->computer().waitForWorkers();
        const auto* model = m_window->findChild<ChartTableModel*>();
        auto* gears = m_window->findChild<GearsToBuyList*>();
        const chart::Chart& made = *model->chart();
        QVERIFY(!made.gearsToBuy.empty());
        gears->setCurrentRow(0);
        const std::vector<std::size_t>& rows = made.gearsToBuy[0].rows;
        for (std::size_t row = 0; row < made.rows.size(); ++row) {
            const bool marked =
                model->index(model->line(row), 0).data(Qt::BackgroundRole).isValid();
            QCOMPARE(marked, std::ranges::find(rows, row) != rows.end());
        }
    }

    void theTabKeyGoesFromTheLatheToTheThreadsToTheTableToTheTrains() {
        const QStringList order = {QStringLiteral("nameEdit"),   QStringLiteral("backlashEdit"),
                                   QStringLiteral("series"),     QStringLiteral("ownPitchesEdit"),
                                   QStringLiteral("chartTable"), QStringLiteral("gearsToBuy"),
                                   QStringLiteral("otherTrains")};
        QStringList visited;
        for (QWidget* widget = m_window->nextInFocusChain(); widget != m_window;
             widget = widget->nextInFocusChain())
            if (order.contains(widget->objectName()))
                visited << widget->objectName();
        QCOMPARE(visited, order);
    }

    // A row without a train says where its gears would be that it cuts as it stands (its setting
    // in the setting's column) or why it has none; every figure is whole in its column, and any
    // cell shows its whole text on hover.
    void noRowLooksEmptyAndNoFigureIsCut() {
        QVERIFY(m_window->openFile(example(QStringLiteral("gearbox"))));
        m_window->computer().waitForWorkers();
        const auto& model = *m_window->findChild<ChartTableModel*>();
        const auto& table = *m_window->findChild<ChartTableView*>();
        const int firstGear = ChartTableModel::firstGearColumn();
        const int setting = ChartTableModel::column("setting");
        const auto cell = [&](std::size_t row, int column, int role = Qt::DisplayRole) {
            return model.index(model.line(row), column).data(role).toString();
        };
        const std::vector<chart::ChartRow>& rows = model.chart()->rows;
        bool sawAsItStands = false;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].best)
                continue;
            const QString words = cell(row, firstGear);
            QVERIFY2(!words.isEmpty(), rows[row].designation.c_str());
            QCOMPARE(table.columnSpan(model.line(row), firstGear),
                     ChartTableModel::gearColumnCount());
            QVERIFY(!cell(row, model.columnCount() - 1).isEmpty()); // the notes stay
            if (rows[row].status == chart::RowStatus::NoChange) {
                sawAsItStands = true;
                QCOMPARE(words, test::localeLanguage() == output::Language::Japanese
                                    ? QStringLiteral("そのまま")
                                    : QStringLiteral("as it stands"));
                QCOMPARE(cell(row, setting).toDouble(), *rows[row].settingAsItStands);
            }
        }
        QVERIFY(sawAsItStands);
        const QFontMetrics metrics = table.fontMetrics();
        for (int column = 0; column < model.columnCount() - 1; ++column) {
            if (table.isColumnHidden(column))
                continue;
            const bool gear =
                column >= firstGear && column < firstGear + ChartTableModel::gearColumnCount();
            for (std::size_t row = 0; row < rows.size(); ++row) {
                if (gear && !rows[row].best)
                    continue; // the words over the gears' columns, which have their span
                const QString text = cell(row, column);
                QVERIFY2(metrics.horizontalAdvance(text) < table.columnWidth(column),
                         qPrintable(text));
                QCOMPARE(cell(row, column, Qt::ToolTipRole), text);
            }
        }
    }

    void typingADesignationSelectsItsRowAndDrawsIt() {
        // On the inch lathe an M10 takes a train (and a new gear).
        QVERIFY(m_window->openFile(example(QStringLiteral("single-setting"))));
        m_window->computer().waitForWorkers();
        auto* table = m_window->findChild<ChartTableView*>();
        typeDesignation(*table, QStringLiteral("M10"));
        const auto* model = m_window->findChild<ChartTableModel*>();
        const std::optional<std::size_t> row = table->currentChartRow();
        QVERIFY(row);
        QCOMPARE(model->chart()->rows[*row].designation, std::string("M10"));
        QVERIFY(!m_window->findChild<TrainPicture*>()->isEmpty());

        // The selected row copies as the chart's CSV: its header and one line.
        QTest::keySequence(table, QKeySequence::Copy);
        const QStringList lines =
            QApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(QStringLiteral("series,designation,")));
        QVERIFY(lines[1].startsWith(QStringLiteral("metric-coarse,M10,")));

        // The README's picture of the window, when asked for.
        if (const QString path = qEnvironmentVariable("CHANGEGEAR_CHART_SCREENSHOT");
            !path.isEmpty())
            QVERIFY(m_window->grab().save(path));
    }

    void aThreadDialSaysWhenTheHalfNutMayClose() {
        const int halfNut = ChartTableModel::column("half_nut");
        auto* table = m_window->findChild<ChartTableView*>();
        QVERIFY(m_window->openFile(example(QStringLiteral("single-setting"))));
        m_window->computer().waitForWorkers();
        QVERIFY(table->isColumnHidden(halfNut));

        // The same lead screw with a dial: M10's train cuts 1.5 mm through the 127, so the
        // half-nut must stay closed, in the table and under the row's train.
        QVERIFY(m_window->openFile(QStringLiteral(CHANGEGEAR_TEST_DATA "/thread_dial.lathe")));
        m_window->computer().waitForWorkers();
        QVERIFY(!table->isColumnHidden(halfNut));
        typeDesignation(*table, QStringLiteral("M10"));
        const auto* model = m_window->findChild<ChartTableModel*>();
        const std::optional<std::size_t> row = table->currentChartRow();
        QVERIFY(row);
        const QString advice = model->index(model->line(*row), halfNut).data().toString();
        QCOMPARE(advice, test::localeLanguage() == output::Language::Japanese
                             ? QStringLiteral("ハーフナットは閉じたまま、主軸を逆転")
                             : QStringLiteral("keep the half-nut closed: reverse the spindle"));
        QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("fitWords"))->text().contains(advice));
    }
};

QTEST_MAIN(ChartMainWindowTest)
#include "chart_main_window_test.moc"
