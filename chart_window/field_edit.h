#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace chart_window {

// A line edit whose value may not read: then it wears a red frame, the reason under it and in
// its tooltip, and keeps the text as typed.
class FieldEdit : public QWidget {
    Q_OBJECT
public:
    explicit FieldEdit(const QString& objectName, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QString text() const;
    // Shows `text` without reporting it as typed.
    void setText(const QString& text);
    // Marks the field with `reason`; an empty reason clears the mark.
    void setError(const QString& reason);
    QString error() const;

signals:
    void textEdited(const QString& text);

private:
    QLineEdit* m_edit;
    QLabel* m_reason;
};

} // namespace chart_window
