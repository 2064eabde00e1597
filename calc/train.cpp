/*
 * Lists the trains that a pass walks over gear slots 2 to last, optionally keeping only those
 * through one slot.
 */
#include "calc/train.h"

namespace calc {

std::vector<Train> walkTrains(int last, bool fixed, int onlySlot) {
    std::vector<Train> trains;
    for (int k = 2; k <= last; ++k)
        for (int m = last; m >= 2; --m) {
            if (fixed) {
                if (onlySlot < 0 || k == onlySlot || m == onlySlot)
                    trains.push_back({k, m, 1});
            } else if (onlySlot < 0 || k == onlySlot || m == onlySlot) {
                for (int q = last; q >= m; --q)
                    trains.push_back({k, m, q});
            } else if (onlySlot >= m && onlySlot <= last) {
                trains.push_back({k, m, onlySlot}); // the only q of this k and m with the slot
            }
        }
    return trains;
}

} // namespace calc
