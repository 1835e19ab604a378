#pragma once

#include <string_view>

#include "core/widgets/general_card.h"
#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
struct Game;
}

namespace kw::battle {

/// A general of another player's line-up: "name_level_profession_rarity".
class ZhanqiTonguanJiluWujiangPref : public ui::Widget<ZhanqiTonguanJiluWujiangPref, core::GeneralCard> {
public:
    ZhanqiTonguanJiluWujiangPref();

    void UpdateShow(std::string_view s);
};

/// Who cleared a stage, and with whom: "…,name,level,…,…,…,general|general…".
class ZhanqiGuanqiajiluPref : public ui::Widget<ZhanqiGuanqiajiluPref> {
public:
    ZhanqiGuanqiajiluPref();

    void UpdateShow(std::string_view jilu);

private:
    ui::Row& head_;
    ui::Label& n;
    ui::Label& lv;
    ui::Group<ZhanqiTonguanJiluWujiangPref>& grid;
};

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
    ui::List<ZhanqiGuanqiajiluPref>& tonguanjilugrid;
};

}  // namespace kw::battle
