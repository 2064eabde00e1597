/*
 * Shows one chart row in detail: a list of the trains the row holds and, for the selected train, a
 * scaled drawing with words on where the gears and banjo go. showRow keeps the chart, the lathe it
 * was made for and the row index, fills the list and shows the row's best train. Picking another
 * list entry calls showTrain, which reads those kept members. Without a best train, or without a
 * lathe geometry, the drawing is cleared and words alone stand; clear drops the chart and shows a
 * prompt.
 */
#include "chart_window/train_view.h"

#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QVBoxLayout>

#include "chart/columns.h"
#include "chart/formats.h"
#include "chart_window/phrase_text.h"
#include "chart_window/train_picture.h"
#include "draw/fit_text.h"
#include "draw/train_drawing.h"

namespace chart_window {

namespace {

using phrases::Phrase;

// chart::significant to `digits`, as a QString.
QString number(double value, int digits) {
    return QString::fromStdString(chart::significant(value, digits));
}

// The cell of the window's column `key` for `train` of `row`, as the table gives it.
QString cell(std::string_view key, const chart::Chart& chart, const chart::ChartRow& row,
             const chart::ChartTrain* train, output::Language language) {
    // The same column text the chart's table shows, asked for on the window's surface.
    return QString::fromStdString(
        chart::chartColumn(key).text({chart, row, train, chart::Surface::Window, language}));
}

// When the half-nut may close for what the row shows, after its column's heading, on a line of
// its own; empty without a thread dial.
QString halfNutLine(const chart::Chart& chart, const chart::ChartRow& row,
                    output::Language language) {
    const chart::ChartColumn& column = chart::chartColumn("half_nut");
    const chart::ChartLine line{chart, row, nullptr, chart::Surface::Window, language};
    // An empty line when the chart does not show the column, or the column has nothing for this
    // row.
    if (!column.shown(chart) || column.text(line).empty())
        return {};
    // The leading newline puts the advice under the words it follows.
    return QStringLiteral("\n") +
           QString::fromStdString(column.heading(chart::Surface::Window, language, &chart) + ": " +
                                  column.text(line));
}

QString gearsText(const chart::Chart& chart, const chart::ChartRow& row,
                  const chart::ChartTrain& train, output::Language language) {
    // Each gear after its column's heading, in the order the table has them: "A 20 · D 30 · 中間
    // 60".
    QStringList gears;
    // Gears with an empty cell are skipped, so a train without E and F lists only the gears it
    // uses.
    for (const std::string_view key :
         {"gear_a", "gear_b", "gear_c", "gear_d", "gear_e", "gear_f", "idler"}) {
        const QString teeth = cell(key, chart, row, &train, language);
        if (!teeth.isEmpty())
            gears << QString::fromStdString(chart::chartColumn(key).heading(chart::Surface::Window,
                                                                            language, &chart)) +
                         QLatin1Char(' ') + teeth;
    }
    return gears.join(QStringLiteral(" · "));
}

} // namespace

TrainView::TrainView(output::Language language, QWidget* parent)
    : QWidget(parent), m_language(language), m_picture(new TrainPicture(this)),
      m_words(new QLabel(this)), m_trains(new QListWidget(this)) {
    m_words->setObjectName(QStringLiteral("fitWords"));
    m_words->setWordWrap(true);
    // Wrapped to the view's width, however long the words, in room for four lines.
    m_words->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_words->setMinimumHeight(4 * m_words->fontMetrics().lineSpacing());
    m_words->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_words->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_trains->setObjectName(QStringLiteral("otherTrains"));
    m_trains->setAccessibleName(tr("この行の歯車列"));
    auto* trainsLabel = new QLabel(tr("この行の歯車列(&H)"), this);
    trainsLabel->setBuddy(m_trains);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 3);
    layout->addWidget(m_words);
    layout->addWidget(trainsLabel);
    layout->addWidget(m_trains, 1);
    // A row of -1 comes from clearing the list and is ignored.
    connect(m_trains, &QListWidget::currentRowChanged, this, [this](int train) {
        if (train >= 0)
            showTrain(static_cast<std::size_t>(train));
    });
    // Starts with the prompt and no chart.
    clear();
}

// Precondition: `row` indexes `chart->rows`. The lathe is kept with the chart so that drawings
// match what the chart was made for.
void TrainView::showRow(std::shared_ptr<const chart::Chart> chart,
                        std::shared_ptr<const lathe::Lathe> lathe, std::size_t row) {
    m_chart = std::move(chart);
    m_lathe = std::move(lathe);
    m_row = row;
    const chart::ChartRow& shown = m_chart->rows[row];
    // While blocked, rebuilding the list and setCurrentRow below emit no currentRowChanged. The
    // best train is therefore drawn by the direct call to showTrain at the end.
    const QSignalBlocker quiet(m_trains);
    m_trains->clear();
    // Each train's line holds its gears, setting, pitch cut and error from the table's own
    // columns, with a note added when the train misfits.
    for (const chart::ChartTrain& train : shown.trains) {
        QString line =
            phraseText(m_language, Phrase::TrainLine, gearsText(*m_chart, shown, train, m_language),
                       cell("setting", *m_chart, shown, &train, m_language),
                       cell("pitch_cut", *m_chart, shown, &train, m_language),
                       cell("error", *m_chart, shown, &train, m_language));
        if (chart::misfits(train))
            line += phraseText(m_language, Phrase::TrainLineMisfit);
        m_trains->addItem(line);
    }
    // With no best train, nothing is drawn: the row's notes, and any half-nut advice, explain it
    // instead.
    if (!shown.best) {
        m_picture->setSvg({});
        m_words->setText(cell("notes", *m_chart, shown, nullptr, m_language) +
                         halfNutLine(*m_chart, shown, m_language));
        return;
    }
    // Selects the best train's line so that the list and the drawing agree.
    m_trains->setCurrentRow(static_cast<int>(*shown.best));
    showTrain(*shown.best);
}

void TrainView::clear() {
    m_chart.reset();
    m_picture->setSvg({});
    m_words->setText(phraseText(m_language, Phrase::ChooseARow));
    // Blocked so that emptying the list triggers no showTrain on the chart just reset.
    const QSignalBlocker quiet(m_trains);
    m_trains->clear();
}

// Reads m_chart, m_row and m_lathe as the last showRow left them; `index` must be a train of that
// row.
void TrainView::showTrain(std::size_t index) {
    const chart::ChartRow& row = m_chart->rows[m_row];
    const chart::ChartTrain& train = row.trains[index];
    // The thread dial's advice is for the train the row shows.
    const QString halfNut = index == row.best ? halfNutLine(*m_chart, row, m_language) : QString();
    // Without the lathe's geometry, no drawing can be made: the gears are named in words instead.
    if (!m_lathe->geometry) {
        m_picture->setSvg({});
        m_words->setText(phraseText(m_language, Phrase::GearsWithoutGeometry,
                                    gearsText(*m_chart, row, train, m_language)) +
                         halfNut);
        return;
    }
    // The drawing's train number counts from 1, while the list index counts from 0.
    const draw::TrainOnLathe picture =
        draw::chartTrainOnLathe(*m_lathe, *m_chart, static_cast<int>(index) + 1, train);
    m_picture->setSvg(draw::trainDrawing(picture, output::Format::Svg, m_language));
    m_words->setText(fitWords(train) + halfNut);
}

// Expects `train.fit` to hold a value; showTrain calls this only when the lathe has a geometry.
QString TrainView::fitWords(const chart::ChartTrain& train) const {
    const QString unit = QString::fromUtf8(chart::unitName(m_chart->unit));
    const lathe::Fit& fit = *train.fit;
    // The numbers to the digits of the chart's banjo column.
    QString words =
        phraseText(m_language, Phrase::GearsAndBanjo,
                   gearsText(*m_chart, m_chart->rows[m_row], train, m_language), number(fit.c2, 4),
                   unit, number(fit.c1, 4), number(fit.banjoAngle, 3));
    // Why it does not fit in the drawing's words, to the drawing's digits.
    if (!fit.fits())
        words += QString::fromStdString(draw::misfitText(
            *m_lathe->geometry, fit, m_chart->unit == chart::LengthUnit::Inch ? 3 : 2, m_language));
    return words;
}

} // namespace chart_window
