/*
 * Declares the owner of the story's managers, which lives as long as they do and hands them out
 * through constant pointers.
 */
#pragma once

#include <memory>

#include "story/fronts_fwd.h"

namespace kw::story {

// Forward declarations are enough for the unique_ptr members, and spare includers the managers'
// headers.
class GuideJumps;
class KaichangBeijingManager;
class KWDiaAndChooseManager;
class KWZhujiemianManager;
class Narration;
class TaskNotices;
class YindaoManager;
class YindaoTaskManager;
class YingxiongqichengManager;

/// Tutorials, guide tasks, the hero departure and the story scenes.
struct Story {
    Story(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns,
          social::Social& social, city::City& city, battle::Battle& battle);
    // Has to stay out of line: an implicit destructor would need the complete types here.
    ~Story();

    // The order of these members is the order of construction, and destruction runs backwards.
    // Keep a manager below those it refers to: tutorials goes before guideTasks and scenes do.
    const std::unique_ptr<KWZhujiemianManager> scenes;      // story/scenes/kw_zhujiemian_manager.h
    const std::unique_ptr<KWDiaAndChooseManager> dialogue;  // story/scenes/kw_dia_and_choose_manager.h
    const std::unique_ptr<Narration> narration;             // story/narration/narration.h
    const std::unique_ptr<KaichangBeijingManager> opening;
    const std::unique_ptr<GuideJumps> jumps;
    const std::unique_ptr<YindaoTaskManager> guideTasks;  // story/guide/yindao_task_manager.h
    const std::unique_ptr<TaskNotices> notices;
    const std::unique_ptr<YingxiongqichengManager> departure;
    const std::unique_ptr<YindaoManager> tutorials;  // story/tutorials/yindao_manager.h
};

}  // namespace kw::story
