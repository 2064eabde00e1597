#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QSplitter;
class QWidget;

namespace chart_window {

// `wanted`, made smaller where the screen's `available` area is, with room for a window frame.
QSize sizeWithin(QSize wanted, const QRect& available);

// The size to open at: the last one saved where it fits in `available`, else `wanted` within it.
QSize openingSize(QSize wanted, const QRect& available);
// The splitters' positions as last saved for `layout`, where each part still gets at least its
// smallest size; else they stay as they are.
void restoreSplitters(const QString& layout, const QList<QSplitter*>& splitters);
// Keeps the window's size and the positions of the splitters of `layout` for the next start.
void savePlacement(const QWidget& window, const QString& layout,
                   const QList<QSplitter*>& splitters);

} // namespace chart_window
