/*
 * Fetches another player's name card and fills the pop-up from the reply. GetMingpian only sends
 * the request, and the window opens when a reply with content arrives: its first string holds the
 * player's figures, its second the generals. Picking a general's card opens his details in the
 * general's own window.
 */
#include "social/friends/name_card.h"

#include <ranges>

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/wujiang.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/widgets/general_card.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "generals/details/wujiang_info_manager.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr int kSlots = 5;
constexpr ui::Extent kCardSize{67, 88};

// Generals are separated by '|' and empty pieces are skipped, so an empty text gives no generals,
// a case InitMingpian allows for.
Records<core::Wujiang> ReadGenerals(std::string_view text) {
    Records<core::Wujiang> generals;
    for (const std::string& info : SplitNonEmpty(text, '|')) {
        generals.push_back(std::make_shared<core::Wujiang>(core::Wujiang::FromNameCard(info)));
    }
    return generals;
}

}  // namespace

/// One of the generals on a name card.
class MingpianwujiangPref : public ui::Widget<MingpianwujiangPref, core::GeneralCard> {
public:
    MingpianwujiangPref() : Widget("MingpianwujiangPref", kCardSize) { wujiangname.Rename("wjname"); }
};

NameCard::NameCard(core::Game& game, ui::Node& layer, generals::WujiangInfoManager& generalInfo)
    : mingpianInter(layer.Add<ui::Popup>("mingpianInter", "名片", "CloseMingpian", [this] { mingpianInter.Hide(); })),
      game_(game),
      stage_(mingpianInter.Body().Add<ui::Stack>().Height(190).Skin(ui::picture::Stage("dusk")).Clipped()),
      figure_(stage_.Add<core::WujiangUIPref>("figure", 1.0f).StandAt({80, 178})),
      plate_(stage_.Add<ui::Plate>().Fretted().Width(186).At(ui::Anchor::Right, -8)),
      mpname(plate_.Add<ui::Label>("mpname", ui::kStrong).Accent().Centred().OneLine()),
      points_(plate_.Add<ui::Table>("points", 1)),
      mpjjcpoint(points_.AddLine("mpjjcpoint", "竞技积分")),
      mpzdpoint(points_.AddLine("mpzdpoint", "驻地积分")),
      mp5power(points_.AddLine("mp5power", "五将战力")),
      mpwjs(mingpianInter.Body().Add<ui::Group<MingpianwujiangPref>>("mpwjs")) {
    game.guard.Watch(mingpianInter.Wide());
    mpwjs.AsRow(ui::theme::kTight).Justify(ui::Align::Centre);
    // The capture refers to the manager itself, not to a copy, so the manager must outlive this
    // card.
    mpwjs.OnPick([&generalInfo](MingpianwujiangPref& card) { generalInfo.Init(*card.wj); });
    game.channel.OnReply("getmingpian", [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) InitMingpian(reply.pstr, ReadGenerals(reply.pstr2));
    });
}

void NameCard::GetMingpian(std::string_view playerId) { game_.channel.SetAction2000("getmingpian", playerId); }

void NameCard::InitMingpian(std::string_view info, const Records<core::Wujiang>& wjs) {
    const Fields fields(info, ',');
    // The fields are name, level, arena points, garrison points and power. "Lin,35,1200,80,56000"
    // gives the heading "LinLv.35". The count is checked before any label is changed.
    fields.Require(5);
    mpname.SetText(fmt::format("{}Lv.{}", fields.View(0), fields.View(1)));
    mpjjcpoint.SetText(fields.View(2));
    mpzdpoint.SetText(fields.View(3));
    mp5power.SetText(fields.View(4));
    // The first general stands on the stage. Without generals, the figure is made from the
    // player's name instead.
    figure_.Init(wjs.empty() ? core::Wujiang::Figure(fields.View(0)) : *wjs.front(), "onlyidle");
    // Generals past the fifth are left out, and fewer than five are fine.
    mpwjs.Show(wjs | std::views::take(kSlots));
    mingpianInter.Show();
}

}  // namespace kw::social
