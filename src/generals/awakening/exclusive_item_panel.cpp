/*
 * Shows the exclusive item of the selected general and asks the server to raise it. The chip and
 * the buttons send a word, and `OnReply` passes the answer to the method that reads its format.
 * The answer to the chip's word fills the panel and opens it, while the others redraw what is
 * there. Material and gold for the next step are worked out from the level in the reply.
 */
#include "generals/awakening/exclusive_item_panel.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/resource_bar.h"
#include "generals/awakening/growth_widgets.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

constexpr int kEffects = 4;

// The word is captured as a view, so its text must outlive the button; the callers here pass
// literals.
ui::Action Sender(MyWujiangsManager& screen, std::string_view word) {
    return [&screen, word] { screen.SendForSelected(word); };
}

ui::Label& AddLevel(ui::Row& row) {
    row.Add<ui::Label>("caption", "专属宝物", ui::kStrong).Accent();
    return row.Add<ui::Label>("zhuanshulv", ui::kStrong);
}

}  // namespace

// The chip sends a request instead of opening the panel, which is left to `GaojieJuexing` when the
// reply comes.
ExclusiveItemPanel::ExclusiveItemPanel(GrowthHost host)
    : host_(host),
      gaojiejuexing(host.panels.AddPanel("gaojiejuexing", "OnClickGaojiejuexing", "专属",
                                         Sender(host.screen, "getzhuanshuinfo"))),
      top_(gaojiejuexing.Gap(ui::theme::kTight).Add<ui::Row>()),
      zhuanshulv(AddLevel(top_)),
      zhuanshuyuanzhenglv(top_.Add<ui::Label>("zhuanshuyuanzhenglv", ui::kCaption).RightAligned().Grow()),
      zhuanshustrhp(gaojiejuexing.Add<ui::Label>("zhuanshustrhp").Ink(ui::theme::kGood)),
      effectSheet_(gaojiejuexing.Add<ui::Parchment>().Gap(2)),
      modes_(gaojiejuexing.Add<ui::Row>().Even()),
      pay_(gaojiejuexing.Add<PayRow>("zhuanshulvupneedgold", "金币", "Gaojiejuexinglvup", "升级",
                                     Sender(host.screen, "zhuanshulevelup"))),
      material_(pay_.Add<MaterialNeed>(host.game.state, "zhuanshulvupneedcailiao", "zhuanshulvupneedcailiaonum")) {
    // The row has already built its price and button, so the material is moved to the front.
    material_.Grow().SetOrder(0);
    AddEffects();
    host.game.channel.OnReply(
        {"getzhuanshuinfo", "zhuanshulevelup", "getzhuanshushangluoinfo", "getzhuanshuyuanzhenginfo"},
        [this](const core::Reply& reply) { OnReply(reply); });
}

void ExclusiveItemPanel::AddEffects() {
    // Sets the pointers in `effects_`, which start null, for levels 10, 20, 30 and 40.
    // `ShowEffects` dereferences them, so this has to run before a reply is handled.
    for (int level = 10; ui::Label * &effect : effects_) {
        auto& line = effectSheet_.Add<ui::Row>().Items(ui::Align::Start);
        line.Add<ui::Label>("caption", fmt::format("{}级", level), ui::kCaption).Accent();
        effect = &line.Add<ui::Label>(fmt::format("lv{}xiaoguo", level), ui::kCaption).Grow();
        level += 10;
    }
    modes_.Add<ui::Button>("OnClickShangluoXiaoguo", "上洛效果", Sender(host_.screen, "getzhuanshushangluoinfo"))
        .Compact();
    modes_.Add<ui::Button>("OnClickYuanzhengXiaoguo", "远征效果", Sender(host_.screen, "getzhuanshuyuanzhenginfo"))
        .Compact();
}

void ExclusiveItemPanel::OnReply(const core::Reply& reply) {
    // An empty reply changes nothing. The refresh comes before the drawing, which reads the
    // profession from `selectedWJ`.
    if (reply.pstr.empty() || !host_.screen.RefreshSelectedGeneral()) return;
    if (reply.testpa == "getzhuanshuinfo") {
        GaojieJuexing(reply.pstr);
    } else if (reply.testpa == "zhuanshulevelup") {
        UpdateGaojieJuexing(reply.pstr);
    } else {
        // The shangluo and yuanzheng replies share one format, so both end here.
        UpdateShangluoOrYuanzhengXiaoguo(reply.pstr);
    }
}

void ExclusiveItemPanel::GaojieJuexing(std::string_view info) {
    UpdateGaojieJuexing(info);
    host_.panels.Open(&gaojiejuexing);
}

// Attack and troops arrive in tenths of a percent. "12|35|20|3|a=b=c=d" means level 12, attack
// 3.5% and troops 2%; the next step then needs 15 of 王魄 and 15000 × 12 - 30000 = 150000 gold.
void ExclusiveItemPanel::UpdateGaojieJuexing(std::string_view info) {
    const Fields fields(info, '|');
    const int level = fields.Int(0);
    const std::string attack = FormatFloat(fields.Float(1) / 10);
    const std::string troops = FormatFloat(fields.Float(2) / 10);
    ShowEffects(fields.Cut(4, '='));

    const Material material = ExclusiveItemMaterial(level, host_.screen.selectedWJ->pro);
    core::ShowGraded(zhuanshulv, fmt::format("Lv.{}", level), material.grade);
    zhuanshustrhp.SetText(fmt::format("攻击:+{}%  兵力:+{}%", attack, troops));
    zhuanshuyuanzhenglv.SetText(fmt::format("远征等级:+{}", fields.View(3)));
    material_.ShowNeededFirst(material);
    pay_.price.amount.SetText(LvupzhuanshuNeedGold(level));
}

void ExclusiveItemPanel::UpdateShangluoOrYuanzhengXiaoguo(std::string_view info) {
    const Fields fields(info, '|');
    const std::string_view expeditionLevel = fields.View(1);
    // Replaces the effects and the expedition text, while level, bonuses and costs stay as the
    // last full reply left them.
    ShowEffects(fields.Cut(0, '='));
    zhuanshuyuanzhenglv.SetText(expeditionLevel);
}

void ExclusiveItemPanel::ShowEffects(const Fields& effects) {
    effects.Require(kEffects);
    for (int i = 0; i < kEffects; ++i) effects_[i]->SetText(effects.View(i));
}

}  // namespace kw::generals
