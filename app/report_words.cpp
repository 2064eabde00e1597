/*
 * Finds word boundaries with QTextBoundaryFinder on a window of at most kReach code units on
 * either side of the given position, never on the whole line. The positions taken and returned are
 * indices within the line; the finder's are relative to `from`, hence the shifts by `from`.
 */
#include "app/report_words.h"

#include <algorithm>

#include <QTextBoundaryFinder>

namespace {

// The most code units looked at on either side of the position; a word start farther away is not
// found, so a longer word is crossed in steps of about this size.
constexpr qsizetype kReach = 256;

// A boundary finder over [from, to) of `line`.
QTextBoundaryFinder wordFinder(QStringView line, qsizetype from, qsizetype to) {
    return QTextBoundaryFinder(QTextBoundaryFinder::Word, line.data() + from, to - from);
}

} // namespace

qsizetype previousWordStart(QStringView line, qsizetype position) {
    const qsizetype from = std::max<qsizetype>(position - kReach, 0);
    QTextBoundaryFinder finder = wordFinder(line, from, std::min(position + kReach, line.size()));
    finder.setPosition(position - from);
    // at > 0 stops before the window's start; if no word start is found, the window's start is
    // returned, which is the line's start when position is within kReach of it.
    for (qsizetype at = finder.toPreviousBoundary(); at > 0; at = finder.toPreviousBoundary())
        if (finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
            return from + at;
    return from;
}

qsizetype nextWordStart(QStringView line, qsizetype position) {
    const qsizetype from = std::max<qsizetype>(position - kReach, 0);
    const qsizetype to = std::min(position + kReach, line.size());
    QTextBoundaryFinder finder = wordFinder(line, from, to);
    finder.setPosition(position - from);
    // A boundary at the window's end is not taken, so the window's end is returned, which is the
    // line's end when close enough.
    for (qsizetype at = finder.toNextBoundary(); at >= 0 && from + at < to;
         at = finder.toNextBoundary())
        if (finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
            return from + at;
    return to;
}

std::pair<qsizetype, qsizetype> wordAround(QStringView line, qsizetype index) {
    if (index >= line.size())
        return {line.size(), line.size()};
    const qsizetype from = std::max<qsizetype>(index - kReach, 0);
    const qsizetype to = std::min(index + kReach, line.size());
    QTextBoundaryFinder finder = wordFinder(line, from, to);
    finder.setPosition(index - from);
    qsizetype start = index;
    // Inside an item the start is the boundary before; at a boundary the character at index begins
    // its own item. A failed search (-1) falls back to the window's start.
    if (!finder.isAtBoundary())
        start = from + std::max<qsizetype>(finder.toPreviousBoundary(), 0);
    finder.setPosition(index - from);
    const qsizetype next = finder.toNextBoundary();
    // With no later boundary, the window's end closes the item.
    return {start, next < 0 ? to : from + next};
}
