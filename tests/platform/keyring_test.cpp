#include "platform/keyring.h"

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace kw::platform {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;

/// A desktop session of the test's own: a home, a session bus and, when asked for, the real keyring daemon.
class Desktop {
public:
    Desktop() {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) setenv(name, home.Path().c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", bus_.ReadLine().c_str(), 1);
    }

    ChildProcess& StartKeyring() {
        keyring_.emplace(
            std::vector<std::string>{"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
            "test");
        EXPECT_EQ(ChildProcess({"gdbus", "wait", "--session", "--timeout=30", "org.freedesktop.secrets"}).Wait(), 0);
        return *keyring_;
    }

    test::TemporaryFolder home;

private:
    // No service folders, so the bus starts nothing by itself.
    static constexpr auto kBusConfiguration = R"(<busconfig><listen>unix:tmpdir=/tmp</listen><policy context="default">
        <allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy></busconfig>)";

    ChildProcess bus_{{"dbus-daemon", "--print-address", "--config-file", home.Write("bus.conf", kBusConfiguration)}};
    std::optional<ChildProcess> keyring_;
};

/// Runs the work as one run of the client. That takes a process, as libsecret holds on to the first bus it meets.
void InOneRun(const std::string& profile, const std::function<void(Keyring&)>& work) {
    const auto run = [&] {
        {
            Keyring keyring(profile);
            work(keyring);
        }
        _exit(testing::Test::HasFailure());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

void ExpectStored(const std::string& profile, std::string_view secret) {
    InOneRun(profile, [&](Keyring& keyring) {
        EXPECT_TRUE(keyring.WaitUntilFetched(30s));
        EXPECT_EQ(keyring.Get("password"), secret);
    });
}

void Store(const std::string& profile, std::string_view secret) {
    InOneRun(profile, [&](Keyring& keyring) {
        EXPECT_TRUE(keyring.WaitUntilFetched(30s));
        keyring.Set("password", secret);
        EXPECT_EQ(keyring.Get("password"), secret);
    });
}

TEST(Keyring, KeepsEachProfilesPasswordUntilItIsCleared) {
    Desktop desktop;
    desktop.StartKeyring();
    Store("first", "old");
    Store("first", "密码 p@ss");
    ExpectStored("first", "密码 p@ss");
    ExpectStored("second", "");
    Store("first", "");
    ExpectStored("first", "");
}

TEST(Keyring, WithNoKeyringThePasswordLastsOneRun) {
    Desktop desktop;
    Store("first", "secret");
    ExpectStored("first", "");
}

TEST(Keyring, AKeyringThatNeverAnswersHoldsNothingUp) {
    Desktop desktop;
    desktop.StartKeyring().Signal(SIGSTOP);
    const auto start = std::chrono::steady_clock::now();
    InOneRun("first", [](Keyring& keyring) {
        EXPECT_FALSE(keyring.WaitUntilFetched(50ms));
        keyring.Set("password", "secret");
        EXPECT_EQ(keyring.Get("password"), "secret");
    });
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);  // A call on the bus gives up after 25 s.
}

}  // namespace
}  // namespace kw::platform
