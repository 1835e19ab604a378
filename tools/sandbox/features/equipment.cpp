#include "sandbox/handlers.h"

namespace kw::sandbox::equipment {
namespace {

constexpr int kEnhanceGold = 100'000, kSaleGold = 10'000;

const char* PlaceOf(const Record& item) { return item.Get("type") == "武器" ? "wuqiid" : "fangjuid"; }

void TakeOff(Call& call, Record& item) {
    if (Record* wearer = call.account.generals.Find("id", item.Get("equipid"))) {
        call.reply.Pstr(4, wearer->Set(PlaceOf(item), "").Text());
    }
    item.Set("equipid", "").Set("equipwjname", "");
}

}  // namespace

void Register(Handlers& handlers) {
    const auto on = [&](const char* word, std::function<void(Call&, Record & item)> edit) {
        handlers.On(word, [edit](Call& call) {
            edit(call, call.account.equipment.At("id", call.command.Argument(0)));
            call.reply.Pstr(call.account.equipment.Text());
            call.SendBlocks("userziyuan");
        });
    };
    on("xiexiaequip", TakeOff);
    on("equipingequip", [](Call& call, Record& item) {
        Record& general = call.account.generals.At("id", call.command.Argument(1));
        if (Record* worn = call.account.equipment.Find("id", general.Get(PlaceOf(item)))) TakeOff(call, *worn);
        item.Set("equipid", general.Get("id")).Set("equipwjname", general.Get("name"));
        call.reply.Pstr(4, general.Set(PlaceOf(item), item.Get("id")).Text());
    });
    on("qianghuaequip", [](Call& call, Record& item) {
        call.account.resources.Add("gold", -kEnhanceGold * item.Add("lv", 1).Int("lv"));
    });
    on("fenjieequip", [](Call& call, Record& item) {
        TakeOff(call, item);
        call.account.resources.Add("gold", kSaleGold);
        call.account.equipment.Remove("id", call.command.Argument(0));
    });
}

}  // namespace kw::sandbox::equipment
