#include "base/fields.h"
#include "base/text.h"
#include "sandbox/handlers.h"
#include "sandbox/roster.h"

namespace kw::sandbox::growth {
namespace {

constexpr int kTopLevel = 60;
constexpr int kRefused = 10;

Record& Chosen(Call& call) { return call.account.generals.At("id", call.command.Argument(0)); }

Record& ByCatalogueId(Call& call) { return call.account.generals.At("wujiangid", call.command.Argument(0)); }

void Raise(Call& call, Record& general, int levels, int stars) {
    Grow(general, std::min(general.Int("level") + levels, kTopLevel), general.Int("star") + stars);
    call.account.Refresh(general);
}

void Pay(Call& call, std::string_view resource, int amount) {
    call.account.resources.Add(resource, -amount);
    call.SendBlocks("userziyuan userdaoju");
}

/// Removes the generals named after the first argument, and gives their ids.
std::vector<std::string> Consume(Call& call) {
    std::vector<std::string> ids = Split(call.command.Arguments(), ',');
    ids.erase(ids.begin());
    for (const std::string& id : ids) call.account.generals.Remove("id", id);
    return ids;
}

/// Changes the count or the skill points on a general's fragment record, which is made if need be.
void AddToFragments(Call& call, const Record& general, std::string_view field, int amount) {
    static const Layout kFragments("id,name,ur,num,skillpoint");
    RecordList list;
    for (const std::string& text : SplitNonEmpty(call.account.resources.Get("suipians"), '|')) {
        list.emplace_back(kFragments, text);
    }
    const std::string& id = general.Get("wujiangid");
    if (!list.Find("id", id)) {
        list.emplace_back(kFragments, fmt::format("{},{},{},0,0", id, general.Get("name"), general.Get("ur")));
    }
    Record& record = list.At("id", id);
    record.Set(field, std::max(record.Int(field) + amount, 0));
    call.account.resources.Set("suipians", list.Text());
    call.SendBlocks("userziyuan userdaoju");
}

void DescribeItem(Call& call) {
    const int level = Chosen(call).Int("gaojuelv");
    call.reply.Pstr(
        fmt::format("{}|{}|{}|{}|{}", level, 5 * level, 8 * level, level / 4, call.Text("growth_item_effects")));
}

void RegisterTraining(Handlers& handlers) {
    handlers.On("sheweichangyong", [](Call& call) {
        Chosen(call).Set("ischangyong", 1 - Chosen(call).Int("ischangyong"));
        call.SendBlocks("userwujiang");
    });
    handlers.On("wujiangexpup", [](Call& call) {
        Raise(call, Chosen(call), 1, 0);
        call.account.AddItem("储备经验", -12000);
        call.reply.Pstr(2, Chosen(call).Text());
        call.SendBlocks("userdaoju");
    });
    handlers.On("peiyangshengji", [](Call& call) {
        const auto spent = Consume(call);
        Raise(call, Chosen(call), static_cast<int>(spent.size()), 0);
        call.reply.Pstr(2, Join(spent, "|")).Pstr(3, Chosen(call).Text());
        Pay(call, "gold", 1600 * static_cast<int>(spent.size()));
    });
    handlers.On("peiyangshengxing", [](Call& call) {
        const auto spent = Consume(call);
        Pay(call, "gold", 10000 * Chosen(call).Int("star"));
        Raise(call, Chosen(call), 0, 1);
        call.reply.Pstr("升星成功").Pstr(3, Join(spent, "|")).Pstr(4, Chosen(call).Text());
    });
    handlers.On("useskillpoint", [](Call& call) {
        Record& general = Chosen(call);
        general.Set("skill1", std::min(general.Int("skill1") + 1, 5));
        call.reply.Pstr("技能等级提升").Pstr(2, general.Text());
        if (call.command.Argument(1).empty()) AddToFragments(call, general, "skillpoint", -1);
    });
}

void RegisterFragments(Handlers& handlers) {
    handlers.On("wujiangjinsheng", [](Call& call) {
        call.reply.Pstr(2, Chosen(call).Add("skillsp", 1).Text());
        AddToFragments(call, Chosen(call), "num", -50);
    });
    handlers.On("huishoujiyi", [](Call& call) { call.reply.Pstr("获得金碎片x6"); });
    handlers.On("getjinsuipian", [](Call& call) {
        call.account.AddItem("金碎片", -1);
        AddToFragments(call, ByCatalogueId(call), "num", 1);
    });
    handlers.On("suipianzhaomu", [](Call& call) {
        for (const std::string& name : RosterNames()) {
            if (MakeGeneral(name).Get("wujiangid") != call.command.Argument(0)) continue;
            const Record& general = call.account.AddGeneral(name);
            call.reply.Pstr(general.Text());
            AddToFragments(call, general, "num", -50);
        }
    });
}

void RegisterAwakening(Handlers& handlers) {
    handlers.On("newjuexing", [](Call& call) {
        call.reply.Pstr(Chosen(call).Add("njuexinglv", 1).Text());
        Pay(call, "gold", 20000);
    });
    handlers.On("juexing", [](Call& call) {
        Chosen(call).Add("isJuexing", 1);
        call.SendBlocks("userwujiang");
    });
    handlers.On("juexingshengji", [](Call& call) {
        constexpr std::array<std::string_view, 4> kBranches{"tong", "su", "gong", "shou"};
        std::vector<std::string> fields = Split(Chosen(call).Get("juexinginfo"), '=');
        std::string& level =
            fields.at(1 + 2 * (std::ranges::find(kBranches, call.command.Argument(1)) - kBranches.begin()));
        if (level == "10") return void(call.reply.Status(112));
        level = std::to_string(ParseInt(level) + 1);
        call.reply.Pstr(4, Chosen(call).Set("juexinginfo", Join(fields, "=")).Text());
        Pay(call, "gold", 10000);
    });
    handlers.On("juexingcailiaohecheng", [](Call& call) {
        call.account.AddItem(call.command.Argument(0), call.command.Number(1));
        Pay(call, "gold", 1200 * call.command.Number(1));
    });
    handlers.On("zhuanjingshengji", [](Call& call) {
        call.account.AddItem(call.command.Argument(0), 1);
        call.reply.Pstr("专精等级提升");
        Pay(call, "rongyu", 50);
    });
    handlers.On("lianmengkejilvup", [](Call& call) {
        const int merit = 100 * (call.account.ItemCount(call.command.Argument(0)) + 1);
        if (call.account.ItemCount("功勋") < merit) return void(call.reply.Status(kRefused));
        call.account.AddItem(call.command.Argument(0), 1);
        call.account.AddItem("功勋", -merit);
        call.SendBlocks("userdaoju");
    });
    handlers.On("getzhuanshuinfo", DescribeItem);
    handlers.On("zhuanshulevelup", [](Call& call) {
        Chosen(call).Add("gaojuelv", 1);
        DescribeItem(call);
        call.SendBlocks("userwujiang");
    });
}

void RegisterBiography(Handlers& handlers) {
    handlers.On("zhuanjizengyu", [](Call& call) {
        Record& general = ByCatalogueId(call).Add("haoganexp", 120);
        if (general.Int("haoganexp") >= 50 * general.Int("haoganlv") + 50)
            general.Add("haoganlv", 1).Set("haoganexp", 0);
        call.reply.Pstr(general.Text());
        call.account.AddItem(call.command.Argument(1), -1);
        Pay(call, "minxin", call.command.Argument(1) == "民心" ? 10 : 0);
    });
    handlers.On("zhuanjitiaozhan", [](Call& call) {
        const Record& general = ByCatalogueId(call).Set(fmt::format("yxz{}num", call.command.Number(1)), 1);
        call.reply.Pstr(general.Text()).Pstr(2, fmt::format("挑战成功，获得{}碎片x2", general.Get("name")));
    });
}

}  // namespace

void Register(Handlers& handlers) {
    RegisterTraining(handlers);
    RegisterFragments(handlers);
    RegisterAwakening(handlers);
    RegisterBiography(handlers);
}

}  // namespace kw::sandbox::growth
