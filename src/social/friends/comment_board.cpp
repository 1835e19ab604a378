/*
 * Opens a comment board for a map, a campaign part or a general, and lets the player post, agree
 * and, as a moderator, delete. A request notes in liuyanType which board was asked for;
 * InitMapliuyan reads, sorts and shows the reply and picks the rows' command prefix from that
 * note. Post uses the same note to choose its command and key, together with the map, part or
 * general that is current at that moment. Replies to posts and agreements that carry a board go
 * back through InitMapliuyan, so the list is rebuilt from the server's data.
 */
#include "social/friends/comment_board.h"

#include "base/exchange_sort.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/friend.h"
#include "core/records/map_info.h"
#include "core/records/message.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/settings.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/state/player_text.h"
#include "core/widgets/portrait.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "maps/exploration/zhandou_map_manager.h"
#include "social/friends/chat_rules.h"
#include "social/friends/general_ranking.h"
#include "social/friends/player_row.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr int kShortestComment = 10, kLongestComment = 120;
constexpr int kLastChapterWithBoard = 200;
/// A campaign's board is read by its part's number, but written to by that number plus this.
constexpr int kCampaignKeyBase = 2000;
constexpr int kTooSoon = 10;

}  // namespace

/// One comment, with the button to agree with it and, for a moderator, the one to delete it.
class MapliuyanPref : public PlayerRow {
public:
    /// The commands of a board all start with `board`.
    MapliuyanPref(core::Game& game, std::string_view board)
        : PlayerRow("MapliuyanPref", game, "fn"),
          board_(board),
          content(lines_.Add<ui::Label>("content", ui::kCaption)),
          agreenum(heading_.Add<ui::Label>("agreenum", ui::kCaption).Muted()) {
        Padding({3, 8, 10, 8});
        portrait_.Aligned(ui::Align::Start).SetOffset({0, 5});
        heading_.Add<ui::Button>("Agree", "赞", [this] { Send("agree"); }).Compact().Width(48);
        // Leaves the constructor for other players, so what is added below exists for moderators
        // alone.
        if (!IsIn(game.state.id, game.settings.moderatorIds)) return;
        heading_.Add<ui::Button>("Delete", "删", [this] { Send("delete"); }).Compact().Width(48);
    }

    void UpdateShow(std::shared_ptr<core::Message> message) {
        msg = std::move(message);
        ShowPlayer(std::make_shared<core::Friend>(*msg, game_.state));
        agreenum.SetText(msg->agreenum);
        content.SetText(msg->content);
    }

private:
    // Joins prefix and action: "mapliuyan" and "agree" give "mapliuyanagree", whose reply the
    // board handles.
    void Send(const char* action) { game_.channel.SetAction2000(board_ + action, msg->toUserId + "," + msg->msgid); }

    std::string board_;
    ui::Label& content;
    ui::Label& agreenum;
    std::shared_ptr<core::Message> msg;
};

CommentBoard::CommentBoard(core::Game& game, ui::Node& layer, generals::MyWujiangsManager& roster,
                           maps::ZhandouMapManager& map, GeneralRanking& ranking)
    : game_(game),
      roster_(roster),
      map_(map),
      mapliuyanInter(
          layer.Add<ui::Popup>("mapliuyanInter", "评论", "MapliuyanFanhui", [this] { mapliuyanInter.Hide(); })),
      mapliuyanGrid(mapliuyanInter.Body().Add<ui::List<MapliuyanPref>>("mapliuyanGrid").WhenEmpty("还没有人评论")),
      mapliuyanInput(mapliuyanInter.Body().Add<ui::InputField>("mapliuyanInput", "写下心得，10到120个字").Lines(2)),
      wujiangrankbtn(mapliuyanInter.Footer().Add<ui::Button>("wujiangrankbtn", "战力排行",
                                                             [&ranking] { ranking.GetWujiangrank(); })) {
    game.guard.Watch(mapliuyanInter.Wide().WindowHeight(700));
    mapliuyanInter.Footer().Add<ui::Button>("SendMapliuyan", "发表", [this] { SendMapliuyan(); }).Main();
    game.navigator.GetMapliuyan.Connect([this] { GetMapliuyan(); });
    map.commentsAsked.Connect([this] { GetMapliuyan(); });
    roster.commentsRequested.Connect([this] { GetWujiangliuyan(); });

    // These words answer the opening of a board, which starts at the top; a board that comes back
    // after a post or an agreement skips this scroll.
    game.channel.OnReply({"getmapliuyan", "getmapliuyanzhanyi", "getwujiangliuyan"}, [this](const core::Reply& reply) {
        InitMapliuyan(reply.pstr);
        mapliuyanGrid.ScrollToStart();
    });
    game.channel.OnReply({"mapliuyan", "wujiangliuyan"}, [this](const core::Reply& reply) {
        // Must return before ShowChange, which would announce success.
        if (reply.actionstatus == kTooSoon) return game_.tips.Add("需要间隔1小时才能再次评论");
        ShowChange(reply, "评论成功");
    });
    // Only a board that comes back says that the agreement was counted.
    game.channel.OnReply({"mapliuyanagree", "wujiangliuyanagree"}, [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) ShowChange(reply, "点赞成功");
    });
}

void CommentBoard::GetMapliuyan() {
    const core::KWManager& state = game_.state;
    // The campaign's page is the only one in the city that has a board.
    if (game_.screens.kwgame.IsShown() || state.zhandoutype == "zhanyi") {
        return Request(Board::Campaign, "getmapliuyanzhanyi", state.piannow);
    }
    // Without a map, or while the map is busy, the request ends without a tip.
    if (!state.currentMap || map_.IsBusy()) return;
    // Chapter 200 still has a board, 201 gets the tip.
    if (state.currentMap->zhangjieId > kLastChapterWithBoard) return game_.tips.Add("此关卡没有评论");
    Request(Board::Map, "getmapliuyan", state.currentMap->zhangjieId);
}

void CommentBoard::GetWujiangliuyan() {
    const auto& general = roster_.selectedWJ;
    if (!general) return;
    if (general->zhenying.empty()) return game_.tips.Add("此武将无法评价");
    Request(Board::General, "getwujiangliuyan", general->wujiangid);
}

// Notes the board once the gate has accepted, so a refused request leaves posts and rows tied to
// the previous one.
void CommentBoard::Request(Board board, std::string_view word, int key) {
    if (game_.channel.SetAction2000(word, std::to_string(key))) liuyanType = board;
}

void CommentBoard::InitMapliuyan(std::string_view comments) {
    auto msgs = ReadRecords<core::Message>(comments, '_', game_.state, true);
    // The number of agreements is compared first; the send time decides between equal counts.
    ExchangeSort(msgs, [](const auto& comment) { return std::pair(comment->agreenum, comment->sendTime); });
    mapliuyanInter.Show();
    wujiangrankbtn.SetShown(liuyanType == Board::General);
    // The prefix must fit the board, as a row appends its action to it.
    mapliuyanGrid.Show(msgs, game_, liuyanType == Board::General ? "wujiangliuyan" : "mapliuyan");
}

// Measures the text as typed, before MsgStrReplace can alter it. A wrong length, such as 9 or 121,
// falls through to the line that clears the field, while an empty text or a failed Post returns
// first; after a failed Post the player still has what was typed for another try.
void CommentBoard::SendMapliuyan() {
    const int length = Utf16Length(mapliuyanInput.Text());
    if (length == 0) return game_.tips.Add(kEmptyRefusal);
    if (length > kLongestComment) {
        game_.tips.Add("不能超过120个字");
    } else if (length < kShortestComment) {
        game_.tips.Add("不能少于10个字");
    } else if (!Post(core::MsgStrReplace(mapliuyanInput.Text()))) {
        return;
    }
    mapliuyanInput.SetText("");
}

bool CommentBoard::Post(std::string_view text) {
    const auto send = [&](std::string_view word, int key) {
        return game_.channel.SetAction2000(word, fmt::format("{},{}", key, text));
    };
    const core::KWManager& state = game_.state;
    // Part 3 is written to as "2003,text", though it was asked for as "3".
    if (liuyanType == Board::Campaign) return send("mapliuyan", state.piannow + kCampaignKeyBase);
    // The test before && keeps a missing map from being dereferenced and makes Post return false;
    // the general below is handled alike.
    if (liuyanType == Board::Map) return state.currentMap && send("mapliuyan", state.currentMap->zhangjieId);
    return roster_.selectedWJ && send("wujiangliuyan", roster_.selectedWJ->wujiangid);
}

// Gives the tip with or without a board, so a caller for which an empty reply is no success has to
// test pstr first, as the handler of agreements does.
void CommentBoard::ShowChange(const core::Reply& reply, std::string_view tip) {
    if (!reply.pstr.empty()) InitMapliuyan(reply.pstr);
    game_.tips.Add(tip);
}

}  // namespace kw::social
