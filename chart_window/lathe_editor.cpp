/*
 * Builds the lathe form and keeps it in step with the open lathe in both directions. Each text
 * field is a FieldEdit made by addField, which files it in m_fields under its LatheField and sends
 * every typed change through edit to OpenLathe::setFieldText. The unit box and the two check boxes
 * send their own texts for their fields. The open lathe answers with documentReplaced, on which
 * showDocument refills every widget from the document, and with stateChanged, on which showError
 * marks the field at fault. The constructor calls both at its end, so the form starts filled and
 * marked.
 */
#include "chart_window/lathe_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "chart_window/field_edit.h"
#include "chart_window/lathe_fault_text.h"
#include "chart_window/open_lathe.h"

namespace chart_window {

namespace {

using lathe::LatheField;
using lathe::LengthUnit;

// The text the document keeps in the spindle gears field when those gears come from the change
// gears; the check box stands for it, and showDocument compares against it.
const QString kFromChangeGears = QString::fromUtf8(lathe::kFromChangeGears);

} // namespace

LatheEditor::LatheEditor(OpenLathe& lathe, output::Language language, QWidget* parent)
    : QWidget(parent), m_lathe(lathe), m_unit(new QComboBox(this)),
      m_spindleFromChangeGears(new QCheckBox(tr("換え歯車から(&C)"), this)),
      m_fixedGear(new QCheckBox(fieldLabel(LatheField::FixedGear), this)),
      m_form(new QFormLayout(this)), m_language(language) {
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // A narrow panel puts a long label over its field rather than widen.
    m_form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    addField(LatheField::Name, QStringLiteral("name"), QString());
    m_unit->setObjectName(QStringLiteral("unit"));
    // The order fixes the indices: showDocument selects index 1 for inches and 0 otherwise, so
    // this list must stay millimetre, then inch.
    for (const LengthUnit unit : {LengthUnit::Millimetre, LengthUnit::Inch})
        m_unit->addItem(QString::fromUtf8(lathe::unitName(unit)));
    // The unit is a combo box, not a FieldEdit, so it gets its own label and buddy for its access
    // key, and it is not in m_fields, so showError never marks it.
    auto* unitLabel = new QLabel(fieldLabel(LatheField::Unit), this);
    unitLabel->setBuddy(m_unit);
    m_form->addRow(unitLabel, m_unit);
    addField(LatheField::ExistingPair, QStringLiteral("existingPair"), QStringLiteral("40, 80"));
    addField(LatheField::Gears, QStringLiteral("gears"), QStringLiteral("20, 25x2, 30"));
    addField(LatheField::LeadScrew, QStringLiteral("leadScrew"), QStringLiteral("8tpi, 1.5mm"));
    addField(LatheField::Gearbox, QStringLiteral("gearbox"), QStringLiteral("0.5mm, 0.75mm, 1mm"));
    // Kept so the check box below can enable and disable this field.
    FieldEdit* spindle = addField(LatheField::SpindleGears, QStringLiteral("spindleGears"),
                                  QStringLiteral("40, 30"));
    m_spindleFromChangeGears->setObjectName(QStringLiteral("spindleFromChangeGears"));
    // An empty label sets the check box in the field column, under the fields.
    m_form->addRow(QString(), m_spindleFromChangeGears);
    m_fixedGear->setObjectName(QStringLiteral("fixedGear"));
    m_form->addRow(QString(), m_fixedGear);
    addField(LatheField::Module, QStringLiteral("module"), QString());
    addField(LatheField::DiametralPitch, QStringLiteral("diametralPitch"), QString());
    addField(LatheField::StudDistance, QStringLiteral("studDistance"),
             QStringLiteral("112, 100..120"));
    addField(LatheField::BanjoSlot, QStringLiteral("banjoSlot"), QStringLiteral("45..95"));
    addField(LatheField::StudClearance, QStringLiteral("studClearance"), QString());
    addField(LatheField::LeadScrewClearance, QStringLiteral("leadScrewClearance"), QString());
    addField(LatheField::Backlash, QStringLiteral("backlash"), QString());
    addField(LatheField::Studs, QStringLiteral("studs"), QStringLiteral("1"));
    addField(LatheField::SecondStudSlot, QStringLiteral("secondStudSlot"),
             QStringLiteral("60..120"));
    addField(LatheField::IntermediateStudClearance, QStringLiteral("intermediateStudClearance"),
             QString());

    // activated comes only from the user's choice, so showDocument setting the index does not
    // write back into the document.
    connect(m_unit, &QComboBox::activated, this,
            [this] { edit(LatheField::Unit, m_unit->currentText()); });
    // clicked is not emitted by setChecked, so only the user's click edits. Unchecking sends what
    // the field now shows, which is empty if showDocument blanked it.
    connect(m_spindleFromChangeGears, &QCheckBox::clicked, this, [this, spindle](bool checked) {
        spindle->setEnabled(!checked);
        edit(LatheField::SpindleGears, checked ? kFromChangeGears : spindle->text());
    });
    connect(m_fixedGear, &QCheckBox::clicked, this, [this](bool checked) {
        // "1" and the empty text are the two values showDocument tests for the box.
        edit(LatheField::FixedGear, checked ? QStringLiteral("1") : QString());
    });
    connect(&m_lathe, &OpenLathe::documentReplaced, this, &LatheEditor::showDocument);
    connect(&m_lathe, &OpenLathe::stateChanged, this, &LatheEditor::showError);
    showDocument();
    showError();
}

// Static so that lathe_fault_text can name a field exactly as the form labels it; tr takes
// LatheEditor's translation context.
QString LatheEditor::fieldLabel(LatheField field) {
    switch (field) {
    case LatheField::Name:
        return tr("名前(&N)");
    case LatheField::Unit:
        return tr("単位(&U)");
    case LatheField::ExistingPair:
        return tr("既存の歯車対(&P)");
    case LatheField::Gears:
        return tr("手持ちの換え歯車(&G)");
    case LatheField::LeadScrew:
        return tr("親ねじ(&L)");
    case LatheField::Gearbox:
        return tr("ギアボックスの設定(&B)");
    case LatheField::SpindleGears:
        return tr("スピンドル側の歯車(&I)");
    case LatheField::FixedGear:
        return tr("親ねじ側の歯車は機械のもの(&X)");
    case LatheField::Module:
        return tr("モジュール(&M)");
    case LatheField::DiametralPitch:
        return tr("ダイヤメトラルピッチ(&D)");
    case LatheField::StudDistance:
        return tr("スタッドと親ねじの距離(&S)");
    case LatheField::BanjoSlot:
        return tr("バンジョーの溝(&J)");
    case LatheField::StudClearance:
        return tr("スタッドの逃げ(&T)");
    case LatheField::LeadScrewClearance:
        return tr("親ねじの逃げ(&R)");
    case LatheField::Backlash:
        return tr("バックラッシ(&K)");
    case LatheField::Studs:
        return tr("中間軸の数");
    case LatheField::SecondStudSlot:
        return tr("第2中間軸の届く範囲");
    case LatheField::IntermediateStudClearance:
        return tr("中間軸の逃げ");
    }
    // Reached only for a field value outside the listed cases.
    return {};
}

FieldEdit* LatheEditor::addField(LatheField field, const QString& name,
                                 const QString& placeholder) {
    auto* edit = new FieldEdit(name, this);
    edit->lineEdit()->setPlaceholderText(placeholder);
    auto* label = new QLabel(fieldLabel(field), this);
    label->setBuddy(edit->lineEdit());
    m_form->addRow(label, edit);
    // emplace keeps the first edit of a field, so a second addField for the same field would not
    // reach m_fields.
    m_fields.emplace(field, edit);
    connect(edit, &FieldEdit::textEdited, this,
            [this, field](const QString& text) { this->edit(field, text); });
    return edit;
}

void LatheEditor::edit(LatheField field, const QString& text) {
    // toStdString gives UTF-8, the encoding the document keeps.
    m_lathe.setFieldText(field, text.toStdString());
}

void LatheEditor::showDocument() {
    const lathe::LatheDocument& document = m_lathe.document();
    const auto text = [&](LatheField field) {
        return QString::fromStdString(document.fieldText(field));
    };
    for (const auto& [field, edit] : m_fields)
        edit->setText(text(field));
    // An unreadable or empty unit shows millimetres without changing the document.
    const LengthUnit unit = lathe::parseLengthUnit(document.fieldText(LatheField::Unit))
                                .value_or(LengthUnit::Millimetre);
    m_unit->setCurrentIndex(unit == LengthUnit::Inch ? 1 : 0);
    const bool fromChangeGears = text(LatheField::SpindleGears) == kFromChangeGears;
    m_spindleFromChangeGears->setChecked(fromChangeGears);
    FieldEdit* spindle = m_fields.at(LatheField::SpindleGears);
    spindle->setEnabled(!fromChangeGears);
    // The marker is never shown as typed text: the disabled field is blanked while the document
    // keeps the marker.
    if (fromChangeGears)
        spindle->setText(QString());
    // Only the exact text "1" checks the box.
    m_fixedGear->setChecked(text(LatheField::FixedGear) == QStringLiteral("1"));
}

void LatheEditor::showError() {
    const std::optional<lathe::FieldError>& error = m_lathe.error();
    // Every field's mark is cleared except the one whose field matches the error, so an error with
    // no field, or with the unit's field, marks none here.
    for (const auto& [field, edit] : m_fields)
        edit->setError(error && error->field == field ? latheFaultText(*error, m_language)
                                                      : QString());
}

} // namespace chart_window
