/*
 * Builds player records from delimited text and checks the fields they parse, the answers they
 * work out from those fields and the texts they refuse with MalformedText. The long resource text
 * comes from a helper that writes each field's own index into it, so an expected number is also
 * the position the value was read from. Short records are written out in full where they are used.
 * The tests share no state, since each builds its own records.
 */
#include "core/records/achieve.h"
#include "core/records/equip.h"
#include "core/records/jianghunye.h"
#include "core/records/paihang.h"
#include "core/records/user_hanshi_baozang.h"
#include "core/records/userzhudi.h"
#include "core/records/userzhudirank.h"
#include "state/samples.h"

namespace kw::core {
namespace {

using testing::ElementsAre;

// The value given for field 34 does not fit in 32 bits, so this also fails if lastshouchengtime is
// ever narrowed.
TEST(Resources, ReadsEachGroupOfFieldsFromItsPlace) {
    const Userziyuan r(ResourcesText(50, {{34, "5000000000"}}));
    EXPECT_THAT((std::array{r.gold, r.fengyud, r.guiked, r.minxin, r.xuanwuIndex, r.zhudi, r.lvexp, r.xuanwuxin}),
                ElementsAre(2, 8, 14, 20, 25, 27, 33, 39));
    EXPECT_THAT((std::array{r.shoubei, r.shoubei2, r.paiqian}), ElementsAre("28", "41", "44"));
    EXPECT_EQ(r.lastshouchengtime, 5'000'000'000);
    EXPECT_EQ(r.registertime.DateText() + " " + r.registertime.TimeText(), "2018.3.7 0:0");
    // The sample list holds an SSR fragment for id 12 and an X one for id 13: SSR needs 50, the
    // unlisted rarity needs 0, and an id that is not in the list counts as 0 held.
    EXPECT_THAT((std::array{r.suipians.at(0)->neednum, r.suipians.at(1)->neednum, r.GetSuipianNumByWjid(12),
                            r.GetSuipianNumByWjid(99)}),
                ElementsAre(50, 0, 7, 0));

    // With 42 fields the text ends before the date in field 45, so the date stays at its default.
    // The empty field 40 replaces the sample list and must give no fragments, not one blank
    // fragment.
    const Userziyuan older(ResourcesText(42, {{40, ""}}));
    EXPECT_TRUE(older.suipians.empty());
    EXPECT_EQ(older.registertime, DateTime());
}

TEST(Resources, RefusesAPartialTailOrAnImpossibleDate) {
    // Lengths of 42, 46 and 50 are accepted elsewhere in these tests, so the fields after the 42nd
    // must not stop partway to the date.
    for (const int count : {41, 43, 44, 45}) EXPECT_THROW(Userziyuan{ResourcesText(count)}, MalformedText) << count;
    // 259 is 256 + 3 and 67554 is 65536 + 2018, so both would look like valid dates if they were
    // narrowed to 8 or 16 bits before the range check.
    for (const char* date : {"2018.3", "2019.2.29", "2018.259.7", "67554.3.7", "0.1.1"}) {
        EXPECT_THROW(Userziyuan{ResourcesText(46, {{45, date}})}, MalformedText) << date;
    }
}

TEST(Chapters, AreCountedByTwoDifferentRules) {
    // Chapter 2 of part 4 is number 20 by one rule and 22 by the other, and part 6 is known to the
    // first rule only. A part that a rule does not know gives 0 instead of throwing.
    for (const auto& [part, ofResources, ofLineUp] :
         {std::tuple{0, 0, 0}, {1, 2, 2}, {3, 14, 14}, {4, 20, 22}, {6, 26, 0}, {7, 0, 0}}) {
        GameValues values;
        values.piannow = part;
        values.zhangjienow = 2;
        EXPECT_EQ(Userziyuan::GetZhangjieIndex(part, 2), ofResources) << part;
        EXPECT_EQ(values.GetZhangjieIndex(), ofLineUp) << part;
    }
}

TEST(Item, HasASortKeyOnlyAsARefiningItem) {
    // The last name has three parts where the others have four, and so gets 0.
    for (const auto& [name, key] : {std::pair{"玉*伏羲*暴击伤害*侯", 106309},
                                    {"璧*无*速度*帝", 107},
                                    {"玉*魂*攻击*兵", 100501},
                                    {"璧*蚩尤*谋略抵抗*校", 20011},
                                    {"玉*伏羲*侯", 0}}) {
        EXPECT_EQ(MapDaoju(ItemText(name, 1)).sortid, key) << name;
    }
    // The name is that of the first case above, but the first field is 7 instead of nomap, so the
    // name alone does not earn a key.
    EXPECT_EQ(MapDaoju("7_1_玉*伏羲*暴击伤害*侯_x_0_0_0_1").sortid, 0);
}

TEST(Garrison, IsOverWhenItsFirstNineOpponentsAreFought) {
    // Each character becomes the fifth part of one opponent, so a string of digits describes the
    // whole list in order.
    const auto allOver = [](std::string_view states) {
        std::vector<std::string> opponents;
        for (const char fightState : states) opponents.push_back(fmt::format("a+b+c+d+{}", fightState));
        return Userzhudi("1_2_" + Join(opponents, "|") + "_王者").AllOver();
    };
    // Both 1 and 2 count as fought. The three zeros come after the ninth opponent and are ignored,
    // while below a zero in ninth place keeps the garrison open.
    EXPECT_TRUE(allOver("121212121000"));
    EXPECT_TRUE(allOver("12"));
    EXPECT_FALSE(allOver("121212120"));
    // An empty list in a parsed record is not over, yet a record that was never filled is.
    EXPECT_FALSE(allOver(""));
    EXPECT_TRUE(Userzhudi().AllOver());
}

TEST(League, RewardsByTier) {
    const Userzhudirank standing("0,1,2,3,4,5,6,青铜3,8,9,10,11,12,13");
    EXPECT_THAT((std::array{standing.rank, standing.isjinji, standing.pvpvicnum}), ElementsAre(4, 9, 13));
    EXPECT_EQ(standing.Getmeirijiangli() + " " + standing.Getmeizhoujiangli(), "勋章x15 勋章x80");
    EXPECT_EQ(Userzhudirank().Getmeizhoujiangli(), "");
}

TEST(Equipment, KnowsItsWearersAndActiveEffects) {
    // An effect is written as name, number and description joined by x. The number 0 leaves 坚固
    // inactive, and 残缺, which has no number at all, must read as inactive without an error.
    const Equip sword("e1,g1,青釭剑,武器,3,王,赵云,剑枪骑,无双x0x说明_锋利x2x攻击N,坚固x0x防御N,残缺");
    EXPECT_TRUE(sword.isCanEquip("骑"));
    EXPECT_FALSE(sword.isCanEquip("弓"));
    EXPECT_TRUE(sword.HasTexiao("锋利"));
    EXPECT_FALSE(sword.HasTexiao("坚固"));
    EXPECT_FALSE(sword.HasTexiao("残缺"));
}

TEST(SoulPreset, TellsAnEmptyFieldFromAnAbsentOne) {
    EXPECT_EQ(Jianghunye("7,a,b,c,d,e,f,名,1034").wujiangid, "1034");
    EXPECT_EQ(Jianghunye("7,a,b,c,d,e,f,,").wujiangid, "");
    EXPECT_EQ(Jianghunye("7,a,b,c,d,e,f,名").wujiangid, std::nullopt);
    EXPECT_EQ(Jianghunye("7,a,b,c,d,e,f").jianghunids[5], "f");
    // A tenth field makes the length unknown, and the record then stays blank instead of throwing
    // or keeping the fields it could read.
    EXPECT_THAT(Jianghunye("7,a,b,c,d,e,f,名,1,spare").jianghunids, testing::Each(""));
}

TEST(SmallRecords, ReadTheirSecondForms) {
    EXPECT_EQ(Paihang("1,甲,3,900,20").duanwei, "");
    // A negative value is raised to 0, which differs from the empty text of the shorter form
    // above.
    EXPECT_EQ(Paihang("1,甲,3,900,20,-3").duanwei, "0");
    EXPECT_EQ(Paihang("1,甲,3,900,20,5,61").time, "61");
    EXPECT_TRUE(Achieve("首胜_说明_2_金币x1", true).IsClaimable());
    EXPECT_EQ(UserHanshiBaozang("3|说明|关羽|0_close_,1_open_金币x5").baozangs.at(1)->neirong, "金币x5");
    // The trailing separator leaves an empty treasure list, which is refused, not read as no
    // treasures.
    EXPECT_THROW(UserHanshiBaozang("3|说明|关羽|"), MalformedText);
}

}  // namespace
}  // namespace kw::core
