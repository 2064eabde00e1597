#include "chart_window/cups_job.h"

#include <cstdlib>

#include <gtest/gtest.h>

using chart_window::submitPdfJob;

namespace {

// Without a print server the job fails with CUPS's reason, not silently; the window names the
// queue before it.
TEST(CupsJob, FailsWithTheReasonWhenNoServerAnswers) {
    ASSERT_EQ(setenv("CUPS_SERVER", "/nonexistent/changegear-test/cups.sock", 1), 0);
    const result::Expected<void> sent = submitPdfJob("PDF", "chart", "%PDF-1.5\n", {});
    ASSERT_FALSE(sent.has_value());
    EXPECT_FALSE(sent.error().empty());
}

} // namespace
