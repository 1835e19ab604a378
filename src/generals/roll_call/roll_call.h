#pragma once

#include <optional>

#include "base/fields.h"
#include "generals/roll_call/wheel_rules.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {

class DianjiangSuipianPref;
class WheelFace;

/// The roll call (dianjiang): a light runs round a wheel of fragments until the player, or the time, stops it.
class RollCall {
public:
    explicit RollCall(core::Game& game);

    void Dianjiang();

private:
    enum class Phase { Idle, Running, Stopped, AwaitingPrizes, Listed };

    void AnswerReplies();
    void Open(std::string_view slots);
    void Close();

    void Update(float seconds);
    void DrainBar(float seconds);
    void MoveLight(float seconds);
    void StepLight(int direction);

    void DianjiangStart();
    void DianjiangSure();
    void StopOnSlot();
    void DianjiangMore(int steps);
    void ShowDianjiangSuipian();

    core::Game& game_;
    ui::Panel& dianjiangInter;
    WheelFace& wheel_;
    ui::Column& desk_;
    ui::ProgressBar& dianjiangSlider;
    ui::Label& dianjiangtext;
    ui::Parchment& legend_;
    ui::List<DianjiangSuipianPref>& dianjiangGrid;
    /// Under the prizes: any tap closes the wheel then.
    ui::Label& hint_;

    Phase dianjiangstatus = Phase::Idle;
    int dianjiangindex = 0;
    /// The bonus steps still to make; negative ones go back.
    int bunosNum = 0;
    float djTimer = 0, djspd = 1;
    /// The seconds until the prizes are listed.
    float wTimer = 0;
    /// None until the server has named this spin's prizes.
    std::optional<Records<WheelFragment>> djsuipians;
};

}  // namespace kw::generals
