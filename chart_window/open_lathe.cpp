/*
 * Holds the lathe file being edited: its path, its document, the last lathe that read and what is
 * on disk. open, reload and startNew go through remember, which sets the path and the watch and
 * records the disk's identity and hash. They then call adopt, which installs the document and
 * rereads it; setFieldText edits the document and rereads it. A watched change starts a
 * single-shot timer, and after it settles lookAtDisk compares identity, then hash, before it
 * reloads or warns. saveAs refuses while a value does not read.
 */
#include "chart_window/open_lathe.h"

#include <string>
#include <utility>

#include <QCryptographicHash>
#include <QFile>

#include "chart_window/file_messages.h"
#include "chart_window/lathe_fault_text.h"
#include "chart_window/path_bytes.h"
#include "chart_window/phrase_text.h"
#include "output/replace_file.h"

namespace chart_window {

namespace {

// Long enough for an editor's truncate and write to have both happened, short enough to seem at
// once.
constexpr int kSettleMilliseconds = 150;

// The hash tells a real change of content from a touch or a rewrite of the same bytes.
QByteArray hashOf(std::string_view content) {
    return QCryptographicHash::hash(
        QByteArrayView(content.data(), static_cast<qsizetype>(content.size())),
        QCryptographicHash::Sha256);
}

result::Expected<form::FileRead, QString> readFile(const QString& path, output::Language language) {
    result::Expected<form::FileRead, form::ReadFailure> read =
        form::readRegularFile(pathBytes(path));
    // The failure becomes its message here, so callers only ever see text.
    if (!read)
        return result::Unexpected(readFailureText(path, read.error(), language));
    return std::move(*read);
}

} // namespace

OpenLathe::OpenLathe(output::Language language, QObject* parent)
    : QObject(parent), m_language(language) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    // Each fileChanged restarts the timer, so a burst of events leads to one lookAtDisk 150 ms
    // after the last.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, &OpenLathe::lookAtDisk);
}

QString OpenLathe::displayName() const {
    // A lathe with no name is titled by the design values.
    return m_lathe.name.empty() ? tr("設計値") : QString::fromStdString(m_lathe.name);
}

void OpenLathe::startNew() {
    // The empty path drops the watch on any earlier file.
    remember(QString(), {}, {});
    adopt(lathe::LatheDocument());
}

result::Expected<void, QString> OpenLathe::open(const QString& path) {
    result::Expected<form::FileRead, QString> read = readFile(path, m_language);
    if (!read)
        return result::Unexpected(std::move(read).error());
    // remember runs before adopt, so the path, watch and hash are in place when adopt's signals go
    // out.
    remember(path, read->identity, hashOf(read->content));
    adopt(lathe::LatheDocument(read->content));
    return {};
}

bool OpenLathe::changedOnDisk() const {
    // A new lathe has no file to differ from.
    if (m_path.isEmpty())
        return false;
    const result::Expected<form::FileRead, QString> read = readFile(m_path, m_language);
    // A file that cannot be read now counts as unchanged.
    return read && hashOf(read->content) != m_diskHash;
}

result::Expected<void, QString> OpenLathe::reload() {
    // On success unsaved edits are replaced by the file; on failure open returns before remember
    // and adopt, so the document stays as it was.
    return open(m_path);
}

result::Expected<void, SaveFailure> OpenLathe::saveAs(const QString& path) {
    // A document with a value that does not read is not written; the failure is not marked
    // read-only.
    if (m_error)
        return result::Unexpected(SaveFailure{phraseText(m_language, phrases::Phrase::LatheNotSaved,
                                                         latheFaultText(*m_error, m_language)),
                                              false});
    const std::string content = m_document.content();
    const std::string bytes = pathBytes(path);
    if (const result::Expected<void, output::WriteFailure> written =
            output::replaceFile(bytes, content);
        !written) {
        const int error = written.error().error;
        return result::Unexpected(
            SaveFailure{writeFailureText(path, error, m_language), output::isReadOnly(error)});
    }
    // What is on disk now is this content; the identity is the new file's.
    const result::Expected<form::FileRead, form::ReadFailure> written =
        form::readRegularFile(bytes);
    // If the new file does not read back, the identity is left empty. The next lookAtDisk then
    // finds the identities differ and the hashes match, and takes the file's identity.
    remember(path, written ? written->identity : form::FileIdentity{}, hashOf(content));
    m_modified = false;
    emit stateChanged();
    return {};
}

void OpenLathe::setFieldText(lathe::LatheField field, std::string_view text) {
    // The same text returns early: nothing is marked modified and no signal is sent.
    if (m_document.fieldText(field) == text)
        return;
    m_document.setFieldText(field, text);
    m_modified = true;
    reread();
}

void OpenLathe::adopt(lathe::LatheDocument document) {
    m_document = std::move(document);
    m_modified = false;
    // A file whose values do not all read starts from the design values.
    m_lathe = lathe::Lathe();
    emit documentReplaced();
    reread();
    // reread emits latheChanged only when the document reads, so it is sent here too, and views
    // drop the earlier lathe.
    if (m_error)
        emit latheChanged();
}

void OpenLathe::reread() {
    result::Expected<lathe::Lathe, lathe::FieldError> read = m_document.lathe();
    if (read) {
        m_error.reset();
        m_lathe = std::move(*read);
        emit latheChanged();
    } else {
        // On failure m_lathe keeps the last lathe that read, and only m_error changes.
        m_error = std::move(read).error();
    }
    emit stateChanged();
}

void OpenLathe::remember(const QString& path, const form::FileIdentity& identity, QByteArray hash) {
    if (path != m_path) {
        if (!m_path.isEmpty())
            m_watcher.removePath(m_path);
        m_path = path;
    }
    // A file replaced by renaming is a new file to the system: it is watched afresh.
    if (!m_path.isEmpty() && !m_watcher.files().contains(m_path))
        m_watcher.addPath(m_path);
    m_diskIdentity = identity;
    m_diskHash = std::move(hash);
}

void OpenLathe::lookAtDisk() {
    if (m_path.isEmpty())
        return;
    // Watches the path again if the watch was lost and the file exists once more.
    if (!m_watcher.files().contains(m_path) && QFile::exists(m_path))
        m_watcher.addPath(m_path);
    const result::Expected<form::FileRead, form::ReadFailure> read =
        form::readRegularFile(pathBytes(m_path));
    // A file removed or unreadable for now: saving will write it again.
    if (!read || read->identity == m_diskIdentity)
        return;
    if (hashOf(read->content) == m_diskHash) {
        m_diskIdentity = read->identity; // the same bytes written again, or only touched
        return;
    }
    // Unsaved edits are never overwritten; false tells listeners the document was not reloaded.
    if (m_modified) {
        emit changedElsewhere(false);
        return;
    }
    remember(m_path, read->identity, hashOf(read->content));
    adopt(lathe::LatheDocument(read->content));
    // true tells listeners the document now holds the file's new content.
    emit changedElsewhere(true);
}

} // namespace chart_window
