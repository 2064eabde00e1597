/*
 * Builds the window from the design table, then binds each input box by its object name to its
 * flat index, so that the calc::Form overrides read and write boxes by BoxId. A calculation starts
 * in Command1_Click, which hands this form to calc::Command1_Click. While it runs, processEvents
 * lets queued events through. During those yields, m_calculating drops a second calculate click,
 * and m_ending, set by the quit button or by closing the window, makes processEvents return false
 * so the run stops. The print button grabs the whole window as an image for the default printer.
 */
#include "app/form1.h"

#include <limits>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app/access_key_button.h"
#include "app/app_icon.h"
#include "app/app_texts.h"
#include "app/form1_design.h"
#include "app/readable_colour.h"
#include "app/report_view.h"
#include "app/text_conversion.h"
#include "app/window_printer.h"
#include "calc/form_state.h"
#include "calc/run.h"
#include "ui_common/app_fonts.h"

namespace {

// 9.75 and 12 points at 96 dots per inch.
constexpr int kControlFontPixels = 13;
constexpr int kTitleFontPixels = 16;

const QColor kLightYellow(0xFF, 0xFF, 0xC0);
const QColor kLightCyan(0xC0, 0xFF, 0xFF);

// Integer division that drops any remainder: 1575 twips is 105 pixels and the client area of 10425
// by 7245 twips is 695 by 483.
int pixels(int twips) {
    return twips / kTwipsPerPixel;
}

QLabel* createLabel(const ControlDesign& design, QWidget* parent) {
    auto* label = new QLabel(toQString(design.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLineEdit* createBox(const ControlDesign& design, const QColor& fill, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    // QLineEdit's default limit of 32767 characters would cut longer pasted or loaded text; the
    // largest int lifts it.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setAlignment((design.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // Only the fill is set here; the text colour is chosen later, against this fill, by
    // applyBoxTextColours.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, fill);
    box->setPalette(palette);
    return box;
}

QPushButton* createButton(const ControlDesign& design, QWidget* parent) {
    // AccessKeyButton makes the "&" key in the caption click at once, even during a yield of a
    // run.
    auto* button = new AccessKeyButton(toQString(design.text), parent);
    // Neither Enter nor Esc presses a button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kWindowCaption);
    setWindowIcon(applicationIcon());
    setFont(proportionalFont(kControlFontPixels));
    resize(pixels(kClientWidth), pixels(kClientHeight));
    // Must come first: every findChild below looks up a control that createControls named.
    createControls();

    // A default-constructed FormState holds the design values of the boxes.
    const calc::FormState designValues;
    calc::forEachInputBox([this, &designValues](calc::BoxId box) {
        // The lookup depends on the design's object names matching calc::controlName for every
        // input box.
        QLineEdit* edit = findChild<QLineEdit*>(QString::fromStdString(calc::controlName(box)));
        // The design text is set before textChanged is connected, so start-up values count as no
        // change; later setText calls, such as setFormState from a lathe file, do count.
        edit->setText(toQString(designValues.text(box)));
        const auto index = static_cast<std::size_t>(calc::inputBoxIndex(box));
        m_boxes[index] = edit;
        connect(edit, &QLineEdit::textChanged, this, [this, index] { ++m_changeCounts[index]; });
    });
    // Only after the loop, because applyBoxTextColours walks m_boxes, whose entries are null until
    // then.
    applyBoxTextColours();
    m_text6 = findChild<ReportView*>(QStringLiteral("Text6"));
    m_check1 = findChild<QCheckBox*>(QStringLiteral("Check1"));
    m_command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    connect(m_command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &Form1::Command2_Click);
    connect(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            &Form1::Command3_Click);
}

void Form1::Form_Load() {
    show();
    lineEdit(calc::Text3)->setFocus();
}

void Form1::setFormState(const calc::FormState& state) {
    // Each setText emits textChanged for a changed text, so the change counts rise as if the user
    // had typed.
    calc::forEachInputBox([&](calc::BoxId box) { setText(box, state.text(box)); });
    m_check1->setChecked(state.check1);
}

std::u16string_view Form1::text(calc::BoxId box) const {
    // One slot per box: a view stays valid until the next text() call for the same box overwrites
    // its slot, and views of other boxes are unaffected.
    QString& text = m_textsHandedOut[static_cast<std::size_t>(calc::inputBoxIndex(box))];
    text = lineEdit(box)->text(); // shares the box's text, copies nothing
    return toU16StringView(text);
}

std::optional<std::uint64_t> Form1::changeCount(calc::BoxId box) const {
    Q_ASSERT(box.kind != calc::BoxKind::Text6);
    // The count never resets; a caller can compare two readings to see whether the box changed
    // between them.
    return m_changeCounts[static_cast<std::size_t>(calc::inputBoxIndex(box))];
}

void Form1::setText(calc::BoxId box, std::u16string_view text) {
    lineEdit(box)->setText(toQString(text));
}

void Form1::setReport(std::u16string_view report, std::size_t unchangedPrefix) {
    m_text6->setReport(toQStringView(report), static_cast<qsizetype>(unchangedPrefix));
}

bool Form1::isChecked() const {
    return m_check1->isChecked();
}

void Form1::setCalculateCaption(std::u16string_view caption) {
    m_command1->setText(toQString(caption));
}

// Returns false once m_ending is set, which tells a yielding run to stop without touching the
// window again.
bool Form1::processEvents() {
    QCoreApplication::processEvents();
    return !m_ending;
}

void Form1::showMessage(std::u16string_view text) {
    message(toQString(text));
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the window at a yield ends the application as the quit button does.
    if (m_calculating)
        m_ending = true;
    QWidget::closeEvent(event);
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The desktop theme changed: the boxes' text colour is chosen again against their fills.
    if (event->type() == QEvent::PaletteChange)
        applyBoxTextColours();
}

void Form1::createControls() {
    QWidget* previousInFocusOrder = nullptr;
    for (const ControlDesign& design : form1Design()) {
        // Each ControlKind case assigns a control, so control is set for every kind the enum
        // lists.
        QWidget* control = nullptr;
        switch (design.kind) {
        case ControlKind::Label:
            control = createLabel(design, this);
            break;
        case ControlKind::Title:
            control = createLabel(design, this);
            control->setFont(proportionalFont(kTitleFontPixels));
            break;
        case ControlKind::YellowBox:
            control = createBox(design, kLightYellow, this);
            break;
        case ControlKind::CyanBox:
            control = createBox(design, kLightCyan, this);
            break;
        case ControlKind::CheckBox:
            control = new QCheckBox(this);
            break;
        case ControlKind::Button:
            control = createButton(design, this);
            break;
        case ControlKind::ReportBox:
            control = new ReportView(this);
            control->setFont(fixedPitchFont(kControlFontPixels));
            break;
        }
        // These object names are what the constructor's findChild calls look up.
        control->setObjectName(
            QString::fromUtf8(design.name.data(), static_cast<qsizetype>(design.name.size())));
        control->setGeometry(pixels(design.left), pixels(design.top), pixels(design.width),
                             pixels(design.height));
        // The design lists the controls that take the focus in focus order.
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        // The first focusable control has no predecessor; each later one is chained after the
        // previous, giving the design's order.
        if (previousInFocusOrder)
            setTabOrder(previousInFocusOrder, control);
        previousInFocusOrder = control;
    }
}

// Example: a dark theme's near-white text falls below 4.5 : 1 against light yellow, so that box
// gets black text; a light theme's black text is kept.
void Form1::applyBoxTextColours() {
    const QColor systemText = palette().color(QPalette::Text);
    for (QLineEdit* box : m_boxes) {
        QPalette boxPalette = box->palette();
        boxPalette.setColor(QPalette::Text,
                            readableTextColour(systemText, boxPalette.color(QPalette::Base)));
        box->setPalette(boxPalette);
    }
}

QLineEdit* Form1::lineEdit(calc::BoxId box) const {
    // Text6 is the report box, which has no place in m_boxes.
    Q_ASSERT(box.kind != calc::BoxKind::Text6);
    return m_boxes[static_cast<std::size_t>(calc::inputBoxIndex(box))];
}

void Form1::message(const QString& text) {
    // exec runs a nested event loop, so a dialog shown during a run is itself a yield.
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok, this);
    box.exec();
}

void Form1::Command1_Click() {
    // A click at a yield of the run in progress is ignored rather than starting a nested run.
    if (m_calculating)
        return;
    // Set before the run and cleared after it, so that any click arriving during a yield sees the
    // run in progress.
    m_calculating = true;
    calc::Command1_Click(*this);
    m_calculating = false;
}

void Form1::Command2_Click() {
    // grab renders the window as it shows now, boxes and report included.
    switch (printOnDefaultPrinter(grab().toImage())) {
    case PrintOutcome::Printed:
        break;
    case PrintOutcome::NoDefaultPrinter:
        message(kNoDefaultPrinterMessage);
        break;
    case PrintOutcome::Failed:
        message(kPrintFailedMessage);
        break;
    }
}

void Form1::Command3_Click() {
    // Ends the application at once, also at a yield of a run: no closing question, and a run in
    // progress touches the window no more.
    m_ending = true;
    // Hidden before quitting, so that a run still on the stack is not seen drawing into the
    // window.
    hide();
    QCoreApplication::quit();
}
