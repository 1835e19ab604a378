/*
 * Reads, closes and writes mail, and opens an item attached to one.
 */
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

// Replaces the player's mail with a single one, so that MailPref can mean no other. Its fields are
// joined by plus signs.
TOUR(MailedBlank, Player().Block("usermail",
                                 "0|4+特效原胚+主公辛苦了，请收下。+0+2000+原胚*三,1,原胚*三,三号位特效的原胚，"
                                 "可在将魂商店赋予将魂。+宝石,50,ziyuan")) {
    client.Tap("Mail");
    client.Tap("MailPref");
    client.Tap("ZhandouResultItem");
    client.Shot("mail-blank");
}

}  // namespace
}  // namespace kw::test
