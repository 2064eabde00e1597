#pragma once

#include <map>

#include <QWidget>

#include "lathe/lathe_document.h"
#include "output/language.h"

class QCheckBox;
class QComboBox;
class QFormLayout;

namespace chart_window {

class FieldEdit;
class OpenLathe;

// The form of everything a lathe file holds, in the machinist's keys: each edit goes to the open
// lathe at once, and a value that does not read is marked at its field with the reader's reason.
class LatheEditor : public QWidget {
    Q_OBJECT
public:
    // Says why a value does not read in `language`.
    LatheEditor(OpenLathe& lathe, output::Language language, QWidget* parent = nullptr);

    // The label of `field`, with its access key, in the window's language.
    static QString fieldLabel(lathe::LatheField field);

private:
    FieldEdit* addField(lathe::LatheField field, const QString& name, const QString& placeholder);
    void edit(lathe::LatheField field, const QString& text);
    void showDocument();
    void showError();

    OpenLathe& m_lathe;
    std::map<lathe::LatheField, FieldEdit*> m_fields;
    QComboBox* m_unit;
    QCheckBox* m_spindleFromChangeGears;
    QCheckBox* m_fixedGear;
    QFormLayout* m_form;
    output::Language m_language;
};

} // namespace chart_window
