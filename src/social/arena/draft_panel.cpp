/*
 * Draws the ban-and-pick page from the store's currentPvpteam and turns taps into words for the
 * server. Apart from the ban mark, a tap changes no place or card by itself: the reply brings a
 * new room text, which TakeRoom stores and draws, and the room's poll calls UpdateShowBp in the
 * same way. Steps below kBanStep are for picking, that step is for banning, and later ones accept
 * neither. The list of generals is rebuilt when the page opens, the step changes or a pick is
 * confirmed; otherwise its selection marks are enough.
 */
#include "social/arena/draft_panel.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/pvpteam.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "generals/list/general_list.h"
#include "social/arena/arena_rules.h"
#include "social/arena/pvp_bp_pref.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

using core::Pvpteam;

constexpr int kChoosing = 0, kConfirmed = 1;

std::string CatalogueId(const core::Wujiang& general) { return std::to_string(general.wujiangid); }

// Every slot is set, so a new ban replaces the earlier mark and an empty id clears them all. The
// test for an empty id keeps unfilled slots, whose wjid is empty too, from being marked.
void MarkBanned(const ui::Group<PvpBpPref>& slots, std::string_view wjid) {
    for (PvpBpPref* slot : slots.Rows()) slot->SetBanned(!wjid.empty() && slot->wjid == wjid);
}

}  // namespace

// Members are built in the order of their declaration: field_ must exist before AddSide adds to
// it, and phase_ before its two labels.
DraftPanel::DraftPanel(core::Game& game, ui::Node& arena)
    : banpickInter(arena.Add<ui::Page>("banpickInter", "对阵选将", "BigBack", [this] { spectatorLeft.Emit(); })),
      game_(game),
      field_(banpickInter.Top().Add<ui::Column>().Padding(ui::theme::kMargin, ui::theme::kGap)),
      sides_{AddSide(1), AddSide(2)},
      phase_(field_.Add<ui::Row>().Height(48).Padding(ui::theme::kWide, 0).Skin("skin/plate")),
      banpicktip(phase_.Add<ui::Label>("banpicktip", ui::kStrong).Accent().OneLine().Grow()),
      shengyutime(
          phase_.Add<ui::Label>("shengyutime", ui::kStrong).Centred().OneLine().Size(42).Skin("skin/round-red")),
      waittip(banpickInter.Body().Add<ui::Label>("waittip").Ink(ui::theme::kGood).Centred().Height(22)),
      pvpbpGrid(banpickInter.Body().Add<generals::GeneralList>(
          "pvpbpGrid", game.guard, generals::CardActions{.tap = [this](auto& card) { OnCard(*card.wj); }})),
      taopaobtn(banpickInter.Footer().Add<ui::Button>("taopaobtn", "逃跑",
                                                      [this] { game_.channel.SetAction2000("pvpquit"); })),
      surebtn(banpickInter.Footer().Add<ui::Button>("surebtn", "确定", [this] { Sure(); }).Main()) {
    field_.Skin(ui::picture::Background("night")).Add<ui::Divider>().Dock(ui::Anchor::Bottom);
    phase_.Add<ui::Sprite>("icon", "icon/swords").Size(28).SetOrder(0);
    phase_.SetOrder(2);
    sides_[1].name.BringToFront();

    // A pick or its cancelling only changes which cards are selected, so the list is not rebuilt.
    // The room is taken over whatever the status, provided that the reply carries one.
    game.channel.OnReply({"pvppick", "pvppickcancel"}, [this](const core::Reply& reply) {
        if (TakeRoom(reply) && reply.actionstatus == 1) UpdateShowWJPickNoFresh();
    });
    game.channel.OnReply("pvppicksure", [this](const core::Reply& reply) {
        if (TakeRoom(reply)) UpdateShowWJPick();
    });
}

// Takes side as 1 or 2. All kLineUpSize places are made here, once, because ShowLineUp reaches
// them by position without checking how many there are.
DraftPanel::Side DraftPanel::AddSide(int side) {
    ui::Label& name = field_.Add<ui::Label>(fmt::format("name{}", side), ui::kStrong).Outlined().OneLine();
    if (side == 2) name.RightAligned();
    auto& slots = field_.Add<ui::Group<PvpBpPref>>(fmt::format("bplist{}", side)).AsRow(0).Justify(ui::Align::Stretch);
    slots.OnPick([this, side](PvpBpPref& slot) { OnSlot(side, slot); });
    for (int position = 0; position < Pvpteam::kLineUpSize; ++position) slots.Append();
    return {name, slots};
}

// The ban marks of an earlier room are cleared here because ShowLineUp leaves them alone until a
// ban is known. The list is also filled explicitly: oldcindex outlives a room, so if the last one
// ended on step 0 and this one opens on step 0, UpdateShowBp would see no change.
void DraftPanel::InitBANPICK() {
    for (const Side& side : sides_) MarkBanned(side.bplist, "");
    generals::WujiangListSort(game_.state.wujiangs);
    pvpbpGrid.JiazaiWujiangsStart({});
    UpdateShowWJPick();
    UpdateShowBp();
}

void DraftPanel::UpdateShowBp() {
    if (!game_.state.currentPvpteam) return;
    const Pvpteam& room = *game_.state.currentPvpteam;
    const std::string& playerId = game_.state.id;
    const bool watching = room.isguanzhan(playerId);
    waittip.SetText(WaitingText(room, playerId));
    // The test for a spectator comes first, so OwnState is asked only for a player of the room.
    surebtn.SetShown(!watching && room.currentindex <= Pvpteam::kBanStep && OwnState(room) != kConfirmed);
    taopaobtn.SetShown(!watching);
    banpickInter.BackButton().SetShown(watching);
    // The exchange stores the new step and yields the old one. Rebuilding only on a difference
    // keeps each poll from loading the list again.
    if (std::exchange(oldcindex, room.currentindex) != room.currentindex) UpdateShowWJPick();

    banpicktip.SetText(PhaseText(room.currentindex));
    shengyutime.SetText(room.waitTime);
    const auto names = ShownNames(room, playerId);
    for (const int side : {1, 2}) {
        sides_[side - 1].name.SetText(names[side - 1]);
        ShowLineUp(room, side);
    }
}

// Sides count from 1 and the arrays from 0. A side's bans come from the other player, hence the
// index 2 - side: side 1 reads entry 1 and side 2 reads entry 0.
void DraftPanel::ShowLineUp(const Pvpteam& room, int side) {
    const auto& names = side == 1 ? room.teammatewujiangs1name : room.teammatewujiangs2name;
    const auto& professions = side == 1 ? room.teammatewujiangs1pro : room.teammatewujiangs2pro;
    const ui::Group<PvpBpPref>& slots = sides_[side - 1].bplist;
    for (int position = 0; position < Pvpteam::kLineUpSize; ++position) {
        PvpBpPref& slot = *slots.Rows()[position];
        slot.UpdateShow(names[position], professions[position], room.Ids(side)[position]);
        slot.ishuodong = room.IsBeingPicked(side, position);
    }
    // Until the server knows of a ban, the mark that the player's tap made stays.
    const std::string& bannedByOpponent = room.teammatebanids[2 - side];
    if (!bannedByOpponent.empty()) MarkBanned(slots, bannedByOpponent);
}

void DraftPanel::UpdateShowWJPick() {
    const auto room = game_.state.currentPvpteam;
    if (!room) return;
    const bool watching = room->isguanzhan(game_.state.id);
    generals::GeneralRecords offered;
    for (const auto& general : game_.state.wujiangs) {
        // Spectators are offered nothing. A player's list leaves out generals with an empty
        // zhenying and those the room reports through IsXuandingWujiang.
        if (watching || general->zhenying.empty() || room->IsXuandingWujiang(CatalogueId(*general))) continue;
        offered.push_back(general);
    }
    pvpbpGrid.WhenEmpty(watching ? "观战中" : "没有可以上场的武将").JiazaiWujiangs(std::move(offered));
    UpdateShowWJPickNoFresh();
}

// Needs a current room; both callers have made sure of one. The isSelect set here is what OnCard
// reads to tell a pick from a cancel.
void DraftPanel::UpdateShowWJPickNoFresh() {
    const Pvpteam& room = *game_.state.currentPvpteam;
    for (const auto& general : pvpbpGrid.Listed()) general->isSelect = room.IsXuanzhongWujiang(CatalogueId(*general));
    pvpbpGrid.Refresh();
}

// An empty text leaves room and page as they are and returns false. After true, callers may use
// the store's room without a test.
bool DraftPanel::TakeRoom(const core::Reply& reply) {
    if (reply.pstr.empty()) return false;
    game_.state.currentPvpteam = std::make_shared<Pvpteam>(reply.pstr);
    UpdateShowBp();
    return true;
}

// Taps are dropped while the channel is sending. A selected card is taken back from the place it
// holds and another goes to the player's next place; a negative position means there is none, and
// nothing is sent.
void DraftPanel::OnCard(const core::Wujiang& general) {
    const auto room = game_.state.currentPvpteam;
    if (!room || game_.channel.isSending) return;
    const std::string wjid = CatalogueId(general);
    const int position = general.isSelect ? room->GetCurrentPos(wjid) : room->GetNextPos(game_.state.id);
    if (position >= 0) SendPick(general.isSelect ? "pvppickcancel" : "pvppick", wjid, position);
}

// Empty places, spectators and players who have confirmed are ignored. A place of the current step
// gives its general back; otherwise only the opponent's side reacts, with a ban.
void DraftPanel::OnSlot(int side, PvpBpPref& slot) {
    const auto room = game_.state.currentPvpteam;
    if (!room || room->isguanzhan(game_.state.id) || OwnState(*room) != kChoosing || slot.wjid.empty()) return;
    if (slot.ishuodong) return SendPick("pvppickcancel", slot.wjid, room->GetCurrentPos(slot.wjid));
    if (side == room->GetTeamCode(game_.state.id)) return;
    // The mark appears at once, but only if the step allowed the ban and the channel took the
    // word.
    if (SendInBanStep("pvpban", slot.wjid)) MarkBanned(sides_[side - 1].bplist, slot.wjid);
}

// Needs a current room, which both callers check. General 12 for position 0 is sent as "12,0".
void DraftPanel::SendPick(std::string_view word, std::string_view wjid, int position) {
    if (game_.state.currentPvpteam->currentindex >= Pvpteam::kBanStep) return game_.tips.Add("当前无法上场武将");
    if (!RefuseIfConfirmed()) game_.channel.SetAction2000(word, fmt::format("{},{}", wjid, position));
}

// One button confirms both kinds of step. Without a room the call also goes to ConfirmBanStep,
// which then does nothing.
void DraftPanel::Sure() {
    const auto room = game_.state.currentPvpteam;
    if (!room || room->currentindex >= Pvpteam::kBanStep) return ConfirmBanStep("pvpbansure");
    if (!RefuseIfConfirmed()) game_.channel.SetAction2000("pvppicksure", std::to_string(room->currentindex));
}

// The order is needed: RefuseIfConfirmed reads the room, so the null test precedes it, and its tip
// should appear only in the ban step. The word is sent last, when all else holds.
bool DraftPanel::SendInBanStep(std::string_view word, std::string_view wjid) {
    const auto room = game_.state.currentPvpteam;
    return room && room->currentindex == Pvpteam::kBanStep && !RefuseIfConfirmed() &&
           game_.channel.SetAction2000(word, wjid);
}

// Testing the state here makes a second confirmation silent, where SendInBanStep would show a tip.
void DraftPanel::ConfirmBanStep(std::string_view word) {
    const auto room = game_.state.currentPvpteam;
    if (room && OwnState(*room) == kChoosing) SendInBanStep(word, "");
}

bool DraftPanel::RefuseIfConfirmed() {
    if (OwnState(*game_.state.currentPvpteam) == kChoosing) return false;
    game_.tips.Add("确定后无法选取武将");
    return true;
}

// Needs a team code of 1 or 2, which becomes index 0 or 1.
int DraftPanel::OwnState(const Pvpteam& room) const {
    return room.teammatestatus[room.GetTeamCode(game_.state.id) - 1];
}

}  // namespace kw::social
