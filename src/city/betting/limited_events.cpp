/*
 * Builds the page of limited-time activities and leads from it to the betting page. Opening it
 * stores the caller's back action; the footer button checks the player's level and sends
 * getjingcaiinfo, and an accepted reply with text fills and shows the betting page. Both pages
 * share one panel and take turns in it, so leaving goes from the betting page to the main page
 * first, and only from there out of the panel.
 */
#include "city/betting/limited_events.h"

#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/figure_frames.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

// The refusal in Jingcai spells out 30 in its text, so the two must change together.
constexpr int kBettingLevel = 30;

}  // namespace

// The betting page is built inside xianshihuodong, so the panel has to stay declared before
// betting_ in the class.
LimitedEvents::LimitedEvents(core::Game& game)
    : game_(game),
      xianshihuodong(game.screens.kwmain.Add<ui::Panel>("xianshihuodong").RaisedWhenShown().Hidden()),
      xianshihuodongmain(xianshihuodong.Add<ui::Page>("xianshihuodongmain", "限时活动", "Fanhui",
                                                      [&game] { game.navigator.Fanhui(); })),
      betting_(game, xianshihuodong) {
    AddBettingBanner();
    game.navigator.OpenXianshihuodong.Connect([this](ui::Action back) { OpenXianshihuodong(std::move(back)); });
    game.navigator.backRoad.Add(core::BackStep::LimitedEvents, xianshihuodong, [this] { Leave(); });
    game.channel.OnReply("getjingcaiinfo", [this](const core::Reply& reply) {
        // A status other than 0 or 1 is a refusal, shown in the reply's own words or, without any,
        // in a fixed sentence. Status 0 or 1 with empty text opens nothing.
        if (!IsOneOf(reply.actionstatus, 0, 1)) return game_.tips.Add(reply.pstr.empty() ? "暂时无法进入" : reply.pstr);
        if (!reply.pstr.empty()) OpenJingcai(reply);
    });
}

void LimitedEvents::AddBettingBanner() {
    ui::Stack& field =
        xianshihuodongmain.Top().Add<ui::Stack>("field").Height(560).Clipped().Skin(ui::picture::Battlefield("dusk"));
    field.Add<ui::Sprite>("blue", core::FigurePicture("关羽", "骑")).Width(260).At(ui::Anchor::Bottom, -92, -40);
    field.Add<ui::Sprite>("red", core::FigurePicture("吕布", "骑"))
        .Width(260)
        .At(ui::Anchor::Bottom, 92, -40)
        .SetMirrored(true);

    ui::Plate& plate = xianshihuodongmain.Body().Add<ui::Plate>().Fretted().Grow();
    plate.Add<ui::Label>("heading", "群雄竞猜", ui::kHeading).Accent().Centred();
    plate.Add<ui::Parchment>()
        .Grow()
        .Justify(ui::Align::Centre)
        .Add<ui::Label>("about", "红蓝两军各出五将，一战定胜负。察看双方情报，预测胜方，猜中即得奖励与胜点。");
    xianshihuodongmain.Footer().Add<ui::Button>("Jingcai", "前往竞猜", [this] { Jingcai(); }).Main();
}

void LimitedEvents::OpenXianshihuodong(ui::Action backToDeparture) {
    backToDeparture_ = std::move(backToDeparture);
    ShowMain();
}

void LimitedEvents::ShowMain() {
    xianshihuodong.Show();
    xianshihuodongmain.Show();
    betting_.jingcai.Hide();
}

void LimitedEvents::Jingcai() {
    if (game_.state.userziyuan->lv < kBettingLevel) return game_.tips.Add("需要30级才能进入");
    game_.channel.SetAction2000("getjingcaiinfo");
}

void LimitedEvents::OpenJingcai(const core::Reply& reply) {
    // Filled while still hidden, so that the page does not come up with the contents of an earlier
    // reply.
    betting_.UpdateJingcai(reply);
    xianshihuodongmain.Hide();
    betting_.jingcai.Show();
}

void LimitedEvents::Leave() {
    if (betting_.jingcai.IsShown()) return ShowMain();
    xianshihuodong.Hide();
    // The opener may have passed an empty action; then hiding the panel is all that happens.
    if (backToDeparture_) backToDeparture_();
}

}  // namespace kw::city
