#include "battle/lineup/clear_records.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::battle {

ZhanqiTonguanJiluWujiangPref::ZhanqiTonguanJiluWujiangPref() : Widget("ZhanqiTonguanJiluWujiangPref", kSmallSize) {}

void ZhanqiTonguanJiluWujiangPref::UpdateShow(std::string_view s) {
    core::GeneralFace face;
    Fields(s, '_').ReadFrom(0, face.name, face.level, face.profession, face.grade);
    face.figure = core::Wujiang::GetWJIcons(face.name, face.profession, true);
    GeneralCard::UpdateShow(face);
}

ZhanqiGuanqiajiluPref::ZhanqiGuanqiajiluPref()
    : Widget("ZhanqiGuanqiajiluPref"),
      head_(Add<ui::Row>()),
      n(head_.Add<ui::Label>("n", ui::kStrong).Accent().Grow().OneLine()),
      lv(head_.Add<ui::Label>("lv").Muted()),
      grid(Add<ui::Group<ZhanqiTonguanJiluWujiangPref>>("grid", 4)) {
    AsColumn().Padding(ui::theme::kWide, 10).Skin("skin/plate");
}

void ZhanqiGuanqiajiluPref::UpdateShow(std::string_view jilu) {
    const Fields fields(jilu, ',');
    n.SetText(fields.View(1));
    lv.SetText("Lv." + fields.Text(2));
    grid.Show(SplitNonEmpty(fields.View(6), '|'));
}

ClearRecords::ClearRecords(core::Game& game, ui::Node& parent)
    : game_(game),
      tongguanjiluinter(
          parent.Add<ui::Popup>("tongguanjiluinter", "推荐阵容", "CloseTongguanjilu", [this] { CloseTongguanjilu(); })),
      tonguanjilugrid(tongguanjiluinter.Wide().Body().Add<ui::List<ZhanqiGuanqiajiluPref>>("tonguanjilugrid")) {
    parent.WhenHidden([this] { CloseTongguanjilu(); });
    game.channel.OnReply("getzhanqitongguanjilu", [this](const core::Reply& reply) {
        reply.pstr.empty() ? game_.tips.Add("暂无推荐阵容") : OpenTonguanjilu(reply.pstr);
    });
}

void ClearRecords::OnClickTonguanJilu() { game_.channel.SetAction2000("getzhanqitongguanjilu", game_.state.targetid); }

void ClearRecords::OpenTonguanjilu(std::string_view records) {
    tonguanjilugrid.Show(SplitNonEmpty(records, '='));
    tonguanjilugrid.ScrollToStart();
    tongguanjiluinter.Show();
}

void ClearRecords::CloseTongguanjilu() { tongguanjiluinter.Hide(); }

}  // namespace kw::battle
