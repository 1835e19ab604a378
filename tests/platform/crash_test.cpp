/*
 * Kills a process while it writes to the key store, at a later moment in each round, and checks
 * that the guest id can still be read. The rounds share one folder, so each starts from what the
 * last kill left behind.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/sqlite_key_store.h"
#include "support/temporary_folder.h"

namespace kw::platform {
namespace {

/// Writes without end, the guest id among the rest; tells the pipe once it is under way.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, int pipe) {
    SqliteKeyStore keys(folder);
    for (int count = 0;; ++count) {
        keys.SetString("filler", std::string(count % 7 * 9000, 'x'));
        keys.SetString("kelwanuuid", count % 2 ? "guest-odd" : "guest-even");
        // The sign waits until the first id is stored, so a kill cannot come before there is one
        // to find.
        if (count == 0 && write(pipe, "!", 1) != 1) _exit(1);
    }
}

TEST(KeyStoreCrash, AKillInMidWriteNeverLosesTheGuestId) {
    const test::TemporaryFolder folder;
    for (int round = 0; round < 20; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        if (writer == 0) WriteForever(folder.Path(), ends[1]);
        // With this end still open here, the read below would hang if the child died without
        // writing.
        close(ends[1]);
        char sign = 0;
        EXPECT_EQ(read(ends[0], &sign, 1), 1);
        close(ends[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 730));
        kill(writer, SIGKILL);
        // Waits until the child is gone, so that it no longer holds the files when the store is
        // opened again.
        waitpid(writer, nullptr, 0);

        const std::string id = SqliteKeyStore(folder.Path()).GetString("kelwanuuid");
        EXPECT_TRUE(id == "guest-odd" || id == "guest-even") << id;
    }
}

}  // namespace
}  // namespace kw::platform
