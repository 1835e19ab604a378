// A reply's text: its lines, each state block, the deltas and the tables of "init".

#include "core/channel/reply.h"

#include "core/state/entry.h"
#include "core/state/kw_manager.h"
#include "net/command_actions.h"
#include "net/head_formater.h"
#include "net/net_reader.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "target.h"

using namespace kw;

void Fuzz(std::string_view input) {
    net::NetReader reader(std::make_shared<net::DefaultHeadFormater>());
    reader.SetBuffer(net::Counted(input));
    net::Action2000 action;
    if (!action.TryDecodePackage(&reader)) return;

    // The assets are loaded once per process, while the state is new for each input, so that
    // nothing carries over from one input to the next. The fixed clock lets a finding be replayed
    // at the same time of day.
    static const platform::Assets assets;
    const platform::ManualClock clock(1'700'000'000'000);
    core::KWManager state(clock, assets);
    const core::Reply reply = core::ReadReply(action.GetResponseData());
    Try([&] { state.GetMyWujiangs(core::ReadStateBlocks(action.GetResponseData())); });
    Try([&] {
        ApplyEntry(state, {reply.pstr, reply.pstr3, reply.pstr4, reply.pstr5, reply.pstr6, reply.pstr7, reply.pstr8,
                           reply.pstr9});
    });
    // Each text goes to all four readers, whichever it was written for. They share one state, so a
    // later call also meets what the earlier ones changed, even those that threw halfway.
    for (const std::string& text : {reply.pstr, reply.pstr2, reply.pstr3}) {
        Try([&] { state.JianghunChanges(text); });
        Try([&] { state.WujiangChanges(text); });
        Try([&] { state.LoadSkillCatalogue(text); });
        Try([&] { state.UpdateZhaomulist(text, true); });
    }
}
