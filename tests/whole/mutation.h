#pragma once

#include "platform/random.h"
#include "sandbox/reply.h"

namespace kw::test {

enum class Damage { Emptied, CutShort, ExtraSeparator, MissingPart, WildNumbers, InvalidUtf8, AnyStatus };
constexpr int kKindsOfDamage = 7;

/// The reply with that damage done to one of its fields.
sandbox::Reply Damaged(sandbox::Reply reply, const sandbox::Command& command, Damage damage, platform::Random& random);

}  // namespace kw::test
