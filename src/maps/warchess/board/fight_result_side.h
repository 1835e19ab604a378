#pragma once

#include <span>

#include "maps/warchess/rules/fight_report.h"
#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
class Portrait;
class ProfessionBadge;
}  // namespace kw::core

namespace kw::maps {

class AdvantageTag;

/// One man's strength during a fight.
class ZhanqiFightinfoHpPref : public ui::Widget<ZhanqiFightinfoHpPref> {
public:
    ZhanqiFightinfoHpPref();

    void UpdateShow(const ZhanqiMan& man);
    void UpdateHp(FightReport::Strength strength);
    /// Lets the strength creep back up to its ceiling.
    void Refill() { isreshping = true; }
    float Ceiling() const { return ceiling_; }

private:
    void StepRefill(float seconds);

    ui::Row& heading_;
    core::ProfessionBadge& probg;
    ui::Label& manname;
    ui::Label& zhanli;
    ui::ProgressBar& bar;
    int fullStrength_ = 0;
    float ceiling_ = 0;
    bool isreshping = false;
};

/// One side of a fight's result: its leader, its morale and its three men.
class FightResultSide : public ui::Widget<FightResultSide> {
public:
    /// The sides are 0 and 1.
    explicit FightResultSide(int side);

    void UpdateShow(const FightReport& report);
    void ShowFrame(const FightReport::Frame& frame);
    /// Says how it fared, and lets its morale sink to what its men have left.
    void ShowOutcome();
    /// A side that did not lose recovers.
    void Refill();

private:
    std::string Named(std::string_view part) const;
    float MoraleOfMen() const;
    void ShowMorale(float share);

    int side_;
    ui::Row& heading_;
    core::Portrait& icon;
    ui::Label& shengfu;
    ui::Column& facts_;
    AdvantageTag& advantage_;
    ui::Label& zhanli;
    ui::Label& dixingnum;
    ui::ProgressBar& shiqibar;
    ui::Group<ZhanqiFightinfoHpPref>& fightinfohpprefs;
    bool recovers_ = false, isdeshiqiing = false;
};

}  // namespace kw::maps
