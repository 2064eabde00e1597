#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_texts.h"
#include "app/form1.h"
#include "app/lathe_start.h"
#include "tests/support/app_test_support.h"

namespace {

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Every child's name and place, to tell that a lathe file moved nothing.
QStringList layoutOf(const QWidget& form) {
    QStringList layout;
    for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = child->geometry();
        layout << QStringLiteral("%1 %2,%3 %4x%5")
                      .arg(child->objectName())
                      .arg(r.x())
                      .arg(r.y())
                      .arg(r.width())
                      .arg(r.height());
    }
    return layout;
}

} // namespace

// The window started as `changegear FILE`: openLatheFile, then Form_Load.
class LatheStartTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { m_form.reset(); }

    void startsWithTheLathesBoxes() {
        const QString path = writeFile("Text3=1.5875\n"
                                       "Text1(2)=127\n"
                                       "Check1=1\n"
                                       "name=Test lathe\n"
                                       "module=1\n"
                                       "stud_distance=112\n");
        const ShownMessage shown = start(path);
        QCOMPARE(shown.text, QString());
        QCOMPARE(box("Text3"), QStringLiteral("1.5875"));
        QCOMPARE(box("Text1(2)"), QStringLiteral("127"));
        QVERIFY(m_form->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
        // Boxes the file does not name keep their design values.
        QCOMPARE(box("Text4"), QStringLiteral("0.01"));
        QCOMPARE(box("Text1(3)"), QStringLiteral("136"));
        QCOMPARE(focusName(), QStringLiteral("Text3"));
        QCOMPARE(layoutOf(*m_form), layoutOf(Form1()));
    }

    void badFileShowsTheLineThenTheDesignValues_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown key on line 3")
            << QByteArray("Text3=1.5\n# c\nmodul=1\n")
            << kLatheBadLineMessage.arg(QStringLiteral("start.lathe"))
                   .arg(3)
                   .arg(QStringLiteral("unknown key \"modul\""));
        QTest::newRow("repeated key on line 2")
            << QByteArray("unit=mm\nunit=in\n")
            << kLatheBadLineMessage.arg(QStringLiteral("start.lathe"))
                   .arg(2)
                   .arg(QStringLiteral("repeated key \"unit\", first on line 1"));
        QTest::newRow("missing file")
            << QByteArray()
            << kLatheUnreadableMessage.arg(QStringLiteral("missing.lathe"),
                                           QStringLiteral("No such file or directory"));
    }

    void badFileShowsTheLineThenTheDesignValues() {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        const QString path = content.isEmpty() ? m_dir.filePath(QStringLiteral("missing.lathe"))
                                               : writeFile(content);
        const ShownMessage shown = start(path);
        QCOMPARE(shown.title, kApplicationTitle);
        QCOMPARE(shown.text, text);
        QCOMPARE(box("Text3"), QStringLiteral("27"));
        QVERIFY(m_form->isVisible());
        QCOMPARE(focusName(), QStringLiteral("Text3"));
    }

private:
    QString writeFile(const QByteArray& content) {
        QFile file(m_dir.filePath(QStringLiteral("start.lathe")));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the lathe file");
        return file.fileName();
    }

    // Starts the window with the file at `path`; returns the message box it showed, if any.
    ShownMessage start(const QString& path) {
        m_form = std::make_unique<Form1>();
        const ShownMessage shown = messageShownBy([&] { openLatheFile(*m_form, path); });
        m_form->Form_Load();
        if (!QTest::qWaitForWindowActive(m_form.get()))
            qWarning("the window did not become active");
        return shown;
    }

    QString box(const char* name) const {
        return m_form->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Form1> m_form;
};

QTEST_MAIN(LatheStartTest)
#include "lathe_start_test.moc"
