#pragma once

#include <cstddef>
#include <vector>

#include "story/fronts_fwd.h"
#include "story/tutorials/tutorial.h"
#include "ui/widgets/pressable.h"

namespace kw::story {

class KWZhujiemianManager;
class YindaoTaskManager;

/// The screens whose controls the tutorials press.
struct TutorialFronts {
    core::Game& game;
    generals::Generals& generals;
    maps::Maps& maps;
    campaigns::Campaigns& campaigns;
    city::City& city;
    battle::Battle& battle;
    KWZhujiemianManager& scenes;
    YindaoTaskManager& guideTasks;
};

/// The tutorials of the hub, the generals and recruiting.
std::vector<Tutorial> CityTutorials(const TutorialFronts& fronts);
/// Those that announce a feature that the main line has unlocked, and lead to it.
std::vector<Tutorial> UnlockTutorials(const TutorialFronts& fronts);
/// Those of battles and their results.
std::vector<Tutorial> BattleTutorials(const TutorialFronts& fronts);
/// Those of the war-chess boards and their line-ups.
std::vector<Tutorial> BoardTutorials(const TutorialFronts& fronts);

/// Every tutorial.
std::vector<Tutorial> AllTutorials(const TutorialFronts& fronts);

inline ControlOf Fixed(ui::Pressable& control) {
    return [&control] { return &control; };
}

/// The row of a list at that index, while it has one.
template <class List>
ControlOf RowOf(List& list, std::size_t index) {
    return [&list, index]() -> ui::Pressable* {
        const auto& rows = list.Rows();
        return index < rows.size() ? rows[index] : nullptr;
    };
}

/// The tab of recruiting's seal pool.
ControlOf SealTab(generals::ZhaomuManager& recruiting);

}  // namespace kw::story
