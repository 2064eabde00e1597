#pragma once

#include <span>
#include <string_view>

// The design of Form1: every control with its kind, place and size, and the caption of labels and
// buttons. The input boxes start with calc::FormState's design values, which are stated there
// only. Places and sizes are in twips (1/1440 inch), 15 to a pixel at 96 dots per inch.

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClientWidth = 10425;
inline constexpr int kClientHeight = 7245;

enum class ControlKind {
    Label,     // plain wrapped text in the proportional face
    Title,     // the title line, a label in the larger face
    YellowBox, // single-line text box on light yellow (gear and pitch boxes)
    CyanBox,   // single-line text box on light cyan (pitch to cut, tolerance)
    CheckBox,  // two-state check box without a caption
    Button,    // push button; "&" in its caption marks the access key
    ReportBox, // the multi-line, read-only report box
};

struct ControlDesign {
    std::string_view name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    std::u16string_view text = {}; // caption of a label or button; empty for the other kinds
    bool rightAligned = false;
};

// In creation order, which is also the drawing order: where a label and a box overlap, the box
// comes later and is drawn over it.
std::span<const ControlDesign> form1Design();
