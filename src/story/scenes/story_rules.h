#pragma once

#include <map>
#include <memory>
#include <string>

namespace kw::core {
class KWManager;
struct KWChangjing;
struct KWNPC;
struct KWTask;
}  // namespace kw::core

namespace kw::story {

/// The current story task; an empty one before the story has arrived.
core::KWTask CurrentTask(const core::KWManager& state);

/// The NPC being talked to, as the server last described him; null when it has none of that id.
std::shared_ptr<core::KWNPC> CurrentNpc(const core::KWManager& state);

/// Whether someone in the scene, or anywhere below it, has news.
bool HasTanhao(const core::KWChangjing& scene);

/// The record of the one-line dialogue that tells how an NPC feels, and what he likes.
std::string FavourDialogue(const core::KWNPC& npc);

/// An entry of one of the story's tables, or null.
template <class Record>
std::shared_ptr<Record> FindById(const std::map<int, std::shared_ptr<Record>>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace kw::story
