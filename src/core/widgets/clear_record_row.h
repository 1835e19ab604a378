#pragma once

#include <string_view>

#include "core/widgets/general_card.h"
#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {

/// A general of another player's line-up: "name_level_profession_rarity".
class ZhanqiTonguanJiluWujiangPref : public ui::Widget<ZhanqiTonguanJiluWujiangPref, GeneralCard> {
public:
    ZhanqiTonguanJiluWujiangPref();

    void UpdateShow(std::string_view s);
};

/// Who cleared a stage, and with whom: "…,name,level,…,…,…,general|general…".
class ZhanqiGuanqiajiluPref : public ui::Widget<ZhanqiGuanqiajiluPref> {
public:
    ZhanqiGuanqiajiluPref();

    void UpdateShow(std::string_view jilu);

protected:
    ui::Row& head_;
    ui::Label& n;

private:
    ui::Label& lv;
    ui::Group<ZhanqiTonguanJiluWujiangPref>& grid;
};

}  // namespace kw::core
