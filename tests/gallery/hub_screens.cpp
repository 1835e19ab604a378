/*
 * Pictures of the hub and the panels that open over it, and of the hub as a guest sees it.
 */
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(Hub, Player()) {
    client.Shot("hub");
    client.Tap("OpenShezhi");
    client.Shot("hub-settings");
    client.Tap("CloseCaiji");
    client.Tap("OnClickJiachengyilan");
    client.Shot("hub-bonuses");
    // Taps a bare point and not a named control, to leave the bonuses before the next button is
    // used.
    client.TapAt({200, 400});
    client.Tap("caijibtn");
    client.Shot("hub-gathering");
    client.Tap("OpenCaiji");
    client.Shot("hub-gathering-rules");
}

TOUR(NewcomersHub, Player::Guest().Name("初出茅庐")) { client.Shot("hub-newcomer"); }

}  // namespace
}  // namespace kw::test
