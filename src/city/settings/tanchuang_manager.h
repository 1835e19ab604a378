#pragma once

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

private:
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
