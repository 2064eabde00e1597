/*
 * Holds the text of every box in one place. The constructor fills in the design values, and text()
 * maps a BoxId to the string it names, so callers read and write any box by its id.
 */
#include "calc/form_state.h"

namespace calc {

FormState::FormState()
    : text1{u"38",  u"84",  u"140", u"136", u"132", u"127", u"120", u"110",
            u"108", u"100", u"96",  u"84",  u"60",  u"56",  u"38"},
      text2{u"20", u"16", u"12", u"10", u"8"}, text5{u"38", u"58"}, text3(u"27"), text4(u"0.01") {}

std::u16string& FormState::text(BoxId box) {
    switch (box.kind) {
    case BoxKind::Text1:
        // at() throws std::out_of_range for an index past the array, rather than reaching another
        // box.
        return text1.at(static_cast<std::size_t>(box.index));
    case BoxKind::Text2:
        return text2.at(static_cast<std::size_t>(box.index));
    case BoxKind::Text5:
        return text5.at(static_cast<std::size_t>(box.index));
    case BoxKind::Text3:
        return text3;
    case BoxKind::Text4:
        return text4;
    case BoxKind::Text6:
        break;
    }
    // Text6, and any kind not listed above, falls through to this string.
    return text6;
}

const std::u16string& FormState::text(BoxId box) const {
    // Reuses the non-const lookup so that the two mappings cannot differ.
    return const_cast<FormState*>(this)->text(box);
}

} // namespace calc
