#pragma once

#include <string_view>
#include <vector>

namespace lathe {

// The gears one intermediate stud carries: the gear driven from the spindle side and the gear
// keyed to it that drives on towards the lead screw. An idler is one gear in both roles.
struct StudGears {
    int driven = 0;
    int driver = 0;
    bool idler = false; // one gear: driven == driver

    bool operator==(const StudGears&) const = default;
};

// How a train's gears sit between the spindle-side stud and the lead screw, as machinists name
// them: A on the stud, then each intermediate stud in turn, the last gear on the lead screw.
enum class TrainShape {
    Simple,            // A -> idler -> D: one stud, ratio A/D
    Compound,          // A/B x C/D: B and C keyed together on the one stud
    IdlerThenCompound, // A -> idler -> B/C -> D: the idler on the first stud, B and C on the second
    CompoundThenIdler, // A/B x C -> idler -> D: B and C on the first stud, the idler on the second
    DoubleCompound,    // A/B x C/D x E/F: B and C on the first stud, D and E on the second
};

// A change-gear train as it is mounted: one or two intermediate studs. Its ratio is the product
// of each driver over the gear it drives; idlers cancel.
struct GearTrain {
    int spindleGear = 0;          // A
    std::vector<StudGears> studs; // from the spindle side, one or two
    int leadScrewGear = 0;        // D (F for a double compound); the lathe's own in fixed mode

    bool operator==(const GearTrain&) const = default;
};

// The shape of `train`, which has one or two studs.
inline TrainShape shapeOf(const GearTrain& train) {
    if (train.studs.size() == 1)
        return train.studs[0].idler ? TrainShape::Simple : TrainShape::Compound;
    if (train.studs[0].idler)
        return TrainShape::IdlerThenCompound;
    return train.studs[1].idler ? TrainShape::CompoundThenIdler : TrainShape::DoubleCompound;
}

// "simple", "compound", "idler_compound", "compound_idler", "double_compound": the shape's name
// in the structured formats.
inline std::string_view shapeName(TrainShape shape) {
    switch (shape) {
    case TrainShape::Simple:
        return "simple";
    case TrainShape::Compound:
        return "compound";
    case TrainShape::IdlerThenCompound:
        return "idler_compound";
    case TrainShape::CompoundThenIdler:
        return "compound_idler";
    case TrainShape::DoubleCompound:
        break;
    }
    return "double_compound";
}

} // namespace lathe
