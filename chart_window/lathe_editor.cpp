#include "chart_window/lathe_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "chart_window/field_edit.h"
#include "chart_window/open_lathe.h"

namespace {

using lathe::LatheField;
using lathe::LengthUnit;

const QString kFromChangeGears = QString::fromUtf8(lathe::kFromChangeGears);

} // namespace

LatheEditor::LatheEditor(OpenLathe& lathe, QWidget* parent)
    : QWidget(parent), m_lathe(lathe), m_unit(new QComboBox(this)),
      m_spindleFromChangeGears(new QCheckBox(tr("換え歯車から(&C)"), this)),
      m_fixedGear(new QCheckBox(tr("親ねじ側の歯車は機械のもの(&X)"), this)),
      m_form(new QFormLayout(this)) {
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    addField(LatheField::Name, tr("名前(&N)"), QStringLiteral("name"), QString());
    m_unit->setObjectName(QStringLiteral("unit"));
    for (const LengthUnit unit : {LengthUnit::Millimetre, LengthUnit::Inch})
        m_unit->addItem(QString::fromUtf8(lathe::unitName(unit)));
    auto* unitLabel = new QLabel(tr("単位(&U)"), this);
    unitLabel->setBuddy(m_unit);
    m_form->addRow(unitLabel, m_unit);
    addField(LatheField::ExistingPair, tr("既存の歯車対(&P)"), QStringLiteral("existingPair"),
             QStringLiteral("40, 80"));
    addField(LatheField::Gears, tr("手持ちの換え歯車(&G)"), QStringLiteral("gears"),
             QStringLiteral("20, 25x2, 30"));
    addField(LatheField::LeadScrew, tr("親ねじ(&L)"), QStringLiteral("leadScrew"),
             QStringLiteral("8tpi, 1.5mm"));
    addField(LatheField::Gearbox, tr("ギアボックスの設定(&B)"), QStringLiteral("gearbox"),
             QStringLiteral("0.5mm, 0.75mm, 1mm"));
    FieldEdit* spindle = addField(LatheField::SpindleGears, tr("スピンドル側の歯車(&I)"),
                                  QStringLiteral("spindleGears"), QStringLiteral("40, 30"));
    m_spindleFromChangeGears->setObjectName(QStringLiteral("spindleFromChangeGears"));
    m_form->addRow(QString(), m_spindleFromChangeGears);
    m_fixedGear->setObjectName(QStringLiteral("fixedGear"));
    m_form->addRow(QString(), m_fixedGear);
    addField(LatheField::Module, tr("モジュール(&M)"), QStringLiteral("module"), QString());
    addField(LatheField::DiametralPitch, tr("ダイヤメトラルピッチ(&D)"),
             QStringLiteral("diametralPitch"), QString());
    addField(LatheField::StudDistance, tr("スタッドと親ねじの距離(&S)"),
             QStringLiteral("studDistance"), QStringLiteral("112, 100..120"));
    addField(LatheField::BanjoSlot, tr("バンジョーの溝(&J)"), QStringLiteral("banjoSlot"),
             QStringLiteral("45..95"));
    addField(LatheField::StudClearance, tr("スタッドの逃げ(&T)"), QStringLiteral("studClearance"),
             QString());
    addField(LatheField::LeadScrewClearance, tr("親ねじの逃げ(&R)"),
             QStringLiteral("leadScrewClearance"), QString());
    addField(LatheField::Backlash, tr("バックラッシ(&K)"), QStringLiteral("backlash"), QString());
    addField(LatheField::Studs, tr("中間軸の数"), QStringLiteral("studs"), QStringLiteral("1"));
    addField(LatheField::SecondStudSlot, tr("第2中間軸の届く範囲"),
             QStringLiteral("secondStudSlot"), QStringLiteral("60..120"));
    addField(LatheField::IntermediateStudClearance, tr("中間軸の逃げ"),
             QStringLiteral("intermediateStudClearance"), QString());

    connect(m_unit, &QComboBox::activated, this,
            [this] { edit(LatheField::Unit, m_unit->currentText()); });
    connect(m_spindleFromChangeGears, &QCheckBox::clicked, this, [this, spindle](bool checked) {
        spindle->setEnabled(!checked);
        edit(LatheField::SpindleGears, checked ? kFromChangeGears : spindle->text());
    });
    connect(m_fixedGear, &QCheckBox::clicked, this, [this](bool checked) {
        edit(LatheField::FixedGear, checked ? QStringLiteral("1") : QString());
    });
    connect(&m_lathe, &OpenLathe::documentReplaced, this, &LatheEditor::showDocument);
    connect(&m_lathe, &OpenLathe::stateChanged, this, &LatheEditor::showError);
    showDocument();
    showError();
}

FieldEdit* LatheEditor::addField(LatheField field, const QString& label, const QString& name,
                                 const QString& placeholder) {
    auto* edit = new FieldEdit(name, this);
    edit->lineEdit()->setPlaceholderText(placeholder);
    auto* fieldLabel = new QLabel(label, this);
    fieldLabel->setBuddy(edit->lineEdit());
    m_form->addRow(fieldLabel, edit);
    m_fields.emplace(field, edit);
    connect(edit, &FieldEdit::textEdited, this,
            [this, field](const QString& text) { this->edit(field, text); });
    return edit;
}

void LatheEditor::edit(LatheField field, const QString& text) {
    m_lathe.setFieldText(field, text.toStdString());
}

void LatheEditor::showDocument() {
    const lathe::LatheDocument& document = m_lathe.document();
    const auto text = [&](LatheField field) {
        return QString::fromStdString(document.fieldText(field));
    };
    for (const auto& [field, edit] : m_fields)
        edit->setText(text(field));
    const LengthUnit unit = lathe::parseLengthUnit(document.fieldText(LatheField::Unit))
                                .value_or(LengthUnit::Millimetre);
    m_unit->setCurrentIndex(unit == LengthUnit::Inch ? 1 : 0);
    const bool fromChangeGears = text(LatheField::SpindleGears) == kFromChangeGears;
    m_spindleFromChangeGears->setChecked(fromChangeGears);
    FieldEdit* spindle = m_fields.at(LatheField::SpindleGears);
    spindle->setEnabled(!fromChangeGears);
    if (fromChangeGears)
        spindle->setText(QString());
    m_fixedGear->setChecked(text(LatheField::FixedGear) == QStringLiteral("1"));
}

void LatheEditor::showError() {
    const std::optional<lathe::FieldError>& error = m_lathe.error();
    for (const auto& [field, edit] : m_fields)
        edit->setError(error && error->field == field
                           ? QString::fromStdString(lathe::describe(error->error.reason))
                           : QString());
}
