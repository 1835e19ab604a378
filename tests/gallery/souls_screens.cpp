/*
 * Tours of the souls, the items with effects and the equipment. Most start from the soul tab
 * through OpenSoulTab. Souls are picked by their number in the list, so a number depends on the
 * player's stock and on the sorting and filter in force at that moment.
 */
#include "support/soul_tab.h"
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(Souls, Player()) {
    OpenSoulTab(client);
    client.Tap("JianghunEquipPref#5");
    client.Shot("souls-worn-details");
    client.Tap("b2");
    client.Shot("souls");
    client.Tap("JianghunPaixu");
    // Sorting and filtering rearrange the list, so the number 6 in the next tap counts in the new
    // order and not in the one pictured above.
    client.Tap("JianghunzhengliClick#1");
    client.Tap("JianghunEquipPref#6");
    client.Shot("souls-details");
    client.Tap("jhtypeandlevel");
    client.Tap("UserJianghunye");
    client.Shot("souls-presets");
    client.Tap("Back");
    client.Tap("GetJianghunCelue");
    client.Shot("souls-strategies");
}

TOUR(SoulWorkshop, Player()) {
    OpenSoulTab(client);
    client.Tap("Huishou");
    client.Shot("souls-recycle");
    client.Tap("JianghunEquipPref#2");
    client.Shot("souls-recycle-marked");
    // The soul was marked but the recycling is not confirmed, so the stock stays whole for the
    // steps below.
    client.Tap("QianghuaBack");
    client.Tap("JianghunWeizhi");
    client.Tap("JianghunzhengliClick");
    // Two souls are picked in the filtered list, 9 and then 7, with b1 between them. Swapping
    // these taps would lead to another soul in the strengthening picture.
    client.Tap("JianghunEquipPref#9");
    client.Tap("b1");
    client.Tap("JianghunEquipPref#7");
    client.Tap("jhtypeandlevel");
    client.Shot("souls-strengthen");
    client.Tap("fuyubtn");
    client.Shot("souls-grant");
}

TOUR(SoulReworking, Player()) {
    OpenSoulTab(client);
    client.Tap("JianghunEquipPref#1");
    client.Tap("Jinglian");
    client.Tap("Biangeng");
    client.Tap("Xuanzhong1");
    client.Tap("JinglianPref");
    client.Shot("souls-refine-change");
    client.Tap("Chengzhang");
    client.Tap("JinglianPref");
    client.Tap("OnClickJinglian");
    client.Shot("souls-refine-growth");
    // Drops the refining result that was just pictured, which clears the way for choosing a soul
    // to recast.
    client.Tap("JinglianCancel");
    client.Tap("JianghunEquipPref");
    client.Tap("chongzhubtn");
    client.Tap("Chongzhu");
    client.Shot("souls-recast");
}

TOUR(EffectItem, Player()) {
    client.Tap("daojubtn");
    // Goes in through the bag and not the soul tab. The first label chooses the kind of item and
    // the second the item itself.
    client.Tap("text:特效");
    client.Tap("text:斩将");
    client.Shot("souls-effect-in-bag");
    client.Tap("daojuduanhunbtn");
    client.Shot("souls-effect-item");
}

TOUR(Equipment, Player()) {
    OpenSoulTab(client);
    // The equipment is a neighbour of the soul tab, which is why this tour opens that first.
    client.Tap("equipbtn");
    client.Shot("equipment");
    client.Tap("wuqi");
    client.Shot("equipment-details");
    client.Tap("qianghuabtn");
    client.Shot("equipment-enhance");
}

}  // namespace
}  // namespace kw::test
