/*
 * Opens, switches and closes the alliance screen. The text of a reply becomes a new Lianmeng
 * record, which replaces the held one, and `opened` then tells listeners to draw from it. Other
 * pages trade places with the main page through Enter and Leave, and entered_ remembers the last
 * of them so that it can be hidden from anywhere.
 */
#include "social/alliance/lianmeng_manager.h"

#include "core/records/lianmeng.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "social/alliance/commands.h"
#include "social/alliance/scenery.h"

namespace kw::social {
namespace {

// The status that lets the "lianmeng" reply open the screen; on any other, this class's handler
// does nothing.
constexpr int kIsMember = 2;
constexpr float kPollSeconds = 5;

}  // namespace

LianmengManager::LianmengManager(core::Game& game)
    : lianmeng(std::make_shared<core::Lianmeng>()),
      root(game.screens.kwgame.Add<ui::Panel>("lianmeng").RaisedWhenShown().Hidden()),
      lianmengmain(root.Add<ui::Page>("lianmengmain", "联盟", "CloseLianmeng", [this] { CloseLianmeng(); })),
      game_(game) {
    game.signals.teamScreenOpening.Connect([this] { root.Hide(); });
    game.channel.OnReply("lianmeng", [this](const core::Reply& reply) {
        if (reply.actionstatus != kIsMember) return;
        OpenLianmeng(reply.pstr);
        if (!reply.pstr2.empty()) game_.state.InitWujiangTujian(reply.pstr2);
    });
    // These actions answer with the alliance's full record, so each ends in the same reopening of
    // the main page.
    OnReplyText(game,
                {"newlianmeng", "kaolaolianmeng", "lianmengzhuzi", "agreelianmengrequest", "noagreelianmengrequest",
                 "zhuchulianmeng", "shengzhilianmeng", "jiangzhilianmeng"},
                ReplyWhen::Successful, [this](const std::string& info) { OpenLianmeng(info); });
    game.channel.OnReply("quitlianmeng", [this](const core::Reply&) { CloseLianmeng(); });
    game.signals.teamScreenOpening.Connect([this] { HideAll(); });
}

LianmengManager::~LianmengManager() = default;

// Only asks for the record; the screen opens when the reply arrives.
void LianmengManager::Lianmeng() {
    if (!game_.guard.IsFriendInterActive()) game_.channel.SetAction2000("lianmeng");
}

void LianmengManager::OpenLianmeng(std::string_view info) {
    auto record = std::make_shared<core::Lianmeng>(info);
    ShowRoot();
    OpenLianmengMain(std::move(record));
}

void LianmengManager::CloseLianmeng() {
    HideAll();
    game_.screens.kwmain.Show();
}

void LianmengManager::HideAll() {
    // The conquest's page lies outside the root.
    if (entered_) entered_->Hide();
    root.Hide();
}

void LianmengManager::ShowRoot() {
    game_.screens.kwmain.Hide();
    root.Show();
}

// Swaps the pointer instead of editing the record, so whoever still holds the old one keeps it
// unchanged. `opened` comes last because its listeners read the new record through `lianmeng`.
void LianmengManager::OpenLianmengMain(std::shared_ptr<const core::Lianmeng> record) {
    lianmeng = std::move(record);
    if (entered_) entered_->Hide();
    lianmengmain.Show();
    lianmengmain.SetTitle(lianmeng->name);
    opened.Emit();
}

// The bar's button and the content column are added together, so both get the same index. The
// second call gets index 1, which is Tab::Stronghold; a call out of order would pair a tab with
// the wrong content.
ui::Column& LianmengManager::AddTab(std::string name, std::string buttonName, std::string_view caption,
                                    std::function<void()> onTap) {
    lianmengmain.TabBar().AddTab(std::move(buttonName), caption, [this, onTap = std::move(onTap)] {
        // A tab that has to ask the server is chosen only by the answer.
        ShowTab(shownTab_);
        onTap();
    });
    tabs_.push_back(&EdgeToEdge(lianmengmain).Add<ui::Column>(std::move(name)).Grow().Gap(0).Hidden());
    return *tabs_.back();
}

// Uses the enumerator as an index: War is 2, so the third column is shown and the others are
// hidden.
void LianmengManager::ShowTab(Tab tab) {
    shownTab_ = tab;
    const int chosen = static_cast<int>(tab);
    lianmengmain.TabBar().Select(chosen);
    for (int index = 0; ui::Column * content : tabs_) content->SetShown(index++ == chosen);
}

ui::Page& LianmengManager::AddPage(std::string name, std::string_view title, std::string backName) {
    ui::Page& page = root.Add<ui::Page>(std::move(name), title, std::move(backName), ui::Action());
    // The action needs the page itself, which exists only after Add, so the page starts with an
    // empty one.
    page.BackButton().OnTap([this, &page] { Leave(page); });
    return page;
}

void LianmengManager::Enter(ui::Node& page) {
    if (entered_ && entered_ != &page) entered_->Hide();
    entered_ = &page;
    lianmengmain.Hide();
    page.Show();
}

// Without this check, a late call would bring up the main page over one entered since. entered_
// keeps its value, which is harmless as hiding is all that is done with it.
void LianmengManager::Leave(ui::Node& page) {
    if (!page.IsSwitchedOn()) return;
    page.Hide();
    lianmengmain.Show();
}

void LianmengManager::PollWhileShown(ui::Node& page, std::string word, std::function<std::string()> arguments) {
    polls_.push_back(std::make_unique<core::Poll>(game_, page, std::move(word), kPollSeconds,
                                                  core::Poll::Repeat::Always, std::move(arguments)));
    // For the first poll, front and back are the same object; later ones join its timer.
    polls_.back()->ShareTimer(*polls_.front());
}

std::string LianmengManager::LordName() const {
    const auto lord = game_.state.Protagonist();
    return lord ? lord->name : "";
}

bool LianmengManager::IsLeader() const { return lianmeng->IsMengzhu(LordName()); }

void LianmengManager::ShowTier(ui::Label& label) const {
    core::ShowGraded(label, lianmeng->duanwei, lianmeng->TierGrade());
}

}  // namespace kw::social
