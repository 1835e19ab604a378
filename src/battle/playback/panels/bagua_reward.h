#pragma once

#include <string_view>

#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::core {
class ZhandouResultItem;
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::battle {

/// The choice of a reward that ends a battle in the bagua formation.
class BaguaReward {
public:
    BaguaReward(core::Game& game, ui::Node& screen, ui::Action onLeave);

    /// From "kind|option|option|option".
    void Openbaguajianglichoose(std::string_view text);
    void Close();

private:
    void ShowBaguajiangli(const core::Reply& reply);
    void ShowJade(std::string_view jade);
    void ShowSoul(std::string_view soul);
    void ShowResult(bool shown);

    core::Game& game_;
    ui::Popup& baguajianglichoosebg;
    ui::Column& baguajianglichooseg;
    ui::Label& baguajianglitypedesc;
    ui::Row& baguajianglichoose3x1;
    ui::Column& baguajianglijieguog;
    core::ZhandouResultItem& prize_;
    ui::Column& baguajiangliyu;
    ui::Label& baguajiangliyul;
};

}  // namespace kw::battle
