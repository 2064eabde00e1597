#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lathe/box_groups.h"

namespace lathe {

// Why a lathe file, or one value of it, is refused. A reason is a value, so that the runner words
// it in English with the line it stands on and an editor words it at the field, in its language.
enum class ReasonKind {
    NotTaken,      // `value` is not what `key` takes (whatKeyTakes)
    ToothCount,    // `value` holds a tooth count outside kFewestTeeth..kMostTeeth
    SwappedCount,  // `value` is COUNTxTEETH for the TEETHxCOUNT in `other`: "2x20" for "20x2"
    TooMany,       // `key` gives `number` values, more than its group's boxes
    NoToothSize,   // `value` of module or diametral_pitch gives no usable tooth size
    Excluded,      // `key` and `other` exclude each other
    OtherUnit,     // `value` in the unit `other` is no banjo's length, but it is in the other unit
    OutOfReach,    // `value` in the unit `other` is no banjo's length in either unit
    UnknownKey,    // no key is named `key`
    RepeatedKey,   // `key` stood on line `number` already
    BothGive,      // `key` fills `group`, which `other` on line `number` filled already
    GeometryNeeds, // a geometry key is given without `key`
    KeyNeeds,      // `key` is given without `other`, which it needs
    LatheNeeds,    // a file with keys gives neither `key` nor its group's boxes
    BoxLine,       // the box line `key` does not read; `other` is the form reader's reason
};

// Tooth counts a change gear can have.
inline constexpr int kFewestTeeth = 10;
inline constexpr int kMostTeeth = 400;

struct Reason {
    ReasonKind kind = ReasonKind::NotTaken;
    std::string key{};   // the key or box line at fault, or the key missing
    std::string value{}; // the value or entry at fault, as written
    std::string other{}; // what the kind names besides (see ReasonKind)
    int number = 0;
    std::optional<Group> group{};
};

// A lathe file refused: the line at fault, counted from 1, or 0 for the file as a whole.
struct LatheError {
    int line = 0;
    Reason reason;
};

// What `key` takes, in English, as its messages say it: "tooth counts or change_gears".
std::string whatKeyTakes(std::string_view key);

// The reason in English, as the runner shows it: "gears takes tooth counts ..., not \"1\"".
std::string describe(const Reason& reason);

// "line N: reason", or the reason alone for the file as a whole.
std::string describe(const LatheError& error);

} // namespace lathe
