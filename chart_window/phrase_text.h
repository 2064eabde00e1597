#pragma once

#include <QString>

#include "output/language.h"
#include "phrases/phrase_book.h"

namespace chart_window {

// `phrase` of the phrase book in `language`, its %1, %2 ... replaced by `args` in one pass, so that
// a path holding "%2" stays as it is.
template <class... Args>
QString phraseText(output::Language language, phrases::Phrase phrase, const Args&... args) {
    // Without arguments the book leaves the placeholders for Qt to fill.
    const QString pattern = QString::fromStdString(phrases::text(language, phrase));
    if constexpr (sizeof...(Args) == 0)
        return pattern;
    else
        return pattern.arg(args...);
}

} // namespace chart_window
