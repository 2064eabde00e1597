#include "draw/chart_page.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// A column: its heading and the x its cells align on. The English headings are those of the text
// chart; the letters S, m, k and q name the gears in both.
struct Column {
    Words heading;
    double x;
    Align align;
};

constexpr Words kSettingHeading{"設定", "Setting"};
constexpr Words kPitchCutHeading{"実ピッチ", "Pitch cut"};
constexpr Words kErrorHeading{"誤差", "Error"};
constexpr Words kRelativeHeading{"相対誤差", "Relative"};
constexpr Words kNoteHeading{"備考", "Notes"};

constexpr Column kDesignation{{"呼び", "Thread"}, kMargin, Align::Left};
constexpr Column kLead{{"ピッチ", "Lead"}, 148, Align::Right};
constexpr Column kSpindle{{"主軸 S", "S"}, 180, Align::Right};
constexpr Column kDriven{{"被動 m", "m"}, 214, Align::Right};
constexpr Column kDriver{{"駆動 k", "k"}, 248, Align::Right};
constexpr Column kLeadScrew{{"親ねじ q", "q"}, 284, Align::Right};
constexpr Column kSetting{kSettingHeading, 318, Align::Right};
constexpr Column kPitchCut{kPitchCutHeading, 366, Align::Right};
constexpr Column kError{kErrorHeading, 414, Align::Right};
constexpr Column kRelative{kRelativeHeading, 462, Align::Right};
constexpr Column kNote{kNoteHeading, 470, Align::Left};
// The columns from the setting on, where the figures are: an inch lathe's are longer (six
// significant digits) and add the pitch cut in TPI.
struct FigureColumns {
    Column setting, pitchCut;
    std::optional<Column> tpiCut;
    Column error, relative, note;
};
constexpr FigureColumns kMetricFigures{kSetting, kPitchCut, std::nullopt, kError, kRelative, kNote};
constexpr FigureColumns kInchFigures{
    {kSettingHeading, 330, Align::Right},          {kPitchCutHeading, 378, Align::Right},
    Column{{"TPI", "TPI cut"}, 412, Align::Right}, {kErrorHeading, 474, Align::Right},
    {kRelativeHeading, 514, Align::Right},         {kNoteHeading, 520, Align::Left}};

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

constexpr Words kExact{"誤差なし", "exact"};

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
          m_figures(chart.unit == chart::LengthUnit::Inch ? kInchFigures : kMetricFigures) {}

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
        m_canvas.text(kMargin, m_y, phrases::text(m_language, Phrase::GearingLine), kSmallFont);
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

    void paintColumnHeadings() {
        std::vector<Column> columns{
            kDesignation, kLead,      kSpindle,          kDriven,
            kDriver,      kLeadScrew, m_figures.setting, m_figures.pitchCut};
        if (m_figures.tpiCut)
            columns.push_back(*m_figures.tpiCut);
        columns.insert(columns.end(), {m_figures.error, m_figures.relative, m_figures.note});
        for (const Column& column : columns)
            m_canvas.text(column.x, m_y, column.heading.in(m_language), kColumnFont, column.align);
        m_y += 11;
        m_canvas.line({kMargin, m_y}, {kA4Width - kMargin, m_y}, {kInk, 0.6});
        m_y += 1;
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
        double height = kRowHeight;
    };

    RowLayout layoutRow(const chart::ChartRow& row) {
        RowLayout layout;
        const std::string_view separator = m_language == Language::Japanese ? " " : ", ";
        for (const chart::RowNote& note : row.notes)
            layout.notes.append(layout.notes.empty() ? "" : separator)
                .append(note.printed.in(m_language));
        layout.notesBelow =
            m_canvas.textWidth(layout.notes, kNoteFont) > kA4Width - kMargin - m_figures.note.x;
        if (fittingTrain(row) || layout.notesBelow)
            layout.height += kBanjoLineHeight;
        return layout;
    }

    void paintRow(const chart::ChartRow& row, const RowLayout& layout, bool shaded) {
        if (shaded)
            m_canvas.fillRectangle(kMargin, m_y, kA4Width - 2 * kMargin, layout.height, grey(0.95));
        const double top = m_y + 1;
        m_canvas.text(kDesignation.x + 2, top + 1, row.designation, kDesignationFont);
        m_canvas.text(kLead.x, top + 1.5, chart::significant(row.lead, 6), kNumberFont,
                      Align::Right);
        if (row.best) {
            const chart::ChartTrain& train = row.trains[*row.best];
            const calc::ListedTrain& n = train.numbers;
            m_canvas.text(kSpindle.x, top, train.spindleText, kGearFont, Align::Right);
            m_canvas.text(kDriven.x, top, chart::shortestText(n.drivenGear), kGearFont,
                          Align::Right);
            m_canvas.text(kDriver.x, top, chart::shortestText(n.driverGear), kGearFont,
                          Align::Right);
            const std::string q = chart::shortestText(n.leadScrewGear);
            m_canvas.text(kLeadScrew.x, top, n.fixed ? "(" + q + ")" : q, kGearFont, Align::Right);
            m_canvas.text(m_figures.setting.x, top + 1.5, chart::settingText(m_chart, train),
                          kNumberFont, Align::Right);
            m_canvas.text(m_figures.pitchCut.x, top + 1.5, chart::pitchCutText(m_chart, train),
                          kNumberFont, Align::Right);
            if (m_figures.tpiCut)
                m_canvas.text(m_figures.tpiCut->x, top + 1.5,
                              chart::tpiCutText(m_chart, row, train), kNumberFont, Align::Right);
            m_canvas.text(m_figures.error.x, top + 1.5, chart::errorText(m_chart, train, 2),
                          kNumberFont, Align::Right);
            m_canvas.text(m_figures.relative.x, top + 1.5,
                          train.exact ? std::string(kExact.in(m_language))
                                      : chart::relativeErrorText(row, train),
                          kNumberFont, Align::Right);
        }
        const double lowerLine = top + kRowHeight - 1.5;
        double lowerLineEnd = kMargin; // where the banjo setting ends
        if (const chart::ChartTrain* fitting = fittingTrain(row))
            lowerLineEnd = paintBanjo(*fitting->fit, lowerLine);
        if (layout.notesBelow)
            paintNotesBelow(layout.notes, lowerLine, lowerLineEnd);
        else
            paintNotes(layout.notes, m_figures.note.x, top + 1.5, kNoteFont, Align::Left);
        m_y += layout.height;
    }

    // Where to set the intermediate stud, under the train's gears, to the digits of the text
    // chart; returns where the text ends.
    double paintBanjo(const lathe::Fit& fit, double top) {
        m_canvas.setTextColour(kBanjoColour);
        const double left = kLead.x + 12;
        const double width = m_canvas.text(
            left, top, banjoLine(fit, unitText(m_chart.unit), m_language), kSmallFont);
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
            m_canvas.text(kMargin + 4, m_y, phrases::text(m_language, Phrase::NoGearsToBuy),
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
    const FigureColumns& m_figures;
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
