/*
 * Lays the window out as one constexpr table of ControlDesign entries in twips. form1Design hands
 * the table out as a span over static storage, so the span stays valid for the whole program. The
 * label helper fills in a Label entry, and the box helper a yellow gear box at the common box
 * size; the other entries are written out in full. Entry order is both the drawing order and, for
 * the controls that take the focus, the tab order.
 */
#include "app/form1_design.h"

#include <array>

#include "calc/texts.h"

namespace {

// 495 by 375 twips is 33 by 25 pixels at 15 twips to a pixel.
constexpr int kBoxWidth = 495;
constexpr int kBoxHeight = 375;

constexpr ControlDesign label(std::string_view name, int left, int top, int width, int height,
                              std::u16string_view text) {
    return {name, ControlKind::Label, left, top, width, height, text};
}

constexpr ControlDesign box(std::string_view name, int left, int top) {
    // Leaves the caption empty and rightAligned false; Text1(0) and Text1(1) are spelled out below
    // only to set rightAligned true.
    return {name, ControlKind::YellowBox, left, top, kBoxWidth, kBoxHeight};
}

// The labels come first, so the boxes that overlap them are drawn on top. The focusable entries
// then run from the gear boxes through Text3, Text4, the buttons and Check1 to Text6, and
// createControls chains them in that order.
constexpr std::array kDesign = {
    label("Label1(0)", 240, 240, 1575, 375, u"既設主軸側歯車"),
    label("Label1(1)", 240, 600, 1695, 375, u"既設送りネジ側歯車"),
    label("Label7", 2520, 480, 1215, 495, u"既設送りネジ側歯車固定"),
    label("Label5", 240, 1080, 1935, 255, u"主軸側歯車"),
    label("Label1(2)", 240, 1680, 855, 255, u"換え歯車"),
    label("Label2", 240, 4920, 855, 375, u"既存ﾋﾟｯﾁ"),
    label("Label3", 240, 6360, 1215, 375, u"加工ピッチ"),
    label("Label4", 240, 6720, 1095, 375, u"誤差"),
    ControlDesign{"Label6", ControlKind::Title, 4560, 120, 4815, 255,
                  u"有限会社ケルザ 換え歯車計算プロクラム "},

    ControlDesign{"Text1(0)", ControlKind::YellowBox, 1920, 120, kBoxWidth, kBoxHeight, {}, true},
    ControlDesign{"Text1(1)", ControlKind::YellowBox, 1920, 495, kBoxWidth, kBoxHeight, {}, true},
    box("Text1(2)", 1920, 1710),
    box("Text1(3)", 1920, 2085),
    box("Text1(4)", 1920, 2460),
    box("Text1(5)", 1920, 2835),
    box("Text1(6)", 1920, 3210),
    box("Text1(7)", 1920, 3585),
    box("Text1(8)", 1920, 3960),
    box("Text1(9)", 1920, 4335),
    box("Text1(10)", 2640, 1680),
    box("Text1(11)", 2640, 2085),
    box("Text1(12)", 2640, 2460),
    box("Text1(13)", 2640, 2835),
    box("Text1(14)", 2640, 3210),
    box("Text1(15)", 2640, 3585),
    box("Text1(16)", 2640, 3960),
    box("Text1(17)", 2640, 4320),
    box("Text1(18)", 3360, 1710),
    box("Text1(19)", 3360, 2085),
    box("Text1(20)", 3360, 2460),
    box("Text1(21)", 3360, 2835),
    box("Text1(22)", 3360, 3210),
    box("Text1(23)", 3360, 3585),
    box("Text1(24)", 3360, 3960),
    box("Text1(25)", 3360, 4335),

    box("Text2(0)", 1920, 4920),
    box("Text2(1)", 1920, 5295),
    box("Text2(2)", 1920, 5670),
    box("Text2(3)", 2640, 4920),
    box("Text2(4)", 2640, 5280),
    box("Text2(5)", 2640, 5670),
    box("Text2(6)", 3360, 4920),
    box("Text2(7)", 3360, 5295),
    box("Text2(8)", 3360, 5670),

    box("Text5(0)", 1920, 1080),
    box("Text5(1)", 2640, 1080),
    box("Text5(2)", 3360, 1080),

    ControlDesign{"Text3", ControlKind::CyanBox, 1680, 6240, 735, 375},
    ControlDesign{"Text4", ControlKind::CyanBox, 1680, 6600, 735, 375},

    ControlDesign{"Command1", ControlKind::Button, 2640, 6240, 1455, 375, calc::kCalculateCaption},
    ControlDesign{"Command2", ControlKind::Button, 2640, 6720, 735, 375, u"印刷&P"},
    ControlDesign{"Command3", ControlKind::Button, 3360, 6720, 735, 375, u"終了&Q"},
    ControlDesign{"Check1", ControlKind::CheckBox, 3840, 480, 255, 375},
    ControlDesign{"Text6", ControlKind::ReportBox, 4560, 480, 5655, 6615},
};

} // namespace

// The element count is deduced from the initialiser list, so adding an entry needs no other change
// here.
std::span<const ControlDesign> form1Design() {
    return kDesign;
}
