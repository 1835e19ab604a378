/*
 * Runs the login side of the start screen: it picks the way in from the stored identity, sends the
 * command and acts on the reply. A guest goes out as "login", an account as "idlogin", and
 * "bindid" ties an account to the guest. Clicks only send; the handlers set in Listen do the rest,
 * ending in GameEntry, role creation or a tip. currentuuid and currentid hold the identity in use,
 * read by Open and changed by a new guest or a binding. The forms and popups take the place of
 * loginmain, and their back actions show it again.
 */
#include "core/start/login_panel.h"

#include "core/shell/game.h"
#include "core/shell/modal_tip.h"
#include "core/shell/session.h"
#include "core/shell/tips.h"
#include "core/start/account_form.h"
#include "core/start/game_entry.h"
#include "core/start/kw_start_manager.h"
#include "core/state/kw_manager.h"
#include "platform/device.h"
#include "ui/widgets.h"

namespace kw::core {
namespace {

// The status of a reply. With kRefused, pstr is the tip to show; with kFrozen, it is the time at
// which the freeze ends.
constexpr int kAccepted = 1, kNewPlayer = 2, kRefused = 10, kFrozen = 110;

// The first five strings are identifiers, and the last three are text for the player.
constexpr AccountForm::Wording kLoginForm{"loginInter",
                                          "loginidinput",
                                          "loginpswinput",
                                          "ChangeIdBack",
                                          "ChangeIdLogin",
                                          "帐号登录",
                                          "用已绑定的帐号继续你的征程",
                                          "登录"};
constexpr AccountForm::Wording kBindForm{
    "bindInTer", "bindidinput", "bindpdwinput", "BindIdBack", "BindIdSure", "绑定帐号", "绑定后，可在任何设备上登录",
    "绑定"};

constexpr std::string_view kGuestWarning = "你正以游客身份登录。\n更换设备或清除数据后进度将会丢失，建议先绑定帐号。";
constexpr std::string_view kIntroduction =
    "汉末天下大乱，群雄并起。你受时空轮召唤来到三国，要在这乱世之中成就一番功业。\n\n"
    "招募名将，为他们配上将魂与装备；剑、枪、骑、弓、策，五大兵种相生相克。\n\n"
    "在战棋沙场上排兵布阵，在回合战斗中施展谋略；经营城池，结交盟友，与天下英雄一较高下。";

}  // namespace

// bindbtn comes out of controls_, which stands on loginmain, so the members must stay declared in
// this order. The buttons, forms and reply handlers all capture this, so the panel must stay where
// it was built and live as long as the scene.
LoginPanel::LoginPanel(ui::Node& parent, Game& game, GameEntry& entry)
    : game_(game),
      entry_(entry),
      loginmain(parent.Add<ui::Panel>("loginmain").Hidden()),
      controls_(loginmain, "serverName"),
      bindbtn(controls_.AddLesserButton("bindbtn", "绑定帐号", [this] { BindId(); })),
      changetip(parent.Add<ModalTip>("changetip", game.scene, "游客登录", "点击任意位置继续",
                                     [this] { OnGuestWarningPressed(); })),
      loginInter(parent.Add<AccountForm>(
          kLoginForm, game.tips, [this] { ChangeIdBack(); }, std::bind_front(&LoginPanel::ChangeIdLogin, this))),
      bindInTer(parent.Add<AccountForm>(
          kBindForm, game.tips, [this] { BindIdBack(); }, std::bind_front(&LoginPanel::BindIdSure, this))),
      gameintroInter(
          parent.Add<ui::Popup>("gameintroInter", "游戏介绍", "GameIntroduceBack", [this] { GameIntroduceBack(); })),
      notices_(parent, loginmain),
      creation_(parent, game, entry) {
    controls_.AddServerSwitch("OnClickBackXuanfu", [this] { OnClickBackXuanfu(); });
    controls_.AddMainButton("OnClickLogin", "进入游戏", [this] { OnClickLogin(); });
    controls_.AddLesserButton("ChangeId", "帐号登录", [this] { ChangeId(); }).SetOrder(0);
    controls_.AddLesserButton("OnClickGonggao", "公告", [this] { notices_.OnClickGonggao(); });
    controls_.AddLesserButton("OnClickGameIntroduce", "游戏介绍", [this] { OnClickGameIntroduce(); });
    gameintroInter.Body().Add<ui::Parchment>().Add<ui::Label>("introduction", kIntroduction);
    Listen();
}

void LoginPanel::Listen() {
    game_.start.OnReply("login", [this](const Reply& reply) { OnLogin(reply); });
    game_.start.OnReply("idlogin", [this](const Reply& reply) { OnAccountLogin(reply); });
    game_.start.OnReply("bindid", [this](const Reply& reply) { OnBind(reply); });
    // The player is told to try again, so the warning must send again.
    game_.start.failed.Connect([this](std::string_view word) { isusetip = isusetip && word != "login"; });
    // Nothing can be lost before the login, so there is nothing to acknowledge.
    loginmain.EachFrame([this](float) {
        if (game_.session.IsDisconnected()) game_.session.BackMain();
    });
}

// The tag goes last and SetAction1999 puts the word in front: "login" with "abc" becomes
// "login,abc," and the tag. The result is false if another command is in flight and this one was
// dropped.
bool LoginPanel::Send(std::string_view word, std::string_view arguments) {
    return game_.start.SetAction1999(word, fmt::format("{},{}", arguments, VersionTag(game_.device.keys)));
}

// The guest id decides whether the player is returning; without one, a stored account is not even
// read. The bind button is offered only to a returning guest who has no account.
void LoginPanel::Open(std::string_view serverName) {
    currentuuid = game_.session.identity.GuestId();
    const bool returning = !currentuuid.empty();
    currentid = returning ? game_.session.identity.Account() : "";

    controls_.serverName.SetText(serverName);
    bindbtn.SetShown(returning && currentid.empty());
    loginmain.Show();
    // This must follow loginmain.Show, because opening the notices hides loginmain again.
    if (returning && notices_.HasHeadline()) notices_.OnClickGonggao();
}

// The visible bind button stands for a returning guest without an account, who has to see the
// warning first. An account with a stored password logs in at once, and one without is sent to the
// form with its name filled in.
void LoginPanel::OnClickLogin() {
    if (bindbtn.IsSwitchedOn()) return changetip.Open(kGuestWarning);
    if (currentid.empty()) {
        // Pressing again after a failed first login finds currentuuid filled and sends the same
        // id, so no second guest is made.
        Send("login", currentuuid.empty() ? BuildUUid() : currentuuid);
    } else if (const std::string currentpsw = game_.session.identity.Password(); !currentpsw.empty()) {
        // This path does not set ischange, so the reply leaves the stored identity alone.
        ChangeIdLogin(currentid, currentpsw);
    } else {
        ChangeId();
        loginInter.SetAccount(currentid);
    }
}

// The parts are joined without padding, so hour 9 and minute 7 add "97". The millisecond stamp and
// the random number keep apart ids made within the same minute.
std::string LoginPanel::BuildUUid() {
    const DateTime now = game_.state.DeviceTime();
    currentuuid = fmt::format("{}{}{}{}{}{}{}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                              game_.state.GetNowTimechuoMill(), game_.device.random.Range(0, 10000));
    // Stored before the command is sent, so the id is kept even if the reply never arrives.
    game_.session.identity.SetGuestId(currentuuid);
    return currentuuid;
}

// Send gives false when the gate is closed, which leaves isusetip false, so the next press tries
// again. Once a login has gone out, further presses send nothing until the failed signal for
// "login" clears the flag.
void LoginPanel::OnGuestWarningPressed() {
    if (!isusetip) isusetip = Send("login", currentuuid);
}

// Statuses other than accepted, new player and refused are ignored.
void LoginPanel::OnLogin(const Reply& reply) {
    if (reply.actionstatus == kRefused) return game_.tips.Add(reply.pstr);
    if (reply.actionstatus != kAccepted && reply.actionstatus != kNewPlayer) return;

    // Loaded for new players as well, because the reply to "createsure" goes straight to EnterGame
    // without passing here.
    game_.state.LoadSkillCatalogue(reply.pstr2);
    if (reply.actionstatus == kAccepted) return entry_.EnterGame();
    loginInter.Hide();
    loginmain.Hide();
    creation_.EnterCreate();
}

void LoginPanel::ChangeId() {
    ischange = true;
    loginmain.Hide();
    loginInter.Show();
}

// Clearing ischange matters: a later login from the main button would otherwise overwrite the
// stored identity.
void LoginPanel::ChangeIdBack() {
    ischange = false;
    loginmain.Show();
    loginInter.Hide();
}

void LoginPanel::ChangeIdLogin(std::string_view account, std::string_view password) {
    Send("idlogin", fmt::format("{},{}", account, password));
}

// With the form open, pstr is read as account, password and guest id, and all three are stored.
// The guest id is replaced too, as the account may belong to another guest than the one on this
// device.
void LoginPanel::OnAccountLogin(const Reply& reply) {
    if (reply.actionstatus == kFrozen) return ShowFreeze(reply.pstr);
    if (reply.actionstatus == kRefused) return game_.tips.Add(reply.pstr);
    if (reply.actionstatus != kAccepted) return;

    if (ischange) {
        const Fields identity(reply.pstr, ',');
        // Asks for all three fields before the first one is read, so that the identity is not
        // replaced in part.
        identity.Require(3);
        game_.session.identity.SetAccount(identity.View(0), identity.View(1));
        game_.session.identity.SetGuestId(identity.View(2));
    }
    game_.state.LoadSkillCatalogue(reply.pstr2);
    // EnterGame sends through its own CommandSender and not through the gate of the account
    // channel, so it can run inside this handler while that gate is still closed.
    entry_.EnterGame();
}

// The time left is measured against the clock of the game state, not the device time that
// BuildUUid uses.
void LoginPanel::ShowFreeze(std::string_view untilStamp) {
    const TimeSpan left = game_.state.GetCurrentDateTime(untilStamp) - game_.state.GetNowTime();
    game_.tips.SetTip(fmt::format("你的帐号已被冻结，将于{}天{}时{}分{}秒后解除冻结", left.Days(), left.Hours(),
                                  left.Minutes(), left.Seconds()));
}

void LoginPanel::BindId() {
    loginmain.Hide();
    bindInTer.Show();
}

void LoginPanel::BindIdBack() {
    loginmain.Show();
    bindInTer.Hide();
}

// The guest id goes along so that the account is bound to this guest.
void LoginPanel::BindIdSure(std::string_view account, std::string_view password) {
    Send("bindid", fmt::format("{},{},{}", account, password, currentuuid));
}

// On success pstr holds account and password, separated by a comma; on any other status it is the
// tip.
void LoginPanel::OnBind(const Reply& reply) {
    if (reply.actionstatus != kAccepted) return game_.tips.Add(reply.pstr);
    const Fields account(reply.pstr, ',');
    BindIdOver(account.View(0), account.View(1));
}

// Setting currentid here makes the next press of the login button take the account path without
// another Open. Hiding bindbtn keeps the guest warning from coming first.
void LoginPanel::BindIdOver(std::string_view account, std::string_view password) {
    currentid = account;
    game_.session.identity.SetAccount(account, password);
    BindIdBack();
    bindbtn.Hide();
}

void LoginPanel::OnClickGameIntroduce() {
    loginmain.Hide();
    gameintroInter.Show();
}

void LoginPanel::GameIntroduceBack() {
    loginmain.Show();
    gameintroInter.Hide();
}

// The id is set to 0 before BackMain, so the way back does not start from the server just left.
void LoginPanel::OnClickBackXuanfu() {
    game_.session.identity.SetServerId(0);
    game_.session.BackMain();
}

}  // namespace kw::core
