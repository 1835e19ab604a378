/*
 * Keeps one pop-up and refills it for whichever talent is opened. Open stores the talent's name;
 * Refresh looks that name up in the store again and hands the result to UpdateShow, so no talent
 * record is held between calls. The upgrade button only sends a request, and the new level appears
 * when Refresh runs after the store has been updated.
 */
#include "generals/talents/talent_details.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/zhujue_tianfu_tree_node.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/item_cell.h"
#include "ui/art/pictures.h"
#include "ui/widgets/page.h"

namespace kw::generals {
namespace {

constexpr int kPrerequisiteRows = 3;
constexpr Colour kMet{0.01f, 1, 0};

}  // namespace

// The group is declared first in the struct, so it exists before the icon and the labels are added
// to it.
TalentDetails::Cost::Cost(ui::Node& parent, const std::string& name)
    : group(parent.Add<ui::Row>(name + "g")),
      icon(group.Add<core::ItemIcon>("icon", 44)),
      item(group.Add<ui::Label>(name).Grow().OneLine()),
      counts(group.Add<ui::Label>(name + "num")) {}

void TalentDetails::Cost::UpdateShow(const TalentNeed* need, const core::KWManager& state) {
    group.SetShown(need != nullptr);
    if (!need) return;
    const int held = state.GetDaojuNumByName(need->name);
    icon.UpdateShow(need->name, core::BagCaption(need->name, state.effects).grade);
    item.SetText(need->name);
    // The needed amount comes first: 3/10 means that 3 are needed and 10 are held. Red shows only
    // when held is the smaller.
    counts.SetText(fmt::format("{}/{}", need->amount, held));
    counts.SetColour(held < need->amount ? ui::theme::kRed : ui::theme::kWhite);
}

TalentDetails::TalentDetails(ui::Node& parent, core::Game& game)
    : game_(game),
      tianfudescInter(
          parent.Add<ui::Popup>("tianfudescInter", "天赋", "CloseTianfuDescInter", [this] { CloseTianfuDescInter(); })),
      heading_(tianfudescInter.Body().Add<ui::Row>()),
      icon_(heading_.Add<ui::Sprite>("icon").Size(56)),
      tianfuname(heading_.Add<ui::Label>("tianfuname", ui::kStrong).Accent().Grow().OneLine()),
      tianfulv(heading_.Add<ui::Label>("tianfulv")),
      tianfudesc(tianfudescInter.Body().Add<ui::Plate>().Add<ui::Label>("tianfudesc")),
      tianfudesc2g(tianfudescInter.Body().Add<ui::Plate>("tianfudesc2g").Gap(2)),
      tianfulv2(tianfudesc2g.Add<ui::Label>("tianfulv2", ui::kCaption).Accent()),
      tianfudesc2(tianfudesc2g.Add<ui::Label>("tianfudesc2", ui::kCaption)),
      qianzhis(tianfudescInter.Body().Add<ui::Plate>("qianzhis").Gap(2)),
      cailiao1(tianfudescInter.Body(), "cailiao1"),
      cailiao2(tianfudescInter.Body(), "cailiao2") {
    qianzhis.Add<ui::Label>("caption", "前置条件", ui::kCaption).Accent();
    // The rows are made once and reused, so a talent can show at most this many prerequisites.
    for (int i = 0; i < kPrerequisiteRows; ++i)
        qianzhils.push_back(&qianzhis.Add<ui::Label>("qianzhils", ui::kCaption));
    tianfudescInter.Footer().Add<ui::Button>("Nodelevelup", "升级", [this] { Nodelevelup(); }).Main();
}

void TalentDetails::Open(std::string_view talentName) {
    currentnode = talentName;
    tianfudescInter.Show();
    Refresh();
}

// This also ends an Open for a name that the store lacks: the pop-up is shown and at once hidden.
void TalentDetails::Refresh() {
    const auto talent = game_.state.GetTianfutree(currentnode);
    talent ? UpdateShow(*talent) : CloseTianfuDescInter();
}

void TalentDetails::CloseTianfuDescInter() { tianfudescInter.Hide(); }

void TalentDetails::UpdateShow(const Talent& talent) {
    icon_.SetPicture(ui::picture::Skill(talent.name));
    tianfuname.SetText(talent.name);
    tianfulv.SetText(LevelText(talent.lv, talent.lvmax));

    const TalentTexts texts = Describe(talent);
    tianfudesc.SetText(texts.now);
    // Without a next text the whole plate goes. The texts of a skill leave nextLevel empty, so
    // there only the heading goes and the lines stay.
    tianfudesc2g.SetShown(texts.next.has_value());
    tianfulv2.SetText(texts.nextLevel);
    tianfulv2.SetShown(!texts.nextLevel.empty());
    tianfudesc2.SetText(texts.next.value_or(""));

    // At the top level there is nothing left to pay for, so the list stays empty and neither row
    // gets an item.
    const auto costs = talent.lv < talent.lvmax ? CostsOf(talent) : std::vector<TalentNeed>();
    cailiao1.UpdateShow(ElementAt(costs, 0), game_.state);
    cailiao2.UpdateShow(ElementAt(costs, 1), game_.state);

    const std::vector<Prerequisite> lines = PrerequisitesOf(talent, game_.state);
    qianzhis.SetShown(!lines.empty());
    // The loop runs over the rows and not over the lines, so that rows left from a talent with
    // more prerequisites are emptied and hidden.
    for (int i = 0; ui::Label * row : qianzhils) {
        const Prerequisite line = ElementOr(lines, i++);
        row->SetShown(!line.text.empty());
        row->SetText(line.text);
        row->SetColour(line.met ? kMet : ui::theme::kWhite);
    }
}

void TalentDetails::Nodelevelup() { game_.channel.SetAction2000("tianfutreelvup", currentnode); }

}  // namespace kw::generals
