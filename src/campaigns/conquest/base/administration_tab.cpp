/*
 * Runs the administration tab of the conquest base: explorations, taxes, the exploration shop and
 * the forging recipes. The buttons only send requests; the numbers change when a reply brings a
 * new status. Each reply handler hands that status to the manager and then calls UpdateNeizheng,
 * which redraws the tab from the manager's status. An exploration also opens a pop-up with what
 * was found.
 */
#include "campaigns/conquest/base/administration_tab.h"

#include <fmt/format.h>

#include "campaigns/forge/recipe_list.h"
#include "core/shell/tips.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_cell.h"
#include "ui/art/pictures.h"
#include "ui/scene.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// These two limits are fixed here, while the limit of ordinary explorations is read from the
// status.
constexpr int kMostAdvancedExplorations = 5, kMostTaxes = 3;

}  // namespace

/// The row of one offer in the exploration shop.
class ShangluoTansuoShopPref : public ui::ListRow {
public:
    explicit ShangluoTansuoShopPref(core::Game& game)
        : ListRow("ShangluoTansuoShopPref"),
          game_(game),
          icon_(Add<core::ItemIcon>("bg", 40.0f)),
          equipname(Add<ui::Label>("equipname").OneLine().Grow()),
          needgold(Add<ui::Label>("needgold", ui::kCaption).Accent()) {
        MinHeight(52).Padding(ui::theme::kGap, ui::theme::kTight);
        Add<ui::Button>("Buy", "购买", [this] { Buy(); }).Compact();
    }

    void UpdateShow(const std::shared_ptr<ExplorationOffer>& offer) {
        // The grade is given to the icon as well as to the name, so both are drawn from the same
        // offer.
        icon_.UpdateShow(offer->name, offer->grade);
        core::ShowGraded(equipname, offer->name, offer->grade);
        needgold.SetText("金x" + offer->price);
    }

private:
    // The request names the goods by the text on the label, so that text has to stay the plain
    // offer name; a prefix or an amount added for display would be sent too.
    void Buy() { game_.channel.SetAction2000("shangluobuy", equipname.Text()); }

    core::Game& game_;
    core::ItemIcon& icon_;
    ui::Label& equipname;
    ui::Label& needgold;
};

// AddErrand uses errands_, and AddShopHeading uses neizheng and manager_, so these must be
// initialised before the labels those helpers return. The order of the calls also sets the layout
// from top to bottom: errands, shop heading, shop, recipes.
AdministrationTab::AdministrationTab(TaofaManager& manager, ConquestBase& base)
    : manager_(manager),
      base_(base),
      neizheng(base.AddTab("neizheng", "OnClickNeizheng", "内政", [this] { OnClickNeizheng(); })),
      errands_(neizheng.Add<ui::Row>().Even()),
      explorations_(AddErrand("tansuonum", "Tansuo", "探索", manager.Sends("shangluotansuo", "探索"))),
      advancedExplorations_(
          AddErrand("gaojitansuonum", "gaojiTansuo", "高级探索", manager.Sends("shangluotansuo", "高级探索"))),
      taxes_(AddErrand("zhengshuinum", "Zhengshui", "征税", manager.Sends("shangluozhengshui"))),
      gold_(AddShopHeading()),
      shop_(neizheng.Add<ui::List<ShangluoTansuoShopPref>>("tansuogrid").WhenEmpty("暂无货物").Grow(3)),
      recipes_(neizheng.Add<RecipeList>(manager.game, RecipeList::Place::Base).Grow(4)),
      gettip(manager.taofa.Add<ui::Popup>("gettip", "探索所得")),
      find_(gettip.Body().Add<ui::Sprite>("find").Size(72).Aligned(ui::Align::Centre)),
      gettiplabel(gettip.Body().Add<ui::Label>("gettiplabel", ui::kHeading).Centred()) {
    gettip.Body().Add<ui::Label>("hint", "点击任意处关闭", ui::kCaption).Muted().Centred();
    // Listens to the whole scene and not just the pop-up, so a release anywhere closes it. The
    // find opens on the server's reply, after the tap that asked for it.
    manager.game.scene.released.Connect([this](ui::Point) { gettip.Hide(); });
    AddReplies();
}

// Builds one plate with a count above its button and returns the count, the only part that
// UpdateNeizheng rewrites. The plate goes into the shared row, so the errands stand in the order
// of the calls.
ui::Label& AdministrationTab::AddErrand(std::string countName, std::string buttonName, std::string_view caption,
                                        ui::Action onTap) {
    ui::Plate& plate = errands_.Add<ui::Plate>();
    plate.Padding({8, 8, 4, 8}).Gap(0);
    ui::Label& count = plate.Add<ui::Label>(std::move(countName), ui::kStrong).Accent().Centred().OneLine();
    plate.Add<ui::Button>(std::move(buttonName), caption, std::move(onTap)).Compact();
    return count;
}

ui::Label& AdministrationTab::AddShopHeading() {
    ui::Row& heading = neizheng.Add<ui::Row>();
    heading.Add<ui::Label>("caption", "探索商店", ui::kStrong).Accent().Grow();
    heading.Add<ui::Label>("caption", "持有金", ui::kCaption).Muted();
    ui::Label& gold = heading.Add<ui::Label>("neizhengjin").OneLine();
    heading.Add<ui::Button>("RefreshShangluotansuo", "刷新", manager_.Sends("shangluorefresh")).Compact();
    return gold;
}

void AdministrationTab::AddReplies() {
    // The status comes second here, as the first text names the find. The manager gets it before
    // UpdateNeizheng runs, since that method reads the manager's status and would otherwise draw
    // the old counts.
    manager_.OnText("shangluotansuo", [this](const core::Reply& reply) {
        manager_.UpdateZiyuanUI(ConquestStatus(reply.pstr2));
        OpenTip(reply.pstr);
        UpdateNeizheng();
    });
    // Refreshing and buying bring nothing but the status, so it is in the first text, unlike in
    // the other two handlers.
    manager_.OnSuccess({"shangluorefresh", "shangluobuy"}, [this](const core::Reply& reply) {
        manager_.UpdateZiyuanUI(ConquestStatus(reply.pstr));
        UpdateNeizheng();
    });
    manager_.OnSuccess("shangluozhengshui", [this](const core::Reply& reply) {
        manager_.UpdateZiyuanUI(ConquestStatus(reply.pstr2));
        // The message is optional: an empty one adds no tip, but the status is still applied and
        // the tab redrawn.
        if (!reply.pstr.empty()) manager_.game.tips.Add(reply.pstr);
        UpdateNeizheng();
    });
}

void AdministrationTab::OnClickNeizheng() {
    // The tab is redrawn each time it is chosen, so changes made while another tab was open are
    // picked up.
    base_.ShowTab(neizheng);
    UpdateNeizheng();
}

void AdministrationTab::UpdateNeizheng() {
    const auto count = [this](std::string_view name) { return manager_.status.GetShangluoItemNum(name); };
    // Each line shows used over allowed, so two taxes levied read "2/3".
    explorations_.SetText(fmt::format("{}/{}", count("探索次数"), count("最大探索次数")));
    advancedExplorations_.SetText(fmt::format("{}/{}", count("高级探索次数"), kMostAdvancedExplorations));
    taxes_.SetText(fmt::format("{}/{}", count("征税次数"), kMostTaxes));
    gold_.SetText(count("金"));
    // The game is passed along because each row needs it to send its purchase.
    shop_.Show(manager_.status.tansuos, manager_.game);
    recipes_.UpdateDuanzao();
}

// The one text serves as picture name, caption and key for the grade, so it has to be the bare
// item name. The view points into the reply and is used only during this call.
void AdministrationTab::OpenTip(std::string_view s) {
    find_.SetPicture(ui::picture::Item(s));
    gettiplabel.SetText(s);
    core::ChangeColor(gettiplabel, FindGrade(s));
    gettip.Show();
}

}  // namespace kw::campaigns
