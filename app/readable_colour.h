#pragma once

#include <QColor>

// The colour to draw text in on the fixed fill `fill`: the system's `text` colour wherever it
// contrasts with the fill as ordinary text needs (4.5 : 1), else black. A dark desktop theme has
// a light text colour, which would vanish on the boxes' light yellow and cyan.
QColor readableTextColour(const QColor& text, const QColor& fill);
