#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The window's boxes as the calculation knows them; each kind is one control array or one box.
enum class BoxKind { Text1, Text2, Text3, Text4, Text5, Text6 };

struct BoxId {
    BoxKind kind;
    int index = 0; // only meaningful for the control arrays Text1, Text2 and Text5

    friend bool operator==(const BoxId&, const BoxId&) = default;
};

inline constexpr int kText1Count = 26;
inline constexpr int kText2Count = 9;
inline constexpr int kText5Count = 3;

inline constexpr BoxId Text1(int index) {
    return {BoxKind::Text1, index};
}
inline constexpr BoxId Text2(int index) {
    return {BoxKind::Text2, index};
}
inline constexpr BoxId Text5(int index) {
    return {BoxKind::Text5, index};
}
inline constexpr BoxId Text3{BoxKind::Text3, 0};
inline constexpr BoxId Text4{BoxKind::Text4, 0};
inline constexpr BoxId Text6{BoxKind::Text6, 0};

// The control name of a box as the window names it: "Text1(3)", "Text3", ...
std::string controlName(BoxId box);

// The box named exactly `name` ("Text1(0)" to "Text1(25)", "Text2(0)" to "Text2(8)", "Text3",
// "Text4", "Text5(0)" to "Text5(2)", "Text6"); nothing for any other text.
std::optional<BoxId> parseControlName(std::string_view name);

// The input boxes (all but the report box) in control order: Text1(0..25), Text2(0..8), Text3,
// Text4, Text5(0..2). Their place in this order is the one flat index by which the window, the
// form state and a run keep something per box.
inline constexpr int kInputBoxCount = kText1Count + kText2Count + 2 + kText5Count;

constexpr int inputBoxIndex(BoxId box) {
    switch (box.kind) {
    case BoxKind::Text1:
        return box.index;
    case BoxKind::Text2:
        return kText1Count + box.index;
    case BoxKind::Text3:
        return kText1Count + kText2Count;
    case BoxKind::Text4:
        return kText1Count + kText2Count + 1;
    case BoxKind::Text5:
        return kText1Count + kText2Count + 2 + box.index;
    case BoxKind::Text6:
        break;
    }
    return kInputBoxCount; // the report box has no place among the input boxes
}

constexpr BoxId inputBox(int index) {
    if (index < kText1Count)
        return Text1(index);
    index -= kText1Count;
    if (index < kText2Count)
        return Text2(index);
    index -= kText2Count;
    if (index == 0)
        return Text3;
    if (index == 1)
        return Text4;
    return Text5(index - 2);
}

// Every input box, in control order.
template <typename Visit> void forEachInputBox(Visit visit) {
    for (int i = 0; i < kInputBoxCount; ++i)
        visit(inputBox(i));
}

} // namespace calc
