/*
 * Holds the text rules of mail without any widgets: how the remaining time reads, how an
 * attachment is parsed and how a draft becomes a command's argument.
 */
#include "city/mail/mail_rules.h"

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/state/player_text.h"

namespace kw::city {
namespace {

constexpr int kMinutesPerHour = 60, kMinutesPerDay = 1440;
constexpr std::string_view kGeneralKinds[] = {"武将", "武将满", "消除武将", "6星", "满技能满星"};

/// '+' separates the fields of a mail, so a typed one travels in its full-width form.
std::string OneField(std::string_view typed) { return ReplaceAll(core::MsgStrReplace(typed), "+", "＋"); }

}  // namespace

// Rounds down to the largest unit that fits: 1440 gives "1天", 1439 gives "23小时" and 59 gives
// "59分".
std::string TimeLeftText(int minutes) {
    if (minutes >= kMinutesPerDay) return fmt::format("{}天", minutes / kMinutesPerDay);
    if (minutes >= kMinutesPerHour) return fmt::format("{}小时", minutes / kMinutesPerHour);
    return fmt::format("{}分", minutes);
}

Attachment::Attachment(std::string_view text) {
    const Fields fields(text, ',');
    // The first field decides the form: "6星,关羽" is a general, while a name that is not in the
    // table starts a reward record.
    if (IsIn(fields.View(0), kGeneralKinds)) {
        generalKind = fields.Text(0);
        reward.name = fields.Text(1);
        return;
    }
    fields.Require(3);  // an item names its kind
    reward = core::Reward::FromRecord(text);
}

std::optional<Attachment> Attachment::TryRead(std::string_view text) {
    try {
        return Attachment(text);
    } catch (const MalformedText&) {
        return std::nullopt;
    }
}

std::string Draft::Argument(std::string_view ownId) const {
    // The order is title, text, attachment, target. A title typed as "a+b" travels as "a＋b", so it
    // stays one field.
    return fmt::format("{}+{}+{}+{}", OneField(title), OneField(text), attachment,
                       OneField(target.empty() ? ownId : target));
}

}  // namespace kw::city
