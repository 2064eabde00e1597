#include "calc/run.h"

#include <functional>
#include <optional>

#include "calc/gear_lists.h"
#include "calc/number_text.h"
#include "calc/report.h"
#include "calc/search_pass.h"
#include "calc/texts.h"
#include "calc/trial_gear.h"

namespace calc {
namespace {

constexpr int kNoTrialGear = kFirstTrialTeeth - 1; // teeth of the coming trial gear: none yet
constexpr std::size_t kProgressWidth = 30;

class CalculationRun {
public:
    CalculationRun(Form& form, RunListener* listener)
        : m_form(form), m_listener(listener), m_report(form.reportSink()) {}

    // Returns how the run ended; when a yield stopped it, it has left the form as it was.
    RunOutcome execute();

private:
    void writeHeader();
    // The pass over the entered gears and, from the second pass on, the trial gear.
    PassResult search();
    // Decides after each pass whether the run ends, and how, or tries the next trial gear.
    std::optional<RunOutcome> afterPass(int matchCount);
    void putProgressNotice();
    // The trial gear's box gets back what the user had typed there before the run.
    void restoreTrialBox();

    Form& m_form;
    RunListener* m_listener;
    Report m_report;
    PassInputsReader m_inputs;
    SearchPasses m_search;
    GearList m_entered; // as read at the start; the trial gear is added per pass
    PitchList m_pitches;
    int m_trialTeeth = kNoTrialGear;
    int m_exampleCount = 0;
    bool m_noMatchNoticeShown = false;
    BoxId m_trialBox = Text1(0);
    std::u16string m_trialBoxText; // what the user had in the trial gear's box
    // Numbers under which a whole pass has shown that no train of the entered gears fits.
    std::optional<PassInputs> m_enteredGearsFitNothing;
};

RunOutcome CalculationRun::execute() {
    m_entered = readGearList(m_form);
    m_pitches = readPitchList(m_form);
    writeHeader();
    if (m_form.text(Text1(0)).empty()) {
        m_report.finish(m_form);
        m_form.showMessage(kNoSpindleGearMessage);
        return RunOutcome::NoSpindleGear;
    }
    m_trialBox = trialBox(m_entered);
    m_trialBoxText = m_form.text(m_trialBox);
    for (;;) {
        m_report.publish(m_form);
        if (!m_form.processEvents())
            return RunOutcome::Stopped;
        if (const std::optional<RunOutcome> outcome = afterPass(search().matchCount)) {
            m_report.finish(m_form);
            return *outcome;
        }
    }
}

void CalculationRun::writeHeader() {
    // Straight into the report, which grows once: the boxes may hold megabytes.
    const std::u16string_view pitch = m_form.text(Text3);
    const std::u16string_view tolerance = m_form.text(Text4);
    m_report.reserve(kHeaderPitch.size() + pitch.size() + kHeaderTolerance.size() +
                     tolerance.size() + kHeaderColumns.size() + 2 * kLineEnd.size());
    m_report.append(kHeaderPitch);
    m_report.append(pitch);
    m_report.append(kHeaderTolerance);
    m_report.appendLine(tolerance);
    m_report.appendLine(kHeaderColumns);
}

PassResult CalculationRun::search() {
    const PassInputs& inputs = m_inputs.read(m_form);
    const bool withTrial = m_trialTeeth > kNoTrialGear;
    const GearList gears = withTrial ? withTrialGear(m_entered, m_trialTeeth) : m_entered;
    // Trains without the trial gear are those of a pass that already found nothing, as long as no
    // number they depend on was changed at a yield.
    PassScope scope;
    if (withTrial)
        scope = trialScope(m_entered, m_enteredGearsFitNothing &&
                                          m_enteredGearsFitNothing->sameNumbers(inputs));
    std::function<void(const ListedTrain&)> listed;
    if (m_listener)
        listed = [this, withTrial](ListedTrain train) {
            train.trialTeeth = withTrial ? m_trialTeeth : 0;
            train.example = withTrial ? m_exampleCount + 1 : 0;
            m_listener->trainListed(train);
        };
    const PassResult result = m_search.pass(inputs, gears, m_pitches, scope, m_report, listed);
    if (!scope.onlyTrialTrains) {
        if (result.enteredGearsFit)
            m_enteredGearsFitNothing.reset();
        else
            m_enteredGearsFitNothing = inputs;
    }
    return result;
}

std::optional<RunOutcome> CalculationRun::afterPass(int matchCount) {
    if (matchCount > 0) {
        if (m_trialTeeth == kNoTrialGear) {
            m_report.appendLine(kAllFound);
            return RunOutcome::AllFound;
        }
        if (++m_exampleCount >= kMaxExamples) {
            m_report.appendLine(kFiveExamples);
            restoreTrialBox();
            return RunOutcome::FiveExamples;
        }
    }
    ++m_trialTeeth;
    if (m_trialTeeth > kLastTrialTeeth) {
        restoreTrialBox();
        if (m_exampleCount == 0) {
            for (std::u16string_view line : kNothingUpTo200)
                m_report.appendLine(line);
        } else {
            for (std::u16string_view line : kNoMoreUpTo200)
                m_report.appendLine(line);
        }
        return RunOutcome::TriedUpTo200;
    }
    putProgressNotice();
    m_form.setText(m_trialBox, FormatNumber(m_trialTeeth));
    return std::nullopt;
}

void CalculationRun::putProgressNotice() {
    std::u16string line(kExampleLabel);
    appendNumber(line, m_exampleCount + 1);
    line += kTeethLabel;
    appendNumber(line, m_trialTeeth);
    if (m_exampleCount == 0 && !m_noMatchNoticeShown) {
        m_report.appendLine(kNoTrain);
        m_report.appendLine(line);
        m_noMatchNoticeShown = true;
        return;
    }
    line.resize(kProgressWidth, u' ');
    m_report.putProgressLine(line);
}

void CalculationRun::restoreTrialBox() {
    m_form.setText(m_trialBox, m_trialBoxText);
}

} // namespace

RunOutcome Command1_Click(Form& form, RunListener* listener) {
    form.setCalculateCaption(kCalculatingCaption);
    const RunOutcome outcome = CalculationRun(form, listener).execute();
    if (outcome != RunOutcome::Stopped)
        form.setCalculateCaption(kCalculateCaption);
    if (listener)
        listener->runEnded(outcome);
    return outcome;
}

} // namespace calc
