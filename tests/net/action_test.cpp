/*
 * Tests how replies to actions 1999, 2000 and 2001 are cut into named values, what reaches the
 * log, and how callbacks and parameters behave. Most reply tests feed numbered lines to Decoded,
 * which turns the result into one string, so a name bound to the wrong line shows up as a wrong
 * number.
 */
#include "net/client.h"
#include "net/game_action.h"
#include "net/net_reader.h"

namespace kw::net {
namespace {

/// "0\n1\n2"…: each line holds its position.
std::string Lines(int count) {
    // The first line is there from the start, so a count of 0 gives the same text as 1.
    std::string text = "0";
    for (int line = 1; line < count; ++line) text += fmt::format("\n{}", line);
    return text;
}

/// The result as "name=value" for each name, or "failed".
std::string Decoded(int actionId, const std::string& text) {
    NetReader reader(nullptr);
    reader.SetBuffer(Counted(text));
    const auto action = ActionFactory().Create(actionId);
    if (!action->TryDecodePackage(&reader)) return "failed";
    std::string named;
    for (const auto& [name, value] : action->GetResponseData().ToArray()) {
        // A # marks a number and = a text, so a value of the wrong type fails the comparison too.
        const int* number = std::get_if<int>(&value);
        named += number ? fmt::format("{}#{} ", name, *number) : fmt::format("{}={} ", name, std::get<0>(value));
    }
    return named;
}

TEST(Commands, NameTheShortReply) {
    // Six texts and a status make seven lines; with 40, the other 33 are ignored.
    for (const int count : {7, 40}) {
        EXPECT_EQ(Decoded(1999, Lines(count)), "testpa=0 pstr=1 pstr2=2 pstr3=3 pstr4=4 pstr5=5 actionstatus#6 ");
    }
    // Six lines leave out the status, and an x in its place is not a number, so both fail.
    EXPECT_EQ(Decoded(1999, Lines(6)), "failed");
    EXPECT_EQ(Decoded(1999, Lines(6) + "\nx"), "failed");
}

TEST(Commands, NameEachFormOfTheLongReply) {
    const std::string always =
        "testpa=0 userziyuan=1 userwujiang=2 userjianghun=3 usermap=4 userdaoju=5 userzhudi=6 usertask=7 "
        "userachieve=8 usermail=9 userfriends=10 pstr=11 pstr2=12 pstr3=13 pstr4=14 pstr5=15 pstrmsg=16 "
        "actionstatus#17 ";
    const std::string middle = "jianghunyes=18 zhuxianpians=19 pstr6=20 userzhujiemian=";
    const std::string empty = " useryindaotaskchain= usermorenchuzhan= pstr7= pstr8= pstr9= ";
    const std::string full = middle + "21 useryindaotaskchain=22 usermorenchuzhan=23 pstr7=24 pstr8=25 pstr9=26 ";
    const std::map<int, std::string> forms{{18, "jianghunyes= "},
                                           {19, "jianghunyes=18 zhuxianpians= pstr6= "},
                                           {21, middle + empty},
                                           {22, middle + "21" + empty},
                                           {27, full},
                                           {28, full}};
    for (const int actionId : {2000, 2001}) {
        for (int count = 1; count <= 28; ++count) {
            EXPECT_EQ(Decoded(actionId, Lines(count)), forms.contains(count) ? always + forms.at(count) : "failed")
                << count;
        }
        EXPECT_EQ(Decoded(actionId, Lines(27) + "\n"), always + full);
    }
}

TEST(Commands, LogNeitherPasswordsNorPolls) {
    // Created before the first decode, so that it takes in what all three write.
    const LogText log;
    Decoded(1999, "idlogin,secret\nsecret\n\n\n\n\n1");
    // A text in the status place makes this reply fail, and the error in the log must not quote
    // it.
    Decoded(1999, "bindid\n\n\n\n\n\nsecret");
    // Cutting off the 0 puts the command's name on the first line and keeps the reply at 18 lines,
    // which is a valid form.
    Decoded(2000, "teamwaitexcuting" + Lines(18).substr(1));
    EXPECT_THAT(log.Text(), HasSubstr("idlogin"));
    EXPECT_THAT(log.Text(), HasSubstr("Action 1999 decode package error:"));
    EXPECT_THAT(log.Text(), Not(testing::AnyOf(HasSubstr("secret"), HasSubstr("teamwaitexcuting"))));
}

TEST(Actions, CallBackInOrderUntilOneFails) {
    const auto action = ActionFactory().Create(2000);
    std::string called;
    action->AddCallback([&](const ActionResult&) { called += 'a'; });
    // Taken out again with what AddCallback returned, so b does not run.
    action->RemoveCallback(action->AddCallback([&](const ActionResult&) { called += 'b'; }));
    // Throws the letters collected so far, so the error text proves that a ran before it. c is not
    // reached, and OnCallback returns false instead of letting the exception out.
    action->AddCallback([&](const ActionResult&) { throw std::runtime_error(called); });
    action->AddCallback([&](const ActionResult&) { called += 'c'; });
    EXPECT_FALSE(action->OnCallback({}));
    EXPECT_EQ(called, "a");
    EXPECT_EQ(action->Error(), "Action 2000 callback process error:a");
}

TEST(Parameters, IgnoreCaseAndCheckTypes) {
    ActionParam named{{"TestPa", "first"}, {"number", 3}};
    // Another spelling of TestPa, so it replaces the first value and the size stays 2.
    named.Set("TESTPA", "second");
    EXPECT_EQ(named.ToArray().size(), 2u);
    EXPECT_EQ(named.FindText("testpa"), "second");
    // For an absent name FindText gives nullopt but Get throws; a number asked for as text throws
    // as well.
    EXPECT_EQ(named.FindText("absent"), std::nullopt);
    EXPECT_THROW(named.Get<int>("absent"), std::out_of_range);
    EXPECT_THROW(named.FindText("number"), std::out_of_range);

    // Made around a single value, the parameters take no names: Set leaves nothing to find and the
    // 5 stays.
    ActionParam single = ActionParam::Around(5);
    single.Set("name", 1);
    EXPECT_EQ(single["name"], nullptr);
    EXPECT_THAT(single.GetValue<int>(), testing::Pointee(5));
}

}  // namespace
}  // namespace kw::net
