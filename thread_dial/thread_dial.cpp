#include "thread_dial/thread_dial.h"

#include <numeric>

namespace thread_dial {
namespace {

// The denominator of the fraction whole / marks in lowest terms.
long denominatorOver(long whole, long marks) {
    return marks / std::gcd(whole % marks, marks);
}

// The step between safe marks of a dial gear of `teeth`, or 0 when no mark is safe, for a lead
// screw of a/b leads (in lowest terms). In machine integers: a chart asks this of every row.
long safeStep(const mpq_class& leadsPerTooth, long teeth, long marks) {
    // A turn, teeth·a/b leads, is whole only where b divides the teeth, as a and b are coprime.
    const mpz_class& b = leadsPerTooth.get_den();
    if (b > teeth || teeth % b.get_si() != 0)
        return 0;
    const auto aModMarks = static_cast<long>(
        mpz_fdiv_ui(leadsPerTooth.get_num_mpz_t(), static_cast<unsigned long>(marks)));
    const long turnModMarks = (teeth / b.get_si()) % marks * aModMarks % marks;
    // A mark is turn/marks leads and teeth/marks teeth: the fewest marks that make both whole.
    return std::lcm(denominatorOver(turnModMarks, marks), denominatorOver(teeth, marks));
}

} // namespace

Advice halfNutAdvice(const mpq_class& leadScrewPitch, std::span<const int> gears, int marks,
                     const mpq_class& lead) {
    const mpq_class leadsPerTooth = leadScrewPitch / lead;
    if (leadsPerTooth.get_den() == 1)
        return {.closing = Closing::Anywhere, .step = 1};
    Advice best;
    for (const int teeth : gears) {
        const int step = static_cast<int>(safeStep(leadsPerTooth, teeth, marks));
        const bool better = step != 0 && (best.step == 0 || step < best.step ||
                                          (step == best.step && teeth < best.gear));
        if (better)
            best = {.closing = Closing::OnMarks, .gear = teeth, .step = step};
    }
    return best;
}

} // namespace thread_dial
