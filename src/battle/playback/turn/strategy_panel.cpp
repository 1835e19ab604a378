/*
 * Builds and runs the dock of automatic mode: tiles that step each general's strategy, two labels
 * for the priority targets, and a popup for notes. The strategies are kept in the game state under
 * the general's id, while the priorities te and ts belong to the panel and are cleared by Open.
 * GetNowWjZidongcelue joins both into the text that an automatic decision carries.
 */
#include "battle/playback/turn/strategy_panel.h"

#include "base/text.h"
#include "battle/playback/field/field.h"
#include "battle/playback/hud.h"
#include "battle/playback/match.h"
#include "battle/playback/turn/turn_rules.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using namespace ui::theme;

constexpr std::string_view kNobody = "无";
constexpr std::string_view kRounds[] = {"第一场", "第二场", "第三场"};

ui::Label& AddPriority(ui::Node& row, std::string_view caption, std::string name, Colour ink) {
    row.Add<ui::Label>("", caption, ui::kCaption).Muted();
    return row.Add<ui::Label>(std::move(name), kNobody).Ink(ink).OneLine().Grow();
}

/// Steps a label through nothing and the positions 1 to 5.
void YouxianfuzhuBiangeng(ui::Label& label) {
    // Blank text does not parse and counts as 0, so blank steps to 1 and 4 to 5; 5 gives 6, which
    // is past the last place and blanks the label.
    const int next = TryParseInt(label.Text()).value_or(0) + 1;
    label.SetText(next > kPlacesPerSide ? "" : std::to_string(next));
}

}  // namespace

// The initialiser of celue reads wj, so wj must stay declared before it, and `general` must not be
// null; ListGenerals checks that.
ZidongCelueClick::ZidongCelueClick(core::KWManager& state, std::shared_ptr<core::Wujiang> general,
                                   core::ZhandouWujiang& unit)
    : Widget("ZidongCelueClick", [this] { OnClick(); }),
      state_(state),
      wj(std::move(general)),
      portrait_(Add<core::Portrait>("portrait", 48)),
      celue(Add<ui::Label>("celue", state.GetZidongcelue(wj->id), ui::kCaption).Accent().Centred()) {
    AsColumn(2).Width(68).OwnPanel();
    portrait_.UpdateShow(unit.GetZdWjQuanshen(), unit.pro, wj->ur);
    portrait_.probg.Hide();
    portrait_.Add<ui::Label>("wjname", wj->name, ui::kSmall).Outlined().OneLine().Centred().Dock(ui::Anchor::Bottom);
    celue.Skin("skin/chip").Height(22);
}

void ZidongCelueClick::OnClick() {
    // The next step is worked out from the stored strategy, not from the label, which merely
    // follows it.
    const std::string_view celuetype = NextStrategy(state_.GetZidongcelue(wj->id));
    state_.UpdateZidongCelue(wj->id, celuetype);
    celue.SetText(celuetype);
}

OrderNotes::OrderNotes(core::Game& game, ui::Node& screen)
    : popup(screen.Add<ui::Popup>("shunxu", "行动顺序", "CloseShunxu", [this] { popup.Hide(); }).Wide()), game_(game) {
    // Rows count from 1, as the widget names do, while kRounds is indexed from 0.
    for (int row = 1; row <= std::ssize(kRounds); ++row) AddOrderRow(row);
    screen.WhenHidden([this] { popup.Hide(); });
}

void OrderNotes::AddOrderRow(int row) {
    ui::Plate& plate = popup.Body().Add<ui::Plate>().Padding(kGap).Gap(kTight);
    ui::Row& head = plate.Add<ui::Row>();
    head.Add<ui::Label>("", kRounds[row - 1], ui::kStrong).Accent();
    ui::Label& order = AddPriority(head, "集火", fmt::format("jihuoshunxu{}", row), kBad);
    // AddPriority starts its label with kNobody, but this one must start empty, because
    // JihuoShunxuClick appends digits to its text.
    order.SetText("");
    ui::Button& assist = head.Add<ui::Button>(fmt::format("Youxianfuzhu{}Biangeng", row), "辅助").Compact();
    ui::Label& assisted = head.Add<ui::Label>(fmt::format("youxianfuzhu{}", row)).Ink(kGood).Width(14);
    assist.OnTap([&assisted] { YouxianfuzhuBiangeng(assisted); });

    ui::Row& keys = plate.Add<ui::Row>().Gap(kTight).Justify(ui::Align::Stretch);
    for (int number = 1; number <= kPlacesPerSide; ++number) {
        keys.Add<ui::RoundButton>("ZidongcelueJihuoshunxuClick", std::to_string(number),
                                  [this, number, &order] { JihuoShunxuClick(number, order); });
    }
    keys.Add<ui::Button>("JihuoShunxuClear", "重置", [&order] { order.SetText(""); }).Compact();
}

void OrderNotes::JihuoShunxuClick(int number, ui::Label& order) {
    const std::string digit = std::to_string(number);
    // The text itself is the list: after 3 and 1 it reads "31", and a second 3 is refused with a
    // tip. This works only while places have one digit, as 1 would also be found in 10.
    if (Contains(order.Text(), digit)) return game_.tips.Add("已添加此位置");
    order.SetText(order.Text() + digit);
}

// zidongcelue must stay declared before generals_ and priorities_, which are added to it, and
// priorities_ before the two labels that it holds.
StrategyPanel::StrategyPanel(core::Game& game, const Field& field, Hud& hud, ui::Node& screen)
    : zidongcelue(hud.commands.Add<ui::Column>("zidongcelue").Fill().Gap(0).Hidden()),
      game_(game),
      field_(field),
      generals_(zidongcelue.Add<ui::Row>().Justify(ui::Align::Centre).Grow()),
      priorities_(zidongcelue.Add<ui::Row>().Gap(6)),
      youxianjihuo(AddPriority(priorities_, "优先集火", "youxianjihuo", kBad)),
      youxianfuzhu(AddPriority(priorities_, "优先辅助", "youxianfuzhu", kGood)),
      notes_(game, screen) {
    priorities_.Add<ui::Button>("OpenShunxu", "顺序", [this] { notes_.popup.Show(); }).Compact();
}

void StrategyPanel::Open() {
    te = ts = 0;
    youxianjihuo.SetText(kNobody);
    youxianfuzhu.SetText(kNobody);
    ListGenerals();
}

void StrategyPanel::ListGenerals() {
    // Clears the old tiles first, so that a repeated call does not list a general twice.
    generals_.DestroyChildren();
    // The second side's positions follow those of the first: with five places a side they run from
    // 6 to 10.
    const int first = field_.match.Is("pvpjjc") && field_.match.teamcode != 1 ? kPlacesPerSide + 1 : 1;
    for (int pos = first; pos < first + kPlacesPerSide; ++pos) {
        Figure* figure = field_.GetZDWJMByPoscode(pos);
        // A place without a figure, or whose general the state cannot find, gets no tile.
        auto general = figure ? game_.state.GetWujiangById(figure->zdwj.id) : nullptr;
        if (general) generals_.Add<ZidongCelueClick>(game_.state, std::move(general), figure->zdwj);
    }
}

void StrategyPanel::TogglePriority(Figure& figure) {
    if (!field_.match.Has(kPriorities)) return;
    const bool assists = field_.match.IsOnFirstSide(figure.zdwj);
    int& priority = assists ? ts : te;
    // A tap on position 7 stores 7, a second tap on it goes back to 0, and a tap on 8 instead
    // replaces it. Each side keeps its own value, so the two priorities do not disturb each other.
    priority = priority == figure.zdwj.poscode ? 0 : figure.zdwj.poscode;
    (assists ? youxianfuzhu : youxianjihuo).SetText(priority == 0 ? kNobody : figure.zdwj.name);
    if (priority != 0) figure.Bofang();
}

std::string StrategyPanel::GetNowWjZidongcelue(const Figure& actor) const {
    // te comes before ts: attacking position 7 first and assisting nobody ends the text with
    // "7,0".
    return fmt::format("{},{},{}", StrategyCode(game_.state.GetZidongcelue(actor.zdwj.id)), te, ts);
}

}  // namespace kw::battle
