/*
 * Reads battle reports from colon-separated text and checks two things: optional trailing fields
 * count once their group is complete, and the age is worded against a ServerClock set to a chosen
 * instant.
 */
#include "core/records/zhanbao.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "core/records/server_clock.h"
#include "platform/clock.h"

namespace kw::core {
namespace {

const std::string kReport = "7:曹操:30:start:actions:1000:0";

TEST(BattleReport, ReadsOnlyWholeGroupsOfFields) {
    const platform::ManualClock device;
    const ServerClock clock(device);
    EXPECT_THROW(Zhanbao("7:曹操:30:start:actions:1000", clock), MalformedText);
    EXPECT_FALSE(Zhanbao(kReport, clock).iscanfuchou);
    // The text gives bp, but it stays empty because its group is cut short.
    EXPECT_EQ(Zhanbao(kReport + ":1:bp", clock).bp, "");
    const Zhanbao partial(kReport + ":1:bp:42:魏:蜀:1", clock);
    EXPECT_TRUE(partial.iscanfuchou);
    EXPECT_EQ(partial.zbid + partial.jgname, "42");
    EXPECT_EQ(Zhanbao(kReport + ":1:bp:42:魏:蜀:1:许昌", clock).jdname, "许昌");
}

TEST(BattleReport, TellsItsAgeInTheLargestUnit) {
    // The report carries time 1000, so -90000 puts it in the future, which reads as fresh.
    for (const auto& [seconds, text] :
         {std::pair{-90000, "1分钟内"}, {59, "1分钟内"}, {61, "1分钟前"}, {10799, "2小时前"}, {104400, "1天前"}}) {
        const platform::ManualClock device((1000LL + seconds) * 1000);
        const ServerClock clock(device);
        EXPECT_EQ(Zhanbao(kReport, clock).GetTimeInfo(clock), text);
    }
}

}  // namespace
}  // namespace kw::core
