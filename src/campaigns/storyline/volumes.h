#pragma once

#include <span>
#include <string_view>

namespace kw::core {
class KWManager;
}

namespace kw::campaigns {

struct Chapter {
    std::string_view name, foe;
};

/// A volume (pian) of the storyline, with the names of its button and of its road of chapters.
struct Volume {
    std::string_view name, button, panel, sky;
    std::span<const Chapter> chapters;
};

std::span<const Volume> Volumes();

/// The stars of a chapter, counted from 0, of the open volume at the chosen difficulty.
int GetSTarnumByZhangjie(const core::KWManager& state, int chapterIndex);

}  // namespace kw::campaigns
