/*
 * Leads a player through the team dungeon and the co-op fight and takes named pictures on the way.
 * Both tours are one unbroken chain of taps, commands and waits: a step works on the screen that
 * the steps before it left open, so none can be moved or dropped alone.
 */
#include "core/channel/kw_game_manager.h"
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(TeamDungeon, Player()) {
    client.Tap("Team");
    client.Shot("team-main");
    client.Tap("text:青龙祠");
    client.Tap("3");
    client.Tap("matchBtn");
    client.Wait(1.5);
    client.Shot("team-matching");
    client.Tap("matchBtn");
    client.Tap("text:娲皇宫");
    client.Tap("buildBtn");
    client.Shot("team-build");
    client.Tap("TeamBuild");
    client.Tap("OnClickInvite");
    client.Tap("toggle");
    client.Shot("team-invite");
    client.Tap("Invite");
    client.Wait(1.1);
    client.Shot("team-room");
    client.Send("sendmessagetoteam", "走");
    // The tap below needs the dialogue on screen, so the tour waits for it by name and not for a
    // fixed time.
    client.WaitUntilShown("diaframe");
    client.Tap("TeamClick#1");
    client.Shot("team-room-chosen");
    client.Tap("zborstart");
    client.Tap("MyWujiangPref#1");
    client.Send("sendmessagetoteam", "走");
    client.WaitUntilShown("diaframe");
    client.Shot("team-choice");
}

TOUR(TeamCoop, Player()) {
    client.Tap("Team");
    client.Tap("text:协力战");
    client.Tap("2");
    client.Shot("coop-main");
    client.Tap("buildBtn");
    client.Tap("TeamBuild");
    client.Wait(3.5);
    client.Tap("zborstart");
    client.Wait(4.5);
    for (const char* card : {"MyWujiangPref#0", "MyWujiangPref#1", "MyWujiangPref#2"}) client.Tap(card);
    client.Shot("coop-pool");
    // Both answers are one-off and belong to the same command. They are in place before it is
    // sent, or it would get the server's usual answer.
    client.Server().Once("xielizhandouover", sandbox::Reply().Status(2));
    client.Server().Once("xielizhandouover", sandbox::Reply::Silence());
    client.Send("xielizhandouover");
    client.Shot("coop-waiting");
    // The silent answer stands for a late one: the tour goes on as if it had come.
    client.Game().channel.ReleaseGate();
    client.Send("xielizhandouover");
    client.Wait(1.5);
    client.Shot("coop-joint");
    client.Send("xielizhandouover");
    client.Tap("MyWujiangPref");
    client.Shot("coop-duel");
}

}  // namespace
}  // namespace kw::test
