#pragma once

#include <optional>
#include <string>

#include "chart/gears_on_hand.h"
#include "lathe/geometry.h"
#include "lathe/lathe_file.h"

// The lathe a chart was made for, as its drawings need it: the chart may be older than the lathe
// being edited.
struct LatheContext {
    std::string name; // UTF-8, may be empty
    lathe::LengthUnit unit = lathe::LengthUnit::Millimetre;
    std::optional<lathe::Geometry> geometry;
    chart::GearsOnHand onHand;
};

LatheContext latheContext(const lathe::Lathe& lathe);
