/*
 * Pairs a line edit with a red reason label beneath it. setError shows or clears the reason and
 * mirrors it in the edit's tooltip, accessible description and red border; an empty reason means
 * the value reads. Only user typing is forwarded as textEdited, so setText raises no signal.
 */
#include "chart_window/field_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace chart_window {

FieldEdit::FieldEdit(const QString& objectName, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_reason(new QLabel(this)) {
    setObjectName(objectName);
    m_edit->setObjectName(objectName + QStringLiteral("Edit"));
    m_reason->setObjectName(objectName + QStringLiteral("Reason"));
    m_reason->setWordWrap(true);
    m_reason->setStyleSheet(QStringLiteral("color: #c00000;"));
    m_reason->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_edit);
    layout->addWidget(m_reason);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::textEdited, this, &FieldEdit::textEdited);
}

QString FieldEdit::text() const {
    return m_edit->text();
}

void FieldEdit::setText(const QString& text) {
    // Unchanged text is left alone so that a refresh does not move the user's cursor.
    if (m_edit->text() == text)
        return;
    m_edit->setText(text);
    // A long value shows its start, as it is read.
    m_edit->setCursorPosition(0);
}

void FieldEdit::setError(const QString& reason) {
    // The same reason again changes nothing, which avoids restyling the edit at every refresh.
    if (reason == m_reason->text())
        return;
    m_reason->setText(reason);
    m_reason->setVisible(!reason.isEmpty());
    m_edit->setToolTip(reason);
    m_edit->setAccessibleDescription(reason);
    m_edit->setStyleSheet(
        reason.isEmpty() ? QString() : QStringLiteral("QLineEdit { border: 2px solid #c00000; }"));
}

QString FieldEdit::error() const {
    return m_reason->text();
}

} // namespace chart_window
