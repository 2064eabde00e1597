/*
 * Turns a failed read or write of a lathe file into one sentence in the window's language. A read
 * refused because the path is a pipe, device, socket, folder or too large file gets its own phrase
 * naming the path. Only a system failure, and every write failure, goes through systemReason.
 * systemReason maps the errno values a file commonly meets to the window's phrases and leaves any
 * other errno to strerror.
 */
#include "chart_window/file_messages.h"

#include <cerrno>
#include <cstring>

#include <QDir>

#include "chart_window/phrase_text.h"

namespace chart_window {

namespace {

using phrases::Phrase;

// The system's reason in the window's words for the errors a lathe file meets; the C library's
// own text for the rest, which follows the same locale.
QString systemReason(int error, output::Language language) {
    const auto reason = [language](Phrase phrase) { return phraseText(language, phrase); };
    switch (error) {
    case ENOENT:
        return reason(Phrase::NoSuchFile);
    case EACCES:
    case EPERM:
        return reason(Phrase::PermissionDenied);
    case EROFS:
        return reason(Phrase::ReadOnlyFileSystem);
    case ENOSPC:
    // A full quota reads to the machinist as the same full disk.
    case EDQUOT:
        return reason(Phrase::DiskFull);
    case EISDIR:
        return reason(Phrase::IsAFolder);
    case ENOTDIR:
        return reason(Phrase::NotAFolderOnTheWay);
    case ENAMETOOLONG:
        return reason(Phrase::NameTooLong);
    case ELOOP:
        return reason(Phrase::TooManySymbolicLinks);
    case EIO:
        return reason(Phrase::InputOutputError);
    default:
        // strerror gives bytes in the locale's encoding, hence fromLocal8Bit rather than fromUtf8.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

QString readFailureText(const QString& path, const form::ReadFailure& failure,
                        output::Language language) {
    // The path is shown with the platform's separators, so on Windows it reads with backslashes.
    const QString name = QDir::toNativeSeparators(path);
    using Kind = form::ReadFailure::Kind;
    switch (failure.kind) {
    case Kind::Fifo:
        return phraseText(language, Phrase::FileIsNamedPipe, name);
    case Kind::Device:
        return phraseText(language, Phrase::FileIsDevice, name);
    case Kind::Socket:
        return phraseText(language, Phrase::FileIsSocket, name);
    case Kind::Directory:
        return phraseText(language, Phrase::FileIsFolder, name);
    case Kind::TooLarge:
        return phraseText(language, Phrase::FileTooLarge, name);
    case Kind::System:
        // Falls out of the switch to the shared phrase below, which also takes any kind the switch
        // does not list.
        break;
    }
    return phraseText(language, Phrase::CannotOpenFile, name,
                      systemReason(failure.error, language));
}

QString writeFailureText(const QString& path, int error, output::Language language) {
    return phraseText(language, Phrase::CannotWriteFile, QDir::toNativeSeparators(path),
                      systemReason(error, language));
}

} // namespace chart_window
