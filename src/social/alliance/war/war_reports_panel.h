#pragma once

#include "base/fields.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Zhanbao;
}  // namespace kw::core

namespace kw::social {

class LmzZhanbaoPref;

/// The reports of the war's battles, to replay or to share.
class WarReportsPanel {
public:
    WarReportsPanel(core::Game& game, ui::Node& page);

private:
    enum class Filter { All, Attacks, Defences };

    void OpenLmzZhanbao(std::string_view text);
    void UpdateShowZhanbao(Filter filter);

    core::Game& game_;
    Records<core::Zhanbao> zbinfo;
    ui::Popup& zhanbaoInter;
    ui::Tabs& filters_;
    ui::List<LmzZhanbaoPref>& zhanbaoGrid;
};

}  // namespace kw::social
