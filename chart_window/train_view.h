#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include <QWidget>

#include "chart/chart.h"
#include "chart_window/lathe_context.h"
#include "output/language.h"

class QLabel;
class QListWidget;
class TrainPicture;

// The selected row's train: drawn to scale on the lathe, where the intermediate stud and the banjo
// go in words, and the row's other trains, any of which can be drawn instead.
class TrainView : public QWidget {
    Q_OBJECT
public:
    // The drawing and the words in `language`.
    explicit TrainView(output::Language language, QWidget* parent = nullptr);

    // Shows row `row` of `chart`, made for the lathe `context`, with its shown train.
    void showRow(std::shared_ptr<const chart::Chart> chart,
                 std::shared_ptr<const LatheContext> context, std::size_t row);
    void clear();

private:
    void showTrain(std::size_t train);
    QString fitWords(const chart::ChartTrain& train) const;

    output::Language m_language;
    std::shared_ptr<const chart::Chart> m_chart;
    std::shared_ptr<const LatheContext> m_context;
    std::size_t m_row = 0;
    TrainPicture* m_picture;
    QLabel* m_words;
    QListWidget* m_trains;
};
