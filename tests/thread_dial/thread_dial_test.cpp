#include "thread_dial/thread_dial.h"

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using thread_dial::Advice;
using thread_dial::Closing;
using thread_dial::halfNutAdvice;

constexpr Advice kAnywhere{Closing::Anywhere, 0, 1};
constexpr Advice kKeepClosed{Closing::KeepClosed, 0, 0};

constexpr Advice onMarks(int gear, int step) {
    return {Closing::OnMarks, gear, step};
}

// `text` read as an exact fraction, "1/8" or "3".
mpq_class q(const char* text) {
    mpq_class value(text);
    value.canonicalize();
    return value;
}

struct Case {
    std::string name;
    mpq_class leadScrew;
    std::vector<int> gears;
    int marks;
    mpq_class lead;
    Advice advice;
};

// Worked by hand: P the lead screw's pitch, L the lead, N the gear's teeth, M the marks. A mark
// is N/M teeth and N·P/(M·L) leads; the step is the fewest marks giving whole teeth and leads.
TEST(HalfNutAdvice, CasesWorkedByHand) {
    const std::vector<Case> cases = {
        // Inch lathe, 8 TPI screw (P = 1/8 in), a 16-tooth dial of 8 marks (a mark: 2 teeth).
        // 12 TPI: P/L = 12/8, not whole; N·P/L = 24 leads a turn; a mark 3 leads: any mark.
        {"12 TPI", q("1/8"), {16}, 8, q("1/12"), onMarks(16, 1)},
        // 10 TPI: N·P/L = 20 leads a turn; a mark 5/2 leads, two marks 5: every second mark.
        {"10 TPI", q("1/8"), {16}, 8, q("1/10"), onMarks(16, 2)},
        // 9 TPI: N·P/L = 18; a mark 9/4 leads, four marks 9: every fourth mark.
        {"9 TPI", q("1/8"), {16}, 8, q("1/9"), onMarks(16, 4)},
        // 11.5 TPI: N·P/L = 23; a mark 23/8 leads, whole only after eight: the same mark.
        {"11.5 TPI", q("1/8"), {16}, 8, q("2/23"), onMarks(16, 8)},
        // 1.5 mm = 15/254 in: P/L = 127/60, N·P/L = 508/15 not whole: no mark is safe.
        {"1.5 mm", q("1/8"), {16}, 8, q("15/254"), kKeepClosed},
        // 16 TPI: P/L = 2, whole: every place the half-nut can close is in the groove.
        {"16 TPI", q("1/8"), {16}, 8, q("1/16"), kAnywhere},
        // 24 TPI of two starts: lead 1/12 in, as 12 TPI (24 TPI of one start would be anywhere).
        {"2-start 24 TPI", q("1/8"), {16}, 8, q("1/12"), onMarks(16, 1)},
        // A 1.5 mm screw, dial gears of 28, 30 and 32 teeth, 8 marks (3.5, 3.75 and 4 teeth).
        // 1 mm: P/L = 3/2. 28: 42 leads a turn, a mark 21/4: 4 marks. 30: 45, a mark 45/8: 8.
        // 32: 48, a mark 6 leads and 4 teeth: any mark.
        {"1 mm", q("3/2"), {28, 30, 32}, 8, q("1"), onMarks(32, 1)},
        // 1.25 mm: P/L = 6/5. 28: 168/5 and 32: 192/5 not whole. 30: 36 leads, a mark 9/2
        // leads and 15/4 teeth: 4 marks.
        {"1.25 mm", q("3/2"), {28, 30, 32}, 8, q("5/4"), onMarks(30, 4)},
        // 1.75 mm: P/L = 6/7. 30: 180/7 and 32: 192/7 not whole. 28: 24, a mark 3 leads and
        // 7/2 teeth: 2 marks.
        {"1.75 mm", q("3/2"), {28, 30, 32}, 8, q("7/4"), onMarks(28, 2)},
        // 2 mm: P/L = 3/4. 28: 21, a mark 21/8: 8 marks. 30: 45/2 not whole. 32: 24, a mark 3:
        // any mark.
        {"2 mm", q("3/2"), {28, 30, 32}, 8, q("2"), onMarks(32, 1)},
        // 0.75 mm: P/L = 2: anywhere, whichever gear is fitted.
        {"0.75 mm", q("3/2"), {28, 30, 32}, 8, q("3/4"), kAnywhere},
        // 8 TPI = 127/40 mm: P/L = 60/127, and 127 divides none of 28, 30, 32: keep closed.
        {"8 TPI on 1.5 mm", q("3/2"), {28, 30, 32}, 8, q("127/40"), kKeepClosed},
        // 1 mm with gears of 32 and 16: both give 3 leads and 2 or 4 teeth a mark, any mark:
        // the smaller gear.
        {"a tie", q("3/2"), {32, 16}, 8, q("1"), onMarks(16, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(halfNutAdvice(c.leadScrew, c.gears, c.marks, c.lead), c.advice);
    }
}

// The lathe itself, in exact arithmetic: the spindle's phase s (turns), the screw's θ = s·L/P
// (the train), the carriage at x. The dial gear meshes the screw, so it turns a tooth per screw
// turn and back a tooth per P the carriage moves: it reads θ - x/P teeth (mod N), and the
// half-nut's teeth meet the screw's thread only where that is a whole tooth. Closed, the carriage
// moves with the screw and the tool cuts at x - s·L = x - θ·P in the thread's lead.
struct DialLathe {
    mpq_class pitch; // P
    int teeth;       // N
    int marks;       // M
    mpq_class lead;  // L

    // With the carriage at `x` and the screw at `theta`, the half-nut waits open until the dial
    // reads `reading` teeth (mod N) and closes there. The screw's turn then, and where the tool
    // is in the thread as a fraction of the lead; none when the nut cannot close there.
    struct Closed {
        mpq_class theta;
        std::optional<mpq_class> phase;
    };
    Closed closeAt(const mpq_class& x, const mpq_class& theta, const mpq_class& reading) const {
        // The dial reads `reading` at θ = x/P + reading + j·N; the first such θ from now.
        const mpq_class base = x / pitch + reading;
        const mpq_class turnsToGo = (theta - base) / teeth;
        mpz_class j;
        mpz_cdiv_q(j.get_mpz_t(), turnsToGo.get_num_mpz_t(), turnsToGo.get_den_mpz_t());
        Closed closed{base + mpq_class(j * teeth), std::nullopt};
        if (mpq_class(closed.theta - x / pitch).get_den() == 1)
            closed.phase = fraction((x - closed.theta * pitch) / lead);
        return closed;
    }

    static mpq_class fraction(const mpq_class& value) {
        mpz_class whole;
        mpz_fdiv_q(whole.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
        return value - mpq_class(whole);
    }
};

std::mt19937& random() {
    static std::mt19937 generator(20261214);
    return generator;
}

int randomInt(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random());
}

mpq_class ratio(int numerator, int denominator) {
    mpq_class value{mpz_class(numerator), mpz_class(denominator)};
    value.canonicalize();
    return value;
}

mpq_class randomFraction(int range) {
    return ratio(randomInt(0, range * 97), randomInt(1, 97));
}

// Whether the first pass's groove is found again by closing on the dial reading `reading` after
// each of `passes` runs back of a random fraction and 0, 1, 2 ... dial turns more, the spindle
// having run on as long: a whole dial turn more makes the same reading a turn further back, so a
// reading that is safe for only some turns back is caught.
bool landsEveryTime(const DialLathe& lathe, const mpq_class& reading, int passes) {
    const mpq_class start = randomFraction(50) * lathe.pitch;
    const DialLathe::Closed first = lathe.closeAt(start, randomFraction(50), 0);
    const mpq_class cut = randomFraction(20); // screw turns cut with the half-nut closed
    const mpq_class end = start + cut * lathe.pitch;
    const mpq_class back = randomFraction(1) * lathe.pitch;
    const mpq_class theta = first.theta + cut + randomFraction(30); // the spindle ran on
    for (int turnsBack = 0; turnsBack < passes; ++turnsBack) {
        const mpq_class x = end - back - mpq_class(turnsBack * lathe.teeth) * lathe.pitch;
        if (lathe.closeAt(x, theta, reading).phase != first.phase)
            return false;
    }
    return true;
}

// The marks (from 0, the first pass's) on which a gear of `teeth` always finds the groove.
std::vector<int> safeMarks(DialLathe lathe, int teeth) {
    lathe.teeth = teeth;
    std::vector<int> safe;
    for (int k = 0; k < lathe.marks; ++k)
        if (landsEveryTime(lathe, ratio(k * teeth, lathe.marks), 4))
            safe.push_back(k);
    return safe;
}

// Random lathes, dials and leads, against the simulation: the advice's marks all find the
// groove, every other mark misses it, no gear on offer has more safe marks than the one fitted,
// and where the half-nut may close anywhere it finds the groove at any whole tooth.
TEST(HalfNutAdvice, AgreesWithTheSimulatedLathe) {
    const std::vector<mpq_class> screws = {q("1/8"), q("1/4"), q("1/6"), q("127/40"),
                                           q("3/2"), q("2"),   q("6"),   q("5/2")};
    const std::vector<int> markCounts = {4, 6, 8, 10, 12, 16};
    std::map<Closing, int> seen;
    for (int run = 0; run < 200; ++run) {
        DialLathe lathe{screws[static_cast<std::size_t>(randomInt(0, 7))], 0,
                        markCounts[static_cast<std::size_t>(randomInt(0, 5))], 0};
        std::vector<int> gears(static_cast<std::size_t>(randomInt(1, 3)));
        for (int& gear : gears)
            gear = randomInt(12, 40);
        // A lead of any ratio to the screw's pitch, now and then across inch and millimetre.
        mpq_class leadsPerPitch = ratio(randomInt(1, 24), randomInt(1, 24));
        if (randomInt(0, 3) == 0)
            leadsPerPitch *= randomInt(0, 1) ? q("127/40") : q("40/127");
        lathe.lead = lathe.pitch * leadsPerPitch;
        const Advice advice = halfNutAdvice(lathe.pitch, gears, lathe.marks, lathe.lead);
        SCOPED_TRACE("P " + lathe.pitch.get_str() + ", L " + lathe.lead.get_str() + ", marks " +
                     std::to_string(lathe.marks));
        ++seen[advice.closing];
        if (advice.closing == Closing::Anywhere) {
            lathe.teeth = gears[0];
            for (int t = 0; t < 3; ++t)
                EXPECT_TRUE(landsEveryTime(lathe, randomInt(0, 3 * lathe.teeth), 4));
            continue;
        }
        std::size_t most = 0;
        for (const int gear : gears) {
            const std::vector<int> safe = safeMarks(lathe, gear);
            most = std::max(most, safe.size());
            if (gear != advice.gear)
                continue;
            std::vector<int> advised;
            for (int k = 0; k < lathe.marks; k += advice.step)
                advised.push_back(k);
            EXPECT_EQ(safe, advised) << gear << " teeth";
        }
        if (advice.closing == Closing::KeepClosed)
            EXPECT_EQ(most, 0U);
        else
            EXPECT_EQ(most * static_cast<std::size_t>(advice.step),
                      static_cast<std::size_t>(lathe.marks));
    }
    // The random leads reach every kind of advice.
    EXPECT_GT(seen[Closing::Anywhere], 5);
    EXPECT_GT(seen[Closing::OnMarks], 20);
    EXPECT_GT(seen[Closing::KeepClosed], 20);
}

} // namespace
