#include "calc/run.h"

#include <cstdint>
#include <functional>
#include <optional>

#include "calc/gear_lists.h"
#include "calc/number_text.h"
#include "calc/report.h"
#include "calc/search_pass.h"
#include "calc/texts.h"

namespace calc {
namespace {

constexpr std::int16_t kNoTrialGear = 11; // teeth of the coming trial gear; 11: none yet
constexpr std::int16_t kLastTrialTeeth = 200;
constexpr int kMaxExamples = 5;
constexpr std::size_t kProgressWidth = 30;

class CalculationRun {
public:
    CalculationRun(Form& form, RunListener* listener) : m_form(form), m_listener(listener) {}

    // Returns how the run ended; when a yield stopped it, it has left the form as it was.
    RunOutcome execute();

private:
    enum class Next { Pass, Done };

    void writeHeader();
    // Decides after each pass whether the run ends or tries the next trial gear.
    Next afterPass(int matchCount, RunOutcome& outcome);
    void putProgressNotice();
    void putTrialGear();
    void removeTrialGear();
    void search();

    Form& m_form;
    RunListener* m_listener;
    Report m_report;
    GearList m_gears;
    PitchList m_pitches;
    std::int16_t m_trialTeeth = kNoTrialGear;
    int m_exampleCount = 0;
    bool m_noMatchNoticeShown = false;
    BoxId m_trialBox = Text1(0);
    std::u16string m_trialBoxText; // what the user had in the trial gear's box
    // Numbers under which a whole pass has shown that no train of the entered gears fits.
    std::optional<PassInputs> m_enteredGearsFitNothing;
    int m_matchCount = 0;
};

RunOutcome CalculationRun::execute() {
    m_gears = ReadGearList(m_form);
    m_pitches = ReadPitchList(m_form);
    writeHeader();
    if (m_form.text(Text1(0)).empty()) {
        m_report.publish(m_form);
        m_form.showMessage(kNoSpindleGearMessage);
        return RunOutcome::NoSpindleGear;
    }
    // The trial gear always takes the slot after the entered gears, and the box of that index.
    m_trialBox = Text1(m_gears.lastGear + 1);
    m_trialBoxText = m_form.text(m_trialBox);
    RunOutcome outcome = RunOutcome::AllFound;
    do {
        m_report.publish(m_form);
        if (!m_form.processEvents())
            return RunOutcome::Stopped;
        search();
    } while (afterPass(m_matchCount, outcome) == Next::Pass);
    m_report.publish(m_form);
    return outcome;
}

void CalculationRun::writeHeader() {
    std::u16string pitchLine(kHeaderPitch);
    pitchLine += m_form.text(Text3);
    pitchLine += kHeaderTolerance;
    pitchLine += m_form.text(Text4);
    m_report.appendLine(pitchLine);
    m_report.appendLine(kHeaderColumns);
}

void CalculationRun::search() {
    const PassInputs inputs = ReadPassInputs(m_form);
    const bool withTrial = m_trialTeeth > kNoTrialGear;
    const int trialSlot = withTrial ? m_gears.lastGear : -1;
    // Trains without the trial gear are those of a pass that already found nothing, as long as
    // no number they depend on was changed at a yield; then only the trial gear's trains count.
    const bool onlyTrialTrains = withTrial && trialSlot >= 2 && m_enteredGearsFitNothing &&
                                 m_enteredGearsFitNothing->sameNumbers(inputs);
    std::function<void(const ListedTrain&)> listed;
    if (m_listener)
        listed = [this, withTrial](ListedTrain train) {
            train.trialTeeth = withTrial ? m_trialTeeth : 0;
            train.example = withTrial ? m_exampleCount + 1 : 0;
            m_listener->trainListed(train);
        };
    const PassResult result =
        SearchPass(inputs, m_gears, m_pitches, trialSlot, onlyTrialTrains, m_report, listed);
    if (!onlyTrialTrains) {
        if (result.enteredGearsFit)
            m_enteredGearsFitNothing.reset();
        else
            m_enteredGearsFitNothing = inputs;
    }
    m_matchCount = result.matchCount;
}

CalculationRun::Next CalculationRun::afterPass(int matchCount, RunOutcome& outcome) {
    if (matchCount > 0) {
        if (m_trialTeeth == kNoTrialGear) {
            m_report.appendLine(kAllFound);
            outcome = RunOutcome::AllFound;
            return Next::Done;
        }
        if (++m_exampleCount >= kMaxExamples) {
            outcome = RunOutcome::FiveExamples;
            m_report.appendLine(kFiveExamples);
            removeTrialGear();
            m_gears.slot[static_cast<std::size_t>(m_gears.lastGear)] = 0;
            --m_gears.lastGear;
            return Next::Done;
        }
    }
    if (m_trialTeeth > kNoTrialGear)
        --m_gears.lastGear; // the trial gear of the pass just made leaves the list
    ++m_trialTeeth;
    if (m_trialTeeth > kLastTrialTeeth) {
        outcome = RunOutcome::TriedUpTo200;
        removeTrialGear();
        m_gears.slot[static_cast<std::size_t>(m_gears.lastGear + 1)] = 0;
        if (m_exampleCount == 0) {
            for (std::u16string_view line : kNothingUpTo200)
                m_report.appendLine(line);
        } else {
            for (std::u16string_view line : kNoMoreUpTo200)
                m_report.appendLine(line);
        }
        return Next::Done;
    }
    putProgressNotice();
    putTrialGear();
    return Next::Pass;
}

void CalculationRun::putProgressNotice() {
    std::u16string line(kExampleLabel);
    AppendNumber(line, m_exampleCount + 1);
    line += kTeethLabel;
    AppendNumber(line, m_trialTeeth);
    if (m_exampleCount == 0 && !m_noMatchNoticeShown) {
        m_report.appendLine(kNoTrain);
        m_report.appendLine(line);
        m_noMatchNoticeShown = true;
        return;
    }
    line.resize(kProgressWidth, u' ');
    m_report.putProgressLine(line);
}

void CalculationRun::putTrialGear() {
    m_form.setText(m_trialBox, FormatNumber(m_trialTeeth));
    ++m_gears.lastGear;
    m_gears.slot[static_cast<std::size_t>(m_gears.lastGear)] = m_trialTeeth;
}

// The trial gear's box gets back what the user had typed there before the run.
void CalculationRun::removeTrialGear() {
    m_form.setText(m_trialBox, m_trialBoxText);
}

} // namespace

void Command1_Click(Form& form, RunListener* listener) {
    form.setCalculateCaption(kCalculatingCaption);
    const RunOutcome outcome = CalculationRun(form, listener).execute();
    if (outcome != RunOutcome::Stopped)
        form.setCalculateCaption(kCalculateCaption);
    if (listener)
        listener->runEnded(outcome);
}

} // namespace calc
