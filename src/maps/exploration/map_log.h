#pragma once

#include <deque>
#include <string_view>

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::maps {

/// The few latest lines of what happened on the map.
class MapLog : public ui::Widget<MapLog> {
public:
    MapLog();

    /// Line `ind` (from 1) of a batch of `max`. The colours are "w", "r" and "y".
    void AddMsg(std::string_view s, std::string_view co, int ind = 1, int max = 1);
    void Clear();

private:
    ui::ScrollView& msggrid;
    std::deque<ui::Label*> msgs;
};

}  // namespace kw::maps
