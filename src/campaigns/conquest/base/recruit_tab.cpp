/*
 * Shows two kinds of recruiting on one tab, each on a plate with its time, count, rate and a
 * button that starts or cancels it. AddDrive builds a plate from a Kind and returns references to
 * the labels that change. UpdateZhengbing fills both plates from the manager's status; it runs on
 * opening, after a reply and on a timer. The words sent by the buttons are the ones whose replies
 * the constructor listens for.
 */
#include "campaigns/conquest/base/recruit_tab.h"

#include <fmt/format.h>

#include "core/widgets/figure_frames.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr float kRefreshSeconds = 1;
/// Emergency recruiting restores this many times less.
constexpr int kEmergencyDivisor = 4;

void AddParade(ui::Node& parent, std::string_view soldier, std::string_view sky) {
    ui::Stack& field = parent.Add<ui::Stack>().Grow().Skin(ui::picture::Background(sky)).Clipped();
    // The figures are 160 wide and stand 110 apart, so neighbours overlap by 50; what reaches
    // beyond the field is clipped.
    for (const float x : {-110.0f, 0.0f, 110.0f}) {
        field.Add<ui::Sprite>("soldier", core::FigurePicture(soldier)).Size(160, 136).At(ui::Anchor::Bottom, x, 0);
    }
}

}  // namespace

RecruitTab::RecruitTab(TaofaManager& manager, ConquestBase& base)
    : manager_(manager),
      zhengbing(base.AddTab("zhengbing", "OnClickZhengbing", "征兵",
                            [this, &base] {
                                base.ShowTab(zhengbing);
                                UpdateZhengbing();
                            })),
      ordinary_(AddDrive(
          {"zhengbing", "征兵", "ZhengbingOrCancel", "shangluozhengbing", "shangluozhengbingcancel", "枪将", "day"})),
      emergency_(AddDrive({"rest", "紧急征兵", "RestOrCancel", "shangluorest", "shangluorestcancel", "骑将", "dusk"})) {
    ordinary_.button.Main();
    manager.OnText({"shangluozhengbing", "shangluozhengbingcancel", "shangluorest", "shangluorestcancel"},
                   [this](const core::Reply& reply) {
                       // The manager gets the new status first, because UpdateZhengbing reads the
                       // manager's status and not the reply.
                       manager_.UpdateZiyuanUI(ConquestStatus(reply.pstr));
                       UpdateZhengbing();
                   });
    // Nothing is counted down here: the timer just shows again what the status holds by then.
    zhengbing.Every(kRefreshSeconds, [this] { UpdateZhengbing(); });
}

// Uses zhengbing, which must therefore be declared before the two drives that are initialized from
// this method.
RecruitTab::Drive RecruitTab::AddDrive(const Kind& kind) {
    ui::Plate& plate = zhengbing.Add<ui::Plate>();
    AddParade(plate.Grow(), kind.soldier, kind.sky);
    ui::Row& row = plate.Add<ui::Row>().Gap(24);
    ui::Table& facts = row.Add<ui::Table>("facts", 1).Grow();
    const Drive drive{kind.caption, facts.AddLine(kind.name + "time", "剩余时间"),
                      facts.AddLine(kind.name + "num", "征兵次数"), facts.AddLine(kind.name + "bili", "恢复兵力"),
                      row.Add<ui::Button>(kind.buttonName, kind.caption).Width(130)};
    // The caption on the button serves as the state: the kind's own caption means start, and the
    // "取消" that Show sets means cancel. `kind` is captured by copy because the constructor passes
    // a temporary.
    drive.button.OnTap([this, kind, &caption = drive.button.Caption()] {
        manager_.game.channel.SetAction2000(caption.Text() == kind.caption ? kind.startWord : kind.cancelWord);
    });
    return drive;
}

void RecruitTab::Drive::Show(bool underWay, int secondsLeft, int number, int percent) const {
    time.SetText(MinutesAndSeconds(secondsLeft));
    count.SetText(number);
    rate.SetText(fmt::format("{}%", percent));
    button.SetCaption(underWay ? "取消" : caption);
}

void RecruitTab::UpdateZhengbing() {
    const ConquestStatus& status = manager_.status;
    const int percent = status.zhengbingbilinum;
    ordinary_.Show(status.iszhengbing, status.zhengbingtime, status.shangluozhengbingnum, percent);
    // The division drops the remainder: 30 percent becomes 7.
    emergency_.Show(status.isresting, status.resttime, status.shangluorestnum, percent / kEmergencyDivisor);
}

}  // namespace kw::campaigns
