/*
 * Builds the fixed page around the exploration map and keeps references to the widgets its owner
 * needs. The constructor lays out conditions, scenery, log and footer from top to bottom. Init
 * fills in the texts for a new map, and UpdateShow refreshes just the numbers that change during
 * play.
 */
#include "maps/exploration/map_frame.h"

#include <fmt/format.h>

#include "core/records/map_info.h"
#include "maps/exploration/map_log.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

namespace theme = ui::theme;

constexpr float kSceneryHeight = 556;

// Puts a fixed coloured caption before an empty label and returns that label, which Init fills
// later.
ui::Label& AddCondition(ui::Row& row, std::string name, std::string_view caption, Colour colour) {
    auto& condition = row.Add<ui::Row>().Gap(6);
    condition.Add<ui::Label>("", caption, ui::kCaption).Bold().Ink(colour);
    return condition.Add<ui::Label>(std::move(name), ui::kCaption).Grow().OneLine();
}

// Returns the value label, not the pill around it, so the caller sets only the number.
ui::Label& AddCounter(ui::Row& row, std::string name, std::string_view caption) {
    auto& pill = row.Add<ui::Row>().Height(26).Padding(theme::kWide, 0).Skin("skin/pill");
    pill.Add<ui::Label>("", caption, ui::kCaption).Muted();
    return pill.Add<ui::Label>(std::move(name), ui::kCaption).Grow().RightAligned().OneLine();
}

}  // namespace

// Members are initialised in the order of their declaration, and later ones are added to earlier
// ones: the counters need scenery, and the ring needs rest. Keep that order when adding a widget.
// The views are added to the scenery before the counters, which therefore lie above them.
MapFrame::MapFrame(ui::Node& screen, ui::Action onRetreat)
    : page(screen.Add<ui::Page>("exploration", "探索", "OnClickChetui", std::move(onRetreat))),
      comments(page.Corner().Add<ui::RoundButton>("OnClickMapLiuyan", "评")),
      conditions(page.Top().Add<ui::Row>("conditions").Even().Height(34).Padding(theme::kMargin, 0)),
      viccon(AddCondition(conditions, "viccon", "胜利", theme::kGood)),
      defcon(AddCondition(conditions, "defcon", "失败", theme::kBad)),
      scenery(page.Top().Add<ui::Stack>("scenery").Height(kSceneryHeight).Skin(ui::picture::Background("night"))),
      views(scenery.Add<ui::Stack>("views").Fill().Clipped().OwnPanel()),
      counters(scenery.Add<ui::Row>("counters").Even().Dock(ui::Anchor::Top).Padding(theme::kMargin, theme::kGap)),
      round(AddCounter(counters, "round", "粮草")),
      podi(AddCounter(counters, "podi", "破敌")),
      position(AddCounter(counters, "position", "位置")),
      rest(scenery.Add<ui::RoundButton>("Rest", "休息").Red().Diameter(68)),
      xiaoquanInter(rest.Add<ui::Sprite>("xiaoquanInter", "skin/ring").Size(84).At(ui::Anchor::Centre)),
      log(page.Body().Add<MapLog>().Grow()),
      bag(page.Footer().Add<ui::Button>("OnClickDaoju", "道具")),
      smallMap(page.Footer().Add<ui::Button>("SmallMapOpen", "小地图")),
      nodesMap(page.Footer().Add<ui::Button>("NodesMapOpen", "大地图").Hidden()) {
    page.Show();
    page.BackButton().SetGlyph("撤");
    page.Top().Add<ui::Divider>();
    // The rest button and its ring start hidden separately, so showing the button does not switch
    // on the hint.
    rest.At(ui::Anchor::BottomRight, -16, -16).Hidden();
    xiaoquanInter.Tinted(theme::kGoldLight).Hidden();
}

void MapFrame::Init(const core::MapInfo& map) {
    viccon.SetText(map.viccon);
    defcon.SetText(map.defcon);
    UpdateShow(map);
}

// Needs to be called again after the map record changes, as the labels hold copied text. A round
// of 3 with a maximum of 20 reads "3/20".
void MapFrame::UpdateShow(const core::MapInfo& map) {
    round.SetText(fmt::format("{}/{}", map.round, map.roundMax));
    podi.SetText(fmt::format("{}/{}", map.podi, map.podiMax));
    position.SetText(fmt::format("{},{}", map.zhujue.x, map.zhujue.y));
}

}  // namespace kw::maps
