/*
 * Runs the alliance training panel: four tabs, each showing one drill's level, its present and
 * next effect, and the price of raising it. Opening the panel, changing the tab and a server reply
 * all lead to UpdateLMXunlian, which reads everything afresh from the game state. The upgrade
 * button just sends a request; the display changes when the reply comes.
 */
#include "generals/awakening/alliance_drill_panel.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "generals/awakening/growth_widgets.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

constexpr int kOpeningLevel = 60;
constexpr int kMeritPerLevel = 100;

struct Drill {
    const char *name, *button, *attribute;

    // A level is worth one percentage point: level 5 gives 5%.
    std::string Effect(int level) const { return fmt::format("在联盟相关战斗中，{}提升{}%", attribute, level); }
};

// The name serves as tab caption, as the key under which the level is held and as the argument
// sent to the server, so changing it affects all three. Tabs are added in this order, and the
// selected index is used directly to look up a row.
constexpr auto kDrills = std::to_array<Drill>({
    {"进攻训练", "OnClickLiliangXunliang", "攻击"},
    {"守备训练", "OnClickShoubeiXunliang", "防御"},
    {"统帅训练", "OnClickTongshuaiXunliang", "兵力"},
    {"力量训练", "OnClickQianliXunliang", "暴击伤害"},
});

}  // namespace

AllianceDrillPanel::AllianceDrillPanel(GrowthHost host)
    : host_(host),
      lianmengxunlianinter(host.panels.AddPanel("lianmengxunlianinter", "lianmengxunlianbtn", "训练",
                                                [this] { OnClickLianmengXunlian(); })),
      drills_(lianmengxunlianinter.Gap(ui::theme::kWide).Add<ui::Tabs>("drills", ui::Toggle::Style::Chip)),
      heading_(lianmengxunlianinter.Add<GrowthHeading>("lianmengxunlianlabel", "dangqianlmxllv")),
      lmxldangqianxiaoguo(heading_.AddLine("当前", "lmxldangqianxiaoguo")),
      lmxlnextxiaoguo(heading_.AddLine("下级", "lmxlnextxiaoguo").Ink(ui::theme::kGood)),
      pay_(lianmengxunlianinter.Add<PayRow>("lmxlneedgx", "功勋", "LianmengXunlianLvup", "升级",
                                            [this] { LianmengXunlianLvup(); })) {
    auto& note = lianmengxunlianinter.Add<ui::Parchment>();
    note.Add<ui::Label>("note", "联盟训练消耗功勋，对所有武将生效。", ui::kCaption).Centred();
    // The pay row was created before the note; this moves it after the parchment.
    pay_.BringToFront();
    for (const Drill& drill : kDrills) drills_.AddTab(drill.button, drill.name, [this] { UpdateLMXunlian(); });
    host.game.channel.OnReply("lianmengkejilvup", [this](const core::Reply&) { UpdateLMXunlian(); });
}

void AllianceDrillPanel::OnClickLianmengXunlian() {
    host_.panels.Open(&lianmengxunlianinter);
    // The first tab is selected before the update, which reads the selected index.
    drills_.Select(0);
    UpdateLMXunlian();
}

void AllianceDrillPanel::UpdateChip() {
    host_.panels.ChipOf(lianmengxunlianinter).SetShown(host_.game.state.userziyuan->lv >= kOpeningLevel);
}

void AllianceDrillPanel::UpdateLMXunlian() {
    const Drill& drill = kDrills.at(drills_.Selected());
    const int level = host_.game.state.GetDaojuNumByName(drill.name);
    heading_.UpdateShow(drill.name, fmt::format("lv.{}", level));
    lmxldangqianxiaoguo.SetText(drill.Effect(level));
    lmxlnextxiaoguo.SetText(drill.Effect(level + 1));
    // The price is that of the next level: at level 4 it is 100 * 5 = 500 merit, shown against the
    // merit held.
    pay_.ShowPair(kMeritPerLevel * (level + 1), host_.game.state.GetDaojuNumByName("功勋"));
}

void AllianceDrillPanel::LianmengXunlianLvup() {
    host_.game.channel.SetAction2000("lianmengkejilvup", kDrills.at(drills_.Selected()).name);
}

}  // namespace kw::generals
