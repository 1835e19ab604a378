#include "net/sample/proto_buf_utils.h"

#include <fstream>
#include <iterator>

#include "net/gzip.h"

namespace kw::net::sample {
namespace {

constexpr BytesView kFrameMark("\0\0\0\0\x1f\x8b", 6);
constexpr std::size_t kLeadingZeros = 4;
constexpr std::size_t kShortestFrame = 14;

}  // namespace

bool ProtoBufUtils::IsCompressed(BytesView bytes) {
    return bytes.size() >= kShortestFrame && bytes.starts_with(kFrameMark);
}

Bytes ProtoBufUtils::SerializeAutoGZip(Bytes plain) const {
    if (CompressOutLength <= 0 || std::ssize(plain) <= CompressOutLength) return plain;
    return Bytes(kLeadingZeros, '\0') + Gzip(plain);
}

Bytes ProtoBufUtils::DeserializeAutoGZip(BytesView bytes) {
    if (!IsCompressed(bytes)) return Bytes(bytes);
    Bytes plain = Gunzip(bytes.substr(kLeadingZeros));
    if (IsCompressed(plain)) throw MalformedBytes("a compressed frame holds another");
    return plain;
}

void ProtoBufUtils::WriteFile(const std::filesystem::path& file, BytesView bytes) {
    std::ofstream output(file, std::ios::binary | std::ios::trunc);
    if (!(output << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

Bytes ProtoBufUtils::ReadFile(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(input), {}};
}

}  // namespace kw::net::sample
