#pragma once

namespace kw::core {

class KWManager;

/// Builds the story's dialogues, scenes and tasks from the held whole record. A bad list leaves all three as they were.
void InitZhujiemian(KWManager& state);

/// Where the current story task sends the player.
struct StoryMarks {
    bool market = false, souls = false, awakening = false, sortie = false;

    explicit StoryMarks(const KWManager& state);
};

}  // namespace kw::core
