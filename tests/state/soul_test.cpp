/*
 * Checks how a soul is read from text, what its attributes add up to, what raising or dismantling
 * it costs and yields, and how set and effect names are looked up. Parsing tests vary the refining
 * and effect parts of one sample text, while the cost and yield tests set star and level directly
 * on a blank soul. The effect catalogue is the one object here that is updated repeatedly, and its
 * test depends on the order of those updates.
 */
#include "core/records/soul_tables.h"
#include "state/samples.h"

namespace kw::core {
namespace {

using testing::ElementsAre;

// Skips the text parser, so it can also make souls with a star of -1 or 7.
Jianghun Soul(int star, int level) {
    Jianghun soul;
    soul.star = star;
    soul.level = level;
    return soul;
}

TEST(Soul, ReadsItsOptionalFields) {
    const Jianghun plain(SoulText("s"));
    // Five refining numbers are the short form: the fifth is chongzhunum, and prozf4, which comes
    // from the tenth, stays 0.
    EXPECT_THAT(
        (std::array{plain.exp, plain.star, plain.level, plain.chongzhunum, plain.prozf4, plain.GetXiyouduNum()}),
        ElementsAre(70, 6, 3, 5, 0, 3));
    EXPECT_EQ(plain.GetPosStr(), "二");
    EXPECT_FALSE(plain.IsSp());

    // Eleven numbers are the longest form used here, with biangengpos sixth, prozf4 tenth and
    // isqizhi last. The effect level 2 is taken from the Lv2 in the effect's name.
    const Jianghun full(SoulText("s", "1^2^3^4^5^6^7^8^9^10^1", "1_会心Lv2_暴击+5%_spare"));
    EXPECT_THAT((std::array{full.biangengpos, full.prozf4, full.isqizhi, full.EffectLevel()}),
                ElementsAre(6, 10, 1, 2));
    // An effect keeps its first three parts and drops a fourth; with just two parts, only the
    // first is kept.
    EXPECT_EQ(full.tx, "1_会心Lv2_暴击+5%");
    EXPECT_EQ(Jianghun(SoulText("s", "1^2^3^4^5", "a_b")).tx, "a");

    // Lengths of 5, 10 and 11 are read in these tests, so 4, 6 and 9 are partial forms. The last
    // case has the right length but a part that is not a number.
    for (const char* refining : {"1^2^3^4", "1^2^3^4^5^6", "1^2^3^4^5^6^7^8^9", "1^2^x^4^5"}) {
        EXPECT_THROW(Jianghun{SoulText("s", refining)}, MalformedText) << refining;
    }
    // The section after the slash is required, even though no other field is missing.
    EXPECT_THROW(Jianghun{Before(SoulText("s"), '/')}, MalformedText);
}

TEST(Soul, WritesAndAddsUpItsAttributes) {
    const Jianghun soul(SoulText("s", "1^2^3^4^5^6^7^8^9^10"));
    EXPECT_THAT((std::array{soul.GetPro("m"), soul.GetPro("1"), soul.GetPro("3"), soul.GetPro("5"), soul.GetProcz("4"),
                            soul.GetProCS("2"), soul.GetProcz("5")}),
                ElementsAre("+100", "+3%", "+12", "+50", "+4%", "+8", "+100"));
    // The main value 100 and the second attribute's 20 share this type and make 120. The 50 after
    // the slash has the same type but is left out.
    EXPECT_EQ(soul.GetProByProType("攻击"), 120);
    EXPECT_EQ(soul.GetProByProType("重铸"), 5);

    Wujiang general;
    general.str = 1050;
    // 3% of 1050 is 31.5, which is cut to 31 and added to the flat 120.
    EXPECT_EQ(soul.GetPropointByType("str", general), 151);
    EXPECT_EQ(soul.GetPropointByType("crt", general), 9);
    EXPECT_EQ(soul.GetPropointByType("hp", general), 0);
}

TEST(Soul, CostsAndGivesMoreAsItRises) {
    for (const auto& [star, level, gold] : {std::tuple{1, 0, 108},
                                            {1, 2, 324},
                                            {1, 3, 756},
                                            {1, 6, 3420},
                                            {1, 9, 9900},
                                            {1, 12, 21780},
                                            {1, 14, 50580},
                                            {1, 15, 0},
                                            {6, 0, 720}}) {
        EXPECT_EQ(Soul(star, level).GetLevelupNeedGold(), gold) << star << " stars, level " << level;
    }
    for (const auto& [level, feed] : {std::pair{0, 500}, {1, 1000}, {2, 2500}, {3, 4500}, {4, 6500}, {5, 8900}}) {
        EXPECT_EQ(Soul(1, level).GetQianghuExp(), feed) << level;
    }
    // Reaching a threshold exactly counts, as 999 gives no level and 1000 gives one. The last
    // amount is far more than needed and stops at level 15.
    for (const auto& [exp, level] : {std::pair{999, 0}, {1000, 1}, {2500, 2}, {67499, 14}, {2'000'000'000, 15}}) {
        EXPECT_EQ(Soul(1, 0).WillLvupNum(exp), level) << exp;
    }
    // Every level of such a soul is free, which must not make the preview endless.
    EXPECT_EQ(Soul(-1, 0).WillLvupNum(0), 15);
}

TEST(Soul, YieldsMoreWithSixStarsAndAnEffect) {
    const auto yields = [](int star, const char* effect) {
        Jianghun soul = Soul(star, 0);
        soul.tx = effect;
        return std::array{soul.GetHSMoney(), soul.GetHSCanhun(), soul.GetHSJinhun(), soul.GetHSYuanhun(),
                          soul.GetHSJiehun()};
    };
    // The effect matters most at six stars: it raises the third yield from 2 to 50 and adds the
    // last two. A star count of 7 is outside the table and yields nothing.
    EXPECT_THAT(yields(5, "x"), ElementsAre(2000, 2, 0, 0, 0));
    EXPECT_THAT(yields(6, ""), ElementsAre(10000, 0, 2, 0, 0));
    EXPECT_THAT(yields(6, "x"), ElementsAre(10000, 0, 50, 2, 10));
    EXPECT_THAT(yields(7, ""), testing::Each(0));
}

TEST(Soul, SetsAndEffectsAreFoundByName) {
    EXPECT_EQ(GetJianghunTypeNum("蚩尤"), 19);
    // Joining the two bonuses lets one comparison cover both lookups, and for 无 the joined text is
    // empty only if both are.
    EXPECT_EQ(Get2jiantao("应龙") + Get4jiantao("应龙"), "4暴击伤害+40%");
    EXPECT_EQ(Get2jiantao("无") + Get4jiantao("无"), "");
    EXPECT_TRUE(IsTexiao1("原胚*破阵*初Lv2"));
    EXPECT_FALSE(IsTexiao1("破阵"));
}

TEST(Soul, TheEffectCatalogueIsReplacedWholeOrNotAtAll) {
    EffectCatalogue effects;
    // This entry must be gone after the next update, which proves that an update replaces the
    // catalogue and does not add to it.
    effects.UpdateJHTXInfo("5_旧_x");
    effects.UpdateJHTXInfo("1_会心Lv1_暴击+5%&3_坚守_防御+8%");
    // The first entry is valid and the second is cut short. Since 新 must not appear in the lists
    // afterwards, the whole text has to be parsed before anything is stored.
    EXPECT_THROW(effects.UpdateJHTXInfo("5_新_x&5"), MalformedText);
    EXPECT_THAT(effects.texiaolist, ElementsAre("会心Lv1", "坚守"));
    EXPECT_THAT(effects.texiaolist3, ElementsAre("坚守"));
    EXPECT_THAT(effects.texiaolist5, ElementsAre());
    EXPECT_EQ(effects.GetTexiaoinfoDesc("坚守"), "3号位特效，赋予将魂后效果：防御+8%");
    EXPECT_EQ(effects.GetTexiaoinfo("旧") + effects.GetTexiaoinfoDesc("旧"), "");
}

}  // namespace
}  // namespace kw::core
