/*
 * Checks the colours that rarity and grade codes give to labels and sprites. Labels are judged by
 * what reaches the painter: InkOf runs a frame, paints the label into a recorder and returns the
 * top and bottom colours of the one text drawn. The tests compare these with the product of main
 * colour and gradient, or with the ink from before a call that must change nothing.
 */
#include "core/widgets/grades.h"
#include "ui/painter.h"
#include "ui/stage.h"
#include "ui/text/typesetter.h"

namespace kw::core {
namespace {

/// Keeps the inks that the texts are drawn with.
class InkRecorder final : public ui::Painter {
public:
    void Fill(ui::Rect, Colour) override {}
    void Line(ui::Point, ui::Point, float, Colour) override {}
    void Picture(std::string_view, ui::Rect, const PictureOptions&) override {}
    // Only text matters here; the other drawing calls are dropped, so a label's background cannot
    // disturb the count of inks.
    void Text(const ui::TextBlock&, ui::Point, const ui::TextInk& ink) override { inks.push_back(ink); }
    bool OnParchment() const override { return false; }

    std::vector<ui::TextInk> inks;
};

class Grades : public ui::Stage {
protected:
    /// The top and the bottom of its text, as drawn.
    std::pair<Colour, Colour> InkOf(const ui::Label& label) {
        Frames(1);
        InkRecorder recorder;
        label.Paint(recorder);
        // A label that draws no text, or draws it in several passes, has no single ink to report
        // and yields two default colours.
        if (recorder.inks.size() != 1) return {};
        const ui::TextInk& ink = recorder.inks.front();
        // A flat ink has no bottom colour. Repeating the top lets plain and graded labels be
        // compared in the same way.
        return {ink.top, ink.bottom.value_or(ink.top)};
    }
};

constexpr Colour kWhite{1, 1, 1};

TEST_F(Grades, TheMainColourTintsTheWholeGradient) {
    struct Case {
        std::string_view code;
        Colour main, top, bottom;
        bool stat;
    };
    for (const Case& row :
         {Case{"SP", {1, 0.5f, 0.5f}, {1, 0, 0}, kWhite, false}, Case{"侯", {1, 0.4f, 1}, {0.6f, 0, 1}, kWhite, false},
          Case{"R", {0.4f, 0.6f, 1}, {0.01f, 0.38f, 1}, kWhite, false},
          Case{"N", {0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f}, kWhite, false},
          Case{"SSR", {1, 0.84f, 0}, {1, 0.56f, 0}, {1, 0.84f, 0}, false},
          Case{"T", {1, 0.6f, 0.23f}, {0.53f, 0.3f, 0.06f}, {1, 0.8f, 0.7f}, false},
          Case{"A", {1, 0.4f, 1}, {0.6f, 0, 1}, kWhite, true}, Case{"C", {0.6f, 1, 0.6f}, {0, 1, 0}, kWhite, true},
          Case{"SSS", {1, 0.84f, 0}, {1, 0.56f, 0}, {1, 0.84f, 0}, true}}) {
        auto& label = root.Add<ui::Label>("graded", "某");
        // The two functions keep separate tables, and stat picks between them. ChangeColor writes
        // the code only because of its last argument; ChangeSlevelColor takes no such flag.
        row.stat ? ChangeSlevelColor(label, row.code) : ChangeColor(label, row.code, true);
        EXPECT_EQ(label.Text(), row.code);
        EXPECT_EQ(label.GetColour(), row.main) << row.code;
        // The drawn ink is the main colour times the gradient, channel by channel. For "N" the top
        // is 0.6 * 0.6 = 0.36 and the bottom 0.6 * 1 = 0.6.
        EXPECT_EQ(InkOf(label), std::pair(row.main * row.top, row.main * row.bottom)) << row.code;
    }
}

TEST_F(Grades, AnUnknownCodeLeavesTheColoursButWritesItWhenAsked) {
    auto& rarity = root.Add<ui::Label>("rarity", "某");
    ChangeColor(rarity, "R");
    const auto blue = InkOf(rarity);
    ChangeColor(rarity, "UR", true);
    EXPECT_EQ(rarity.Text(), "UR");
    EXPECT_EQ(InkOf(rarity), blue);
    // Without the flag an unknown code changes nothing at all, so the text is still the "UR" of
    // the call before.
    ChangeColor(rarity, "Q");
    EXPECT_EQ(rarity.Text(), "UR");

    auto& grade = root.Add<ui::Label>("grade");
    ChangeSlevelColor(grade, "B");
    const auto graded = InkOf(grade);
    // Here even an unknown code is written without being asked for, yet the colours of "B" stay.
    ChangeSlevelColor(grade, "E");
    EXPECT_EQ(grade.Text(), "E");
    EXPECT_EQ(InkOf(grade), graded);

    auto& plain = root.Add<ui::Label>("plain", "某");
    const auto before = InkOf(plain);
    ChangeColor(plain, "UR");
    EXPECT_EQ(InkOf(plain), before);
}

TEST_F(Grades, AGradientOfItsOwnIsDrawnAsGivenUntilAColourEndsIt) {
    constexpr Colour kGold{0.82f, 0.66f, 0.31f};
    auto& label = root.Add<ui::Label>("verdict", "胜利");
    // The gradient is set after Muted, and white must come out as pure white: the label's main
    // colour may not tint a gradient of its own.
    label.Muted().SetGradient(kWhite, kGold);
    EXPECT_EQ(InkOf(label), std::pair(kWhite, kGold));
    // Setting a colour drops the gradient. Were it kept, the bottom would differ from the top.
    label.SetColour(kGold);
    EXPECT_EQ(InkOf(label), std::pair(kGold, kGold));
}

TEST_F(Grades, ASpriteTakesTheMainColour) {
    auto& sprite = root.Add<ui::Sprite>("sprite");
    ChangeSpriteColor(sprite, "SR");
    EXPECT_EQ(sprite.Tint(), (Colour{1, 0.4f, 1}));
    // An unknown code must leave the tint of "SR" rather than reset it.
    ChangeSpriteColor(sprite, "Q");
    EXPECT_EQ(sprite.Tint(), (Colour{1, 0.4f, 1}));
}

}  // namespace
}  // namespace kw::core
