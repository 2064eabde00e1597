#include "draw/chart_page.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chart/columns.h"
#include "chart/formats.h"
#include "chart/series.h"
#include "chart/target.h"
#include "phrases/phrase_book.h"

namespace draw {
namespace {

using output::Language;
using phrases::Phrase;
using Words = output::InLanguages<std::string_view>;

constexpr double kA4Width = 595.28;
constexpr double kA4Height = 841.89;
constexpr double kMargin = 34;
constexpr double kRowHeight = 15;
constexpr double kBanjoLineHeight = 9; // the line under a fitting train that sets its banjo
constexpr double kLongSheet = 1e5;     // an SVG sheet long enough to measure any chart on

constexpr Colour kInk{};                      // black, for all but the notes
constexpr Colour kNoteColour{0.75, 0.1, 0.1}; // a row's note: no train, a new gear, a misfit
constexpr Colour kBanjoColour{0.25, 0.25, 0.25};

const Font kTitleFont{16, true};
const Font kSmallFont{7.5};
const Font kHeadingFont{11, true};
const Font kColumnFont{7.5};
const Font kDesignationFont{9, true};
const Font kNumberFont{8.5, false, true};
const Font kGearFont{11, true, true};
const Font kListFont{8.5};
const Font kNoteFont{8.5, true};
const Font kLowerNoteFont{7.5, true}; // notes on a row's lower line

std::string unitText(chart::LengthUnit unit) {
    return std::string(chart::unitName(unit));
}

std::string seriesHeading(std::string_view name, Language language) {
    if (language == Language::English)
        return chart::seriesTitle(name);
    if (const chart::Series* series = chart::findSeries(name))
        return std::string(series->heading);
    return phrases::text(language, Phrase::YourPitches);
}

// The first lines under the title: the lathe's unit, the tolerance and the length the lead error
// is given over, then how the gears go on.
std::string settingsLine(const chart::Chart& chart, Language language) {
    const std::string unit = unitText(chart.unit);
    const std::string over = chart::significant(chart.over, 6) + " " + unit;
    const std::string tolerance =
        chart.tolerance.relative
            ? phrases::text(language, Phrase::ToleranceOfEachLead, {chart.tolerance.text})
            : chart.tolerance.text;
    if (chart.starts > 1)
        return phrases::text(language, Phrase::ChartSettingsStarts,
                             {unit, tolerance, over, std::to_string(chart.starts)});
    return phrases::text(language, Phrase::ChartSettings, {unit, tolerance, over});
}

// Where to set the intermediate stud of a fitting train.
std::string banjoLine(const lathe::Fit& fit, const std::string& unit, Language language) {
    const std::string distance = chart::significant(fit.c2, 4) + " " + unit;
    const std::string angle = chart::significant(fit.banjoAngle, 3) + "°";
    return phrases::text(language, Phrase::BanjoLine, {distance, angle});
}

// A new gear, and which of its tooth count it is when the lathe has one already: "28T（2枚目）",
// "28T (2nd)".
std::string gearName(const chart::GearSuggestion& suggestion, Language language) {
    const std::string teeth = std::to_string(suggestion.teeth);
    if (suggestion.held == 0)
        return phrases::text(language, Phrase::GearT, {teeth});
    return phrases::text(language, Phrase::GearTPlace,
                         {teeth, phrases::ordinal(language, suggestion.held + 1)});
}

// How many rows a suggestion adds, before their names.
std::string rowCount(std::size_t count, Language language) {
    return phrases::counted(language, Phrase::ThreadCount, static_cast<long long>(count),
                            {std::to_string(count)}) +
           ": ";
}

// Lays the chart out top to bottom; `paged` starts a new A4 page when a page is full, otherwise
// the sheet just grows.
class ChartPainter {
public:
    ChartPainter(Canvas& canvas, const chart::Chart& chart, Language language, bool paged)
        : m_canvas(canvas), m_chart(chart), m_language(language), m_paged(paged),
          m_inch(chart.unit == chart::LengthUnit::Inch),
          m_columns(chart::chartColumnsOn(chart::kOnPage, &chart)),
          m_notesX(x(chart::chartColumn("notes"))) {}

    // Draws everything; returns the height used on the last page.
    double paint(std::string_view title) {
        paintTitle(title);
        for (std::size_t first = 0; first < m_chart.rows.size();) {
            std::size_t end = first;
            while (end < m_chart.rows.size() &&
                   m_chart.rows[end].series == m_chart.rows[first].series)
                ++end;
            paintSeries(first, end);
            first = end;
        }
        paintGearsToBuy();
        return m_y + kMargin;
    }

private:
    void paintTitle(std::string_view title) {
        const std::string heading(title.empty() ? phrases::text(m_language, Phrase::ChartTitle)
                                                : std::string(title));
        m_canvas.setTitle(heading);
        m_canvas.text(kMargin, m_y, heading, kTitleFont);
        m_y += m_canvas.lineHeight(kTitleFont) + 4;
        m_canvas.text(kMargin, m_y, settingsLine(m_chart, m_language), kSmallFont);
        m_y += m_canvas.lineHeight(kSmallFont) + 1;
        m_canvas.text(kMargin, m_y,
                      phrases::text(m_language, m_chart.studs > 1 ? Phrase::GearingLineTwoStuds
                                                                  : Phrase::GearingLine),
                      kSmallFont);
        m_y += m_canvas.lineHeight(kSmallFont) + 8;
    }

    void paintSeries(std::size_t first, std::size_t end) {
        // A heading never stands alone at the foot of a page.
        makeRoom(22 + 12 + 2 * kRowHeight);
        m_canvas.fillRectangle(kMargin, m_y, kA4Width - 2 * kMargin, 18, grey(0.86));
        m_canvas.text(kMargin + 4, m_y + 2, seriesHeading(m_chart.rows[first].series, m_language),
                      kHeadingFont);
        m_y += 22;
        paintColumnHeadings();
        for (std::size_t i = first; i < end; ++i) {
            const RowLayout layout = layoutRow(m_chart.rows[i]);
            if (makeRoom(layout.height))
                paintColumnHeadings();
            paintRow(m_chart.rows[i], layout, (i - first) % 2 == 1);
        }
        m_y += 6;
    }

    // Where the cells of `column` align: an inch lathe's figures are longer (six significant
    // digits).
    double x(const chart::ChartColumn& column) const {
        return m_inch ? column.page.inchX : column.page.x;
    }

    void paintColumnHeadings() {
        for (const chart::ChartColumn* column : m_columns)
            if (column->page.look != chart::PagePlace::Below)
                m_canvas.text(x(*column), m_y,
                              column->heading(chart::Surface::Page, m_language, &m_chart),
                              kColumnFont, column->rightAligned ? Align::Right : Align::Left);
        m_y += 11;
        m_canvas.line({kMargin, m_y}, {kA4Width - kMargin, m_y}, {kInk, 0.6});
        m_y += 1;
    }

    // The row's line, with its shown train, as the page's columns read it.
    chart::ChartLine line(const chart::ChartRow& row) const {
        return {m_chart, row, row.best ? &row.trains[*row.best] : nullptr, chart::Surface::Page,
                m_language};
    }

    // The train a row shows when it fits on the lathe, whose banjo setting the row gives.
    static const chart::ChartTrain* fittingTrain(const chart::ChartRow& row) {
        if (!row.best)
            return nullptr;
        const chart::ChartTrain& train = row.trains[*row.best];
        return train.fit && train.fit->fits() ? &train : nullptr;
    }

    // What a row takes on the page: its notes on one line, in the page's language; whether they
    // are too long for their column, and so go on the row's lower line, where the banjo setting
    // goes, flush right; and the height of the row.
    struct RowLayout {
        std::string notes;
        bool notesBelow = false;
        std::string wordsBelow;      // the lower line's columns, each after its heading
        bool wordsOnOwnLine = false; // after the banjo setting they would run off the page
        double height = kRowHeight;
    };

    RowLayout layoutRow(const chart::ChartRow& row) {
        RowLayout layout;
        layout.notes = chart::chartColumn("notes").text(line(row));
        layout.notesBelow =
            m_canvas.textWidth(layout.notes, kNoteFont) > kA4Width - kMargin - m_notesX;
        for (const chart::ChartColumn* column : m_columns) {
            const std::string cell = column->text(line(row));
            if (column->page.look == chart::PagePlace::Below && !cell.empty())
                layout.wordsBelow.append(layout.wordsBelow.empty() ? "" : "   ")
                    .append(column->heading(chart::Surface::Page, m_language, &m_chart) + ": " +
                            cell);
        }
        const chart::ChartTrain* fitting = fittingTrain(row);
        if (fitting && !layout.wordsBelow.empty()) {
            const double banjoEnd =
                lowerLineLeft() +
                m_canvas.textWidth(banjoLine(*fitting->fit, unitText(m_chart.unit), m_language),
                                   kSmallFont);
            layout.wordsOnOwnLine =
                banjoEnd + 12 + m_canvas.textWidth(layout.wordsBelow, kSmallFont) >
                kA4Width - kMargin;
        }
        if (fitting || layout.notesBelow || !layout.wordsBelow.empty())
            layout.height += kBanjoLineHeight;
        if (layout.wordsOnOwnLine)
            layout.height += kBanjoLineHeight;
        return layout;
    }

    void paintRow(const chart::ChartRow& row, const RowLayout& layout, bool shaded) {
        if (shaded)
            m_canvas.fillRectangle(kMargin, m_y, kA4Width - 2 * kMargin, layout.height, grey(0.95));
        const double top = m_y + 1;
        const chart::ChartLine shown = line(row);
        for (const chart::ChartColumn* column : m_columns) {
            if (column->page.look == chart::PagePlace::Notes ||
                column->page.look == chart::PagePlace::Below ||
                (column->reads == chart::Reads::Train && !shown.train))
                continue;
            const Align align = column->rightAligned ? Align::Right : Align::Left;
            const std::string cell = column->text(shown);
            switch (column->page.look) {
            case chart::PagePlace::Name:
                m_canvas.text(x(*column) + 2, top + 1, cell, kDesignationFont, align);
                break;
            case chart::PagePlace::Gear:
                m_canvas.text(x(*column), top, cell, kGearFont, align);
                break;
            default:
                m_canvas.text(x(*column), top + 1.5, cell, kNumberFont, align);
            }
        }
        double lowerLine = top + kRowHeight - 1.5;
        double lowerLineEnd = kMargin; // where the words on the lower line end
        if (const chart::ChartTrain* fitting = fittingTrain(row))
            lowerLineEnd = paintBanjo(*fitting->fit, lowerLine);
        if (layout.wordsOnOwnLine) {
            lowerLine += kBanjoLineHeight;
            lowerLineEnd = kMargin;
        }
        if (!layout.wordsBelow.empty())
            lowerLineEnd = paintBelow(layout.wordsBelow, lowerLine, lowerLineEnd);
        if (layout.notesBelow)
            paintNotesBelow(layout.notes, lowerLine, lowerLineEnd);
        else
            paintNotes(layout.notes, m_notesX, top + 1.5, kNoteFont, Align::Left);
        m_y += layout.height;
    }

    // Where to set the intermediate stud, under the train's gears, to the digits of the text
    // chart; returns where the text ends.
    double paintBanjo(const lathe::Fit& fit, double top) {
        m_canvas.setTextColour(kBanjoColour);
        const double left = lowerLineLeft();
        const double width = m_canvas.text(
            left, top, banjoLine(fit, unitText(m_chart.unit), m_language), kSmallFont);
        m_canvas.setTextColour(kInk);
        return left + width;
    }

    // Where the lower line's words start: under the train's gears.
    double lowerLineLeft() const { return x(chart::chartColumn("lead")) + 12; }

    // The lower line's columns, after the banjo setting that ends at `after` (the margin when
    // there is none), or where it would start; returns where they end.
    double paintBelow(const std::string& words, double top, double after) {
        const double left = after == kMargin ? lowerLineLeft() : after + 12;
        m_canvas.setTextColour(kBanjoColour);
        const double width = m_canvas.text(left, top, words, kSmallFont);
        m_canvas.setTextColour(kInk);
        return left + width;
    }

    // Notes too long for their column, flush right on the lower line after the banjo setting
    // that ends at `after`, in smaller letters if they must.
    void paintNotesBelow(const std::string& notes, double top, double after) {
        Font font = kLowerNoteFont;
        const double room = kA4Width - kMargin - (after + 8);
        if (const double width = m_canvas.textWidth(notes, font); width > room)
            font.size *= room / width;
        paintNotes(notes, kA4Width - kMargin, top, font, Align::Right);
    }

    void paintNotes(const std::string& notes, double x, double top, const Font& font, Align align) {
        if (notes.empty())
            return;
        m_canvas.setTextColour(kNoteColour);
        m_canvas.text(x, top, notes, font, align);
        m_canvas.setTextColour(kInk);
    }

    void paintGearsToBuy() {
        makeRoom(30 + kRowHeight);
        m_y += 4;
        m_canvas.text(kMargin, m_y, phrases::text(m_language, Phrase::GearsToBuyHeading),
                      kHeadingFont);
        m_y += 20;
        if (m_chart.gearsToBuy.empty()) {
            m_canvas.text(kMargin + 4, m_y,
                          phrases::text(m_language, Phrase::NoGearsToBuy,
                                        {std::to_string(m_chart.fewestNewTeeth),
                                         std::to_string(m_chart.mostNewTeeth)}),
                          kSmallFont);
            m_y += kRowHeight;
        }
        for (const chart::GearSuggestion& suggestion : m_chart.gearsToBuy)
            paintSuggestion(gearName(suggestion, m_language), suggestion.rows, kMargin + 50);
        if (m_chart.gearPairsToBuy.empty())
            return;
        makeRoom(30 + kRowHeight);
        m_y += 4;
        m_canvas.text(kMargin, m_y, phrases::text(m_language, Phrase::PairsToBuyHeading),
                      kHeadingFont);
        m_y += 20;
        for (const chart::PairSuggestion& suggestion : m_chart.gearPairsToBuy)
            paintSuggestion(gearName(suggestion.first, m_language) + " + " +
                                gearName(suggestion.second, m_language),
                            suggestion.rows, kMargin + 130);
    }

    // One suggestion: its gears right-aligned before `listX`, the rows it adds from there.
    void paintSuggestion(const std::string& gears, const std::vector<std::size_t>& fixed,
                         double listX) {
        const double listWidth = kA4Width - kMargin - listX;
        std::string rows = rowCount(fixed.size(), m_language);
        for (std::size_t r = 0; r < fixed.size(); ++r)
            rows += (r > 0 ? ", " : "") + m_chart.rows[fixed[r]].designation;
        const double height = std::max(
            kRowHeight, m_canvas.paragraph(listX, 0, listWidth, rows, kListFont, true) + 3);
        makeRoom(height);
        m_canvas.text(listX - 10, m_y, gears, kGearFont, Align::Right);
        m_canvas.paragraph(listX, m_y + 1.5, listWidth, rows, kListFont);
        m_y += height;
    }

    // Starts a new page when `height` more does not fit on this one; returns whether it did.
    bool makeRoom(double height) {
        if (!m_paged || m_y + height <= kA4Height - kMargin)
            return false;
        m_canvas.newPage();
        m_y = kMargin;
        return true;
    }

    Canvas& m_canvas;
    const chart::Chart& m_chart;
    Language m_language;
    bool m_paged;
    bool m_inch;
    std::vector<const chart::ChartColumn*> m_columns; // those printed, in their order
    double m_notesX;
    double m_y = kMargin;
};

} // namespace

std::string chartPages(const chart::Chart& chart, std::string_view title, output::Format format,
                       Language language) {
    if (format == output::Format::Pdf) {
        Canvas canvas(output::Format::Pdf, kA4Width, kA4Height);
        ChartPainter(canvas, chart, language, true).paint(title);
        return canvas.finish();
    }
    // One sheet: measured on a long one first, then drawn at its height (A4 at the least).
    Canvas measure(output::Format::Svg, kA4Width, kLongSheet);
    const double height =
        std::max(kA4Height, ChartPainter(measure, chart, language, false).paint(title));
    Canvas canvas(output::Format::Svg, kA4Width, height);
    ChartPainter(canvas, chart, language, false).paint(title);
    return canvas.finish();
}

} // namespace draw
