#pragma once

#include "phrases/language.h"

namespace output {

// The language of the pages a person reads (the printed chart, the drawing of a train): the one
// each program decides once (phrases/language.h).
using phrases::Language;

// A text made in each language of the pages, for a value shown in either.
template <class Text> struct InLanguages {
    Text japanese;
    Text english;

    constexpr const Text& in(Language language) const {
        return language == Language::Japanese ? japanese : english;
    }
};

} // namespace output
