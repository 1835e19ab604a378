#pragma once

#include <memory>
#include <string>

#include "core/records/map_info.h"
#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::maps {

/// The colour that a node's ground is washed with.
Colour GroundColour(const core::Node& node);
/// What the node's picture is chosen by: its type for a settlement, a mountain or a river, else its name.
const std::string& PictureName(const core::Node& node);
/// Adds the parchment pill that bears a node's name.
ui::Label& AddNodeLabel(ui::Node& cell, std::string name);

/// A cell of the exploration map: fog until it is explored, then its terrain and any host that the army has come near.
class mapnodenewpref : public ui::Widget<mapnodenewpref> {
public:
    mapnodenewpref();

    void UpdateShow(std::shared_ptr<core::Node> n, core::MapCell protagonist);
    /// Draws fog and host again.
    void UpdateShow(core::MapCell protagonist);

    /// From the map as it was opened, so its explored flag is the client's own.
    std::shared_ptr<core::Node> node;

private:
    void AddSmoke();
    void ShowHost();
    void PlayTanhaoAnim();

    ui::Sprite& nodef;
    ui::Sprite& host_;
    ui::Label& nodel;
    ui::Sprite& tanhao;
    ui::Sprite& miwu;
};

}  // namespace kw::maps
