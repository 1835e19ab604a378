/*
 * Holds the chat rules that need no widgets: texts for codes, times and names, the wait between
 * messages, and the choice of messages to list. MessageFilter keeps a cursor into the stored
 * messages and the last one it read; Update moves the cursor on, Take sorts a message into the
 * history or the live list, and At joins the two under one index. Another kind or player, or a
 * removal among the messages already read, makes it start afresh.
 */
#include "social/friends/chat_rules.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/records/message.h"
#include "core/records/team.h"
#include "core/state/kw_manager.h"
#include "platform/clock.h"

namespace kw::social {
namespace {

struct CoopTier {
    std::string_view code, name;
};

constexpr CoopTier kCoopTiers[] = {{"xl0|1", "协力初级"}, {"xl0|2", "协力中级"}, {"xl0|3", "协力高级"}};

}  // namespace

bool SharesReport(const core::Message& message) { return IsOneOf(message.toUserId, kSharedReport, kSharedWarReport); }

std::string GetZhongwenByZhandouType(std::string_view zt) {
    // Codes are matched whole: "xl0|2" gives "协力中级", and one that is not in the table comes back
    // unchanged.
    if (!zt.starts_with('j')) {
        const CoopTier* tier = FindRow(kCoopTiers, &CoopTier::code, zt);
        return std::string(tier ? tier->name : zt);
    }
    // "jx2|11" splits into "jx2" and "11"; without a second part, an empty one is passed on.
    const Fields parts(zt, '|');
    return core::DungeonName(parts.View(0), parts.Has(1) ? parts.View(1) : "");
}

std::string SendTimeText(core::DateTime time) {
    return fmt::format("{}-{} {}:{}:{}", time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second());
}

std::string NameAndLevel(std::string_view name, int level) { return fmt::format("{} Lv.{}", name, level); }

std::string OwnName(const core::KWManager& state) {
    const auto protagonist = state.Protagonist();
    return protagonist ? protagonist->name : "";
}

std::shared_ptr<core::Message> OwnMessage(const core::KWManager& state, std::string kind, std::string text,
                                          std::string toId, std::string toName) {
    return std::make_shared<core::Message>(state.id, OwnName(state), std::move(toId), std::move(toName),
                                           std::move(text), std::move(kind), state.userziyuan->lv, state);
}

// Sets the last message one full wait back, so IsTooSoon is false at once. lastMillis_ is computed
// from millis_ and must stay declared after it.
SendGap::SendGap(const platform::Clock& clock, int seconds, std::string_view refusal)
    : refusal(refusal), clock_(clock), millis_(seconds * 1000), lastMillis_(clock.NowMillis() - millis_) {}

// With a gap of 20 seconds, 19999 ms is too soon and 20000 is not.
bool SendGap::IsTooSoon() const { return clock_.NowMillis() - lastMillis_ < millis_; }

void SendGap::Restart() { lastMillis_ = clock_.NowMillis(); }

// Before the first read, read_ - 1 is -1 and lastRead_ is null, which counts as unchanged.
bool MessageFilter::Update(const Records<core::Message>& stored, std::string_view tp, std::string_view idt) {
    // Messages are only appended or removed, and any removal moves the last one read from its place.
    const bool onlyGrew = ElementOr(stored, read_ - 1) == lastRead_;
    const bool same = onlyGrew && tp == kind_ && idt == playerId_;
    if (!same) {
        *this = {};
        kind_ = tp;
        playerId_ = idt;
    }
    // The world's history comes first, so a message of it moves every live one.
    const std::size_t history = history_.size();
    for (; read_ < std::ssize(stored); ++read_) Take(stored[read_]);
    lastRead_ = ElementOr(stored, read_ - 1);
    // With two history rows, the first live message is at index 2; one more history row moves it
    // to 3, so a grown history means that places changed.
    return same && history_.size() == history;
}

void MessageFilter::Take(const std::shared_ptr<core::Message>& message) {
    if (!playerId_.empty() && !IsOneOf(playerId_, message->fromUserId, message->toUserId)) return;
    if (message->messageType == kind_) msglist.push_back(message);
    if (kind_ == "toworld" && message->messageType == "toworldold") history_.push_back(message);
}

std::shared_ptr<core::Message> MessageFilter::At(int index) const {
    return index < std::ssize(history_) ? ElementOr(history_, index) : ElementOr(msglist, index - std::ssize(history_));
}

}  // namespace kw::social
