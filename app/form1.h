#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QWidget>

#include "calc/form.h"
#include "calc/form_state.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class ReportView;

// The application's only window: every input of the calculation, the report box, the calculate,
// print and quit buttons and the title line, in a fixed layout. Its boxes are the form that a
// calculation run reads and writes.
class Form1 final : public QWidget, public calc::Form {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // Start-up: shows the window, then puts the keyboard focus into the pitch-to-cut box.
    void Form_Load();
    // Sets every input box and Check1 from `state` (not the report box).
    void setFormState(const calc::FormState& state);

    std::u16string_view text(calc::BoxId box) const override;
    std::optional<std::uint64_t> changeCount(calc::BoxId box) const override;
    void setText(calc::BoxId box, std::u16string_view text) override;
    void setReport(std::u16string_view report, std::size_t unchangedPrefix) override;
    bool isChecked() const override;
    void setCalculateCaption(std::u16string_view caption) override;
    bool processEvents() override;
    void showMessage(std::u16string_view text) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    // The boxes keep their light fills under any theme; their text stays readable on them.
    void applyBoxTextColours();
    QLineEdit* lineEdit(calc::BoxId box) const;
    void message(const QString& text);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The input boxes by their flat index (calc::inputBoxIndex).
    std::array<QLineEdit*, calc::kInputBoxCount> m_boxes{};
    std::array<std::uint64_t, calc::kInputBoxCount> m_changeCounts{}; // textChanged, per box
    // The texts text() has handed out views of, kept so that the views stay valid.
    mutable std::array<QString, calc::kInputBoxCount> m_textsHandedOut;
    ReportView* m_text6 = nullptr;
    QCheckBox* m_check1 = nullptr;
    QPushButton* m_command1 = nullptr;

    bool m_calculating = false; // a run is in progress (and yielding, when events arrive)
    bool m_ending = false;      // the application is ending: a yielding run must stop at once
};
