/*
 * Sends presses, swipes, wheel turns and keys through the scene and checks which node answers, and
 * how. The pointer tests count taps or record events in order, so that a gesture taken for two
 * things at once shows up. The typing test follows one field through focus, editing and hiding.
 */
#include "ui/stage.h"

namespace kw::ui {
namespace {

using Pointer = Stage;
using Typing = Stage;

TEST_F(Pointer, APopupShieldsWhatLiesBeneath) {
    int taps = 0;
    Button& button = root.Add<Button>("under", "下", [&] { ++taps; }).At(Anchor::Top);
    Popup& popup = root.Add<Popup>("popup", "上");
    // This tap counts, which shows that a popup shields only once it is shown.
    Tap(button);
    popup.Show();
    Tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(Pointer, ADragScrollsAndGlidesInPlaceOfTapping) {
    int taps = 0;
    ScrollView& view = root.Add<ScrollView>("view").Fill();
    for (int i = 0; i < 100; ++i) view.Content().Add<Button>("row", "行", [&] { ++taps; });
    Swipe({200, 600}, {0, -200});
    // Read before the glide, to tell the drag's own 200 from the distance added after release.
    const float released = view.Position().y;
    Frames(600);
    EXPECT_EQ(taps, 0);
    EXPECT_GE(released, 200);
    EXPECT_GT(view.Position().y, released + 100);

    // Far more than the list's length, so the position must stop at 0 and not go beyond it.
    scene.Wheel({200, 400}, {0, -1e5f});
    Frames(1);
    EXPECT_EQ(view.Position().y, 0);
    Node& last = *view.Content().Children().back();
    Reveal(last);
    Tap(last);
    EXPECT_EQ(taps, 1);
}

TEST_F(Pointer, AHoldOrADragTakesThePlaceOfTheTap) {
    std::string events;
    Pressable& card = root.Add<Pressable>("card", [&] { events += "tap "; }).Size(100);
    card.OnHold([&] { events += "hold "; });
    card.OnDrag([&](const Drag& drag) { events += drag.phase == Drag::Phase::End ? "drop " : ""; });
    const Point centre = card.Bounds().Centre();

    scene.Press(centre);
    Frames(200);
    scene.Release(centre);
    Frames(1);
    Swipe(centre, {150, 0});
    Tap(card);
    EXPECT_EQ(events, "hold drop tap ");
}

TEST_F(Typing, EditsByCharacterWithinTheLimit) {
    InputField& field = root.Add<InputField>("name").Limit(4);
    // Typed before the field has focus, so it must be lost.
    scene.TypeText("不");
    Tap(field);
    scene.Compose("zhao");
    scene.PressKey(Key::Backspace);
    // The line break is dropped, leaving 赵云子. Left and Backspace then remove 云, and 😀 goes in
    // between. 龙 no longer fits: 😀 takes two of the four places, though it shows as one star.
    scene.TypeText("赵\n云子");
    scene.PressKey(Key::Left);
    scene.PressKey(Key::Backspace);
    scene.TypeText("😀龙");
    Frames(1);
    EXPECT_EQ(field.Text(), "赵😀子");
    EXPECT_EQ(field.Password().PlainText(), "***");

    field.Hide();
    Frames(1);
    EXPECT_EQ(scene.Focused(), nullptr);
}

}  // namespace
}  // namespace kw::ui
