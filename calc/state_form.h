#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/form.h"
#include "calc/form_state.h"

namespace calc {

// A Form without a window: the boxes are a FormState. Records what a window would show beyond
// the boxes (captions, messages), so the headless runner and the tests can report it.
class StateForm final : public Form {
public:
    // Called at each yield; returns false to stop the run there, as quitting the window would.
    using YieldHook = std::function<bool(StateForm&)>;

    explicit StateForm(FormState state = {}, YieldHook onYield = {});

    std::u16string_view text(BoxId box) const override;
    std::optional<std::uint64_t> changeCount(BoxId box) const override;
    void setText(BoxId box, std::u16string_view text) override;
    void setReport(std::u16string_view report, std::size_t unchangedPrefix) override;
    std::u16string* reportStorage() override { return &m_state.text6; }
    ReportSink* reportSink() override { return m_reportSink; }
    bool isChecked() const override;
    void setCalculateCaption(std::u16string_view caption) override;
    bool processEvents() override;
    void showMessage(std::u16string_view text) override;

    // Runs from then on pass their reports to `sink` as they grow; the report box stays empty.
    void passReportTo(ReportSink* sink) { m_reportSink = sink; }

    // Every call counts as a change of every box: the caller may change any of them.
    FormState& state() {
        ++m_stateHandedOut;
        return m_state;
    }
    const FormState& state() const { return m_state; }
    const std::u16string& caption() const { return m_caption; }
    const std::vector<std::u16string>& messages() const { return m_messages; }
    int yieldCount() const { return m_yieldCount; }

private:
    FormState m_state;
    YieldHook m_onYield;
    ReportSink* m_reportSink = nullptr;
    std::u16string m_caption;
    std::vector<std::u16string> m_messages;
    int m_yieldCount = 0;
    std::array<std::uint64_t, kInputBoxCount> m_setTextCount{}; // setText calls, per box
    std::uint64_t m_stateHandedOut = 0;                         // state() calls
};

} // namespace calc
