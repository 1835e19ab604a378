/*
 * Turns a request's escaped payload into a Request, and packs reply data as little-endian
 * integers, counted byte strings and gzip. Decoding unescapes the whole payload first, then checks
 * the MD5 over that plain text, then splits it into parameters. The functions share no state, and
 * Counted builds on EncodeInt.
 */
#include "sandbox/wire.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <charconv>
#include <stdexcept>

#include "base/fields.h"
#include "base/text.h"

namespace kw::sandbox {
namespace {

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must lie inside the text and both must parse, or the percent sign is kept as
        // it stands: "%41" gives "A", while "%4" and "%4z" stay unchanged.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string Md5(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

Request DecodeRequest(std::string_view payload) {
    constexpr std::string_view kPrefix = "d=";
    constexpr std::string_view kSign = "&sign=";
    Request request;
    if (payload.starts_with('?')) payload.remove_prefix(1);
    if (!payload.starts_with(kPrefix)) return request;

    const std::string text = Unescape(payload.substr(kPrefix.size()));
    // The last "&sign=" counts, so an earlier one belongs to the signed text. Without one, npos
    // makes the parameters the whole text and signedWell stays false.
    const std::size_t sign = text.rfind(kSign);
    const std::string_view parameters = std::string_view(text).substr(0, sign);
    request.signedWell = sign != text.npos && text.substr(sign + kSign.size()) == Md5(parameters);
    // Fields are filled in even when the signature does not match, so callers must look at
    // signedWell.
    for (const std::string_view parameter : Fields(parameters, '&')) {
        const std::string_view name = Before(parameter, '=');
        // The min keeps substr from throwing when nothing follows the name.
        const std::string_view value = parameter.substr(std::min(name.size() + 1, parameter.size()));
        if (name == "MsgId") request.messageId = TryParseInt(value).value_or(0);
        if (name == "actionId") request.command.action = TryParseInt(value).value_or(0);
        // This value is unescaped a second time, so an ampersand in it must arrive as "%2526": the
        // first pass leaves "%26", which does not split the parameters.
        if (name == "testpa") request.command.text = Unescape(value);
    }
    return request;
}

std::string EncodeInt(std::int32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::int32_t DecodeInt(std::string_view bytes) {
    std::uint32_t value = 0;
    // Starts at the highest byte, so 01 02 00 00 gives 513. Fewer than four bytes make at() throw
    // std::out_of_range; extra ones are ignored.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(i));
    return static_cast<std::int32_t>(value);
}

std::string Counted(std::string_view bytes) { return EncodeInt(static_cast<std::int32_t>(bytes.size())).append(bytes); }

std::string Gzip(std::string_view bytes) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    constexpr int kWindowWithGzipHead = MAX_WBITS + 16;
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kWindowWithGzipHead, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("cannot start compressing");
    }
    // The bound depends on the settings above, so it is asked for after deflateInit2; with that
    // much room a single Z_FINISH call can write everything.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

}  // namespace kw::sandbox
