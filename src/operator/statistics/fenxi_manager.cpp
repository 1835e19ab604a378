/*
 * Narrows the users in steps: the reply to getallkwuser fills kwusers, ChooseTime puts a selection
 * of these in allnowuser, ChooseDevice a selection of those in nowuser, and UpdateShow charts
 * nowuser by type and bgtype. A step reads just the set before it and does not rerun the later
 * ones, so a new dump or date reaches the chart only when the steps after it are taken again. The
 * measure and the mode are set apart from this chain, by buttons of their own.
 */
#include "operator/statistics/fenxi_manager.h"

#include "base/log.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/start/kw_start_manager.h"
#include "core/state/kw_manager.h"
#include "operator/statistics/charts.h"
#include "operator/statistics/date_form.h"

namespace kw::console {

/// One bar of the chart, with its share in tenths of a percent.
class FenxiDanbiaoPref : public ui::Widget<FenxiDanbiaoPref> {
public:
    explicit FenxiDanbiaoPref(std::string_view mode)
        : Widget("FenxiDanbiaoPref"),
          xiangmuname(Add<ui::Label>("xiangmuname", ui::kCaption).Width(104).OneLine()),
          bar(Add<ui::ProgressBar>("bar", mode == kFunnel ? ui::ProgressBar::Hue::Jade : ui::ProgressBar::Hue::Gold)
                  .Grow()),
          xiangmuzhi(Add<ui::Label>("xiangmuzhi", ui::kCaption).Width(40).RightAligned().Accent()),
          magnification_(mode == kDifference ? 3 : 1) {
        AsRow();
    }

    // The share is a percentage: 25 reads as 250 and sets the bar to 0.25, or to 0.75 in the
    // difference mode, where bars are stretched threefold. The figure itself is not stretched.
    void UpdateShow(const ChartRow& row) {
        xiangmuname.SetText(row.name);
        xiangmuzhi.SetText(Truncate(row.share / xiangmuzhimax * 1000));
        bar.SetValue(row.share / xiangmuzhimax * magnification_);
    }

private:
    static constexpr float xiangmuzhimax = 100;

    // The children are added to the row in the order of these fields, whatever order the
    // constructor lists, so moving a field moves its child.
    ui::Label& xiangmuname;
    ui::ProgressBar& bar;
    ui::Label& xiangmuzhi;
    float magnification_;
};

FenxiManager::FenxiManager(core::Game& game)
    : game_(game),
      fenxiInter(game.screens.pages.Add<ui::Page>("fenxiInter", "数据分析", "FenxiBack", [this] { FenxiBack(); })),
      view_(fenxiInter.Body().Add<ui::ScrollView>("forms")) {
    AddSelectionForm(view_.Content());
    AddChartForm(view_.Content());
    fenxigrid =
        &view_.Content().Add<ui::Group<FenxiDanbiaoPref>>("fenxigrid").Gap(ui::theme::kTight).Padding(ui::theme::kGap);
    fenxiInter.Footer().Add<ui::Button>("UpdateShow", "绘制图表（千分比）", [this] { UpdateShow(); }).Main();

    game.start.OnReply("getallkwuser", [this](const core::Reply& reply) {
        // An empty reply leaves the former dump, and the page on show, as they are.
        if (reply.pstr.empty()) return;
        UpdateKWuserInter(reply.pstr);
        game_.screens.guanli.Hide();
        fenxiInter.Show();
    });
}

void FenxiManager::AddSelectionForm(ui::Node& forms) {
    // The task fields join the date form because ChooseTime applies both at one press.
    dates_ = &forms.Add<DateForm>(game_);
    starttaskid = dates_->Line("任务").Input("starttaskid", "起（可空）");
    endtaskid = dates_->Input("endtaskid", "止");
    dates_->Button({"ChooseTime", "筛选", [this] { ChooseTime(); }});

    Form& devices = forms.Add<Form>("设备");
    shebeil = devices.Note("shebeil");
    devices.Buttons(2, {{"OnClickios", "iOS", [this] { ChooseDevice(false); }},
                        {"OnClickad", "安卓", [this] { ChooseDevice(true); }}});
}

void FenxiManager::AddChartForm(ui::Node& forms) {
    // The handlers keep a view of the name, not a copy, so the name must outlive the screen, as a
    // literal does.
    const auto measure = [this](std::string_view name) { return [this, name] { typel->SetText(type = name); }; };
    const auto mode = [this](std::string_view name) { return [this, name] { bgtypel->SetText(bgtype = name); }; };

    Form& form = forms.Add<Form>("指标与图形");
    typel = form.Note("typel");
    bgtypel = form.Note("bgtypel");
    form.Buttons(3, {{"OnClickLiucun", "留存", measure("留存")},
                     {"OnClickLevel", "等级", measure("等级")},
                     {"OnClickTask", "任务", measure("任务")}});
    const ui::InputField* smtype = form.Line().Input("smtype", "其它指标，如 首败、招成、关好");
    form.Button({"ChooseType", "选用", [this, smtype] { typel->SetText(type = smtype->Text()); }});
    form.Buttons(2, {{"Loudou", kFunnel, mode(kFunnel)}, {"Chazhi", kDifference, mode(kDifference)}});
}

void FenxiManager::UpdateKWuserInter(std::string_view dump) { kwusers = ReadDump(dump, game_.state); }

// Filters a local copy. A wrong date or task number returns before allnowuser is touched, so the
// former selection stays. An empty start turns the task filter off, whatever the end says.
void FenxiManager::ChooseTime() {
    const auto days = dates_->Read();
    if (!days) return;
    Users chosen = RegisteredIn(kwusers, *days);
    if (!starttaskid->Text().empty()) {
        const auto first = TryParseInt(starttaskid->Text()), last = TryParseInt(endtaskid->Text());
        if (!first || !last) return game_.tips.Add("请输入正确的任务编号");
        // Both ends are kept: 3 to 5 leaves tasks 3, 4 and 5, and a start above the end leaves
        // nobody. The check above matters here, since an empty optional would compare as less than
        // any number.
        std::erase_if(chosen,
                      [&](const auto& user) { return user->currentTaskNum < first || user->currentTaskNum > last; });
        LogDebug("list2count:{}", chosen.size());
    }
    allnowuser = std::move(chosen);
    // The device has to be chosen again for the new selection, so its label goes blank.
    shebeil->SetText("");
    bgtypel->SetText("");
}

void FenxiManager::ChooseDevice(bool android) {
    // Starts over from allnowuser, so that going from iOS to Android does not filter a set already
    // cut down to iOS.
    nowuser = allnowuser;
    std::erase_if(nowuser, [&](const auto& user) { return user->OnAndroid() != android; });
    LogDebug("{}{}---{}", android ? "adcount:" : "ioscount:", nowuser.size(), allnowuser.size());
    shebeil->SetText(android ? "安卓" : "iOS");
}

void FenxiManager::UpdateShow() {
    fenxigrid->Show(Chart(nowuser, type, bgtype), bgtype);
    view_.ScrollIntoView(*fenxigrid);
}

void FenxiManager::FenxiBack() {
    fenxiInter.Hide();
    game_.screens.guanli.Show();
}

}  // namespace kw::console
