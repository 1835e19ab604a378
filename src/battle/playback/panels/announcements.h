#pragma once

#include <array>
#include <string_view>

#include "ui/fwd.h"
#include "ui/job.h"
#include "ui/widget.h"

namespace kw::core {
struct Game;
struct Message;
}  // namespace kw::core

namespace kw::battle {

/// A team-mate's last message, for five seconds.
class ZhandouDiaFrame : public ui::Widget<ZhandouDiaFrame> {
public:
    ZhandouDiaFrame();

    void ShowDia(const core::Message& message);

private:
    ui::Label& fname;
    ui::Label& dia;
    ui::Job hiding_;
};

/// The texts that come and go over the field: the battle's name, a boss's charge, and what team-mates say.
class Announcements {
public:
    static constexpr float kChargeSeconds = 1;

    Announcements(core::Game& game, ui::Node& screen);

    /// From "title=subtitle".
    void ShowZhanyiName(std::string_view text);
    void OpenXuliTip(std::string_view text);
    /// A message from outside the player's team is not shown.
    void ShowDia(const core::Message& message);
    void Reset();

private:
    void StepBanner(float seconds);

    core::Game& game_;
    ui::Panel& layer_;
    ui::Stack& zhanyinameui;
    ui::Plate& zhanyinameuiframe;
    ui::Label& zhanyinameuiL;
    ui::Stack& xulitip;
    ui::Label& xulitipl;
    std::array<ZhandouDiaFrame*, 3> zhandoudias{};
    ui::Job hidingCharge_;
    float bannerHeight_ = 0, showzhanyinametimer = 0;
};

}  // namespace kw::battle
