#include "chart_window/train_picture.h"

#include <QByteArray>
#include <QPainter>

TrainPicture::TrainPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trainPicture"));
    setAccessibleName(tr("歯車列の図"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TrainPicture::setSvg(std::string_view svg) {
    m_renderer.load(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    update();
}

QSize TrainPicture::sizeHint() const {
    return QSize(360, heightForWidth(360));
}

int TrainPicture::heightForWidth(int width) const {
    const QSize page = m_renderer.isValid() ? m_renderer.defaultSize() : QSize(560, 720);
    return width * page.height() / std::max(1, page.width());
}

void TrainPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_renderer.isValid())
        return;
    QSizeF page = m_renderer.defaultSize();
    page.scale(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - page.width()) / 2, (height() - page.height()) / 2, page.width(),
                        page.height());
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer.render(&painter, target);
}
