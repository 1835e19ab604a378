#pragma once

#include "city/hub/plaque.h"
#include "ui/widgets/button.h"

namespace kw::core {
struct Game;
}

namespace kw::city {

struct Unlock;

/// The places of the hub that hold buttons.
struct HubPlaces {
    ui::Node& corner;   ///< In the header.
    ui::Node& scene;    ///< The drawn city.
    ui::Node& economy;  ///< The end of the line under the jobs.
    ui::Node& dock;
};

/// Every way out of the hub, and which of them the player has earned. What each does is in entry_actions.cpp.
class KWGameMainTectShow {
public:
    KWGameMainTectShow(const HubPlaces& places, core::Game& game);

    /// Shows or locks each feature by the player's progress and level.
    void UpdateShowJiesuoBtn();
    /// Shows the buttons that are decided once, on entering the game.
    void ShowEntryButtons();
    void HiddenOrShowZxtasktip();

    // The groups that the story shows and hides.
    ui::Node& zhuyaobtns;  ///< The dock.
    ui::Node& ciyaobtns;   ///< Both sides of the tower: the next two.
    ui::Node& ciyaobtns2;
    ui::Node& ciyaobtns3;
    ui::Node& ciyaobtn;  ///< Roll call and dispatch.

    // In the header.
    ui::RoundButton& mail;
    ui::RoundButton& settings;

    // Left of the tower.
    ui::RoundButton& zhanqiyxqc;           ///< Guide tasks.
    ui::RoundButton& yingxiongqichengbtn;  ///< The hero's journey.
    ui::RoundButton& friends;
    ui::RoundButton& gallery;
    ui::RoundButton& storyHub;
    ui::RoundButton& forge;

    // Right of it.
    ui::RoundButton& events;
    ui::RoundButton& rankings;
    ui::RoundButton& arena;
    ui::RoundButton& team;
    ui::RoundButton& rollCall;
    ui::RoundButton& dispatch;

    // On the wall.
    Plaque& zhanyibtn;
    Plaque& heroStories;
    Plaque& mainLine;
    Plaque& trials;
    Plaque& garrison;

    // In the yard.
    Plaque& zhaomubtn;
    Plaque& shopbtn;
    Plaque& lianbingbtn;
    Plaque& alliance;
    ui::RoundButton& guanlibtn;
    ui::RoundButton& chat;
    /// The banner that names the next chapter of the main line.
    ui::Pressable& zxtasktip;

    // Under the jobs.
    ui::Button& bonuses;
    ui::Button& caijibtn;

    // In the dock.
    ui::RoundButton& wujiangbtn;
    ui::RoundButton& daojubtn;
    ui::RoundButton& chuzhengbtn;
    ui::RoundButton& tianfubtn;
    ui::RoundButton& tasks;

private:
    ui::Node& AddLocker(Plaque& plaque, std::string name, const Unlock& rule);

    core::Game& game_;
    ui::Label& nextChapter_;
    ui::Node& firstSteps_;
    ui::Node& yxzlocker;
    ui::Node& zhudilocker;
    ui::Node& lilianlocker;
    ui::Node& lianmenglocker;
};

}  // namespace kw::city
