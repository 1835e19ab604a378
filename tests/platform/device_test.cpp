/*
 * Tries the desktop side of the platform layer against real files, processes and an audio driver:
 * the key store, the asset folder, the browser opener, the mixer and the random source. Each test
 * that needs files builds them in a temporary folder of its own.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/desktop_browser.h"
#include "platform/memory_device.h"
#include "platform/mixer_audio.h"
#include "platform/sqlite_key_store.h"
#include "support/temporary_folder.h"

namespace kw::platform {
namespace {

using namespace std::literals;
using test::TemporaryFolder;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SqliteKeyStore, KeysOutliveTheRun) {
    const TemporaryFolder folder;
    const auto data = folder.Path() / "not/yet/there";
    // The sv suffix keeps the NUL and the byte after it in the text; a plain C string would end at
    // the NUL.
    constexpr auto kAwkward = "刘备'); DROP TABLE keys;--\0\xFF"sv;
    {
        // The inner block closes this store, so the checks below read what reached the disk.
        SqliteKeyStore keys(data);
        keys.SetInt("server", 1);
        keys.SetInt("server", -7);
        keys.SetString(kAwkward, kAwkward);
        keys.SetString("empty", {});
    }
    const SqliteKeyStore keys(data);
    EXPECT_EQ(keys.GetInt("server"), -7);
    EXPECT_EQ(keys.GetString(kAwkward), kAwkward);
    EXPECT_TRUE(keys.HasKey("empty"));
    EXPECT_FALSE(keys.HasKey("missing"));
    // A missing number reads as 0, so HasKey is what tells it from a stored 0.
    EXPECT_EQ(keys.GetInt("missing"), 0);
}

TEST(SqliteKeyStore, NamesAFolderThatItCannotUse) {
    const TemporaryFolder folder;
    const auto damaged = folder.Write("damaged/keys.sqlite", std::string(200, 'x')).parent_path();
    // The first path is a file where a folder is needed; the second is a folder whose database is
    // 200 letters x. The error has to name the path in both cases.
    for (const auto& data : {folder.Write("a-file", ""), damaged}) {
        EXPECT_THAT([&] { SqliteKeyStore{data}; }, ThrowsMessage<std::runtime_error>(HasSubstr(data.string())));
    }
}

TEST(Assets, NoNameLeavesTheFolder) {
    const TemporaryFolder folder;
    const std::string outside = folder.Write("outside.txt", "secret");
    folder.Write("assets/text/table.txt", "rows");
    const Assets assets(folder.Path() / "assets");
    EXPECT_EQ(assets.Text("table"), "rows");
    // Text looks in the text folder and adds .txt, so this name would lead to the existing
    // outside.txt.
    EXPECT_EQ(assets.Text("../../outside"), "");
    // The file named before the NUL exists, so a lookup that stopped at the NUL would find it. The
    // last name is a folder, not a file.
    for (const std::string& name : {outside, "../outside.txt"s, "text/table.txt\0.png"s, "text"s}) {
        EXPECT_FALSE(assets.Find(name)) << name;
    }
}

TEST(Browser, OpensOnlyWebAddresses) {
    MemoryBrowser browser;
    for (const auto* address : {"", "file:///etc/passwd", "--help", "javascript:x", "http://a b", "https://a\nb"}) {
        EXPECT_FALSE(browser.Open(address)) << address;
    }
    EXPECT_TRUE(browser.opened.empty());
}

TEST(Browser, TheAddressReachesTheOpenerUntouchedByAShell) {
    const TemporaryFolder folder;
    // The script ends each argument with a bar, so an address split in two would show an extra
    // one. It writes to a .part file and renames it, so the loop below never meets a half-written
    // result.
    const auto opener =
        folder.Write("opener", "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.part\"; mv \"$0.part\" \"$0.txt\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string address = "https://example.com/?a=$(id);b=`id`&c='*'";
    ASSERT_TRUE(DesktopBrowser(opener).Open(address));

    const Assets written(folder.Path());
    // Open does not wait for the script, so this polls for up to 2000 times 5 ms, about ten
    // seconds.
    for (int tries = 0; tries < 2000 && !written.Find("opener.txt"); ++tries) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(written.Read("opener.txt"), address + "|");
}

/// Eight seconds of 8-bit mono at 8 kHz.
std::string LongSound() {
    // 0xFA00 is 64000 samples, which last 8 seconds at 8000 a second, long enough to be still
    // playing when the test counts. The s suffix keeps the NUL bytes of the header.
    return "RIFF\x24\xFA\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\xFA\0\0"s +
           std::string(0xFA00, '\x80');
}

TEST(MixerAudio, PlaysTheSoundsThatExistWhenThereIsADevice) {
    const TemporaryFolder folder;
    folder.Write("sounds/drum.wav", LongSound());
    folder.Write("sounds/broken.wav", "RIFF");
    folder.Write("outside.wav", LongSound());
    const Assets assets(folder.Path());

    for (const auto& [driver, heard] : {std::pair{"dummy", 1}, std::pair{"no-such-device", 0}}) {
        // The driver has to be chosen before the mixer opens the device. With a driver that does
        // not exist the calls still work, and nothing plays.
        setenv("SDL_AUDIODRIVER", driver, 1);
        MixerAudio audio(assets);
        for (const auto* name : {"missing", "broken", "../outside"}) audio.PlayEffect(name);
        EXPECT_EQ(audio.Playing(), 0);
        audio.PlayMusic("drum");
        audio.PlayMusic("drum");
        audio.PlayEffect("drum");
        // Music asked for twice plays once, so one piece of music and one effect make 2. StopMusic
        // leaves the effect running.
        EXPECT_EQ(audio.Playing(), 2 * heard);
        audio.StopMusic();
        EXPECT_EQ(audio.Playing(), heard);
    }
}

TEST(SeededRandom, CoversItsRangeAndNoMore) {
    SeededRandom random(7);
    std::set<int> seen;
    // The upper bound is left out, so 3 must not appear. The fixed seed makes the 200 draws the
    // same in each run.
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-2, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace kw::platform
