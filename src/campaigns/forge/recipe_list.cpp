/*
 * Lists what can be forged and sends off the order for the chosen recipe. UpdateDuanzao rebuilds
 * the rows from KnownRecipes, and a tap on a row leads to UpdateDuanzaocailiao, which stores the
 * recipe's name and writes out its needs. The choice is kept as a name and not as a row, so it
 * outlives the rows that a rebuild throws away. City gets one column of roomy rows, Base two
 * columns of narrow ones.
 */
#include "campaigns/forge/recipe_list.h"

#include "campaigns/forge/recipes.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/widgets/item_cell.h"
#include "ui/widgets.h"

namespace kw::campaigns {

/// The row of one recipe. Where there is room it also pictures the materials.
class ShangluoduanzaoPref : public ui::ListRow {
public:
    ShangluoduanzaoPref(Recipe shown, bool roomy) : ListRow("ShangluoduanzaoPref"), recipe(std::move(shown)) {
        // Reads the member, because the parameter has already been moved from.
        Add<core::ItemIcon>("bg", roomy ? 52.0f : 36.0f).UpdateShow(recipe.name, recipe.grade);
        Add<ui::Label>("name", recipe.name).Bold().OneLine().Grow();
        if (!roomy) {
            MinHeight(48).Padding(ui::theme::kGap, ui::theme::kTight);
            return;
        }
        for (const auto& [material, count] : recipe.materials) {
            Add<core::ItemIcon>("material", 40.0f).UpdateShow(material, "", count);
        }
    }

    const Recipe recipe;
};

RecipeList::RecipeList(core::Game& game, Place place)
    : Widget("recipes"),
      game_(game),
      place_(place),
      heading_(Add<ui::Label>("caption", "锻造项目", ui::kStrong).Accent()),
      duanzaogrid(Add<ui::List<ShangluoduanzaoPref>>("duanzaogrid", place == Place::Base ? 2 : 1)),
      order_(Add<ui::Parchment>().Add<ui::Row>().MinHeight(60)),
      needs_(order_.Add<ui::Column>().Grow().Gap(0)),
      hint_(needs_.Add<ui::Label>("hint", "点选项目，查看所需材料", ui::kCaption).Muted()),
      duanzaoneedcailiao(needs_.Add<ui::Label>("duanzaoneedcailiao", ui::kCaption)),
      duanzaoneedyinandtong(needs_.Add<ui::Label>("duanzaoneedyinandtong", ui::kCaption).Accent()) {
    duanzaogrid.Content().Gap(7);  // Leaves two columns of whole pixels.
    // The price is written in both places, but only Base shows it.
    duanzaoneedyinandtong.SetShown(place == Place::Base);
    order_.Add<ui::Button>("Duanzao", "锻造", [this] { Duanzao(); }).Main().Width(96);
    duanzaogrid.OnPick([this](ShangluoduanzaoPref& row) { UpdateDuanzaocailiao(row.recipe); });
}

void RecipeList::UpdateDuanzao() {
    duanzaogrid.Clear();
    // The returned vector lives until the loop ends, so its recipes can be moved into the rows.
    for (Recipe& recipe : KnownRecipes(game_.state)) duanzaogrid.Append(std::move(recipe), place_ == Place::City);
    // The new rows know nothing of the earlier choice, so it has to be marked again.
    MarkChoice();
    hint_.Show();
    duanzaoneedcailiao.SetText("");
    duanzaoneedyinandtong.SetText("");
}

void RecipeList::UpdateDuanzaocailiao(const Recipe& recipe) {
    // Must be set before MarkChoice, which compares the rows with it.
    chooseduanzao = recipe.name;
    MarkChoice();
    hint_.Hide();
    duanzaoneedcailiao.SetText(recipe.MaterialsText(game_.state));
    duanzaoneedyinandtong.SetText(recipe.PriceText());
}

void RecipeList::MarkChoice() {
    // Before the first choice the name is empty and matches no recipe, so no row is marked.
    for (ShangluoduanzaoPref* row : duanzaogrid.Rows()) row->SetSelected(row->recipe.name == chooseduanzao);
}

void RecipeList::Duanzao() {
    if (chooseduanzao.empty()) return game_.tips.Add("选择需要锻造的项目");
    // Only the name is sent. The outcome comes as a reply to the same word, which ForgePage
    // handles.
    game_.channel.SetAction2000("shangluoduanzao", chooseduanzao);
}

}  // namespace kw::campaigns
