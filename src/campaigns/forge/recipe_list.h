#pragma once

#include "ui/fwd.h"
#include "ui/widgets/boxes.h"

namespace kw::core {
struct Game;
}

namespace kw::campaigns {

class ShangluoduanzaoPref;
struct Recipe;

/// The recipes, the materials of the chosen one and the forge button.
class RecipeList : public ui::Widget<RecipeList, ui::Column> {
public:
    /// The conquest base has less room than the city's page, and also shows the price.
    enum class Place { City, Base };

    RecipeList(core::Game& game, Place place);

    /// Rebuilds the list and empties the labels; the choice stays.
    void UpdateDuanzao();

private:
    void UpdateDuanzaocailiao(const Recipe& recipe);
    void MarkChoice();
    void Duanzao();

    core::Game& game_;
    const Place place_;
    std::string chooseduanzao;

    ui::Label& heading_;
    ui::List<ShangluoduanzaoPref>& duanzaogrid;
    ui::Row& order_;
    ui::Column& needs_;
    ui::Label& hint_;
    ui::Label& duanzaoneedcailiao;
    ui::Label& duanzaoneedyinandtong;
};

}  // namespace kw::campaigns
