#pragma once

#include <QString>

#include "chart/chart.h"
#include "output/language.h"

// The row's notes in `language`, the window's: the printed chart's short Japanese labels, or the
// text formats' English sentences, so that the window never mixes the two.
QString notesText(const chart::ChartRow& row, output::Language language);
