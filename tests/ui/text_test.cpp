/*
 * Checks text from markup to layout, and the Lint function that reports layout faults. Text and
 * Checks are two names for the same Stage fixture, so their tests are grouped apart but start from
 * the same empty scene. The Lint tests come in a pair: one builds a fault per case, the other a
 * crowded card that must give no report.
 */
#include "ui/stage.h"

namespace kw::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Text = Stage;
using Checks = Stage;

TEST(Markup, ReadsNestedTagsAndLeavesBrokenOnesAsText) {
    // Colours nest: "[-]" returns d to red, the next one ends red, and the surplus third is
    // swallowed. "[ff00]" has too few digits and stays as text. Uncoloured text has no span, hence
    // four colours.
    const Markup markup("a[ff0000]b[00FF00]c[-]d[-][-][世界][ff00]e[0000ff]f");
    EXPECT_EQ(markup.plain, "abcd[世界][ff00]ef");
    std::vector<std::uint32_t> colours;
    for (const auto& span : markup.spans) colours.push_back(span.rgb);
    EXPECT_THAT(colours, ElementsAre(0xFF0000, 0x00FF00, 0xFF0000, 0x0000FF));
}

TEST_F(Text, DrawsHostileTextsHarmlessly) {
    Renderer renderer(art);
    Label& label = root.Add<Label>("label").Outlined();
    // The explicit length 5 keeps the zero byte and the z behind it, which a plain C string would
    // cut off.
    for (const std::string& text : {std::string("[ff00"), std::string("\xFF\xE4\xBA\0z", 5), std::string(1 << 20, 'W'),
                                    std::string(1 << 20, '\n')}) {
        label.SetText(text);
        renderer.Draw(scene);
        EXPECT_LE(label.Bounds().width, kScreen.width);
        EXPECT_LT(label.PlainText().size(), 10'000u);
    }
}

TEST_F(Text, WrapsOrShrinksToItsWidth) {
    Label& wrapped = root.Add<Label>("wrapped", "天下大势分久必合合久必分").Width(100);
    // Anchored apart from the first label, as Lint would report an overlap.
    Label& shrunk = root.Add<Label>("shrunk", "天下大势分久必合").Width(100).OneLine().At(Anchor::Top);
    EXPECT_EQ(wrapped.Bounds().height, 44);
    EXPECT_EQ(shrunk.Bounds().height, 17);
    EXPECT_THAT(Lint(scene), IsEmpty());
}

TEST_F(Text, TypewritesOnceToTheEnd) {
    Label& label = root.Add<Label>("story");
    int ends = 0;
    label.Typewrite("[ff0000]你[-]就是被选中之人", 4, [&] { ++ends; });
    Frames(200);
    EXPECT_TRUE(label.IsTyping());
    label.FinishTyping();
    // Gives any typing job left over after FinishTyping the time to call the callback again, which
    // the count would show.
    Frames(200);
    EXPECT_EQ(ends, 1);
}

TEST_F(Checks, ReportEachKindOfProblem) {
    // Keeps cases about other faults from also being reported as buttons with nothing connected.
    const Action nothing = [] {};
    const std::pair<const char*, std::function<void(Panel&)>> cases[] = {
        {"overflows", [](Panel& p) { p.Add<Label>("l", "天下大势分久必合").Size(40, 22); }},
        {"font lacks", [](Panel& p) { p.Add<Label>("l", "\U0010FFFD"); }},
        {"outside the screen", [](Panel& p) { p.Add<Label>("l", "外").At(Anchor::Right, 10); }},
        {"overlaps", [](Panel& p) { p.Add<Label>("l", "一"), p.Add<Label>("l", "二"); }},
        {"overlaps", [&](Panel& p) { p.Add<Button>("b", "一", nothing).Add<Badge>("mark"), p.Add<InputField>("i"); }},
        {"neither caption nor picture", [&](Panel& p) { p.Add<Button>("b", "", nothing); }},
        {"nothing connected", [](Panel& p) { p.Add<Button>("b", "空"); }},
        {"under 44", [&](Panel& p) { p.Add<Button>("b", "小", nothing).Height(30); }},
        {"covers",
         [](Panel& p) {
             // The cost is added after the mark and lies over it. The reverse, a mark added over
             // text, is allowed in the next test.
             Panel& cell = p.Add<Panel>("cell").Size(60);
             cell.Add<Sprite>("mark", "icon/plus").Size(11).At(Anchor::TopRight, -2, 2);
             cell.Add<Label>("cost", "3").Outlined().At(Anchor::TopRight, -5, 2);
         }},
    };
    for (const auto& [problem, build] : cases) {
        root.DestroyChildren();
        build(root.Add<Panel>("panel"));
        // ElementsAre demands exactly one report. No frame runs between cases, so destroyed panels
        // must be out of Lint's sight at once.
        EXPECT_THAT(Lint(scene), ElementsAre(HasSubstr(problem)));
    }
}

TEST_F(Checks, LetTextLieOnItsOwnGroundAndMarksLieOnText) {
    Panel& card = root.Add<Panel>("card").Size(90, 116);
    card.Add<Sprite>("portrait", "icon/general").Size(60).At(Anchor::Top, 0, 10);
    card.Add<Label>("name", "赵云").Outlined().At(Anchor::Top, 0, 50);
    Stack& buff = card.Add<Stack>("buff").Size(18).At(Anchor::BottomLeft, 2, -2);
    buff.Add<Sprite>("icon", "icon/buff").Fill();
    buff.Add<Label>("count", "2").At(Anchor::BottomRight);
    card.Add<Label>("grade", "觉").At(Anchor::TopRight, -4, 4);
    card.Add<Sprite>("dot", "icon/plus").Size(11).At(Anchor::TopRight);
    EXPECT_THAT(Lint(scene), IsEmpty());
}

}  // namespace
}  // namespace kw::ui
