#pragma once

#include "ui/widgets/list.h"

namespace kw::core {
class Portrait;
}

namespace kw::maps {

/// A general of a recommended line-up.
class ZhanqiTonguanJiluWujiangPref : public ui::Widget<ZhanqiTonguanJiluWujiangPref> {
public:
    ZhanqiTonguanJiluWujiangPref();

    /// From "name_level_profession_rarity".
    void UpdateShow(std::string_view info);

private:
    core::Portrait& tx;
    ui::Label& lv;
    ui::Label& wujiangname;
};

}  // namespace kw::maps
