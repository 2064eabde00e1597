/*
 * Implements Form over a FormState held in the object, with no window: box reads and writes go to
 * the state, and captions, messages and yield counts are recorded for later inspection. Change
 * counts come from per-box setText calls plus calls to the mutable state().
 */
#include "calc/state_form.h"

#include <utility>

#include "calc/texts.h"

namespace calc {

StateForm::StateForm(FormState state, YieldHook onYield)
    : m_state(std::move(state)), m_onYield(std::move(onYield)), m_caption(kCalculateCaption) {}

std::u16string_view StateForm::text(BoxId box) const {
    return m_state.text(box);
}

std::optional<std::uint64_t> StateForm::changeCount(BoxId box) const {
    // Never empty: each mutable state() call adds to every box's count, because the caller may
    // have changed any box.
    return m_stateHandedOut + m_setTextCount[static_cast<std::size_t>(inputBoxIndex(box))];
}

void StateForm::setText(BoxId box, std::u16string_view text) {
    m_state.text(box) = text;
    ++m_setTextCount[static_cast<std::size_t>(inputBoxIndex(box))];
}

void StateForm::setReport(std::u16string_view report, std::size_t unchangedPrefix) {
    std::u16string& box = m_state.text6;
    box.resize(unchangedPrefix);
    box.append(report.substr(unchangedPrefix));
}

bool StateForm::isChecked() const {
    return m_state.check1;
}

void StateForm::setCalculateCaption(std::u16string_view caption) {
    m_caption = caption;
}

bool StateForm::processEvents() {
    ++m_yieldCount;
    return !m_onYield || m_onYield(*this);
}

void StateForm::showMessage(std::u16string_view text) {
    m_messages.emplace_back(text);
}

} // namespace calc
