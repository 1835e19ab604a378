/*
 * Draws the chain buttons and the task rows of the guide. Both are refilled through UpdateShow
 * from a record. The chain button keeps its record, so that whoever handles the pick can tell
 * which chain was meant; the row keeps only whether its task is running, which decides between its
 * two actions.
 */
#include "story/guide/guide_rows.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/records/yindao_task_chain.h"
#include "story/guide/bonus_view.h"
#include "story/guide/guide_rules.h"

namespace kw::story {
namespace {

using Style = ui::Button::Style;

struct TaskLook {
    std::string_view status, caption;
    Style style;
    float opacity;
};

// One look for each status. Locked and claimed tasks, on which nothing is left to do for now, are
// both plain and faded.
constexpr TaskLook kTaskLooks[] = {{status::kLocked, "锁定", Style::Plain, 0.6f},
                                   {status::kRunning, "立即前往", Style::Main, 1},
                                   {status::kClaimable, "领取", Style::Reward, 1},
                                   {status::kClaimed, "已领取", Style::Plain, 0.6f}};

}  // namespace

YindaoTypeClick::YindaoTypeClick() : Widget("YindaoTypeClick", ""), tanhao(Add<ui::Badge>("tanhao")) {
    Caption().Rename("chainname");
}

void YindaoTypeClick::UpdateShow(std::shared_ptr<core::YindaoTaskChain> c) {
    // The argument is empty after the move, so the lines below read the member.
    chain = std::move(c);
    SetCaption(chain->chainname);
    SetLocked(IsLocked(*chain));
    tanhao.SetShown(HasButtonBadge(*chain));
}

YindaoTaskPref::YindaoTaskPref(const core::EffectCatalogue& effects, ui::Action jump, ui::Action claim)
    : Widget("YindaoTaskPref"),
      texts_(Add<ui::Column>().Grow().Gap(2)),
      heading_(texts_.Add<ui::Row>()),
      tname(heading_.Add<ui::Label>("tname", ui::kStrong).Accent().OneLine()),
      tnum(heading_.Add<ui::Label>("tnum", ui::kCaption).Muted().OneLine()),
      desc(texts_.Add<ui::Label>("desc", ui::kCaption)),
      bonus_(texts_.Add<BonusView>("bonusname", "bonusnum", effects, 30)),
      button_(Add<ui::Button>("GetBonus", "领取").Compact().Width(96)) {
    button_.Caption().Rename("btnlabel");
    // Wired once for the life of the row. running_ is read at the tap, so a row refilled with
    // another task needs no new handler; any status but running leads to the claim.
    button_.OnTap([this, jump = std::move(jump), claim = std::move(claim)] { running_ ? jump() : claim(); });
}

void YindaoTaskPref::UpdateShow(const std::shared_ptr<core::YindaoTask>& t) {
    running_ = t->status == status::kRunning;
    tname.SetText(t->name);
    tnum.SetText(fmt::format("({}/{})", t->num, t->nummax));
    desc.SetText(t->desc);
    bonus_.UpdateShow(t->bonus);
    button_.SetLocked(t->status == status::kLocked);
    // A status that is not in the table leaves the caption, style and opacity as they were.
    if (const TaskLook* look = FindRow(kTaskLooks, &TaskLook::status, t->status)) {
        button_.SetCaption(look->caption);
        button_.SetStyle(look->style);
        SetOpacity(look->opacity);
    }
}

}  // namespace kw::story
