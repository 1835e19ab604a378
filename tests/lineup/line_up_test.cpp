/*
 * Tests the screen on which a player picks generals before a fight: what it sends to the server
 * and what it does with the answer. A test enters with a client, opens the line-up, taps the
 * generals' cards and then the launch button. It compares the commands sent with an expected text,
 * into which WithIds has put the real ids. State has to be set before the line-up opens, and a
 * special reply arranged before the tap that needs it.
 */
#include <gmock/gmock.h>

#include "app/features.h"
#include "base/text.h"
#include "battle/lineup/chuzhanzhunbei_manager.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "generals/list/my_wujiang_pref.h"
#include "support/client.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

// The name must belong to a general in the player's state, since the record is read straight away.
std::string IdOf(Client& client, std::string_view name) { return client.Game().state.GetWujiangByName(name)->id; }

/// "A" and "B" in a command stand for the ids of 赵云 and 关羽.
std::string WithIds(Client& client, std::string_view command) {
    // Replaces each capital A first and then each capital B in the result. So a command may hold
    // no other capital A or B, and the id of 赵云 must not contain a B.
    return ReplaceAll(ReplaceAll(command, "A", IdOf(client, "赵云")), "B", IdOf(client, "关羽"));
}

void Pick(Client& client, std::string_view name) {
    generals::MyWujiangPref* card = client.Features().battle.lineUp->GetPrefByWujiangId(IdOf(client, name));
    // A failed ASSERT leaves this helper but not the test that called it, which goes on without
    // the pick; the name tells which card was missing.
    ASSERT_TRUE(card) << name;
    client.TapAt(card->Bounds().Centre());
}

// Serves tests that open the line-up on the state as it is. A test that has to change the state
// first calls Enter and opens the screen itself.
Client AtLineUp(std::string_view kind, const Player& player = Player()) {
    auto client = Enter(player);
    client.Game().screens.OpenLineUp(kind);
    return client;
}

// A saved team could fill slots before the first tap, and its ids would then join the expected
// command.
Player WithoutDefaultTeams() { return Player().Block("usermorenchuzhan", "无,0"); }

TEST(LineUp, SendsEachKindsCommand) {
    // One row for each launch: the kind to open, the command expected, the grain shown and the
    // number of slots. The variant flag turns a kind to its second form.
    struct Case {
        std::string kind, command, grain;
        int slots;
        bool variant = false;
    };
    for (const Case& c : std::vector<Case>{{"zhuxian", "chuzheng,精锐|0|2,5,A,B", "20", 5},
                                           {"juexing", "chuzheng,jx2,5,A,B", "20", 5},
                                           {"jianghun", "chuzheng,jh2,5,A,B", "30", 5},
                                           {"zhanyi", "zhanyifight,英雄,2,5,A,B", "5", 6},
                                           {"zhanyishijianfight", "zhanyishijianfight,N00012,A,B", "20", 6},
                                           {"kwtaskfight", "kwtaskfight,000004,A,B", "0", 6},
                                           {"kwtaskfightzx", "kwtaskfightzx,3_9,A,B", "0", 6},
                                           {"gongdazhudi", "chuzheng,zd,77,A,B", "0", 4},
                                           {"gongdazhudi", "chuzheng,zdzd,77,A,B", "0", 4, true},
                                           {"fuchou", "chuzheng,fc,77,A,B", "20", 4},
                                           {"guoguanzhanjiang", "chuzheng,gg,,A,B", "20", 5},
                                           {"lianmengzhangongda", "lianmengzhangongda,lmz,77,A,B", "0", 3},
                                           {"gongdajudian", "gongdajudiangongda,jd,77,A,B", "0", 5},
                                           {"gongdajudianzhushuai", "gongdajudianzhushuai,jd,77,A,B", "0", 5},
                                           {"tiaozhanboss", "tiaozhanboss,jd,,A,B", "0", 5},
                                           {"baguazhenfight", "baguazhenfight,77,A,B", "5", 6},
                                           {"yuanzhengfight", "yuanzhengfight,77,normal,A,B", "0", 5},
                                           {"yuanzhengfight", "shangluofight,77,quanli,A,B", "0", 5, true},
                                           {"zhanqi", "enterzhanqimap,77,A,B,,,,,,,,,,,,,", "20", 6}}) {
        SCOPED_TRACE(c.command);
        auto client = Enter(WithoutDefaultTeams());
        core::KWManager& state = client.Game().state;
        state.nandu = "精锐";
        state.zynandul = "英雄";
        state.clicktype = "N00012";
        state.targetid = "77";
        // Different numbers, so that a swapped field shows up: piannow 2 and zhangjienow 5 give
        // the 2,5 of chuzheng,jx2,5, and currentnpcid 3 with kwzxzhandouid 9 gives 3_9.
        std::tie(state.piannow, state.zhangjienow, state.currentnpcid, state.kwzxzhandouid) = std::tuple(2, 5, 3, 9);
        // One switch for three flags. Two kinds are tested both ways: gongdazhudi sends zd or
        // zdzd, and yuanzhengfight sends yuanzhengfight with normal or shangluofight with quanli.
        state.iszhudizidong = state.isshangluo = state.yuanzhengisquanli = c.variant;
        // Six here, while the cases expect three to six slots, so the smaller kinds must get their
        // count from elsewhere.
        state.chuzhanmaxnum = 6;
        // Both lists get the whole roster, so that 赵云 and 关羽 can be picked in a kind that takes
        // its generals from there.
        state.lmzwjs = state.baguawjs = state.wujiangs;
        client.Game().screens.OpenLineUp(c.kind);
        // The reply is filed under the command's first word, such as chuzheng for
        // chuzheng,jx2,5,A,B. Status 2 refuses the launch, so no fight starts and the check finds
        // this one command alone.
        client.Server().Once(std::string(Before(c.command, ',')), Reply().Status(2));

        EXPECT_EQ(client.Count("SlotFrame"), c.slots);
        EXPECT_EQ(client.Text("needjl"), c.grain);
        Pick(client, "赵云");
        Pick(client, "关羽");
        client.Tap("chuzhanbtn");
        EXPECT_THAT(client.Sent(), ElementsAre(WithIds(client, c.command)));
    }
}

TEST(LineUp, DragsSwapsAndKeepsTheLineUpForASecondTry) {
    auto client = AtLineUp("fuchou");
    // The second pick of 张飞 takes him out again, which leaves 赵云 and 关羽 in this order.
    for (const char* name : {"张飞", "赵云", "关羽", "张飞"}) Pick(client, name);
    // Dropped a short way off, the general goes back to his place; the drag onto the next slot
    // then swaps the two. That is why the command has B before A.
    client.Drag("ChuzhanShow#0", {40, 50});
    client.DragTo("ChuzhanShow#0", "ChuzhanShow#1");
    // Each refusal leaves the line-up open as it was, so the second tap sends the same command
    // again.
    client.Server().Always("chuzheng", Reply().Status(2).Pstr("对方正在战斗"));
    client.Tap("chuzhanbtn");
    client.Tap("chuzhanbtn");
    const std::string command = WithIds(client, "chuzheng,fc,,B,A");
    EXPECT_THAT(client.Sent(), ElementsAre(command, command));

    // Sent has already handed out the first two commands, so the next check sees just the new one.
    // The chosen two outlast the closing, the change of kind and the tap on Ce.
    client.Tap("Cancel");
    client.Game().screens.OpenLineUp("guoguanzhanjiang");
    client.Tap("Ce");
    client.Tap("chuzhanbtn");
    EXPECT_THAT(client.Sent(), ElementsAre(WithIds(client, "chuzheng,gg,,B,A")));
}

TEST(LineUp, KeepsAGeneralInTheSquadThatHeLastJoined) {
    auto client = Enter();
    core::KWManager& state = client.Game().state;
    state.zhandoutype = "zhanqi";
    state.chuzhanmaxnum = 6;
    // Places 1 to 3 are the first squad and 4 to 6 the second. The unknown id is dropped, which
    // leaves 吕布 and 张飞 in one squad, 周瑜 and 赵云 in the other, and so two tags.
    state.yusheaids = {IdOf(client, "吕布"), "gone", IdOf(client, "张飞"), IdOf(client, "周瑜"), IdOf(client, "赵云")};
    client.Game().battle.OpenLineUp({.advice = true, .tuijianpro = "骑"});
    EXPECT_EQ(client.Count("zhujiangtag"), 2);
    // Each tap takes off the first general still shown: 吕布, 张飞, then 周瑜. 赵云 stays in the second
    // squad and moves up to its first place, so the command has him fourth, after 关羽 and two empty
    // places.
    for (int removed = 0; removed < 3; ++removed) client.Tap("ChuzhanShow");
    Pick(client, "关羽");
    client.Server().Once("enterzhanqimap", Reply());
    client.Tap("chuzhanbtn");
    EXPECT_THAT(client.Sent(), ElementsAre(WithIds(client, "enterzhanqimap,,B,,,A,,,,,,,,,,,")));

    client.Tap("zhenrongtuijian");
    EXPECT_THAT(client.Texts("n"), ElementsAre("江东小霸王", "卧龙岗主"));
}

TEST(LineUp, LoadsTheDefaultTeamAndChecksTheGrain) {
    // This kind costs 30 grain, so 19 is too little. The check comes before the sending: the
    // player is told, the screen closes and no command goes out.
    auto client = AtLineUp("jianghun", Player().Resource("junliang", 19));
    EXPECT_EQ(client.Count("ChuzhanShow"), 5);
    client.Tap("chuzhanbtn");
    EXPECT_TRUE(client.Shows("粮草不足"));
    EXPECT_THAT(client.Sent(), IsEmpty());
    EXPECT_FALSE(client.IsShown("chuzhan"));
}

TEST(LineUp, FollowsTheStatusOfAMapLaunch) {
    // Status 1 opens the map and 2 keeps the line-up open. 3 and 10 go back to kwgame with the
    // server's text, while 5 goes back with a text about grain in place of the 不可 that was sent.
    for (const auto& [status, tip, screen] : {std::tuple{1, "", "zhandoumap"},
                                              {2, "不可", "chuzhan"},
                                              {3, "不可", "kwgame"},
                                              {10, "不可", "kwgame"},
                                              {5, "粮草不足", "kwgame"}}) {
        // Exactly the 20 grain that this kind costs, which is enough for the launch to be sent.
        auto client = AtLineUp("zhuxian", Player().Resource("junliang", 20));
        if (status != 1) client.Server().Once("chuzheng", Reply().Status(status).Pstr("不可"));
        client.Tap("chuzhanbtn");
        EXPECT_TRUE(client.IsShown(screen)) << status;
        EXPECT_EQ(client.IsShown("chuzhan"), status == 2);
        EXPECT_TRUE(status == 1 || client.Shows(tip)) << status;
        // Whatever the outcome, a further command has to get through, so a refused launch must not
        // block the ones after it.
        EXPECT_TRUE(client.Send("getmoney"));
    }
}

TEST(LineUp, OpensTheBattleOnlyWhenTheServerAgrees) {
    auto client = AtLineUp("zhanyi");
    client.Server().Once("zhanyifight", Reply().Status(2));
    // The first tap meets the refusal and the second gets the usual answer. Had the first closed
    // the screen, there would be no button left for the second.
    client.Tap("chuzhanbtn");
    client.Tap("chuzhanbtn");
    EXPECT_FALSE(client.IsShown("chuzhan"));
    client.WaitUntilShown("wujianginfoframe");
}

TEST(LineUp, HoldsAStoryFightToItsGenerals) {
    auto client = Enter();
    client.Game().state.xiandingchuzhan = {"2", "4"};
    client.Game().screens.OpenLineUp("kwtaskfight");
    // Which of the two comes first is not fixed, so the order found is kept and compared with its
    // reverse after Daoxu. The tap on Jian must not take either of them out.
    auto names = client.Texts("wujiangname");
    EXPECT_THAT(names, testing::UnorderedElementsAre("关羽", "赵云"));
    client.Tap("Daoxu");
    client.Tap("Jian");
    EXPECT_THAT(client.Texts("wujiangname"), ElementsAre(names[1], names[0]));
    client.Tap("Cancel");
    EXPECT_TRUE(client.Shows("现在不能退缩!"));
    EXPECT_TRUE(client.IsShown("chuzhan"));
}

TEST(LineUp, RefusesSpentGeneralsOnAConquest) {
    auto client = Enter();
    // 赵云 has 0:0 where 关羽 has 80:50, and is refused for having no troops. 关羽 ends in 1 where 赵云
    // has 5, and is refused for too few action points.
    client.Game().state.yuanzhenghps = {WithIds(client, "A:0:0:100:5"), WithIds(client, "B:80:50:100:1")};
    client.Game().state.yuanzhengisquanli = true;
    client.Game().screens.ShangluoChuzhan();
    Pick(client, "赵云");
    Pick(client, "关羽");
    EXPECT_TRUE(client.Shows("无法出战兵力为0的将领"));
    EXPECT_TRUE(client.Shows("此武将行动点不足"));
    EXPECT_EQ(client.Count("ChuzhanShow"), 0);
}

TEST(LineUp, RestoresAndSavesTheGarrison) {
    for (const std::string purpose : {"shoubei", "paiqian"}) {
        auto client = Enter();
        core::KWManager& state = client.Game().state;
        // The saved text has gaps and an id that belongs to nobody. Both are skipped on loading,
        // so the command closes up to A,B.
        state.userziyuan->shoubei = state.userziyuan->paiqian = WithIds(client, ",A,,gone,B,");
        // Still names a fight, yet the command sent starts with the purpose: zhunbeiType decides
        // here.
        state.zhandoutype = "kwtaskfight";
        state.zhunbeiType = purpose;
        state.chuzhanmaxnum = 4;
        client.Game().battle.OpenLineUp({});
        EXPECT_FALSE(client.Features().battle.lineUp->GetPrefByWujiangId(core::kProtagonistId));
        client.Tap("shoubeibtn");
        EXPECT_THAT(client.Sent(), ElementsAre(purpose + WithIds(client, ",,A,B,,,,,,,,,,,,,")));
        EXPECT_TRUE(client.IsShown("kwgame"));
    }
}

}  // namespace
}  // namespace kw::test
