/*
 * Takes pictures of the conquest map, its base and the forge. EnterConquest does the way in for
 * the first two, and TapNode picks map nodes by their coordinates, since they are reached by place
 * and not by name.
 */
#include "support/conquest.h"
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(ConquestMap, Player()) {
    EnterConquest(client);
    client.Shot("conquest-map");
    TapNode(client, {50, 55});
    client.Shot("conquest-rival");
    client.Tap("OnClickOpenShangluozhandoujilu");
    client.Shot("conquest-log");
    client.Tap("CloseZhandoujilu");
    TapNode(client, {48, 52});
    client.Tap("Qingbao");
    client.Shot("conquest-intel");
    client.Tap("CloseNodeQingbao");
    // Gives the map time to come to rest before the small map is opened.
    client.Wait(4);
    client.Tap("OpenSmap");
    client.Tap("ShangluoSmapNode#9");
    client.Shot("conquest-small-map");
    client.Tap("CloseSmap");
    client.Tap("OpenHelp");
    client.Shot("conquest-help");
    client.Tap("CloseHelp");
    client.Tap("OnClickTask");
    client.Shot("conquest-achievements");
}

TOUR(ConquestBase, Player()) {
    EnterConquest(client);
    client.Tap("EnterDabenying");
    client.Tap("text:高级武器");
    client.Shot("conquest-base");
    client.Tap("gaojiTansuo");
    client.Shot("conquest-find");
    // A tap on a bare spot, not on a named control, to get past what the search found.
    client.TapAt({200, 700});
    client.Tap("OnClickXunlian");
    client.Tap("text:屯垦");
    client.Shot("conquest-training");
    client.Tap("OnClickKeji");
    client.Tap("text:兵甲");
    client.Shot("conquest-technology");
    client.Tap("OnClickZhengbing");
    client.Shot("conquest-recruiting");
}

// Opened straight from the main screen, so this tour needs no EnterConquest.
TOUR(ConquestForge, Player()) {
    client.Tap("OpenDuanzao");
    client.Tap("text:青龙偃月刀");
    client.Shot("conquest-forge");
}

}  // namespace
}  // namespace kw::test
