#include "chart_window/train_picture.h"

#include <QByteArray>
#include <QPainter>

namespace chart_window {

TrainPicture::TrainPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trainPicture"));
    setAccessibleName(tr("歯車列の図"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TrainPicture::setSvg(std::string_view svg) {
    QByteArray document(svg.data(), static_cast<qsizetype>(svg.size()));
    // cairo keeps each glyph as a <symbol> that the text <use>s; Qt SVG follows a <use> to a group
    // only, and would leave every letter out. As groups they draw as cairo draws them.
    document.replace("<symbol", "<g").replace("</symbol>", "</g>");
    m_renderer.load(document);
    update();
}

QSize TrainPicture::sizeHint() const {
    // A drawing's page is 560 by 720 points: this is its shape, drawn a little smaller.
    return QSize(392, 504);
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

} // namespace chart_window
