#include "cli/draw_usage.h"

namespace cli {

std::string_view drawUsageText() {
    return R"(Usage: changegear-cli draw --lathe FILE [--train N] [--format svg|pdf]
                           [--output FILE] [BOX OPTION]...

Runs the calculation as changegear-cli does and draws the Nth train it lists
(default 1) on the lathe, to scale: the pitch circles (solid) and tip circles
(dashed) of S on the stud, G[m] and G[k] on the intermediate stud and G[q] on
the lead screw, the three shafts with their clearance circles, the banjo's
slot, the centre distances c1, c2 and D, and the banjo's angle. What fails a
check is red: the arm that cannot reach, the slot, or the clearance and the
tip circle that clash. The --lathe file must give the geometry (see
changegear-cli --help).

Options:
  --train N            the listed train to draw, counted from 1; with
                       --only-fitting, among the trains that fit
  --format FORMAT      svg (the default) or pdf
  --output FILE        write the drawing to FILE instead of standard output
                       ("-"): a regular file is replaced whole by a new one
                       renamed over it, a symbolic link is followed to its
                       file, a device, FIFO or socket is written into, a
                       folder is an error
  -h, --help           show this text and exit
Every other option (--lathe, --form, --set, --pitch, --gears, --fixed,
--only-fitting, ...) fills the boxes as in a normal run.

Exit status: 0 drawn; 2 the run showed its message (Text1(0) empty), nothing
drawn; 64 bad input, no geometry, or fewer listed trains than N; 74 the
drawing could not be written.

Example:
  changegear-cli draw --lathe examples/gearbox.lathe --only-fitting \
      --train 1 --output train.svg
)";
}

} // namespace cli
