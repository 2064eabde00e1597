#include "thread_dial/thread_dial.h"

#include <numeric>

namespace thread_dial {
namespace {

bool whole(const mpq_class& value) {
    return value.get_den() == 1;
}

// The denominator of a fraction whose denominator divides a dial's marks, as an int.
int denominator(const mpq_class& value) {
    return static_cast<int>(value.get_den().get_si());
}

// The step between safe marks of a dial gear of `teeth`, or 0 when no mark is safe.
int safeStep(const mpq_class& leadsPerTooth, int teeth, int marks) {
    const mpq_class leadsPerTurn = leadsPerTooth * teeth;
    if (!whole(leadsPerTurn))
        return 0;
    // Both denominators divide `marks`, as a whole turn is whole teeth and whole leads.
    const int wholeLeads = denominator(leadsPerTurn / marks);
    const int wholeTeeth = denominator(mpq_class(teeth) / marks);
    return std::lcm(wholeLeads, wholeTeeth);
}

} // namespace

Advice halfNutAdvice(const mpq_class& leadScrewPitch, std::span<const int> gears, int marks,
                     const mpq_class& lead) {
    const mpq_class leadsPerTooth = leadScrewPitch / lead;
    if (whole(leadsPerTooth))
        return {.closing = Closing::Anywhere, .step = 1};
    Advice best;
    for (const int teeth : gears) {
        const int step = safeStep(leadsPerTooth, teeth, marks);
        const bool better = step != 0 && (best.step == 0 || step < best.step ||
                                          (step == best.step && teeth < best.gear));
        if (better)
            best = {.closing = Closing::OnMarks, .gear = teeth, .step = step};
    }
    return best;
}

} // namespace thread_dial
