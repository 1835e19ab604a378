/*
 * Asks the server for the player's battle reports when the entry is tapped and lists them on a
 * sub-page of the arena once the reply arrives. The entry and the page's back button come from the
 * arena's screen, so both refuse to act during a search.
 */
#include "social/arena/exercise_reports.h"

#include "core/channel/kw_game_manager.h"
#include "core/records/zhanbao.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/zhanbao_pref.h"
#include "social/arena/pvp_team_manager.h"
#include "ui/widgets.h"

namespace kw::social {

/// The row of an arena report.
class yanwuzhanbaopref : public core::ReportRow {
public:
    // The action reads zb when it is tapped, so it shares the report that the row holds then.
    explicit yanwuzhanbaopref(core::Game& game) : ReportRow("yanwuzhanbaopref", game) {
        AddAction("Fenxiang", "分享", [this] { game_.channel.SetAction2000("yanwufenxiang", zb->zbid); });
    }
};

ExerciseReports::ExerciseReports(core::Game& game, PvpTeamManager& screen)
    : game_(game),
      screen_(screen),
      ywzhanbaointer(screen.AddSubPage("ywzhanbaointer", "演武战报")),
      ywzbgrid(ywzhanbaointer.Body().Add<ui::List<yanwuzhanbaopref>>("ywzbgrid").WhenEmpty("暂无战报")) {
    screen.AddEntry("OnClickZhanbao", "报", "战报", [this] { game_.channel.SetAction2000("getyanwuzhanbao"); });
    game.channel.OnReply("getyanwuzhanbao", [this](const core::Reply& reply) { OpenYanwuZhanbao(reply.pstr); });
}

// Reports are separated by semicolons. The page opens even without any.
void ExerciseReports::OpenYanwuZhanbao(std::string_view info) {
    const auto reports = ReadRecords<core::Zhanbao>(info, ';', game_.state);
    screen_.ShowSubPage(ywzhanbaointer);
    if (!reports.empty()) ywzbgrid.Show(reports, game_);
}

}  // namespace kw::social
