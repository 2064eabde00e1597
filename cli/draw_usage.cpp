/*
 * Assembles the text of draw --help from three parts: fixed text before the options, the option
 * lines generated from the same table the parser reads, and fixed text after. Because the option
 * lines are generated, the help always lists exactly the options the parser accepts. kHelpColumn
 * sets where each option's help text starts.
 */
#include "cli/draw_usage.h"

#include "cli/draw_options.h"

namespace cli {
namespace {

// Where the options' help starts, past their names.
constexpr std::size_t kHelpColumn = 23;

// The text around the options' lines, which come from the table that reads the options.
constexpr std::string_view kBeforeOptions =
    R"(Usage: changegear-cli draw --lathe FILE [--train N] [--format svg|pdf]
                           [--output FILE] [BOX OPTION]...

Finds the trains that cut the pitch to cut (--pitch, in the lathe's unit)
within the tolerance (--tolerance, a length) as the chart does, and draws the
Nth it lists (default 1; trains that fit come first) on the lathe, to scale:
the pitch circles (solid) and tip circles (dashed) of A on the stud, B and C
on the intermediate stud (an idler alone, or a second stud with D and E, as
the banjo takes), the last gear on the lead screw, the shafts with their
clearance circles, the banjo's slot, the centre distances and the banjo's
angle. What fails a check is red: the arm that cannot reach, the slot, or the
clearance and the tip circle that clash. A gear to make or buy (beyond the
gears on hand, counted as for the chart) has an amber ring and "new" after
its name, and the heading says what is missing in the chart's notes ("needs a
second 28"); on an inch lathe it gives the pitch as TPI too. The --lathe file must give the geometry (see changegear-cli --help).
The drawing is in Japanese when the first non-empty of LC_ALL, LC_MESSAGES
and LANG names the language ja (LANG=ja_JP.UTF-8), in English otherwise
(LC_ALL=C), as the printed chart.

Options:
)";
// The exit statuses listed here are the values of ExitStatus: 0, 2, 64 and 74.
constexpr std::string_view kAfterOptions =
    R"(Every other option (--lathe, --form, --set, --pitch, --gears, --fixed,
--only-fitting, ...) fills the boxes as in a normal run.

Exit status: 0 drawn; 2 the existing spindle-side gear Text1(0) is empty,
nothing drawn; 64 bad input, no geometry, a pitch the lathe cuts as it stands,
or fewer listed trains than N; 74 the drawing could not be written.

Example:
  changegear-cli draw --lathe examples/gearbox.lathe --only-fitting \
      --train 1 --output train.svg
)";

} // namespace

std::string drawUsageText() {
    std::string text(kBeforeOptions);
    // The options' lines are placed between the two fixed texts, with their help aligned at
    // kHelpColumn.
    text += optionsHelp(drawOptions(), kHelpColumn);
    text += kAfterOptions;
    return text;
}

} // namespace cli
