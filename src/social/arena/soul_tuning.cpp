/*
 * Lets the player redistribute a general's arena points and soul sets, and sends the result on
 * confirmation. Tapping a card loads that general into tuning_, which the attribute and set
 * buttons then change locally while the labels are rewritten from it. Nothing in the game's state
 * changes until the server accepts "pvpjhtzsure"; its reply then updates the generals, relists
 * them and hides the panel. The limits and costs are kept by Tuning, and this code turns presses
 * into calls on it.
 */
#include "social/arena/soul_tuning.h"

#include <limits>

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/soul_tables.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "generals/list/general_list.h"
#include "social/arena/pvp_team_manager.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

// Stands for as many points as possible, since Tuning cuts a count down to what it can move. The
// largest int can be negated without overflow, so -kAll is a valid count and MovePoints can turn
// it back.
constexpr int kAll = std::numeric_limits<int>::max();

ui::Label& AddBudget(ui::Row& line, std::string name, std::string_view caption) {
    line.Add<ui::Label>("caption", caption, ui::kCaption).Muted();
    return line.Add<ui::Label>(std::move(name), ui::kStrong).Accent().MinWidth(22);
}

}  // namespace

/// One attribute's row: its value, and its points between the buttons that move them.
class pvpjianghuntiaozhengshuxingpref : public ui::Widget<pvpjianghuntiaozhengshuxingpref> {
public:
    pvpjianghuntiaozhengshuxingpref(int attribute, std::function<void(int count)> move)
        : Widget(kTunedAttributes[attribute].row), attribute_(attribute), move_(std::move(move)) {
        AsRow(2).Padding({0, 4, 0, 10}).Skin("skin/well");
        Add<ui::Label>("shuxingtype", kTunedAttributes[attribute].name).Muted().Width(40);
        shuxingnum = &Add<ui::Label>("shuxingnum").OneLine().Grow();
        AddButton("DeminPoint", "清", -kAll);
        AddButton("DePoint", "－", -1);
        adshuxingpoint = &Add<ui::Label>("adshuxingpoint", ui::kStrong).Accent().Centred().OneLine().Width(28);
        AddButton("AddPoint", "＋", 1);
        AddButton("AddMaxPoint", "满", kAll);
    }

    void UpdateShuxing(const Tuning& tuning) {
        shuxingnum->SetText(tuning.ValueText(attribute_));
        adshuxingpoint->SetText(tuning.Points(attribute_));
    }

private:
    void AddButton(std::string name, std::string_view caption, int count) {
        Add<ui::Button>(std::move(name), caption, [this, count] { move_(count); }).Compact().Width(ui::theme::kTapSize);
    }

    int attribute_;
    std::function<void(int)> move_;
    ui::Label* shuxingnum;
    ui::Label* adshuxingpoint;
};

// The initialisers run in the order of the members' declaration, and each part is added to one
// made before it, so that order fixes both the layout and which references are already bound. The
// card actions read currenttzwj, which is constructed after the list, so they must not be called
// before the constructor's body.
SoulTuning::SoulTuning(core::Game& game, PvpTeamManager& screen)
    : game_(game),
      pvpjianghuntiaozhengInter(game.screens.pages.Add<ui::Page>("pvpjianghuntiaozhengInter", "竞技调整",
                                                                 "ClosePvpJhtzInter", [this] { ClosePvpJhtzInter(); })),
      pvpjhtzwjGrid(pvpjianghuntiaozhengInter.Body().Add<generals::GeneralList>(
          "pvpjhtzwjGrid", game.guard,
          generals::CardActions{.tap = [this](auto& card) { PvpTzChooseWj(card.wj); },
                                .mark = [this](auto& card) { card.SetSelected(card.wj == currenttzwj); }})),
      pvpjhtzInter(pvpjianghuntiaozhengInter.Body().Add<ui::Column>("pvpjhtzInter").Gap(2).Hidden()),
      heading_(pvpjhtzInter.Add<ui::Row>().Padding(ui::theme::kTight, 0)),
      choosewjname(heading_.Add<ui::Label>("choosewjname", ui::kStrong).Accent().OneLine().Grow()),
      shengyushuxingpoint(AddBudget(heading_, "shengyushuxingpoint", "剩余属性点")),
      rows_(pvpjhtzInter.Add<ui::Group<pvpjianghuntiaozhengshuxingpref>>("rows").Gap(0)),
      setLine_(pvpjhtzInter.Add<ui::Row>().Padding(ui::theme::kTight, 0)),
      pvpjhtztaozhuang(setLine_.Add<ui::Label>("pvpjhtztaozhuang").Ink(ui::theme::kGood).OneLine().Grow()),
      shengyujianghunpoint(AddBudget(setLine_, "shengyujianghunpoint", "剩余将魂点")) {
    AddAttributeRows();
    AddSetChoice();
    ui::Row& buttons = pvpjhtzInter.Add<ui::Row>().Even();
    buttons.Add<ui::Button>("CloseJHTZInter", "关闭", [this] { ClosePvpJhtzInter(); });
    const auto confirm = [this] { game_.channel.SetAction2000("pvpjhtzsure", tuning_.Argument()); };
    buttons.Add<ui::Button>("PvpJHTZSure", "确定", confirm).Main();
    // Hides the page alone; ClosePvpJhtzInter would bring kwgame back as well.
    game.signals.teamScreenOpening.Connect([this] { pvpjianghuntiaozhengInter.Hide(); });
    screen.AddEntry("OpenPvpJhtzInter", "魂", "调整", [this] { OpenPvpJhtzInter(); });

    // Any status but 1 leaves the panel open with the player's choices still in tuning_, so he can
    // change them and confirm again. On success the state has to take the changes first, because
    // UpdatePvpJHTZwj lists the generals from it.
    game.channel.OnReply("pvpjhtzsure", [this](const core::Reply& reply) {
        if (reply.actionstatus != 1) return;
        game_.state.WujiangChanges(reply.pstr3);
        UpdatePvpJHTZwj();
        pvpjhtzInter.Hide();
    });
}

void SoulTuning::AddAttributeRows() {
    // Rows are appended in the order of kTunedAttributes, which lets MovePoints find a row by its
    // attribute's index.
    for (int attribute = 0; attribute < kTunedAttributeCount; ++attribute) {
        rows_.Append(attribute, [this, attribute](int count) { MovePoints(attribute, count); });
    }
}

void SoulTuning::AddSetChoice() {
    // The labels of this line were already added by the constructor's initialisers, so the caption
    // needs order 0 to stand before them.
    setLine_.Add<ui::Label>("caption", "套装").Muted().SetOrder(0);
    const auto clear = [this] {
        tuning_.PvpJhChooseClear();
        ShowBudgets();
    };
    setLine_.Add<ui::Button>("PvpJhChooseClear", "清空", clear).Compact().Width(58);

    ui::Grid& sets = pvpjhtzInter.Add<ui::Grid>("sets", 5).Gap(ui::theme::kTight, 0);
    for (const core::SoulSet& set : core::jianghuninfos) {
        // `set` refers to the table's own element and not to a copy in the loop, so the captured
        // reference stays good after the loop, for as long as the table's elements stay in place.
        const auto choose = [this, &set] {
            tuning_.PvpJhChoose(set.type);
            ShowBudgets();
        };
        ui::Button& button = sets.Add<ui::Button>("PvpjhtztaozhuangchoosePref", set.type, choose).Compact();
        button.Caption().Rename("jhtype");
        button.Add<ui::Label>("cost", std::to_string(GetJhNeedP(set.type)), ui::kSmall).Muted();
    }
}

void SoulTuning::OpenPvpJhtzInter() {
    game_.screens.kwgame.Hide();
    pvpjianghuntiaozhengInter.Show();
    UpdatePvpJHTZwj();
}

// Only the page is hidden. tuning_ keeps the unsent points and sets until a general is tapped.
void SoulTuning::ClosePvpJhtzInter() {
    game_.screens.kwgame.Show();
    pvpjianghuntiaozhengInter.Hide();
}

void SoulTuning::UpdatePvpJHTZwj() {
    // Works on a copy of the list, so that dropping the generals with an empty zhenying leaves the
    // state's own list whole.
    generals::GeneralRecords tunable = game_.state.wujiangs;
    std::erase_if(tunable, [](const auto& general) { return general->zhenying.empty(); });
    pvpjhtzwjGrid.JiazaiWujiangsStart(std::move(tunable));
}

// Starts again from the points and sets stored with the general, so unsent changes are dropped,
// even when the same general is tapped again. currenttzwj is set first because the tuning, the
// name and the search for the card all read it.
void SoulTuning::PvpTzChooseWj(std::shared_ptr<core::Wujiang> wj) {
    currenttzwj = std::move(wj);
    tuning_ = Tuning(*currenttzwj);
    pvpjhtzInter.Show();
    choosewjname.SetText(currenttzwj->name);
    for (auto* row : rows_.Rows()) row->UpdateShuxing(tuning_);
    ShowBudgets();
    pvpjhtzwjGrid.RevealCard([this](const core::Wujiang& general) { return &general == currenttzwj.get(); });
}

// With no points left a press on a plus button does nothing, and the tip appears only when points
// remain but the attribute is full. A larger count than fits is fine: at 20 of 22 with 3 points
// left, kAll spends 2. A negative count is turned round for Refund, so -kAll empties the
// attribute.
void SoulTuning::MovePoints(int attribute, int count) {
    if (count > 0 && tuning_.PointsLeft() <= 0) return;
    if (count > 0 && tuning_.IsAtLimit(attribute)) return game_.tips.Add("已达到此属性可已分配的最大值");
    count > 0 ? tuning_.Spend(attribute, count) : tuning_.Refund(attribute, -count);
    rows_.Rows()[attribute]->UpdateShuxing(tuning_);
    ShowBudgets();
}

void SoulTuning::ShowBudgets() {
    shengyushuxingpoint.SetText(tuning_.PointsLeft());
    pvpjhtztaozhuang.SetText(tuning_.Sets());
    shengyujianghunpoint.SetText(tuning_.SetPointsLeft());
}

}  // namespace kw::social
