/*
 * Turns server replies, finished dialogues and battle results into the next step on the map. A
 * step leaves its intent in strings and flags and plays a dialogue; EndDialogue then reads them to
 * open a battle, end the map or ask the server to check the node. A dialogue without lines ends
 * inside ParseDialogue, so EndDialogue can run before Say returns. ReturnFromBattle picks up the
 * chain after a fight, while party members who do not lead poll for the next one.
 */
#include "maps/exploration/map_flow.h"

#include "core/channel/kw_game_manager.h"
#include "core/records/team.h"
#include "core/records/zhandou_action.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "maps/exploration/map_dialogue.h"
#include "maps/exploration/map_log.h"
#include "ui/widgets/boxes.h"

namespace kw::maps {
namespace {

/// The statuses of "clicknode" and "checknode" that do something.
enum NodeStatus {
    kFight = 1,
    kFightAndCheck = 2,
    kFind = 5,
    kTalk = 6,
    kAlarm = 9,
    kAlarmAndCheck = 10,
    kWarning = 11,
    kNotice = 90,
    kOutOfGrain = 100,
};
constexpr int kLeftWithoutResult = 99;

// Inclusive bounds on the chapter number: 100 still has the skip button, and 200 and 399 are both
// silent.
constexpr int kLastSkippableMap = 100, kFirstSilentMap = 200, kLastSilentMap = 399;
constexpr int kLastBeginnerLevel = 9;
constexpr float kWaitSeconds = 1;

}  // namespace

MapFlow::MapFlow(core::Game& game, MapLog& log)
    : game_(game),
      log_(log),
      dialogue_(game.screens.zhandoumap.Add<MapDialogue>([this] { EndDialogue(); })),
      isteamwaitfighting(game, game.screens.zhandoumap, "teamwaitfighting", kWaitSeconds,
                         core::Poll::Repeat::WhenArmed) {
    game.channel.OnReply("teamwaitfighting", [this](const core::Reply& reply) { OnTeamWait(reply); });
    game.channel.OnReply("chetui", [this](const core::Reply& reply) { OnRetreat(reply); });
}

void MapFlow::Begin(std::string_view startdia) {
    // Drops a dialogue left from the last map without running EndDialogue, which would act on the
    // old flags.
    dialogue_.Reset();
    mapoverstr.clear();
    diastatus.clear();
    Say(startdia);
    isfightover = true;
    isteamwaitfighting.SetArmed(!Leads(game_.state));
}

bool MapFlow::IsTalking() const { return dialogue_.IsRunning(); }

void MapFlow::OnNode(const core::Reply& reply) {
    switch (reply.actionstatus) {
        case kFight: return Fight(reply.pstr, reply.pstr2, reply.pstr3);
        case kFightAndCheck:
            Fight(reply.pstr, reply.pstr2, reply.pstr3);
            // Kept apart from isfightover, which the end of the dialogue before the fight would
            // use up.
            isdelayfightover = true;
            zhandouoverpa = ":胜利";
            return;
        case kFind:
        // Besides the floating tip, this moves a running dialogue on by one line.
        case kNotice: game_.tips.AddFloating(reply.pstr); return dialogue_.ParseDialogue();
        case kTalk:
            Say(reply.pstr);
            isfightover = true;
            return;
        case kAlarm:
        case kWarning: return log_.AddMsg(reply.pstr, "r");
        case kAlarmAndCheck:
            log_.AddMsg(reply.pstr, "r");
            game_.channel.ReleaseGate();
            game_.channel.SetAction2000("checknode");
            return;
        case kOutOfGrain:
            game_.state.zhandoupingjia = "D";
            // Set before Say, so that the end of this dialogue, even an immediate one, ends the
            // map as a loss.
            mapoverstr = "def";
            return Say(":粮草耗尽");
    }
}

void MapFlow::SetDialogue(std::string_view text) {
    // Chapter 150 keeps its text until the player's index exceeds 150, and shows no skip button;
    // chapter 250 drops its text from the start.
    const int chapter = game_.state.currentMap ? game_.state.currentMap->zhangjieId : 0;
    const bool passed = game_.state.userziyuan->GetZhangjieIndex() > chapter;
    const bool silent = chapter >= kFirstSilentMap && chapter <= kLastSilentMap;
    std::vector<DialogueLine> lines = ReadDialogue(passed || silent ? "" : text);
    for (DialogueLine& line : lines) {
        if (const auto general = game_.state.GetWujiangByName(line.speaker)) line.profession = general->pro;
    }
    dialogue_.Load(lines, chapter <= kLastSkippableMap);
    // A silent chapter has no talk to wait for, so the node check is asked for at once.
    if (silent && !passed) AskNodeCheck();
}

void MapFlow::Say(std::string_view text) {
    SetDialogue(text);
    dialogue_.ParseDialogue();
}

void MapFlow::Fight(std::string_view d, std::string_view s, std::string_view ac) {
    SetDialogue(d);
    // The battle's parameters and the "fight" mark must be in place before ParseDialogue, which
    // opens the battle straight away when there are no lines.
    delaypa = s;
    delayaction = ac;
    diastatus = "fight";
    dialogue_.ParseDialogue();
}

void MapFlow::EndDialogue() {
    // Clearing the mark as it is read keeps the end of a later dialogue from opening the same
    // battle again.
    if (std::exchange(diastatus, "") == "fight") DelayFight();
    CheckMapOver();
    // CheckMapOver leaves "bdef" alone: the fight is lost but the map goes on, so the node is
    // checked again instead.
    if (mapoverstr == "bdef") {
        isfightover = true;
        mapoverstr.clear();
    }
    if (std::exchange(isfightover, false)) AskNodeCheck();
}

void MapFlow::DelayFight() { game_.screens.OpenZhandou(delaypa, std::exchange(delayaction, "")); }

void MapFlow::AskNodeCheck() {
    if (game_.state.currentMap && Leads(game_.state)) game_.channel.SetAction2000("checknode");
}

void MapFlow::SetVictoryDialogue(std::string_view text) {
    zhandouoverpa = text;
    // An empty text needs no flag, because ZhandouOverDia then asks for the check directly.
    if (!text.empty()) isfightover = true;
}

void MapFlow::ReturnFromBattle(const core::ZhandouAction& end) {
    const bool winsTheMap = end.at == "mapovervic";
    if (winsTheMap) mapoverstr = "vic";
    if (std::exchange(isdelayfightover, false)) isfightover = true;
    if (end.status == "vic") {
        ZhandouOverDia();
        // After a won fight a member who does not lead waits for the next one, unless the map
        // itself is won.
        if (!winsTheMap && !Leads(game_.state)) isteamwaitfighting.Arm();
    } else {
        // Replaces any "vic" set above, and precedes Say because EndDialogue reads it.
        mapoverstr = end.status == "bdef" ? "bdef" : "def";
        Say(end.status == "bdef" ? ":溃败" : ":全军溃败");
    }
    for (const std::string& line : SplitNonEmpty(end.skname, '|')) log_.AddMsg(line, "r");
}

void MapFlow::ZhandouOverDia() {
    if (zhandouoverpa.empty()) return AskNodeCheck();
    Say(std::exchange(zhandouoverpa, ""));
}

void MapFlow::CheckMapOver() {
    if (mapoverstr == "vic" || mapoverstr == "def") EndMap(std::exchange(mapoverstr, "") == "vic");
}

void MapFlow::EndMap(bool victory) {
    core::KWManager& state = game_.state;
    game_.screens.MapOver();
    game_.battle.ShowResult(victory, "");
    // The order of the tests matters: the flag is set only by a defeat at level 9 or below. The
    // first such defeat passes through to the tutorial, the second returns here.
    if (victory || state.userziyuan->lv > kLastBeginnerLevel || std::exchange(state.isshowzdshibai, true)) return;
    if (state.GetDaojuNumByName("战斗失败引导") == 0) game_.tutorial.Start("战斗失败");
}

void MapFlow::OnTeamWait(const core::Reply& reply) {
    core::KWManager& state = game_.state;
    // The changes are applied before the screen is checked, so a reply that arrives after the
    // player left the map still counts.
    state.WujiangChanges(reply.pstr4);
    state.JianghunAdds(reply.pstr5);
    // The poll was still in flight when the player retreated.
    if (!game_.screens.zhandoumap.IsShown()) return isteamwaitfighting.Stop();
    if (reply.actionstatus == kFight) return Fight(reply.pstr, reply.pstr2, reply.pstr3);
    // The team is replaced before Leads is asked, so a player who has just become leader checks
    // the node instead of polling again.
    if (!reply.pstr.empty()) state.currenTeam = std::make_shared<core::Team>(reply.pstr, false, state);
    Leads(state) ? AskNodeCheck() : isteamwaitfighting.Arm();
}

void MapFlow::OnRetreat(const core::Reply& reply) {
    core::Screens& screens = game_.screens;
    // Leaves the map without applying changes, setting a grade or showing a result.
    if (reply.actionstatus == kLeftWithoutResult) {
        screens.zhandoumap.Hide();
        return screens.GongdajudianZhandouOver();
    }
    game_.state.WujiangChanges(reply.pstr4);
    game_.state.JianghunAdds(reply.pstr5);
    game_.state.zhandoupingjia = "D";
    if (screens.zhandou.IsShown()) {
        screens.ZhandouOver();
        mapoverstr = "def";
        Say(":全军撤退");
    } else if (screens.zhandoumap.IsShown()) {
        // With no battle to close, the map ends at once, without the retreat dialogue.
        mapoverstr = "def";
        CheckMapOver();
    }
}

}  // namespace kw::maps
