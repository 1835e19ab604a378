/*
 * Feeds text lines to the drive commands and checks the JSON that comes back, first within the
 * process and at the end through the kwdrive program. The fixture enters a game and shows a page
 * over it; tests add widgets there, name them in a command and compare the answer with what the
 * widgets and the sandbox server saw. Every answer has an "ok" field, and refused lines add an
 * "error" text. Requests close a gate that stays shut until settle delivers the reply.
 */
#include "drive/commands.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "core/shell/screens.h"
#include "support/child_process.h"
#include "support/client.h"
#include "support/temporary_folder.h"
#include "ui/widgets.h"

namespace kw::test {
namespace {

using namespace testing;
using Json = nlohmann::json;

/// The commands, on a page of the test's own over the game.
class Commands : public Test {
protected:
    Commands() { page.Show(); }

    Json Ask(std::string_view line) { return Json::parse(drive::RunCommand(client.Driver(), line)); }
    bool Does(std::string_view line) { return Ask(line).at("ok"); }

    // Gives the first node of that name, or a null Json if the dump has none.
    Json Dumped(std::string_view name) {
        const Json nodes = Ask("dump").at("nodes");
        const auto found = std::ranges::find_if(nodes, [&](const Json& node) { return node["name"] == name; });
        return found == nodes.end() ? Json() : *found;
    }

    // Must stay declared above page: members are initialised in this order, and page is made from
    // the client.
    Client client = Enter();
    ui::Page& page = client.Game().screens.popups.Add<ui::Page>("page", "试验", "back", [] {});
};

TEST_F(Commands, TapScrollsToItsTargetAndGoesThroughTheHitTest) {
    std::vector<int> tapped;
    auto& list = page.Body().Add<ui::ScrollView>("list").Grow();
    for (int row = 0; row < 40; ++row) {
        list.Content().Add<ui::Button>("row", fmt::format("[ff0000]房间[-] #{}", row),
                                       [&, row] { tapped.push_back(row); });
    }
    // Row 39 starts out of view and has to be scrolled to. In "text:房间 #7" the number belongs to
    // the caption, while the final #0 of "text:房间 #8#0" picks the first match, which is row 8.
    for (const auto* line : {"tap row", "tap row#39", "tap text:房间 #7", "tap text:房间 #8#0"})
        EXPECT_TRUE(Does(line)) << line;
    EXPECT_FALSE(Does("tap row#40"));

    // With a pop-up on top the tap is refused and the error names what is in the way; no fifth
    // entry reaches tapped.
    page.Add<ui::Popup>("cover", "遮挡").Show();
    EXPECT_THAT(Ask("tap row").at("error").get<std::string>(), HasSubstr("cover"));
    EXPECT_THAT(tapped, ElementsAre(0, 39, 7, 8));
}

TEST_F(Commands, TypeReplacesTheTextWithinTheFieldsLimit) {
    auto& field = page.Body().Add<ui::InputField>("field").Limit(5).Password();
    ASSERT_TRUE(Does("type field 旧的文字"));
    // The limit counts characters, not bytes: 赵, the space, 子, 龙 and 在 make five, and 此 is cut
    // off.
    ASSERT_TRUE(Does("type field 赵 子龙在此"));
    EXPECT_EQ(field.Text(), "赵 子龙在");
    EXPECT_EQ(Dumped("field")["text"], "*****");
    ASSERT_TRUE(Does("type field"));
    EXPECT_EQ(field.Text(), "");
}

TEST_F(Commands, DumpGivesThePlaceThatRawInputHits) {
    int taps = 0;
    // PlaceAt sets the centre: 200 - 100/2 = 150 and 300 - 50/2 = 275 give the corner in the dump.
    // The press below lands one unit inside it.
    page.Add<ui::Button>("fixed", "好", [&] { ++taps; }).Size(100, 50).PlaceAt({200, 300});
    EXPECT_EQ(Dumped("fixed")["rect"], Json({150, 275, 100, 50}));
    EXPECT_EQ(Dumped("fixed")["tappable"], true);
    for (const auto* line : {"press 151 276", "move 152 277", "release 152.5 277"}) EXPECT_TRUE(Does(line));
    EXPECT_EQ(taps, 1);

    page.Body().Add<ui::Button>("dead", "无");
    EXPECT_THAT(Ask("lint").at("problems").dump(), HasSubstr("dead"));
    page.Hide();
    EXPECT_TRUE(Dumped("fixed").is_null());
}

TEST_F(Commands, OnlySettleDeliversTheReplyThatOpensTheGate) {
    EXPECT_EQ(Ask("send getmoney 1,2").at("sent"), true);
    // The first request still holds the gate, so this one is refused and never shows up in Sent().
    EXPECT_EQ(Ask("send getmoney").at("sent"), false);
    EXPECT_EQ(Ask("gates"), Json({{"ok", true}, {"game", true}, {"start", false}}));
    EXPECT_TRUE(Does("settle"));
    EXPECT_EQ(Ask("gates").at("game"), false);
    EXPECT_THAT(client.Sent(), ElementsAre("getmoney,1,2"));

    client.Server().Once("getmoney", sandbox::Reply::Silence());
    Ask("send getmoney");
    EXPECT_FALSE(Does("settle"));
}

TEST_F(Commands, ABadLineIsAnsweredWithAReason) {
    // Ask parses each answer, so even \xFF, which is not valid UTF-8, must be answered with
    // well-formed JSON.
    for (const auto* line : {"", "dance", "\xFF", "frames", "frames -1", "press 1", "move nan 2", "tap", "tap nothing",
                             "type back x", "send", "screenshot /no/such/folder/a.png", "time-frames 0"}) {
        const Json answer = Ask(line);
        EXPECT_EQ(answer.at("ok"), false) << line;
        EXPECT_NE(answer.value("error", ""), "") << line;
    }
}

TEST(Kwdrive, AnswersLineByLineAndRemembersThePlayerInItsDataFolder) {
    sandbox::Server server;
    const TemporaryFolder data;
    const auto run = [&](const std::vector<std::string>& lines) {
        ChildProcess driver({Program("kwdrive"), "--server", server.Address(), "--data-dir", data.Path()},
                            Join(lines, "\n"));
        std::vector<Json> answers;
        // An empty read ends the loop; the count is then compared with the lines, as each must get
        // exactly one answer, failures included.
        for (std::string line; !(line = driver.ReadLine()).empty();) answers.push_back(Json::parse(line));
        EXPECT_EQ(driver.Wait(), 0);
        EXPECT_EQ(answers.size(), lines.size());
        return answers;
    };

    // The space in the name checks that screenshot takes the rest of the line as its path.
    const auto picture = data.Path() / "a shot.png";
    const auto first =
        run({"settle", "tap nothing", "tap OnClickStartGame", "time-frames 3", "screenshot " + picture.string()});
    EXPECT_EQ(first.at(2)["ok"], true);
    EXPECT_GT(first.at(3)["draw_us"]["p50"], 0);
    EXPECT_GT(std::filesystem::file_size(picture), 10'000u);

    run({"settle"});
    // The second run shares the data folder, so it asks with 1 where a new player asks with 0.
    EXPECT_EQ(server.Received().back().text, "getnowserver,1,ad1.4");
}

}  // namespace
}  // namespace kw::test
