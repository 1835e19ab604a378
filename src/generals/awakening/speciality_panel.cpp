/*
 * Builds the panel where a general's specialities are looked up and raised. Picking a tab or a
 * chip stores a kind in morenzhiyezhuanjing and opens the panel; the redraw then works out the
 * tab, the chips, the effect texts and the cost from that field and the selected general's
 * profession. The upgrade button sends a request and changes nothing itself. The new level appears
 * once the reply has been merged into the state and the panel is drawn again.
 */
#include "generals/awakening/speciality_panel.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "generals/awakening/growth_widgets.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

constexpr int kPerTab = 3;

// Integer division groups the kinds by three: 0 to 2 give tab 0 and 3 to 5 give tab 1. The enum's
// values must therefore stay consecutive and in tab order.
int TabOf(Speciality::Kind kind) { return static_cast<int>(kind) / kPerTab; }

}  // namespace

SpecialityPanel::SpecialityPanel(GrowthHost host)
    : host_(host),
      zhiyezhuanjing(
          host.panels.AddPanel("zhiyezhuanjing", "OnClickZhiyeJichu", "专精", [this] { OnClickZhiyeJichu(); })),
      top_(zhiyezhuanjing.Gap(6).Add<ui::Row>()),
      zhuanjingzhiye(top_.Add<ui::Label>("zhuanjingzhiye", ui::kStrong).Accent().Grow()),
      tabs_(top_.Add<ui::Tabs>("zhiyezhuanjingtype", ui::Toggle::Style::Chip).Grow()),
      names_(zhiyezhuanjing.Add<ui::Tabs>("specialities", ui::Toggle::Style::Chip)),
      heading_(zhiyezhuanjing.Add<GrowthHeading>("currentzhuanjing", "currentzhuanjinglv")),
      zhuanjingcurrentxiaoguo(heading_.AddLine("当前", "zhuanjingcurrentxiaoguo")),
      zhuanjingnextxiaoguo(heading_.AddLine("下级", "zhuanjingnextxiaoguo").Ink(ui::theme::kGood)),
      materials_(zhiyezhuanjing.Add<MaterialPair>(
          host.game.state, std::array{"zhuanjingneedcailiao1", "zhuanjingneedcailiaonum1", "zhuanjingneedcailiao2",
                                      "zhuanjingneedcailiaonum2"})),
      pay_(zhiyezhuanjing.Add<PayRow>("zhuanjingneedgold", "荣誉", "OnClickZhuanjingLvUp", "升级",
                                      [this] { OnClickZhuanjingLvUp(); })) {
    tabs_.AddTab("OnClickZhiyeJichu", "基础", [this] { OnClickZhiyeJichu(); });
    tabs_.AddTab("OnClickZhiyeZhuanjing", "进阶", [this] { OnClickZhiyeZhuanjing(); });
    // The chips start without captions because the names depend on the profession. Each handler
    // captures a place rather than a kind, so the same three chips serve both tabs.
    for (int place = 0; place < kPerTab; ++place) {
        auto& chip =
            names_.AddTab(fmt::format("OnClickZhuanjing{}", place + 1), "", [this, place] { Open(KindAt(place)); });
        chip.Caption().Rename(fmt::format("zhiyezhuanjing{}", place + 1));
    }
    host.game.channel.OnReply("zhuanjingshengji", [this](const core::Reply& reply) {
        // Merge first: the redraw below reads the level and the stock from the state.
        host_.game.state.WujiangChanges(reply.pstr4);
        UpdateShowZhiyeInter();
        host_.game.tips.Add(reply.pstr);
    });
}

void SpecialityPanel::Open(Speciality::Kind kind) {
    // Must be set before the redraw, which derives both the tab and the kinds on its chips from
    // it.
    morenzhiyezhuanjing = kind;
    host_.panels.Open(&zhiyezhuanjing);
    UpdateShowZhiyeInter();
}

Speciality::Kind SpecialityPanel::KindAt(int place) const {
    // With kind 4 in view the tab is 1, so place 2 gives 1 * 3 + 2 = 5.
    return static_cast<Speciality::Kind>(TabOf(morenzhiyezhuanjing) * kPerTab + place);
}

void SpecialityPanel::UpdateShowZhiyeInter() {
    if (!host_.screen.RefreshSelectedGeneral()) return;
    const std::string& pro = host_.screen.selectedWJ->pro;
    zhuanjingzhiye.SetText(pro + "职");
    tabs_.Select(TabOf(morenzhiyezhuanjing));
    for (int place = 0; place < kPerTab; ++place) {
        const std::string name = Speciality(pro, KindAt(place)).Name();
        names_.Tab(place).Caption().SetText(name);
        // An empty name means that the profession has nothing at this place, so the chip is
        // hidden.
        names_.Tab(place).SetShown(!name.empty());
        if (KindAt(place) == morenzhiyezhuanjing) names_.Select(place);
    }
    UpdateCurrenZhuanjing({pro, morenzhiyezhuanjing});
}

void SpecialityPanel::UpdateCurrenZhuanjing(const Speciality& czj) {
    // A speciality's level is kept as an item count under its name: a count of 3 is shown as Lv.3,
    // and the next effect is read for level 4.
    const int level = host_.game.state.GetDaojuNumByName(czj.Name());
    const Cost cost = czj.CostFrom(level);
    heading_.UpdateShow(czj.Name(), fmt::format("Lv.{}", level));
    zhuanjingcurrentxiaoguo.SetText(czj.GetZhuanjingXiaoguoByZhuanjingNameAndLv(level));
    zhuanjingnextxiaoguo.SetText(czj.GetZhuanjingXiaoguoByZhuanjingNameAndLv(level + 1));
    materials_.UpdateShow(cost);
    pay_.ShowPair(host_.game.state.userziyuan->rongyu, cost.price);
}

void SpecialityPanel::OnClickZhuanjingLvUp() {
    if (!host_.screen.RefreshSelectedGeneral()) return;
    const std::string& pro = host_.screen.selectedWJ->pro;
    const std::string name = Speciality(pro, morenzhiyezhuanjing).Name();
    host_.game.channel.SetAction2000("zhuanjingshengji", fmt::format("{},{}", name, pro));
}

}  // namespace kw::generals
