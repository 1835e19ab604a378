#pragma once

#include <functional>
#include <string>

#include "net/action_param.h"

namespace kw::net {

/// Why a request did not end in a reply that its callback handled.
struct Failure {
    enum class Kind {
        Send,      ///< no connection, a failed HTTP request, or a change of host while it waited
        TimeOut,   ///< no reply in time
        Status,    ///< the server refused it in the reply's head
        Decode,    ///< the reply could not be read
        Callback,  ///< the reply's callback threw
    };

    Kind kind;
    std::string text;
};

using ReplyCallback = std::function<void(const ActionResult&)>;
using FailureCallback = std::function<void(const Failure&)>;

}  // namespace kw::net
