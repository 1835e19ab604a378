// Entering the game with the largest account, from the compressed reply to the filled store.

#include <benchmark/benchmark.h>
#define ZLIB_CONST
#include <zlib.h>

#include <charconv>

#include "core/channel/reply.h"
#include "core/state/entry.h"
#include "core/state/kw_manager.h"
#include "net/command_actions.h"
#include "net/net_reader.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "sandbox/server.h"
#include "sandbox/wire.h"

namespace kw {
namespace {

/// What the server sends to the largest account.
struct Entry {
    // The player is added first, because the login command needs the guest id that this returns.
    // The plain size is noted before packing, since EnterGameFloor makes its output buffer exactly
    // that large.
    Entry() {
        sandbox::Server server;
        const std::string guestId = server.Add(sandbox::Player::Largest()).guestId;
        skillCatalogue = server.Answer({sandbox::kStartAction, "login," + guestId}).Get("pstr2");
        const sandbox::Command init{sandbox::kEnterAction, "init,"};
        const std::string plain = server.Answer(init).Bytes(init, 1).value();
        plainSize = plain.size();
        packed = sandbox::Gzip(plain);
    }

    std::string skillCatalogue;
    std::string packed;
    std::size_t plainSize = 0;
};

// Making the entry and loading the skill catalogue stay outside the timed loop. One state serves
// every pass, so from the second pass on the reply is applied to a store that the first has
// already filled.
void EnterGame(benchmark::State& run) {
    const Entry entry;
    const platform::SystemClock clock;
    core::KWManager state(clock, platform::Assets());
    state.LoadSkillCatalogue(entry.skillCatalogue);
    const auto formater = std::make_shared<net::DefaultHeadFormater>();

    for (auto _ : run) {
        // Reader and action are made anew in each pass, so the time covers building them as well
        // as unpacking the reply.
        net::NetReader reader(formater);
        reader.pushNetStream(net::NetReader::Decompression(entry.packed), net::NetworkType::Socket,
                             net::ResponseContentType::Stream);
        net::Action2001 action;
        if (!action.TryDecodePackage(&reader)) return run.SkipWithError("the reply was not decoded");
        state.GetMyWujiangs(core::ReadStateBlocks(action.GetResponseData()));
        const core::Reply reply = core::ReadReply(action.GetResponseData());
        // The list goes by position and leaves out pstr2, so its second place holds pstr3.
        core::ApplyEntry(state, {reply.pstr, reply.pstr3, reply.pstr4, reply.pstr5, reply.pstr6, reply.pstr7,
                                 reply.pstr8, reply.pstr9});
    }
    run.counters["bytes"] = static_cast<double>(entry.plainSize);
    run.counters["souls"] = static_cast<double>(state.jianghuns.size());
}
BENCHMARK(EnterGame)->Unit(benchmark::kMillisecond);

// Unpacks in a single call, so `plain` must already have the full unpacked size: its size, not its
// capacity, is the room given to zlib. The reset lets one stream serve every pass without being
// set up again.
void Inflate(z_stream& stream, std::string_view packed, std::string& plain) {
    inflateReset(&stream);
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(plain.data());
    stream.avail_out = static_cast<uInt>(plain.size());
    inflate(&stream, Z_FINISH);
}

/// Cuts the text at the separators of the records and adds up the fields that are numbers.
int SumOfNumbers(std::string_view text) {
    // A field without leading digits leaves `number` at 0, so "12_ab,3x|" gives 12 + 0 + 3 = 15.
    // Whatever follows the last separator is not counted.
    int sum = 0;
    const char* field = text.data();
    for (const char& byte : text) {
        // The loop variable has to be a reference, because its address marks the end of the field
        // within the text.
        if (byte != '_' && byte != '|' && byte != '^' && byte != '/' && byte != ',' && byte != '\n') continue;
        int number = 0;
        std::from_chars(field, &byte, number);
        sum += number;
        field = &byte + 1;
    }
    return sum;
}

void EnterGameFloor(benchmark::State& run) {
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    constexpr int kGzipWindow = MAX_WBITS + 16;
    const Entry entry;
    std::string plain(entry.plainSize, '\0');
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    for (auto _ : run) {
        Inflate(stream, entry.packed, plain);
        benchmark::DoNotOptimize(SumOfNumbers(plain));
    }
    // Each reset sets total_out back to zero, so this is the size of the last pass alone, not a
    // sum.
    run.counters["bytes"] = static_cast<double>(stream.total_out);
    inflateEnd(&stream);
}
BENCHMARK(EnterGameFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kw
