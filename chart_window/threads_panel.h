#pragma once

#include <vector>

#include <QWidget>

#include "chart_window/thread_choice.h"
#include "output/language.h"

class QCheckBox;
class QListWidget;
class QSpinBox;

namespace chart_window {

class FieldEdit;

// Which threads to chart and how closely: the built-in series (every one ticked at first), the
// user's own pitches, the tolerance, the length the lead error is shown over, the starts and
// whether only trains that fit count. Tells of every change at once.
class ThreadsPanel : public QWidget {
    Q_OBJECT
public:
    // The series named, and a value quoted, in `language`.
    explicit ThreadsPanel(output::Language language, QWidget* parent = nullptr);

    ThreadChoice choice() const;
    // Marks the fields of `errors`, and clears the others' marks.
    void showErrors(const std::vector<ChoiceError>& errors);
    // "Only trains that fit" means something only with the lathe's geometry.
    void setFitKnown(bool known);

signals:
    void choiceChanged();

private:
    static QString ownPitchesLabel();
    static QString toleranceLabel();
    static QString overLabel();

    QListWidget* m_series;
    FieldEdit* m_ownPitches;
    FieldEdit* m_tolerance;
    FieldEdit* m_over;
    QSpinBox* m_starts;
    QCheckBox* m_onlyFitting;
    output::Language m_language;
};

} // namespace chart_window
