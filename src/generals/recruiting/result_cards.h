#pragma once

#include <memory>

#include "ui/widgets/boxes.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace kw::core {
struct EffectCatalogue;
struct Game;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

/// A drawn (zhaomu) card. It flies face down, and turns over as its face fades in.
class ZhaomuPrefManager : public ui::Widget<ZhaomuPrefManager> {
public:
    ZhaomuPrefManager(const core::EffectCatalogue& effects, ui::Extent size);

    void Init(std::shared_ptr<const core::Wujiang> drawn);
    /// Flies by that much from where it was dealt.
    void Move(ui::Point way);
    /// Fills the face and turns it up.
    void UpdateShow();

    bool ismove = false, isUp = false, isover = false;

private:
    void Turn(float progress);

    const core::EffectCatalogue& effects_;
    std::shared_ptr<const core::Wujiang> wj;
    /// The general comes as fragments.
    bool issp = false;
    ui::Sprite& glow_;
    ui::Stack& back_;
    ui::Column& al;
    ui::Stack& window_;
    ui::Sprite& picture_;
    ui::Label& ur;
    ui::Label& wujiangname;
    ui::Stars& starG;
    ui::Label& sp;
    ui::Sprite& rim_;
};

/// The view of a draw's cards.
class ResultView : public ui::Widget<ResultView> {
public:
    /// `leave` is called by a tap once every card is up.
    ResultView(core::Game& game, ui::Action leave);

    /// Deals the store's last draw.
    void Zhaomuing();

private:
    void Update();
    bool IsAllzhaomuMoveOver() const;
    bool IsAllZhaomuUpOver() const;

    core::Game& game_;
    ui::Action leave_;
    ui::Stack& table_;
    ui::Label& hint_;
    std::vector<ZhaomuPrefManager*> zhaomulist;
};

}  // namespace kw::generals
