#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/colour.h"
#include "base/signal.h"
#include "ui/job.h"
#include "ui/layout.h"
#include "ui/transform.h"

namespace kw::ui {

class Painter;
class Scene;

using Action = std::function<void()>;

/// Facts about a node that drawing, input and the checks read. Set them through the methods of Widget.
struct Traits {
    bool panel = false;      ///< its buttons and labels are checked for overlap apart from all others
    bool blocks = false;     ///< presses on it reach nothing beneath
    bool opaque = false;     ///< it covers the whole screen, so nothing beneath is drawn
    bool clips = false;      ///< its children are cut at its edges
    bool parchment = false;  ///< its labels take dark ink
    bool small = false;      ///< a tap target that is small on purpose
    bool raises = false;     ///< it comes before its siblings whenever it is switched on
};

/// One thing in the scene tree. A node owns its children and is drawn before them, in the order they were added.
/// It may add children and start jobs in its constructor, before it is in a scene.
class Node {
public:
    /// The name is for tests and logs only.
    explicit Node(std::string name = "");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void Rename(std::string name) { name_ = std::move(name); }
    virtual std::string_view Kind() const { return "panel"; }
    /// What a reader sees on this node itself, without colour tags.
    virtual std::string PlainText() const { return {}; }

    // The tree.

    template <class Child, class... Arguments>
    Child& Add(Arguments&&... arguments) {
        return static_cast<Child&>(Adopt(std::unique_ptr<Node>(new Child(std::forward<Arguments>(arguments)...))));
    }
    /// Hides the node at once and frees it at the end of the frame, so its own callback may call this.
    void Destroy();
    void DestroyChildren();
    /// Draws the node after its siblings; in a row or a column, also moves it to the end.
    void BringToFront();
    /// Moves the node to that place among its siblings.
    void SetOrder(int index);

    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    /// Whether the other node is this one or lies inside it.
    bool Holds(const Node& other) const;
    /// Null until the node is in a scene.
    Scene* OwningScene() const { return scene_; }
    const Lifetime& Life() const { return life_; }

    // Showing. A node that is switched off takes no room.

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetShown(bool on);
    bool IsSwitchedOn() const { return on_; }
    /// Whether it and all its ancestors are switched on.
    bool IsShown() const { return shown_; }

    /// Called at once each time the node comes to be shown, or stops being shown, for whatever reason.
    void WhenShown(Action action);
    void WhenHidden(Action action);

    // Jobs run only in frames in which the node is shown, in the order they were started, and end with the node.

    /// Once, in the first frame in which the node is shown.
    Job WhenStarted(Action action) { return After(0, std::move(action)); }
    Job EachFrame(std::function<void(float seconds)> step);
    Job After(float seconds, Action action);
    Job Every(float seconds, Action action);
    /// Calls `step` each frame with a progress that ends at exactly 1, then `done`.
    Job Animate(float seconds, std::function<void(float progress)> step, Action done = {});

    // Looks. These hold for the children too, and change no layout.

    float Opacity() const { return tint_.a; }
    void SetOpacity(float opacity);
    /// Multiplies the colours; leaves the opacity alone.
    void SetTint(Colour tint);
    /// The tint with the opacity, as it is drawn.
    Colour Tint() const { return tint_ * Colour{shade_, shade_, shade_}; }
    Point Offset() const { return offset_; }
    void SetOffset(Point offset);
    /// Stretches what was drawn, about the centre: for animation. To size a picture sharply, give it a Size.
    void SetScale(float scale) { SetScale(scale, scale); }
    void SetScale(float x, float y);
    void SetRotation(float degreesClockwise);
    /// The picture behind the children, drawn at the node's size; "" for none.
    void SetSkin(std::string picture);
    /// A flat colour behind the skin.
    void SetBackground(Colour colour);

    // Geometry.

    /// Where the node is on the screen now; brings the layout up to date first. Meaningful while it is shown.
    Rect Bounds();
    Point ToLocal(Point screen);
    Point ToScreen(Point local);
    /// The place in the parent from the last layout.
    Rect Frame() const { return frame_; }
    Transform LocalTransform() const;

    const Layout& GetLayout() const { return layout_; }
    Layout& EditLayout();
    const Traits& GetTraits() const { return traits_; }
    Traits& EditTraits() { return traits_; }

    /// The size that the node wants within a width.
    Extent Measure(float maxWidth);
    void Arrange(Rect frame);
    /// Draws the node, not its children.
    void Paint(Painter& painter) const;
    /// Whether a press at that point of the node stops here.
    virtual bool Catches(Point /*local*/) const { return traits_.blocks; }
    /// Whether it draws a picture or a colour of its own.
    virtual bool HasPicture() const { return !skin_.empty() || background_.a > 0; }

    /// Asks for a new drawing.
    void Redraw();

protected:
    virtual Extent MeasureContent(float maxWidth) { return MeasureChildren(*this, maxWidth); }
    virtual void ArrangeContent() { ArrangeChildren(*this); }
    virtual void PaintContent(Painter&) const {}
    /// Asks for a new layout and drawing.
    void Relayout();
    /// Darkens the node without touching the tint that its owner gave it.
    void SetShade(float shade);
    Rect LocalRect() const { return {0, 0, frame_.width, frame_.height}; }

private:
    friend class Scene;
    friend class Renderer;
    friend class TreePainter;

    struct Measured {
        float maxWidth = -1;
        Extent size;
    };

    Node& Adopt(std::unique_ptr<Node> child);
    /// Its arrangement, and that of its ancestors, is to be worked out again; its look has not changed.
    void LayoutChanged();
    /// What it covered in the last drawing is to be drawn again, as it is no longer there.
    void Vacate();
    void Enter(Scene& scene);
    void UpdateShown();
    void CollectShownChanges(std::vector<Node*>& changed);
    Job Start(std::function<void(Job::State&, float)> step);
    Transform ScreenTransform();
    template <class Value>
    void Restyle(Value& member, Value value);

    std::string name_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool on_ = true, shown_ = false, doomed_ = false, arranged_ = false;
    /// It waits among the scene's changes for the next drawing.
    bool changed_ = false;
    /// The device pixels that it and its children covered in the last drawing that reached it.
    mutable Rect reach_;

    Layout layout_;
    Traits traits_;
    Measured measured_[2];
    Rect frame_;

    Point offset_, scale_{1, 1};
    float degrees_ = 0, shade_ = 1;
    Colour tint_, background_{0, 0, 0, 0};
    std::string skin_;

    std::vector<Action> whenShown_, whenHidden_;
    std::vector<std::shared_ptr<Job::State>> jobs_;
    std::vector<std::unique_ptr<Node>> children_;
    Lifetime life_;
};

/// A pointer to a node that becomes null when the node is freed.
template <class Target = Node>
class Ref {
public:
    Ref() = default;
    Ref(Target* node) : node_(node), watch_(node ? node->Life().Watcher() : Lifetime::Watch()) {}

    Target* Get() const { return watch_.expired() ? nullptr : node_; }
    Target* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Target* node_ = nullptr;
    Lifetime::Watch watch_;
};

}  // namespace kw::ui
