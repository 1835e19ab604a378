#pragma once

#include <array>
#include <memory>

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
struct Achieve;
}

namespace kw::maps {

class ZhanqiChengjiuPref;

/// A band across the screen that fades in, holds, and fades out.
class FadingBanner : public ui::Widget<FadingBanner> {
public:
    FadingBanner(std::string name, float fadeSpeed);

    /// Makes it veil the screen and hold until a press.
    FadingBanner& UntilPressed(ui::Scene& scene);
    /// Starts again from nothing.
    void Play(float holdSeconds, ui::Action onFaded);

    ui::Column& content;

private:
    void Step(float seconds);

    float fadeSpeed_;
    bool isshow = false;
    float secondsToHold_ = 0;
    ui::Action onFaded_;
};

/// The board's three banners: the centre text, a new achievement, and the stars won.
class BoardBanners {
public:
    static constexpr std::string_view kOwnTurn = "我军回合", kEnemyTurn = "敌军回合", kAllyTurn = "友军回合";

    BoardBanners(ui::Node& screen, ui::Scene& scene);

    /// A text that starts with '*' is a victory condition.
    void CenterShow(std::string_view text, ui::Action onFaded);
    void CenterCjShow(const std::shared_ptr<core::Achieve>& achieve, ui::Action onFaded);
    /// From "stars*turns*losses*kind".
    void CenterStarShow(std::string_view info, ui::Action onFaded);
    bool LastSaidOwnTurn() const;
    void Reset();

private:
    FadingBanner& centershow;
    ui::Label& shenglitiaojiantag;
    ui::Label& centershowl;
    FadingBanner& centershowcj;
    ZhanqiChengjiuPref& centershowcjl;
    FadingBanner& centershowstarnum;
    ui::Stars& showstars;
    std::array<ui::Label*, 3> stardescs;
};

}  // namespace kw::maps
