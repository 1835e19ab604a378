/*
 * Asks the server for the recommended line-ups of the current target and lists the answer in a
 * pop-up. The request and the opening are separate steps: the pop-up appears when a reply with
 * records arrives.
 */
#include "battle/lineup/clear_records.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/clear_record_row.h"
#include "ui/widgets.h"

namespace kw::battle {

ClearRecords::ClearRecords(core::Game& game, ui::Node& parent)
    : game_(game),
      tongguanjiluinter(
          parent.Add<ui::Popup>("tongguanjiluinter", "推荐阵容", "CloseTongguanjilu", [this] { CloseTongguanjilu(); })),
      tonguanjilugrid(tongguanjiluinter.Wide().Body().Add<ui::List<core::ZhanqiGuanqiajiluPref>>("tonguanjilugrid")) {
    // The pop-up closes with its page, so it isn't still open when the page returns.
    parent.WhenHidden([this] { CloseTongguanjilu(); });
    game.channel.OnReply("getzhanqitongguanjilu", [this](const core::Reply& reply) {
        reply.pstr.empty() ? game_.tips.Add("暂无推荐阵容") : OpenTonguanjilu(reply.pstr);
    });
}

void ClearRecords::OnClickTonguanJilu() { game_.channel.SetAction2000("getzhanqitongguanjilu", game_.state.targetid); }

void ClearRecords::OpenTonguanjilu(std::string_view records) {
    // Records are separated by "=", so "a=b" makes two rows. Show replaces the rows of an earlier
    // reply.
    tonguanjilugrid.Show(SplitNonEmpty(records, '='));
    tonguanjilugrid.ScrollToStart();
    tongguanjiluinter.Show();
}

void ClearRecords::CloseTongguanjilu() { tongguanjiluinter.Hide(); }

}  // namespace kw::battle
