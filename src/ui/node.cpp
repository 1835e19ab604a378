/*
 * Keeps a tree of nodes that own their children, and tells the scene what has to be drawn, run or
 * freed. A change of look ends in Redraw; a change of size or order also goes through
 * LayoutChanged, which drops the cached results up the tree so that the next Measure and Arrange
 * work them out again. Whether a node is shown is derived from its own switch and its parent's
 * state, and callbacks follow once the whole subtree is settled. Nodes can be built before they
 * have a scene; Enter then hands over what has piled up.
 */
#include "ui/node.h"

#include "base/log.h"
#include "ui/painter.h"
#include "ui/scene.h"

namespace kw::ui {
namespace {

/// Absorbs the rounding of many added frame times, so that a one-second timer takes exactly 120 frames.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // The scene's list and Job handles share these states and may outlive the node, while each
    // state points back to it.
    for (const auto& job : jobs_) job->done = true;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& node = *children_.emplace_back(std::move(child));
    node.parent_ = this;
    // Entering comes before UpdateShown, because a shown node uses its scene without checking for
    // null.
    if (scene_) node.Enter(*scene_);
    LayoutChanged();
    node.UpdateShown();
    node.Redraw();
    return node;
}

void Node::Enter(Scene& scene) {
    scene_ = &scene;
    scene.jobs_.insert(scene.jobs_.end(), jobs_.begin(), jobs_.end());
    // Destroy was called before there was a scene to tell, so the request is passed on now.
    if (doomed_) scene.parentsOfDestroyed_.emplace_back(parent_);
    for (const auto& child : children_) child->Enter(scene);
}

void Node::Destroy() {
    if (doomed_ || !parent_) return;
    // Set before Hide, so that a callback run by the hiding cannot switch the node on again:
    // SetShown refuses a doomed node.
    doomed_ = true;
    if (scene_) scene_->parentsOfDestroyed_.emplace_back(parent_);
    Hide();
}

void Node::DestroyChildren() {
    // Goes by index from the end, as a hide callback may add children, which would invalidate
    // iterators. Children appended that way lie beyond i and are kept.
    for (std::size_t i = children_.size(); i-- > 0;) children_[i]->Destroy();
}

void Node::BringToFront() { SetOrder(std::numeric_limits<int>::max()); }

void Node::SetOrder(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Places count hidden siblings too, and are clamped: -5 means the first place, and
    // BringToFront relies on a huge index meaning the last.
    const auto to = siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings) - 1);
    if (from == to) return;
    // The siblings in between keep their order. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    parent_->LayoutChanged();
    Redraw();
}

bool Node::Holds(const Node& other) const {
    for (const Node* node = &other; node; node = node->parent_) {
        if (node == this) return true;
    }
    return false;
}

void Node::SetShown(bool on) {
    if (on && doomed_) return;
    // Comes before the test for no change, so showing a node that is already on still brings it to
    // the front.
    if (on && traits_.raises) BringToFront();
    if (on_ == on) return;
    // Must run while shown_ still holds, or the area that the node covered would not be passed to
    // the scene.
    if (!on) Vacate();
    on_ = on;
    if (parent_) parent_->LayoutChanged();
    UpdateShown();
    if (on) Redraw();
}

void Node::Vacate() {
    if (shown_) scene_->NoteVacated(std::exchange(reach_, {}));
}

void Node::UpdateShown() {
    // Every flag is right before the first callback runs, as a callback may look at, or switch, any node.
    std::vector<Node*> changed;
    CollectShownChanges(changed);
    const bool shown = shown_;
    for (Node* node : changed) {
        // Runs over a copy, since a callback may register another on the same node. The test below
        // skips a node that an earlier callback has switched back.
        for (const Action& action : std::vector(shown ? node->whenShown_ : node->whenHidden_)) {
            if (node->shown_ == shown) Attempt(node->name_, action);
        }
    }
}

// Sets the flag before going down, because the children read it from their parent. It stops where
// nothing changes, so whatever lies under a switched-off child is left alone, and all nodes
// collected have changed to the same state.
void Node::CollectShownChanges(std::vector<Node*>& changed) {
    const bool shown = on_ && (parent_ ? parent_->shown_ : scene_ != nullptr);
    if (shown == shown_) return;
    shown_ = shown;
    if (!whenShown_.empty() || !whenHidden_.empty()) changed.push_back(this);
    for (const auto& child : children_) child->CollectShownChanges(changed);
}

void Node::WhenShown(Action action) { whenShown_.push_back(std::move(action)); }
void Node::WhenHidden(Action action) { whenHidden_.push_back(std::move(action)); }

Job Node::Start(std::function<void(Job::State&, float)> step) {
    // Finished jobs are dropped here, so a node that keeps starting short jobs does not pile them
    // up.
    std::erase_if(jobs_, [](const auto& job) { return job->done; });
    const auto& job = jobs_.emplace_back(std::make_shared<Job::State>(Job::State{this, std::move(step)}));
    if (scene_) scene_->jobs_.push_back(job);
    return Job(job);
}

Job Node::EachFrame(std::function<void(float)> step) {
    return Start([step = std::move(step)](Job::State&, float seconds) { step(seconds); });
}

Job Node::After(float seconds, Action action) {
    return Start([seconds, action = std::move(action)](Job::State& job, float) {
        // With 0 seconds this holds at the first call. The job is marked as over before its action
        // runs.
        job.done = job.elapsed >= seconds - kTimeSlack;
        if (job.done) action();
    });
}

Job Node::Every(float seconds, Action action) {
    return Start([seconds, action = std::move(action)](Job::State& job, float) {
        if (job.elapsed < seconds - kTimeSlack) return;
        // Starts again from zero and drops the excess: with an interval of 0.5 and frames of 0.2,
        // it fires when 0.6 has passed, then after another 0.6.
        job.elapsed = 0;
        action();
    });
}

Job Node::Animate(float seconds, std::function<void(float)> step, Action done) {
    return Start([seconds, step = std::move(step), done = std::move(done)](Job::State& job, float) {
        const bool last = job.done = job.elapsed >= seconds - kTimeSlack;
        // For a duration of zero the first call is already the last, so there is no division by
        // zero.
        step(last ? 1 : job.elapsed / seconds);
        if (last && done) done();
    });
}

template <class Value>
void Node::Restyle(Value& member, Value value) {
    // Setting the same value again costs no drawing, so setters may be called in every frame.
    if (member == value) return;
    member = std::move(value);
    Redraw();
}

// Written so that NaN, like a negative number, becomes 0.
void Node::SetOpacity(float opacity) { Restyle(tint_.a, opacity > 0 ? std::min(opacity, 1.0f) : 0); }
void Node::SetTint(Colour tint) { Restyle(tint_, tint.WithAlpha(tint_.a)); }
void Node::SetShade(float shade) { Restyle(shade_, shade); }
void Node::SetOffset(Point offset) { Restyle(offset_, offset); }
void Node::SetScale(float x, float y) { Restyle(scale_, {x, y}); }
void Node::SetRotation(float degreesClockwise) { Restyle(degrees_, degreesClockwise); }
void Node::SetSkin(std::string picture) { Restyle(skin_, std::move(picture)); }
void Node::SetBackground(Colour colour) { Restyle(background_, colour); }

Transform Node::LocalTransform() const {
    const Point half = LocalRect().Centre();
    Transform transform{{}, scale_, degrees_};
    // Shifts the origin so that the centre stays put. For 100 by 40 at scale 2, the centre (50,
    // 20) would land on (100, 40), so the origin moves by (-50, -20).
    transform.origin = frame_.Origin() + offset_ + (half - transform.Apply(half));
    return transform;
}

Transform Node::ScreenTransform() {
    // The parent's call is evaluated before the argument, so the root has updated the layout by
    // the time any frame is read.
    if (parent_) return parent_->ScreenTransform().Then(LocalTransform());
    if (scene_) scene_->UpdateLayout();
    return LocalTransform();
}

Rect Node::Bounds() {
    const Transform transform = ScreenTransform();
    return transform.Apply(LocalRect());
}

Point Node::ToLocal(Point screen) { return ScreenTransform().ToLocal(screen); }
Point Node::ToScreen(Point local) { return ScreenTransform().Apply(local); }

// Marks the layout as stale before the caller writes to it. Use the reference at once: a write
// after the next layout would go unnoticed.
Layout& Node::EditLayout() {
    Relayout();
    return layout_;
}

Extent Node::Measure(float maxWidth) {
    if (layout_.width >= 0) maxWidth = layout_.width;
    // Also keeps the width from matching the -1 that marks an empty cache entry.
    maxWidth = std::max(maxWidth, 0.0f);
    for (const Measured& known : measured_) {
        if (known.maxWidth == maxWidth) return known.size;
    }

    Extent size{layout_.width, layout_.height};
    if (size.width < 0 || size.height < 0) {
        const Extent content = MeasureContent(maxWidth);
        // The minimum yields to the room on offer: with content 80, minimum 200 and room 150, the
        // width is 150. For the height, the maximum wins over both content and minimum.
        if (size.width < 0) size.width = std::max(content.width, std::min(layout_.minWidth, maxWidth));
        if (size.height < 0) size.height = std::min(std::max(content.height, layout_.minHeight), layout_.maxHeight);
    }
    // Keeps the results for the two latest widths, the newest first.
    measured_[1] = std::exchange(measured_[0], {maxWidth, size});
    return size;
}

void Node::Arrange(Rect frame) {
    const bool resized = frame.Size() != frame_.Size();
    if (frame != frame_) Redraw();
    frame_ = frame;
    // Children's frames are relative to this node, so a mere move leaves them valid.
    if (arranged_ && !resized) return;
    arranged_ = true;
    ArrangeContent();
}

void Node::Paint(Painter& painter) const {
    if (background_.a > 0) painter.Fill(LocalRect(), background_);
    if (!skin_.empty()) painter.Picture(skin_, LocalRect());
    PaintContent(painter);
}

void Node::Redraw() {
    // A node is shown only within a scene, so scene_ is not null here.
    if (shown_) scene_->NoteChanged(*this);
}

void Node::Relayout() {
    Redraw();
    LayoutChanged();
}

void Node::LayoutChanged() {
    // Stops after a switched-off node, which takes no room in its parent. SetShown makes up for it
    // by calling this on the parent when the node is switched on.
    for (Node* node = this; node; node = node->on_ ? node->parent_ : nullptr) {
        node->arranged_ = false;
        node->measured_[0] = node->measured_[1] = {};
    }
}

}  // namespace kw::ui
