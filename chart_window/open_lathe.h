#pragma once

#include <optional>
#include <string_view>

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include "form/file_content.h"
#include "lathe/lathe_document.h"
#include "lathe/lathe_file.h"
#include "output/language.h"
#include "result/expected.h"

namespace chart_window {

// Why the lathe was not saved: a value that does not read, or the system's errno for the file.
struct SaveFailure {
    QString reason;
    bool readOnly = false; // the user may not write the file or its folder: Save As may
};

// The lathe file the window edits: its document, where it lives, whether it changed since it was
// opened or saved, and the last lathe it described whole, which the chart keeps showing while a
// value does not read. It remembers what the file held when it was read or written, so that a
// save never puts back an older copy over what another program wrote since.
class OpenLathe : public QObject {
    Q_OBJECT
public:
    // What it says of the file, in `language`.
    explicit OpenLathe(output::Language language, QObject* parent = nullptr);

    const lathe::LatheDocument& document() const { return m_document; }
    const lathe::Lathe& lathe() const { return m_lathe; }
    // The value that does not read, if one does not.
    const std::optional<lathe::FieldError>& error() const { return m_error; }
    QString path() const { return m_path; }
    bool isModified() const { return m_modified; }
    // The lathe's name, or the design values' when it has none.
    QString displayName() const;

    // A new lathe of the design values, in no file.
    void startNew();
    // Reads the file at `path`; fails with the reason it cannot be read, the lathe left as it is.
    result::Expected<void, QString> open(const QString& path);
    // Whether the file holds other bytes than it did when last read or written here (so another
    // program wrote it); false when it cannot be read, as when it was removed.
    bool changedOnDisk() const;
    // Reads the file again, dropping the edits made here.
    result::Expected<void, QString> reload();
    // Writes the document to `path` beside and renamed over, and then edits that file. Fails with
    // the reason, the file on disk unchanged, when it cannot be written or a value does not read.
    result::Expected<void, SaveFailure> saveAs(const QString& path);

    void setFieldText(lathe::LatheField field, std::string_view text);

signals:
    // Another document came in (new or opened): the editor shows its fields afresh.
    void documentReplaced();
    // The lathe read whole changed: the chart follows it.
    void latheChanged();
    // The file, whether it changed or a value's fault changed: the title and marks follow.
    void stateChanged();
    // Another program changed the file: taken in when nothing here was unsaved (`reloaded`), else
    // left for the next save to ask about.
    void changedElsewhere(bool reloaded);

private:
    void adopt(lathe::LatheDocument document);
    void reread();
    void remember(const QString& path, const form::FileIdentity& identity, QByteArray hash);
    void lookAtDisk();

    output::Language m_language;
    lathe::LatheDocument m_document;
    lathe::Lathe m_lathe;
    std::optional<lathe::FieldError> m_error;
    QString m_path;
    bool m_modified = false;
    // The file as last read or written here: the system's identity, and a hash of its bytes.
    form::FileIdentity m_diskIdentity;
    QByteArray m_diskHash;
    QFileSystemWatcher m_watcher;
    // An editor writes a file in steps (truncate, write): the file is looked at once they settle.
    QTimer m_settle;
};

} // namespace chart_window
