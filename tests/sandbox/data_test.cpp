/*
 * Checks the sandbox's reply texts from parsing to filling in. Small inline samples pin the rules
 * of Data::Read, ReplyTo and Call::Fill, and the last test walks the real files with the same
 * calls, so that a slip in them shows up as a repeat or an exception.
 */
#include "sandbox/data.h"

#include "sandbox/handlers.h"
#include "sandbox/server.h"

namespace kw::sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(SandboxData, PicksTheLongestPrefixAndJoinsContinuedLines) {
    Data data;
    // "buy,1,2,9" fits the prefixes buy, buy 1 and buy 1,2, and the longest wins. Indented lines
    // join the value without a blank; "# between" is dropped as a comment, while "#c" and the
    // indented "[FFA500]" stay text.
    data.Read(
        "# A comment\n[reply buy|sell]\npstr = any\n[reply buy 1]\npstr = one\n"
        "[reply buy 1,2]\npstr = a=b\n    # between\n    #c\n\n    [FFA500]d[-]\n",
        "sample");
    for (const auto& [command, text] :
         {std::pair{"buy,", "any"}, {"sell,1", "any"}, {"buy,1,3", "one"}, {"buy,1,2,9", "a=b#c[FFA500]d[-]"}}) {
        EXPECT_EQ(data.ReplyTo({kGameAction, command})->at(0).value, text) << command;
    }
    EXPECT_EQ(data.ReplyTo({kGameAction, "buyer,"}), nullptr);
}

TEST(SandboxData, ReportsSlips) {
    Data data;
    data.Read("[texts]\na = 1\na = 2\n[reply x]\n[reply x]\n", "sample");
    EXPECT_THAT(data.Repeats(), ElementsAre("a", "the reply to x,"));
    EXPECT_THAT([&] { data.Read("[texts]\nno sign\n", "other.txt"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("other.txt:2")));
}

TEST(SandboxData, FillsInValuesButNeverWhatTheClientSent) {
    Account account = Player().Item("虎符", 7).Block("inner", "${arg1}$${now-60}").Block("loop", "${loop}").Build();
    // Here ${arg1} stands for the sent text "${loop}". It must come out untouched: expanding it
    // again would reach the loop block, which names itself and throws below.
    const Command command{kGameAction, "word,a,${loop}"};
    Reply reply;
    const Call call{command, account, reply, 1000};
    EXPECT_EQ(call.Fill("${inner} ${item:虎符} ${general:主角.name} ${general:赵云.level} ${recruit:赵云.level}"),
              "${loop}$940 7 云中子龙 60 1");
    for (const char* slip : {"${loop}", "${no_such_text}", "${now", "${general:赵云.no_such_field}"}) {
        EXPECT_ANY_THROW(call.Fill(slip)) << slip;
    }
}

TEST(SandboxData, EveryReplyOfTheFilesCanBeFilledIn) {
    EXPECT_THAT(Data::Files().Repeats(), IsEmpty());
    for (Account account : {Player().Build(), Player::Guest().Name("新丁").Build()}) {
        for (const Command& command : Data::Files().AnsweredCommands()) {
            Reply reply;
            // The extra parentheses keep the macro from splitting its argument at the commas
            // inside the braces.
            EXPECT_NO_THROW((Call{command, account, reply}.Apply(*Data::Files().ReplyTo(command)))) << command.text;
        }
    }
}

}  // namespace
}  // namespace kw::sandbox
