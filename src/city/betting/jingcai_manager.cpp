/*
 * Runs the betting panel: a main page with both teams, the bet and the victory points, and a
 * second page with the details of one team. UpdateJingcai fills it from a reply and decides
 * whether the player sees a draft or a placed bet. The draft lives only here until YazhuSure sends
 * it; the "jingcaisure" reply then switches to the placed view. The two strings for the replay are
 * kept from the latest UpdateJingcai.
 */
#include "city/betting/jingcai_manager.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "city/betting/intelligence_page.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/figure_frames.h"
#include "core/widgets/portrait.h"
#include "core/widgets/resource_bar.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

// Also the distance between the teams in the unit string: blue has fields 0 to 4 and red has 5 to
// 9.
constexpr int kTeamSize = 5;
/// The status of "getjingcaiinfo" while bets are taken, which also brings the gold staked on each team.
constexpr int kTakingBets = 1;

std::vector<core::ZhandouWujiang> ReadTeam(const Fields& units, int first) {
    std::vector<core::ZhandouWujiang> team;
    // Stops at the first missing field, so a short string gives a smaller or empty team. With 7
    // fields, blue gets five units and red gets two.
    for (int i = first; i < first + kTeamSize && units.Has(i); ++i) team.emplace_back(units.View(i));
    return team;
}

ui::Label* AddChoice(ui::Node& view, std::string_view caption, std::string button, std::string label, ui::Action next) {
    ui::Row& line = view.Add<ui::Row>();
    line.Add<ui::Label>("caption", caption).Grow();
    // The label kept is the button's own caption, so setting its text later changes what the
    // button reads.
    ui::Label& choice =
        line.Add<ui::Button>(std::move(button), "", std::move(next)).Compact().Icon("icon/right").Width(170).Caption();
    choice.Rename(std::move(label));
    return &choice;
}

}  // namespace

JingcaiManager::JingcaiManager(core::Game& game, ui::Node& parent)
    : jingcai(parent.Add<ui::Panel>("jingcai").Hidden()),
      game_(game),
      jingcaimain(jingcai.Add<ui::Page>("jingcaimain", "竞猜", "Fanhui", [&game] { game.navigator.Fanhui(); })),
      qingbao(jingcai.Add<IntelligencePage>([this] {
          qingbao.Hide();
          jingcaimain.Show();
      })) {
    // Each call adds to the same page body, so their order is the order on the page: the field has
    // to be added between the two teams, and the bet comes after red.
    jingcaimain.Body().Add<core::ResourceBar>(game.state);
    AddTeam(blue_, Bet::kBlue, "蓝方");
    AddField();
    AddTeam(red_, Bet::kRed, "红方");
    AddBetViews();

    game.channel.OnReply("jingcaisure", [this](const core::Reply& reply) {
        // Status 0 means that the bet was accepted and pstr holds it; with another status pstr is
        // a message for the player.
        reply.actionstatus == 0 ? JingcaiSureOver(reply.pstr) : game_.tips.Add(reply.pstr);
    });
}

void JingcaiManager::AddField() {
    ui::Stack& field =
        jingcaimain.Body().Add<ui::Stack>("field").Grow().Clipped().Skin(ui::picture::Background("dusk"));
    field.Add<ui::Sprite>("versus", "icon/swords").Size(56);
    blue_.champion = &field.Add<ui::Sprite>("champion").Width(176).At(ui::Anchor::Bottom, -100);
    red_.champion = &field.Add<ui::Sprite>("champion").Width(176).At(ui::Anchor::Bottom, 100);
    // Only red is mirrored, so that the two champions are turned opposite ways.
    red_.champion->SetMirrored(true);
}

void JingcaiManager::AddTeam(Team& team, int number, std::string_view title) {
    ui::Plate& plate = jingcaimain.Body().Add<ui::Plate>().Gap(ui::theme::kTight).Padding({2, 10, 8, 10});
    ui::Row& heading = plate.Add<ui::Row>();
    const Colour cloth = ui::theme::kCloths[number == Bet::kBlue ? 2 : 0];
    heading.Add<ui::Stack>().Size(64, 28).Background(cloth).Add<ui::Label>("side", title, ui::kStrong).Outlined();
    heading.Add<ui::Sprite>("coin", "icon/coin").Size(18);
    team.gold = &heading.Add<ui::Label>(fmt::format("goldteam{}", number), ui::kCaption).Grow();
    // The team is captured by reference, so a click shows the units of the latest ShowTeam. This
    // relies on the team being a member of this object; the title is a view of a literal.
    const auto inspect = [this, &team, title] {
        jingcaimain.Hide();
        qingbao.Show();
        qingbao.UpdateJingcaiInfolist(fmt::format("{}情报", title), team.units);
    };
    heading.Add<ui::Button>(fmt::format("OnClickQingbao{}", number), "情报", inspect).Compact();
    team.names = &plate.Add<ui::Grid>(fmt::format("names{}", number), kTeamSize).Gap(ui::theme::kTight).Height(82);
}

void JingcaiManager::AddBetViews() {
    // Draft and placed bet share this plate. ShowDraft and ShowPlaced each show one and hide the
    // other, so a new view must be handled in both.
    ui::Plate& bet = jingcaimain.Body().Add<ui::Plate>().Fretted().Height(146).Justify(ui::Align::Centre);
    yazhuqian = &bet.Add<ui::Column>("yazhuqian").Gap(ui::theme::kTight);
    yazhuqianchoosevic =
        AddChoice(*yazhuqian, "预测胜方", "ChangeChoosevic", "yazhuqianchoosevic", [this] { ChangeChoosevic(); });
    yazhuqianchoosedangwei =
        AddChoice(*yazhuqian, "投入", "ChangeChoosedw", "yazhuqianchoosedangwei", [this] { ChangeChoosedw(); });
    yazhuqianjiangli = &yazhuqian->Add<ui::Table>("reward", 1, ui::kBody).AddLine("yazhuqianjiangli", "猜中可得");

    ui::Table& placed = bet.Add<ui::Table>("yazhuhou", 1, ui::kBody).Gap(ui::theme::kWide);
    yazhuhou = &placed;
    yazhuhouchoosevic = &placed.AddLine("yazhuhouchoosevic", "已预测");
    yazhuhouchoosedangwei = &placed.AddLine("yazhuhouchoosedangwei", "投入");
    yazhuhouresult = &placed.AddLine("yazhuhouresult", "战况");

    ui::Table& points = jingcaimain.Body().Add<ui::Parchment>().Add<ui::Table>("points", 1, ui::kBody);
    shengdian = &points.AddLine("shengdian", "胜点");
    shengdianjiangli = &points.AddLine("shengdianjiangli", "集满可得");

    confirm_ = &jingcaimain.Footer().Add<ui::Button>("YazhuSure", "确认预测", [this] { YazhuSure(); }).Main();
    huifangbtn = &jingcaimain.Footer().Add<ui::Button>("huifangbtn", "观看回放", [this] { ZhanbaoHuifang(); }).Main();
}

void JingcaiManager::UpdateJingcai(const core::Reply& reply) {
    const Bet bet(reply.pstr4);
    // An empty field means that no points were sent, which is not the same as 0: the two labels
    // then keep their text.
    const std::optional<int> points = reply.pstr5.empty() ? std::nullopt : std::optional(ParseInt(reply.pstr5));
    const Fields units(reply.pstr, '_');
    auto list1 = ReadTeam(units, 0), list2 = ReadTeam(units, kTeamSize);
    // While bets are taken, "1200,800" puts 1200 on blue and 800 on red. At other times the labels
    // keep the amounts last shown.
    if (reply.actionstatus == kTakingBets && !reply.pstr2.empty()) {
        const Fields pools(reply.pstr2, ',');
        red_.gold->SetText(pools.View(1));
        blue_.gold->SetText(pools.View(0));
    }

    if (points) shengdian->SetText(VictoryPointsText(*points));
    if (points) shengdianjiangli->SetText(GetShengdianjiangli(*points));
    initstr = "0_pvpzd_gongdazhudi_0_" + reply.pstr;
    actionstr = reply.pstr3;
    huifangbtn->SetShown(!actionstr.empty());
    // A non-empty action string means the fight is over, and this is tested first: the bet is then
    // shown as finished even if no team was picked. Before the fight, no team leads to a fresh
    // draft, and a team to the placed bet.
    if (!actionstr.empty()) {
        ShowPlaced(bet, "已结束");
    } else {
        bet.team == Bet::kNone ? ShowDraft({}) : ShowPlaced(bet, "未开战");
    }
    jingcaimain.Show();
    qingbao.Hide();
    ShowTeam(blue_, std::move(list1));
    ShowTeam(red_, std::move(list2));
}

void JingcaiManager::ShowTeam(Team& team, std::vector<core::ZhandouWujiang> units) {
    // Stored first, because the champion, the portraits and the details button all work from
    // team.units.
    team.units = std::move(units);
    const auto* first = ElementAt(team.units, 0);
    // An empty team has no first unit; its picture is cleared so that the champion of an earlier
    // fight does not stay.
    team.champion->SetPicture(first ? core::FigurePicture(first->name, first->pro) : "");
    team.names->DestroyChildren();
    for (const core::ZhandouWujiang& unit : team.units) {
        ui::Column& place = team.names->Add<ui::Column>().Gap(2);
        place.Add<core::Portrait>("portrait").UpdateShow(unit.name, unit.pro);
        place.Add<ui::Label>("wjname", unit.name, ui::kCaption).Centred().OneLine();
    }
}

void JingcaiManager::ShowDraft(Bet draft) {
    // The draft is stored as well as shown, so that the next change and YazhuSure start from what
    // is on screen.
    draft_ = draft;
    yazhuqian->Show();
    confirm_->Show();
    yazhuhou->Hide();
    yazhuqianchoosevic->SetText(draft.TeamText());
    yazhuqianchoosedangwei->SetText(GetJingcaiDangwei(draft.level));
    yazhuqianjiangli->SetText(GetJingcaiJiangli(draft.level));
}

void JingcaiManager::ShowPlaced(Bet bet, std::string_view state) {
    yazhuqian->Hide();
    confirm_->Hide();
    yazhuhou->Show();
    yazhuhouchoosevic->SetText(bet.TeamText());
    yazhuhouchoosedangwei->SetText(GetJingcaiDangwei(bet.level));
    yazhuhouresult->SetText(state);
}

void JingcaiManager::ChangeChoosevic() {
    // From no team the first click picks blue, and later clicks alternate between red and blue. No
    // team cannot be reached again this way.
    draft_.team = draft_.team == Bet::kBlue ? Bet::kRed : Bet::kBlue;
    ShowDraft(draft_);
}

void JingcaiManager::ChangeChoosedw() {
    // Runs from 1 to kStakeLevels and round again: with three levels, 1, 2, 3, 1. A level of 0
    // would become 1.
    draft_.level = draft_.level % kStakeLevels + 1;
    ShowDraft(draft_);
}

void JingcaiManager::YazhuSure() {
    // Without a team nothing is sent. Otherwise team and level go out as "team,level", and the
    // draft stays visible until the reply comes.
    if (draft_.team == Bet::kNone) return game_.tips.Add("请选择要预测的队伍");
    game_.channel.SetAction2000("jingcaisure", fmt::format("{},{}", draft_.team, draft_.level));
}

void JingcaiManager::JingcaiSureOver(std::string_view info) {
    const Fields fields(info, ',');
    Bet bet;
    // The view shows what the reply confirms, not the draft: "1,3" is blue at level 3, and a first
    // field other than "1" counts as red.
    bet.team = fields.View(0) == "1" ? Bet::kBlue : Bet::kRed;
    bet.level = fields.Int(1);
    ShowPlaced(bet, "未开战");
}

// Both strings come from the same reply, so the replay's units and actions belong together. The
// button is hidden while actionstr is empty.
void JingcaiManager::ZhanbaoHuifang() { game_.screens.OpenPvpZhandou(initstr, actionstr, true); }

}  // namespace kw::city
