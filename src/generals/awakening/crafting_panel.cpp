/*
 * Makes a beast's material of one grade from the grade below, in a number that the player sets.
 * Choosing a recipe stores its index, shows what is held of the material used and of the one made,
 * and resets the number to 1. The stepper changes the number and with it the price, and the button
 * sends product and number. Held counts are read when a recipe is chosen or the panel is opened.
 */
#include "generals/awakening/crafting_panel.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/resource_bar.h"
#include "generals/awakening/growth_widgets.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using core::Userziyuan;

struct Recipe {
    const char* button;
    const Beast& beast;
    /// Of the material that it makes, from the grade below.
    int grade;
    // Pointers to members let a row name its two counters, while the object that holds them is
    // fetched at drawing time.
    int Userziyuan::*made;
    int Userziyuan::*used;
    int gold;

    std::string Product() const { return beast.MaterialName(grade); }
};

// A row's position is its index in `chips_` and its value in `hechengtype`. The last four use up
// what the first four make, at ten times the gold.
constexpr Recipe kRecipes[] = {
    {"OnClickHCLonglinzhongji", kDragon, 2, &Userziyuan::longlinz, &Userziyuan::longlind, 1200},
    {"OnClickHCGuikezhongji", kTortoise, 2, &Userziyuan::guikez, &Userziyuan::guiked, 1200},
    {"OnClickHCHuzhaozhongji", kTiger, 2, &Userziyuan::huzhaoz, &Userziyuan::huzhaod, 1200},
    {"OnClickHCFengyuzhongji", kBird, 2, &Userziyuan::fengyuz, &Userziyuan::fengyud, 1200},
    {"OnClickHCLonglingaoji", kDragon, 3, &Userziyuan::longling, &Userziyuan::longlinz, 12000},
    {"OnClickHCGuikegaoji", kTortoise, 3, &Userziyuan::guikeg, &Userziyuan::guikez, 12000},
    {"OnClickHCHuzhaogaoji", kTiger, 3, &Userziyuan::huzhaog, &Userziyuan::huzhaoz, 12000},
    {"OnClickHCFengyugaoji", kBird, 3, &Userziyuan::fengyug, &Userziyuan::fengyuz, 12000},
};

}  // namespace

CraftingPanel::CraftingPanel(GrowthHost host)
    : host_(host),
      cailiaohechengG(host.panels.AddPanel("cailiaohechengG", "OnClickCailiaoHecheng", "合成",
                                           [this] { OnClickCailiaoHecheng(); })),
      recipes_(cailiaohechengG.Add<ui::Grid>("recipes", 4).Gap(ui::theme::kTight, 0)),
      materials_(cailiaohechengG.Add<MaterialPair>(
          host.game.state, std::array{"cailiaohecheng1", "ncailiaohecheng1", "cailiaohecheng2", "ncailiaohecheng2"})),
      stepper_(cailiaohechengG.Add<ui::Row>()),
      cailiaohechengnum(stepper_.Add<ui::Label>("cailiaohechengnum", ui::kHeading).Centred().MinWidth(52)),
      pay_(cailiaohechengG.Add<PayRow>("needmoney", "金币", "JuexingcailiaoHC", "合成",
                                       [this] { JuexingcailiaoHC(); })) {
    AddRecipes();
    // The pair already holds its two materials, so position 1 puts the arrow between them.
    materials_.Gap(16).Add<ui::Sprite>("arrow", "icon/arrow").Size(22).Tinted(ui::theme::kGold).SetOrder(1);
    // The initialisers have already added the number label, so the caption and the minus button
    // are moved in front of it.
    stepper_.Add<ui::Label>("caption", "合成数量").Muted().Grow().SetOrder(0);
    stepper_.Add<ui::RoundButton>("DelNum", "icon/minus", [this] { SetNumber(number_ - 1); }).SetOrder(1);
    stepper_.Add<ui::RoundButton>("AddNum", "icon/plus", [this] { SetNumber(number_ + 1); });
}

void CraftingPanel::AddRecipes() {
    for (int index = 0; const Recipe& recipe : kRecipes) {
        // Takes the index by value, as the loop goes on changing it. The toggle's own state is
        // ignored, so a tap on the chosen chip chooses it again.
        const auto choose = [this, index](bool) { JuexingHecheng(index); };
        chips_.push_back(&recipes_.Add<ui::Toggle>(recipe.button, recipe.Product(), choose));
        ++index;
    }
}

void CraftingPanel::OnClickCailiaoHecheng() {
    host_.panels.Open(&cailiaohechengG);
    JuexingHecheng(hechengtype);
}

void CraftingPanel::JuexingHecheng(int recipe) {
    hechengtype = recipe;
    for (ui::Toggle* chip : chips_) chip->SetChecked(chip == chips_[recipe]);
    const Recipe& chosen = kRecipes[recipe];
    const Userziyuan& held = *host_.game.state.userziyuan;
    materials_.first.ShowHeld(chosen.beast.MaterialName(chosen.grade - 1), held.*chosen.used);
    materials_.second.ShowHeld(chosen.Product(), held.*chosen.made);
    // Has to follow the change of `hechengtype`, because it also writes the price of that recipe.
    SetNumber(1);
}

void CraftingPanel::SetNumber(int number) {
    number_ = std::max(number, 1);
    cailiaohechengnum.SetText(number_);
    // Multiplied in 64 bits: 12000 gold times 200000 pieces is 2.4 billion, more than a 32-bit int
    // holds.
    pay_.price.amount.SetText(std::int64_t{kRecipes[hechengtype].gold} * number_);
}

void CraftingPanel::JuexingcailiaoHC() {
    const std::string arguments = fmt::format("{},{}", kRecipes[hechengtype].Product(), number_);
    host_.game.channel.SetAction2000("juexingcailiaohecheng", arguments);
}

}  // namespace kw::generals
