#pragma once

#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::core {
struct MapInfo;
}

namespace kw::maps {

class MapLog;

/// The page around the exploration map: its conditions, counters, log and buttons. Its owner connects the buttons.
struct MapFrame {
    MapFrame(ui::Node& screen, ui::Action onRetreat);

    /// Shows the map's conditions and counters.
    void Init(const core::MapInfo& map);
    /// The counters only.
    void UpdateShow(const core::MapInfo& map);

    ui::Page& page;
    ui::RoundButton& comments;
    ui::Row& conditions;
    ui::Label& viccon;
    ui::Label& defcon;
    ui::Stack& scenery;
    /// Where the views of the map go, beneath the counters.
    ui::Stack& views;
    ui::Row& counters;
    ui::Label& round;
    ui::Label& podi;
    ui::Label& position;
    ui::RoundButton& rest;
    /// The hint ring around the rest button.
    ui::Sprite& xiaoquanInter;
    MapLog& log;
    ui::Button& bag;
    ui::Button& smallMap;
    ui::Button& nodesMap;
};

}  // namespace kw::maps
