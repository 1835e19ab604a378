/*
 * Tests the sample's helpers on their own, without a network: the password cipher, message
 * compression, values stored by type, construction by type and the ordered member list. Where the
 * result has to match other programs, the expected bytes are written out, and a round trip then
 * checks the way back. The rest pins choices that are easy to change by accident, such as which
 * registration wins or which numeric types are refused.
 */
#include "net/client.h"
#include "net/gzip.h"
#include "net/sample/des_algorithm_new.h"
#include "net/sample/fast_activator.h"
#include "net/sample/game_setting.h"
#include "net/sample/member_set.h"
#include "net/sample/messages.h"
#include "net/sample/proto_buf_utils.h"
#include "net/sample/proto_object.h"
#include "support/temporary_folder.h"

namespace kw::net::sample {
namespace {

TEST(Cipher, MatchesPinnedVectorsBothWays) {
    const std::string key = GameSetting().ClientPasswordKey;
    // Four characters fill one block of eight bytes: "1234" gives exactly one, and "12345" gives
    // the same block followed by a second. Lengthening the key changes nothing, and a short key is
    // accepted. The last password has five UTF-16 units, as the emoji takes two.
    const std::array<std::string, 3> vectors[] = {
        {"", key, ""},
        {"1234", key, "%88%F4%B3%BB%D3h%8B%82"},
        {"1234", key + "ninth", "%88%F4%B3%BB%D3h%8B%82"},
        {"1234", "abc", "%2C%028%A1%DBB%E3%85"},
        {"12345", key, "%88%F4%B3%BB%D3h%8B%82tpH%02%F1%AB%85%8E"},
        {"密码é😀", key, "r%0D%05%00%F6%9F%18%D0wF%B1%A3O%3D%23Y"},
    };
    DESAlgorithmNew cipher;
    for (const auto& [password, usedKey, enciphered] : vectors) {
        EXPECT_EQ(cipher.EncodePwd(password, usedKey), enciphered);
        EXPECT_EQ(cipher.DecodePwd(enciphered, usedKey), password);
    }
    // Escapes with characters that are not hex digits still give a byte instead of throwing.
    EXPECT_EQ(DESAlgorithmNew::deTransCode("%2fA%zz%!1"), "/A\x53\x01");
    // The last escape lacks a digit here, and the next input is seven bytes, not a whole block.
    EXPECT_THROW(cipher.DecodePwd("abcdefg%4", key), MalformedBytes);
    EXPECT_THROW(cipher.DecodePwd("abcdefg", key), MalformedBytes);
}

TEST(ProtoBuf, CompressesOnlyPastTheThreshold) {
    ProtoBufUtils utils;
    // A length of 10233 takes two bytes, its tag two and the score three: 2 + 2 + 10233 + 3 =
    // 10240, the largest size left uncompressed.
    const RankData fits{std::string(10233, 'a')};
    const RankData over{std::string(10234, 'a')};
    EXPECT_EQ(utils.Serialize(fits).size(), 10240u);
    // Compressed output is marked by four zero bytes in front of gzip's own first two.
    EXPECT_THAT(utils.Serialize(over), StartsWith(Int(0) + "\x1f\x8b"));
    EXPECT_EQ(ProtoBufUtils::Deserialize<RankData>(utils.Serialize(over)), over);
    EXPECT_EQ(utils.Serialize(over, false).size(), 10241u);
    // Zero switches compression off; it does not mean that everything is compressed.
    utils.CompressOutLength = 0;
    EXPECT_EQ(utils.Serialize(over).size(), 10241u);
    EXPECT_FALSE(ProtoBufUtils::IsCompressed(Int(0) + "\x1f\x8b" + "1234567"));

    const test::TemporaryFolder folder;
    ProtoBufUtils::SerializeToFile(over, folder.Path() / "rank");
    EXPECT_EQ(ProtoBufUtils::DeserializeFile<RankData>(folder.Path() / "rank"), over);
}

TEST(ProtoBuf, NamesTheTypeInEveryFailure) {
    const auto framed = [](BytesView bytes) { return Int(0) + Gzip(bytes); };
    const Bytes huge = RankData{Bytes(kMaxReplyBytes, 'a')}.Encode();
    // A number that breaks off, a gzip stream cut short, a message packed twice, which is inflated
    // just once, and one that inflates past the limit.
    for (const Bytes& bad : {Bytes("\xff"), framed("").substr(0, 15), framed(framed("")), framed(huge)}) {
        EXPECT_THAT([&] { ProtoBufUtils::Deserialize<RankData>(bad); },
                    testing::ThrowsMessage<MalformedBytes>("ProtoBuf deserialize type:Pelmarch.Pack.RankData error"));
    }
}

TEST(ProtoObjects, CarryEachTypeInItsOwnField) {
    using namespace std::chrono_literals;
    // The order matters: a value's position, counted from 1, is the number of the field that must
    // carry it. The exact types matter too, since 5 and std::int16_t{-3} belong in different
    // fields.
    const ProtoObject::Any byField[] = {std::uint8_t{200},
                                        false,
                                        std::int16_t{-3},
                                        5,
                                        std::int64_t{1} << 40,
                                        0.5f,
                                        ProtoObject::Decimal{"1.10"},
                                        0.25,
                                        u'名',
                                        std::string("text"),
                                        ProtoObject::DateTime(1500ms),
                                        ProtoObject::Binary{0, 255},
                                        std::u16string(u"名字"),
                                        std::monostate()};
    for (int field = 1; const ProtoObject::Any& value : byField) {
        ProtoObject::Archive archive;
        ProtoObject(value).GetObjectData(archive);
        // A tag holds the field number above its three lowest bits. Numbers up to 15 fit a tag of
        // one byte, so the first byte is enough for these 14.
        EXPECT_EQ(archive.at("proto").at(0) >> 3, field);
        EXPECT_TRUE(ProtoObject(archive).Value() == value) << field;
        ++field;
    }
}

// A number of a type without a field of its own is refused, rather than carried in the field of a wider one.
template <class Value>
constexpr bool kTakes = std::is_constructible_v<ProtoObject, Value>&& requires(ProtoObject object, Value value) {
    object.SetValue(value);
};
static_assert(kTakes<int> && kTakes<const char*> && kTakes<std::string&> && kTakes<NetworkType> &&
              kTakes<const ProtoObject::Any&>);
static_assert(!kTakes<unsigned> && !kTakes<std::uint16_t> && !kTakes<std::int8_t> && !kTakes<std::uint64_t> &&
              !kTakes<long double> && !kTakes<std::vector<int>>);
// Copying from a non-const object is checked apart, because an unconstrained constructor template
// would match it better than the copy constructor.
static_assert(std::is_copy_constructible_v<ProtoObject> && std::is_constructible_v<ProtoObject, ProtoObject&>);

TEST(ProtoObjects, KeepEarlierMembersAndPreferThemByType) {
    ProtoObject object(std::string("text"));
    object.SetValue(u'名');
    EXPECT_EQ(object.ToString(), "名");
    object.SetValue(NetworkType::Socket);
    EXPECT_EQ(object.ToString(), "1");
    object.SetValue(std::monostate());
    EXPECT_EQ(object.ToString(), "");
    // Nothing set earlier is lost: the number is in field 4, the character in 9, the text in 10
    // and the null in 14, whatever order they were set in.
    EXPECT_EQ(object.Encode(), "\x20\x01\x48\x8d\xa8\x01\x52\x04text\x70\x01");
}

TEST(Reflection, KeepsTheConstructorThatWasChosenFirst) {
    FastActivator activator;
    activator.Register<std::string, int, char>();
    // Has no effect, since the type already has a constructor. The empty argument list below
    // therefore throws instead of making an empty string.
    activator.Register<std::string>();
    EXPECT_THROW(activator.Create(typeid(std::string), {1.5}), std::invalid_argument);
    EXPECT_EQ(*std::static_pointer_cast<std::string>(activator.Create(typeid(std::string), {3, 'a'})), "aaa");
    EXPECT_THROW(activator.Create(typeid(std::string), {}), std::out_of_range);
}

TEST(Reflection, ListsMembersInDictionaryOrder) {
    const Member property{"b", typeid(int), {typeid(RankData)}};
    // Byte order would put "B" first. Here case decides only between equal letters, lower before
    // upper, and the property "b" comes before the field "b".
    const MemberSet members({property},
                            {{"c", typeid(int)}, {"B", typeid(int)}, {"b", typeid(char)}, {"a", typeid(int)}});
    std::string names;
    for (const Member& member : members) names += member.Name;
    EXPECT_EQ(names, "abbBc");
    EXPECT_EQ(members.IndexOf(property), 1);
    EXPECT_TRUE(members[1].IsDefined(typeid(RankData)));
    EXPECT_FALSE(members[2].IsDefined(typeid(RankData)));
}

}  // namespace
}  // namespace kw::net::sample
