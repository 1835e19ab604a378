#pragma once

#include <string_view>

#include "base/signal.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::city {

/// The city's two small pop-ups (tanchuang): the settings with the gift code, and the rules of gathering.
class TanchuangManager {
public:
    explicit TanchuangManager(core::Game& game);

    void OpenShezhi();
    void OpenCaiji();

    /// The player wants to see the battle report of that id, or to join the players' group.
    Signal<std::string_view> reportAsked;
    Signal<> groupAsked;

private:
    void AddReportLookup();
    void CloseCaiji();
    void OnclickYinxiao();
    void OnClickduihuan();
    void OnRedeemed(const core::Reply& reply);
    void ShowSound();

    core::Game& game_;
    ui::Node& zhedang;
    ui::Popup& caiji;
    ui::Popup& shezhi;
    ui::Label& id;
    ui::RoundButton& yinxiao;
    ui::InputField& chatinput;
};

}  // namespace kw::city
