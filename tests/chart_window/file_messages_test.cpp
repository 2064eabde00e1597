#include "chart_window/file_messages.h"

#include <cerrno>

#include <QTest>

#include "output/language.h"

using chart_window::readFailureText;
using chart_window::writeFailureText;

Q_DECLARE_METATYPE(output::Language)
Q_DECLARE_METATYPE(form::ReadFailure::Kind)

namespace {

// A name that holds placeholders of its own, which a second pass of filling in would replace.
const QString kPath = QStringLiteral("/tmp/100%2 %1.lathe");

} // namespace

// What the window says of a file it could not read or write, from the phrase book in the
// language it is asked for, whatever translation is installed.
class FileMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void saysWhyInTheWindowsLanguage_data() {
        QTest::addColumn<output::Language>("language");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<form::ReadFailure::Kind>("kind");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("expected");
        using Kind = form::ReadFailure::Kind;
        const auto ja = output::Language::Japanese;
        const auto en = output::Language::English;
        QTest::newRow("read fifo ja")
            << ja << false << Kind::Fifo << 0
            << QStringLiteral("%1 は名前付きパイプで、ファイルではありません。");
        QTest::newRow("read folder en")
            << en << false << Kind::Directory << 0 << QStringLiteral("%1 is a folder, not a file.");
        QTest::newRow("read too large ja")
            << ja << false << Kind::TooLarge << 0
            << QStringLiteral("%1 は 16 MB を超えます。旋盤ファイルではありません。");
        QTest::newRow("read missing en") << en << false << Kind::System << ENOENT
                                         << QStringLiteral("Cannot open %1: no such file");
        QTest::newRow("read denied ja") << ja << false << Kind::System << EACCES
                                        << QStringLiteral("%1 を開けません: 権限がありません");
        QTest::newRow("write read-only file system en")
            << en << true << Kind::System << EROFS
            << QStringLiteral("Cannot write %1: the file system is read-only");
        QTest::newRow("write disk full ja")
            << ja << true << Kind::System << ENOSPC
            << QStringLiteral("%1 に書き込めません: ディスクに空きがありません");
    }

    void saysWhyInTheWindowsLanguage() {
        QFETCH(output::Language, language);
        QFETCH(bool, writing);
        QFETCH(form::ReadFailure::Kind, kind);
        QFETCH(int, error);
        QFETCH(QString, expected);
        const QString said = writing ? writeFailureText(kPath, error, language)
                                     : readFailureText(kPath, {kind, error}, language);
        // Not expected.arg(kPath): the test would then fill in as the code might.
        QCOMPARE(said, expected.replace(QStringLiteral("%1"), kPath));
    }

    // An errno the window has no words of its own for is told in the C library's.
    void otherErrorsInTheSystemsWords() {
        const QString said = writeFailureText(kPath, EXDEV, output::Language::English);
        QVERIFY2(said.startsWith(QStringLiteral("Cannot write ") + kPath + QStringLiteral(": ")),
                 qPrintable(said));
        QVERIFY2(said.size() > kPath.size() + 15, qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(FileMessagesTest)
#include "file_messages_test.moc"
