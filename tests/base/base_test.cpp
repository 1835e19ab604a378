/*
 * Pins down the edge cases of the text, number, sorting and signal helpers: empty and missing
 * fields, numbers out of range, broken UTF-8, ties in a sort and receivers that no longer exist.
 * The tests share no state.
 */
#include <gmock/gmock.h>

#include "base/exchange_sort.h"
#include "base/fields.h"
#include "base/signal.h"
#include "base/text.h"

namespace kw {
namespace {

using testing::ElementsAre;

TEST(Fields, KeepsEmptyFieldsAndRefusesMissingOnes) {
    const Fields fields("7,,赵云,", ',');
    EXPECT_THAT(std::vector(fields.begin(), fields.end()), ElementsAre("7", "", "赵云", ""));
    // Three commas make four fields, the last one empty, so index 4 is the first that is missing.
    EXPECT_THROW(fields.View(4), MalformedText);
    EXPECT_THROW(fields.View(-1), MalformedText);
    EXPECT_THROW(fields.Int(1), MalformedText);
}

TEST(Fields, HoldsLongRecords) {
    std::vector<int> numbers(100);
    std::iota(numbers.begin(), numbers.end(), 0);
    const std::string text = Join(numbers, "_");
    const Fields fields(text, '_');
    for (const int number : numbers) EXPECT_EQ(fields.Int(number), number);
}

TEST(Numbers, ReadsOnlyWholeDecimalTexts) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    for (const char* bad : {"", "2147483648", "1.5", "1x", "+-1", "0x10", "一"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
}

TEST(Numbers, NeverTrap) {
    EXPECT_EQ(Divide(5, 0), 0);
    // The true quotient, 2147483648, is one more than an int holds; the smallest int comes back
    // instead.
    EXPECT_EQ(Divide(ParseInt("-2147483648"), -1), INT32_MIN);
    EXPECT_EQ(Remainder(ParseInt("-2147483648"), -1), 0);
    EXPECT_EQ(Truncate(1e30), INT32_MAX);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    EXPECT_EQ(FormatFloat(512), "512");
}

TEST(Text, CountsUtf16UnitsAndSurvivesBrokenBytes) {
    EXPECT_EQ(Utf16Length("a赵😀"), 4);
    // 😀 takes two UTF-16 units. Three units would cut it in half, so it is left out whole.
    EXPECT_EQ(Utf16Prefix("a赵😀", 3), "a赵");
    EXPECT_EQ(ValidUtf8("赵\xE4\xBA|\xC0\x80|\xED\xA0\x80"), "赵??|??|???");
}

TEST(ExchangeSort, LeavesTiesInItsOwnOrder) {
    std::vector<std::string> items{"1a", "1b", "2c", "1d"};
    ExchangeSort(items, [](const std::string& item) { return item[0]; });
    // The key sorts downward, and 2c trades places with 1a, which lands behind 1b. A stable sort
    // would give 2c, 1a, 1b, 1d.
    EXPECT_THAT(items, ElementsAre("2c", "1b", "1a", "1d"));
}

TEST(Signal, DropsReceiversThatAreGone) {
    Signal<int> signal;
    int sum = 0;
    {
        const Lifetime owner;
        signal.Connect(owner, [&](int value) { sum += value; });
        signal.Emit(1);
    }
    // The owner's scope has ended, so this value reaches nobody and the sum stays 1 instead of 11.
    signal.Emit(10);
    EXPECT_EQ(sum, 1);
}

}  // namespace
}  // namespace kw
