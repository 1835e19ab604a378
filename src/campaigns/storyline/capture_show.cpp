/*
 * Shows the generals who can be captured in a volume and lets the player name a preferred one. The
 * popup is driven by replies from the channel: one brings the list and opens it, one confirms the
 * preferred general, and one follows a capture and refreshes the points. Tapping a general only
 * sends a request, and the preferred name changes when its reply comes. The volume is taken from
 * piannow both for the request and for the points.
 */
#include "campaigns/storyline/capture_show.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// This text is also the sign by which OnClick knows a general who cannot be chosen, so the display
// and the test must share the constant.
constexpr std::string_view kUnknown = "???";
constexpr Colour kSilhouette{0.01f, 0, 0};

}  // namespace

/// A general who can be captured: "name,rarity,attitude,profession". Without a rarity he is only a silhouette.
class ZhuojiangShowJianglingPref : public ui::Widget<ZhuojiangShowJianglingPref, ui::Pressable> {
public:
    explicit ZhuojiangShowJianglingPref(core::Game& game)
        : Widget("ZhuojiangShowJianglingPref", [this] { OnClick(); }),
          game_(game),
          scene_(Add<ui::Stack>("scene").Height(96).Clipped().Skin(ui::picture::Stage("dusk"))),
          icon(scene_.Add<ui::Sprite>("icon").Size(120, 102).At(ui::Anchor::Bottom)),
          name(Add<ui::Label>("name").Bold().Centred().OneLine()),
          attitude(Add<ui::Label>("attitude", ui::kCaption).Muted().Centred().OneLine()) {
        AsColumn(0).Padding({3, 3, 6, 3}).Skin("skin/plate");
    }

    void UpdateShow(std::string_view text) {
        const std::vector<std::string> fields = Split(text, ',');
        const std::string general = fields.front(), rarity = ElementOr(fields, 1);
        const bool ownFigure = core::Wujiang::IsSp(general);
        core::ShowGraded(name, rarity.empty() ? kUnknown : general, rarity);
        attitude.SetText(ElementOr(fields, 2, std::string(kUnknown)));
        // A general for whom IsSp holds has a picture under his own name, so 吕布 would give
        // "吕布_01"; for the others GetIcons picks the picture from the profession and the name.
        icon.SetPicture((ownFigure ? general : core::Wujiang::GetIcons(ElementOr(fields, 3), general)) + "_01");
        icon.SetTint(rarity.empty() ? kSilhouette : ui::theme::kWhite);
    }

private:
    void OnClick() {
        if (name.Text() == kUnknown) return;
        // The request joins the volume and the name, for example "3,张辽" in the third volume.
        game_.channel.SetAction2000("choosezhuojiangname", fmt::format("{},{}", game_.state.piannow, name.Text()));
    }

    core::Game& game_;
    ui::Stack& scene_;
    ui::Sprite& icon;
    ui::Label &name, &attitude;
};

CaptureShow::CaptureShow(core::Game& game, ui::Node& page)
    : game_(game),
      zhuojiangshowInter(
          page.Add<ui::Popup>("zhuojiangshowInter", "招降", "CloseZhuojiangShow", [this] { CloseZhuojiangShow(); })),
      zhuojiangshowgrid(zhuojiangshowInter.Body().Add<ui::List<ZhuojiangShowJianglingPref>>("zhuojiangshowgrid", 3)),
      facts_(zhuojiangshowInter.Wide().Body().Add<ui::Parchment>().Add<ui::Table>("facts")),
      youxianzhuojiang(facts_.AddLine("youxianzhuojiang", "优先招降")),
      zhaoxiangdiannum(facts_.AddLine("zhaoxiangdiannum", "招降点")) {
    zhuojiangshowInter.Footer().Add<ui::Button>("Zhaoxiang", "招降", [&game] { game.channel.Zhaoxiang(); }).Main();

    // An empty list does not open the popup, and in the handler below an empty name keeps the
    // preferred general as shown. The handlers capture this, so the object must stay in place for
    // as long as replies can arrive.
    game.channel.OnReply("getzhuojiangshow", [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) OpenZhuojiangShow(reply.pstr, reply.pstr2);
    });
    game.channel.OnReply("choosezhuojiangname", [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) youxianzhuojiang.SetText(reply.pstr);
    });
    // The reply itself is not read: ShowPoints takes the count from the game state, which must
    // already hold the new count when this handler runs.
    game.channel.OnReply("zhaoxiang", [this](const core::Reply&) { ShowPoints(); });
}

void CaptureShow::OpenZhuojiangShow(std::string_view list, std::string_view preferred) {
    zhuojiangshowInter.Show();
    // Generals are separated by '|' and the fields of each by ',', so the list is cut here and
    // each piece is cut again in the row's UpdateShow. Empty pieces make no row.
    zhuojiangshowgrid.Show(SplitNonEmpty(list, '|'), game_);
    youxianzhuojiang.SetText(preferred.empty() ? "无" : preferred);
    ShowPoints();
}

void CaptureShow::ShowPoints() {
    // Each volume has points of its own, kept as an item whose name ends in the volume's number:
    // volume 2 counts "招降点2".
    zhaoxiangdiannum.SetText(game_.state.GetDaojuNumByName(fmt::format("招降点{}", game_.state.piannow)));
}

void CaptureShow::CloseZhuojiangShow() { zhuojiangshowInter.Hide(); }

}  // namespace kw::campaigns
