#include "chart_window/cups_job.h"

#include <cstdlib>

#include <gtest/gtest.h>

using chart_window::submitPdfJob;

namespace {

// Without a print server the job fails with the queue's name and CUPS's reason, not silently.
TEST(CupsJob, FailsWithTheReasonWhenNoServerAnswers) {
    ASSERT_EQ(setenv("CUPS_SERVER", "/nonexistent/changegear-test/cups.sock", 1), 0);
    const result::Expected<void> sent = submitPdfJob("PDF", "chart", "%PDF-1.5\n", {});
    ASSERT_FALSE(sent.has_value());
    EXPECT_TRUE(sent.error().starts_with("printer \"PDF\": ")) << sent.error();
    EXPECT_GT(sent.error().size(), std::string_view("printer \"PDF\": ").size()) << sent.error();
}

} // namespace
