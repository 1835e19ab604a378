#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/widgets/reward.h"

namespace kw::city {

/// "3天", "23小时" or "59分".
std::string TimeLeftText(int minutes);

/// One attachment of a mail: "kind,name" for a general, else a reward record "name,count,kind[,detail]".
struct Attachment {
    explicit Attachment(std::string_view text);
    /// None when the text is malformed.
    static std::optional<Attachment> TryRead(std::string_view text);

    core::Reward reward;
    /// Set for a general; shown in place of the count.
    std::string generalKind;
};

/// What the player typed into a new mail.
struct Draft {
    std::string_view title, text, attachment, target;

    /// The argument of "buildmail". A draft with no target goes to the player.
    std::string Argument(std::string_view ownId) const;
};

}  // namespace kw::city
