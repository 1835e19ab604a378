#include "app/features.h"
#include "city/mail/mail_panel.h"
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(Mail, Player()) {
    client.Features().city.mail->Mail();
    client.Shot("mail");
    client.Tap("MailPref");
    client.Shot("mail-open");
    client.Tap("CloseMail");
    client.Tap("BuildMail");
    client.Shot("mail-compose");
}

}  // namespace
}  // namespace kw::test
