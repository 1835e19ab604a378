#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/records/date_time.h"

namespace kw::platform {
class Clock;
}

namespace kw::core {
class KWManager;
struct Message;
}  // namespace kw::core

namespace kw::social {

inline constexpr int kLongestMessage = 40;
inline constexpr std::string_view kEmptyRefusal = "不能为空", kTooLongRefusal = "不能超过40个字符";
/// In place of a receiver, these mark a message whose content is the id of a battle report.
inline constexpr std::string_view kSharedReport = "战报分享", kSharedWarReport = "联盟战报分享";

bool SharesReport(const core::Message& message);
/// What an invitation is for: "jx2|11" is "白虎祠第十一层".
std::string GetZhongwenByZhandouType(std::string_view zt);
/// "3-15 9:5:0".
std::string SendTimeText(core::DateTime time);
/// "云中子龙 Lv.60".
std::string NameAndLevel(std::string_view name, int level);

/// The name of the player's own general; empty without one.
std::string OwnName(const core::KWManager& state);
/// The player's copy of what they send, as the server returns none.
std::shared_ptr<core::Message> OwnMessage(const core::KWManager& state, std::string kind, std::string text,
                                          std::string toId = "", std::string toName = "");

/// The least time from one message to the next.
class SendGap {
public:
    /// Its first wait is already over, unless Restart is called.
    SendGap(const platform::Clock& clock, int seconds, std::string_view refusal);

    bool IsTooSoon() const;
    void Restart();

    const std::string_view refusal;

private:
    const platform::Clock& clock_;
    const std::int64_t millis_;
    std::int64_t lastMillis_;
};

/// The stored messages of one channel or conversation, with the world's history before its live messages.
/// It reads only what is new since the last update, so a redraw costs the same however many are stored.
class MessageFilter {
public:
    /// Takes the messages of kind `tp`; with an `idt`, only those sent by or to that player.
    /// Gives whether the messages taken before kept their places.
    bool Update(const Records<core::Message>& stored, std::string_view tp, std::string_view idt);

    int Count() const { return static_cast<int>(history_.size() + msglist.size()); }
    /// Null outside the list.
    std::shared_ptr<core::Message> At(int index) const;

private:
    void Take(const std::shared_ptr<core::Message>& message);

    std::string kind_, playerId_;
    Records<core::Message> history_, msglist;
    std::int64_t read_ = 0;
    std::shared_ptr<core::Message> lastRead_;
};

}  // namespace kw::social
