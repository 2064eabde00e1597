#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "calc/report.h"
#include "calc/report_sink.h"
#include "calc/state_form.h"

namespace calc {
namespace {

struct GatheredReport final : ReportSink {
    void write(std::u16string_view piece) override { text += piece; }
    std::u16string text;
};

// Progress lines replace one another until a train follows; wherever a piece's edge falls among
// them, the report passed on reads as the report held.
TEST(Report, APieceEndsAnywhereWithoutChangingTheReport) {
    const std::u16string train = u"38/ 120 x 108/  56     27       /  20  /    0";
    for (std::size_t lead = 0; lead < 90; ++lead) {
        SCOPED_TRACE(lead);
        Report held;
        GatheredReport gathered;
        Report passedOn(&gathered);
        for (Report* report : {&held, &passedOn}) {
            report->appendLine(std::u16string(lead, u'x'));
            for (int i = 0; i < 3000; ++i) {
                if (i % 3 == 0)
                    report->appendLine(train);
                std::u16string progress = u"新規のギヤ作成例: 1  歯数:" +
                                          std::u16string(static_cast<std::size_t>(i % 7), u' ');
                progress.resize(30, u' ');
                report->putProgressLine(progress);
            }
        }
        StateForm form;
        held.finish(form);
        passedOn.finish(form);
        EXPECT_TRUE(gathered.text == form.state().text6);
        EXPECT_TRUE(passedOn.text().empty());
    }
}

} // namespace
} // namespace calc
