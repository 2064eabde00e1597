/*
 * Builds the help text of the chart subcommand from three parts. The first is a fixed heading with
 * the list of series. The second is the option lines, generated from the chart's option table. The
 * third is a fixed reference on conversions, train order, output fields and exit statuses. Only
 * the middle part follows the code by itself; the two raw-string literals are plain text, so
 * changes to series, fields or statuses must be copied into them by hand. The delimiter "usage"
 * lets these strings hold quotes, backslashes and parentheses freely; they end only at )usage".
 */
#include "cli/chart_usage.h"

#include "cli/chart_options.h"

namespace cli {
namespace {

// Where the options' help starts, past their names.
constexpr std::size_t kHelpColumn = 22;

// The text around the options' lines, which come from the table that reads the options.
constexpr std::string_view kBeforeOptions =
    R"usage(Usage: changegear-cli chart [SERIES]... [--pitches LIST] [OPTION]... [BOX OPTION]...

Charts which threads the lathe can cut with the gears on hand: for each thread,
every train the lathe can mount that cuts its lead within the tolerance, in
every arrangement of the gears and every shape its banjo takes, and the best
of them. Then ranks the new gears, from the smallest tooth count on hand to
200, by how many distinct leads of the rows the gears on hand cannot cut each
would let the lathe cut with a train that fits (the five best, and any gear a
row's shown train needs), and, for the rows no single new gear helps, pairs of
new gears (the three best, and any pair a row's shown train needs).

The lathe comes from the same boxes as a normal run: the design values,
--lathe, --form, --set, --existing, --gears, --settings, --spindle, --fixed,
--free (see changegear-cli --help). Text3 is not used; --pitch is refused.
With a --lathe file the unit is the file's (another --unit is bad input); with
its geometry the trains that fit on the lathe rank first, and --only-fitting
drops the others.

Series (give any number; "all" for every one):
  metric-coarse  ISO 261/262 coarse, M1 to M64
  metric-fine    ISO 261/262 fine pitches in common use, M8x1 to M64x4
  unc unf unef   Unified (ASME B1.1): coarse, fine, extra fine
  8-un           Unified 8-thread series, 1 1/8 to 6 inch
  bsw bsf        British Standard Whitworth and Fine (BS 84)
  bsp            pipe threads G (ISO 228-1)
  npt            taper pipe threads (ASME B1.20.1)
  ba             British Association, 0 to 16 BA, the rounded pitches of
                 the tables (0 BA 1.0 mm, 2 BA 0.81 mm, ... 16 BA 0.19 mm)
  me             Model Engineer, 32 and 40 TPI
  tr             metric trapezoidal (ISO 2904), Tr8x1.5 to Tr100x12
  acme           Acme (ASME B1.5), 1/4-16 to 5-2
  module         module worms (ISO 54 series I, m0.5 to m8): lead pi*m mm
  dp             diametral pitch worms, 64 to 4 DP: lead pi/DP inch

Options:
)usage";
// Worked through its rules: 19 TPI is 25.4/19 ≈ 1.336842 mm on a mm lathe and 1/19 ≈ 0.0526316 in
// on an inch lathe. Module 1.5 is pi*1.5 ≈ 4.712389 mm. With --starts 2, a 1.5 mm pitch gives a 3
// mm lead, and the default 0.05% tolerance of that lead is 3*(0.05/100) = 0.0015 mm. For
// exactness, "1.25" reads as 5/4, while a module or DP lead holds pi and so is never exact. The
// literal starts with a newline, which leaves a blank line after the option lines.
constexpr std::string_view kAfterOptions = R"usage(
Conversion: a row's lead T in the lathe's unit is worked out in double
precision as 25.4/t (mm) or 1/t (in) for t TPI; p/25.4 for p mm on an inch
lathe, x*25.4 for x in on a mm lathe; pi*m (mm) or pi*m/25.4 (in) for module
m; 25.4*pi/d (mm) or pi/d (in) for d DP; then times N starts. pitch_to_cut is
the shortest text that reads back as T. A percentage tolerance becomes
T*(P/100).

Trains: A on the stud (a spindle-side gear, or with spindle_gears=change_gears
one of the change gears), D on the lead screw (the lathe's own with --fixed):
simple A -> idler -> D, and compound A/B x C/D with B and C keyed together on
the intermediate stud; with a lathe file's studs=2 also an idler before or
after the compound, and the double compound A/B x C/D x E/F. Every
arrangement of the chosen gears is a train of its own. The lead cut is
setting x Text1(1)/Text1(0) x A x (the drivers) / (the driven gears).

Gears on hand: each change-gear box is one gear; a lathe file's gears= gives
counts (gears=40x2) and may list any number of gears. A train uses each tooth
count at most as often as it is held, an idler being a gear too. The chart is
the same whatever the order of gears=, spindle_gears= and the boxes.

No change: when a setting with the existing pair alone cuts T within the
tolerance, the row shows no train, says "as it stands, setting X" and has the
status no_change. A lathe file's lead_screw= has no gearbox: nothing turns its
lead screw but change gears, so its rows always take a train.

The train a row shows, and the order of its others (twelve at most): with a
lathe file's geometry, trains that fit first; trains of the gears on hand
before trains with new gears (fewer new gears first; these only when no train
of the gears on hand fits); exact before inexact; the smaller error; fewer
gears (simple, compound, compound with an idler, double compound); then by
the teeth from A on. A train is exact when the lead it cuts equals the
thread's lead as rational numbers, every box text taken as the decimal
fraction it is ("1.25" is 5/4, 25.4 is 127/5), except a setting given in TPI
or another unit (gearbox=19tpi, --settings 19tpi), which counts as the
fraction given (1/19 in, 25.4/19 mm). Module and DP leads (pi) are never
exact. A box whose number has no exact reading (1e400) is left out.

Errors: signed, pitch cut minus T, in the lathe's unit; relative in percent
(in ppm for module and DP leads); and the lead error over --over LENGTH,
which tells whether a nut will run.

Text output: a table per series. Train columns: the gears A, B, C, D (and E,
F with two studs) as the shapes above name them, the last on the lead screw
("(D)": the lathe's own, --fixed), the idler apart; Setting the setting's
pitch, Pitch cut rounded to four decimals, then the row's notes. On an
inch lathe the setting, the pitch cut and the errors show six significant
digits (the pitch cut unrounded), and a TPI cut column gives the pitch cut in
threads per inch for threads given in TPI or inches; the PDF and SVG do the
same. Then the new gears to buy, and the pairs of new gears if any.

Notes, the same in every format and order (the printed chart gives short
labels): "as it stands, setting X"; the gears the shown train needs ("needs a
new gear of 66 teeth", "needs two new 66", "needs a second 127"); "does not
fit on the lathe (REASONS)", and then, as trains that fit rank first, "no
train of these gears fits this banjo, nor one with new gears of N to M
teeth"; or why the row has no train.

PDF and SVG: a printable A4 chart, in Japanese when the first non-empty of
LC_ALL, LC_MESSAGES and LANG names the language ja (LANG=ja_JP.UTF-8), in
English otherwise (LC_ALL=C). Text, JSON and CSV are English in any locale.

JSON output: one object, one row per line:
  {"unit":"mm","tolerance":"0.05%","over":25,"starts":1,"messages":[],
   "rows":[{ROW FIELDS,"train":{TRAIN FIELDS}|null[,"trains":[...]]},...],
   "gears_to_buy":[{"teeth":57,"held":0,"leads":2,"rows":["M3.5","M33"]},...],
   "gear_pairs_to_buy":[{"teeth":[40,86],"held":[0,0],"leads":1,
                         "rows":[...]},...]}
  (held: how many of that count are on hand, 1 makes it "a second 57";
  leads: the distinct leads of its rows)
CSV output (RFC 4180, CR LF): a header, then one line per row with its shown
train (with --all one line per listed train); a row without a train has its
train fields empty. The gears to buy show in each row's gears_to_buy.
Row fields:
  series           the series' name, or "pitches" for --pitches
  designation      M10, 1/2-13 UNC, G 1/2, 2 BA, m1.5, or the item as typed
  kind, number     how the pitch was given (mm, in, tpi, module, dp) and its
                   number as written
  lead             T, the lead to cut in the lathe's unit
  pitch_to_cut     T as its shortest text; tolerance: the tolerance as a length
  status           no_change (as it stands), stocked (a train of the gears on
                   hand cuts it), needs_new_gear (the shown train needs one or
                   two new gears), nothing, no_spindle_gear
  setting_as_it_stands  the setting of a no_change row, or null
  setting_as_it_stands_text  that setting as the lathe file gave it in TPI or
                   in the other unit ("14 TPI", "1.5 mm"), or null
  new_gear         the new gear the shown train needs, or null
  gears_to_buy     the suggested new gears that make the row cuttable, then
                   the suggested pairs ("57 63 12+86")
  notes            the row's notes, "; " between them
  dial_gear        with a lathe file's thread_dial: the teeth of the dial gear
                   to fit, or null where none matters
  half_nut_every   with a thread_dial: the marks from one closing of the
                   half-nut to the next (1 any mark), or null: keep it closed
Train fields: those of a normal run's JSON (spindle_text, spindle, driven_gear,
driver_gear, lead_screw_gear, fixed, setting, pitch, error, trial_teeth,
example), which give A, the first stud's gears (driven_gear = driver_gear for
an idler), the lead-screw gear and the smallest new gear; pitch and error
rounded to four decimals; then:
  shown            whether this is the train the row shows
  shape            simple, compound, idler_compound, compound_idler or
                   double_compound
  gears            the tooth counts from A to the lead screw, an idler once
                   (JSON: a list of texts; CSV: blank-separated)
  setting_text     its setting as setting_as_it_stands_text gives it, or null
  unrounded_pitch  the pitch cut before rounding
  exact            true when it cuts the lead exactly (see above)
  precise_error    pitch cut minus T, from the exact rationals when known
  error_percent, error_ppm   precise_error relative to T
  new_gears        the tooth counts to make or buy for it, one per gear
  lead_error       precise_error added up over --over LENGTH
Numbers read back as the same double; null where a field does not apply.

Exit status:
  0   the chart was written
  2   the existing spindle-side gear box Text1(0) is empty: the rows say so,
      the message goes to standard error
  64  bad input: an unknown series or option, a pitch with an unknown unit,
      a negative or zero pitch, nothing to chart, a bad box option, or --unit
      other than the --lathe file's; one line on standard error names it
  74  the chart could not be written

Examples:
  changegear-cli chart metric-coarse unc --gears 127,120,100,60,56,40
  changegear-cli chart all --format pdf --output chart.pdf --title "My lathe"
  changegear-cli chart --pitches 19tpi,m1.5,0.8 --unit in --tolerance 0.0002
)usage";

} // namespace

// Joins the parts in order. kBeforeOptions ends with "Options:" and a newline, so the generated
// lines start on a line of their own.
std::string chartUsageText() {
    // A std::string is built because the parts are string views, which cannot be appended to.
    std::string text(kBeforeOptions);
    // The option lines come from the same table readOptions parses with, so each name, placeholder
    // and help text always matches what the parser accepts. kHelpColumn, 22, tells optionsHelp
    // where the help text begins past the names.
    text += optionsHelp(chartOptions(), kHelpColumn);
    // Nothing here ties the field names, statuses and exit codes in this text to the writers and
    // the command, so they are kept in step by hand.
    text += kAfterOptions;
    // runChart passes this text to answerBeforeRunning, which prints it only for --help.
    return text;
}

} // namespace cli
