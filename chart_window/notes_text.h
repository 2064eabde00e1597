#pragma once

#include <QString>

#include "chart/chart.h"

// The row's notes in the window's language: the printed chart's short Japanese labels, or the
// text formats' English sentences, so that the window never mixes the two.
QString notesText(const chart::ChartRow& row);
