// The data formats are written while the run goes, a piece at a time: a reader that goes away
// early must get a prefix of the document, cut where a piece ends, and the runner must say that
// the document is incomplete.

#include <cstddef>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/exit_status.h"
#include "cli/run_main.h"

namespace {

// Standard output whose reader goes away after `writes` writes, or never (-1); keeps what it got
// and where each write ended.
class ClosingOutput : public std::streambuf {
public:
    explicit ClosingOutput(std::ptrdiff_t writes = -1) : m_writesLeft(writes) {}

    std::string taken;
    std::vector<std::size_t> writeEnds;

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        if (m_writesLeft == 0)
            return 0;
        --m_writesLeft;
        taken.append(text, static_cast<std::size_t>(count));
        writeEnds.push_back(taken.size());
        return count;
    }
    int_type overflow(int_type) override { return traits_type::eof(); }

private:
    std::ptrdiff_t m_writesLeft;
};

int run(const std::vector<std::string_view>& args, ClosingOutput& output, std::string& errors) {
    std::istringstream in;
    std::ostream out(&output);
    std::ostringstream err;
    const int status = cli::runMain(args, in, out, err, output::Language::English);
    errors = err.str();
    return status;
}

TEST(StreamedOutput, AReaderThatGoesAwayGetsAPrefixCutAtAPieceBoundary) {
    const std::vector<std::string_view> lathe = {
        "--gears",    "140,136,132,127,120,110,108,100,96,84,80,75,72,70,66,64,60,56,50,48,40,38",
        "--settings", "20,16,12,10,8,6,5,4,3",
        "--spindle",  "38,58,40"};
    const struct {
        std::string_view name;
        std::vector<std::string_view> args;
    } cases[] = {
        // A megabyte of trains that settle the outcome at once.
        {"json, all found", {"--pitch", "27", "--tolerance", "2", "--format", "json"}},
        {"csv, all found", {"--pitch", "27", "--tolerance", "2", "--format", "csv"}},
        // New-gear examples, which wait for the end of the run.
        {"json, examples", {"--pitch", "31.7", "--tolerance", "0.0005", "--format", "json"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string_view> args = lathe;
        args.insert(args.end(), c.args.begin(), c.args.end());
        ClosingOutput whole;
        std::string errors;
        ASSERT_EQ(run(args, whole, errors), cli::kExitCompleted) << errors;
        ASSERT_TRUE(whole.taken.ends_with('\n'));
        for (std::size_t writes = 0; writes < whole.writeEnds.size(); ++writes) {
            SCOPED_TRACE(writes);
            ClosingOutput cut(static_cast<std::ptrdiff_t>(writes));
            EXPECT_EQ(run(args, cut, errors), cli::kExitOutputFailed);
            EXPECT_EQ(errors, "changegear-cli: cannot write the report to standard output\n");
            EXPECT_EQ(cut.taken,
                      whole.taken.substr(0, writes == 0 ? 0 : whole.writeEnds[writes - 1]));
        }
    }
}

} // namespace
