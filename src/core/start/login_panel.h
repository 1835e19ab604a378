#pragma once

#include <string>
#include <string_view>

#include "core/start/notice_board.h"
#include "core/start/role_creation.h"
#include "core/start/start_controls.h"

namespace kw::core {

class AccountForm;
class GameEntry;
class ModalTip;
struct Game;
struct Reply;

/// The login panel and what it leads to: playing as a guest, binding an account, and logging in with one.
class LoginPanel {
public:
    LoginPanel(ui::Node& parent, Game& game, GameEntry& entry);

    /// Shows the panel for the identity stored on the device.
    void Open(std::string_view serverName);
    NoticeBoard& Notices() { return notices_; }

private:
    void Listen();
    /// Sends the arguments and the version tag.
    bool Send(std::string_view word, std::string_view arguments);

    void OnClickLogin();
    std::string BuildUUid();
    void OnGuestWarningPressed();
    void OnLogin(const Reply& reply);

    void ChangeId();
    void ChangeIdBack();
    void ChangeIdLogin(std::string_view account, std::string_view password);
    void OnAccountLogin(const Reply& reply);
    void ShowFreeze(std::string_view untilStamp);

    void BindId();
    void BindIdBack();
    void BindIdSure(std::string_view account, std::string_view password);
    void OnBind(const Reply& reply);
    void BindIdOver(std::string_view account, std::string_view password);

    void OnClickGameIntroduce();
    void GameIntroduceBack();
    void OnClickBackXuanfu();

    Game& game_;
    GameEntry& entry_;
    ui::Panel& loginmain;
    StartControls controls_;
    ui::Button& bindbtn;
    ModalTip& changetip;
    AccountForm& loginInter;
    AccountForm& bindInTer;
    ui::Popup& gameintroInter;
    NoticeBoard notices_;
    RoleCreation creation_;

    std::string currentuuid, currentid;
    /// The guest warning has sent its one login.
    bool isusetip = false;
    /// The account panel is open, so a successful login replaces the stored identity.
    bool ischange = false;
};

}  // namespace kw::core
