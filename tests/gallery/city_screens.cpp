/*
 * Takes pictures of the bag, the shop and the tasks. Items are picked by their visible text, so
 * these tours need the default player to own them and the matching tab to be open.
 */
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(Bag, Player()) {
    client.Tap("daojubtn");
    client.Tap("text:帝魄");
    client.Shot("bag");
    client.Tap("daojuusebtn");
    client.Shot("bag-imperial-souls");
    // The chooser lies over the bag and must be closed before another tab is tapped.
    client.Tap("CloseZixuan");
    client.Tap("UpdateShowDaojuYu");
    client.Shot("bag-jade");
    client.Tap("UpdateShowDaojuQita");
    client.Tap("text:帅印*普通");
    client.Tap("daojuusebtn");
    client.Shot("bag-seal");
    client.Tap("CloseZixuan");
    client.Tap("text:虎符");
    client.Tap("daojuusebtn");
    // Picks two different entries, the second and the fifth, so the picture shows a choice of more
    // than one.
    client.Tap("ChooseHufusuiji#1");
    client.Tap("ChooseHufusuiji#4");
    client.Shot("bag-amulet");
}

TOUR(Shop, Player()) {
    client.Tap("shopbtn");
    client.Shot("shop");
    client.Tap("text:关羽碎片");
    client.Shot("shop-purchase");
    // Backs out without buying, as the purchase pop-up would cover the tabs.
    client.Tap("Cancel");
    client.Tap("ShopClickZH");
    client.Tap("OnClickrongyu");
    client.Shot("shop-honours");
    client.Tap("ShopClickLB");
    client.Tap("OnClickXiangou");
    client.Shot("shop-packs");
    client.Tap("ShopClickJh");
    client.Tap("OnClickJianghun");
    client.Shot("shop-souls");
    client.Tap("text:六星指定位置");
    client.Shot("shop-soul-purchase");
}

TOUR(Tasks, Player()) {
    client.Tap("Task");
    client.Shot("tasks");
    client.Tap("UpdateShowAchieve");
    client.Shot("tasks-achievements");
    client.Tap("TaskBack");
    client.Tap("Weipai");
    client.Shot("tasks-dispatch");
}

}  // namespace
}  // namespace kw::test
