// A frame as it comes off the socket: gzip, the head, then records or a command's reply.

#include "net/command_actions.h"
#include "net/head_formater.h"
#include "net/net_reader.h"
#include "target.h"

using namespace kw::net;

namespace {

NetReader Read(std::string_view frame, ResponseContentType content = ResponseContentType::Stream) {
    NetReader reader(std::make_shared<DefaultHeadFormater>());
    reader.pushNetStream(frame, NetworkType::Socket, content);
    return reader;
}

void WalkRecords(NetReader reader) {
    for (int left = reader.getRecordNumber(); left > 0; --left) {
        // Records that do not begin still have a short read from them, and those with an even
        // count left are not ended. With three records the middle one stays open, so the reader
        // also meets calls out of step.
        if (reader.recordBegin()) reader.readString();
        reader.getShort();
        if (left % 2) reader.recordEnd();
    }
}

}  // namespace

void Fuzz(std::string_view input) {
    // These two bytes open every gzip stream. Other input is taken as an unpacked frame, so the
    // parsers can be reached without a valid archive.
    const Bytes frame = input.starts_with("\x1F\x8B") ? NetReader::Decompression(input) : Bytes(input);
    Try([&] { Read(frame, ResponseContentType::Json); });
    Try([&] { WalkRecords(Read(frame)); });
    NetReader start = Read(frame), game = Read(frame);
    Action1999().TryDecodePackage(&start);
    Action2000().TryDecodePackage(&game);
}
