/*
 * Runs the events page: a grid of banners above a sheet that shows an invitation, a recharge page
 * or a description. Opening the page rebuilds the banners and resets the sheet. A tap then either
 * leaves for a screen registered through LeadTo or makes the event current and draws its page from
 * the state. The current event is remembered so that the reply to a claim can redraw the same
 * page.
 */
#include "city/events/events_panel.h"

#include "base/text.h"
#include "city/events/event_rows.h"
#include "city/events/event_rules.h"
#include "city/hub/hub_badges.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/huodonginfo.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

/// What the sheet shows until an event is chosen.
ui::Stack& AddInvitation(ui::Node& sheet) {
    ui::Stack& invitation = sheet.Add<ui::Stack>("invitation").Fill().Skin(ui::picture::Background("night"));
    ui::Column& middle = invitation.Add<ui::Column>();
    middle.Add<ui::Sprite>("chest", "icon/chest-open").Size(120);
    middle.Add<ui::Label>("hint", "点选上方活动，查看详情与奖励").Accent().Outlined();
    invitation.Add<ui::Sprite>("rim", "skin/rim").Fill().Tinted(ui::theme::kGoldDark);
    return invitation;
}

// Returns only the label for the number; the caption before it never changes.
ui::Label& AddTotal(ui::Column& page) {
    ui::Row& line = page.Add<ui::Row>().Justify(ui::Align::Centre);
    line.Add<ui::Label>("caption", "累计充值", ui::kCaption).Muted();
    return line.Add<ui::Label>("currentchongzhi", ui::kStrong).Accent();
}

}  // namespace

// The members are references to widgets built one inside another, and C++ initialises them in the
// order the header declares them. A parent such as sheet_ must therefore stay declared before the
// widgets added to it.
EventsPanel::EventsPanel(core::Game& game, HubBadges& badges)
    : game_(game),
      badges_(badges),
      huodong(game.screens.kwmain.Add<ui::Page>("huodong", "活动", "HuodongBack", [this] { HuodongBack(); })),
      huodongGrid(
          huodong.Body().Add<ui::List<HuodongPref>>("huodongGrid", 3).WhenEmpty("暂无活动").Grow(0).MaxHeight(240)),
      sheet_(huodong.Body().Add<ui::Plate>("sheet").Fretted().Grow().Gap(ui::theme::kTight)),
      huodongname(sheet_.Add<ui::Label>("huodongname", ui::kHeading).Accent().Centred().OneLine()),
      huodongtime(sheet_.Add<ui::Label>("huodongtime", ui::kCaption).Muted().Centred()),
      invitation_(AddInvitation(sheet_)),
      chongzhihuikuiInter(sheet_.Add<ui::Column>("chongzhihuikuiInter").Grow()),
      currentchongzhi(AddTotal(chongzhihuikuiInter)),
      chongzhihuikuiGrid(chongzhihuikuiInter.Add<ui::List<ChongzhihuikuiPref>>("chongzhihuikuiGrid")),
      huodongdescInter(sheet_.Add<ui::Parchment>("huodongdescInter").Grow().MaxHeight(260)),
      huodongdesc(huodongdescInter.Add<ui::ScrollView>("text").Content().Add<ui::Label>("huodongdesc")) {
    huodongGrid.OnPick([this](HuodongPref& row) { OnClick(row); });
    game.channel.OnReply("chongzhihuikuiget", [this](const core::Reply& reply) {
        // A reply may arrive before any event was chosen, and UpdateHuodong follows the pointer
        // unchecked. The message is shown in either case.
        if (currenthuodong) UpdateHuodong();
        game_.tips.Add(reply.pstr);
    });
}

void EventsPanel::Huodong() {
    if (game_.guard.IsFriendInterActive()) return;
    game_.screens.main.Hide();
    huodong.Show();
    InitHuodong();
}

void EventsPanel::InitHuodong() {
    huodongGrid.Show(ListEvents(game_.state), game_.state);
    // No event is chosen yet, so the name and period are blanked along with the switch to the
    // invitation.
    ShowPage(invitation_, "", "");
}

void EventsPanel::OnClick(HuodongPref& row) {
    const bool waiting = HasRewardWaiting(*row.huodong, game_.state);
    // An event counts as seen only if no reward is waiting. Otherwise its name is not recorded
    // here and the badge stays on after the tap.
    if (!waiting) badges_.AddHuodongLibaoTanhao(row.huodong->name);
    row.tanhao.SetShown(waiting);

    // A kind with its own screen never becomes the current event. The page is closed first, so
    // that the main screen is back in place before the other screen opens over it or hides it.
    if (const auto screen = screens_.find(row.huodong->hdtype); screen != screens_.end()) {
        HuodongBack();
        return screen->second();
    }
    // Sharing ownership keeps the record alive even after the banners are rebuilt.
    currenthuodong = row.huodong;
    // Rows are compared by address, so just the tapped banner is highlighted.
    for (HuodongPref* each : huodongGrid.Rows()) each->SetSelected(each == &row);
    // The recharge list is reused between events and would otherwise keep the scroll position of
    // the last one.
    chongzhihuikuiGrid.ScrollToStart();
    currenthuodong->hdtype == "deschuodong" ? UpdateDescHuodng() : UpdateHuodong();
}

void EventsPanel::UpdateHuodong() {
    if (currenthuodong->hdtype == "chongzhi") ShowRecharge(RechargeRewards(game_.state));
    if (currenthuodong->hdtype == "kaifuchongzhi") ShowRecharge(OpeningRechargeRewards(game_.state));
}

void EventsPanel::ShowRecharge(const RechargeProgress& progress) {
    const core::Huodonginfo& hd = *currenthuodong;
    // Recharge pages give the period in days only, while description pages add the time of day.
    ShowPage(chongzhihuikuiInter, hd.name, fmt::format("{} - {}", hd.starttime.DateText(), hd.endtime.DateText()));
    currentchongzhi.SetText(progress.text);
    chongzhihuikuiGrid.Show(progress.rewards, game_);
}

void EventsPanel::UpdateDescHuodng() {
    const core::Huodonginfo& hd = *currenthuodong;
    ShowPage(huodongdescInter, hd.name,
             fmt::format("{} {} - {} {}", hd.starttime.DateText(), hd.starttime.TimeText(), hd.endtime.DateText(),
                         hd.endtime.TimeText()));
    // The text marks its line breaks with "&", so "a&b" is shown on two lines.
    huodongdesc.SetText(ReplaceAll(hd.desc, "&", "\n"));
}

// The page must be one of the three in the array: it is matched by address, and the other two are
// hidden. The heading is set here too, so it changes together with the page.
void EventsPanel::ShowPage(ui::Node& page, std::string_view name, std::string_view period) {
    huodongname.SetText(name);
    huodongtime.SetText(period);
    for (ui::Node* each : std::array<ui::Node*, 3>{&invitation_, &chongzhihuikuiInter, &huodongdescInter})
        each->SetShown(each == &page);
}

// Serves both the back button and a tap that leads to another screen.
void EventsPanel::HuodongBack() {
    game_.screens.main.Show();
    huodong.Hide();
    game_.navigator.Shoucheng();
}

}  // namespace kw::city
