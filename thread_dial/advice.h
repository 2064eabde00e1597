#pragma once

namespace thread_dial {

// Where the half-nut may close again between passes for a thread to land in its groove.
enum class Closing {
    Anywhere,   // the lead screw's pitch is a whole number of the thread's leads: dial or not
    OnMarks,    // on the marks `step` apart, starting from the mark of the first pass
    KeepClosed, // on no mark: keep the half-nut closed and reverse the spindle
};

// The thread dial's advice for one lead.
struct Advice {
    Closing closing = Closing::KeepClosed;
    int gear = 0; // OnMarks: the teeth of the dial gear to fit; 0 when no gear matters
    int step = 0; // marks from one closing to the next: 1 any mark, the dial's marks the same mark

    bool operator==(const Advice&) const = default;
};

} // namespace thread_dial
