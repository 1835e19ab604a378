#pragma once

#include "maps/warchess/board/zhanqi_map_manager.h"
#include "maps/warchess/chapters/hero_story.h"
#include "maps/warchess/chapters/hero_story_panel.h"
#include "maps/warchess/chapters/main_line_panel.h"
#include "maps/warchess/chapters/small_map_panel.h"

namespace kw::maps {

/// War-chess (zhanqi): the board and the two ways that lead to it.
struct WarChess {
    explicit WarChess(core::Game& game);

    /// From the board or its result back to the page that it was entered from, brought up to date.
    void ReturnToChapters();

    HeroStories stories;
    MainLinePanel mainLine;
    HeroStoryPanel heroStories;
    SmallMapPanel smallMap;
    ZhanqiMapManager board;

private:
    core::Game& game_;
};

}  // namespace kw::maps
