#pragma once

#include <optional>
#include <string_view>

#include <QObject>
#include <QString>

#include "lathe/lathe_document.h"
#include "lathe/lathe_file.h"
#include "result/expected.h"

// The lathe file the window edits: its document, where it lives, whether it changed since it was
// opened or saved, and the last lathe it described whole, which the chart keeps showing while a
// value does not read.
class OpenLathe : public QObject {
    Q_OBJECT
public:
    explicit OpenLathe(QObject* parent = nullptr);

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
    // Writes the document to `path` beside and renamed over, and then edits that file. Fails with
    // the reason, the file on disk unchanged, when it cannot be written or a value does not read.
    result::Expected<void, QString> saveAs(const QString& path);

    void setFieldText(lathe::LatheField field, std::string_view text);

signals:
    // Another document came in (new or opened): the editor shows its fields afresh.
    void documentReplaced();
    // The lathe read whole changed: the chart follows it.
    void latheChanged();
    // The file, whether it changed or a value's fault changed: the title and marks follow.
    void stateChanged();

private:
    void adopt(lathe::LatheDocument document);
    void reread();

    lathe::LatheDocument m_document;
    lathe::Lathe m_lathe;
    std::optional<lathe::FieldError> m_error;
    QString m_path;
    bool m_modified = false;
};
