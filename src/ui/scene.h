#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/node.h"

namespace kw::ui {

class Art;
class Input;
class InputField;
class Renderer;
class Typesetter;

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

/// The tree of nodes and the frame that moves it: input, then jobs, then freeing and layout.
/// An exception in any callback is logged, and the frame goes on.
class Scene {
public:
    explicit Scene(Art& art);
    ~Scene();

    /// The whole screen.
    Node& Root() { return *root_; }

    void Update(float seconds);
    float FrameTime() const { return frameTime_; }
    /// Whether anything changed since the last drawing.
    bool NeedsDraw() const { return needsDraw_; }

    /// Asks the owner to replace the scene once this frame is over.
    void RequestReload() { reloadRequested_ = true; }
    bool ReloadRequested() const { return reloadRequested_; }

    // Input, in screen pixels. It is queued; each frame handles it up to and including one press or release.
    void Press(Point position);
    void Move(Point position);
    void Release(Point position);
    /// Positive pixels move the content up and to the left.
    void Wheel(Point position, Point pixels);
    /// Typed or pasted text.
    void TypeText(std::string text);
    /// What the input method is composing; "" when it stops.
    void Compose(std::string text);
    void PressKey(Key key);

    /// Whether the pointer went down, or came up, in this frame.
    bool PointerPressed() const;
    bool PointerReleased() const;
    bool PointerHeld() const;
    Point PointerPosition() const;
    /// Every press and release, wherever it lands, before the widget under it hears of it.
    Signal<Point> pressed, released;
    /// A button is about to act on a tap.
    Signal<> clicked;

    /// The node that would take a press there, or null.
    Node* NodeAt(Point position);
    InputField* Focused() const;
    void Focus(InputField* field);

    void UpdateLayout();
    Art& GetArt() { return art_; }
    Typesetter& GetTypesetter() { return *typesetter_; }

private:
    friend class Node;
    friend class Renderer;

    void RunJobs(float seconds);
    void FreeDestroyed();
    /// Lists what changed for the next drawing; past a bound, the next drawing draws everything instead.
    void NoteChanged(Node& node);
    void NoteVacated(Rect device);
    void ChangeEverything();
    void ForgetChanges();

    Art& art_;
    std::unique_ptr<Typesetter> typesetter_;
    std::unique_ptr<Input> input_;
    std::vector<std::shared_ptr<Job::State>> jobs_;
    std::vector<Ref<>> parentsOfDestroyed_;
    /// What changed since the last drawing: nodes whose looks or places changed, and the device pixels that hidden
    /// nodes covered.
    std::vector<Ref<>> changed_;
    std::vector<Rect> vacated_;
    bool changedEverything_ = false;
    /// The renderer that drew it last; only that one can bring its drawing up to date.
    const Renderer* drawnBy_ = nullptr;
    float frameTime_ = 0;
    bool needsDraw_ = true, reloadRequested_ = false, layingOut_ = false;
    std::unique_ptr<Node> root_;
};

}  // namespace kw::ui
