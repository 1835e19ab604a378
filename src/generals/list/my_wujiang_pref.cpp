/*
 * Draws one general and passes taps and presses to the screen's CardActions. Since a card is
 * reused for other generals, UpdateShow first puts it back to a plain state, then draws the
 * profession's tint and lets the `mark` action add what the screen wants. Marks set from outside
 * last until the next UpdateShow.
 */
#include "generals/list/my_wujiang_pref.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/records/wujiang.h"
#include "generals/list/list_rules.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/button.h"

namespace kw::generals {
namespace {

using ui::Anchor;

/// A general without troops is drawn all but black.
constexpr Colour kRouted{0.01f, 0.01f, 0.01f};
/// How strongly the profession tints the card behind the portrait.
constexpr float kWashOpacity = 0.25f;

struct ProfessionTint {
    std::string_view profession;
    Colour tint;
};
constexpr ProfessionTint kProfessionTints[] = {{"剑", {1, 0, 0}},
                                               {"枪", {1, 0.92156863f, 0.015686275f}},
                                               {"骑", {0.01f, 0, 1}},
                                               {"弓", {0.5f, 0.5f, 0.5f}},
                                               {"策", {1, 0, 1}}};

}  // namespace

MyWujiangPref::MyWujiangPref(CardActions actions, ui::Extent size)
    : Widget("MyWujiangPref", size),
      beijingcolor(Add<ui::Sprite>("beijingcolor", "skin/tag")),
      mywjstanhao(Add<ui::Badge>("mywjstanhao")),
      actions_(std::move(actions)),
      zhujiangjig(Add<ui::Pressable>("zhujiangjig", [this] { OnClickZhujiangji(); })),
      zhujiangjil(zhujiangjig.Add<ui::Label>("zhujiangjil", ui::Font{13, true}).Outlined()),
      yuanzhenghpbar(Add<ui::ProgressBar>("yuanzhenghpbar")) {
    beijingcolor.Fill().SetOrder(0);
    beijingcolor.SetOpacity(kWashOpacity);
    zhujiangjig.Size(22).At(Anchor::TopLeft, 3, 26).Skin("skin/seal").SmallOnPurpose();
    yuanzhenghpbar.Size(size.width - 12, 8).At(Anchor::Bottom, 0, -4);
    // Starts the card in the same plain state that each UpdateShow returns it to.
    ClearMarks();
    // The tap is hooked up only when there is an action, so a card without one does not take taps.
    if (actions_.tap) OnTap([this] { OnClick(); });
    if (!actions_.press) return;
    OnPress([this](bool down) {
        // The card may hold no general at the time, and the action expects one.
        if (wj) actions_.press(*this, down);
    });
}

void MyWujiangPref::UpdateShow(std::shared_ptr<core::Wujiang> wujiang) {
    // The argument is moved away here, so the lines below use `wj`.
    GeneralCard::UpdateShow(std::move(wujiang));
    // Stands before the null check, so that an emptied card loses its marks too.
    ClearMarks();
    if (!wj) return;
    // Any other profession keeps the tint that the card had.
    if (const auto* tint = FindRow(kProfessionTints, &ProfessionTint::profession, wj->pro))
        beijingcolor.SetTint(tint->tint);
    // Comes last, because ClearMarks would wipe out anything the action had shown earlier.
    if (actions_.mark) actions_.mark(*this);
}

void MyWujiangPref::OnClick() {
    if (!wj || !actions_.tap) return;
    LogDebug("{}", wj->id);
    actions_.tap(*this);
}

void MyWujiangPref::SetPicked(bool picked) {
    // The record keeps the pick when this card moves on to another general.
    if (wj) wj->isSelect = picked;
    SetSelected(picked);
}

void MyWujiangPref::ShowCommanderMark() {
    if (!wj) return;
    zhujiangjig.SetShown(wj->IsJihuoZhujiangji() || wj->IsJihuoFujiangji());
    // The commander's skill takes precedence when both are active. With neither active the text is
    // still set, but the mark is hidden.
    zhujiangjil.SetText(FirstCharacter(wj->IsJihuoZhujiangji() ? wj->zhujiangji : wj->fujiangji));
}

void MyWujiangPref::ShowTroops(std::string_view record) {
    // Done before the record is read, so a general without one shows neither stars nor a bar.
    star.Hide();
    const auto troops = Troops::Read(record);
    if (!troops) return;
    yuanzhenghpbar.Show();
    // Both values are shares of the full strength: ceiling 80 and current 60 of 100 give 0.8 and
    // 0.6.
    yuanzhenghpbar.SetCeiling(Ratio(troops->ceiling, troops->full));
    yuanzhenghpbar.SetValue(Ratio(troops->current, troops->full));
    wjicon.SetTint(troops->ceiling <= 0 ? kRouted : ui::theme::kWhite);
}

void MyWujiangPref::OnClickZhujiangji() {
    if (wj && actions_.commanderSkill) actions_.commanderSkill(*this);
}

// Undoes whatever ShowCommanderMark and ShowTroops may change. A new kind of mark must be reset
// here as well, or it would carry over to the next general drawn on the card.
void MyWujiangPref::ClearMarks() {
    mywjstanhao.Hide();
    zhujiangjig.Hide();
    yuanzhenghpbar.Hide();
    star.Show();
    wjicon.SetTint(ui::theme::kWhite);
}

}  // namespace kw::generals
