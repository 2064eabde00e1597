#include "chart_window/chart_document.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "chart/chart.h"
#include "cli/chart_command.h"

using chart_window::chartDocument;
using chart_window::pdfPageCount;

namespace {

const std::string kLathe = std::string(CHANGEGEAR_EXAMPLES) + "/gearbox.lathe";

// The chart of every series on the example lathe, read from the runner's own options.
chart::Chart gearboxChart() {
    const std::array<std::string_view, 3> args{"all", "--lathe", kLathe};
    std::istringstream noInput;
    const result::Expected<cli::ChartCommand> command = cli::parseChartCommand(args, noInput);
    EXPECT_TRUE(command.has_value()) << command.error();
    const result::Expected<chart::Chart> made = chart::makeChart(command->request);
    EXPECT_TRUE(made.has_value()) << made.error();
    return *made;
}

// What `changegear-cli chart all --lathe gearbox.lathe --format FORMAT OPTIONS` writes, byte for
// byte, under the locale `locale`.
std::string runnerChart(std::string_view locale, std::string_view format,
                        std::string_view options = "") {
    const std::string command = "LC_ALL=" + std::string(locale) + " " + CHANGEGEAR_CLI +
                                " chart all --lathe '" + kLathe + "' --format " +
                                std::string(format) + " " + std::string(options);
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 65536> buffer{};
    for (std::size_t got; (got = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        out.append(buffer.data(), got);
    return out;
}

// A PDF with the moment it was made blanked, which is all two writings of one chart differ in.
std::string undated(const std::string& pdf) {
    static const std::regex kCreationDate(R"(/CreationDate \(D:[0-9Z+'-]*\))");
    return std::regex_replace(pdf, kCreationDate, "/CreationDate ()");
}

// An SVG with cairo's number of its drawing group blanked: cairo counts the surfaces a process
// makes, so only the first SVG of a process numbers it as the runner's does.
std::string unnumbered(const std::string& svg) {
    static const std::regex kSurfaceId(R"(<g id="surface[0-9]+">)");
    return std::regex_replace(svg, kSurfaceId, R"(<g id="surface">)");
}

// The pages poppler's pdfinfo reads in the runner's printed chart (its output piped on); 0 when
// it reads none.
int runnerPdfPages() {
    const std::string info = runnerChart("C.UTF-8", "pdf", "| pdfinfo -");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

TEST(ChartDocument, WritesTheRunnersDataBytes) {
    const chart::Chart chart = gearboxChart();
    for (const output::Format format :
         {output::Format::Json, output::Format::Csv, output::Format::Text}) {
        const std::string_view name = output::formatName(format);
        SCOPED_TRACE(std::string(name));
        const std::string expected = runnerChart("C.UTF-8", name);
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(chartDocument(chart, "", format, output::Language::English) == expected);
    }
}

// The pages speak the locale's language, the window's and the runner's alike.
TEST(ChartDocument, PrintsTheRunnersPagesInTheLocalesLanguage) {
    const chart::Chart chart = gearboxChart();
    for (const auto& [locale, language] : {std::pair{"ja_JP.UTF-8", output::Language::Japanese},
                                           std::pair{"C.UTF-8", output::Language::English}}) {
        SCOPED_TRACE(locale);
        // The window heads its pages with the lathe's name.
        const std::string pdf = runnerChart(locale, "pdf", "--title '換え歯車表 — 例'");
        ASSERT_TRUE(pdf.starts_with("%PDF"));
        EXPECT_TRUE(undated(chartDocument(chart, "換え歯車表 — 例", output::Format::Pdf,
                                          language)) == undated(pdf));
        EXPECT_TRUE(unnumbered(chartDocument(chart, "", output::Format::Svg, language)) ==
                    unnumbered(runnerChart(locale, "svg")));
    }
}

// The print dialog offers the pages of the document as a PDF reader counts them.
TEST(ChartDocument, CountsThePagesOfItsPdfAsAReaderDoes) {
    const std::string pdf =
        chartDocument(gearboxChart(), "", output::Format::Pdf, output::Language::English);
    const int pages = runnerPdfPages();
    EXPECT_GT(pages, 1);
    EXPECT_EQ(pdfPageCount(pdf), pages);
}

} // namespace
