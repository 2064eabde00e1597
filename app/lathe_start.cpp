/*
 * Loads a lathe file at start-up in three checks: read the content, parse it, then test its gears
 * against the boxes. It stops at the first failure with a single message box and leaves the form
 * as designed. Only when all three pass does setFormState fill the boxes and Check1.
 */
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

// The file at `path` is refused at `line` (0: as a whole) for `reason`.
void showLatheError(const QString& path, int line, const std::string& reason) {
    // The message shows only the file name, without its directory.
    const QString file = QFileInfo(path).fileName();
    const QString reasonText = QString::fromStdString(reason);
    const QString text = line == 0 ? kLatheUnreadableMessage.arg(file, reasonText)
                                   : kLatheBadLineMessage.arg(file).arg(line).arg(reasonText);
    // The box has no parent, because the window is not yet shown when this runs.
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

void openLatheFile(Form1& form, const QString& path) {
    // "-" reads standard input, as it does for the runner.
    const result::Expected<std::string, form::ReadFailure> content =
        form::readFileContent(QFile::encodeName(path).toStdString(), std::cin);
    if (!content) {
        showLatheError(path, 0, form::failureReason(content.error()));
        return;
    }
    const result::Expected<lathe::Lathe, lathe::LatheError> lathe = lathe::readLathe(*content);
    if (!lathe) {
        showLatheError(path, lathe.error().line, lathe::describe(lathe.error().reason));
        return;
    }
    // A returned text is the reason the whole file is refused, reported like an unreadable file.
    if (const std::optional<std::string> beyond = lathe::gearsBeyondTheBoxes(*lathe)) {
        showLatheError(path, 0, *beyond);
        return;
    }
    form.setFormState(lathe->boxes);
}
