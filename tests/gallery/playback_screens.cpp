/*
 * Plays scripted battles and photographs them at chosen moments. OpenBattle takes a start text
 * with the fighters and a turn text with what happens; the client then plays these at its own
 * pace. A tour therefore waits until a named element appears, and often a moment longer, before it
 * takes a picture or gives an order. Where the client will ask the server something during the
 * battle, the answer is queued beforehand.
 */
#include "base/text.h"
#include "core/records/message.h"
#include "core/records/team.h"
#include "core/shell/battle_port.h"
#include "core/state/kw_manager.h"
#include "support/battles.h"
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(Battle, Player()) {
    OpenBattle(client, "${battle_start_pvezhanyi}", "${battle_turn}");
    client.WaitUntilShown("ZhandouHpTipPref");
    // Counted from the first damage number, so the picture falls in the middle of the strike. A
    // longer wait would miss it.
    client.Wait(0.1);
    client.Shot("battle-strike");
    client.WaitUntilShown("wujianginfoframe");
    client.Wait(2);
    client.Tap("skill3");
    client.Shot("battle-turn");
    client.Tap("qbbtn");
    client.Shot("battle-look-up");
    client.Tap("qingbaolook#1");
    client.Shot("battle-intelligence");
    client.Tap("Back");
    // The second tap on qbbtn leaves the look-up, which would otherwise lie over the buttons that
    // follow.
    client.Tap("qbbtn");
    client.Tap("spdbtn");
    client.Tap("zidongbtn");
    client.Wait(0.3);
    client.Shot("battle-highlight");
    client.WaitUntilShown("ZhandouHpTipPref");
    client.Wait(0.15);
    client.Shot("battle-automatic");
    client.Tap("OpenShunxu");
    client.Tap("ZidongcelueJihuoshunxuClick#2");
    client.Tap("Youxianfuzhu1Biangeng");
    client.Shot("battle-order");
}

TOUR(FallAndRevival, Player()) {
    // Messages are split by $, the steps of an attack by | and the parts of a step by plus signs.
    // Here 血量变化+3+暴击+9800 takes 9800 from the figure at 3, 死亡+3 fells it, and the atbefore message
    // then gives the turn to 4.
    OpenBattle(client, "${battle_start_zhanqi}",
               "#dead#134###8$#newzhandouattack#9#攻击动作+9+3+|血量变化+3+暴击+9800|紫色提示+3+破甲|死亡+3##"
               "$#atbefore#4###5_0|0|3|4");
    // The answer to the order that the tap on figure 3 sends below: 4 revives 3 with 4000, and the
    // next turn goes to 3. Queued now, since the client asks as soon as the target is chosen.
    client.Server().Once("sendexcute", sandbox::Reply().Pstr("七星灯#fuhuodanti#4#3+4000##$#atbefore#3###5_0|0|2|1"));
    client.WaitUntilShown("missile");
    client.Wait(0.1);
    client.Shot("battle-arrow");
    // Together with the wait above this makes 0.45 seconds after the missile appears, when it has
    // struck and the figure falls.
    client.Wait(0.35);
    client.Shot("battle-fall");
    client.WaitUntilShown("wujianginfoframe");
    client.Tap("skillsp");
    client.Shot("battle-fallen-target");
    TapFigure(client, 3);
    client.Wait(0.35);
    client.Shot("battle-revival");
}

/// The cavalry figures ride, the others walk whatever their profession; no bar crosses a plume or a spear tip.
TOUR(Riders, Player()) {
    std::vector<std::string> units;
    // The first entry spells out the tuple, and the type of the others follows from it.
    for (const auto& [position, name, profession] : {std::tuple{1, "关羽", "骑"},
                                                     {2, "太史慈", "弓"},
                                                     {3, "无名", "骑"},
                                                     {4, "长坂坡赵云", "枪"},
                                                     {5, "无闻", "枪"},
                                                     {6, "吕布", "骑"},
                                                     {7, "马超", "骑"},
                                                     {8, "公孙瓒", "骑"},
                                                     {9, "姜维", "枪"},
                                                     {10, "主角骑", "骑"}}) {
        units.push_back(Named(position < 6 ? 1 : 10, position, name, profession));
    }
    // The turn text is empty, so no attack moves the figures before the picture.
    OpenBattle(client, "1_pvezhanyi_" + Join(units, "_"), "");
    client.Wait(0.5);
    client.Shot("battle-riders");
}

/// Opens an expedition's battle, and waits for what others have done in it.
void JoinExpedition(Client& client, std::string_view startText) {
    // The client sends teamwaitexcuting by itself once the battle runs, so the answer comes before
    // OpenBattle. The text under 4 lists a number and a player for each entry, as in "8200,卧龙岗主",
    // and these make up the PveBossDmgPref rows awaited below.
    client.Server().Once("teamwaitexcuting", sandbox::Reply()
                                                 .Pstr("#shuaxinbosshp#6#6+0+58200+90000##")
                                                 .Pstr(4, "8200,卧龙岗主|15400,云中子龙|9100,江东小霸王"));
    OpenBattle(client, startText, "${battle_turn}");
    client.WaitUntilShown("PveBossDmgPref");
    client.Wait(2);
}

TOUR(BossBattle, Player()) {
    JoinExpedition(client, "${battle_start_pveyuanzheng}");
    client.Shot("battle-boss");
}

TOUR(ExpeditionBattle, Player()) {
    // A ${name} can also stand inside a longer text: here it supplies just the units.
    JoinExpedition(client, "1_pveyuanzheng_${battle_units}");
    client.Shot("battle-expedition");
}

TOUR(StoryBattle, Player()) {
    client.Game().state.piannow = client.Game().state.zhangjienow = 99;
    OpenBattle(client, "${battle_start_pvezhanyi}",
               "#dead#125###第三回=虎牢关$#dead#101###吕布:何人敢来送死！;吕布:一起上吧。$#dead#132###吕布正在蓄力"
               "$#dead#114###火攻,对敌方全体造成灼烧,SSR|固守,我方防御提升三成,SR|鸣金,回复两成兵力,R"
               "$#dead#115###${battle_event}");
    client.Wait(0.6);
    client.Shot("battle-title");
    // The dialogue has two lines, split by a semicolon, and the numbers count from 0. Waiting for
    // msgpref#1 thus means that both lines are there.
    client.WaitUntilShown("msgpref#1");
    client.Shot("battle-dialogue");
    client.WaitUntilShown("xulitip");
    client.Shot("battle-charge");
    client.WaitUntilShown("zhandouchoosebg");
    client.Wait(4);
    client.Shot("battle-choice");
    // The event comes up after a card is taken, so this tap must precede the wait for it.
    client.Tap("ZhanyishijianzhandouchoosePref");
    client.WaitUntilShown("zhandoushiijan");
    client.Shot("battle-event");
}

TOUR(Duel, Player()) {
    client.Game().state.currenTeam = std::make_shared<core::Team>();
    // The same "7" is the sender in ShowDia below, which makes the message one from this teammate.
    client.Game().state.currenTeam->teammateUids[1] = "7";
    OpenBattle(
        client, "1_xieli_${battle_zhaoyun}_10+${battle_lvbu}",
        "#dead#117###破军,造成五次暴击后攻击翻倍,1,3,0,SP|涅槃,阵亡后复活一次,1,0,0,SSR|铁壁,受击三次后获得护盾,1,2,0,R"
        "=无双,行动五次后连续出手,1,6,0,SP$#atbefore#3###2_0|0|2|3");
    client.WaitUntilShown("wujianginfoframe");
    client.Game().battle.ShowDia(
        {"7", "江东小霸王", "", "", "先手压他，别让吕布开无双！", "toteam", 58, client.Game().state});
    client.Wait(0.2);
    client.Shot("battle-duel");
    client.Tap("selfdantiaocardBtn");
    client.Shot("battle-duel-cards");
}

TOUR(BattleEnds, Player()) {
    // Three endings share this tour, and each has to be left before the next battle opens.
    OpenBattle(client, "${battle_start_pvebagua}", "${battle_finish_bagua}");
    client.WaitUntilShown("baguajianglichoosebg");
    client.Shot("battle-bagua-choice");
    client.Tap("BaguaChooseJiangliPref");
    client.Shot("battle-bagua-reward");
    client.Tap("BaguaOut");
    // Leaving the battle takes time, and the replay starts from the main scene.
    client.WaitUntilShown("kwgame");
    OpenReplay(client, "${battle_replay_start}", "${battle_replay}");
    client.WaitUntilShown("SkilltipPref#0");
    client.Wait(0.4);
    client.Shot("battle-replay");
    client.WaitUntilShown("curtain");
    client.Shot("battle-replay-end");
    client.Tap("curtain");
    OpenBattle(client, "${battle_start_pvpjjc}", "${battle_victory}");
    client.WaitUntilShown("curtain");
    client.Shot("battle-arena-end");
}

}  // namespace
}  // namespace kw::test
