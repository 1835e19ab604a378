/*
 * Shows the player's tactics and technology as a list with a panel of details, above them his
 * profession levels. The data comes from the manager's status, so a tap shows the tab at once,
 * without waiting for a reply. Picking a row opens the details, and their button sends the chosen
 * item's name. The reply brings a new status, from which the rows, the levels and the open details
 * are filled again.
 */
#include "campaigns/conquest/base/training_tab.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// The name picks the picture, `label` names the widget, and `counter` is the item whose number in
// the status is the level.
struct Profession {
    const char *name, *label, *counter;
};

constexpr std::array kProfessions{Profession{"枪", "qianglv", "枪职等级"}, Profession{"剑", "jianlv", "剑职等级"},
                                  Profession{"骑", "qilv", "骑职等级"}, Profession{"弓", "gonglv", "弓职等级"},
                                  Profession{"策", "celv", "策职等级"}};

constexpr LevelDetails::Names kDetails{.panel = "xunliandesc",
                                       .title = "xunlianname",
                                       .button = "XunlianLvup",
                                       .costItems = {"caption", "xunlianzhiye1", "xunlianzhiye2"},
                                       .costAmounts = {"xunliantongxiaohao", "xunlianxiaohao1", "xunlianxiaohao2"}};

// Returns the labels in the order of kProfessions; UpdateXunlian relies on this when it uses one
// index for both.
std::vector<ui::Label*> AddProfessionLevels(ui::Column& tab) {
    ui::Row& row = tab.Add<ui::Plate>().Add<ui::Row>().Justify(ui::Align::Stretch).Gap(ui::theme::kTight);
    row.Add<ui::Label>("caption", "职业等级", ui::kCaption).Muted();
    std::vector<ui::Label*> levels;
    for (const Profession& profession : kProfessions) {
        ui::Row& cell = row.Add<ui::Row>().Gap(ui::theme::kTight);
        cell.Add<ui::Sprite>("profession", ui::picture::Profession(profession.name)).Size(26);
        levels.push_back(&cell.Add<ui::Label>(profession.label).Accent().OneLine());
    }
    return levels;
}

}  // namespace

TrainingTab::TrainingTab(TaofaManager& manager, ConquestBase& base)
    : manager_(manager),
      base_(base),
      held_([&manager](std::string_view item) { return manager.status.GetShangluoItemNum(item); }),
      xunlian(base.AddTab("xunlian", "OnClickXunlian", "训练", [this] { OnClickXunlian(); })),
      professionLevels_(AddProfessionLevels(xunlian)),
      rows_(xunlian.Add<ui::List<ShangluoXunlianPref>>("xunliangrid").WhenEmpty("暂无可训练的项目")),
      xunliandesc(xunlian.Add<LevelDetails>(kDetails, [this] { XunlianLvup(); })),
      xunliandangqianxiaoguo(xunliandesc.AddLine("xunliandangqianxiaoguo", "当前效果")),
      xunlianxiaoguo(xunliandesc.AddLine("xunlianxiaoguo", "下级效果")),
      xunliantiaojian(xunliandesc.AddLine("xunliantiaojian", "升级条件")) {
    rows_.OnPick([this](ShangluoXunlianPref& row) { UpdateShowShangluoXunlianDesc(row.item); });
    manager.OnText("shangluoxunlianlvup", [this](const core::Reply& reply) {
        manager_.UpdateZiyuanUI(ConquestStatus(reply.pstr));
        // Comes after the manager has taken the new status, which both this and the lookup below
        // read. The item is fetched again by name so that the details show its new level and match
        // one of the new rows.
        UpdateXunlian();
        if (choosexunlian) UpdateShowShangluoXunlianDesc(manager_.status.GetShangluoItem(choosexunlian->name));
    });
}

void TrainingTab::OnClickXunlian() {
    base_.ShowTab(xunlian);
    UpdateXunlian();
    // The rows have just been rebuilt, so none is selected and the details start closed.
    xunliandesc.Hide();
}

void TrainingTab::UpdateXunlian() {
    rows_.Clear();
    for (const auto& item : manager_.status.items) {
        // One list holds both types; OfTraining reads their entries differently.
        if (IsOneOf(item->type, "keji", "bingfa")) rows_.Append(item, LevelStep::OfTraining(*item), held_);
    }
    // held_ counts items in the conquest status, and a profession's level is kept there as such a
    // count.
    for (std::size_t index = 0; index < kProfessions.size(); ++index) {
        professionLevels_[index]->SetText(held_(kProfessions[index].counter));
    }
}

void TrainingTab::UpdateShowShangluoXunlianDesc(std::shared_ptr<ShangluoItem> item) {
    choosexunlian = item;
    xunliandesc.SetShown(item != nullptr);
    if (!item) return;
    // Compares pointers, so the item must be one that the present rows were built from.
    for (ShangluoXunlianPref* row : rows_.Rows()) row->SetSelected(row->item == item);
    const LevelStep step = LevelStep::OfTraining(*item);
    xunliandesc.title.SetText(fmt::format("{} lv.{}", item->name, item->num));
    // At level 3 of 5 this line shows the effect of level 3 and the next one that of level 4.
    xunliandangqianxiaoguo.SetText(CurrentEffect(*item));
    // At the top the step is the last one taken, whose effect the line above already shows, so
    // there is no next effect and no cost is due.
    xunlianxiaoguo.SetText(item->IsAtTop() ? "无" : step.effect);
    xunliantiaojian.SetText(step.condition);
    xunliandesc.ShowCosts(step, held_, !item->IsAtTop());
}

void TrainingTab::XunlianLvup() {
    if (choosexunlian) manager_.game.channel.SetAction2000("shangluoxunlianlvup", choosexunlian->name);
}

}  // namespace kw::campaigns
