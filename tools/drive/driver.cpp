/*
 * Plays the user and the passing of time for the application. Frames moves the manual clock and
 * the application together, and input calls act on the scene and then run a frame so that the
 * effect can be seen. Targets are resolved in steps: Matches lists nodes, Find takes the first,
 * TakeAim turns it into a point, and Tap presses there. Only the waits for replies use real time.
 */
#include "drive/driver.h"

#include "base/numbers.h"
#include "base/text.h"
#include "drive/canvas.h"
#include "ui/inspect.h"
#include "ui/widgets/input_field.h"

namespace kw::drive {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The clock and the canvas are kept by reference, and the application draws its art from the
// canvas, so both must outlive the driver.
Driver::Driver(const platform::Device& device, platform::ManualClock& clock, Canvas& canvas, std::string serverAddress)
    : clock_(clock), canvas_(canvas), application_(device, canvas.Art(), {.serverAddress = std::move(serverAddress)}) {}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock goes first, so that the application reads a time that already includes this
        // frame.
        clock_.Advance(kFrameSeconds);
        application_.Frame(kFrameSeconds);
        if (afterFrame_) afterFrame_();
    }
}

bool Driver::Deliver(milliseconds limit) {
    if (!application_.Net().WaitForDelivery(limit)) return false;
    Frames(1);
    return true;
}

bool Driver::Settle(milliseconds limit) {
    const auto deadline = steady_clock::now() + limit;
    // A delivered reply may lead to new requests, so the number is read again on each round,
    // against one deadline for all of them.
    while (application_.Net().RequestsInFlight() > 0) {
        // Rounding up turns a remaining 0.4 ms into 1 ms. Rounding down would make it 0 and give
        // up early.
        const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0 || !Deliver(left)) return false;
    }
    return true;
}

std::vector<ui::Node*> Driver::Matches(std::string_view target) {
    if (target.empty()) return {};
    // The whole target first, as a label's own text may end in "#1".
    const auto whole = ui::FindShown(application_.Scene(), target);
    const auto mark = target.rfind('#');
    // All matches are returned here, even if the target ends in a number sign and digits.
    if (!whole.empty() || mark == target.npos) return whole;

    const auto matches = ui::FindShown(application_.Scene(), target.substr(0, mark));
    // K counts from 0, so "item#2" is the third match. Text that is no number becomes -1 and picks
    // nothing.
    const int index = TryParseInt(target.substr(mark + 1)).value_or(-1);
    if (index < 0 || index >= std::ssize(matches)) return {};
    return {matches[index]};
}

ui::Node& Driver::Find(std::string_view target) {
    const auto matches = Matches(target);
    if (matches.empty()) throw DriveError(fmt::format("{} is not shown", target));
    return *matches.front();
}

Aim Driver::TakeAim(std::string_view target) {
    ui::Node& node = Find(target);
    // Scrolling moves the node, so its bounds are read only afterwards.
    ui::Reveal(node);
    const ui::Point centre = node.Bounds().Centre();
    if (!ui::kScreen.Contains(centre)) throw DriveError(fmt::format("{} is outside the screen", target));

    const ui::Node* taker = application_.Scene().NodeAt(centre);
    // A press on something around the target, such as the button that holds a label, or on a part
    // of it counts as reaching it. Otherwise the nearest named ancestor is reported, so the climb
    // needs one to exist.
    if (!taker || taker->Holds(node) || node.Holds(*taker)) return {centre};
    while (taker->Name().empty()) taker = taker->Parent();
    return {centre, taker->Name()};
}

void Driver::Press(ui::Point position) {
    application_.Scene().Press(position);
    Frames(1);
}

void Driver::Move(ui::Point position) {
    application_.Scene().Move(position);
    Frames(1);
}

void Driver::Release(ui::Point position) {
    application_.Scene().Release(position);
    Frames(1);
}

void Driver::Type(std::string_view target, std::string text) {
    auto* field = dynamic_cast<ui::InputField*>(&Find(target));
    if (!field) throw DriveError(fmt::format("{} is not an input field", target));

    ui::Scene& scene = application_.Scene();
    ui::Reveal(*field);
    scene.Focus(field);
    // The caret must be at the end, since Backspace only removes what stands before it.
    scene.PressKey(ui::Key::End);
    // Counted in characters, not bytes: a Chinese character takes three bytes but one key press.
    // The count is taken once, as the text shrinks during the loop.
    for (auto left = Characters(field->Text()).size(); left > 0; --left) scene.PressKey(ui::Key::Backspace);
    scene.TypeText(std::move(text));
    Frames(1);
}

void Driver::Tap(std::string_view target) {
    // The aim is taken before the press, which may change or remove the nodes; the obstacle's name
    // is a copy for the same reason.
    const auto [centre, obstacle] = TakeAim(target);
    Press(centre);
    Release(centre);
    // Thrown only after the release, so that the pointer is not left down for the next command.
    if (!obstacle.empty()) throw DriveError(fmt::format("{} took the press meant for {}", obstacle, target));
}

void Driver::Draw() { canvas_.Renderer().Draw(application_.Scene()); }

void Driver::Screenshot(const std::string& file) {
    // Draws the scene as it stands, without running a frame.
    Draw();
    canvas_.Renderer().SavePng(file);
}

}  // namespace kw::drive
