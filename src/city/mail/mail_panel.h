#pragma once

#include <memory>

#include "ui/fwd.h"

namespace kw::core {
class ZhandouResultItem;
struct Game;
struct MailInfo;
}  // namespace kw::core

namespace kw::city {

class ComposePanel;
class MailPref;

/// The list of mails, and the open mail with its attachments.
class MailPanel {
public:
    MailPanel(core::Game& game, ComposePanel& compose);

    /// Opens the page in place of the hub.
    void Mail();

private:
    void InitMail();
    void OpenMail(std::shared_ptr<core::MailInfo> mi);
    void MailGet();
    void MailBack();

    core::Game& game_;
    ui::Page& mail;
    ui::List<MailPref>& mailGrid;
    ui::Popup& maildescShow;
    ui::Label& maildesc;
    ui::List<core::ZhandouResultItem>& mailitemGrid;
    std::shared_ptr<core::MailInfo> currenMail;
};

}  // namespace kw::city
