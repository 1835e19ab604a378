/*
 * Turns a network result into the two forms that the channel uses: the reply's own texts and
 * status, and the blocks of player state. The texts of both go through Field, which puts an empty
 * text in place of a missing field, so that short replies need no special case.
 */
#include "core/channel/reply.h"

#include "core/state/state_blocks.h"
#include "net/action_param.h"

namespace kw::core {
namespace {

// A short reply lacks the later fields.
std::string_view Field(const net::ActionResult& result, std::string_view name) {
    // The text is a view into the result, which must outlive it.
    return result.FindText(name).value_or("");
}

}  // namespace

Reply ReadReply(const net::ActionResult& result) {
    // Copies each text, so that the reply does not depend on the result. The status is read
    // directly, without the texts' fallback.
    const auto text = [&result](std::string_view name) { return std::string(Field(result, name)); };
    return {.testpa = text("testpa"),
            .actionstatus = result.Get<int>("actionstatus"),
            .pstr = text("pstr"),
            .pstr2 = text("pstr2"),
            .pstr3 = text("pstr3"),
            .pstr4 = text("pstr4"),
            .pstr5 = text("pstr5"),
            .pstr6 = text("pstr6"),
            .pstr7 = text("pstr7"),
            .pstr8 = text("pstr8"),
            .pstr9 = text("pstr9"),
            .pstrmsg = text("pstrmsg")};
}

// An absent block and one sent empty look the same to the caller: both give an empty text.
StateBlocks ReadStateBlocks(const net::ActionResult& result) {
    return {.jhs = Field(result, "userjianghun"),
            .wjs = Field(result, "userwujiang"),
            .ziyuan = Field(result, "userziyuan"),
            .map = Field(result, "usermap"),
            .dj = Field(result, "userdaoju"),
            .zhudi = Field(result, "userzhudi"),
            .tks = Field(result, "usertask"),
            .acs = Field(result, "userachieve"),
            .umail = Field(result, "usermail"),
            .ufd = Field(result, "userfriends"),
            .jhys = Field(result, "jianghunyes"),
            .zxps = Field(result, "zhuxianpians"),
            .zjm = Field(result, "userzhujiemian"),
            .ydtc = Field(result, "useryindaotaskchain"),
            .morenchuzhan = Field(result, "usermorenchuzhan")};
}

}  // namespace kw::core
