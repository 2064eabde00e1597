#include "app/lathe_start.h"

#include <iostream>
#include <optional>
#include <string>

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "app/app_texts.h"
#include "app/form1.h"
#include "form/file_content.h"
#include "lathe/lathe_file.h"

namespace {

void showLatheError(const QString& path, const form::LineError& error) {
    const QString file = QFileInfo(path).fileName();
    const QString reason = QString::fromStdString(error.reason);
    const QString text = error.line == 0
                             ? kLatheUnreadableMessage.arg(file, reason)
                             : kLatheBadLineMessage.arg(file).arg(error.line).arg(reason);
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

void openLatheFile(Form1& form, const QString& path) {
    // "-" reads standard input, as it does for the runner.
    const result::Expected<std::string, form::ReadFailure> content =
        form::readFileContent(QFile::encodeName(path).toStdString(), std::cin);
    if (!content) {
        showLatheError(path, {0, form::failureReason(content.error())});
        return;
    }
    const result::Expected<lathe::Lathe, form::LineError> lathe = lathe::readLathe(*content);
    if (!lathe) {
        showLatheError(path, lathe.error());
        return;
    }
    form.setFormState(lathe->boxes);
}
