/*
 * Builds exact rational readings of the boxes a run reads and maps a listed train's doubles back
 * onto them. The constructor stores each gear, setting and spindle box as its double paired with
 * its exact value. find() looks a double up among those pairs and gives up when that double has no
 * single exact value. pitch() looks up every value the train uses and multiplies the exact
 * matches.
 */
#include "chart/exact_train.h"

#include "calc/gear_lists.h"
#include "calc/state_form.h"
#include "train_search/exact_values.h"

namespace chart {

ExactTrains::ExactTrains(const calc::FormState& form,
                         const std::vector<lathe::GivenSetting>& givenSettings,
                         lathe::LengthUnit unit) {
    const calc::StateForm reader(form);
    const calc::GearList gears = calc::readGearList(reader);
    // Slots 0 and 1 are included too, so a train gear whose teeth match the existing spindle or
    // lead-screw box still finds its exact value.
    for (int i = 0; i <= gears.lastGear; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        m_gears.push_back({gears.slot[slot], train_search::exactBoxValue(form.text1[slot])});
    }
    const calc::PitchList pitches = calc::readPitchList(reader);
    for (int j = 0; j <= pitches.lastPitch; ++j) {
        const auto slot = static_cast<std::size_t>(j);
        m_settings.push_back({pitches.slot[slot], train_search::exactSetting(j, form.text2[slot],
                                                                             givenSettings, unit)});
    }
    // The spindle boxes end at the first empty text; any boxes after it are not read.
    for (const std::u16string& text : form.text5) {
        if (text.empty())
            break;
        m_spindles.emplace_back(text, train_search::exactBoxValue(text));
    }
    m_leadScrew = train_search::exactBoxValue(form.text1[1]);
    m_existingSpindle = train_search::exactBoxValue(form.text1[0]);
}

std::optional<mpq_class> ExactTrains::find(const std::vector<Reading>& readings, double value,
                                           const Reading* extra) {
    std::optional<mpq_class> found;
    bool seen = false;
    // Returns false to abort the whole lookup: either a reading of this double has no exact value,
    // or it has a different exact value from one already seen. Readings of other doubles are
    // passed over. For example, "0.1" and "0.10000000000000001" read as the same double but as
    // different rationals, so that double gives nothing.
    auto consider = [&](const Reading& reading) {
        if (reading.value != value)
            return true;
        if (!reading.exact || (seen && found != reading.exact))
            return false;
        found = reading.exact;
        seen = true;
        return true;
    };
    for (const Reading& reading : readings)
        if (!consider(reading))
            return std::nullopt;
    if (extra && !consider(*extra))
        return std::nullopt;
    // Empty as well when no reading has this double.
    return found;
}

std::optional<mpq_class> ExactTrains::setting(double value) const {
    return find(m_settings, value);
}

std::optional<mpq_class> ExactTrains::pitch(const calc::ListedTrain& train) const {
    std::optional<mpq_class> spindle;
    // Spindles are matched by their text, not their double; if several boxes share the text, the
    // last one wins.
    for (const auto& [text, exact] : m_spindles)
        if (text == train.spindleText)
            spindle = exact;
    // The trial gear is one more gear of the list during a new-gear pass.
    const Reading trial{static_cast<double>(train.trialTeeth), mpq_class(train.trialTeeth)};
    // A trialTeeth of 0 means the train has no trial gear, so there is no extra reading.
    const Reading* extra = train.trialTeeth > 0 ? &trial : nullptr;
    const std::optional<mpq_class> setting = find(m_settings, train.setting);
    const std::optional<mpq_class> driver = find(m_gears, train.driverGear, extra);
    const std::optional<mpq_class> driven = find(m_gears, train.drivenGear, extra);
    const std::optional<mpq_class> leadScrewGear =
        train.fixed ? m_leadScrew : find(m_gears, train.leadScrewGear, extra);
    if (!spindle || !setting || !driver || !driven || !leadScrewGear || !m_leadScrew ||
        !m_existingSpindle)
        return std::nullopt;
    // A zero divisor, such as a box reading "0", gives nothing rather than dividing by zero.
    const mpq_class divisor = *driven * *leadScrewGear * *m_existingSpindle;
    if (divisor == 0)
        return std::nullopt;
    return *spindle * *setting * *driver * *m_leadScrew / divisor;
}

} // namespace chart
