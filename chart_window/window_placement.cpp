/*
 * Remembers the chart window's size and its splitters' positions in QSettings, and restores them
 * only where they still fit. The size is one key shared by every layout, while each splitter is
 * keyed by the layout's name and its index in the list. Restoring and saving must be given the
 * same splitters in the same order for the keys to match.
 */
#include "chart_window/window_placement.h"

#include <algorithm>

#include <QSettings>
#include <QSplitter>
#include <QWidget>

namespace chart_window {

namespace {

const QString kSizeKey = QStringLiteral("chartWindow/size");
// Filled as chartWindow/<layout>/splitter<index>.
const QString kSplitterKey = QStringLiteral("chartWindow/%1/splitter%2");

// What a window manager's title bar and borders take at most.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

// Whether each part of `splitter` has at least its smallest size.
bool partsFit(const QSplitter& splitter) {
    const QList<int> sizes = splitter.sizes();
    for (qsizetype part = 0; part < sizes.size(); ++part) {
        const QSize least = splitter.widget(static_cast<int>(part))->minimumSizeHint();
        const int size = sizes[part];
        // A collapsed part, of size 0, is allowed to be below its least size.
        if (size != 0 &&
            size < (splitter.orientation() == Qt::Horizontal ? least.width() : least.height()))
            return false;
    }
    return true;
}

} // namespace

QSize sizeWithin(QSize wanted, const QRect& available) {
    // An invalid screen rectangle, for example when no screen is known, leaves the wanted size
    // alone.
    if (!available.isValid())
        return wanted;
    // For a 1920 by 1080 screen, a wanted 2000 by 1200 becomes 1904 by 1032. Each side stays at
    // least 1.
    return wanted.boundedTo(QSize(std::max(available.width() - kFrameWidth, 1),
                                  std::max(available.height() - kFrameHeight, 1)));
}

QSize openingSize(QSize wanted, const QRect& available) {
    // A size saved on a larger screen, or at a smaller scale, is not taken.
    const QSize saved = QSettings().value(kSizeKey).toSize();
    // A saved size is taken only if the screen holds it whole: 1904 by 1032 passes on that screen,
    // but 2000 by 1100 falls back to `wanted`, bounded.
    if (saved.isValid() && sizeWithin(saved, available) == saved)
        return saved;
    return sizeWithin(wanted, available);
}

void restoreSplitters(const QString& layout, const QList<QSplitter*>& splitters) {
    const QSettings settings;
    for (qsizetype i = 0; i < splitters.size(); ++i) {
        QSplitter& splitter = *splitters[i];
        const QByteArray state = settings.value(kSplitterKey.arg(layout).arg(i)).toByteArray();
        // The sizes before restoring are kept so a restored state can be undone.
        const QList<int> before = splitter.sizes();
        // A stored state that leaves any visible part below its least size is undone; an empty or
        // unreadable state leaves the splitter as it was.
        if (!state.isEmpty() && splitter.restoreState(state) && !partsFit(splitter))
            splitter.setSizes(before);
    }
}

void savePlacement(const QWidget& window, const QString& layout,
                   const QList<QSplitter*>& splitters) {
    QSettings settings;
    // The size is saved for every layout alike; only the splitters are kept per layout.
    settings.setValue(kSizeKey, window.size());
    for (qsizetype i = 0; i < splitters.size(); ++i)
        settings.setValue(kSplitterKey.arg(layout).arg(i), splitters[i]->saveState());
}

} // namespace chart_window
