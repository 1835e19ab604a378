/*
 * Checks how NetWriter turns fields into the text it posts, from the escaping of a single byte to
 * the whole signed request. The address given to SetUrl decides the form of that text, so it comes
 * before the comparison with PostData.
 */
#include "net/client.h"

namespace kw::net {
namespace {

TEST(Writer, EscapesEveryKindOfByte) {
    EXPECT_EQ(NetWriter::url_encode("aZ09()*-._~ 名\n\x7f"), "aZ09()*-._~+%e5%90%8d%0a%7f");
    for (const char reserved : std::string_view(R"(&;:<>=?'/!#%+$,{}|^[]@\"`)")) {
        // The list is plain ASCII, so the cast gives no negative number: & is 0x26 and must become
        // %26.
        EXPECT_EQ(NetWriter::url_encode({&reserved, 1}), fmt::format("%{:02x}", static_cast<int>(reserved)));
    }
}

TEST(Writer, EscapesValuesTwiceAndSkipsAbsentOnes) {
    NetWriter writer;
    writer.SetUrl("http://server/");
    writer.setUserID(18446744073709551615u);
    writer.setSessionID("s");
    writer.writeString("none", std::nullopt);
    // The value first becomes a+b50%25, and the escaping of the whole d parameter then makes it
    // a%2bb50%2525.
    writer.writeString("t", "a b50%");
    EXPECT_THAT(writer.PostData(),
                StartsWith("d=MsgId%3d3%26Sid%3ds%26Uid%3d18446744073709551615%26St%3d%26t%3da%2bb50%2525%26sign%3d"));
}

TEST(Writer, SignsTheJsonFormWithTheKeyAndKeepsItOutOfTheLog) {
    const LogText log;
    NetWriter writer("", "key");
    writer.SetUrl("server:1", ResponseContentType::Json);
    writer.writeInt32("a", 1);
    writer.writeWord("a", 2);
    EXPECT_EQ(writer.PostData(), Counted("MsgId=1&Sid=&Uid=0&St=&a=1&a=2&sign=0cf8800c4eec4d2e7c024353a959f13a"));
    EXPECT_THAT(log.Text(), Not(HasSubstr("a=1")));
}

TEST(Writer, ChoosesTheTransportByTheAddress) {
    NetWriter writer("10.0.0.1:9001");
    EXPECT_FALSE(writer.IsSocket());
    writer.SetUrl();
    EXPECT_TRUE(writer.IsSocket());
    // Letter case makes no difference, and http has to open the address: inside a host name it
    // does not count.
    for (const auto& [address, socket] : {std::pair{"", true}, {"HTTP://a", true}, {"myhttphost:1", false}}) {
        writer.SetUrl(address);
        EXPECT_EQ(writer.IsSocket(), socket) << address;
    }
}

TEST(Writer, SendsTheRawFormUntilReset) {
    NetWriter writer;
    writer.SetUrl("server:1");
    writer.SetHeadBuffer("head");
    EXPECT_EQ(writer.PostData(), Int(0));
    writer.SetBodyData("body");
    // The first number counts what follows it: 4 bytes for the head's length plus 8 for headbody.
    EXPECT_EQ(writer.PostData(), Int(12) + Int(4) + "headbody");
    writer.resetData();
    EXPECT_THAT(writer.PostData(), HasSubstr("?d=MsgId%3d2%26"));
}

}  // namespace
}  // namespace kw::net
