#pragma once

#include <memory>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::maps {

class ZhanqiMap;

/// The preview of a hero-story board, over the line-up that is about to enter it.
class SmallMapPanel {
public:
    explicit SmallMapPanel(core::Game& game);
    ~SmallMapPanel();

    /// Does nothing until a hero-story line-up has brought a board.
    void OpenSmallZhanqiMap();
    void CloseSmallZhanqiMap();

private:
    void OpenLineUp(const core::Reply& reply);

    core::Game& game_;
    ui::Popup& zhanqismallmapinter;
    ui::Stack& zhanqismallmapgrid;
    std::unique_ptr<ZhanqiMap> zhanqimap;
};

}  // namespace kw::maps
