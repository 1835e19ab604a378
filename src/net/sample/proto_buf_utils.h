#pragma once

#include <exception>
#include <filesystem>

#include "net/bytes.h"

namespace kw::net::sample {

/// Turns records into protocol-buffers bytes and back. A long result becomes a compressed frame: four zero bytes,
/// then gzip. A record has `Encode`, `Decode` and `kTypeName`.
class ProtoBufUtils {
public:
    /// Results longer than this are compressed; 0 or less turns compression off.
    int CompressOutLength = 10240;

    template <class Record>
    Bytes Serialize(const Record& record, bool compress = true) const {
        return compress ? SerializeAutoGZip(record.Encode()) : record.Encode();
    }

    /// Every failure is one MalformedBytes that names the type, with the cause nested inside.
    template <class Record>
    static Record Deserialize(BytesView bytes) {
        try {
            return Record::Decode(DeserializeAutoGZip(bytes));
        } catch (const std::exception&) {
            std::throw_with_nested(
                MalformedBytes("ProtoBuf deserialize type:" + std::string(Record::kTypeName) + " error"));
        }
    }

    /// Files are never compressed.
    template <class Record>
    static void SerializeToFile(const Record& record, const std::filesystem::path& file) {
        WriteFile(file, record.Encode());
    }
    template <class Record>
    static Record DeserializeFile(const std::filesystem::path& file) {
        return Record::Decode(ReadFile(file));
    }

    static bool IsCompressed(BytesView bytes);

private:
    Bytes SerializeAutoGZip(Bytes plain) const;
    static Bytes DeserializeAutoGZip(BytesView bytes);
    static void WriteFile(const std::filesystem::path& file, BytesView bytes);
    static Bytes ReadFile(const std::filesystem::path& file);
};

}  // namespace kw::net::sample
