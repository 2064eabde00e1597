/*
 * Builds one filled form state for the benchmarks to share. The pitch and tolerance boxes stay
 * empty unless passed in.
 */
#pragma once

#include <iterator>
#include <string>
#include <utility>

#include "calc/form_state.h"

// The benchmark lathe: 22 change gears, 9 settings and 3 spindle-side gears, so every box a run
// reads is filled.
inline calc::FormState fullForm(std::u16string pitch = {}, std::u16string tolerance = {}) {
    calc::FormState state;
    const char16_t* gears[] = {u"140", u"136", u"132", u"127", u"120", u"110", u"108", u"100",
                               u"96",  u"84",  u"80",  u"75",  u"72",  u"70",  u"66",  u"64",
                               u"60",  u"56",  u"50",  u"48",  u"40",  u"38"};
    // Gears start at index 2, so text1[0] and text1[1] stay empty. The 22 gears fill indices 2 to
    // 23 of the 26 boxes.
    for (std::size_t i = 0; i < std::size(gears); ++i)
        state.text1[i + 2] = gears[i];
    const char16_t* settings[] = {u"20", u"16", u"12", u"10", u"8", u"6", u"5", u"4", u"3"};
    for (std::size_t j = 0; j < std::size(settings); ++j)
        state.text2[j] = settings[j];
    // The three spindle-side gears, one per Text5 box.
    state.text5 = {u"38", u"58", u"40"};
    state.text3 = std::move(pitch);
    state.text4 = std::move(tolerance);
    return state;
}
