/*
 * Turns actions of type "dead" into either a death or a change to the battle screen. The number in
 * the action's position is looked up in a table of codes, and the handler of the row found gets
 * the action's status as its payload, which it splits with its own separators. PlayDeathOrCode
 * runs the handler, while KeepsFollowers asks the same table whether the playback stays on the
 * action, so both answers come from one row. The handlers keep no state of their own and work on
 * the field, the dialogue, the boss panel and the game behind the screen.
 */
#include "battle/playback/control_codes.h"

#include "base/lookup.h"
#include "base/text.h"
#include "battle/playback/zhandou_manager.h"
#include "core/records/kw_zhujiemian.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/sound_manager.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using Screen = ZhandouManager;
using Payload = std::string_view;

// Given to UpdateInit as the places to empty, so that the figures on all twelve positions go
// before any unit joins.
constexpr std::string_view kEveryPlace = "1_2_3_4_5_6_7_8_9_10_11_12";

// The player's state and the result.

void ApplyDelta(Screen& screen, Payload payload) {
    // Fields 0 to 5 are required. Fields 6 and 7 may be missing and are then handed on as empty
    // text.
    const Fields fields(payload, ';');
    const auto optional = [&](int index) { return fields.Has(index) ? fields.View(index) : ""; };
    fields.Require(6);
    core::KWManager& state = screen.game.state;
    state.WujiangChanges(fields.View(4));
    state.JianghunChanges(fields.View(5));
    state.GetMyWujiangs({.ziyuan = fields.View(0),
                         .dj = fields.View(3),
                         .tks = fields.View(1),
                         .acs = fields.View(2),
                         .zjm = optional(6),
                         .ydtc = optional(7)});
}

// The outcome is a template parameter because the table holds plain function pointers, which can't
// carry a value. Codes 103 and 104 differ in nothing else.
template <bool Victory>
void ShowResult(Screen& screen, Payload payload) {
    screen.dialogue.Close();
    screen.game.battle.ShowResult(Victory, payload);
}

// The story.

void Talk(Screen& screen, Payload payload) { screen.dialogue.SetDialogue(screen.iszhanyidia ? payload : ""); }

void HideDialogue(Screen& screen, Payload) { screen.dialogue.Close(); }

// Only figures at positions up to kPlacesPerSide lose their own display here; those beyond keep
// it, though the shared one is hidden as a whole.
void BeginScene(Screen& screen, Payload) {
    screen.hud.allui.Hide();
    for (Figure* figure : screen.field.wujiangs) {
        if (figure->zdwj.poscode <= kPlacesPerSide) figure->HiddenUI();
    }
    screen.dialogue.Showing();
}

void ShowTitle(Screen& screen, Payload payload) {
    screen.dialogue.Hidding();
    screen.announcements.ShowZhanyiName(payload);
}

// No units and every place: the field is emptied and nobody joins. The boss's skills are set up
// again only after that.
void EndScene(Screen& screen, Payload payload) {
    screen.field.UpdateInit("", kEveryPlace);
    screen.boss.InitBossSkill();
    ShowTitle(screen, payload);
}

// For a spectator nothing is shown, yet the playback still stays on the action, because
// KeepsFollowers looks at the row alone.
void ShowTitleToPlayers(Screen& screen, Payload payload) {
    if (!IsSpectator(screen.game)) ShowTitle(screen, payload);
}

void OpenEvent(Screen& screen, Payload payload) {
    screen.dialogue.Close();
    screen.event.InitZhandoushijian(ZhanyishijianDia(payload));
    screen.game.state.zhandoutype = "zhuxian";
}

void LeaveForCity(Screen& screen, Payload) {
    screen.game.screens.GongdajudianZhandouOver();
    screen.game.state.zhandoutype = "zhuxian";
}

// The payload is cut at '/': 0 is the main screen's record, 1 to 4 the player's info, 5 the number
// of the dialogue to open and 6 an optional tip. The state is updated before the dialogue opens,
// and the tip goes out last. Without a main screen record to update, field 0 is dropped.
void LeaveForStory(Screen& screen, Payload payload) {
    core::KWManager& state = screen.game.state;
    screen.game.screens.GongdajudianZhandouOver();
    const Fields fields(payload, '/');
    const int dialogueId = fields.Int(5);
    if (state.userzhujiemian) state.userzhujiemian->UpdateZjm(core::KWZhujiemian(fields.View(0)));
    state.UpdateInfo(fields.View(1), fields.View(2), fields.View(3), fields.View(4));
    screen.game.navigator.OpenDia(dialogueId);
    if (fields.Has(6) && !fields.View(6).empty()) screen.game.battle.storyTipDeferred.Emit(fields.View(6));
}

// Choices.

template <int Options>
void OfferChoice(Screen& screen, Payload payload) {
    screen.turn.StopAutomatic();
    screen.choice.Open(payload, Options);
}

void OfferReward(Screen& screen, Payload payload) {
    screen.bagua.Openbaguajianglichoose(payload);
    screen.playhead.iszhandouover = true;
}

void DealCards(Screen& screen, Payload payload) { screen.duel.Deal(payload); }

// Units.

void Rebuild(Screen& screen, Payload payload) {
    // The field comes first: the boss panel and the list of generals are refreshed once the old
    // figures are gone and the new ones stand.
    screen.field.UpdateInit(payload, kEveryPlace);
    screen.hud.allui.Show();
    screen.boss.InitBossSkill();
    screen.turn.strategy.ListGenerals();
}

// The payload is "position,profession". An empty place throws through FigureAt, unlike in
// SetStats, which skips it.
void ChangeProfession(Screen& screen, Payload payload) {
    const Fields fields(payload, ',');
    Figure& figure = screen.field.FigureAt(fields.Int(0));
    figure.zdwj.pro = fields.View(1);
    figure.UpdateProBg();
    if (figure.zdwj.poscode == kBossPosition) screen.boss.ShowProfession(figure.zdwj.pro);
    screen.game.sound.PlaySound("爆气");
}

// The member pointer picks the number to set: 120 sets hpmaxnow and 121 hpnow. With code 121,
// "3,1200" gives the figure at position 3 a current strength of 1200. For the boss, a new current
// value redraws the bar, and a new maximum goes through ShowTroops.
template <int core::ZhandouWujiang::*Troops>
void SetTroops(Screen& screen, Payload payload) {
    const Fields fields(payload, ',');
    Figure& figure = screen.field.FigureAt(fields.Int(0));
    figure.zdwj.*Troops = fields.Int(1);
    figure.UpdateTroops();
    if (figure.zdwj.poscode != kBossPosition) return;
    // The boss's numbers are the server's to tell.
    if constexpr (Troops == &core::ZhandouWujiang::hpnow) return screen.boss.ShowTroopBar();
    screen.boss.ShowTroops();
}

void SetStats(Screen& screen, Payload payload) {
    // Entries are separated by '_', and the position is what stands before the first '+'. The
    // entry is passed on whole, position included.
    for (const std::string& stats : SplitNonEmpty(payload, '_')) {
        if (Figure* figure = screen.field.GetZDWJMByPoscode(ParseInt(Before(stats, '+'))))
            figure->zdwj.UpdateShuxing(stats);
    }
}

void SetCharges(Screen& screen, Payload payload) { SetCooldowns(screen, payload, '_', '|'); }

// Texts.

void ShowRound(Screen& screen, Payload payload) { screen.hud.ShowRound(payload); }

void ShowTip(Screen& screen, Payload payload) { screen.game.tips.Add(payload); }

void ShowCharge(Screen& screen, Payload payload) {
    screen.announcements.OpenXuliTip(payload);
    // The pause has the length of the announcement's own constant, so the playback waits while the
    // charge is on show.
    screen.playhead.Pause(Announcements::kChargeSeconds);
}

void ShowRoundsLeft(Screen& screen, Payload payload) {
    // A '*' in the payload stands for a space, here and in ShowBanner.
    screen.hud.shengyuhuihenum.SetText(ReplaceAll(payload, "*", " "));
}

void ShowBanner(Screen& screen, Payload payload) {
    if (payload == "名将战") screen.hud.ShowBattleType(payload);
    screen.game.tips.CenterShow(ReplaceAll(payload, "*", " "));
    screen.playhead.Hold();
}

// `stays` is false unless a row says otherwise, so a new code lets the actions behind it go on by
// default.
struct ControlCode {
    int code;
    void (*play)(Screen&, Payload);
    bool stays = false;
};

constexpr bool kStays = true;

constexpr ControlCode kControlCodes[] = {
    {100, ShowRound},
    {101, Talk, kStays},
    {102, ApplyDelta},
    {103, ShowResult<true>},
    {104, ShowResult<false>},
    {105, Rebuild},
    {111, BeginScene, kStays},
    {112, EndScene, kStays},
    {113, OfferChoice<2>, kStays},
    {114, OfferChoice<3>, kStays},
    {115, OpenEvent},
    {116, LeaveForCity, kStays},
    {117, DealCards},
    {118, ChangeProfession},
    {119, LeaveForStory, kStays},
    {120, SetTroops<&core::ZhandouWujiang::hpmaxnow>},
    {121, SetTroops<&core::ZhandouWujiang::hpnow>},
    {122, SetStats},
    {123, ShowTip},
    {124, HideDialogue},
    {125, ShowTitleToPlayers, kStays},
    {126, ShowTitleToPlayers, kStays},
    {131, OfferReward, kStays},
    {132, ShowCharge, kStays},
    {133, SetCharges, kStays},
    {134, ShowRoundsLeft},
    {135, ShowBanner, kStays},
};

// The type is checked first, since in other actions the same field is a plain position. Position 3
// finds no row and gives null; 118 finds ChangeProfession.
const ControlCode* CodeOf(const core::ZhandouAction& action) {
    return action.type == "dead" ? FindRow(kControlCodes, &ControlCode::code, action.aposcode) : nullptr;
}

}  // namespace

// The two lookups are independent. A position such as 3 drops its figure and matches no code, and
// 105 rebuilds the field.
void PlayDeathOrCode(Screen& screen, const core::ZhandouAction& action) {
    if (Figure* figure = screen.field.GetZDWJMByPoscode(action.aposcode)) figure->Dead();
    if (const ControlCode* code = CodeOf(action)) code->play(screen, action.status);
}

// False for an ordinary death and for a number that is not in the table.
bool KeepsFollowers(const core::ZhandouAction& action) {
    const ControlCode* code = CodeOf(action);
    return code && code->stays;
}

void SetCooldowns(Screen& screen, std::string_view entries, char betweenEntries, char betweenFields) {
    for (const std::string& text : SplitNonEmpty(entries, betweenEntries)) {
        const Fields entry(text, betweenFields);
        Figure* figure = screen.field.GetZDWJMByPoscode(entry.Int(0));
        if (!figure) continue;
        core::ZhandouWujiang& unit = figure->zdwj;
        // With '_' and '|' as separators, "3|2|0|1|4" sets position 3 to 2, 0 and 1 for its three
        // skills and 4 for skillsp.
        entry.ReadFrom(1, unit.skill1.nowcd, unit.skill2.nowcd, unit.skill3.nowcd, unit.skillsp.nowcd);
    }
    // Refreshed once, after the last entry, whether or not the boss was among them.
    screen.boss.UpdateBossSkill();
}

}  // namespace kw::battle
