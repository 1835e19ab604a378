/*
 * Shows which profession counters which, as a one-line strip and as a chart that two pop-ups
 * share. One table holds the chart's positions and links, and the arrows are computed from it,
 * while the strip is spelled out as a string of marks. The pop-ups are built once in the
 * constructor and tied to the battle port's signals; after that, opening and closing only shows or
 * hides them.
 */
#include "battle/lineup/profession_charts.h"

#include <cmath>
#include <numbers>

#include "base/text.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

/// A profession's place in the chart, and the one that it counters.
struct Corner {
    std::string_view pro;
    ui::Point place;
    // Index into kCorners of the countered profession; -1 draws no arrow.
    int counters = -1;
};
constexpr Corner kCorners[] = {
    {"剑", {100, 44}, 1}, {"枪", {162, 156}, 2}, {"骑", {38, 156}, 0}, {"弓", {262, 44}, 4}, {"策", {262, 156}}};

void AddChart(ui::Popup& popup, std::string_view advice) {
    auto& chart = popup.Body().Add<ui::Stack>("chart").Size(309, 200).Skin("skin/well");
    for (const Corner& corner : kCorners) {
        chart.Add<ui::Sprite>("pro", ui::picture::Profession(corner.pro)).Size(54).PlaceAt(corner.place);
        if (corner.counters < 0) continue;
        // The arrow goes halfway along the line between the two. From {100, 44} to {162, 156} the
        // way is {62, 112}, so it is placed at {131, 100} and turned by about 61 degrees.
        const ui::Point way = kCorners[corner.counters].place - corner.place;
        auto& arrow = chart.Add<ui::Sprite>("arrow", "icon/arrow").Size(36).Tinted(ui::theme::kGold);
        arrow.PlaceAt(corner.place + way * 0.5f)
            .SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
    }
    auto& note = popup.Body().Add<ui::Parchment>();
    note.Add<ui::Label>("rule", "剑克枪，枪克骑，骑克剑，弓克策").Bold().Accent().Centred();
    note.Add<ui::Label>("advice", advice, ui::kCaption).Centred();
}

}  // namespace

CounterStrip::CounterStrip(std::string name) : Widget(std::move(name)) {
    AsRow(2).Height(36).Padding(20, 0).Background(ui::theme::kInk).Skin("skin/tip");
    // The string is the whole layout: a space makes a gap, ">" an arrow, and anything else is
    // looked up as a profession's picture.
    for (const std::string_view mark : Characters("剑>枪>骑>剑 弓>策")) {
        if (mark == " ") {
            Add<ui::Stack>().Width(ui::theme::kGap);
        } else if (mark == ">") {
            Add<ui::Sprite>("arrow", "icon/arrow").Size(14).Tinted(ui::theme::kGold);
        } else {
            Add<ui::Sprite>("pro", ui::picture::Profession(mark)).Size(22);
        }
    }
}

ProfessionCharts::ProfessionCharts(core::Game& game)
    : zhiyekezhig(game.screens.popups.Add<ui::Popup>("zhiyekezhig", "职业克制", "CloseZhiyeKezhiInter",
                                                     [this] { CloseZhiyeKezhiInter(); })),
      zhiyekezhi2g(game.screens.popups.Add<ui::Popup>("zhiyekezhi2g", "队伍克制", "CloseZhiyeKezhi2Inter",
                                                      [this] { CloseZhiyeKezhi2Inter(); })) {
    AddChart(zhiyekezhig, "攻击被克制的职业更占优势");
    AddChart(zhiyekezhi2g, "队伍之间的克制由主将的职业决定");
    game.battle.OpenZhiyekezhiInter.Connect([this] { OpenZhiyekezhiInter(); });
    game.battle.OpenZhiyekezhi2Inter.Connect([this] { OpenZhiyekezhi2Inter(); });
}

void ProfessionCharts::OpenZhiyekezhiInter() { zhiyekezhig.Show(); }

void ProfessionCharts::CloseZhiyeKezhiInter() { zhiyekezhig.Hide(); }

void ProfessionCharts::OpenZhiyekezhi2Inter() { zhiyekezhi2g.Show(); }

void ProfessionCharts::CloseZhiyeKezhi2Inter() { zhiyekezhi2g.Hide(); }

}  // namespace kw::battle
