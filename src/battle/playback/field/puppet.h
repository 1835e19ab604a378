#pragma once

#include "ui/art/pictures.h"
#include "ui/widgets/boxes.h"
#include "ui/widgets/sprite.h"

namespace kw::core {
struct ZhandouWujiang;
}

namespace kw::battle {

class Missile;

/// The body of a figure, and all that it acts out. The node is a point between its feet.
class Puppet : public ui::Widget<Puppet> {
public:
    Puppet(core::ZhandouWujiang& unit, bool facesLeft);

    /// Advances the idle cycle, which takes one unit of time, and shows its frame.
    void Breathe(float cycles);
    void ShowAttackFrame(int frame);
    void Tick(float seconds);

    /// Archers and strategists strike from afar.
    bool Shoots() const { return missile_ != nullptr; }
    /// Shows what it shoots at that share of the way to the feet of its target.
    void Shoot(ui::Point target, float share);
    /// Lifts its weapon for a moment, in a glow.
    void Invoke();
    void Flinch(bool critical);
    void Recover();
    /// A ring that spreads from the chest.
    void Radiate(Colour colour);
    void SetCharging(bool charging) { charging_ = charging; }
    void SetShielded(bool shielded) { shield_.SetShown(shielded); }

    void Fall(bool atOnce);
    void Rise();
    bool IsFallingOrRising() const { return posing_.Running(); }
    /// A fallen one shows faintly while it can be chosen for revival.
    void ShowGhost(bool shown);

    /// From the feet to the highest plume or spear tip.
    float Tallness() const { return tallness_; }

    const std::string figure;
    const int atkcount;
    const bool isshangguboss;
    /// Rides, larger and higher, whatever its profession.
    const bool isqibing;

private:
    void ShowFrame(ui::picture::Motion motion, int frame, int frames);
    void Pose(float fallen);
    ui::Sprite& AddOverChest(std::string picture, float side);

    const std::string profession_;
    const int mancount;
    /// 1 when it faces right, else -1.
    const float forward_;
    const float scale_, tallness_;
    ui::Stack& imageg;
    ui::Sprite& wjimage;
    ui::Sprite& shield_;
    Missile* missile_ = nullptr;
    ui::Job posing_;
    /// What is left of an invocation, from 1 to 0.
    float invoking_ = 0;
    float manTimer = 0, chargeTime_ = 0, flinch_ = 0;
    bool charging_ = false;
    std::pair<ui::picture::Motion, int> shownFrame_{};
};

}  // namespace kw::battle
