#pragma once

#include <array>
#include <string>

#include "calc/box_id.h"

namespace calc {

// The content of the window's boxes and check box, box for box. A default-constructed
// FormState holds the design values the window starts with.
struct FormState {
    std::array<std::u16string, kText1Count> text1;
    std::array<std::u16string, kText2Count> text2;
    std::array<std::u16string, kText5Count> text5;
    std::u16string text3;
    std::u16string text4;
    std::u16string text6;
    bool check1 = false;

    FormState();

    std::u16string& text(BoxId box);
    const std::u16string& text(BoxId box) const;
};

} // namespace calc
