/*
 * Lets the player choose a dungeon in two steps, a kind and then a floor. currentlei and
 * currentceng hold the choice for the page, while the kind's codes and the floor number go into
 * the shared game state. Both steps end in ShowChoice, which redraws from these and then emits
 * changed. UpdateShowLeis must fill the buttons before a kind can be picked.
 */
#include "social/teams/dungeon_picker.h"

#include "core/records/team.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/state/kw_manager.h"
#include "core/widgets/portrait.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "social/teams/team_rules.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr std::string_view kCoopFloors[] = {"初级", "中级", "高级"};

}  // namespace

/// The button of a kind of dungeon.
class TeamLeiClick : public ui::ListRow {
public:
    TeamLeiClick() : ListRow("TeamLeiClick") { MinHeight(58).Padding(6).Gap(6); }

    void UpdateShow(const DungeonKind* shown) {
        kind = shown;
        Add<core::Portrait>("portrait", 46).UpdateShow(kind->keeper);
        Add<ui::Label>("name", kind->name).Bold().OneLine().Grow();
    }

    const DungeonKind* kind = nullptr;
};

DungeonPicker::DungeonPicker(core::Game& game, ui::Page& page)
    : game_(game),
      stage_(page.Top().Add<ui::Stack>().Height(368).Skin(ui::picture::Battlefield("night")).Clipped()),
      keeper_(stage_.Add<core::WujiangUIPref>("keeper", 1.2f).StandAt({120, 344})),
      plate_(stage_.Add<ui::Plate>().Fretted().Width(160).Gap(2).At(ui::Anchor::Right, -ui::theme::kMargin)),
      leiname(plate_.Add<ui::Label>("leiname", ui::kTitle).Accent().Centred().OneLine()),
      currentmapL(plate_.Add<ui::Label>("currentmapL").Centred().OneLine()),
      leigrid(page.Body().Add<ui::Group<TeamLeiClick>>("leigrid", 3)),
      floors_(page.Body().Add<ui::Stack>().Grow().Skin("skin/well")),
      hint_(floors_.Add<ui::Label>("hint", "请选择今日开放的副本").Muted()),
      noxielicengs(floors_.Add<ui::Tabs>("noxielicengs", ui::Toggle::Style::Chip)),
      xielicengs(floors_.Add<ui::Tabs>("xielicengs", ui::Toggle::Style::Chip)) {
    stage_.Add<ui::Divider>().Dock(ui::Anchor::Bottom);
    AddFloors();
    leigrid.OnPick([this](TeamLeiClick& button) {
        if (!game_.guard.IsFriendInterActive()) ChooseKind(*button.kind);
    });
}

void DungeonPicker::AddFloors() {
    // A floor's button is named after its number.
    const auto add = [this](ui::Tabs& group, int floor, const std::string& caption) {
        // The caption is copied into the lambda, as it must last as long as the tab. Floor n sits
        // at index n - 1, on which Tab and Select below rely.
        group.AddTab(std::to_string(floor), caption, [this, floor, caption] { ChooseFloor(floor, caption); });
    };
    for (int floor = 1; floor <= kMostFloors; ++floor)
        add(noxielicengs, floor, core::DungeonName("", std::to_string(floor)));
    for (int floor = 0; const std::string_view caption : kCoopFloors) add(xielicengs, ++floor, std::string(caption));
    for (ui::Tabs* group : {&noxielicengs, &xielicengs}) {
        group->AsGrid(3).Gap(ui::theme::kGap, 0).Padding(ui::theme::kGap).Dock(ui::Anchor::Top);
    }
}

// The day must offer at least one kind, since the first one's keeper is drawn.
void DungeonPicker::UpdateShowLeis() {
    const auto kinds = KindsOfDay(game_.state.GetNowTime().DayOfWeek());
    leigrid.Show(kinds);
    currentlei = nullptr;
    currentceng.clear();
    leiname.SetText("今日副本");
    keeper_.Init(core::Wujiang::Figure(kinds.front()->keeper), "onlyidle");
    ShowChoice();
}

const std::string& DungeonPicker::Chosen() const { return currentmapL.Text(); }

// Picking the same kind again keeps the floor. Between two kinds that are not coop, floor 2
// survives where 3 are open and floor 5 does not. Moving to a coop kind clears it because open is
// then 0, and moving away from one clears it in any case.
void DungeonPicker::ChooseKind(const DungeonKind& kind) {
    core::KWManager& state = game_.state;
    state.zhandoutype = kind.zhandoutype;
    state.piannow = kind.piannow;
    // Coop kinds use the other group of tabs, so 0 hides this whole group. With 3 open floors,
    // indices 0 to 2 are shown.
    const int open = kind.IsCoop() ? 0 : kind.OpenFloors(state);
    for (int floor = 0; floor < kMostFloors; ++floor) noxielicengs.Tab(floor).SetShown(floor < open);
    // The floor stays chosen only where the new kind has opened it too.
    if (currentlei != &kind && (!currentlei || currentlei->IsCoop() || state.zhangjienow > open)) currentceng.clear();

    currentlei = &kind;
    leiname.SetText(kind.name);
    keeper_.Init(core::Wujiang::Figure(kind.keeper), "attack");
    for (TeamLeiClick* button : leigrid.Rows()) button->SetSelected(button->kind == &kind);
    ShowChoice();
}

void DungeonPicker::ChooseFloor(int floor, std::string_view caption) {
    if (!game_.guard.IsFriendInterActive()) {
        game_.state.zhangjienow = floor;
        currentceng = caption;
    }
    // Runs for a refused pick too, so that Select marks the floor still chosen.
    ShowChoice();
}

void DungeonPicker::ShowChoice() {
    hint_.SetShown(!currentlei);
    xielicengs.SetShown(currentlei && currentlei->IsCoop());
    noxielicengs.SetShown(currentlei && !currentlei->IsCoop());
    for (ui::Tabs* group : {&noxielicengs, &xielicengs})
        group->Select(currentceng.empty() ? -1 : game_.state.zhangjienow - 1);
    // The floor tabs stay hidden until a kind is chosen, so currentlei is set whenever currentceng
    // is not empty.
    currentmapL.SetText(currentceng.empty() ? "" : std::string(currentlei->name) + currentceng);
    currentmapL.SetShown(!currentceng.empty());
    // Comes last, so that listeners find the new text through Chosen.
    changed.Emit();
}

}  // namespace kw::social
