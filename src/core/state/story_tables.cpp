/*
 * Turns the story hub's texts into tables by id and links scenes to their parents, children and
 * characters. InitZhujiemian needs the hub record to be present and replaces the three tables;
 * StoryMarks derives its flags from the hub's current task.
 */
#include "core/state/story_tables.h"

#include "base/lookup.h"
#include "core/records/kw_changjing.h"
#include "core/records/kw_dia_and_choose.h"
#include "core/records/kw_zhujiemian.h"
#include "core/state/kw_manager.h"

namespace kw::core {
namespace {

template <class Record>
using ById = std::map<int, std::shared_ptr<Record>>;

template <class Record>
ById<Record> Index(const Records<Record>& records) {
    // When two records share an id, emplace keeps the first.
    ById<Record> table;
    for (const auto& record : records) table.emplace(record->id, record);
    return table;
}

std::shared_ptr<KWChangjing> ParentOf(const KWChangjing& scene, const ById<KWChangjing>& scenes) {
    const auto parent = scenes.find(scene.lastchangjingid);
    // A parent id of 0 means a top scene, even if some scene has the id 0.
    return scene.lastchangjingid == 0 || parent == scenes.end() ? nullptr : parent->second;
}

/// False for a scene whose parents run in a circle, which no walk of the tree would survive.
bool ReachesTop(const KWChangjing* scene, const ById<KWChangjing>& scenes) {
    // A circle never reaches null, so the walk is cut off after 64 steps; a longer chain is
    // treated like a circle.
    constexpr int kDeepest = 64;
    for (int depth = 0; scene && depth < kDeepest; ++depth) scene = ParentOf(*scene, scenes).get();
    return scene == nullptr;
}

ById<KWChangjing> InitChangjing(std::string_view info) {
    const auto list = ReadNonEmptyRecords<KWChangjing>(info, '.');
    const auto scenes = Index(list);
    for (const auto& scene : list) {
        const auto parent = ParentOf(*scene, scenes);
        // A skipped scene stays in the table and can be found by id, but hangs under no parent.
        if (!parent || !ReachesTop(scene.get(), scenes)) continue;
        scene->lastchangjing = parent;
        parent->ownchangjings.push_back(scene);
    }
    return scenes;
}

void InitNPC(const Records<KWNPC>& npcs, const ById<KWChangjing>& scenes) {
    for (const auto& npc : npcs) {
        // A character whose scene is unknown is left out.
        if (const auto scene = scenes.find(npc->posnum); scene != scenes.end()) scene->second->ownnpcs.push_back(npc);
    }
}

}  // namespace

void InitZhujiemian(KWManager& state) {
    const KWZhujiemian& story = *state.userzhujiemian;
    // All three texts are parsed before the first assignment, so a malformed one throws while the
    // old tables are still whole.
    auto dialogues = Index(ReadNonEmptyRecords<KWDiaAndChoose>(story.diainfo, '.'));
    auto tasks = Index(ReadNonEmptyRecords<KWTask>(story.taskinfo, '.'));
    state.zjmcjs = InitChangjing(story.cjinfo);
    state.zjmdias = std::move(dialogues);
    state.zjmkwtasks = std::move(tasks);
    InitNPC(story.npcs, state.zjmcjs);
}

StoryMarks::StoryMarks(const KWManager& state) {
    // Without a hub the marks keep their initial values.
    if (!state.userzhujiemian) return;
    const KWTask& task = state.userzhujiemian->currenttask;
    market = task.id == 6;
    souls = IsOneOf(task.id, 3, 9);
    awakening = task.id == 11;
    sortie = task.HasConditionType("14");
}

}  // namespace kw::core
