#pragma once

#include <memory>

#include "ui/fwd.h"

namespace kw::core {
class MapDaojuClick;
struct Game;
struct MapDaoju;
struct Reply;
}  // namespace kw::core

namespace kw::maps {

class MapLog;

/// The bag of map items, from which treasure maps are used.
class MapBag {
public:
    MapBag(core::Game& game, ui::Node& screen, MapLog& log);

    void Open();
    void DaojuBack();
    bool IsOpen() const;

private:
    void UpdateDaoju();
    void Choose(const core::MapDaojuClick& chosen);
    void UseDaoju();
    void DropDaoju();
    void OnUsed(const core::Reply& reply);

    core::Game& game_;
    MapLog& log_;
    ui::Popup& daoju;
    ui::Label& daojunum;
    ui::List<core::MapDaojuClick>& daojuGrid;
    ui::Column& daojudescg;
    ui::Label& daojudesc;
    std::shared_ptr<core::MapDaoju> currentdaoju;
};

}  // namespace kw::maps
