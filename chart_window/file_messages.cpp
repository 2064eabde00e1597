#include "chart_window/file_messages.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QDir>

namespace chart_window {

namespace {

// The context of these texts in the window's translation.
struct FileMessages {
    Q_DECLARE_TR_FUNCTIONS(chart_window::FileMessages)
};

// The system's reason in the window's words for the errors a lathe file meets; the C library's
// own text for the rest, which follows the same locale.
QString systemReason(int error) {
    switch (error) {
    case ENOENT:
        return FileMessages::tr("ファイルがありません");
    case EACCES:
    case EPERM:
        return FileMessages::tr("権限がありません");
    case EROFS:
        return FileMessages::tr("読み取り専用のファイルシステムです");
    case ENOSPC:
    case EDQUOT:
        return FileMessages::tr("ディスクに空きがありません");
    case EISDIR:
        return FileMessages::tr("フォルダです");
    case ENOTDIR:
        return FileMessages::tr("途中の名前がフォルダではありません");
    case ENAMETOOLONG:
        return FileMessages::tr("名前が長すぎます");
    case ELOOP:
        return FileMessages::tr("シンボリックリンクが多すぎます");
    case EIO:
        return FileMessages::tr("入出力エラーです");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

QString readFailureText(const QString& path, const form::ReadFailure& failure) {
    const QString name = QDir::toNativeSeparators(path);
    using Kind = form::ReadFailure::Kind;
    switch (failure.kind) {
    case Kind::Fifo:
        return FileMessages::tr("%1 は名前付きパイプで、ファイルではありません。").arg(name);
    case Kind::Device:
        return FileMessages::tr("%1 はデバイスで、ファイルではありません。").arg(name);
    case Kind::Socket:
        return FileMessages::tr("%1 はソケットで、ファイルではありません。").arg(name);
    case Kind::Directory:
        return FileMessages::tr("%1 はフォルダで、ファイルではありません。").arg(name);
    case Kind::TooLarge:
        return FileMessages::tr("%1 は 16 MB を超えます。旋盤ファイルではありません。").arg(name);
    case Kind::System:
        break;
    }
    return FileMessages::tr("%1 を開けません: %2").arg(name, systemReason(failure.error));
}

QString writeFailureText(const QString& path, int error) {
    return FileMessages::tr("%1 に書き込めません: %2")
        .arg(QDir::toNativeSeparators(path), systemReason(error));
}

} // namespace chart_window
