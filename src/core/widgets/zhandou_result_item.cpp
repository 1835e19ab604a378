/*
 * Fills a reward cell and decides what tapping or holding it does. Each UpdateShow stores the soul
 * and description, writes caption, picture and marks, and finishes with ConnectActions, which
 * judges by what is then on display. The cell is refilled in place, so every path also resets what
 * the previous reward may have left. The description bubble lives on the scene's root and is
 * tracked through itemDesc.
 */
#include "core/widgets/zhandou_result_item.h"

#include "base/text.h"
#include "core/records/jianghun.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/soul_card.h"
#include "ui/art/pictures.h"
#include "ui/scene.h"
#include "ui/widgets/boxes.h"

namespace kw::core {
namespace {

constexpr std::string_view kEffectTag = "特效";
constexpr int kShortNameLength = 2;
constexpr float kSoulSize = 48;
constexpr float kDescriptionWidth = 200;

RewardViewers UsualViewers(Game& game) {
    // The lambdas hold references to the game's navigator and tips, so both must outlive the cell.
    return {[&navigator = game.navigator](std::shared_ptr<Jianghun> soul) { navigator.OpenJianghunInfo(soul); },
            [&tips = game.tips](const std::string& description) { tips.OpenBigTip(description); }};
}

}  // namespace

ZhandouResultItem::ZhandouResultItem(Game& game) : ZhandouResultItem(game.state.effects, UsualViewers(game)) {}

ZhandouResultItem::ZhandouResultItem(const EffectCatalogue& effects, RewardViewers viewers)
    : Widget("ZhandouResultItem"),
      effects_(effects),
      viewers_(std::move(viewers)),
      pos(AddSlotMark(bg).Hidden()),
      star(bg.Add<ui::Stars>("star", 9).At(ui::Anchor::Bottom, 0, -2).Hidden()) {
    // The bubble is not a child of this cell, so hiding the cell would otherwise leave it on the
    // screen.
    WhenHidden([this] { HideDescription(); });
}

void ZhandouResultItem::UpdateShow(std::string_view name, int count, std::shared_ptr<Jianghun> soul, bool shortForm,
                                   std::string_view description) {
    jh = std::move(soul);
    desc_ = description;
    // A four-part name is drawn as an item even when a soul comes with it. jh stays set all the
    // same, and OnClick goes by jh.
    if (jh && !IsFourPartName(name)) {
        ShowSoul(name, count);
    } else {
        ShowItem(name, count, shortForm);
    }
    // A count of 1 is left blank; any other, 0 included, is written out.
    bg.num.SetText(count == 1 ? "" : std::to_string(count));
    ConnectActions();
}

// Clears the soul and the description first, since ConnectActions and OnClick would otherwise act
// on those of the previous reward.
void ZhandouResultItem::UpdateShow(std::string_view countText, std::string_view name) {
    jh = nullptr;
    desc_.clear();
    ItemCell::UpdateShow(name, {std::string(name)});
    bg.num.SetText(countText);
    ShowMarks("", 0);
    ConnectActions();
}

void ZhandouResultItem::ShowSoul(std::string_view name, int count) {
    const std::string_view grade = RewardGrade(*jh);
    ItemCell::UpdateShow(name, {std::string(name), grade}, count);
    // Replaces the icon after the base class has filled the cell by name, because a soul's picture
    // depends on its type and its grade's frame colour.
    bg.icon.SetPicture(ui::picture::Soul(jh->type, FrameColour(grade)));
    ShowMarks(jh->GetPosStr(), jh->star);
}

void ZhandouResultItem::ShowItem(std::string_view name, int count, bool shortForm) {
    ItemCaption caption = RewardCaption(name, effects_);
    const bool effect = effects_.isTexiao(name);
    // Effects and four-part names are never cut. With a limit of 2, a three-character name keeps
    // its first two, while a two-character name stays whole. Length is counted in UTF-16 units.
    if (shortForm && !effect && !IsFourPartName(name) && Utf16Length(name) > kShortNameLength) {
        // The grade is looked up by the full name, since the cut one may no longer identify the
        // item. If that gives none, the reward caption's grade stays.
        const std::string_view asLabel = LabelCaption(name, effects_).grade;
        caption = {std::string(Utf16Prefix(name, kShortNameLength)), asLabel.empty() ? caption.grade : asLabel};
    }
    ItemCell::UpdateShow(name, caption, count);
    ShowMarks(effect ? kEffectTag : "", 0);
}

// An empty tag or zero stars hides that mark, so a reused cell loses the marks of its last reward.
// The icon shrinks to 48 only when there are stars; a soul without them gets the full cell size.
void ZhandouResultItem::ShowMarks(std::string_view tag, int stars) {
    pos.SetText(tag);
    pos.SetShown(!tag.empty());
    star.SetStars(stars);
    star.SetShown(stars > 0);
    bg.icon.Size(stars > 0 ? kSoulSize : ui::theme::kCellSize);
}

/// Only a cell with something to tell takes presses; those on any other reach the row that holds it.
void ZhandouResultItem::ConnectActions() {
    // With no viewers OnTap is not touched at all, which leaves a handler set by the owner in
    // place. Otherwise a null action removes the one from an earlier reward. The test on pos needs
    // ShowMarks to have run.
    if (viewers_.soul || viewers_.effect) {
        OnTap(pos.IsSwitchedOn() || !desc_.empty() ? ui::Action([this] { OnClick(); }) : nullptr);
    }
    HideDescription();
    // Cleared before the early return, so that a cell refilled with an item without a description
    // does not keep the old press handler.
    OnPress(nullptr);
    if (RewardDescription(itemname.Text()).empty()) return;
    OnPress([this](bool down) { down ? ShowDescription() : HideDescription(); });
}

// A soul takes precedence over a description. Without a soul, the reward's own description
// replaces the catalogue's text for the effect.
void ZhandouResultItem::OnClick() {
    if (jh && viewers_.soul) viewers_.soul(jh);
    if (!jh && viewers_.effect) viewers_.effect(desc_.empty() ? effects_.GetTexiaoinfoDesc(itemname.Text()) : desc_);
}

/// The bubble hangs from the root, as the list around the cell would cut it off.
void ZhandouResultItem::ShowDescription() {
    using ui::theme::kMargin, ui::theme::kTight;
    HideDescription();
    const ui::Rect cell = Bounds();
    auto& bubble = OwningScene()->Root().Add<ui::Parchment>("itemDesc").Width(kDescriptionWidth).OwnPanel();
    bubble.Add<ui::Label>("itemdescl", RewardDescription(itemname.Text()), ui::kCaption);

    // Measured after the label is added, because the height depends on the wrapped text.
    const float height = bubble.Measure(kDescriptionWidth).height;
    const float rightmost = ui::kScreen.width - kMargin - kDescriptionWidth;
    // Centres the bubble on the cell, then keeps it a margin away from both screen edges. For a
    // cell centred at x = 300 the left edge is 300 - 100 = 200 before clamping.
    const float left = std::clamp(cell.Centre().x - kDescriptionWidth / 2, kMargin, rightmost);
    const float above = cell.y - kTight - height;
    // Goes above the cell if it fits there; a negative top would leave the screen, so it then goes
    // below.
    bubble.At(ui::Anchor::TopLeft, left, above >= 0 ? above : cell.Bottom() + kTight);
    itemDesc = &bubble;
}

void ZhandouResultItem::HideDescription() {
    if (itemDesc) itemDesc->Destroy();
}

void ZhandouResultItem::UpdateColor(std::string_view name, ui::Label& label, const EffectCatalogue& effects) {
    const ItemCaption caption = LabelCaption(name, effects);
    if (IsFourPartName(name)) label.SetText(caption.text);
    ChangeColor(label, caption.grade);
}

void ShowItemName(ui::Label& label, std::string_view name, const EffectCatalogue& effects) {
    const ItemCaption caption = LabelCaption(name, effects);
    ShowGraded(label, caption.text, caption.grade);
}

}  // namespace kw::core
