/*
 * Fills one page with a general's stage, stats and skills, and shows the text of one skill at a
 * time. The constructor collects the text labels in lines_ in the order in which CodexSkillLines
 * returns its strings. Showing a general stores him first, because the skill handler reads him
 * from selectedWJ on each tap.
 */
#include "generals/codex/wujiang_desc_manager.h"

#include "core/records/wujiang.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "generals/details/general_sheet.h"
#include "ui/widgets.h"

namespace kw::generals {

WujiangDescManager::WujiangDescManager(core::Game& game)
    : wujiangdescInter(game.screens.kwgame.Add<ui::Page>("wujiangdescInter", "武将情报", "CloseWujiangDesc",
                                                         [this] { CloseWujiangDesc(); })),
      stage_(wujiangdescInter.Top().Add<DetailStage>("dawn")),
      stats_(wujiangdescInter.Body().Add<StatTable>(game.state, StatTable::Style::Codex)),
      skills_(wujiangdescInter.Body().Add<SkillBar>(SkillBar::Names{"Skill1", "Skill2", "Skill3", "Skill4"},
                                                    [this](int number) { SkillClick(number); })),
      description_(wujiangdescInter.Body().Add<ui::Plate>().Fretted().Grow().Add<ui::ScrollView>("description")),
      skilldesclevel(description_.Content().Add<ui::Label>("skilldesclevel", ui::kStrong).Accent()) {
    wujiangdescInter.Body().Gap(16).Padding(ui::theme::kMargin, 16);
    ui::Node& text = description_.Content();
    // The order of these pushes is the contract with CodexSkillLines: description, summary, then
    // the lines for levels 2 to 5, six in all.
    lines_.push_back(&text.Add<ui::Label>("skilldescnp"));
    lines_.push_back(&text.Add<ui::Label>("skilldesc").Ink(ui::theme::kGood));
    text.Add<ui::Divider>();
    for (const char* name : {"skilldesc2", "skilldesc3", "skilldesc4", "skilldesc5"}) {
        lines_.push_back(&text.Add<ui::Label>(name).Muted());
    }
}

// The general must not be null. Sharing ownership keeps him alive for later taps on his skills,
// even if the list he came from is replaced.
void WujiangDescManager::UpdateShowWujiangQingbao(std::shared_ptr<core::Wujiang> general) {
    selectedWJ = std::move(general);
    stage_.UpdateShow(*selectedWJ, selectedWJ->LevelCap());
    stats_.UpdateShow(*selectedWJ);
    skills_.UpdateShow(*selectedWJ);
    // Starts each general on his first skill, so no text of the previous one remains.
    SkillClick(1);
    wujiangdescInter.Show();
}

void WujiangDescManager::CloseWujiangDesc() { wujiangdescInter.Hide(); }

void WujiangDescManager::SkillClick(int num) {
    skills_.Select(num);
    skilldesclevel.SetText(SkillLevelText(*selectedWJ, num));
    // Blank lines are written too, which clears what a skill with more levels left behind.
    for (auto label = lines_.begin(); const std::string& line : CodexSkillLines(*selectedWJ, num)) {
        (*label++)->SetText(line);
    }
    description_.ScrollToStart();
}

}  // namespace kw::generals
