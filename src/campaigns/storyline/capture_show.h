#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::campaigns {

class ZhuojiangShowJianglingPref;

/// The generals of a volume who can be captured (zhuojiang), and the one whom the player prefers. The list opens over
/// any screen, since a tutorial may ask for it from the hub.
class CaptureShow {
public:
    CaptureShow(core::Game& game, ui::Node& page);

    void CloseZhuojiangShow();

private:
    void OpenZhuojiangShow(std::string_view list, std::string_view preferred);
    void ShowPoints();

    core::Game& game_;
    ui::Popup& zhuojiangshowInter;
    ui::List<ZhuojiangShowJianglingPref>& zhuojiangshowgrid;
    ui::Table& facts_;
    ui::Label &youxianzhuojiang, &zhaoxiangdiannum;
};

}  // namespace kw::campaigns
