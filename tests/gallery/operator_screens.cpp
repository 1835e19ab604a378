/*
 * Tours of the operator's console: looking up a server and a user, then the mail, bets, statistics
 * and grants. The server is fetched before the user, and the user before the pages and buttons
 * that work on one.
 */
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(Console, Player()) {
    client.Tap("guanlibtn");
    client.Type("serveridinput", "2");
    client.Tap("GetServer");
    client.Type("useridinput", "10311");
    client.Tap("GetUser");
    client.Shot("console");
    client.Tap("ceshi");
    client.Shot("console-mail");
    client.Tap("Jingcai");
    client.Shot("console-bets");
    client.Tap("Jingcaiback");

    client.Tap("Getkwuser");
    // All four choices are made before the one picture, which shows them together.
    for (const char* button : {"ChooseTime", "OnClickad", "OnClickLevel", "Loudou"}) client.Tap(button);
    client.Shot("console-statistics");
    client.Tap("UpdateShow");
    client.Shot("console-chart");
    client.Tap("FenxiBack");
    client.Tap("OpenKWuserinter");
    client.Tap("UpdateKWUSER");
    client.Shot("console-summary");
}

TOUR(Grants, Player()) {
    // This answer is what brings up the console here, with no tap on guanlibtn. It must be queued
    // before the Send that receives it.
    client.Server().Once("duihuanma", sandbox::Reply().Status(110));
    client.Send("duihuanma", "code");
    client.Type("useridinput", "10311");
    for (const char* button : {"GetUser", "Cz648", "CzBs1000"}) client.Tap(button);
    client.Shot("console-grants");
}

}  // namespace
}  // namespace kw::test
