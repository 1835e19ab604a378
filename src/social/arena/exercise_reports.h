#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

class PvpTeamManager;
class yanwuzhanbaopref;

/// The player's past arena battles (yanwu), to replay or to share.
class ExerciseReports {
public:
    ExerciseReports(core::Game& game, PvpTeamManager& screen);

private:
    void OpenYanwuZhanbao(std::string_view info);

    core::Game& game_;
    PvpTeamManager& screen_;
    ui::Page& ywzhanbaointer;
    ui::List<yanwuzhanbaopref>& ywzbgrid;
};

}  // namespace kw::social
