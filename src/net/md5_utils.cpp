/*
 * Hashes bytes with OpenSSL's MD5 and spells the digest as text.
 */
#include "net/md5_utils.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace kw::net {

std::string MD5Utils::Encrypt(BytesView bytes) {
    std::array<unsigned char, 16> digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // Two digits for each byte keep leading zeros: 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace kw::net
