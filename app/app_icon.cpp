#include "app/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap windowPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);

    // A window a little wider than high, centred, with a frame, title bar and white client area.
    const int top = size / 8;
    const QRect frame(0, top, size, size - 2 * top);
    const int titleHeight = size / 4;
    painter.fillRect(frame, QColor(0x80, 0x80, 0x80));
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, Qt::white);
    const QRect titleBar(inside.left(), inside.top(), inside.width(), titleHeight);
    painter.fillRect(titleBar, QColor(0x00, 0xFF, 0xFF));

    // A close box at the right end of the title bar.
    const int box = titleHeight - 2;
    if (box > 1) {
        const QRect closeBox(titleBar.right() - box, titleBar.top() + 1, box, box);
        painter.fillRect(closeBox, QColor(0xC0, 0xC0, 0xC0));
    }
    // A line under the title bar.
    painter.fillRect(QRect(inside.left(), titleBar.bottom() + 1, inside.width(), 1),
                     QColor(0x80, 0x80, 0x80));
    return picture;
}

} // namespace

QIcon applicationIcon() {
    QIcon icon;
    icon.addPixmap(windowPicture(32));
    icon.addPixmap(windowPicture(16));
    return icon;
}
