/*
 * Checks the panels over a running battle: the boss's bar and buffs, unit details, dialogue, team
 * speech, timed choices, rewards and duel cards. InBattle opens a sample battle with a chosen
 * action string and lets it play for a moment; the tests then compare the labels and icons with
 * the numbers in that string. Where a panel asks something, the sandbox server's replies are set
 * before the tap, and the commands sent are read afterwards. Some tests reach into the game state
 * or the playback's dialogue directly.
 */
#include <gmock/gmock.h>

#include "app/features.h"
#include "base/text.h"
#include "battle/playback/field/buff_icon.h"
#include "battle/playback/panels/duel_cards.h"
#include "battle/playback/zhandou_manager.h"
#include "core/records/message.h"
#include "core/records/team.h"
#include "core/shell/battle_port.h"
#include "core/state/kw_manager.h"
#include "drive/driver.h"
#include "support/battles.h"
#include "ui/node.h"
#include "ui/widgets/bar.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

// The kind picks the sample start text. The short wait lets the opening actions play, so a caller
// finds their effect on the screen.
Client InBattle(const std::string& kind, const std::string& actions) {
    auto client = Enter();
    OpenBattle(client, "${battle_start_" + kind + "}", actions);
    client.Wait(0.1);
    return client;
}

// Leaves the button down, because the descriptions are visible just while it is held; the caller
// releases it.
void PressDown(Client& client, std::string_view target) {
    client.Driver().Press(client.Find(target).Bounds().Centre());
}

TEST(BossPanel, ShowsShieldBuffsAndCooldowns) {
    auto client = InBattle("pveboss",
                           "#atafter#6###0_0_6|hujiadun+100+100+dun|str+30+2+str|str+30+2+str|dedef+20+100+def"
                           "$#shuaxinskill#6###6_0_0_-1_0|9_0_0_0_0");
    EXPECT_EQ(client.Text("bosshudun"), "100/31500");
    // Four entries give two icons: hujiadun goes into the shield's text, and the two equal str
    // entries share one icon.
    EXPECT_THAT(client.Texts("count"), ElementsAre("2", ""));
    EXPECT_THAT(client.Texts("skillcd"), ElementsAre("2"));

    PressDown(client, "BossBuffClick");
    EXPECT_THAT(client.Texts("desc"), ElementsAre("增加30%攻击", "减少20%防御"));
    client.Driver().Release({});
    EXPECT_FALSE(client.IsShown("bossbuffdesc"));
    PressDown(client, "BossSkillPref#2");
    EXPECT_EQ(client.Text("bossskilldescname"), "血雾");
}

// Starts at the parent, so a node is not within itself, and climbs until the root, which has no
// parent.
bool IsWithin(const ui::Node& node, std::string_view ancestor) {
    for (const ui::Node* parent = node.Parent(); parent; parent = parent->Parent()) {
        if (parent->Name() == ancestor) return true;
    }
    return false;
}

/// The pictures of the shown buff icons of that name, without their hints.
std::vector<std::string> BuffPictures(Client& client, std::string_view target, std::string_view within = "") {
    std::vector<std::string> pictures;
    for (ui::Node* node : client.Driver().Matches(target)) {
        if (!within.empty() && !IsWithin(*node, within)) continue;
        // Hints follow the # in a picture's name and are cut off. The cast to a reference throws
        // if a match is no BuffIcon, so a wrong node fails the test instead of being skipped.
        pictures.emplace_back(Before(dynamic_cast<battle::BuffIcon&>(*node).icon.Picture(), '#'));
    }
    return pictures;
}

TEST(BuffIcons, ShowThePictureThatTheServerNames) {
    // Units are separated by an underscore: spd belongs to unit 1, and the entries after "_6" to
    // the boss, unit 6. The last part of an entry names its picture; xuanyun leaves it empty and
    // gets buff/晕.
    auto client = InBattle("pveboss",
                           "#atafter#6###0_0_1|spd+30+2+icon-spd_6|hujiadun+100+100+dun|str+30+2+icon-str"
                           "|dedef+20+100+icon-dedef|xuanyun+1+1+");
    // A buff without a picture of its own keeps the drawn square.
    EXPECT_THAT(BuffPictures(client, "buffpref", "bufflist"), ElementsAre("icon-spd"));
    EXPECT_THAT(BuffPictures(client, "buffpref", "bossbuffgrid"), ElementsAre("icon-str", "icon-dedef", "buff/晕"));
    client.Tap("qbbtn");
    client.Tap("lookupbossbtn");
    // The boss's details list the shield's picture too, which the grid above the field leaves out.
    EXPECT_THAT(BuffPictures(client, "buficon"), ElementsAre("dun", "icon-str", "icon-dedef", "buff/晕"));
}

// The message sets the troops of unit 6 to 45000. The bar follows, 45000 / 90000 = 0.5, while the
// written number keeps the 64000 that it had.
TEST(BossPanel, ATroopCodeLeavesTheNumbersToTheServer) {
    auto client = InBattle("pveboss", "#dead#121###6,45000");
    EXPECT_EQ(client.Text("booshp"), "64000/90000");
    EXPECT_FLOAT_EQ(dynamic_cast<ui::ProgressBar&>(client.Find("booshpslider")).Value(), 0.5f);
}

TEST(BossPanel, FollowsTheFigureUnlessOthersFightTheBossToo) {
    auto client = Enter();
    // The same hit of 1000 is played in both kinds. In pvebagua the label drops from 64000 to
    // 63000; in pveboss it stays.
    for (const auto& [kind, troops] : {std::pair{"pvebagua", "63000/90000"}, {"pveboss", "64000/90000"}}) {
        OpenBattle(client, fmt::format("1_{}_${{battle_boss_units}}", kind),
                   "#admg1duan#1#血量变化+6+减+1000##$#end#1###");
        client.Wait(0.1);
        EXPECT_EQ(client.Text("booshp"), troops);
        client.WaitUntilShown("kwgame");
    }
}

// The messages give unit 10 troops of 2200 out of 8800, so its losses read (8800 - 2200) / 8800 =
// 75%. The -5 is shown as 0, and the 5 at the end becomes the resistance.
TEST(Intelligence, ShowsAUnitAndStepsRoundTheField) {
    auto client =
        InBattle("pvezhanyi", "#dead#121###10,2200$#atafter#10##10+100#$#dead#122###10+-5+77+8800+0+0+1+2+3+4+5");
    client.Tap("qbbtn");
    client.Tap("qingbaolook#9");
    for (const auto& [label, text] : {std::pair{"wujiangName", "张辽"},
                                      {"hp", "2200/8800/8800"},
                                      {"zhesun", "75%"},
                                      {"at", "0.01%"},
                                      {"strl", "0"},
                                      {"defl", "77"},
                                      {"resistl", "5%"}}) {
        EXPECT_EQ(client.Text(label), text);
    }
    client.Tap("Next");
    EXPECT_EQ(client.Text("wujiangName"), "关羽");
    client.Tap("QingbaoPref#5");
    client.Tap("EnemySkillPref#3");
    EXPECT_EQ(client.Text("desc"), "大幅提升自身攻击");
}

TEST(BattleDialogue, IsToldOnlyOnTheFirstVisitThreeLinesToABox) {
    const std::string actions = "#dead#101###甲:一;甲:二;甲:三;甲:四;乙:五$#end#1###";
    // The player's record for part 2 stands at chapter 3. Chapter 3 therefore counts as visited
    // and its battle ends without dialogue within half a second, while chapter 4 is new and is
    // told.
    auto client = Enter(Player().Item("战役", 2).Item("战役2", 3));
    client.Game().state.piannow = 2;
    client.Game().state.zhangjienow = 3;
    OpenBattle(client, "${battle_start_pvezhanyi}", actions);
    client.WaitUntilShown("kwgame", 0.5);

    client.Game().state.zhangjienow = 4;
    OpenBattle(client, "${battle_start_pvezhanyi}", actions);
    client.Wait(5);
    // 甲 has four lines, so the fourth needs a second box. 乙 gets a separate box, since a box holds
    // one speaker. Each box stays for about two seconds.
    EXPECT_THAT(client.Texts("msgpref"), ElementsAre("一", "二", "三"));
    client.Wait(2);
    EXPECT_THAT(client.Texts("msgpref"), ElementsAre("四"));
    client.Wait(2);
    EXPECT_THAT(client.Texts("msgpref"), ElementsAre("五"));
    client.WaitUntilShown("kwgame", 2);
}

TEST(BattleDialogue, TellsTheLinesStillToComeBeforeANewDialogue) {
    auto client = InBattle("pvezhanyi", "");
    battle::DialogueManager& dialogue = client.Features().battle.playback->dialogue;
    dialogue.SetDialogue("甲:一;甲:二");
    // Comes while 甲 still has a line to tell. That line, 二, is shown at once in place of 一, and 乙
    // follows two seconds later.
    dialogue.SetDialogue("乙:三");
    client.Wait(0.1);
    EXPECT_THAT(client.Texts("msgpref"), ElementsAre("二"));
    client.Wait(2);
    EXPECT_THAT(client.Texts("msgpref"), ElementsAre("三"));
    EXPECT_EQ(client.Text("diaName"), "乙");
}

TEST(BattleDialogue, FadesOutFromWhereItStands) {
    auto client = InBattle("pvezhanyi", "");
    battle::DialogueManager& dialogue = client.Features().battle.playback->dialogue;
    // A panel that is all but clear starts again from full.
    for (const auto& [fadingIn, from] : {std::pair{0.5, 0.55f}, {0.1, 1.0f}}) {
        dialogue.Showing();
        client.Wait(fadingIn);
        dialogue.Hidding();
        EXPECT_NEAR(client.Find("dialogueInter").Opacity(), from, 0.05f) << fadingIn;
        client.Wait(from - 0.15);
        EXPECT_TRUE(client.IsShown("dialogueInter")) << fadingIn;
        client.Wait(0.1);
        EXPECT_FALSE(client.IsShown("dialogueInter")) << fadingIn;
    }
    // A new dialogue appears at full strength at once, whatever the last fade left behind.
    dialogue.SetDialogue("甲:一");
    EXPECT_EQ(client.Find("dialogueInter").Opacity(), 1);
}

TEST(TeamSpeech, ShowsOnlyTeamMatesAndOnlyForAWhile) {
    auto client = InBattle("tve", "");
    core::KWManager& state = client.Game().state;
    state.currenTeam = std::make_shared<core::Team>();
    // Of the three senders, just 7 is on the team. The ID doubles as the message's text, so the
    // label tells whose speech got through.
    state.currenTeam->teammateUids[2] = "7";
    for (const char* sender : {"8", "", "7"})
        client.Game().battle.ShowDia({sender, "甲", "", "", sender, "toteam", 5, state});
    EXPECT_THAT(client.Texts("dia"), ElementsAre("7"));
    EXPECT_EQ(client.Text("fname"), "甲 Lv5");
    client.Wait(5.1);
    EXPECT_FALSE(client.IsShown("dia"));
}

TEST(TimedChoice, EndsAutomaticModeAndTakesTheFirstOptionInTheEnd) {
    auto client = Enter();
    client.Game().state.iszidong = true;
    OpenBattle(client, "${battle_start_pvezhanyi}", "#atbefore#3###$#dead#113###火攻,烧,SSR|固守,守,R");
    // No answer has gone out after 9.5 seconds, but one has after 10.5, so the time allowed lies
    // between. Automatic mode is already off by then, or it could have chosen by itself.
    client.Wait(9.5);
    EXPECT_FALSE(client.Game().state.iszidong);
    EXPECT_THAT(client.Sent(), IsEmpty());
    client.Wait(1);
    EXPECT_THAT(client.Sent(), ElementsAre("zhanyishijianzhandouchoose,火攻"));
    client.WaitUntilShown("kwgame");
}

TEST(BattleEvent, LeadsToTheNextSceneTheCityOrALineUp) {
    // An option is a code and a label. Tapping 问 sends its code N1001 to the server.
    auto client = InBattle("pvezhanyi", "#dead#115###有客_N1001,问_back,走");
    client.Tap("text:问");
    EXPECT_THAT(client.Sent(), ElementsAre("zhanyishijianchoose,N1001"));
    client.Tap("text:返回");
    EXPECT_TRUE(client.IsShown("kwgame"));
    EXPECT_FALSE(client.IsShown("zhandou"));

    // The same kind of event now arrives in the city as a reply. N10012 opens the line-up for up
    // to three instead of sending a choice, and the code is kept in clicktype.
    client.Server().Once("zhaoxiang", Reply().Pstr("又有客_N10012,战"));
    client.Send("zhaoxiang");
    client.Tap("text:战");
    EXPECT_TRUE(client.IsShown("chuzhan"));
    EXPECT_EQ(client.Game().state.chuzhanmaxnum, 3);
    EXPECT_EQ(client.Game().state.clicktype, "N10012");
}

TEST(BaguaReward, StaysOpenWhenRefusedAndAddsASoul) {
    auto client = InBattle("pvebagua", "#dead#131###hun|青龙|白虎|朱雀");
    EXPECT_TRUE(client.Shows("请选择将魂的种类"));
    client.Server().Once("baguajianglichoose", Reply().Status(10));
    client.Tap("BaguaChooseJiangliPref#1");
    const auto soul = client.Game().state.jianghuns.front();
    // The reply below carries the player's first sample soul. It is removed here, because the
    // final lookup would otherwise find it even if the reward added nothing.
    client.Game().state.JianghunRemove(soul->id);
    client.Server().Once("baguajianglichoose", Reply().Status(2).Pstr(Sample(client, "${soul:0}")));
    // Positions count from zero, so #1 was 白虎 and #2 is 朱雀. This tap also shows that the refusal
    // with status 10 left the panel open.
    client.Tap("BaguaChooseJiangliPref#2");
    EXPECT_THAT(client.Sent(), ElementsAre("baguajianglichoose,白虎", "baguajianglichoose,朱雀"));
    EXPECT_NE(client.Game().state.GetJianghunById(soul->id), nullptr);

    client.TapAt({5, 870});  // Closes the soul's details.
    client.Tap("BaguaOut");
    client.WaitUntilShown("kwgame", 1);
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(DuelCards, CountTheirTasksByRarity) {
    // The fourth field is the count, and the rarity sets how it reads: 5 gives "5/5" for SP, while
    // 2 gives "Max" for SSR, "2/3" for R and nothing for N. 涅槃 has readings of its own, "激活" at 6
    // and "0/1" at 0.
    for (const auto& [card, progress] : {std::pair{"甲,,1,5,0,SP", "5/5"},
                                         {"涅槃,,1,6,0,SP", "激活"},
                                         {"涅槃,,1,0,0,SSR", "0/1"},
                                         {"甲,,1,2,0,SSR", "Max"},
                                         {"甲,,1,2,0,R", "2/3"},
                                         {"甲,,1,2,0,N", ""}}) {
        EXPECT_EQ(battle::DantiaoCard(card).GetProgress().text, progress);
    }
    // The = parts the two sides' cards. Nothing stands before it, so the player's own button stays
    // hidden, and both cards appear under the enemy's. Of the two, just the SP card 甲 is listed in
    // dantiaoyuchengpref.
    auto client = InBattle("pvezhanyi", "#dead#117###=甲,,1,2,0,SP|乙,,1,2,0,R");
    EXPECT_FALSE(client.IsShown("selfdantiaocardBtn"));
    EXPECT_THAT(client.Texts("dantiaoyuchengpref"), ElementsAre("甲"));
    client.Tap("enemydantiaocardBtn");
    EXPECT_THAT(client.Texts("DantiaoCardPref"), ElementsAre("甲", "乙"));
}

}  // namespace
}  // namespace kw::test
