#include "chart_window/open_lathe.h"

#include <string>
#include <utility>

#include <QFile>

#include "output/replace_file.h"

OpenLathe::OpenLathe(QObject* parent) : QObject(parent) {}

QString OpenLathe::displayName() const {
    return m_lathe.name.empty() ? tr("設計値") : QString::fromStdString(m_lathe.name);
}

void OpenLathe::startNew() {
    m_path.clear();
    adopt(lathe::LatheDocument());
}

result::Expected<void, QString> OpenLathe::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result::Unexpected(tr("%1 を開けません: %2").arg(path, file.errorString()));
    const QByteArray content = file.readAll();
    m_path = path;
    adopt(lathe::LatheDocument(
        std::string_view(content.constData(), static_cast<std::size_t>(content.size()))));
    return {};
}

result::Expected<void, QString> OpenLathe::saveAs(const QString& path) {
    if (m_error)
        return result::Unexpected(
            tr("保存しません: %1").arg(QString::fromStdString(form::describe(m_error->error))));
    if (result::Expected<void, output::WriteFailure> written =
            output::replaceFile(path.toStdString(), m_document.content());
        !written)
        return result::Unexpected(QString::fromStdString(output::describe(written.error())));
    m_path = path;
    m_modified = false;
    emit stateChanged();
    return {};
}

void OpenLathe::setFieldText(lathe::LatheField field, std::string_view text) {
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
        m_error = std::move(read).error();
    }
    emit stateChanged();
}
