#pragma once

#include "net/bytes.h"

namespace kw::net {

Bytes Gzip(BytesView plain);
/// Throws MalformedBytes for a broken or unfinished stream, and ReplyTooLarge as soon as the output passes the limit.
Bytes Gunzip(BytesView packed);

}  // namespace kw::net
