/*
 * Copies the lathe's name, unit and geometry, and builds its gears on hand.
 */
#include "chart_window/lathe_context.h"

LatheContext latheContext(const lathe::Lathe& lathe) {
    return {lathe.name, lathe.unit, lathe.geometry,
            chart::GearsOnHand(lathe.boxes, lathe.gearCounts, lathe.spindleFromChangeGears)};
}
