// Draws a train given by its gears on a lathe file's geometry, for the drawing's tests, as
// `changegear-cli draw` would (check_drawing.sh runs either):
//
//   draw_gear_train draw --format svg|pdf --output PATH --lathe FILE --train GEARS
//
// GEARS as machinists write a train: "/" before a driven gear, "x" between gears keyed together,
// ">" on either side of an idler: 20>60>30, 20/40x30/60, 20/50x25/60x30/65, 20>45>60x30/65.
// Gears beyond the lathe's gears= are marked new.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "draw/train_drawing.h"
#include "lathe/lathe_file.h"

namespace {

// The train that `text` writes; nothing when it is not one.
std::optional<lathe::GearTrain> parseTrain(std::string_view text) {
    std::vector<int> teeth;
    std::string links; // links[i] joins teeth[i] and teeth[i + 1]
    std::istringstream in{std::string(text)};
    int count = 0;
    while (in >> count) {
        teeth.push_back(count);
        char link = 0;
        if (in >> link)
            links += link;
    }
    if (teeth.size() < 3 || links.size() + 1 != teeth.size())
        return std::nullopt;
    lathe::GearTrain train{teeth.front(), {}, teeth.back()};
    for (std::size_t i = 1; i + 1 < teeth.size();) {
        if (links[i - 1] == '>' && links[i] == '>') {
            train.studs.push_back({teeth[i], teeth[i], true});
            i += 1;
        } else if (links[i] == 'x' && i + 2 < teeth.size()) {
            train.studs.push_back({teeth[i], teeth[i + 1], false});
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (train.studs.empty() || train.studs.size() > 2)
        return std::nullopt;
    return train;
}

// Which of `gears` the lathe lacks: of each tooth count, the uses past those its gears= holds.
std::vector<bool> newGears(const std::vector<lathe::MountedGear>& gears,
                           const lathe::Lathe& lathe) {
    std::map<double, int> held;
    for (const lathe::GearCount& gear : lathe.gearCounts)
        held[gear.teeth] += gear.count;
    std::map<double, int> used;
    std::vector<bool> isNew;
    for (const lathe::MountedGear& gear : gears) {
        const bool fromSet = gear.shaft != 0 || lathe.spindleFromChangeGears;
        isNew.push_back(fromSet && ++used[gear.teeth] > held[gear.teeth]);
    }
    return isNew;
}

int fail(const std::string& message) {
    std::cerr << "draw_gear_train: " << message << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 2; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    std::ifstream file(options["--lathe"], std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    const auto lathe = lathe::readLathe(content.str());
    if (!file || !lathe || !lathe->geometry)
        return fail("needs a lathe file with the geometry");
    const std::optional<lathe::GearTrain> train = parseTrain(options["--train"]);
    if (!train)
        return fail("not a train: " + options["--train"]);
    const std::vector<lathe::MountedGear> gears = lathe::mountedGears(lathe::teethOf(*train));
    const double setting =
        std::stod(std::string(lathe->boxes.text2[0].begin(), lathe->boxes.text2[0].end()));
    double ratio = 1;
    for (std::size_t i = 0; i + 1 < gears.size(); ++i) {
        if (gears[i].shaft != gears[i + 1].shaft)
            ratio = ratio * gears[i].teeth / gears[i + 1].teeth;
    }
    const draw::TrainOnLathe picture{.lathe = &*lathe,
                                     .train = *train,
                                     .fit = lathe::checkFit(*lathe->geometry, *train),
                                     .setting = setting,
                                     .pitch = setting * ratio,
                                     .unroundedPitch = setting * ratio,
                                     .newGears = newGears(gears, *lathe),
                                     .toGet = {}};
    const output::Format format =
        options["--format"] == "pdf" ? output::Format::Pdf : output::Format::Svg;
    std::ofstream(options["--output"], std::ios::binary)
        << draw::trainDrawing(picture, format, output::Language::English);
    return EXIT_SUCCESS;
}
