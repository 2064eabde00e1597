/*
 * Tests how the chart window saves, and reads back, a lathe file that changed on disk, that it may
 * not write, or that is not a file at all. Each case writes a fresh file into a temporary folder
 * and opens it in a TestWindow. It then edits fields through the window's OpenLathe child, changes
 * the file behind the window's back with writeOver, and calls saveTo or openFile. Modal message
 * boxes are answered from a zero-delay timer, which fires once the box's own event loop runs.
 * Afterwards the test checks the file's bytes, the lathe shown and the modified flag, and every
 * case ends with closeQuietly.
 */
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "chart_window/chart_computer.h"
#include "chart_window/chart_main_window.h"
#include "chart_window/field_edit.h"
#include "chart_window/open_lathe.h"
#include "chart_window/path_bytes.h"
#include "chart_window/window_language.h"
#include "tests/chart_window/chosen_series.h"
#include "tests/support/drop_root.h"
#include "tests/support/locale_language.h"

using chart_window::ChartMainWindow;
using chart_window::FieldEdit;
using chart_window::installChartWindowTranslation;
using chart_window::OpenLathe;
using chart_window::pathBytes;

namespace {

// A small lathe, so that its chart costs little.
constexpr char kLathe[] = "# Our lathe.\n"
                          "name=Ours\n"
                          "unit=mm\n"
                          "lead_screw=3mm\n"
                          "gears=20, 30, 40, 60\n"
                          "spindle_gears=20\n";
// What another program makes of it meanwhile.
constexpr char kTheirs[] = "# Our lathe, as the other program left it.\n"
                           "name=Theirs\n"
                           "unit=mm\n"
                           "lead_screw=3mm\n"
                           "gears=20, 30, 40, 60\n"
                           "spindle_gears=20\n";

// A missing or unreadable file gives an empty array, so a later comparison against a lathe's text
// fails rather than the helper stopping the test.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes as an editor that keeps the file's inode does: truncate and write.
void writeOver(const QString& path, const QByteArray& content) {
    // QVERIFY and QCOMPARE only return from this void helper on failure: the failure is recorded,
    // but the calling case goes on. The comparison checks that every byte went out, not merely
    // that write did not give -1.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A window in the test locale's language that charts one series without the pairs of new gears:
// the chart costs little, and no test here looks at it.
struct TestWindow : ChartMainWindow {
    // The pair search is turned off and the series chosen before any file is opened, so even the
    // first chart the window computes is the small one.
    TestWindow() : ChartMainWindow(test::localeLanguage()) {
        computer().setPairSearch(false);
        test::chooseSeries(*this, {QStringLiteral("metric-coarse")});
    }
};

} // namespace

// The window's handling of a file that another program or window changed, a file it may not write,
// and a path that is not a regular file.
class SaveConflictTest : public QObject {
    Q_OBJECT

private:
    // Each call takes the next number from m_made, so no two cases share a path: lathe-1.lathe,
    // lathe-2.lathe and so on, all inside m_files.
    QString newFile(const QByteArray& content = kLathe) {
        const QString path = m_files.filePath(QStringLiteral("lathe-%1.lathe").arg(++m_made));
        writeOver(path, content);
        return path;
    }

    // Takes the window's first OpenLathe child and dereferences it unchecked, so the window must
    // have one.
    static OpenLathe& lathe(ChartMainWindow& window) { return *window.findChild<OpenLathe*>(); }

    // The notice over the status bar's row count.
    static QString status(ChartMainWindow& window) { return window.statusBar()->currentMessage(); }

    // Waits for the chart workers first, so none is still running when newLathe replaces the lathe
    // and the window is destroyed at the end of the case.
    static void closeQuietly(ChartMainWindow& window) {
        window.computer().waitForWorkers();
        window.newLathe();
    }

    // The temporary folder holding every file and pipe the cases make; it is removed along with
    // the test object.
    QTemporaryDir m_files;
    int m_made = 0;

private slots:
    void initTestCase() {
        // Test mode keeps QStandardPaths, and so anything the window remembers, away from the
        // user's real locations.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_files.isValid());
    }

    // The file's time is set a day back before it is opened. A save that rewrote it would move the
    // time to now, so an unchanged time shows saveTo returned true without writing.
    void savingWithNothingChangedWritesNothing() {
        const QString path = newFile();
        const QDateTime longAgo = QDateTime::currentDateTime().addDays(-1);
        {
            // Scoped so that the file is closed before the window opens it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        TestWindow window;
        QVERIFY(window.openFile(path));
        QVERIFY(window.saveTo(path));
        QCOMPARE(QFileInfo(path).lastModified(), longAgo);
        closeQuietly(window);
    }

    void aChangeOnDiskIsAskedAboutBeforeAnythingIsWritten_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("nameOnDisk");
        QTest::addColumn<QString>("nameShown");
        QTest::addColumn<bool>("stillModified");
        // Save writes the window's "Mine" over the other program's file and clears the modified
        // flag. Reset takes "Theirs" into the window. Cancel leaves "Theirs" on disk while the
        // window still shows "Mine", unsaved.
        QTest::newRow("overwrite") << int(QMessageBox::Save) << QByteArray("name=Mine\n")
                                   << QStringLiteral("Mine") << false;
        QTest::newRow("take theirs") << int(QMessageBox::Reset) << QByteArray("name=Theirs\n")
                                     << QStringLiteral("Theirs") << false;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << QByteArray("name=Theirs\n")
                                << QStringLiteral("Mine") << true;
    }

    void aChangeOnDiskIsAskedAboutBeforeAnythingIsWritten() {
        QFETCH(int, answer);
        QFETCH(QByteArray, nameOnDisk);
        QFETCH(QString, nameShown);
        QFETCH(bool, stillModified);
        const QString path = newFile();
        TestWindow window;
        QVERIFY(window.openFile(path));
        // The edit comes before the outside write, so the window holds unsaved changes at the
        // moment it notices the file changed.
        lathe(window).setFieldText(lathe::LatheField::Name, "Mine");
        writeOver(path, kTheirs);
        // The window notices while the edit is unsaved, and keeps the edit.
        QTRY_VERIFY(status(window).contains(
            test::localeIsJapanese() ? QStringLiteral("この画面の変更は残っています")
                                     : QStringLiteral("changes in this window are kept")));
        QCOMPARE(lathe(window).lathe().name, std::string("Mine"));

        bool asked = false;
        // Runs once saveTo's question is showing. If no box ever appears, asked stays false and
        // the QVERIFY after the save fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->objectName(), QStringLiteral("changedOnDisk"));
            // Nothing is written while the question is open.
            QCOMPARE(contentOf(path), QByteArray(kTheirs));
            asked = true;
            box->button(static_cast<QMessageBox::StandardButton>(answer))->click();
        });
        // saveTo gives true only when the window's copy was written, which is for Save alone;
        // Reset and Cancel both give false.
        QCOMPARE(window.saveTo(path), answer == QMessageBox::Save);
        QVERIFY(asked);
        QVERIFY(contentOf(path).contains(nameOnDisk));
        // The other program's comment stays unless the window's copy was chosen over it.
        QCOMPARE(contentOf(path).contains("as the other program left it"),
                 answer != QMessageBox::Save);
        QCOMPARE(QString::fromStdString(lathe(window).lathe().name), nameShown);
        QCOMPARE(lathe(window).isModified(), stillModified);
        closeQuietly(window);
    }

    void withoutEditsAChangeOnDiskIsTakenIn() {
        const QString path = newFile();
        TestWindow window;
        QVERIFY(window.openFile(path));
        writeOver(path, kTheirs);
        QTRY_COMPARE(window.findChild<FieldEdit*>(QStringLiteral("name"))->text(),
                     QStringLiteral("Theirs"));
        QVERIFY(status(window).contains(test::localeIsJapanese() ? QStringLiteral("読み直しました")
                                                                 : QStringLiteral("read again")));
        QVERIFY(!lathe(window).isModified());
        closeQuietly(window);
    }

    // The first window's save changes the file under the second, so the second window's save must
    // ask just as it would after another program's write. Cancel leaves the first window's
    // 127-tooth gear in the file.
    void theSecondOfTwoWindowsOnOneFileAsks() {
        const QString path = newFile();
        TestWindow first;
        TestWindow second;
        QVERIFY(first.openFile(path));
        QVERIFY(second.openFile(path));
        lathe(second).setFieldText(lathe::LatheField::Name, "Second");
        lathe(first).setFieldText(lathe::LatheField::Gears, "20, 30, 40, 60, 127");
        QVERIFY(first.saveTo(path));
        bool asked = false;
        QTimer::singleShot(0, [&asked] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            asked = box->objectName() == QStringLiteral("changedOnDisk");
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!second.saveTo(path));
        QVERIFY(asked);
        QVERIFY(contentOf(path).contains("gears=20, 30, 40, 60, 127\n"));
        closeQuietly(first);
        closeQuietly(second);
    }

    void aReadOnlyFileIsNotReplacedAndSaveAsIsOffered() {
        const QString path = newFile();
        TestWindow window;
        QVERIFY(window.openFile(path));
        // Write permission is taken away only after the file is open, so the refusal comes at save
        // time rather than when the file is read.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        lathe(window).setFieldText(lathe::LatheField::Name, "Mine");
        QString question;
        QString reason;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            question = box->text();
            reason = box->informativeText();
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!window.saveTo(path));
        QVERIFY(question.contains(test::localeIsJapanese() ? QStringLiteral("読み取り専用")
                                                           : QStringLiteral("read-only")));
        QCOMPARE(reason,
                 (test::localeIsJapanese() ? QStringLiteral("%1 に書き込めません: 権限がありません")
                                           : QStringLiteral("Cannot write %1: permission denied"))
                     .arg(path));
        // Cancel at the offer writes nowhere: the file keeps its first text and the edit stays
        // pending.
        QCOMPARE(contentOf(path), QByteArray(kLathe));
        QVERIFY(lathe(window).isModified());
        closeQuietly(window);
    }

    void aFifoIsRefusedAtOnce() {
        const QString path = m_files.filePath(QStringLiteral("pipe.lathe"));
        // pathBytes turns the path into the bytes the C call takes; mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(pathBytes(path).c_str(), 0600), 0);
        TestWindow window;
        QString shown;
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        // Opening must refuse at once with a box, rather than wait on the pipe for a writer, and
        // the window takes on no path.
        QVERIFY(!window.openFile(path));
        QCOMPARE(shown, (test::localeIsJapanese()
                             ? QStringLiteral("%1 は名前付きパイプで、ファイルではありません。")
                             : QStringLiteral("%1 is a named pipe, not a file."))
                            .arg(path));
        QVERIFY(lathe(window).path().isEmpty());
        closeQuietly(window);
    }
};

int main(int argc, char* argv[]) {
    // Root may write any file, so the read-only file would be replaced: run as a user who is not.
    test::dropRootPrivileges();
    QApplication application(argc, argv);
    // The translation is installed before any window is made, so every box and status message
    // speaks the locale's language that the cases compare against.
    installChartWindowTranslation(test::localeLanguage());
    SaveConflictTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "save_conflict_test.moc"
