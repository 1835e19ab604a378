/*
 * Plays the alliance part of the game by changing the account's texts and scratch values, and then
 * answering with data texts that refer to them. Most handlers are built by Answering, which fills
 * its text only after the change has run, so the reply shows the new state. Members, requests and
 * troops are kept in named lists whose entries are taken out, altered and appended. Erasing an
 * account text returns that part to the state given in the data files.
 */
#include "base/lookup.h"
#include "sandbox/named_list.h"

namespace kw::sandbox::alliance {
namespace {

// The second argument is the character between the entries of the list. The fields within an entry
// have separators of their own: a comma for fellows, a dot for requests.
const NamedList kFellows{"alliance_fellows", ':'}, kRequests{"alliance_requests", ':'};
const NamedList kDeployed{"alliance_deployed", '_'}, kCamp{"alliance_camp", '_'};
constexpr std::string_view kBosses[] = {"华雄", "张角", "董卓", "吕布"};

/// Runs the change, then answers with the named text as it has become.
Handlers::Handler Answering(std::string text, Handlers::Handler change) {
    return [text = std::move(text), change = std::move(change)](Call& call) {
        change(call);
        call.reply.Pstr(call.Fill(text));
    };
}

/// Takes the entry whose last field is the command's argument.
std::string TakeById(Call& call, const NamedList& list, char fieldSeparator) {
    // The separator is part of the comparison so that the id 5 does not also match an entry that
    // ends in 15.
    return list.Take(call,
                     [&](const auto& entry) { return entry.ends_with(fieldSeparator + call.command.Argument(0)); });
}

void SetOffice(Call& call, std::string_view office) {
    // Field 2 of a fellow is the office. The entry is taken out and appended again, so the member
    // moves to the end of the list.
    std::vector<std::string> member = Split(TakeById(call, kFellows, ','), ',');
    if (auto* field = ElementAt(member, 2)) *field = office;
    kFellows.Append(call, Join(member, ","));
}

void Admit(Call& call) {
    const std::vector<std::string> request = Split(TakeById(call, kRequests, '.'), '.');
    // A request that was not found, or has too few fields, adds no fellow.
    if (request.size() < 3) return;
    // A request "60.Ann.7" becomes a fellow whose first fields are 60 and Ann and whose last is 7.
    // The id must stay last, because TakeById looks for it at the end.
    kFellows.Append(call, fmt::format("{},{},成员,0,0,3,刘备 张飞 黄忠,{}", request[0], request[1], request[2]));
}

void Found(Call& call) {
    call.account.scratch["alliance_name"] = call.command.Arguments();
    auto& texts = call.account.texts;
    texts.erase("alliance_self");
    // The text only points to the scratch value. Scratch values are inserted as they are, so a
    // name that contains ${ is shown literally; stored directly as a text, it would be filled.
    texts["alliance_name"] = "${scratch:alliance_name}";
    texts["alliance_joined"] = "1";
    texts["alliance_stronghold_level"] = "0";
    // An empty account text still counts as present and hides the fellows in the data files.
    // Erasing it would bring them back.
    texts["alliance_fellows"] = "";
}

void BecomeMember(Call& call) {
    auto& texts = call.account.texts;
    texts["alliance_joined"] = "1";
    // The name and id are stored as references and looked up whenever the text is read.
    texts["alliance_self"] = "60,${name},成员,0,0,6,赵云 关羽 诸葛亮,${id}";
    texts["alliance_fellows"] = "${alliance_strangers}";
}

void RegisterMembership(Handlers& handlers) {
    const auto changing = [&](const char* word, Handlers::Handler change) {
        handlers.On(word, Answering("${alliance_record}", std::move(change)));
    };
    handlers.On("lianmeng", [](Call& call) {
        if (call.Text("alliance_joined") == "1") {
            call.reply.Status(2).Pstr(call.Text("alliance_record")).Pstr(2, call.Text("codex"));
        } else {
            call.reply.Pstr(call.Text("alliance_list"));
        }
    });
    handlers.On("lianmengrequest", BecomeMember);
    // Writes "0" and does not erase, so the answer no longer depends on what the data files say.
    handlers.On("quitlianmeng", [](Call& call) { call.account.texts["alliance_joined"] = "0"; });
    changing("newlianmeng", Found);
    changing("agreelianmengrequest", Admit);
    changing("noagreelianmengrequest", [](Call& call) { TakeById(call, kRequests, '.'); });
    changing("zhuchulianmeng", [](Call& call) { TakeById(call, kFellows, ','); });
    changing("shengzhilianmeng", [](Call& call) { SetOffice(call, "副盟主"); });
    changing("jiangzhilianmeng", [](Call& call) { SetOffice(call, "成员"); });
    changing("lianmengshoubei", [](Call& call) {
        const auto lineUp = [&command = call.command](int first) {
            return fmt::format("{},{},{}", command.Argument(first), command.Argument(first + 1),
                               command.Argument(first + 2));
        };
        // Arguments 1 to 3 form the first line and 4 to 6 the second; argument 0 is not used. The
        // resources are set before the block is sent, so the block already contains both lines.
        call.account.resources.Set("shoubei", lineUp(1)).Set("shoubei2", lineUp(4));
        call.SendBlocks("userziyuan");
    });
}

/// Counts down from that many seconds, over and over.
Handlers::Handler Countdown(int seconds) {
    return [seconds](Call& call) {
        // The result runs from the full number down to 1 and then starts again, without reaching
        // 0. With 590 seconds and the time 1200, the remainder is 20 and the text becomes 570.
        call.account.texts["alliance_seconds"] = std::to_string(seconds - call.now % seconds);
    };
}

void RegisterAssault(Handlers& handlers) {
    handlers.On("lianmengxuanzhan", [](Call& call) { call.account.texts.erase("alliance_assault"); });
    handlers.On("lianmengboss", [](Call& call) {
        // The command counts bosses from 1 and the table from 0, so 3 selects 董卓. A number outside
        // the table gives the first boss.
        call.account.scratch["alliance_boss"] = ElementOr(kBosses, call.command.Number(0) - 1, kBosses[0]);
        call.account.texts["alliance_assault"] = "${alliance_assault_boss}";
    });
    for (const char* word : {"gongdajudian", "gongdajudianing"}) {
        handlers.On(word, Answering("${alliance_assault}", Countdown(590)));
    }
}

void RegisterWar(Handlers& handlers) {
    for (const char* word : {"lianmengzhan", "enterLMZ", "updatelmz"}) {
        handlers.On(word, Answering("${alliance_war}", Countdown(10'000)));
    }
    handlers.On("lianmengzhanstart", [](Call& call) { call.account.texts.erase("alliance_war"); });
    handlers.On("lmzshoubeishezhi", [](Call& call) {
        call.account.scratch["alliance_war_garrison"] = call.command.Arguments();
        call.account.texts["alliance_war_garrison"] = "${scratch:alliance_war_garrison}";
    });
    const auto moving = [](const NamedList& from, const NamedList& to) {
        // The handler keeps references to the two lists, which is sound because they are constants
        // of the namespace and outlive it. A list that is local to a function must not be passed
        // here.
        return Answering("${alliance_deployed}|${alliance_camp}", [&from, &to](Call& call) {
            // The first field of an entry identifies it, and the command names it in argument 1,
            // not 0.
            const auto chosen = [&](const auto& entry) { return Before(entry, ',') == call.command.Argument(1); };
            to.Append(call, from.Take(call, chosen));
        });
    };
    handlers.On("openbufang", Answering("${alliance_deployed}|${alliance_camp}", [](Call&) {}));
    handlers.On("bufangtojudian", moving(kCamp, kDeployed));
    handlers.On("bufangjudianbackdabenying", moving(kDeployed, kCamp));
}

}  // namespace

void Register(Handlers& handlers) {
    RegisterMembership(handlers);
    RegisterAssault(handlers);
    RegisterWar(handlers);
}

}  // namespace kw::sandbox::alliance
