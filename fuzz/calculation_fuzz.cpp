// A whole calculation on an arbitrary form. The input is form-file text: the lines before the
// first line "@" fill the boxes before the run, the lines after the n-th "@" are typed at the
// n-th yield (Text1(0) made 0 or negative, Check1 flipped, the trial gear's box overwritten,
// ...). Runs are capped at a few passes and a report size, so every input takes a bounded time.
// Whatever the boxes hold, the run ends as the window expects: the message, a stop at the yield
// that asked for it with the window left as it was, or a closing line with the trial gear's box
// given back its text; and a finished run writes the same report when it passes it on in pieces.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/gear_lists.h"
#include "calc/report_sink.h"
#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/texts.h"
#include "form/form_reader.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr int kMaxYields = 12;
constexpr std::size_t kMaxReport = 1 << 19; // code units

// The input cut at each line "@".
std::vector<std::string_view> segments(std::string_view input) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t mark = input.starts_with("@\n") ? 0 : input.find("\n@\n");
        if (mark == std::string_view::npos) {
            parts.push_back(input);
            return parts;
        }
        parts.push_back(input.substr(0, mark));
        input.remove_prefix(mark + (mark == 0 ? 2 : 3));
    }
}

bool endsWithAClosingLine(const std::u16string& report) {
    auto endsWithLine = [&report](std::u16string_view line) {
        std::u16string withEnd(line);
        withEnd += calc::kLineEnd;
        return report.ends_with(withEnd);
    };
    return endsWithLine(calc::kAllFound) || endsWithLine(calc::kFiveExamples) ||
           endsWithLine(std::end(calc::kNothingUpTo200)[-1]) ||
           endsWithLine(std::end(calc::kNoMoreUpTo200)[-1]);
}

bool sameInputBoxes(const calc::FormState& a, const calc::FormState& b, calc::BoxId except) {
    bool same = a.check1 == b.check1;
    calc::forEachInputBox(
        [&](calc::BoxId box) { same = same && (box == except || a.text(box) == b.text(box)); });
    return same;
}

struct GatheredReport final : calc::ReportSink {
    void write(std::u16string_view piece) override { text += piece; }
    std::u16string text;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> edits =
        segments(std::string_view(reinterpret_cast<const char*>(data), size));
    calc::FormState before;
    if (!form::readForm(before, edits[0]))
        return -1;

    auto typeEdits = [&edits](calc::StateForm& at) {
        const auto yield = static_cast<std::size_t>(at.yieldCount());
        if (yield < edits.size())
            static_cast<void>(form::readForm(at.state(), edits[yield]));
    };
    bool stopped = false;
    calc::FormState atLastYield;
    calc::StateForm form(before, [&](calc::StateForm& at) {
        typeEdits(at);
        const auto yield = static_cast<std::size_t>(at.yieldCount());
        atLastYield = at.state();
        stopped = yield >= kMaxYields || at.state().text6.size() > kMaxReport;
        return !stopped;
    });
    calc::Command1_Click(form);
    const calc::FormState& after = form.state();

    std::u16string header(calc::kHeaderPitch);
    header += before.text3;
    header += calc::kHeaderTolerance;
    header += before.text4;
    header += calc::kLineEnd;
    header += calc::kHeaderColumns;
    header += calc::kLineEnd;
    fuzzCheck(after.text6.starts_with(header), "the report starts with the header");

    if (before.text1[0].empty()) {
        fuzzCheck(form.messages() ==
                      std::vector<std::u16string>{std::u16string(calc::kNoSpindleGearMessage)},
                  "an empty Text1(0) shows the message once");
        fuzzCheck(form.yieldCount() == 0 && after.text6 == header, "and searches nothing");
        fuzzCheck(form.caption() == calc::kCalculateCaption, "and restores the caption");
        return 0;
    }
    fuzzCheck(form.messages().empty(), "no message when Text1(0) holds text");
    fuzzCheck(form.yieldCount() >= 1 && form.yieldCount() <= 190, "one yield per pass");
    if (stopped) {
        fuzzCheck(form.caption() == calc::kCalculatingCaption, "a stopped run leaves the caption");
        fuzzCheck(after.text6 == atLastYield.text6 &&
                      sameInputBoxes(after, atLastYield, calc::Text6),
                  "a stopped run touches the window no more");
        return 0;
    }
    fuzzCheck(form.caption() == calc::kCalculateCaption, "a finished run restores the caption");
    fuzzCheck(endsWithAClosingLine(after.text6), "a finished run ends with a closing line");
    GatheredReport gathered;
    calc::StateForm passingOn(before, [&typeEdits](calc::StateForm& at) {
        typeEdits(at);
        return true;
    });
    passingOn.passReportTo(&gathered);
    calc::Command1_Click(passingOn);
    fuzzCheck(gathered.text == after.text6, "the same run passing its report on writes it alike");
    std::u16string allFound(calc::kAllFound);
    allFound += calc::kLineEnd;
    if (after.text6.ends_with(allFound)) {
        fuzzCheck(sameInputBoxes(after, atLastYield, calc::Text6), "the run writes no box");
        return 0;
    }
    // The trial gear's box is the one after the gears entered before the run.
    const calc::BoxId trialBox =
        calc::Text1(calc::readGearList(calc::StateForm(before)).lastGear + 1);
    fuzzCheck(sameInputBoxes(after, atLastYield, trialBox), "the run writes no other box");
    fuzzCheck(after.text(trialBox) == before.text(trialBox),
              "the trial gear's box gets back its text");
    return 0;
}
