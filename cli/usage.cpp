/*
 * Builds the runner's --help text by joining three fixed prose pieces with the help lines of the
 * runner's option table. The box options go between the first and second pieces, and the output
 * options, --help and --version between the second and third. Because those lines come from the
 * same table that readOptions applies, the names, arguments and help shown always match what the
 * parser takes. Only the prose is written by hand here, so the wording about form files, lathe
 * keys, JSON, CSV and exit statuses has to be kept in step with that code by hand.
 */
#include "cli/usage.h"

#include "cli/runner_options.h"

namespace cli {
namespace {

// Where the options' help starts, past their names.
constexpr std::size_t kHelpColumn = 23;

// The text around the options' lines, which come from the table that reads the options.
constexpr std::string_view kBeforeBoxOptions =
    R"(Usage: changegear-cli [--lathe FILE] [--form FILE]... [--set NAME=TEXT]...
                      [OPTION]...
       changegear-cli chart [SERIES]... [OPTION]...   (a thread chart: see
                                                       changegear-cli chart --help)
       changegear-cli draw --lathe FILE [OPTION]...   (a train to scale: see
                                                       changegear-cli draw --help)

Runs the change-gear calculation as the window's calculate button would and
writes the report, exactly as the report box would hold it (UTF-8, CR LF line
ends), to standard output, or the trains it lists as JSON or CSV. Every box
starts with the window's design values; the options below change them.

Boxes:
)";
// This piece follows the box options' lines. Its leading line feed leaves a blank line after the
// last of them, and it ends with the "Output:" heading that the output options' lines come under.
// It explains LIST, PITCH and LENGTH and the order in which files and options apply. Its worked
// value is 25.4 / 13 = 1.9538461538461538 for 13tpi on a mm lathe.
constexpr std::string_view kBeforeOutputOptions = R"(
A LIST is comma-separated; it fills its boxes in order and empties the ones it
does not reach, so an empty LIST empties them all, and an empty entry leaves
its box empty (which ends the list the calculation reads). The named options
drop blanks around each entry; --set and form files keep the text as typed.
A PITCH is a number in the lathe's unit (mm without a lathe file), or one with
a unit as in a chart: 1.5mm, 0.0625in, 13tpi, m1.5 (module), 24dp; a LENGTH a
number, or one with mm or in. A pitch or length in another unit goes into its
box as the shortest text of its value in the lathe's unit (13tpi on a mm lathe:
1.9538461538461538). A value that is not a positive number (or 0 for the
tolerance) is bad input. Any option taking a value may also be written
--option=VALUE.

Order: the --lathe file is read first, then the --form files, in the order
given; then --set, the
named options, --fixed and --free apply in command-line order, so a later one
overrides an earlier one and all of them override the files.

Output:
)";
// This piece trails the output options' lines and holds the form file format, the lathe file keys,
// the JSON and CSV layouts, the exit statuses and the examples. Its key table sets each key's
// description at the same column 23 as kHelpColumn, so the key lines line up with the option lines
// above. A new key longer than 20 characters, such as lead_screw_pitch=PITCH, needs its
// description on the following line or after two blanks, as the existing long keys show.
constexpr std::string_view kAfterOptions = R"(
Form files: UTF-8 text, one NAME=TEXT per line. NAME is a control name exactly
as in the window: Text1(0) to Text1(25), Text2(0) to Text2(8), Text3, Text4,
Text5(0) to Text5(2), or Check1 with TEXT 0 or 1. TEXT is everything after the
first "=", blanks included; a trailing CR is dropped. Blank lines and lines
starting with "#" are skipped, and so is a byte order mark at the start.
Text6 is the report and cannot be set.

Lathe files (*.lathe): box lines as in a form file, and these lowercase keys,
each at most once. A file without keys is a form file: the boxes it does not
name keep the design values. A file with keys describes a lathe: each group
of boxes it fills at all, by box lines or keys, holds only what the file
gives (the existing pair Text1(0) and Text1(1); the change gears Text1(2) to
Text1(25); the settings Text2; the spindle-side gears Text5), and Text3 and
Text4 hold only what it gives, so a run then needs --pitch and --tolerance.
  version=1            the format version
  name=TEXT            the lathe's name
  unit=mm|in           the length unit of its pitches and of every length
                       below (default mm)
  lead_screw=PITCH     a lathe without a gearbox: one setting, the lead
                       screw's pitch (8tpi, 1.5mm), with the existing pair 1:1
  gearbox=PITCH, ...   the settings as the gearbox's plate gives them
                       (4tpi, 4.5tpi, ... or 0.5mm, 0.75mm, ...), up to 9
  gearbox_pair=S,L     the existing pair with which the plate holds
  gears=T, T, TxN, ... the change gears on hand, whole tooth counts; TxN is N
                       gears of T teeth; one box per tooth count, up to 24
  spindle_gears=T, ... up to 3 spindle-side gears, or change_gears when the
                       first gear of a train is one of the change gears (the
                       boxes then offer the first three tooth counts)
  thread_dial=T, ...   the thread dial's gear, or the gears it comes with: the
                       chart says for each row where the half-nut may close
  dial_marks=M         the marks on the thread dial (needed with thread_dial)
  lead_screw_pitch=PITCH  with a gearbox, the lead screw's own pitch, for the
                       thread dial (lead_screw= gives it already)
  module=N             the change gears' module in mm, or
  diametral_pitch=N    their diametral pitch (teeth per inch of diameter)
  stud_distance=D      from the stud to the lead screw: one length, or LOW..HIGH
                       when the stud can be moved
  banjo_slot=LOW..HIGH how far from the lead screw the slot holds the
                       intermediate stud (no limit when absent)
  stud_clearance=R     radius around the stud that G[k] must clear (default 0)
  lead_screw_clearance=R  radius around the lead screw that G[m] must clear
  backlash=B           added to both centre distances (default 0)
A module or diametral pitch with a stud distance make the geometry. With c1 =
m(S + G[m])/2 + B and c2 = m(G[k] + G[q])/2 + B (m the module in the file's
unit), a train fits when |c1 - c2| <= D <= c1 + c2, c2 lies in the slot,
m(G[k] + 2)/2 + stud_clearance <= c1 and m(G[m] + 2)/2 +
lead_screw_clearance <= c2. An unknown key, a bad value, a repeated key, a key
and box lines for the same group, or a list longer than its group's boxes is
bad input. A setting given in TPI or in the other unit goes into its box as
the shortest text of its value; the chart counts it exact as the fraction it
is (25.4/n or 1/n for n TPI).

JSON output: one object, ended by a line feed, one train per line:
  {"pitch_to_cut":"27","tolerance":"0.01","outcome":"all_found","messages":[],
   "trains":[
   {"spindle_text":"38","spindle":38,"driven_gear":120,"driver_gear":108,
    "lead_screw_gear":56,"fixed":false,"setting":20,"pitch":27,"error":0,
    "trial_teeth":null,"example":null}, ...]}
  pitch_to_cut, tolerance  Text3 and Text4 as typed (strings)
  outcome          all_found (the entered gears gave trains), five_examples
                   (five new-gear examples listed), tried_up_to_200 (every new
                   gear up to 200 teeth tried), no_spindle_gear (Text1(0)
                   empty, no search; exit status 2)
  messages         the message boxes the run showed, as text
  spindle_text     the spindle-side gear box (Text5) as typed
  spindle          the spindle-side gear S it reads as
  driven_gear      the change gear driven by the spindle-side gear
  driver_gear      the change gear riding with it, driving the next one
  lead_screw_gear  the lead-screw-side gear; with "fixed":true the existing
                   lead-screw-side gear (--fixed), else a change gear
  setting          the pitch of the setting used
  pitch, error     the pitch the train cuts and its difference from the pitch
                   to cut, both rounded to four decimals as in the report
  trial_teeth, example  for a new-gear example the new gear's tooth count and
                   the example's number (1 to 5); null otherwise
  Numbers read back as the same double; one that is not finite (a box may hold
  1e400) is the string "Infinity", "-Infinity" or "NaN".
  With a lathe file that has geometry, each train also has:
  fits             true or false
  misfits          why it does not fit: too_short (c1 + c2 < D), too_long
                   (|c1 - c2| > D), slot, stud_clash, lead_screw_clash
  stud_distance    the D used (for a range, the middle of what the train
                   spans); null when the train does not fit
  intermediate_distance  c2: the intermediate stud's distance from the lead
                   screw; null when the train does not fit
  banjo_angle      degrees at the lead screw from the line to the stud to the
                   line to the intermediate stud (0 to 180, either side);
                   null when the train does not fit

CSV output (RFC 4180, CR LF line ends): the header row
  spindle_text,spindle,driven_gear,driver_gear,lead_screw_gear,fixed,setting,
  pitch,error,trial_teeth,example,outcome
then one row per train with the fields above, fixed as true or false,
trial_teeth and example empty when they do not apply, and the outcome on every
row; a run that lists no train gives one row with only the outcome. With
geometry the columns fits,misfits,stud_distance,intermediate_distance,
banjo_angle come before outcome; misfits are separated by blanks.

Exit status:
  0   the run completed, whether or not gear trains were found
  2   the existing spindle-side gear box Text1(0) is empty: the report header
      (or the JSON or CSV with no train) goes to standard output, the message
      to standard error
  64  bad input (unknown option, control name or lathe key, a line without
      "=", Check1 other than 0 or 1, a bad or repeated lathe key, invalid
      UTF-8, an unreadable file, a LIST too long, a value that does not read,
      an unknown FORMAT, --only-fitting with the text report, a lathe file
      that leaves the pitch to cut or the tolerance empty without --pitch or
      --tolerance):
      one line on standard error names the option or the file line; no run
  74  the report could not be written to standard output

Examples:
  changegear-cli --pitch 31.7 --tolerance 0.0005 --gears 127,120,100,60,56
  changegear-cli --pitch 31.7 --tolerance 0.0005 --format json |
      jq '.trains[] | select(.example == 1)'
  changegear-cli --lathe examples/single-setting.lathe --pitch 13tpi \
      --tolerance 0.0001
  changegear-cli --lathe examples/gearbox.lathe --pitch 16tpi --tolerance 0.001 \
      --only-fitting --format csv
)";

} // namespace

// The pieces are joined in help order on every call, and no separator is added between them.
// kBeforeBoxOptions ends in "Boxes:\n", and each later piece begins with its own line feed;
// optionsHelp ends every option line with one. A new piece therefore has to carry its own blank
// lines.
std::string usageText() {
    std::string text(kBeforeBoxOptions);
    text += optionsHelp(boxOptions(), kHelpColumn);
    text += kBeforeOutputOptions;
    text += optionsHelp(outputOptions(), kHelpColumn);
    text += kAfterOptions;
    return text;
}

} // namespace cli
