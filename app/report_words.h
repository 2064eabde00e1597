#pragma once

#include <utility>

#include <QStringView>

// Words within one line of the report box, found as Qt finds them (Unicode word boundaries).
// Only a stretch of the line around the position is looked at, so that a line of megabytes costs
// no more than a short one; a word longer than that stretch is taken in parts.

// The start of the word before `position` in `line`, or the line's start.
qsizetype previousWordStart(QStringView line, qsizetype position);

// The start of the word after `position` in `line`, or the line's end.
qsizetype nextWordStart(QStringView line, qsizetype position);

// The word, or the run of blanks or the punctuation, that the character at `index` belongs to,
// as [start, end); empty at the line's end.
std::pair<qsizetype, qsizetype> wordAround(QStringView line, qsizetype index);
