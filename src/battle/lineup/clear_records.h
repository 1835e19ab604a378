#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
class ZhanqiGuanqiajiluPref;
struct Game;
}  // namespace kw::core

namespace kw::battle {

/// The pop-up that recommends the line-ups with which others cleared a war-chess stage.
class ClearRecords {
public:
    ClearRecords(core::Game& game, ui::Node& parent);

    void OnClickTonguanJilu();
    void OpenTonguanjilu(std::string_view records);
    void CloseTongguanjilu();

private:
    core::Game& game_;
    ui::Popup& tongguanjiluinter;
    ui::List<core::ZhanqiGuanqiajiluPref>& tonguanjilugrid;
};

}  // namespace kw::battle
