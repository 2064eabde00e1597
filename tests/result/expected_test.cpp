/*
 * Tests result::Expected through two helpers: half returns a value or an Unexpected reason that
 * names the odd input, and even is the void form that only reports failure. The tests cover
 * reading the value, value_or's fallback, conversion to bool, moving out a value that cannot be
 * copied, and an error type other than the one the helpers use.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "result/expected.h"

namespace {

result::Expected<int> half(int n) {
    if (n % 2 != 0)
        return result::Unexpected("odd: " + std::to_string(n));
    return n / 2;
}

result::Expected<void> even(int n) {
    if (n % 2 != 0)
        return result::Unexpected("odd");
    // An empty brace list builds the successful Expected<void>.
    return {};
}

TEST(Expected, HoldsTheValueOrTheReason) {
    const result::Expected<int> four = half(8);
    ASSERT_TRUE(four.has_value());
    EXPECT_EQ(*four, 4);
    EXPECT_EQ(four.value_or(0), 4);

    const result::Expected<int> odd = half(7);
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.error(), "odd: 7");
    EXPECT_EQ(odd.value_or(-1), -1);
}

TEST(Expected, VoidSaysOnlyWhetherItFailed) {
    EXPECT_TRUE(even(2));
    ASSERT_FALSE(even(3));
    EXPECT_EQ(even(3).error(), "odd");
}

TEST(Expected, MovesAValueThatCannotBeCopied) {
    result::Expected<std::unique_ptr<int>> boxed = std::make_unique<int>(5);
    ASSERT_TRUE(boxed);
    EXPECT_EQ(**boxed, 5);
    // value() on an rvalue moves the unique_ptr out; the copy a unique_ptr cannot make is never
    // asked for.
    const std::unique_ptr<int> taken = std::move(boxed).value();
    EXPECT_EQ(*taken, 5);
}

struct LineReason {
    int line = 0;
    std::string reason;
};

TEST(Expected, TakesAnyErrorType) {
    const result::Expected<std::string, LineReason> failed =
        result::Unexpected(LineReason{3, "unknown key"});
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().line, 3);
    EXPECT_EQ(failed.error().reason, "unknown key");
}

} // namespace
