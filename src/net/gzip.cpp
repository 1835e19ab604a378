/*
 * Packs and unpacks gzip data in memory with one loop, Pump, that serves both directions. Gzip and
 * Gunzip each prepare a zlib stream, give it to a guard that frees it even when Pump throws, and
 * let Pump run until zlib reports the end.
 */
#include "net/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace kw::net {
namespace {

// The added 16 tells zlib to use the gzip header and trailer instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Runs inflate or deflate over the whole input.
Bytes Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, BytesView input) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    Bytes output;
    std::array<char, 32 << 10> piece;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        status = step(&stream, flush);
        // Input that stops early ends here too: inflate can make no progress and returns
        // Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END) throw MalformedBytes("broken gzip data");
        // Checked before each piece of up to 32 KiB is appended, so the output never grows past
        // the limit.
        if (stream.total_out > kMaxReplyBytes) throw ReplyTooLarge();
        output.append(piece.data(), piece.size() - stream.avail_out);
    }
    return output;
}

}  // namespace

Bytes Gzip(BytesView plain) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, plain);
}

Bytes Gunzip(BytesView packed) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow)) throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, packed);
}

}  // namespace kw::net
