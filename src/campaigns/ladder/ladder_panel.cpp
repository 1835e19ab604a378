/*
 * Builds the ladder page and moves between it and the departure menu. Guoguanzhanjiang only checks
 * the level and sends the request; the page opens when the reply reaches OnInfo with status 0 and
 * a text. That text is then spread over the two grades, the row of rungs and the table of facts.
 * Coming back from a battle map while the page is shown sends the same request, so the same path
 * refreshes it.
 */
#include "campaigns/ladder/ladder_panel.h"

#include <array>

#include "base/lookup.h"
#include "campaigns/departure/departure_menu.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// The tip in Guoguanzhanjiang spells out level 30 as well, so the two must change together.
constexpr int kOpeningLevel = 30, kLadderFields = 6;
// The order matters: a grade's position is the number that the ladder text uses for it, and also
// the position of its rung on the page.
constexpr std::array<std::string_view, 12> kGrades{"C", "C+", "B",  "B+",  "A",   "A+",
                                                   "S", "S+", "SS", "SS+", "SSS", "SSS+"};

ui::Stack& AddPass(ui::Page& page) {
    auto& pass = page.Top().Add<ui::Stack>("pass").Height(520).Clipped().Skin(ui::picture::Battlefield("dusk"));
    pass.Add<ui::Sprite>("gate", "icon/hall").Size(230, 131).PlaceAt({202, 235});
    pass.Add<core::WujiangUIPref>("rider").StandAt({100, 480}).Init(core::Wujiang::Figure("关羽"), "attack");
    pass.Add<core::WujiangUIPref>("keeper").StandAt({305, 480}).Init(core::Wujiang::Figure("夏侯惇", true), "onlyidle");
    return pass;
}

ui::Label& AddGrade(ui::Node& pass, ui::Anchor corner, std::string_view caption, std::string name) {
    // Offsets count from the anchored corner, so the right-hand plate needs a negative one to move
    // into the picture.
    const float inward = corner == ui::Anchor::TopLeft ? ui::theme::kMargin : -ui::theme::kMargin;
    auto& plate = pass.Add<ui::Plate>().Fretted().Size(128, 96).Gap(0).At(corner, inward, ui::theme::kMargin);
    plate.Add<ui::Label>("caption", caption, ui::kCaption).Muted().Centred();
    return plate.Add<ui::Label>(std::move(name), ui::Font{34, true}).Accent().Centred().OneLine();
}

}  // namespace

std::string_view GetGGStr(std::string_view index, bool best) {
    const std::optional<int> number = TryParseInt(index);
    // The best grade arrives counted one higher than the current one: "5" means A+ as the current
    // grade but A as the best. A best of "0" is left alone and reads C, as there is nothing below
    // it. Text that is not a number gives an empty grade.
    return number ? ElementOr(kGrades, best && *number != 0 ? *number - 1 : *number) : "";
}

LadderPanel::LadderPanel(core::Game& game, DepartureMenu& departure)
    : game_(game),
      departure_(departure),
      guoguanzhanjiang(AddModePage(game, departure.chuzheng, "guoguanzhanjiang", "过关斩将")),
      pass_(AddPass(guoguanzhanjiang)),
      currentjindu(AddGrade(pass_, ui::Anchor::TopLeft, "当前评级", "currentjindu")),
      maxjindu(AddGrade(pass_, ui::Anchor::TopRight, "最高评级", "maxjindu")),
      rungs_(guoguanzhanjiang.Body().Add<ui::Grid>("rungs", 6).Gap(6)),
      facts_(guoguanzhanjiang.Body()
                 .Add<ui::Parchment>()
                 .Grow()
                 .Justify(ui::Align::Centre)
                 .Add<ui::Table>("facts", 1, ui::kBody)),
      currentguanqia(facts_.AddLine("currentguanqia", "当前关卡")),
      guanqiatype(facts_.AddLine("guanqiatype", "关卡类型")),
      zengfuzhenying(facts_.AddLine("zengfuzhenying", "增幅阵营")),
      guanqiabunos(facts_.AddLine("guanqiabunos", "关卡奖励")) {
    // Adds one rung per grade and nothing else to this grid, which lets the update match its
    // children to grades by position.
    for (const std::string_view grade : kGrades) rungs_.Add<ui::Label>("rung", grade).Bold().Centred().Height(34);
    guoguanzhanjiang.Footer().Add<ui::Button>("GGZJChuzhan", "闯关", [&game] { game.screens.GGZJChuzhan(); }).Main();

    game.navigator.backRoad.Add(core::BackStep::Ladder, guoguanzhanjiang, [this] { Leave(); });
    game.channel.OnReply("getggzjinfo", [this](const core::Reply& reply) { OnInfo(reply.actionstatus, reply.pstr); });
    game.battle.backFromMap.Connect([this] {
        // The check keeps a return from other battles from requesting the ladder and so opening
        // its page over whatever is shown.
        if (guoguanzhanjiang.IsShown()) game_.channel.SendWhenOpen("getggzjinfo");
    });
}

void LadderPanel::Guoguanzhanjiang() {
    if (game_.state.userziyuan->lv < kOpeningLevel) return game_.tips.Add("需要30级才能过关斩将");
    // Marks the kind of battle before the request goes out; a player below the level returns
    // earlier and leaves the mark as it was.
    game_.state.zhandoutype = "guoguanzhanjiang";
    game_.channel.SetAction2000("getggzjinfo");
}

/// For this command, status 0 is success.
void LadderPanel::OnInfo(int status, std::string_view text) {
    if (status != 0) return game_.tips.Add(text.empty() ? "暂时无法进入" : text);
    // A success without a text changes nothing on screen.
    if (!text.empty()) OpenGuoguanzhanjiang(text);
}

void LadderPanel::OpenGuoguanzhanjiang(std::string_view ladder) {
    // The page is filled before it replaces the menu, so it does not appear with old values. On a
    // refresh the page is already up and only its contents change.
    UpdateGuoguanzhanjiang(ladder);
    departure_.chuzhengMain.Hide();
    guoguanzhanjiang.Show();
}

void LadderPanel::UpdateGuoguanzhanjiang(std::string_view ladder) {
    const Fields fields(ladder, ',');
    // Checks for the six fields before the first label is touched.
    fields.Require(kLadderFields);
    currentjindu.SetText(GetGGStr(fields.View(0), false));
    maxjindu.SetText(GetGGStr(fields.View(1), true));
    currentguanqia.SetText(fields.View(2));
    guanqiatype.SetText(fields.View(3));
    zengfuzhenying.SetText(fields.View(4));
    guanqiabunos.SetText(fields.View(5));

    // An unreadable number becomes -1, which no rung matches, so all of them stay dimmed.
    const int reached = TryParseInt(fields.View(0)).value_or(-1);
    for (int index = 0; const auto& rung : rungs_.Children()) {
        rung->SetSkin(index == reached ? "skin/chip-on" : "skin/chip");
        // The index advances here, after the skin has used it. With 3 reached, rungs 0 to 3 are at
        // full strength, rung 3 alone has the lit chip, and the rest fade.
        rung->SetOpacity(index++ <= reached ? 1 : 0.45f);
    }
}

// Undoes the swap made on opening; the back step registered in the constructor ends here.
void LadderPanel::Leave() {
    guoguanzhanjiang.Hide();
    departure_.chuzhengMain.Show();
}

}  // namespace kw::campaigns
