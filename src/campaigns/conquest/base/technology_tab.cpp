/*
 * Shows the alliance's technology as a list with a panel of details, and sends donations and
 * level-ups. A tap on the tab just sends a request; its reply brings the list, and Openkeji then
 * shows the tab. Later replies replace lianmengitems as a whole, which closes the details and
 * rebuilds the rows. choosekeji shares ownership of the chosen record, so its name can still be
 * looked up after the old list is gone.
 */
#include "campaigns/conquest/base/technology_tab.h"

#include "base/lookup.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

/// Any number of this many digits fits the server's integers.
constexpr int kAmountDigits = 9;

constexpr LevelDetails::Names kDetails{.panel = "kejidesc",
                                       .title = "choosekejiname",
                                       .button = "KejiLvup",
                                       .costItems = {"caption", "caption", "caption"},
                                       .costAmounts = {"kejitongxiaohao", "kejiyinxiaohao", "kejichengchidianxiaohao"}};

// Drops whatever isn't a digit, so "12a3" becomes "123". The text is written back only if
// something was erased, so an edit of plain digits leaves the field untouched.
void KeepDigits(ui::InputField& field) {
    std::string text = field.Text();
    if (std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; }) > 0) field.SetText(text);
}

}  // namespace

// The initializers follow the order of the members: keji must exist before the widgets added to
// it, and kejidesc before its line. held_ counts things in the player's bag, whereas the training
// tab counts in the conquest status.
TechnologyTab::TechnologyTab(TaofaManager& manager, ConquestBase& base)
    : manager_(manager),
      base_(base),
      held_([&manager](std::string_view item) { return manager.game.state.GetDaojuNumByName(item); }),
      keji(base.AddTab("keji", "OnClickKeji", "科技", manager.Sends("getlianmengkeji"))),
      donations_(keji.Add<ui::Plate>()),
      rows_(keji.Add<ui::List<ShangluoXunlianPref>>("kejigrid").WhenEmpty("暂无联盟科技")),
      kejidesc(keji.Add<LevelDetails>(kDetails, [this] { KejiLvup(); })),
      kejixiaoguo(kejidesc.AddLine("kejixiaoguo", "效果")) {
    AddDonation("juanxiantong", "Juanzengtong", "捐献铜");
    AddDonation("juanxianyin", "Juanzengyin", "捐献银");
    rows_.OnPick([this](ShangluoXunlianPref& row) { UpdateShowShangluoKejiDesc(row.item); });

    manager.OnText("getlianmengkeji", [this](const core::Reply& reply) { Openkeji(reply.pstr); });
    manager.OnText("shangluokejilvup", [this](const core::Reply& reply) {
        UpdateLianmengKeji(reply.pstr);
        // The update above has closed the details and replaced the records, so the choice is
        // looked up again by name and shown with its new values.
        if (choosekeji) UpdateShowShangluoKejiDesc(GetLianmengItem(choosekeji->name));
    });
    // A donation changes two things: pstr carries the status for the manager, and pstr2 the
    // alliance's list.
    manager.OnText({"juanxiantong", "juanxianyin"}, [this](const core::Reply& reply) {
        manager_.UpdateZiyuanUI(ConquestStatus(reply.pstr));
        UpdateLianmengKeji(reply.pstr2);
    });
}

// The button's action keeps `word` as a bare pointer, so callers must pass a literal or other text
// that outlives the button.
void TechnologyTab::AddDonation(const char* word, const char* buttonName, const char* caption) {
    ui::Row& row = donations_.Add<ui::Row>();
    ui::InputField& amount = row.Add<ui::InputField>(word, "输入捐给联盟的数量").Limit(kAmountDigits).Grow();
    amount.OnChange([&amount] { KeepDigits(amount); });
    const auto donate = [this, word, &amount] { manager_.game.channel.SetAction2000(word, amount.Text()); };
    row.Add<ui::Button>(buttonName, caption, donate).Width(110);
}

void TechnologyTab::Openkeji(std::string_view info) {
    UpdateLianmengKeji(info);
    base_.ShowTab(keji);
}

void TechnologyTab::UpdateLianmengKeji(std::string_view info) {
    lianmengitems = ReadRecords<ShangluoItem>(info, '_');
    kejidesc.Hide();
    UpdateKeji();
}

void TechnologyTab::UpdateKeji() {
    rows_.Clear();
    for (const auto& item : lianmengitems) {
        // Records of other types stay in lianmengitems, where GetLianmengItem can find them, but
        // get no row.
        if (item->type == "keji") rows_.Append(item, LevelStep::OfTechnology(*item), held_);
    }
}

std::shared_ptr<ShangluoItem> TechnologyTab::GetLianmengItem(std::string_view name) const {
    return FindRecord(lianmengitems, &ShangluoItem::name, name);
}

void TechnologyTab::UpdateShowShangluoKejiDesc(std::shared_ptr<ShangluoItem> item) {
    choosekeji = item;
    kejidesc.SetShown(item != nullptr);
    if (!item) return;
    // Rows are compared by pointer, not by name, so the item must come from the current list for
    // its row to be marked.
    for (ShangluoXunlianPref* row : rows_.Rows()) row->SetSelected(row->item == item);
    const LevelStep step = LevelStep::OfTechnology(*item);
    kejidesc.title.SetText(item->name);
    kejixiaoguo.SetText(step.effect);
    kejidesc.ShowCosts(step, held_, true);
}

void TechnologyTab::KejiLvup() {
    if (choosekeji) manager_.game.channel.SetAction2000("shangluokejilvup", choosekeji->name);
}

}  // namespace kw::campaigns
