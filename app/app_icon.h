#pragma once

#include <QIcon>

// The icon of the window and the application: a plain window with a cyan title bar, drawn at
// 32 x 32 and 16 x 16 pixels.
QIcon applicationIcon();
