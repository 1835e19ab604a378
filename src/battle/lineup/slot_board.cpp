/*
 * Lays out fifteen slots once, then shows as many as a battle allows, in lines of five or in
 * columns of three. Reset arranges and empties them, ChuzhanSelect and ChuzhanCancel fill and free
 * them, and a drag swaps two of them. Slots report their changes through signals, which the board
 * passes on after refreshing the squad leaders' tags and badges. A slot's index is its identity
 * throughout: it fixes its place, its squad and its position in Ids.
 */
#include "battle/lineup/slot_board.h"

#include "core/records/wujiang.h"
#include "core/widgets/chuzhan_show.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

constexpr ui::Extent kCard = core::GeneralCard::kSmallSize;
constexpr ui::Extent kPitch{kCard.width + ui::theme::kTight, kCard.height + ui::theme::kTight};
constexpr int kPerLine = 5;
constexpr float kDropReach = 0.08f * ui::kPixelsPerUnit;
constexpr float kLiftedOpacity = 0.4f;

// Seven slots in lines of five need (7 + 4) / 5 = 2 lines.
int RoundedUp(int count, int group) { return (count + group - 1) / group; }

}  // namespace

SlotBoard::SlotBoard(ui::Node& overlay)
    : Widget("SlotBoard"),
      zhanqilb(Add<ui::Row>("zhanqilb").Gap(ui::theme::kTight).Justify(ui::Align::Centre)),
      places_(Add<ui::Stack>("chuzhanframelist")),
      dragshow(overlay.Add<core::ChuzhanShow>("dragshow")) {
    AsColumn(ui::theme::kTight);
    for (const char* number : {"一", "二", "三", "四", "五"}) {
        auto& squad = zhanqilb.Add<ui::Row>("squad").Size(kCard.width, 22).Gap(2).Justify(ui::Align::Centre);
        squad.Add<ui::Label>("squadName", std::string(number) + "队", ui::kCaption).Bold().Accent();
        zhanqiduiwulblist.push_back(&squad);
        zhanqiduiwuprobglist.push_back(&squad.Add<core::ProfessionBadge>("squadBadge", "zhanqiduiwuprolist"));
    }
    for (int index = 0; index < kSlots; ++index) AddSlot();
}

void SlotBoard::AddSlot() {
    auto& frame = places_.Add<core::SlotFrame>();
    auto& slot = frame.Add<core::ChuzhanShow>();
    chuzhanframelist.push_back(&frame);
    chuzhanlist.push_back(&slot);
    slot.OnDrag([this, &slot](const ui::Drag& drag) { OnDrag(slot, drag); });
    // The badges are refreshed before the signal goes out, so listeners already see the right
    // leaders.
    slot.filled.Connect([this](const General& general) {
        UpdateZhanqiDuiwuPro();
        filled.Emit(general);
    });
    slot.removed.Connect([this](const General& general) {
        UpdateZhanqiDuiwuPro();
        removed.Emit(general);
    });
}

void SlotBoard::Reset(int usable, bool inSquads) {
    usable_ = std::clamp(usable, 0, kSlots);
    const int columns = inSquads ? RoundedUp(usable_, kSquadSize) : std::min(usable_, kPerLine);
    const int lines = inSquads ? std::min(usable_, kSquadSize) : RoundedUp(usable_, kPerLine);
    places_.Size(kPitch.width * columns - ui::theme::kTight, kPitch.height * lines);
    for (int index = 0; index < kSlots; ++index) {
        const int column = inSquads ? index / kSquadSize : index % kPerLine;
        const int line = inSquads ? index % kSquadSize : index / kPerLine;
        chuzhanframelist[index]->At(ui::Anchor::TopLeft, kPitch.width * column, kPitch.height * line);
        chuzhanframelist[index]->SetShown(index < usable_);
    }
    zhanqilb.SetShown(inSquads);
    for (int squad = 0; squad < kSquads; ++squad) zhanqiduiwulblist[squad]->SetShown(squad < usable_ / kSquadSize);
    // This comes last because the refresh at the end of Clear reads whether zhanqilb is shown.
    Clear();
}

void SlotBoard::Clear() {
    for (core::ChuzhanShow* slot : chuzhanlist) {
        // The mark sits on the shared record, not on the slot, so it must be taken off while the
        // slot still points to the general.
        if (slot->wj) slot->wj->isSelect = false;
        slot->UpdateShow(nullptr);
    }
    UpdateZhanqiDuiwuPro();
}

void SlotBoard::ChuzhanSelect(const General& general) {
    // Slots past usable_ are hidden and are not tried. When none is free, the general is left
    // unmarked.
    for (int index = 0; index < usable_; ++index) {
        if (chuzhanlist[index]->IsSwitchedOn()) continue;
        general->isSelect = true;
        return chuzhanlist[index]->UpdateShow(general);
    }
}

void SlotBoard::ChuzhanCancel(const core::Wujiang& general) {
    for (core::ChuzhanShow* slot : chuzhanlist) {
        // Goes through the slot's own click, as if the player had tapped it. The switch is tested
        // first because wj is read right after it.
        if (slot->IsSwitchedOn() && slot->wj->id == general.id) slot->OnClick();
    }
}

std::vector<std::string> SlotBoard::Ids() const {
    std::vector<std::string> ids;
    // Free and hidden slots keep their place as "", so the result has kSlots entries and its index
    // is the slot number.
    for (const core::ChuzhanShow* slot : chuzhanlist) ids.push_back(slot->IsSwitchedOn() ? slot->wj->id : "");
    return ids;
}

void SlotBoard::OnDrag(core::ChuzhanShow& slot, const ui::Drag& drag) {
    const bool ends = drag.phase == ui::Drag::Phase::End;
    currentdragchuzhanshow = &slot;
    slot.SetOpacity(ends ? 1 : kLiftedOpacity);
    // The floating copy takes its general once, at the start, and then just follows the pointer
    // until the drag ends.
    if (drag.phase == ui::Drag::Phase::Begin) dragshow.UpdateShow(slot.wj);
    dragshow.PlaceAt(drag.position);
    if (!ends) return;
    dragshow.Hide();
    CheckDragChuzhanshow(drag.position);
}

void SlotBoard::CheckDragChuzhanshow(ui::Point drop) {
    if (!currentdragchuzhanshow || !currentdragchuzhanshow->IsShown()) return;
    // The first shown slot whose centre is nearer than kDropReach wins. A drop outside that reach
    // changes nothing and emits nothing.
    const auto target = std::ranges::find_if(chuzhanlist, [&](core::ChuzhanShow* slot) {
        return slot->IsShown() && (slot->Bounds().Centre() - drop).Length() < kDropReach;
    });
    if (target == chuzhanlist.end()) return;
    // Copied first, since the next line overwrites the source slot's general.
    const General dragged = currentdragchuzhanshow->wj;
    currentdragchuzhanshow->UpdateShow((*target)->wj);
    (*target)->UpdateShow(dragged);
    dropped.Emit(dragged);
}

void SlotBoard::UpdateZhanqiDuiwuPro() {
    for (int squad = 0; squad < kSquads; ++squad) {
        // The first slot of each column leads it: 0, 3, 6, 9 and 12. Outside squads, or with that
        // slot free, the tag is hidden and the badge gets an empty profession.
        core::ChuzhanShow& leader = *chuzhanlist[squad * kSquadSize];
        const bool leads = zhanqilb.IsSwitchedOn() && leader.IsSwitchedOn();
        leader.zhujiangtag.SetShown(leads);
        zhanqiduiwuprobglist[squad]->UpdateShow(leads ? leader.wj->pro : "");
    }
}

}  // namespace kw::battle
