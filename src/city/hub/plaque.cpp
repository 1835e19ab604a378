/*
 * Builds a sign from two layers, a tappable area and a board drawn inside it, both sized by the
 * chosen form. A locker laid over the sign drives the look of the board beneath: its skin and
 * caption colour change whenever the cover comes or goes.
 */
#include "city/hub/plaque.h"

#include "ui/widgets/boxes.h"
#include "ui/widgets/sprite.h"

namespace kw::city {
namespace {

/// The room that a plaque takes, and the board that is drawn in it.
struct Shape {
    ui::Extent room, board;
    ui::Anchor anchor;
    const char* skin;
};

// Indexed by the numeric value of Plaque::Form, so the rows must stay in the order Upright, Level,
// Gate.
constexpr Shape kShapes[] = {{{44, 64}, {44, 64}, ui::Anchor::Centre, "skin/plaque"},
                             {{74, 44}, {72, 36}, ui::Anchor::Centre, "skin/plaque"},
                             {{76, 76}, {76, 34}, ui::Anchor::Top, "skin/button-main"}};

ui::Node& AddBoard(Plaque& plaque, const Shape& shape) {
    plaque.Size(shape.room.width, shape.room.height);
    ui::Stack& board = plaque.Add<ui::Stack>("board").At(shape.anchor).Skin(shape.skin);
    return board.Size(shape.board.width, shape.board.height).Padding({.bottom = 2});
}

}  // namespace

Plaque::Plaque(std::string name, std::string_view caption, Form form)
    : Widget(std::move(name)),
      board_(AddBoard(*this, kShapes[static_cast<int>(form)])),
      caption_(board_.Add<ui::Label>("caption", caption, ui::kStrong).Accent()) {
    form == Form::Upright ? caption_.Vertical().LinePitch(22) : caption_.OneLine();
}

ui::Pressable& Plaque::AddLocker(std::string name, ui::Action onTap) {
    ui::Pressable& locker = Add<ui::Pressable>(std::move(name), std::move(onTap)).Fill().Hidden();
    locker.Add<ui::Sprite>("lock", "icon/lock").Size(18).At(ui::Anchor::TopRight, 4, -4);
    // The cover is see-through: the board beneath it turns grey instead.
    const auto showLock = [this, &locker] {
        const bool locked = locker.IsSwitchedOn();
        // The open look is the skin shared by Upright and Level, the forms of the plaques that the
        // hub gives lockers.
        board_.SetSkin(locked ? "skin/plaque-locked" : "skin/plaque");
        locked ? caption_.Muted() : caption_.Accent();
    };
    locker.WhenShown(showLock);
    locker.WhenHidden(showLock);
    // Showing the plaque itself also runs the check, so the board matches the locker's switch from
    // then on.
    WhenShown(showLock);
    return locker;
}

}  // namespace kw::city
