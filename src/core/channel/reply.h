#pragma once

#include <string>

namespace kw::net {
class ActionResult;
}

namespace kw::core {

struct StateBlocks;

/// The server's answer to a command, without its state blocks. What each result string holds depends on the word.
struct Reply {
    /// The status of a reply whose login is lost.
    static constexpr int kLoginLost = 404;

    /// The echoed command word.
    std::string testpa = {};
    int actionstatus = 0;
    std::string pstr = {}, pstr2 = {}, pstr3 = {}, pstr4 = {}, pstr5 = {}, pstr6 = {};
    /// Only "init" uses these.
    std::string pstr7 = {}, pstr8 = {}, pstr9 = {};
    /// Chat messages.
    std::string pstrmsg = {};
};

Reply ReadReply(const net::ActionResult& result);
/// The blocks view the result, which must outlive them.
StateBlocks ReadStateBlocks(const net::ActionResult& result);

}  // namespace kw::core
