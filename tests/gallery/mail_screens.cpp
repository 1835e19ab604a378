#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(Mail, Player()) {
    client.Tap("Mail");
    client.Shot("mail");
    client.Tap("MailPref");
    client.Shot("mail-open");
    client.Tap("CloseMail");
    client.Tap("BuildMail");
    client.Shot("mail-compose");
}

}  // namespace
}  // namespace kw::test
