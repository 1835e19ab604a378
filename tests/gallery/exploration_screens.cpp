/*
 * Plays one trip on the exploration map, from its launch to the result after a retreat. The route
 * is fixed, and the dialogues, the fight and the camp are handled where it meets them, so a
 * changed letter in a Walk upsets the steps behind it.
 */
#include "support/exploring.h"
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(Exploration, Player()) {
    LaunchMap(client);
    client.Wait(1);
    client.Shot("map-dialogue");
    client.Tap("Tiaoguo");
    Walk(client, "DUDR");
    client.Wait(4);
    client.Shot("map");
    client.Tap("SmallMapOpen");
    client.Shot("map-small");
    client.Tap("NodesMapOpen");
    client.Tap("OnClickDaoju");
    client.Tap("MapDaojuClick");
    client.Shot("map-bag");
    client.Tap("UseDaoju");
    // Picks an item again after the use, so that the drop has one to act on.
    client.Tap("MapDaojuClick");
    client.Tap("DropDaoju");
    client.Tap("DaojuBack");
    Walk(client, "D");
    client.Tap("Tiaoguo");
    WinMapFight(client);
    client.Tap("Tiaoguo");
    Walk(client, "DR");
    client.Tap("Rest");
    client.Wait(1);
    client.Shot("map-camp");
    client.Tap("OnClickChetui");
    client.Shot("map-retreat");
    client.Tap("Chetui");
    client.Shot("map-result");
}

}  // namespace
}  // namespace kw::test
