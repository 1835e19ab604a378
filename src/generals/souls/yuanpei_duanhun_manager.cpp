/*
 * Shows one effect item at its present and next level, with the costs of upgrading and the yield
 * of recycling. UpdateShow fills the pop-up and stores the item's full name in daoju, which both
 * commands send. After an upgrade the reply names the item to show next, and after recycling the
 * pop-up closes and the gain is shown. Leaving through YuanpeiduanhunInterBack also asks for the
 * bag's redraw.
 */
#include "generals/souls/yuanpei_duanhun_manager.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/soul_tables.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_cell.h"
#include "generals/souls/soul_rules.h"
#include "generals/souls/soul_views.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using ui::Label;

// These figures and the gold below are only written on the pop-up; no command is held back by
// them.
constexpr int kPointsToUpgrade = 300, kPointsPerLevel = 100;
constexpr int kFirstTierGold = 100'000, kHigherTierGold = 150'000;

}  // namespace

/// An effect at one of its levels.
class EffectLevelBox : public ui::Widget<EffectLevelBox, ui::Plate> {
public:
    // Two boxes of this type stand in one pop-up, so each is given its own widget names.
    struct Names {
        std::string box, effect, stars, description;
    };

    EffectLevelBox(const Names& names, std::string_view caption)
        : Widget(names.box),
          head_(Add<ui::Row>()),
          effect_(head_.Add<Label>(names.effect, ui::kStrong).OneLine()),
          stars_(head_.Add<EffectStars>(names.stars)),
          description_(Add<Label>(names.description, ui::kCaption)) {
        head_.Add<Label>("caption", caption, ui::kCaption).Muted().Grow().RightAligned();
    }

    // The level comes apart from the name, because the caller may want other stars than the name
    // implies.
    void UpdateShow(const std::string& itemName, int level, const core::EffectCatalogue& effects) {
        // "白虎Lv2" is shown as "白虎". Without "Lv", find returns npos and substr keeps the whole
        // name. The grade is still taken from the full name.
        core::ShowGraded(effect_, itemName.substr(0, itemName.find("Lv")), EffectGrade(itemName));
        stars_.UpdateShow(itemName, level);
        description_.SetText(EffectDescription(itemName, effects));
    }

private:
    ui::Row& head_;
    Label& effect_;
    EffectStars& stars_;
    Label& description_;
};

YuanpeiDuanhunManager::YuanpeiDuanhunManager(core::Game& game)
    : game_(game),
      yuanpeiduanhunInter(game.screens.popups.Add<ui::Popup>(
          "yuanpeiduanhunInter", "特效锻魂", "YuanpeiduanhunInterBack", [this] { YuanpeiduanhunInterBack(); })),
      head_(yuanpeiduanhunInter.Body().Add<ui::Row>().Gap(ui::theme::kWide)),
      icon_(head_.Add<core::ItemIcon>()),
      titles_(head_.Add<ui::Column>().Grow().Gap(2)),
      texiaoname(titles_.Add<Label>("texiaoname", ui::kHeading).Accent().OneLine()),
      huishoudesc(titles_.Add<Label>("huishoudesc", ui::kCaption).Muted()),
      current_(yuanpeiduanhunInter.Body().Add<EffectLevelBox>(
          EffectLevelBox::Names{"current", "xiaoguo1", "stars1", "desc"}, "当前")),
      xiaoguog(yuanpeiduanhunInter.Body().Add<EffectLevelBox>(
          EffectLevelBox::Names{"xiaoguog", "xiaoguo2", "stars2", "desc2"}, "下一级")),
      xiaoguomax(yuanpeiduanhunInter.Body().Add<Label>("xiaoguomax", "已达最高等级", ui::kStrong).Accent().Centred()),
      costs_(yuanpeiduanhunInter.Body().Add<ui::Parchment>().Add<ui::Table>("costs", 1, ui::kBody)),
      needhundian(costs_.AddLine("needhundian", "魂点")),
      needgold(costs_.AddLine("needgold", "金币")),
      huishousureinter(yuanpeiduanhunInter.Add<ui::MessagePopup>("huishousureinter", "回收特效", "CloseHSSure")),
      duanhunbtn(yuanpeiduanhunInter.Footer().Add<ui::Button>("duanhunbtn", "锻魂").Main()) {
    // The name is read at the tap, so the command is about the item then on show.
    duanhunbtn.OnTap([this] { game_.channel.SetAction2000("duanhun", daoju); });
    huishousureinter.Asking("CloseHSSure", "Huishou", [this] { game_.channel.SetAction2000("huishouyuanpei", daoju); });
    // The question is put together on opening from the label's present text, for example
    // "回收可获得300魂点，确定要回收吗".
    const auto ask = [this] { huishousureinter.Open(huishoudesc.Text() + "，确定要回收吗"); };
    // The upgrade button was already added in the initialiser list, so this later one is given its
    // place explicitly.
    yuanpeiduanhunInter.Footer().Add<ui::Button>("OpenHSSure", "回收", ask).SetOrder(0);

    game.channel.OnReply("duanhun", [this](const core::Reply& reply) { OnUpgraded(reply); });
    game.channel.OnReply("huishouyuanpei", [this](const core::Reply& reply) { OnRecycled(reply); });
}

void YuanpeiDuanhunManager::OpenYuanpeiDuanhunInter(const core::MapDaoju& item) {
    // Filled before it is shown, so the previous item does not appear.
    UpdateShow(item);
    yuanpeiduanhunInter.Show();
}

void YuanpeiDuanhunManager::UpdateShow(const core::MapDaoju& item) {
    const core::KWManager& state = game_.state;
    // A copy, so the item need not outlive this call.
    daoju = item.name;
    const int level = core::EffectLevelOf(daoju);
    const bool canRise = level < MaxEffectLevel(daoju);

    icon_.UpdateShow(daoju, EffectGrade(daoju), item.num);
    texiaoname.SetText(daoju);
    // An item of level 2 yields (2 + 1) * 100 = 300 points.
    huishoudesc.SetText(fmt::format("回收可获得{}魂点", (level + 1) * kPointsPerLevel));
    // A single-level effect lights only the star of the level above, even once it has reached it.
    current_.UpdateShow(daoju, MaxEffectLevel(daoju) == 1 ? 0 : level, state.effects);
    // The old suffix is cut before the new one is added: "白虎Lv2" becomes "白虎Lv3". At the highest
    // level the box is filled too, but hidden by the next line.
    xiaoguog.UpdateShow(fmt::format("{}Lv{}", daoju.substr(0, daoju.find("Lv")), level + 1), level + 1, state.effects);
    xiaoguog.SetShown(canRise);
    duanhunbtn.SetShown(canRise);
    xiaoguomax.SetShown(!canRise);
    // Held against needed: 120 points read "120/300".
    needhundian.SetText(fmt::format("{}/{}", state.GetDaojuNumByName("魂点"), kPointsToUpgrade));
    needgold.SetText(
        fmt::format("{}/{}", state.userziyuan->gold, core::IsTexiao1(daoju) ? kFirstTierGold : kHigherTierGold));
}

void YuanpeiDuanhunManager::HuishouYuanpei(const core::MapDaoju& item) {
    // Leaves daoju alone. The answer arrives in OnRecycled like that of the pop-up's own button.
    game_.channel.SetAction2000("huishouyuanpei", item.name);
}

void YuanpeiDuanhunManager::YuanpeiduanhunInterBack() {
    yuanpeiduanhunInter.Hide();
    // An upgrade that keeps the pop-up open does not emit this, so the bag catches up when the
    // pop-up closes.
    game_.signals.bagChanged.Emit();
}

void YuanpeiDuanhunManager::OnUpgraded(const core::Reply& reply) {
    if (reply.actionstatus != 1) return;
    const auto upgraded = game_.state.GetDaojuBuyName(reply.pstr2);
    // Showing the upgraded item also renews daoju, so the next tap starts from the new level. If
    // the bag has no item of that name, the pop-up closes.
    upgraded ? UpdateShow(*upgraded) : YuanpeiduanhunInterBack();
}

void YuanpeiDuanhunManager::OnRecycled(const core::Reply& reply) {
    if (reply.actionstatus != 1) return;
    YuanpeiduanhunInterBack();
    game_.tips.OpenBigTip(reply.pstr);
}

}  // namespace kw::generals
