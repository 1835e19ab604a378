#pragma once

#include "app/sample/sample.h"
#include "ui/widgets.h"

namespace kw::core {
struct Game;
}

namespace kw::app::sample {

/// Registers and logs in by itself, creates a role if it is asked to, then enters the game.
class RegisterTest : public ui::Popup {
public:
    RegisterTest(Sample& sample, core::Game& game);

    void Register();

private:
    void RegistCallback(const net::ActionResult& result);
    void LoginCallback(const net::ActionResult& result);
    void CreateRole();
    void CreateRoteCallback(const net::ActionResult& result);
    void Inquiry();
    void EnterGame();

    Sample& sample_;
    core::Game& game_;
    ui::InputField& ipt;
};

}  // namespace kw::app::sample
