#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include <QWidget>

#include "chart/chart.h"
#include "lathe/lathe_file.h"
#include "output/language.h"

class QLabel;
class QListWidget;

namespace chart_window {

class TrainPicture;

// The selected row's train: drawn to scale on the lathe, where the intermediate stud and the banjo
// go in words, and the row's other trains, any of which can be drawn instead.
class TrainView : public QWidget {
    Q_OBJECT
public:
    // The drawing and the words in `language`.
    explicit TrainView(output::Language language, QWidget* parent = nullptr);

    // Shows row `row` of `chart`, made for `lathe`, with its shown train.
    void showRow(std::shared_ptr<const chart::Chart> chart,
                 std::shared_ptr<const lathe::Lathe> lathe, std::size_t row);
    void clear();

private:
    void showTrain(std::size_t train);
    QString fitWords(const chart::ChartTrain& train) const;

    output::Language m_language;
    std::shared_ptr<const chart::Chart> m_chart;
    // The lathe the chart was made for, which may be older than the one being edited.
    std::shared_ptr<const lathe::Lathe> m_lathe;
    std::size_t m_row = 0;
    TrainPicture* m_picture;
    QLabel* m_words;
    QListWidget* m_trains;
};

} // namespace chart_window
