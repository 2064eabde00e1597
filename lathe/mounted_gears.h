#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "calc/run_listener.h"
#include "lathe/gear_train.h"

namespace lathe {

// The gears one intermediate stud carries, as numbers: the run's boxes may hold any positive
// number, a GearTrain whole tooth counts.
struct StudTeeth {
    double driven = 0; // meshes with the gear on the shaft before it
    double driver = 0; // meshes with the gear on the shaft after it; an idler's is its driven
    bool idler = false;
};

// A train's tooth counts from the spindle side: the first gear on the stud, one or two
// intermediate studs, the last gear on the lead screw.
struct TrainTeeth {
    double first = 0;
    std::array<StudTeeth, 2> studs{};
    int studCount = 1;
    double last = 0;
};

// The tooth counts of `train`, which has one or two studs.
TrainTeeth teethOf(const GearTrain& train);
// The tooth counts of a train the run listed: S, G[m] and G[k] on the one stud (one gear, an
// idler, when the run says so), G[q] (in fixed mode the lathe's own gear).
TrainTeeth teethOf(const calc::ListedTrain& train);
// The train the run listed as mounted; its tooth counts rounded to whole teeth, as a run of
// gears that are whole numbers gives them.
GearTrain gearTrainOf(const calc::ListedTrain& train);

// A gear's place in a train as machinists name it: A on the stud, B to E on the intermediate
// studs in the order the train drives them, the last D (F after two compound studs); an idler is
// named apart.
enum class GearPosition { A, B, C, D, E, F, Idler };

// "A" to "F", or "idler".
std::string_view positionName(GearPosition position);

// One gear of a train on its shaft: shaft 0 is the stud, 1 and 2 the intermediate studs from the
// spindle side, the last the lead screw. Meshing gears share a plane; a compound stud carries
// its driven gear in one plane and its driver in the other, so plane 0 holds A and the planes
// alternate along the train; an idler stays in the plane of the gear that drives it.
struct MountedGear {
    GearPosition position = GearPosition::A;
    double teeth = 0;
    int shaft = 0;
    int plane = 0;
};

// The gears of `teeth` in the order the train drives them, an idler once: two gears mesh when
// they follow each other on different shafts.
std::vector<MountedGear> mountedGears(const TrainTeeth& teeth);

} // namespace lathe
