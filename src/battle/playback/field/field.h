#pragma once

#include <string_view>
#include <vector>

#include "base/signal.h"
#include "battle/playback/field/skill_backdrop.h"
#include "battle/playback/field/zhandou_wujiang_manager.h"

namespace kw::battle {

struct Match;

/// The ground and the figures on it, and the readings of an action that concern all of them.
class Field {
public:
    /// `atzero` is the track of the action bar.
    Field(core::Game& game, const Match& match, ui::Panel& ground, ui::Node& atzero);

    void ShowGround();
    void Post(std::vector<Posting> units);
    void Clear();
    /// Removes the figures at the '_' list of positions, then adds the '_' list of units.
    void UpdateInit(std::string_view units, std::string_view places);
    void Tick(float seconds);

    /// Null for an empty place, where `FigureAt` throws MalformedText.
    Figure* GetZDWJMByPoscode(int pos) const;
    Figure& FigureAt(int pos) const;
    bool IsBusy() const;
    bool IsAnyoneFalling() const;
    /// A skill's name is on show, which every strike waits for.
    bool IsAnnouncing() const;

    // An entry that names an empty place is skipped.
    void UpdateHp(const core::ZhandouAction& action);
    void UpdateAt(const core::ZhandouAction& action);
    void UpdateBuffs(const core::ZhandouAction& action);
    /// A blow lands: shows the action's effects and buffs.
    void HitOver(const core::ZhandouAction& action);

    /// Dims the ground and every figure but these, until the strikes are over.
    void UpdateAttackAnzhi(const std::vector<Figure*>& lit);
    void UpdateAttackcengci(Figure& attacker) { attacker.BringToFront(); }
    bool IsDimmed() const;
    /// The jolt of a critical hit.
    void Shake();

    const Match& match;
    ui::Node& atzero;
    std::vector<Figure*> wujiangs;
    /// The player's general who acted last, or null.
    Figure* nwj = nullptr;

    Signal<Figure&> tapped, lookedUp;
    Signal<Figure&> joined;
    /// A figure is about to leave the field.
    Signal<Figure&> leaving;
    /// The buffs of the figures were replaced; it gives those of position 6 as they came.
    Signal<const std::vector<core::Buff>&> bossBuffsRead;

private:
    void Remove(Figure& figure);
    /// Nearer figures cover farther ones, and so do the markers of those who act sooner.
    void OrderByDepth();
    void OrderMarkers();

    core::Game& game_;
    ui::Panel& ground_;
    ui::Panel& anzhibg;
    ui::Panel& wjcontainer;
    ui::Job shaking_;
    bool striking_ = false;

public:
    ui::Node& tipLayer;
    SkillBackdrop backdrop;
};

}  // namespace kw::battle
