/*
 * Builds the form that says which threads to chart, and reads it back as a ThreadChoice. The
 * constructor fills a checkable list from builtInSeries, keeping each series' name under a data
 * role. It also sets up the pitch, tolerance and over fields, the starts spinner and the fitting
 * box, and forwards every edit as choiceChanged. The caller reads choice(), hands any ChoiceErrors
 * back through showErrors, and enables the fitting box with setFitKnown.
 */
#include "chart_window/threads_panel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "chart/series.h"
#include "chart_window/field_edit.h"
#include "chart_window/lathe_fault_text.h"
#include "chart_window/phrase_text.h"
#include "chart_window/series_heading.h"

namespace chart_window {

namespace {

using phrases::Phrase;

// The role under which a series item keeps the series' name.
constexpr int kSeriesNameRole = Qt::UserRole;

// A label whose access key moves focus to `buddy`.
QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ThreadsPanel::ThreadsPanel(output::Language language, QWidget* parent)
    : QWidget(parent), m_series(new QListWidget(this)),
      m_ownPitches(new FieldEdit(QStringLiteral("ownPitches"), this)),
      m_tolerance(new FieldEdit(QStringLiteral("tolerance"), this)),
      m_over(new FieldEdit(QStringLiteral("over"), this)), m_starts(new QSpinBox(this)),
      m_onlyFitting(new QCheckBox(tr("掛かる歯車列だけ(&Y)"), this)), m_language(language) {
    m_series->setObjectName(QStringLiteral("series"));
    m_series->setAccessibleName(tr("ねじの系列"));
    // One checkable item per built-in series, each ticked at first. The shown text is the
    // localized heading; choice() reads the series' name from the data role instead.
    for (const chart::Series& series : chart::builtInSeries()) {
        auto* item = new QListWidgetItem(seriesHeading(series.name, language), m_series);
        item->setData(
            kSeriesNameRole,
            QString::fromUtf8(series.name.data(), static_cast<qsizetype>(series.name.size())));
        // The whole heading, in the window's language, where the list is narrower.
        item->setToolTip(item->text());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Only a placeholder: the text stays empty, which chartRequest takes as no own pitches.
    m_ownPitches->lineEdit()->setPlaceholderText(QStringLiteral("1.5, 19tpi, m1.5, 24dp"));
    // The same text as ThreadChoice's default tolerance, so a fresh panel and a default choice
    // agree.
    m_tolerance->setText(QStringLiteral("0.05%"));
    m_over->lineEdit()->setPlaceholderText(tr("空欄: 25 mm(インチの旋盤は 1 in)"));
    m_starts->setObjectName(QStringLiteral("starts"));
    // The number of starts runs from 1 to 100.
    m_starts->setRange(1, 100);
    m_onlyFitting->setObjectName(QStringLiteral("onlyFitting"));

    auto* form = new QFormLayout(this);
    // Fields widen with the panel, and a row too narrow for its label and field puts the label
    // above the field.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // The series label gets a row of its own, and the list then spans the full width below it.
    form->addRow(buddyLabel(tr("ねじの系列(&Q)"), m_series, this));
    form->addRow(m_series);
    // The buddy is the FieldEdit's inner line edit, so the access key puts the caret in the text.
    form->addRow(buddyLabel(ownPitchesLabel(), m_ownPitches->lineEdit(), this), m_ownPitches);
    form->addRow(buddyLabel(toleranceLabel(), m_tolerance->lineEdit(), this), m_tolerance);
    form->addRow(buddyLabel(overLabel(), m_over->lineEdit(), this), m_over);
    form->addRow(buddyLabel(tr("条数(&A)"), m_starts, this), m_starts);
    form->addRow(m_onlyFitting);

    // itemChanged also fires when a series is ticked or unticked, so each tick counts as a change.
    connect(m_series, &QListWidget::itemChanged, this, &ThreadsPanel::choiceChanged);
    connect(m_ownPitches, &FieldEdit::textEdited, this, &ThreadsPanel::choiceChanged);
    connect(m_tolerance, &FieldEdit::textEdited, this, &ThreadsPanel::choiceChanged);
    connect(m_over, &FieldEdit::textEdited, this, &ThreadsPanel::choiceChanged);
    connect(m_starts, &QSpinBox::valueChanged, this, &ThreadsPanel::choiceChanged);
    connect(m_onlyFitting, &QCheckBox::toggled, this, &ThreadsPanel::choiceChanged);
}

QString ThreadsPanel::ownPitchesLabel() {
    return tr("自分のピッチ(&W)");
}

QString ThreadsPanel::toleranceLabel() {
    return tr("許容差(&O)");
}

QString ThreadsPanel::overLabel() {
    // Every letter is taken: the one field without one has a digit.
    return tr("かみ合い長さ(&1)");
}

// Ticked series in list order, by the name kept under kSeriesNameRole rather than the shown
// heading.
ThreadChoice ThreadsPanel::choice() const {
    ThreadChoice choice;
    for (int i = 0; i < m_series->count(); ++i)
        if (const QListWidgetItem* item = m_series->item(i); item->checkState() == Qt::Checked)
            choice.series.push_back(item->data(kSeriesNameRole).toString().toStdString());
    choice.ownPitches = m_ownPitches->text().toStdString();
    choice.tolerance = m_tolerance->text().toStdString();
    choice.over = m_over->text().toStdString();
    choice.starts = m_starts->value();
    // A disabled box counts as unticked even while checked, so a lathe without a geometry drops
    // the filter and keeps the user's tick for later.
    choice.onlyFitting = m_onlyFitting->isEnabled() && m_onlyFitting->isChecked();
    return choice;
}

// Each of the three text fields gets its own reason or an empty string. The reason nests the
// field's label without its access key, the trimmed and quoted value at fault, and what the field
// takes.
void ThreadsPanel::showErrors(const std::vector<ChoiceError>& errors) {
    // The field by its label, the value at fault and what the field takes, as a lathe field's.
    const auto reason = [&](ChoiceField field, const QString& label, Phrase takes) {
        // Only the first error for a field is shown.
        for (const ChoiceError& error : errors)
            if (error.field == field)
                return phraseText(
                    m_language, Phrase::LatheFault, withoutAccessKey(label),
                    phraseText(
                        m_language, Phrase::ValueDoesNotRead,
                        quotedValue(QString::fromStdString(error.value).trimmed(), m_language),
                        phraseText(m_language, takes)));
        // The empty string is what a field without an error gets, which clears its mark.
        return QString();
    };
    m_ownPitches->setError(
        reason(ChoiceField::OwnPitches, ownPitchesLabel(), Phrase::TakesOwnPitches));
    m_tolerance->setError(reason(ChoiceField::Tolerance, toleranceLabel(), Phrase::TakesTolerance));
    m_over->setError(reason(ChoiceField::Over, overLabel(), Phrase::TakesPositiveLength));
}

// choice() reads this enabled state, so it decides whether the fitting box counts.
void ThreadsPanel::setFitKnown(bool known) {
    m_onlyFitting->setEnabled(known);
}

} // namespace chart_window
