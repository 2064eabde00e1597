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

Runs the calculation as changegear-cli does and draws the Nth train it lists
(default 1) on the lathe, to scale: the pitch circles (solid) and tip circles
(dashed) of S on the stud, G[m] and G[k] on the intermediate stud and G[q] on
the lead screw, the three shafts with their clearance circles, the banjo's
slot, the centre distances c1, c2 and D, and the banjo's angle. What fails a
check is red: the arm that cannot reach, the slot, or the clearance and the
tip circle that clash. A gear to make (a new-gear example's new gear) or to
buy (one the lathe holds too few of, counted as for the chart) has an amber
ring and "new" after its name, and the heading says what is missing in the
chart's notes ("needs a second 28"); on an inch lathe it gives the pitch as
TPI too. The --lathe file must give the geometry (see changegear-cli --help).
The drawing is in Japanese when the first non-empty of LC_ALL, LC_MESSAGES
and LANG names the language ja (LANG=ja_JP.UTF-8), in English otherwise
(LC_ALL=C), as the printed chart.

Options:
)";
constexpr std::string_view kAfterOptions =
    R"(Every other option (--lathe, --form, --set, --pitch, --gears, --fixed,
--only-fitting, ...) fills the boxes as in a normal run.

Exit status: 0 drawn; 2 the run showed its message (Text1(0) empty), nothing
drawn; 64 bad input, no geometry, or fewer listed trains than N; 74 the
drawing could not be written.

Example:
  changegear-cli draw --lathe examples/gearbox.lathe --only-fitting \
      --train 1 --output train.svg
)";

} // namespace

std::string drawUsageText() {
    std::string text(kBeforeOptions);
    text += optionsHelp(drawOptions(), kHelpColumn);
    text += kAfterOptions;
    return text;
}

} // namespace cli
