/*
 * Draws a page on which a team picks its generals: the members by slot, the places to fill, and a
 * grid of cards. UpdateShow reads the members from the current team and the places from its
 * argument, and joins the two by turning each chooser's id into a slot number. The page's buttons
 * send requests to the channel and change nothing here; the page is redrawn when its owner calls
 * UpdateShow again. ShowDia uses the same slot numbers to put a message over its sender.
 */
#include "social/teams/choice_page.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/friend.h"
#include "core/records/message.h"
#include "core/records/team.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/state/kw_manager.h"
#include "generals/list/general_list.h"
#include "social/teams/team_manager.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr int kReady = 2, kFled = 110;
constexpr float kPlaceSide = 68;

/// Five to a line, but the six of a joint battle in two even lines.
int ColumnsFor(int places) { return places == core::Team::kJointLineUpSize ? 3 : std::min(places, 5); }

}  // namespace

/// A member on a page of choice. A tap opens his card.
class ChooseWjPlayer : public ui::ListRow {
public:
    explicit ChooseWjPlayer(core::Game& game)
        : ListRow("ChooseWjPlayer"),
          lines_(Add<ui::Column>().Grow().Gap(0)),
          pname(lines_.Add<ui::Label>("pname", ui::kCaption).Excerpt()),
          status(lines_.Add<ui::Label>("status", ui::kCaption).Height(20)),
          diaframe(Add<SpeechBubble>().At(ui::Anchor::Bottom, 0, -52)) {
        MinHeight(54).Padding(6, 4).Gap(5);
        // A vacant slot has an empty friendId and opens nothing. fd is read at the tap, so the
        // card follows the member last shown.
        OnTap([this, &game] {
            if (!fd.friendId.empty()) game.navigator.OpenPlayerFrame(fd);
        });
    }

    void UpdateShow(core::Friend f, int s) {
        fd = std::move(f);
        const bool present = !fd.friendId.empty();
        pname.SetText(present ? fd.friendName : "");
        // A vacant slot shows no status, whatever s is; a present member who is neither ready nor
        // fled gets a blank label.
        status.SetText(!present ? "" : s == kFled ? "逃跑" : s == kReady ? "准备" : "");
        status.SetColour(s == kFled ? ui::theme::kBad : ui::theme::kGood);
    }

private:
    ui::Column& lines_;
    ui::Label& pname;
    ui::Label& status;
    core::Friend fd;

public:
    SpeechBubble& diaframe;
};

/// The place of a chosen general, marked with the member who brought him.
class TeamChuzhanShow : public ui::Widget<TeamChuzhanShow> {
public:
    TeamChuzhanShow()
        : Widget("TeamChuzhanShow"),
          portrait_(Add<core::Portrait>("portrait", kPlaceSide)),
          wjname(Add<ui::Label>("wjname", ui::kCaption).Outlined().Centred().OneLine().Size(kPlaceSide - 4, 19)),
          userpos(Add<ui::Label>("userpos", ui::kCaption).Bold().Accent().Outlined().At(ui::Anchor::TopLeft, 4, 1)) {
        Size(kPlaceSide).Skin("skin/well").Aligned(ui::Align::Centre);
        wjname.At(ui::Anchor::Bottom, 0, -2);
    }

    void UpdateShow(std::string_view wjic, std::string_view up, std::string_view profession = "") {
        wjname.SetText(wjic);
        userpos.SetText(up);
        portrait_.SetShown(!wjic.empty());
        wjname.SetBackground(wjic.empty() ? ui::theme::kClear : ui::theme::kVeil);
        if (wjic.empty()) return;
        portrait_.wjicon.SetPicture(ui::picture::Portrait(core::Wujiang::GetWJIcons(wjic, "剑", true), profession));
    }

private:
    core::Portrait& portrait_;
    ui::Label& wjname;
    ui::Label& userpos;
};

// The fields are initialised in the header's order, which is also the order in which the widgets
// are added. Moving a field there could change the layout or use a parent before it is set.
ChoicePage::ChoicePage(core::Game& game, TeamManager& screen, const Form& form,
                       std::function<void(std::shared_ptr<core::Wujiang>)> onCard)
    : page(screen.AddPage(form.name, "选择武将", "TeamChooseQuit",
                          [&game] { game.channel.SetAction2000("teamchoosequit"); })),
      game_(game),
      field_(
          page.Top().Add<ui::Column>().Padding(ui::theme::kMargin, 10).Gap(10).Skin(ui::picture::Background("night"))),
      heading_(field_.Add<ui::Row>()),
      caption_(heading_.Add<ui::Label>("caption", ui::kStrong).Accent().Outlined().OneLine().Grow()),
      slots_(field_.Add<ui::Group<TeamChuzhanShow>>("slots")),
      players_(field_.Add<ui::Group<ChooseWjPlayer>>("players").AsRow().Even()),
      grid(page.Body().Add<generals::GeneralList>(
          form.gridName, game.guard,
          generals::CardActions{.tap = [onCard = std::move(onCard)](auto& card) { onCard(card.wj); }})) {
    field_.Add<ui::Divider>().Dock(ui::Anchor::Bottom);
    heading_.Add<PhaseClock>(game.state, form.phase);
    // One row is made for each slot and kept, so UpdateShow can index the rows by slot. The marks
    // count from 1, as the owner marks on the places do.
    for (int slot = 1; slot <= core::Team::kSlots; ++slot) {
        ui::Label& mark = players_.Append(game).Add<ui::Label>("mark", fmt::format("{}P", slot), ui::kCaption);
        mark.Bold().Accent().Centred().Size(30).Skin("skin/round").SetOrder(0);
    }
    const auto confirm = [&game] { game.channel.SetAction2000("teamchoosesure"); };
    page.Footer().Add<ui::Button>("TeamChooseSure", "确定", game.guard.Guarded(confirm)).Main();
}

// Needs a current team, and at least as many owners as names.
void ChoicePage::UpdateShow(const Places& places) {
    const core::Team& team = *game_.state.currenTeam;
    for (int slot = 0; slot < core::Team::kSlots; ++slot) {
        core::Friend member(team.teammateUids[slot], team.nicknames[slot], team.teammatelv[slot], game_.state);
        players_.Rows()[slot]->UpdateShow(std::move(member), team.teammatestatus[slot]);
    }

    const int count = static_cast<int>(places.names.size());
    caption_.SetText(places.caption);
    slots_.Rename(places.name);
    // The places are rebuilt when their number changes; otherwise the widgets are kept and just
    // filled anew below.
    if (std::ssize(slots_.Rows()) != count) {
        const int columns = ColumnsFor(count);
        slots_.Clear();
        // The last column needs no gap after it: three columns take 3 * 68 plus two gaps.
        slots_.AsGrid(columns).Width((kPlaceSide + ui::theme::kGap) * static_cast<float>(columns) - ui::theme::kGap);
        for (int place = 0; place < count; ++place) slots_.Append();
    }
    for (int place = 0; place < count; ++place) {
        // A negative position means that no member has filled the place. Position 0 is shown as
        // 1P.
        const int owner = team.GetwjPos(places.owners[place]);
        TeamChuzhanShow& slot = *slots_.Rows()[place];
        if (owner < 0) {
            slot.UpdateShow("", "");
            continue;
        }
        const std::string& name = places.names[place];
        const auto owned = game_.state.GetWujiangByName(name);
        // If the player owns this general, his own record gives the profession; otherwise it is
        // looked up by name.
        slot.UpdateShow(name, fmt::format("{}P", owner + 1), owned ? owned->pro : game_.state.GetProByName(name));
    }
}

void ChoicePage::ShowDia(const core::Message& m) {
    if (!page.IsShown() || !game_.state.currenTeam) return;
    // A sender who is not in the team finds no row, and his message is dropped.
    ChooseWjPlayer* sender = ElementOr(players_.Rows(), game_.state.currenTeam->GetwjPos(m.fromUserId));
    if (sender) sender->diaframe.ShowDia(m.content);
}

}  // namespace kw::social
