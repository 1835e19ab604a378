/*
 * Feeds hand-built bytes to a NetReader and checks the head, the values, the nested records and
 * the JSON form it reads from them, and then checks Gunzip on a fixed sample. Push takes in a
 * whole reply, head included, while SetBuffer gives the reader a bare body. Input that cannot be
 * right is turned down with false, read as zero or answered with MalformedBytes, and the tests pin
 * which of these happens where.
 */
#include "net/client.h"
#include "net/gzip.h"
#include "net/json_body.h"

namespace kw::net {
namespace {

struct Reader : testing::Test {
    bool Push(BytesView bytes, ResponseContentType type = ResponseContentType::Stream) {
        return reader.pushNetStream(bytes, NetworkType::Socket, type);
    }

    NetReader reader{std::make_shared<DefaultHeadFormater>()};
};

TEST_F(Reader, ReadsTheHead) {
    // The count covers the whole reply, itself included: five numbers make 20, Counted("12") 6 and
    // "ab" 2, together 28. The -3 stands where the description's length goes and gives an empty
    // description.
    ASSERT_TRUE(Push(Int(28) + Int(5) + Int(7) + Int(-3) + Int(2000) + Counted("12") + "ab"));
    EXPECT_EQ(std::tuple(reader.StatusCode(), reader.RmId(), reader.ActionId()), std::tuple(5, 7, 2000));
    EXPECT_EQ(reader.Description(), "");
    EXPECT_EQ(reader.StrTime(), "12");
    EXPECT_EQ(reader.Buffer(), "ab");
}

TEST_F(Reader, TurnsDownAHeadThatDoesNotFit) {
    EXPECT_FALSE(Push(""));
    // The extra byte makes the reply longer than its count says.
    EXPECT_FALSE(Push(Reply(7, 2000, "") + "x"));
    // Here the count of 16 is right, but the head ends before its remaining fields, which throws
    // instead of giving false.
    EXPECT_THROW(Push(Int(16) + Int(0) + Int(7) + Int(99)), MalformedBytes);
    EXPECT_EQ(std::tuple(reader.StatusCode(), reader.RmId(), reader.ActionId()), std::tuple(10000, 0, 0));
}

TEST_F(Reader, ReadsValuesAndGivesZeroPastTheEnd) {
    using namespace std::chrono;
    const platform::ManualClock clock(0, 8 * 3600);
    // The size of 8 is given because the literal holds zero bytes. The string's length is
    // big-endian, unlike the short before it. After the date one byte is left, too few for an int
    // or another date.
    reader.SetBuffer(Bytes("\xfe\xff\0\0\0\2hi", 8) + LittleEndian(1.5) + LittleEndian<std::int64_t>(60) + "\x80");
    EXPECT_EQ(reader.getShort(), -2);
    EXPECT_EQ(reader.ReadReverseString(), "hi");
    EXPECT_EQ(reader.getDouble(), 1.5);
    // Sixty seconds after the epoch is 00:01 UTC, and the clock is eight hours ahead.
    EXPECT_EQ(reader.getDateTime(clock), local_seconds(8h + 1min));
    EXPECT_EQ(reader.getInt(), 0);
    EXPECT_EQ(reader.getString(2), std::nullopt);
    EXPECT_EQ(reader.getDateTime(clock), local_days(year(1) / 1 / 1));
    EXPECT_THROW(reader.getString(-1), MalformedBytes);
    EXPECT_THROW(reader.getSByte(), MalformedBytes);
    EXPECT_THROW(reader.getRecordNumber(), MalformedBytes);
}

TEST_F(Reader, KeepsWithinNestedRecords) {
    // Counts include their own four bytes: the inner record is 4 + 4 + 2 = 10, and the outer 4 +
    // 10 + 4 + 2 = 20. The record of 4 is empty, so its recordBegin gives false, and "yy" is
    // skipped when the outer one ends.
    reader.SetBuffer(Int(20) + Int(10) + Int(7) + "xx" + Int(4) + "yy" + Int(9));
    ASSERT_TRUE(reader.recordBegin());
    ASSERT_TRUE(reader.recordBegin());
    EXPECT_EQ(reader.getInt(), 7);
    reader.recordEnd();
    EXPECT_FALSE(reader.recordBegin());
    reader.recordEnd();
    reader.recordEnd();
    EXPECT_EQ(reader.getInt(), 9);

    const LogText log;
    ASSERT_TRUE(Push(Reply(1, 2000, Int(6) + Int(7) + Int(8))));
    reader.recordBegin();
    EXPECT_EQ(reader.getInt(), 0);
    EXPECT_THAT(log.Text(), HasSubstr(" Failed: 记录长度越界 NetReader: getInt2000"));
    // The record had 2 bytes left for the int. It reads as 0 but still moves on by four: 12 - 4 -
    // 4 = 4.
    EXPECT_EQ(reader.Remaining(), 4);
}

TEST_F(Reader, StaysInTheBodyWhateverARecordClaims) {
    // A size too small to cover its own count leaves the reader just behind the count, and one
    // past the body takes it to the body's end.
    for (const auto& [size, next] : {std::pair{INT32_MIN, 7}, {0, 7}, {INT32_MAX, 0}}) {
        reader.SetBuffer(Int(size) + Int(7));
        reader.recordBegin();
        reader.recordEnd();
        EXPECT_EQ(reader.getInt(), next) << size;
    }
}

TEST_F(Reader, ReadsJsonReplies) {
    const LogText log;
    // Nested deeply enough to exhaust the stack of a parser that recurses without a limit.
    const std::string tooDeep = R"({"Data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& bad : {std::string("{"),
                                   {"null"},
                                   {R"({"StateCode":"x"})"},
                                   {R"({"StateCode":8.9e28})"},
                                   {R"({"StateCode":-2147483649})"},
                                   {R"({"StateCode":18446744073709551615})"},
                                   tooDeep}) {
        EXPECT_FALSE(Push(bad, ResponseContentType::Json));
    }
    ASSERT_TRUE(Push(R"({"StateCode":3,"StateDescription":"why","Data":["secret"]})", ResponseContentType::Json));
    EXPECT_EQ(reader.StatusCode(), 3);
    EXPECT_EQ(reader.Description(), "why");
    EXPECT_THAT(reader.readValue<std::vector<std::string>>(), ElementsAre("secret"));
    EXPECT_THAT(log.Text(), Not(HasSubstr("secret")));
}

TEST(Gunzip, ReadsAnotherProgramsOutputButNotAPartOfIt) {
    const Bytes packed("\x1f\x8b\x08\0\0\0\0\0\0\x03\xcb\xc8\x04\0\xac\x2a\x93\xd8\x02\0\0\0", 22);
    EXPECT_EQ(Gunzip(packed), "hi");
    // The last byte belongs to gzip's trailer, so the text is complete and the stream must still
    // be refused.
    EXPECT_THROW(Gunzip(packed.substr(0, 21)), MalformedBytes);
}

}  // namespace
}  // namespace kw::net
