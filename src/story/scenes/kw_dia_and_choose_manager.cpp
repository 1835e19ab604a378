/*
 * Runs a dialogue from its opening to its consequences. Presses step through the lines, the last
 * line brings the choices, and a pick may leave, branch, report a task, give a gift or start a
 * fight. diaachoose and diaindex mark the place in the talk. Server replies return through
 * OnTaskOver, which can open a further dialogue or close the stage, and diadelayget holds a tip
 * until the talk has run out.
 */
#include "story/scenes/kw_dia_and_choose_manager.h"

#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/kw_dia_and_choose.h"
#include "core/records/kw_zhujiemian.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "core/widgets/figure_frames.h"
#include "story/scenes/dialogue_stage.h"
#include "story/scenes/kw_zhujiemian_manager.h"
#include "story/scenes/scenery.h"
#include "story/scenes/story_rules.h"
#include "ui/widgets/list.h"

namespace kw::story {
namespace {

constexpr int kSoulsTask = 3, kAwakeningTask = 11, kSoulLoreTask = 17, kGuanYuTask = 26;
constexpr std::string_view kNothingWanted = "你没有对方想要的东西";

/// The statuses of "overkwtask".
enum TaskOutcome { kTalkOn = 1, kRewardNow = 2, kRewardAfterTalk = 3, kTalkAndTravel = 4 };

}  // namespace

KWDiaAndChooseManager::KWDiaAndChooseManager(core::Game& game, KWZhujiemianManager& hub)
    : diainter(game.screens.kwgame.Add<DialogueStage>()), game_(game), hub_(hub) {
    // Only the downward half of a press counts, otherwise its release would advance the talk a
    // second time.
    diainter.OnPress([this](bool down) {
        if (down) OnPress();
    });
    diainter.choosegrid.OnPick([this](KWChooseBtnPref& choice) { OnClick(choice); });
    game.navigator.OpenDia.Connect([this](int id) { OpenDia(id); });
    game.battle.storyTipDeferred.Connect([this](std::string_view tip) { diadelayget = tip; });
    game.channel.OnReply("overkwtask", [this](const core::Reply& reply) { OnTaskOver(reply); });
    game.channel.OnReply("kwtaskjiyu", [this](const core::Reply& reply) {
        if (reply.actionstatus != 1) return;
        CloseDia();
        game_.tips.Add(reply.pstr);
    });
}

// An unknown id changes nothing, so the present dialogue stays on screen.
void KWDiaAndChooseManager::OpenDia(int id) {
    const auto dialogue = FindById(game_.state.zjmdias, id);
    if (!dialogue) return;
    // A choice that cannot be read throws here, before there is a dialogue with no way out.
    for (const std::string& choice : dialogue->chooses) core::KWDiaAndChoose::ReadChoice(choice);
    // The stage is set up only when it is off. A dialogue that follows another keeps the figures
    // and the scenery and replaces just the words.
    if (!diainter.IsSwitchedOn()) {
        hub_.CloseKWzhujiemian();
        const auto player = game_.state.Protagonist();
        diainter.SetPlayer(player ? player->name : "",
                           player ? core::FigurePicture(player->GetWJQuanshen(), player->pro) : "");
        diainter.scenery.ShowPlace(hub_.currentcj.get());
        diainter.Show();
    }
    UpdateShow(dialogue);
}

void KWDiaAndChooseManager::UpdateShow(std::shared_ptr<core::KWDiaAndChoose> dc) {
    diaachoose = std::move(dc);
    diaindex = 0;
    ShowLine();
}

void KWDiaAndChooseManager::ShowLine() {
    const auto line = diaachoose->ReadLine(diaachoose->dias.at(diaindex));
    diainter.Say(line.speaker, line.text);
    // Clearing on each line removes the choices of the dialogue before. With three lines, new ones
    // are built at index 2.
    diainter.choosegrid.Clear();
    if (diaindex + 1 == diaachoose->dias.size()) BuildChoose();
    diainter.choosegrid.SetShown(!diainter.choosegrid.Rows().empty());
}

void KWDiaAndChooseManager::BuildChoose() {
    const auto& chooses = diaachoose->chooses;
    for (const std::string& choice : chooses) {
        // Numbers a choice by the first one with equal text, so the choices A, B, A get 1, 2, 1.
        const auto first = std::ranges::find(chooses, choice) - chooses.begin();
        diainter.choosegrid.Append().UpdateShow(static_cast<int>(first) + 1, choice);
    }
}

// A press during typing completes a spoken line, and the next press moves on. Narration has an
// empty name and must type itself out.
void KWDiaAndChooseManager::OnPress() {
    if (!diainter.dia.IsTyping()) return NextDia();
    if (!diainter.dianame.Text().empty()) diainter.dia.FinishTyping();
}

void KWDiaAndChooseManager::NextDia() {
    if (diaindex + 1 < diaachoose->dias.size()) {
        ++diaindex;
        return ShowLine();
    }
    // With choices on screen a press does nothing; the player has to pick one.
    if (!diaachoose->chooses.empty()) return;
    CloseDia();
    // The exchange empties the stored tip as it is shown, so it does not appear again after the
    // next talk.
    game_.tips.Add(std::exchange(diadelayget, ""));
    const core::KWTask task = CurrentTask(game_.state);
    // A task with condition type "12" turns the end of a talk with its character into a fight,
    // under the task's limits on the line-up.
    if (task.HasConditionType("12") && task.GetTiaojian12npcId() == game_.state.currentnpcid)
        OpenFight("kwtaskfight", task.GetTiaojian12chuzhanmaxnum(), task.GetTiaojian12xiandingchuzhan());
}

// Notes the task and the Guan Yu condition before the hub reopens. The speaker is read from the
// stage's label, which still holds the last name after hiding.
void KWDiaAndChooseManager::CloseDia() {
    const int task = CurrentTask(game_.state).id;
    const std::string& speaker = diainter.dianame.Text();
    const bool meetsGuanYu = task == kGuanYuTask && speaker == "关羽" && !game_.state.HasTheDaoju("关羽引导");
    // The hub comes back first, as the tutorials point at it.
    diainter.Hide();
    hub_.OpenKWzhujiemian();
    // A tutorial already on screen keeps those below from starting, and "guanyuyindao" is not sent
    // either.
    if (game_.screens.yindao.IsShown()) return;

    if (meetsGuanYu) {
        game_.tutorial.Start("关羽引导");
        game_.channel.SendWhenOpen("guanyuyindao");
    }
    if (task == kSoulLoreTask && speaker == "张村长") game_.tutorial.Start("将魂说明引导");
    if (task == kAwakeningTask) game_.tutorial.Start("觉醒引导");
}

// The order matters: leaving and favour are handled before CompleteTask, so they cannot report a
// task. Once a report is sent, the server's reply decides what follows.
void KWDiaAndChooseManager::OnClick(const KWChooseBtnPref& choice) {
    const std::string& label = choice.lab.Text();
    const auto npc = CurrentNpc(game_.state);
    if (label == "离开") return CloseDia();
    if (label == "好感") {
        // This rebuilds the list that holds the choice, so nothing may read the choice or its
        // label afterwards.
        if (npc) UpdateShow(std::make_shared<core::KWDiaAndChoose>(FavourDialogue(*npc)));
        return;
    }
    if (CompleteTask(choice.chooseindex)) return;
    if (label == "给予" && npc) return Give(*npc);
    if (label == "切磋" && npc && !Spar(*npc)) return;
    // A fight that Spar has opened leaves the stage off, and this check keeps the next dialogue
    // from covering the line-up.
    if (diainter.IsSwitchedOn()) OpenDia(choice.tiaozhengzhuanid);
}

// Gives true only if a report was sent; on false OnClick goes on with the choice. Type "5" needs
// the right character, the right choice and the wanted item. Type "1" needs the right dialogue and
// choice.
bool KWDiaAndChooseManager::CompleteTask(int chooseindex) {
    const core::KWTask task = CurrentTask(game_.state);
    std::string report = task.overtiaojian;
    if (task.HasConditionType("5")) {
        if (task.GetTiaojian5npcId() != game_.state.currentnpcid || task.GetTiaojian5chooseId() != chooseindex)
            return false;
        if (!game_.state.HasTheDaoju(task.GetTiaojian5giyu())) {
            game_.tips.Add(kNothingWanted);
            return false;
        }
    } else if (!task.HasConditionType("1")) {
        return false;
    } else if (task.GetTiaojian1chooseId() == 0) {
        // A required choice of 0 accepts whichever was picked and adds its number: picking the
        // second appends ",2" to the report.
        report += "," + std::to_string(chooseindex);
    } else if (task.GetTiaojian1DiaId() != diaachoose->id || task.GetTiaojian1chooseId() != chooseindex) {
        return false;
    }
    game_.channel.SetAction2000("overkwtask", report);
    return true;
}

void KWDiaAndChooseManager::Give(const core::KWNPC& npc) {
    const auto isHeld = [this](std::string_view item) { return game_.state.HasTheDaoju(item); };
    // Holding one of the liked items is enough. The server gets only the character's id, and the
    // dialogue closes when it answers with status 1.
    if (std::ranges::none_of(Fields(npc.aihao, '='), isHeld)) return game_.tips.Add(kNothingWanted);
    game_.channel.SetAction2000("kwtaskjiyu", std::to_string(npc.id));
}

// A first field of "0" means there is no fight and the talk goes on; "1" starts one, and other
// values refuse. For "1_3_205_x_甲=乙" the line-up has 3 places, the fight id is 205, and 甲 and 乙
// are allowed; the fourth field is not read.
bool KWDiaAndChooseManager::Spar(const core::KWNPC& npc) {
    const Fields offer(npc.qiecuoinfo, '_');
    if (offer.View(0) == "0") return true;
    if (offer.View(0) != "1") {
        game_.tips.Add("对方不想和你切磋");
        return false;
    }
    const int places = offer.Int(1);
    const std::string_view allowed = offer.View(4);
    game_.state.kwzxzhandouid = offer.Int(2);
    CloseDia();
    OpenFight("kwtaskfightzx", places, allowed);
    return true;
}

void KWDiaAndChooseManager::OpenFight(std::string_view kind, int places, std::string_view allowedGenerals) {
    // Both limits are stored before the line-up opens, so it does not start with those of an
    // earlier fight.
    game_.state.xiandingchuzhan = SplitNonEmpty(allowedGenerals, '=');
    game_.state.chuzhanmaxnum = places;
    game_.screens.OpenLineUp(kind);
}

// With status 3, pstr "120" opens dialogue 120, and pstr2 waits until that talk runs out. Status 2
// closes the stage and shows pstr2 at once. Status 4 enters the new place before its dialogue
// opens. If pstr is not a number, no dialogue is opened.
void KWDiaAndChooseManager::OnTaskOver(const core::Reply& reply) {
    const int outcome = reply.actionstatus;
    if (outcome == kTalkAndTravel && game_.state.userzhujiemian)
        hub_.EnterChangjing(game_.state.userzhujiemian->posnum);
    if (outcome == kRewardAfterTalk) diadelayget = reply.pstr2;
    if (outcome == kRewardNow) {
        CloseDia();
        game_.tips.Add(reply.pstr2);
    }
    if (const auto id = TryParseInt(reply.pstr); id && IsOneOf(outcome, kTalkOn, kRewardAfterTalk, kTalkAndTravel))
        OpenDia(*id);
    // This check runs whatever the status was, and uses the task that is current after the steps
    // above.
    if (CurrentTask(game_.state).id == kSoulsTask) game_.tutorial.Start("装备强化将魂引导");
}

}  // namespace kw::story
