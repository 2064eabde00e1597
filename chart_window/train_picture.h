#pragma once

#include <string_view>

#include <QSvgRenderer>
#include <QWidget>

namespace chart_window {

// A drawing of the draw library's SVG, scaled to the widget and kept in proportion.
class TrainPicture : public QWidget {
    Q_OBJECT
public:
    explicit TrainPicture(QWidget* parent = nullptr);

    // Shows the SVG `svg`; empty shows nothing.
    void setSvg(std::string_view svg);
    bool isEmpty() const { return !m_renderer.isValid(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer m_renderer;
};

} // namespace chart_window
