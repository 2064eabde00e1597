#pragma once

#include <QFont>

// The window's Japanese faces. Each asks for the face the window was designed with first and
// falls back to Japanese faces of the same kind, whatever the process locale.

// The proportional face of every control but the report box, `pixelSize` pixels high.
QFont proportionalFont(int pixelSize);

// The fixed-pitch face of the report box (half-width characters all one advance, full-width ones
// two), `pixelSize` pixels high.
QFont fixedPitchFont(int pixelSize);
