/*
 * Describes the chosen stage on one sheet that serves storyline chapters and relic floors alike. A
 * tap on a marker calls Open, which records the stage in the shared state. UpdateShow then looks
 * up the battle mode in kRelicLands, and whether a row is found decides between the floor's
 * details and the chapter's.
 */
#include "campaigns/stages/guanqia_desc_manager.h"

#include "base/lookup.h"
#include "campaigns/relics/relic_rules.h"
#include "campaigns/stages/stage_rules.h"
#include "campaigns/stages/zhuxian_guanqia_desc_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::campaigns {

GuanqiaDescManager::GuanqiaDescManager(core::Game& game, ZhuxianGuanqiaDescManager& challenges)
    : StageSheet(game, "guanqiaDesc"),
      shangguzhufu(extras_.Add<ui::Parchment>("shangguzhufu")),
      blessing_(shangguzhufu.Add<ui::Table>("blessing")),
      youshipro(blessing_.AddLine("youshipro", "优势职业")),
      meiricishu(blessing_.AddLine("meiricishu", "每日奖励")),
      gongluebtn(popup.Footer().Add<ui::Button>("gongluebtn", "攻略", [this] { guideAsked.Emit(); })),
      challengesButton_(popup.Footer().Add<ui::Button>("OpenChallenges", "挑战与评级")) {
    gongluebtn.SetOrder(0);
    challengesButton_.SetOrder(0);
    challengesButton_.OnTap([this, &challenges] {
        Back();
        challenges.Open();
    });
}

void GuanqiaDescManager::Open(int stage) {
    // The number is stored first because the calls below take the stage from the state, as
    // FactsOfStage also does for its level.
    game_.state.zhangjienow = stage;
    popup.Show();
    UpdateShow(game_.state.GetCurrentGuanqiaInfo());
}

void GuanqiaDescManager::UpdateShow(std::string_view info) {
    const std::string& kind = game_.state.zhandoutype;
    const RelicLand* land = FindRow(kRelicLands, &RelicLand::kind, kind);
    ShowFacts(FactsOfStage(info, game_.state));
    extras_.SetShown(land != nullptr);
    gongluebtn.SetShown(kind == "jianghun");
    challengesButton_.SetShown(kind == "zhuxian");
    land ? ShowFloor(*land) : ShowChapter();
}

void GuanqiaDescManager::ShowFloor(const RelicLand& land) {
    // piannow counts from 1, so relic 3 is the element at index 2.
    const Relic relic = ElementOr(land.relics, game_.state.piannow - 1);
    pianL.SetText(land.name);
    zhangjiename.SetText(relic.name);
    youshipro.SetText(relic.advantage);
    meiricishu.SetText(game_.state.GetDaojuNumByName(land.dailyCounter));
    ShowStage(relic.sky, relic.lord, "层");
}

ZhangjieClick::ZhangjieClick(int stage, GuanqiaDescManager& description)
    : StageMarker("ZhangjieClick", stage), description_(description) {
    OnTap([this] { OnClick(); });
}

void ZhangjieClick::OnClick() {
    // Taps are ignored while the sheet is up, so zhangjienow cannot move away from the stage being
    // described.
    if (!description_.popup.IsShown()) description_.Open(number);
}

}  // namespace kw::campaigns
