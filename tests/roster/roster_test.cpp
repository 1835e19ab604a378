/*
 * Drives the roster screens through a test client: taps go in by name, and the checks read shown
 * text, card positions and the commands that reached the sandbox server. Most cases enter with a
 * built player, open the roster at one general, tap through a page and compare. Reading Sent()
 * also empties it, as the training case relies on, so a second read lists just what was sent since
 * the first. Some cases change the client's game state directly to put it at odds with what is on
 * screen. Server().Once replaces one coming reply, after which the sandbox answers by its own
 * rules again.
 */
#include <gmock/gmock.h>

#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "generals/list/general_list.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "support/roster_steps.h"
#include "ui/widgets.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// The lookup result is dereferenced unchecked, so the general must still be in the state. Cases
// that remove or spend a general therefore take his id beforehand.
std::string IdOf(Client& client, std::string_view name) { return client.Game().state.GetWujiangByName(name)->id; }

// Opening the roster leaves nothing behind in Sent(): cases that start here compare it with their
// own commands alone.
Client EnterAt(std::string_view name, const Player& player = Player()) {
    Client client = Enter(player);
    OpenRosterAt(client, name);
    return client;
}

// Values come in the grid's order and cover the whole list, not just the lines with a card on
// screen. The favourite case measures positions with it.
std::vector<std::string> Listed(Client& client, std::string core::Wujiang::*field) {
    std::vector<std::string> values;
    for (const auto& general : RosterOf(client).page.mywujiangsGrid.Listed()) values.push_back((*general).*field);
    return values;
}

// The order of taps is the point: rarity then profession narrows by both, while a later rarity
// starts over with all professions.
TEST(Roster, AProfessionKeepsTheRarityAndARarityDropsTheProfession) {
    auto client = EnterAt("黄盖");
    client.Tap("UpdateSSR");
    client.Tap("UpdateCe");
    // Each also matches an empty list, so the check below that 诸葛亮 is shown is what proves that
    // the two chips left somebody in it.
    EXPECT_THAT(Listed(client, &core::Wujiang::ur), Each("SSR"));
    EXPECT_THAT(Listed(client, &core::Wujiang::pro), Each("策"));
    EXPECT_TRUE(client.Shows("诸葛亮"));
    EXPECT_EQ(client.Text("selectedWJname"), "黄盖");

    client.Tap("UpdateSR");
    // A superset is enough here: 剑 next to 策 shows that the profession chip no longer filters,
    // whatever else the rarity holds.
    EXPECT_THAT(Listed(client, &core::Wujiang::pro), testing::IsSupersetOf({"策", "剑"}));
}

TEST(Roster, AChipListsTheStoresGeneralsAnewAndRedrawsTheSelection) {
    auto client = EnterAt("黄巾兵");
    EXPECT_EQ(client.Text("jinshengspnum"), "碎片 0/0");
    // The general is taken out of the state behind the screen's back, so it is the chip tap that
    // must read the store again. His id is resolved before the removal, while the lookup still
    // finds him.
    client.Game().state.WujiangRemove(IdOf(client, "诸葛亮"));
    client.Tap("UpdateSSR");
    EXPECT_FALSE(client.Shows("诸葛亮"));
    EXPECT_EQ(client.Text("jinshengspnum"), "碎片 0/50");
    EXPECT_EQ(client.Text("lv"), "60");
}

// Four cards make a line, so cards 0, 4 and 8 are the starts of the first three lines. The first
// tap has to leave card 0 at the top; the second and third bring up the next lines.
TEST(Roster, TheSteppingButtonBringsEachLineToTheTop) {
    auto client = Enter();
    client.Send("getmywujiangs");
    // The card is fetched from the grid on each call, because a tap may change which card stands
    // for an index.
    const auto topOf = [&](int card) { return RosterOf(client).page.mywujiangsGrid.CardAt(card)->Bounds().y; };
    const float top = topOf(0);
    for (const int card : {0, 4, 8}) {
        client.Tap("MyGridMove");
        EXPECT_FLOAT_EQ(topOf(card), top) << card;
    }
}

// Three steps put card 8 at the top, as in the case above (0, 4, 8). Filtering must then keep that
// offset instead of jumping back to the first line.
TEST(Roster, AChipKeepsTheListWhereItWasScrolled) {
    auto client = Enter(Player::Largest());
    client.Send("getmywujiangs");
    client.Tap("tipInter");
    const auto& list = RosterOf(client).page.mywujiangsGrid;
    // Measured before any stepping: this is the height of the top line, against which card 8 is
    // compared later.
    const float top = list.CardAt(0)->Bounds().y;
    for (int line = 0; line < 3; ++line) client.Tap("MyGridMove");
    for (const char* chip : {"UpdateSR", "UpdateJian"}) {
        client.Tap(chip);
        // More than 20 entries means more than five lines of four, so the filtered list reaches
        // well past the line of card 8. With a short list the old offset could not be kept and the
        // comparison would mean nothing.
        ASSERT_GT(list.Listed().size(), 20u) << chip;
        generals::MyWujiangPref* card = list.CardAt(8);
        // Only lines near the view need cards, so an index can be listed and yet have none. The
        // assertion stops the case before the pointer is used.
        ASSERT_NE(card, nullptr) << chip;
        EXPECT_FLOAT_EQ(card->Bounds().y, top) << chip;
    }
}

TEST(Roster, AFavouriteMovesUpAndLeavingForgetsTheSelection) {
    auto client = EnterAt("于禁");
    // Gives the index in the list, or the list's length if the name is absent. A general who
    // vanished would thus come out behind his old place and fail the less-than check below.
    const auto place = [&] {
        const auto names = Listed(client, &core::Wujiang::name);
        return std::ranges::find(names, "于禁") - names.begin();
    };
    const auto before = place();
    client.Tap("Sheweichangyong");
    EXPECT_THAT(client.Sent(), ElementsAre("sheweichangyong," + IdOf(client, "于禁")));
    EXPECT_EQ(client.Text("changyonglb"), "取消");
    EXPECT_LT(place(), before);

    client.Tap("MyWujiangsBack");
    EXPECT_TRUE(client.Game().screens.kwgame.IsShown());
    // Reopened by command rather than at a name, so the page must choose for itself. It takes the
    // first of the list, not the general selected before leaving.
    client.Send("getmywujiangs");
    EXPECT_EQ(client.Text("selectedWJname"), Listed(client, &core::Wujiang::name).front());
}

// All 400 generals are counted, yet at most 40 card nodes may exist: the grid has to reuse cards
// while scrolling instead of building one for each general.
TEST(Roster, TheLargestRosterNeedsFewCards) {
    auto client = Enter(Player::Largest());
    client.Send("getmywujiangs");
    EXPECT_EQ(client.Text("wujiangnum"), "400/400");
    EXPECT_LE(client.Count("MyWujiangPref"), 40);
}

// Covers a selection that has gone stale. The next action finds the general missing, sends
// nothing, closes his detail page and moves the selection to somebody else. With the whole store
// empty there is nobody to move to, and the action must still end quietly with the count at 0.
TEST(Roster, AGeneralWhoIsGoneClosesHisPageAndNothingIsSentForHim) {
    auto client = EnterAt("马超");
    client.Tap("OnClickXiangxi");
    client.Game().state.WujiangRemove(IdOf(client, "马超"));
    client.Tap("WjLevelup");
    EXPECT_THAT(client.Sent(), IsEmpty());
    EXPECT_FALSE(client.IsShown("xiangxi"));
    EXPECT_NE(client.Text("selectedWJname"), "马超");

    client.Game().state.wujiangs.clear();
    client.Tap("Sheweichangyong");
    EXPECT_THAT(client.Sent(), IsEmpty());
    EXPECT_EQ(client.Text("wujiangnum"), "0/400");
}

// The lookup is a pure question: for a removed general it answers null, but leaves selectedWJ and
// the open page alone. Closing the page belongs to the actions, as the case above shows with
// WjLevelup.
TEST(Roster, LookingTheSelectedGeneralUpChangesNoPage) {
    auto client = EnterAt("马超");
    generals::MyWujiangsManager& screen = *client.Features().generals.screen;
    client.Tap("OnClickXiangxi");
    const auto before = screen.selectedWJ;
    EXPECT_EQ(screen.LookUpSelectedGeneral(), before);

    client.Game().state.WujiangRemove(before->id);
    EXPECT_EQ(screen.LookUpSelectedGeneral(), nullptr);
    EXPECT_EQ(screen.selectedWJ, before);
    EXPECT_TRUE(client.IsShown("xiangxi"));
}

// A card redrawn for the next general must not keep marks from the last one. The same card is
// therefore drawn twice, with the marks present the first time and gone the second.
TEST(Roster, CardsShowTheirScreensMarksAndLoseThemWhenReused) {
    auto client = Enter();
    const auto general = client.Game().state.GetWujiangByName("赵云");
    std::string troops = "1:80:40:100:2";
    // The text is captured by reference, so assigning to troops changes what the next UpdateShow
    // draws without building a new card.
    const auto mark = [&](generals::MyWujiangPref& card) { card.ShowTroops(troops); };
    auto& card = client.Game().screens.popups.Add<generals::MyWujiangPref>(generals::CardActions{.mark = mark});
    card.UpdateShow(general);
    card.ShowCommanderMark();
    // The bar is the third field over the fourth: 40 / 100 = 0.4. The 80 in the second field plays
    // no part in it.
    EXPECT_FLOAT_EQ(static_cast<ui::ProgressBar&>(client.Find("yuanzhenghpbar")).Value(), 0.4f);
    EXPECT_EQ(client.Text("zhujiangjil"), "移");

    troops = "";
    card.UpdateShow(general);
    EXPECT_FALSE(client.IsShown("yuanzhenghpbar"));
    EXPECT_FALSE(client.IsShown("zhujiangjil"));
}

TEST(Roster, ACardIsTintedByProfessionAndDarkWithoutTroops) {
    auto client = Enter();
    // The second field decides whether the portrait is dark. With 0 there it is dark although the
    // third field is 40; the later text has 1 there and 0 in the third, and the portrait turns
    // white.
    std::string troops = "1:0:40:100";
    auto& card = client.Game().screens.popups.Add<generals::MyWujiangPref>(
        generals::CardActions{.mark = [&](generals::MyWujiangPref& shown) { shown.ShowTroops(troops); }});
    // A copy, because the loop overwrites the profession and the client's own 赵云 must stay as he
    // is.
    auto general = std::make_shared<core::Wujiang>(*client.Game().state.GetWujiangByName("赵云"));
    // 策 and 技 share a tint on purpose of the check; the other four professions each have their
    // own. Just the first entry spells out std::pair, which gives the list its element type.
    for (const auto& [profession, tint] : {std::pair{"剑", Colour{1, 0, 0}},
                                           {"枪", Colour{1, 0.92156863f, 0.015686275f}},
                                           {"骑", Colour{0.01f, 0, 1}},
                                           {"弓", Colour{0.5f, 0.5f, 0.5f}},
                                           {"策", Colour{1, 0, 1}},
                                           {"技", Colour{1, 0, 1}}}) {
        general->pro = profession;
        card.UpdateShow(general);
        EXPECT_EQ(card.beijingcolor.Tint(), tint.WithAlpha(0.25f)) << profession;
    }
    EXPECT_EQ(card.wjicon.Tint(), (Colour{0.01f, 0.01f, 0.01f}));
    troops = "1:1:0:100";
    card.UpdateShow(general);
    EXPECT_EQ(card.wjicon.Tint(), ui::theme::kWhite);
}

// The first recruit is refused because a general of that name is owned. Since Sent() later holds
// one command, the refusal was decided by the client without asking the server.
TEST(Fragments, RecruitOnlyThoseWhoAreNotYetOwned) {
    auto client = EnterAt("赵云");
    client.Tap("Suipian");
    client.Tap("SuipianZhaomu");
    EXPECT_TRUE(client.Shows("无法招募同名将领"));

    // The number after # counts from zero, so this is the third entry. Its 50 of 50 fragments are
    // just enough, and once they are spent the selection passes to another entry.
    client.Tap("WujiangSuipianManager#2");
    EXPECT_EQ(client.Text("spnum"), "50/50");
    client.Tap("SuipianZhaomu");
    EXPECT_THAT(client.Sent(), ElementsAre("suipianzhaomu,9"));
    EXPECT_TRUE(client.Game().state.IsHasThisWujiang("庞统"));
    EXPECT_EQ(client.Text("selectedSPname"), "关羽碎片");
}

// Sent() is read once, at the very end, so the single command covers both openings: the second one
// is served from what the client already holds.
TEST(Codex, IsFetchedOnceAndOpensDetails) {
    auto client = Enter();
    client.Tap("GetWujiangTujian");
    client.Tap("UpdateSSRTJ");
    client.Tap("UpdateCeTJ");
    client.Tap("WujiangtujianPref");
    EXPECT_EQ(client.Text("wjqbname"), "诸葛亮");
    client.Tap("Skill3");
    EXPECT_EQ(client.Text("skilldesc2"), "Lv.2 效果提升至120%");
    client.Tap("CloseWujiangDesc");
    client.Tap("CloseWujiangTujian");

    client.Tap("GetWujiangTujian");
    EXPECT_TRUE(client.IsShown("wujiangtujianinter"));
    EXPECT_THAT(client.Sent(), ElementsAre("getwujiangtujian,"));
}

// Five taps lead to four commands, in tap order. The tap on bailianusebtn sends nothing itself;
// the button after it sends useskillpoint again, with 百炼 as an extra field.
TEST(StatsTab, SpendsExperienceSkillPointsAndGoldFragments) {
    auto client = EnterAt("马超");
    const std::string id = IdOf(client, "马超");
    client.Tap("OnClickXiangxi");
    for (const char* button :
         {"WjLevelup", "UseSkillpoint", "bailianusebtn", "UseSkillpointBailian", "GetJinsuipian"}) {
        client.Tap(button);
    }
    EXPECT_THAT(client.Sent(), ElementsAre("wujiangexpup," + id, "useskillpoint," + id, "useskillpoint," + id + ",百炼",
                                           "getjinsuipian,6"));
    EXPECT_EQ(client.Text("lv"), "51");
    EXPECT_EQ(client.Text("skill1level"), "5");
    EXPECT_EQ(client.Text("jinshengspnumqingbao"), "碎片 1/50");
}

TEST(Promotion, RaisesTheStageAndShowsTheSpecialSkill) {
    auto client = EnterAt("赵云");
    client.Tap("OnClickXiangxi");
    // Holds for one reply only. The first tap shows the server's own words and announces no new
    // stage; the second tap reaches the normal sandbox and succeeds.
    client.Server().Once("wujiangjinsheng", Reply().Status(10).Pstr("稍后再试"));
    client.Tap("Jinsheng");
    EXPECT_TRUE(client.Shows("稍后再试"));
    // Matches part of the text, so an announcement with any stage number would be caught.
    EXPECT_FALSE(client.ShowsPart("天赋等级提升为"));

    client.Tap("Jinsheng");
    EXPECT_TRUE(client.Shows("赵云天赋等级提升为6！"));
    EXPECT_EQ(client.Text("skilldesclevel"), "Lv.6");
    // He starts with 56 fragments, the number the next case shows for him, and the step costs 50:
    // 56 - 50 = 6 remain.
    EXPECT_EQ(client.Text("jinshengspnumqingbao"), "碎片 6/50");
}

// At stage 7 the cost shown is 0, and the way on is recycling the surplus. The command carries no
// general's id, and its window closes after the reply.
TEST(Promotion, AtTheLastStageRecyclesMemoryInstead) {
    auto client = EnterAt("赵云", Player().General("赵云", "skillsp", 7));
    EXPECT_EQ(client.Text("jinshengspnum"), "碎片 56/0");
    client.Tap("text:回收记忆");
    client.Tap("Huishoujiyi");
    EXPECT_THAT(client.Sent(), ElementsAre("huishoujiyi,"));
    EXPECT_FALSE(client.IsShown("huishoujiyi"));
}

// Each row gets a client of its own, so no tip or selection carries over. The empty Sent() matters
// as much as the tip: these refusals have to be made before anything goes to the server.
TEST(Growth, RefusesWithATipAndSendsNothing) {
    struct Case {
        const char* general;
        std::vector<const char*> taps;
        const char* tip;
    };
    const Case cases[] = {
        {"赵云", {"OnClickXiangxi", "OnClickPeiyang"}, "已满星"},
        {"张角", {"OnClickXiangxi", "OnClickPeiyang"}, "需要达到30级才可升星"},
        {"黄盖", {"OnClickXiangxi", "OnClickPeiyang", "MyWujiangPref", "PeiyangClick"}, "需要2个武将"},
        {"黄巾兵", {"Jinsheng"}, "此武将无法晋升"},
        {"关羽", {"Jinsheng"}, "碎片不足"},
        {"吕布", {"Jinsheng", "Huishoujiyi"}, "没有多余的碎片"},
        {"黄巾兵", {"OnClickXiangxi", "OnClickJuexing"}, "此武将无法觉醒"},
        {"甘宁", {"OnClickJuexing", "OnClickShenshouzhili"}, "在六段觉醒后开启神兽之力"},
        {"刘备", {"zhuanjibtn"}, "觉醒达到3段后解锁"},
    };
    for (const auto& [general, taps, tip] : cases) {
        // The overrides go to every row but matter to two: 吕布 at stage 7 reaches recycling, and 刘备
        // at awakening 2 is one short of the 3 that his tip asks for.
        auto client = EnterAt(general, Player().General("吕布", "skillsp", 7).General("刘备", "njuexinglv", 2));
        for (const char* target : taps) client.Tap(target);
        EXPECT_TRUE(client.Shows(tip)) << tip;
        EXPECT_THAT(client.Sent(), IsEmpty()) << tip;
    }
}

// Leaves the training page in its first mode, raising a star. Cases about levels have to tap
// Shengji before picking.
Client EnterTraining() {
    Client client = EnterAt("黄盖");
    client.Tap("OnClickXiangxi");
    client.Tap("OnClickPeiyang");
    return client;
}

// Gold fits a quarter of each pick's experience, rounded down one by one. The pick that stays
// gives 4290 and costs 1072; the other adds 6435 and costs 1608, together 10725 and 2680. A
// quarter of the sum would be 2681.
TEST(Training, PreviewsExperienceAndGoldAndTakesThemBack) {
    auto client = EnterTraining();
    client.Tap("Shengji");
    client.Tap("MyWujiangPref#0");
    client.Tap("MyWujiangPref#2");
    EXPECT_EQ(client.Text("peiyangexp"), "10725/13950");
    EXPECT_EQ(client.Text("peiyangneedgold"), "2680");
    // The first training card is the trained general himself, so #2 is the second pick. Tapping it
    // takes that general back out.
    client.Tap("PeiyangWujiangPref#2");
    EXPECT_EQ(client.Text("peiyangexp"), "4290/13950");
    EXPECT_EQ(client.Text("peiyangneedgold"), "1072");

    // A pick left over from a line-up must not be eaten.
    client.Game().state.GetWujiangByName("赵云")->isSelect = true;
    // Built before the tap, since 黄巾兵 is used up by it and could not be looked up afterwards. The
    // command names him alone, without 赵云, whose flag was just set.
    const std::string command = "peiyangshengji," + IdOf(client, "黄盖") + "," + IdOf(client, "黄巾兵");
    client.Tap("PeiyangClick");
    EXPECT_THAT(client.Sent(), ElementsAre(command));
    EXPECT_EQ(client.Text("peiyanglv"), "Lv.21");
    EXPECT_FALSE(client.Shows("黄巾兵"));

    client.Server().Once("peiyangshengji", Reply().Status(10));
    client.Tap("PeiyangClick");
    // The earlier picks are gone, so the command ends after the trained general's id. This reply
    // has no text, and the tip for status 10 is the client's own.
    EXPECT_THAT(client.Sent(), ElementsAre("peiyangshengji," + IdOf(client, "黄盖")));
    EXPECT_TRUE(client.Shows("金币不足"));
}

// A general of two stars takes two others. The third tap is refused, so the three cards counted
// are himself and two picks.
TEST(Training, AStarTakesAsManyGeneralsAsHeHasStars) {
    auto client = EnterTraining();
    for (const char* card : {"MyWujiangPref#0", "MyWujiangPref#1", "MyWujiangPref#2"}) client.Tap(card);
    EXPECT_EQ(client.Count("PeiyangWujiangPref"), 3);
    EXPECT_EQ(client.Text("peiyangneedgold"), "20000");
    client.Tap("PeiyangClick");
    EXPECT_TRUE(client.Shows("升星成功"));
    EXPECT_EQ(client.Text("shengxingorshengji"), "升级");
    client.Tap("OnClickPeiyangBack");
    EXPECT_EQ(client.Text("star"), "★★★☆☆☆");
}

// The spent generals must leave the page even though he still cannot level. One training card
// remains, his own, and the tip names the level he needs.
TEST(Training, SpentGeneralsLeaveThePageWhenHeStaysAtHisCap) {
    auto client = EnterAt("魏延", Player().General("黄巾兵", "star", 3).General("校尉", "star", 3));
    client.Tap("OnClickXiangxi");
    client.Tap("OnClickPeiyang");
    for (const char* card : {"MyWujiangPref#0", "MyWujiangPref#1", "MyWujiangPref#2"}) client.Tap(card);
    client.Tap("PeiyangClick");
    EXPECT_TRUE(client.Shows("需要达到40级"));
    EXPECT_EQ(client.Count("PeiyangWujiangPref"), 1);
    EXPECT_FALSE(client.Shows("黄巾兵"));
}

// One Sent() check at the end of the first part covers three different commands in tap order; just
// the middle one names a branch, su.
TEST(Awakening, BuysAStageAndABranchOfTheBeastsPower) {
    auto client = EnterAt("刘备");
    const std::string id = IdOf(client, "刘备");
    client.Tap("OnClickJuexing");
    EXPECT_THAT(client.Texts("njxneedclnums"), ElementsAre("33/30", "18/24"));
    client.Tap("NewJuexing");
    EXPECT_EQ(client.Text("njxneedlvtip"), "需要等级Lv.50");
    client.Tap("OnClickSu");
    client.Tap("OnClickJuexingShengji");
    EXPECT_EQ(client.Text("dangqianxiaoguo"), "将领速度提升7");
    EXPECT_EQ(client.Text("juexingjindu"), "25/40");
    client.Tap("JuexingClick");
    EXPECT_THAT(client.Sent(), ElementsAre("newjuexing," + id, "juexingshengji," + id + ",su", "juexing," + id));

    // The same reply text goes with each status. 110 and 112 must nevertheless show other words,
    // which proves that the status picks the tip there and not the text.
    for (const auto& [status, tip] : {std::pair{110, "材料不足"}, {111, "金币不够"}, {112, "已经达到最高等级"}}) {
        client.Server().Once("juexingshengji", Reply().Status(status).Pstr("金币不够"));
        client.Tap("OnClickJuexingShengji");
        EXPECT_TRUE(client.Shows(tip));
    }
}

// The number starts at 1 and DelNum cannot take it lower: 1, 1, 2, 3. Had it dropped to 0, the two
// additions would give 2 and the command would not end in 3. The price is for all pieces, 3 x
// 12000 = 36000.
TEST(Awakening, CraftsMaterialsAndRemembersTheRecipe) {
    auto client = EnterAt("甘宁");
    for (const char* button :
         {"OnClickJuexing", "OnClickCailiaoHecheng", "OnClickHCHuzhaogaoji", "DelNum", "AddNum", "AddNum"}) {
        client.Tap(button);
    }
    EXPECT_EQ(client.Text("needmoney"), "36000");
    client.Tap("JuexingcailiaoHC");
    EXPECT_THAT(client.Sent(), ElementsAre("juexingcailiaohecheng,虎爪*高级,3"));
    EXPECT_FALSE(client.IsShown("cailiaohechengG"));
    client.Tap("OnClickCailiaoHecheng");
    EXPECT_EQ(client.Text("cailiaohecheng2"), "虎爪*高级");
    // Reopening keeps the recipe but not the number, which is back at 1.
    EXPECT_EQ(client.Text("cailiaohechengnum"), "1");
}

TEST(Awakening, ShowsTheExclusiveItemAndKeepsItAfterABadReply) {
    auto client = EnterAt("赵云", Player().General("赵云", "gaojuelv", 9));
    client.Tap("OnClickJuexing");
    client.Tap("OnClickGaojiejuexing");
    EXPECT_EQ(client.Text("zhuanshustrhp"), "攻击:+4.5%  兵力:+7.2%");
    client.Tap("Gaojiejuexinglvup");
    // He has just gone from level 9 to 10, where the step needs 10 pieces; the rules tests check
    // the same figure.
    EXPECT_EQ(client.Text("zhuanshulvupneedcailiaonum"), "10/162");
    client.Tap("OnClickYuanzhengXiaoguo");
    EXPECT_EQ(client.Text("lv40xiaoguo"), "首回合谋略点+1");

    client.ExpectErrors();
    // The text begins with 11, yet the page must stay at Lv.10. A reply that cannot be read to its
    // end may not be applied in part.
    client.Server().Once("zhuanshulevelup", Reply().Pstr("11|5|5|1|一=二"));
    client.Tap("Gaojiejuexinglvup");
    EXPECT_EQ(client.Text("zhuanshulv"), "Lv.10");
    EXPECT_EQ(client.Text("lv10xiaoguo"), "远征时攻击提升5%");
}

TEST(Awakening, RaisesAnAllianceDrillFromLevel60) {
    auto client = EnterAt("赵云", Player().Item("力量训练", 7));
    for (const char* button : {"OnClickJuexing", "lianmengxunlianbtn", "OnClickQianliXunliang"}) client.Tap(button);
    EXPECT_EQ(client.Text("lmxlneedgx"), "800/920");
    client.Tap("LianmengXunlianLvup");
    EXPECT_THAT(client.Sent(), ElementsAre("lianmengkejilvup,力量训练"));
    EXPECT_EQ(client.Text("lmxldangqianxiaoguo"), "在联盟相关战斗中，暴击伤害提升8%");

    // Level 59 is one below the limit, so both buttons must be hidden. A second client is needed
    // because the level is fixed when the player is built.
    auto younger = EnterAt("赵云", Player().Level(59));
    younger.Tap("OnClickJuexing");
    EXPECT_FALSE(younger.IsShown("lianmengxunlianbtn"));
    EXPECT_FALSE(younger.IsShown("equipbtn"));
}

// Both pages keep the profession chosen at the start, 骑. The command sends the speciality's name
// and then the profession, and Lv.1 afterwards means it was not trained before.
TEST(DrillHall, LeadsToTheSpecialitiesOfAProfession) {
    auto client = Enter();
    client.Tap("lianbingbtn");
    client.Tap("OnClickLianbingqi");
    EXPECT_FALSE(client.IsShown("newjx"));
    EXPECT_EQ(client.Text("currentzhuanjing"), "骑职进攻");
    client.Tap("OnClickZhiyeZhuanjing");
    EXPECT_EQ(client.Text("currentzhuanjing"), "骑职领袖");
    client.Tap("OnClickZhuanjing3");
    client.Tap("OnClickZhuanjingLvUp");
    EXPECT_THAT(client.Sent(), ElementsAre("zhuanjingshengji,集团冲锋,骑"));
    EXPECT_EQ(client.Text("currentzhuanjinglv"), "Lv.1");
}

// With one general in the roster there is no 弓 to open the hall for, so the tap leaves the list
// standing.
TEST(DrillHall, StaysOnTheListWithoutSuchAGeneral) {
    auto client = Enter(Player().Generals(1));
    client.Tap("lianbingbtn");
    client.Tap("OnClickLianbinggong");
    EXPECT_TRUE(client.IsShown("mywujiangsGrid"));
}

TEST(Biography, GiftsRaiseFavourWhichOpensChallenges) {
    auto client = EnterAt("赵云", Player().General("赵云", "haoganlv", 5).General("赵云", "haoganexp", 200));
    client.Tap("zhuanjibtn");
    EXPECT_EQ(client.Text("zhuanjihaoganexp"), "200/300");
    EXPECT_TRUE(client.IsShown("zhuanjilocker2"));
    client.Tap("ZhuanjiZengDelu");
    EXPECT_EQ(client.Text("jibandilu"), "2");
    client.Tap("TiaozhanYXZ2");
    // The second command is the proof that the gift opened the challenge: its lock was still shown
    // before the gift.
    EXPECT_THAT(client.Sent(), ElementsAre("zhuanjizengyu,4,的卢", "zhuanjitiaozhan,4,2"));
    EXPECT_EQ(client.Text("zhuanjiyxz2num"), "1/1");
    EXPECT_TRUE(client.ShowsPart("挑战成功"));
}

}  // namespace
}  // namespace kw::test
