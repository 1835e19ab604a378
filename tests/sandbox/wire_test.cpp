/*
 * Talks to the sandbox server over a loopback socket and pins its protocol down to the bytes. A
 * Wire sends a counted request and reads back a frame: a four-byte length, then a 28-byte head and
 * the text, possibly packed with gzip. StatusOf, MessageIdOf and LinesOf cut their parts out of a
 * frame that is already unpacked. Replies on one Wire come in the order of the requests and must
 * be read in that order.
 */
#include "sandbox/wire.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include "base/fields.h"
#include "base/text.h"
#include "sandbox/server.h"

namespace kw::sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The digests were made with md5sum.
const std::string kAskForServer =
    "d=MsgId%3d1%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d1999%26testpa%3dgetnowserver%252c0%252cad1.4"
    "%26sign%3d8c1305d18e53f05b44b9a01f9ab3a661";
// The server counts this request but sends nothing back, so a test must not wait for a frame after
// it.
const std::string kHeartbeat =
    "d=MsgId%3d2%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d1%26sign%3d8d3c3530376b53790ae9edcd5525ea85";
const std::string kInit =
    "d=MsgId%3d3%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d2001%26testpa%3dinit%252c"
    "%26sign%3d3a74917df3f647956dad39ea6bb4a9b2";

/// A bare connection to the server.
class Wire {
public:
    // The socket is already open here through its member initialiser. Only the port is taken from
    // the address; the host is fixed to the loopback interface.
    explicit Wire(const Server& server) {
        const std::string address = server.Address();
        const sockaddr_in target{AF_INET, htons(Fields(address, ':').Int(1)), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&target), sizeof target), 0);
        // After ten seconds without data recv fails, so a reply that never comes ends the test
        // instead of hanging it.
        const timeval patience{.tv_sec = 10};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~Wire() { close(socket_); }

    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would end
    // the whole test program.
    void Write(std::string_view bytes) { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void Ask(const std::string& request) { Write(Counted("?" + request)); }

    std::string Read(std::size_t size) {
        std::string bytes(size, '\0');
        // MSG_WAITALL waits for the full size even when the bytes arrive in pieces. An error gives
        // -1, which becomes an empty string.
        bytes.resize(std::max<ssize_t>(0, recv(socket_, bytes.data(), size, MSG_WAITALL)));
        return bytes;
    }
    std::string ReadFrame() { return Read(DecodeInt(Read(4))); }
    // Reads one byte at a time so that nothing of the body is swallowed. If the connection ends
    // early, at(0) throws on the empty read and so ends the loop.
    std::string ReadHttpHead() {
        std::string head;
        while (!head.ends_with("\r\n\r\n")) head += Read(1).at(0);
        return head;
    }
    bool Closed() {
        char byte = 0;
        const ssize_t received = recv(socket_, &byte, 1, 0);
        // A time-out is also negative but has another errno, so a connection that is merely quiet
        // counts as open.
        return received == 0 || (received < 0 && errno == ECONNRESET);
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

std::string Inflate(std::string packed) {
    // A gzip stream stores its unpacked size in the last four bytes, which gives the size of the
    // buffer before unpacking.
    std::string plain(DecodeInt(packed.substr(packed.size() - 4)), '\0');
    z_stream stream{reinterpret_cast<Bytef*>(packed.data()), static_cast<uInt>(packed.size()), 0,
                    reinterpret_cast<Bytef*>(plain.data()), static_cast<uInt>(plain.size())};
    // Adding 16 makes zlib expect a gzip header instead of its own.
    inflateInit2(&stream, MAX_WBITS + 16);
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    inflateEnd(&stream);
    return plain;
}

int StatusOf(std::string_view reply) { return DecodeInt(reply.substr(4)); }
int MessageIdOf(std::string_view reply) { return DecodeInt(reply.substr(8)); }
std::vector<std::string> LinesOf(std::string_view reply) { return Split(reply.substr(28), '\n'); }

TEST(SandboxWire, AnswersAFrameThatArrivesInPieces) {
    Server server;
    server.Once("getnowserver", Reply().Pstr("甲").Pstr(5, "z").Status(2));
    Wire wire(server);
    for (const char byte : Counted("?" + kAskForServer)) wire.Write({&byte, 1});

    const std::string text = "getnowserver\n甲\n\n\n\nz\n2";
    // The seven little-endian words are the total length 51 (28 + 23), status 0, message id 1, 0,
    // action 1999, 0 and the text length 23. The explicit 28 is needed because the literal
    // contains zero bytes.
    const std::string head(
        "\x33\0\0\0"
        "\0\0\0\0"
        "\1\0\0\0"
        "\0\0\0\0"
        "\xcf\7\0\0"
        "\0\0\0\0"
        "\x17\0\0\0",
        28);
    EXPECT_EQ(wire.ReadFrame(), head + text);
    EXPECT_THAT(server.Received(), ElementsAre(testing::Field(&Command::text, "getnowserver,0,ad1.4")));
}

TEST(SandboxWire, CompressesALargeReplyAndOnlyCountsHeartbeats) {
    Server server;
    Wire wire(server);
    wire.Ask(kHeartbeat);
    wire.Ask(kInit);
    const std::string frame = wire.ReadFrame();
    ASSERT_THAT(frame, StartsWith(std::string("\x1f\x8b\x08\0", 4)));

    const std::string reply = Inflate(frame);
    EXPECT_EQ(DecodeInt(reply), std::ssize(reply));
    EXPECT_EQ(MessageIdOf(reply), 3);
    EXPECT_EQ(LinesOf(reply).size(), 27);
    EXPECT_EQ(server.Heartbeats(), 1);
    EXPECT_EQ(server.Received().size(), 1);
}

TEST(SandboxWire, RefusesWhatIsNotSignedWell) {
    Server server;
    Wire wire(server);
    // The requests have a field changed after signing, a digit too many, no signature, and a
    // broken escape. Each still gets a frame, so the connection lasts until the negative length
    // below closes it.
    for (const std::string& request : {ReplaceAll(kAskForServer, "ad1.4", "ad1.5"), kAskForServer + "0",
                                       kAskForServer.substr(0, kAskForServer.find("%26sign")), std::string("d=%")}) {
        wire.Ask(request);
        EXPECT_GE(StatusOf(wire.ReadFrame()), 10000) << request;
    }
    EXPECT_EQ(server.Refused(), 4);
    EXPECT_TRUE(server.Received().empty());

    wire.Write(EncodeInt(-1));
    EXPECT_TRUE(wire.Closed());
}

TEST(SandboxWire, SpeaksHttpOnTheSamePort) {
    Server server;
    Wire wire(server);
    // Takes the number after the last blank of the head, so the length must be the last header
    // that the server writes.
    const auto readBody = [&](const std::string& head) { return wire.Read(ParseInt(head.substr(head.rfind(' ')))); };

    wire.Write("GET /?" + kAskForServer + " HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_THAT(LinesOf(readBody(wire.ReadHttpHead())).at(1), HasSubstr(server.HttpAddress()));

    wire.Write(fmt::format("POST / HTTP/1.1\r\ncontent-LENGTH: {}\r\nHost: x\r\n\r\n{}", kInit.size(), kInit));
    const std::string head = wire.ReadHttpHead();
    EXPECT_THAT(head, HasSubstr("Content-Encoding: gzip\r\n"));
    EXPECT_EQ(LinesOf(Inflate(readBody(head))).at(0), "init");
}

TEST(SandboxWire, MisbehavesOnRequest) {
    Server server;
    Wire wire(server);
    server.Always("getnowserver", Reply::RawText("short"));
    // The Once replies are used up in order before the Always one. The first request gets silence,
    // so the first frame read below answers the second request.
    server.Once("getnowserver", Reply::Silence());
    server.Once("getnowserver", Reply::HeadStatus(7));
    server.Once("getnowserver", Reply::RawBytes("abc"));
    for (int i = 0; i < 4; ++i) wire.Ask(kAskForServer);
    EXPECT_EQ(StatusOf(wire.ReadFrame()), 7);
    EXPECT_EQ(wire.ReadFrame(), "abc");
    EXPECT_THAT(LinesOf(wire.ReadFrame()), ElementsAre("short"));
    EXPECT_EQ(server.Unanswered(), 1);

    server.Restore("getnowserver");
    // The command is already logged when the hook runs: four earlier requests and this one make 5,
    // hence 405.
    server.SetHook([&](const Command&, Reply& reply) { reply.Status(400 + server.Received().size()); });
    wire.Ask(kAskForServer);
    const auto lines = LinesOf(wire.ReadFrame());
    EXPECT_THAT(lines.at(1), HasSubstr(server.Address()));
    EXPECT_EQ(lines.at(6), "405");

    server.DropConnections();
    EXPECT_TRUE(wire.Closed());
    Wire again(server);
    again.Ask(kAskForServer);
    EXPECT_EQ(MessageIdOf(again.ReadFrame()), 1);
}

}  // namespace
}  // namespace kw::sandbox
