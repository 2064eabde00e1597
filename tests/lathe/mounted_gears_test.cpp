#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lathe/mounted_gears.h"

namespace {

// Each gear as "NAME@SHAFT/PLANE", in the order the train drives them.
std::string layout(const lathe::GearTrain& train) {
    std::string text;
    for (const lathe::MountedGear& gear : lathe::mountedGears(lathe::teethOf(train))) {
        text.append(text.empty() ? "" : " ")
            .append(lathe::positionName(gear.position))
            .append("@")
            .append(std::to_string(gear.shaft))
            .append("/")
            .append(std::to_string(gear.plane));
    }
    return text;
}

// The machinists' names of every shape, and the planes that decide which gears may clash: a
// compound stud turns the train into the other plane, an idler keeps it.
TEST(MountedGears, NamesAndPlanesOfEveryShape) {
    struct Case {
        const char* name;
        lathe::GearTrain train;
        const char* layout;
    };
    const Case cases[] = {
        {"simple", {20, {{60, 60, true}}, 30}, "A@0/0 idler@1/0 D@2/0"},
        {"compound", {20, {{40, 30}}, 50}, "A@0/0 B@1/0 C@1/1 D@2/1"},
        {"idler, then a compound",
         {20, {{45, 45, true}, {60, 30}}, 65},
         "A@0/0 idler@1/0 B@2/0 C@2/1 D@3/1"},
        {"compound, then an idler",
         {20, {{60, 30}, {45, 45, true}}, 65},
         "A@0/0 B@1/0 C@1/1 idler@2/1 D@3/1"},
        {"double compound", {20, {{50, 25}, {60, 30}}, 65}, "A@0/0 B@1/0 C@1/1 D@2/1 E@2/0 F@3/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout(c.train), c.layout);
    }
}

// The run's train: its idler is one gear, and fixed mode's own lead-screw gear is the last.
TEST(MountedGears, ListedTrains) {
    calc::ListedTrain listed;
    listed.spindle = 38;
    listed.drivenGear = 40;
    listed.driverGear = 40;
    listed.leadScrewGear = 84;
    listed.idler = true;
    EXPECT_EQ(lathe::gearTrainOf(listed), (lathe::GearTrain{38, {{40, 40, true}}, 84}));
    listed.idler = false;
    listed.driverGear = 56.4; // a box may hold any number; a GearTrain takes whole teeth
    EXPECT_EQ(lathe::gearTrainOf(listed), (lathe::GearTrain{38, {{40, 56, false}}, 84}));
    EXPECT_EQ(lathe::teethOf(listed).studs[0].driver, 56.4);
}

} // namespace
