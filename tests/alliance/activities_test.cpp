/*
 * Drives a whole client against a scripted server through the alliance's activities, the
 * conquest's merit ranking, the expedition and the bagua stages. A test sets the server's reply to
 * a command word, taps a target that sends the word, lets game time run so that polls come in, and
 * then compares shown texts and sent commands. Replies must be set before the tap or the wait that
 * asks for them. Reading the sent commands also forgets them, and InAlliance does so last, so the
 * expected lists hold just what the test itself caused.
 */
#include "alliance_client.h"
#include "app/features.h"
#include "campaigns/conquest/conquest_page.h"
#include "core/shell/signals.h"
#include "social/alliance/alliance.h"
#include "social/alliance/alliance_fights.h"
#include "support/drawing_check.h"
#include "support/painted_marks.h"

namespace kw::test {
namespace {

// The path is the same for the three: the check's reply leads to a question, the confirmation
// enters, and the treasure button opens a list of chests.
TEST(AllianceActivities, AskBeforeAFirstEntryAndEachHasItsOwnTreasure) {
    struct Case {
        std::string check, checkWord;
        // The status by which the server reports a first entry. It is not the same for all: 1 for
        // the first two, 10 for the bagua.
        int firstEntry;
        std::string confirm, enterWord, treasure, family;
    };
    // The words are spelled out because they follow no common pattern: two confirm targets start
    // with Enter or Eneter, one does not, and the bagua's enter word is baguazhen while its
    // treasure commands use bagua.
    for (const Case& activity : {Case{"CheckYuanzhengIsFirst", "checkyuanzhengisfirst", 1, "Yuanzheng", "yuanzheng",
                                      "OnClickYuanzhengjiangli", "yuanzheng"},
                                 Case{"CheckShangluoIsFirst", "checkshangluoisfirst", 1, "EnterShangluo",
                                      "entershangluo", "OnClickShangluojiangli", "shangluo"},
                                 Case{"CheckBaguaEnterFirst", "checkbaguafirst", 10, "EneterBagua", "baguazhen",
                                      "OnClickBaguajiangli", "bagua"}}) {
        // A new client for each case, so that no open page or sent command is carried over from
        // the activity before.
        auto client = InAlliance({"OpenActivities"});
        client.Server().Once(activity.checkWord, Reply().Status(activity.firstEntry));
        for (const std::string& target : {activity.check, activity.confirm, activity.treasure}) client.Tap(target);
        client.Tap("BaguaBaoxiangPref");
        // A command without arguments still ends in a comma. The last number of the opening
        // command is the position of the tapped chest, 0 for the first.
        EXPECT_THAT(client.Sent(),
                    ElementsAre(activity.checkWord + ",", activity.enterWord + ",",
                                "get" + activity.family + "baozanginfo,", "open" + activity.family + "baozang,12,0"));
        EXPECT_FALSE(client.IsShown("lianmengmain"));
    }
}

// With status 0 there is no question, so the check's reply leads straight to the enter command.
TEST(AllianceActivities, AnActivityThatIsEnteredAtOnceHoldsTheGateUntilItOpens) {
    for (const auto& [check, checkWord, enterWord] :
         {std::tuple{"CheckYuanzhengIsFirst", "checkyuanzhengisfirst", "yuanzheng"},
          {"CheckShangluoIsFirst", "checkshangluoisfirst", "entershangluo"}}) {
        auto client = InAlliance({"OpenActivities"});
        client.Server().Once(checkWord, Reply().Status(0));
        // The entry is left unanswered, so the client is still waiting for it when the second tap
        // comes.
        client.Server().Once(enterWord, Reply::Silence());
        client.Tap(check);
        // If the gate were released between the check's reply and the entry's, this tap would send
        // a second check and lengthen the list below.
        client.Tap(check);
        EXPECT_THAT(client.Sent(), ElementsAre(std::string(checkWord) + ",", std::string(enterWord) + ","));
    }
}

TEST(AllianceActivities, SetsADifficulty) {
    auto client = InAlliance({"OpenActivities", "GetShangluoNandu"});
    client.Tap("SetShangluoNanduEasy");
    // The difficulty travels as its Chinese word, the same text that the page then shows as
    // current.
    EXPECT_THAT(client.Sent(), ElementsAre("setshangluonandu,简单"));
    EXPECT_EQ(client.Text("currentshangluonandu"), "简单");
    EXPECT_TRUE(client.Shows("设置成功"));
}

// The three waits depend on each other. A poll is due about every five seconds, so eight seconds
// hold one, and the twenty seconds after leaving must add none.
TEST(AllianceActivities, PollOnOneTimerThatRunsOnlyWhileOneOfThemIsShown) {
    auto client = InAlliance({"OpenActivities", "Baguazhen"});
    client.Wait(8);
    client.Tap("BaguaBackLianmeng");
    client.Wait(20);
    EXPECT_THAT(client.Sent(), ElementsAre("updatebaguazhen,"));
    client.Tap("CheckShangluoIsFirst");
    // A timer begun afresh on this entry would not be due after 2.5 seconds. The poll comes
    // nevertheless, because the shared timer had already run for some seconds since its last poll.
    client.Wait(2.5);
    EXPECT_THAT(client.Sent(), ElementsAre("checkshangluoisfirst,", "entershangluo,", "updateshangluo,48,52,"));
}

TEST(AllianceActivities, GiveWayToATeamThatCallsThePlayer) {
    auto client = InAlliance({"OpenActivities", "CheckShangluoIsFirst"});
    client.Game().signals.teamScreenOpening.Emit();
    // Longer than the interval between two polls, so a timer that went on running behind the
    // closed pages would show in the sent commands.
    client.Wait(6);
    EXPECT_EQ(client.Count("lianmeng") + client.Count("taofa"), 0);
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(Conquest, TheMeritRankingLeadsToAMembersPlace) {
    auto client = InAlliance({"OpenActivities", "CheckShangluoIsFirst", "OnClickShangluoZhangong"});
    std::string place;
    // The text is copied into an owning string, so the check after the tap does not depend on how
    // long the signal's view stays valid. The connection has to stand before the tap.
    client.Features().campaigns.conquestPage->watched.Connect([&](std::string_view at) { place = at; });
    EXPECT_EQ(client.Count("guanzhan"), 2);
    client.Tap("guanzhan");
    EXPECT_EQ(place, "51,47");
    EXPECT_FALSE(client.IsShown("shangluozhangong"));
}

// The first field counts the minutes of the season that are gone: 10080 - 10079 leaves the one
// minute shown, and 10080 ends it. Stage 999 in the first reply gets no node, which is why three
// stages make two nodes.
TEST(Expedition, OpensStagesAsThePollReportsThemAndEndsWithItsSeason) {
    auto client = InAlliance({"OpenActivities"});
    client.Server().Once("yuanzheng",
                         Reply().Pstr("10079|章|1_篇_甲_open_0_a,1,2,3=b,1,2,3|2_篇_乙_close_1_|999_篇_丙_open_0_"));
    client.Tap("CheckYuanzhengIsFirst");
    EXPECT_EQ(client.Text("yuanzhengshengyushijian"), "0天0小时1分");
    EXPECT_EQ(client.Count("YuanzhengNodeManager"), 2);
    // Node numbers start at 0, so #1 is stage 2, which is still closed.
    client.Tap("YuanzhengNodeManager#1");
    EXPECT_TRUE(client.Shows("只有攻克前置关卡才可攻打此关卡"));
    client.Tap("YuanzhengNodeManager#0");
    client.Tap("CloseYuanzhengGuanqiaDesc");

    // The poll opens stage 2 and brings its defender, but the name it carries is not taken over:
    // the description below still says 乙 from the first reply.
    client.Server().Once("updateyuanzheng", Reply().Pstr("10079|章|2_改_改_open_0_华雄,0,90,7"));
    client.Wait(5);
    client.Tap("YuanzhengNodeManager#1");
    EXPECT_EQ(client.Text("guanqiadescyuanzhengzhang"), "乙");
    EXPECT_THAT(client.Texts("hp"), ElementsAre("0/90"));

    // Set for good rather than once, so that later polls also report the season as over. The stage
    // description is still open after this poll, and the main page is awaited once it has been
    // closed.
    client.Server().Always("updateyuanzheng", Reply().Pstr("10080|章"));
    client.Wait(5);
    client.Tap("CloseYuanzhengGuanqiaDesc");
    client.WaitUntilShown("lianmengmain", 5);
}

// The poll's reply holds stage 3 alone, yet three nodes are expected: a poll adds to the known
// stages and does not replace them.
TEST(Expedition, TheRoadReachesAStageThatAPollAdds) {
    auto client = InAlliance({"OpenActivities"});
    client.Server().Once("yuanzheng", Reply().Pstr("10079|章|1_篇_甲_close_0_|2_篇_乙_close_0_"));
    client.Tap("CheckYuanzhengIsFirst");
    // Created before the poll, so that the frames in which the road changes are among those it
    // compares.
    const DrawingCheck check(client);
    client.Server().Once("updateyuanzheng", Reply().Pstr("10079|章|3_篇_丙_close_1_"));
    client.Wait(5);

    // Stops the test here if a node is lacking, since the loop below looks up all three by
    // position.
    ASSERT_EQ(client.Count("YuanzhengNodeManager"), 3);
    // Below seven stages the road keeps its height: nothing but the road itself tells of the new stretch.
    const ui::Node& land = client.Find("land");
    EXPECT_EQ(land.Frame().height, 720);
    const PaintedMarks road(land);
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_TRUE(road.Reaches(client.Find(fmt::format("YuanzhengNodeManager#{}", stage)).Frame().Centre())) << stage;
    }
    // Without this, a check that had compared no frame would pass with an empty fault.
    EXPECT_GT(check.Compared(), 0);
    EXPECT_EQ(check.FirstFault(), "") << check.Faults() << " frames differed";
}

TEST(Expedition, AnAllOutAttackStartsABattleOfThreeMinutes) {
    auto client = InAlliance({"OpenActivities", "CheckYuanzhengIsFirst", "YuanzhengNodeManager#4"});
    client.Tap("YuanzhengGetWjInfoQuanli");
    EXPECT_EQ(LineUpFor(client), "yuanzhengfight/5");
    // The answer to the hit point request must cover all generals the player has, not just those
    // sent out.
    EXPECT_EQ(client.Game().state.yuanzhenghps.size(), client.Game().state.wujiangs.size());
    client.Tap("MyWujiangPref");
    client.Tap("chuzhanbtn");
    // The command starts with the stage and the word quanli; what follows is left open.
    EXPECT_THAT(client.Sent(), ElementsAre("getyuanzhengwujianghp,", testing::StartsWith("yuanzhengfight,5,quanli,")));
    EXPECT_EQ(client.Text("gongdam") + ":" + client.Text("gongdas"), "3:0");
    client.Wait(2.5);
    // Three minutes are 180 seconds. After 2.5 seconds two whole ones are counted off, and the
    // half is not yet.
    EXPECT_EQ(client.Features().social.alliance->fights->ExpeditionSecondsLeft(), 178);
}

TEST(Expedition, TradesInItsShop) {
    auto client = InAlliance({"OpenActivities", "CheckYuanzhengIsFirst", "OpenYuanzhengShopsend"});
    EXPECT_EQ(client.Text("shoplvupneedgold"), "金x8");
    client.Tap("OpenDesc");
    // One sum checks both buttons: an article that is merely looked at in the shop can be neither
    // sold nor put on.
    EXPECT_EQ(client.Count("salebtn") + client.Count("zhuangbeiorxiexiabtn"), 0);
    client.Tap("CloseEquipdesc");
    client.Tap("Buy");
    client.Tap("YuanzhengEquipPref#0");
    EXPECT_EQ(client.Text("equipdescnameandlv"), "青釭剑lv.max");
    EXPECT_FALSE(client.IsShown("salebtn"));
    // Six taps but four commands: 藤甲 and 羽扇 only select the piece that the next button acts on.
    for (const char* target : {"text:卸下", "text:藤甲", "salebtn", "text:羽扇", "text:装备", "ShopSuoding"})
        client.Tap(target);
    EXPECT_THAT(client.Sent(), ElementsAre("yuanzhengbuy,1", "yuanzhengxiexia,11", "yuanzhengsale,15",
                                           "yuanzhengequip,16", "yuanzhengsuoding,"));
    EXPECT_EQ(client.Text("cangkunum"), "3/10");
    EXPECT_EQ(client.Text("suodingl"), "解锁");
    client.Tap("CloseYuanzhengShop");
    EXPECT_TRUE(client.IsShown("yuanzhengmap"));
}

// A row holds the position in two fields, the points needed, the points won, the kind, the name
// and the state, then perhaps who is fighting. So 6,7,9,4 shows as 4/9, and 9 of 9 counts as
// broken. The row at 0,0 has a node of its own, which leaves four of the five rows as ordinary
// nodes.
TEST(Bagua, AttacksAnOpenStageAtTheChosenDifficulty) {
    auto client = InAlliance({"OpenActivities"});
    client.Server().Once("baguazhen",
                         Reply().Pstr("0||6,6,9,9,单挑,甲,open|6,7,9,1,合战,乙,open, |7,7,9,0,首领,丙,close|"
                                      "0,0,9,0,大首领,丁,open|13,0,9,0,单挑,戊,open"));
    client.Tap("Baguazhen");
    EXPECT_EQ(client.Count("BguaNodeManager"), 4);
    EXPECT_TRUE(client.IsShown("baguakongmingnode"));
    client.Tap("BguaNodeManager#2");
    EXPECT_TRUE(client.Shows("占领相邻关卡才会开启"));
    for (const char* target : {"BguaNodeManager#0", "ChangeBaguaGuanqiaNandu", "BaguaJingong"}) client.Tap(target);
    EXPECT_TRUE(client.Shows("已击破"));

    for (const char* target : {"CloseGuanqiaDesc", "BguaNodeManager#1", "ChangeBaguaGuanqiaNandu"}) client.Tap(target);
    // The row's last field is a lone blank, which must count as nobody fighting.
    EXPECT_EQ(client.Text("zhengzaizhandounames"), "");
    // Arrives while the description of 6,7 is open, so it must refresh those texts in place and
    // keep the difficulty already chosen.
    client.Server().Once("updatebaguazhen", Reply().Pstr("0||6,7,9,4,合战,乙,open,张三|0,0,9,0,大首领,丁,close"));
    client.Wait(5);
    EXPECT_EQ(client.Text("guanqiapoint"), "4/9");
    EXPECT_EQ(client.Text("zhengzaizhandounames"), "张三 正在战斗");
    EXPECT_FALSE(client.IsShown("baguakongmingnode"));
    client.Tap("BaguaJingong");
    EXPECT_THAT(client.Sent(), ElementsAre("baguazhen,", "updatebaguazhen,", "getbaguawjs,6,7"));
    // The target joins the position and the chosen difficulty.
    EXPECT_EQ(LineUpFor(client), "baguazhenfight/6,7,中级");
    EXPECT_EQ(client.Game().state.chuzhanmaxnum, 3);
}

TEST(Bagua, ShowsTheStagesPrizesAndKeepsThemForATypeWithoutATable) {
    auto client = InAlliance({"OpenActivities"});
    client.Server().Once("baguazhen", Reply().Pstr("0||6,6,9,0,单挑,甲,open|6,7,9,0,伏兵,乙,open"));
    client.Tap("Baguazhen");
    for (const char* target : {"BguaNodeManager#0", "OpenJiangliInfo"}) client.Tap(target);
    // Five levels with two lines each, in the order in which the lambda below reads them. An empty
    // text stands for a line without a prize.
    const std::vector<std::string> duel{
        "4星～5星将魂",   "", "5星～6星将魂", "兵级～侯级玉璧", "5星～6星将魂", "将级～侯级玉璧", "6星将魂",
        "将级～侯级玉璧", "", "侯级玉璧"};
    const auto prizes = [&] {
        std::vector<std::string> texts;
        for (const char* level : {"chujijiangli", "zhongjijiangli", "gaojijiangli", "zhuanjiajiangli", "dashi"}) {
            for (const char* line : {"1", "2"}) texts.push_back(client.Text(std::string(level) + line));
        }
        return texts;
    };
    EXPECT_EQ(prizes(), duel);
    for (const char* target : {"CloseJiangliInfo", "CloseGuanqiaDesc", "BguaNodeManager#1", "OpenJiangliInfo"})
        client.Tap(target);
    // Shows that the panel did open for 伏兵; the equal texts below would otherwise say nothing
    // about that kind.
    EXPECT_TRUE(client.IsShown("baguajiangliinfo"));
    EXPECT_EQ(prizes(), duel);
}

}  // namespace
}  // namespace kw::test
