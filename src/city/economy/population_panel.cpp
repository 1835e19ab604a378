/*
 * Shows how the city's people are spread over three jobs and lets the player move them. A press on
 * plus or minus is checked against the local state and sent as a request; the counts are not
 * touched here, and the figures are redrawn from the state when the reply arrives. A countdown to
 * the next full hour is refreshed on each frame.
 */
#include "city/economy/population_panel.h"

#include "base/text.h"
#include "city/economy/economy_rules.h"
#include "city/stepper.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/state/kw_manager.h"
#include "ui/widgets/button.h"

namespace kw::city {
namespace {

// Without a caption the row holds just the value label, for figures whose text carries its own
// wording.
ui::Label& AddFigure(ui::Node& summary, std::string name, std::string_view caption = "") {
    ui::Row& row = summary.Add<ui::Row>().Gap(ui::theme::kTight);
    if (!caption.empty()) row.Add<ui::Label>("caption", caption, ui::kCaption).Muted().OneLine();
    return row.Add<ui::Label>(std::move(name), ui::kCaption).OneLine();
}

}  // namespace

// The caption is shown to the player; the other four strings name the widgets of the job.
struct PopulationPanel::JobNames {
    const Job& job;
    const char *caption, *people, *yield, *add, *remove;
};

// summary_ is built inside line_ and the four figures inside summary_, so they have to be
// initialised in that order.
PopulationPanel::PopulationPanel(core::Game& game)
    : Widget("PopulationPanel"),
      game_(game),
      wells_(Add<ui::Row>("jobs").Even().Gap(ui::theme::kTight)),
      line_(Add<ui::Row>().Gap(6).MinHeight(ui::theme::kTapSize)),
      summary_(line_.Add<ui::Grid>("summary", 2).Gap(0).Padding(ui::theme::kTight, 0).Grow()),
      renkounum(AddFigure(summary_, "renkounum", "空闲人口")),
      beilvL(AddFigure(summary_, "beilvL").Accent()),
      needtime(AddFigure(summary_, "needtime", "下次征收")),
      minxinshouyi(AddFigure(summary_, "minxinshouyi").Ink(ui::theme::kBad)) {
    AsColumn(2);
    AddJob(wells_, {kFarming, "农田", "zhongzhinum", "zhongzhishouyi", "AdZhongzhi", "DeZhongzhi"});
    AddJob(wells_, {kGoldMining, "金矿", "jinkuangnum", "jinkuangshouyi", "AdJK", "DeJK"});
    AddJob(wells_, {kGemMining, "宝石矿", "zuanshinum", "zuanshishouyi", "AdZS", "DeZS"});
    // Requests and replies elsewhere can change the state while the panel is hidden, so everything
    // is recomputed when it appears.
    WhenShown([this] { UpdateShowRenKounum(); });
    EachFrame([this](float) { ShowCountdown(); });
}

void PopulationPanel::AddJob(ui::Node& parent, const JobNames& names) {
    // Refers to one of the global jobs and not to the temporary names, so the button handlers and
    // jobs_ can keep its address after AddJob returns.
    const Job& job = names.job;
    ui::Column& well = parent.Add<ui::Column>().Gap(0).Padding({.top = 5}).Skin("skin/well");
    ui::Row& title = well.Add<ui::Row>().Gap(6).Justify(ui::Align::Centre);
    title.Add<ui::Label>("caption", names.caption, ui::kSmall).Muted().OneLine();
    ui::Label& yield = title.Add<ui::Label>(names.yield, ui::kSmall).Ink(ui::theme::kGood).OneLine();

    ui::Label& people = AddStepper(
        well, names.people, {names.remove, "icon/minus", game_.guard.Guarded([this, &job] { RemovePeople(job); })},
        {names.add, "icon/plus", game_.guard.Guarded([this, &job] { AddPeople(job); })});

    jobs_.push_back({&job, &people, &yield});
    // Adding and removing share one handler, which ignores the reply's contents and reads the
    // numbers from the game state.
    game_.channel.OnReply({job.addWord, job.removeWord}, [this](const core::Reply&) { UpdateShowRenKounum(); });
}

void PopulationPanel::AddPeople(const Job& job) {
    // A whole shift must be free: 1 person for gold, 10 for farming, 60 for gems. With fewer, the
    // press does nothing.
    if (FreePeople(*game_.state.userziyuan) >= job.shift) game_.channel.SetAction2000(job.addWord);
}

void PopulationPanel::RemovePeople(const Job& job) {
    if (*game_.state.userziyuan.*job.people > 0) game_.channel.SetAction2000(job.removeWord);
}

void PopulationPanel::UpdateShowRenKounum() {
    const core::Userziyuan& city = *game_.state.userziyuan;
    // Worked out once, so that the three yields and the percentage shown agree with each other.
    const int rate = YieldRate(game_.state);
    for (const auto& [job, people, yield] : jobs_) {
        people->SetText(city.*job->people);
        yield->SetText(fmt::format("{}+{}", job->product, ExpectedYield(*job, city, rate)));
    }
    beilvL.SetText(fmt::format("倍率{}%", YieldPercent(rate)));
    // At level 20 with 30 people at work this reads 50/80.
    renkounum.SetText(fmt::format("{}/{}", FreePeople(city), Population(city)));
    minxinshouyi.SetText(fmt::format("民心-{}", MoraleLoss(city)));
    ShowCountdown();
}

void PopulationPanel::ShowCountdown() {
    const core::DateTime now = game_.state.GetNowTime();
    // Counts down to the full hour: at 14:20:15 it shows 39:45.
    needtime.SetText(fmt::format("{}:{}", 59 - now.Minute(), 60 - now.Second()));
}

}  // namespace kw::city
