/*
 * Builds the popup that describes a stage and fills it with the picture, the ordinal and name, the
 * demands and the drops. The constructor creates the widgets once; the show methods then write new
 * contents into them, reading the volume and chapter numbers from the game state at each call. A
 * derived sheet calls ShowChapter or ShowStage for the upper part and ShowFacts for the table and
 * the drops, and puts its own rows into extras_ between the two.
 */
#include "campaigns/stages/stage_sheet.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "campaigns/stages/stage_rules.h"
#include "campaigns/storyline/volumes.h"
#include "core/records/soul_tables.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/figure_frames.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_cell.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

ui::List<core::ItemCell>& AddDrops(ui::Column& body) {
    body.Add<ui::Label>("heading", "可能获得", ui::kCaption).Muted().Centred();
    auto& drops = body.Add<ui::List<core::ItemCell>>("drops", 4).WhenEmpty("暂无产出").MinHeight(86).MaxHeight(190);
    drops.Content().Gap(ui::theme::kTight).Justify(ui::Align::Centre);
    return drops;
}

}  // namespace

// The members are bound in the order in which the header declares them, and the later ones are
// added to the earlier ones, so a declaration moved up would use a reference that is not bound
// yet. The same order places the scene, the table, the extras and the drops from top to bottom.
// The callbacks capture this, so the sheet must keep its address for as long as they can run.
StageSheet::StageSheet(core::Game& game, std::string name)
    : popup(game.screens.kwgame.Add<ui::Popup>(std::move(name), "", "Back", [this] { Back(); })),
      game_(game),
      pianL(popup.Title()),
      scene_(popup.Body().Add<ui::Stack>("scene").Height(150).Clipped()),
      foe_(scene_.Add<ui::Sprite>("foe").Size(190, 162).At(ui::Anchor::BottomLeft, -8, 0)),
      heading_(scene_.Add<ui::Column>().Width(130).At(ui::Anchor::Right, -10, 0).Gap(2).Items(ui::Align::Centre)),
      zhangjieIndex(heading_.Add<ui::Label>("zhangjieIndex").Outlined()),
      zhangjiename(heading_.Add<ui::Label>("zhangjiename", ui::kTitle).Accent().Outlined().OneLine()),
      facts_(popup.Body().Add<ui::Parchment>().Add<ui::Table>("facts")),
      needlv(facts_.AddLine("needlv", "需要等级")),
      needliangcao(facts_.AddLine("needliangcao", "消耗粮草")),
      extras_(popup.Body().Add<ui::Column>("extras")),
      drops_(AddDrops(popup.Body())) {
    pianL.Rename("pianL");
    popup.Footer().Add<ui::Button>("Chuzheng", "出征", [this] { Chuzheng(); }).Main();
    game.navigator.backRoad.Add(core::BackStep::StageDescription, popup);
    game.battle.backFromMap.Connect([this] { Back(); });
}

void StageSheet::Back() { popup.Hide(); }

void StageSheet::Chuzheng() { game_.screens.ZhuxianChuzhan(); }

void StageSheet::ShowStage(std::string_view sky, std::string_view figure, std::string_view unit) {
    scene_.SetSkin(ui::picture::Stage(sky));
    foe_.SetPicture(figure.empty() ? "" : core::FigurePicture(figure));
    // A chapter or floor beyond the numerals has no place to name.
    const std::string_view ordinal = GetSTr(game_.state.zhangjienow);
    // With zhangjienow 3 and the unit "章" this gives "第三章".
    zhangjieIndex.SetText(ordinal.empty() ? "" : fmt::format("第{}{}", ordinal, unit));
}

void StageSheet::ShowChapter() {
    // Both numbers count from 1 and the tables from 0: volume 2, chapter 3 reads entries 1 and 2,
    // which are 董卓篇 and 荥阳追击.
    const Volume volume = ElementOr(Volumes(), game_.state.piannow - 1);
    const Chapter chapter = ElementOr(volume.chapters, game_.state.zhangjienow - 1);
    pianL.SetText(volume.name);
    zhangjiename.SetText(chapter.name);
    ShowStage(volume.sky, chapter.foe, "章");
}

void StageSheet::ShowFacts(const StageFacts& facts) {
    needlv.SetText(facts.needlv);
    needliangcao.SetText(facts.grain);
    // Append only adds, so the drops of the stage shown before must go first.
    drops_.Clear();
    for (const std::string& drop : facts.drops) {
        core::ItemCaption caption = core::LabelCaption(drop, game_.state.effects);
        if (!core::IsFourPartName(drop)) caption.text = drop;
        // The common grade has to be in the caption before UpdateShow and FrameColour read it.
        if (!facts.dropGrade.empty()) caption.grade = facts.dropGrade;
        core::ItemCell& cell = drops_.Append();
        cell.itemname.Rename("chanchus");
        cell.UpdateShow(drop, caption);
        const bool isSoulSet = !core::Get2jiantao(drop).empty();
        // Set after UpdateShow, so that the soul picture is the one that stays in the cell.
        if (isSoulSet) cell.bg.icon.SetPicture(ui::picture::Soul(drop, core::FrameColour(caption.grade)));
    }
}

}  // namespace kw::campaigns
