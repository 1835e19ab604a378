/*
 * Carries each frame through the node tree and gathers what the next drawing must repaint. The
 * input calls only queue closures, which Input runs from Update; jobs, the sweep of doomed nodes
 * and layout follow. Changes collect in changed_ and vacated_ until ForgetChanges empties them, or
 * until a list grows too long and changedEverything_ stands in for both.
 */
#include "ui/scene.h"

#include "base/log.h"
#include "ui/input.h"
#include "ui/text/typesetter.h"

namespace kw::ui {
namespace {

/// So many changes between drawings are not worth listing: a scene that is never drawn would grow them for good.
constexpr std::size_t kMostChanges = 2000;

// Walks down with the point turned into each node's own coordinates. Later siblings are tried
// first, and a child is preferred to its parent. A node that does not clip can still be hit
// through a child lying outside its frame.
Node* HitTest(Node& node, Point inParent) {
    if (!node.IsShown()) return nullptr;
    const Point local = node.LocalTransform().ToLocal(inParent);
    const bool inside = Rect{0, 0, node.Frame().width, node.Frame().height}.Contains(local);
    if (!inside && node.GetTraits().clips) return nullptr;
    for (const auto& child : node.Children() | std::views::reverse) {
        if (Node* hit = HitTest(*child, local)) return hit;
    }
    return inside && node.Catches(local) ? &node : nullptr;
}

}  // namespace

Scene::Scene(Art& art)
    : art_(art),
      typesetter_(std::make_unique<Typesetter>()),
      input_(std::make_unique<Input>(*this)),
      root_(std::make_unique<Node>("root")) {
    root_->Enter(*this);
    root_->UpdateShown();
}

// Members go in reverse order of declaration, so root_, declared last, is destroyed while input_,
// typesetter_ and the lists still exist.
Scene::~Scene() = default;

void Scene::Update(float seconds) {
    frameTime_ = seconds;
    input_->Update(seconds);
    RunJobs(seconds);
    FreeDestroyed();
    UpdateLayout();
}

void Scene::RunJobs(float seconds) {
    // Jobs started meanwhile wait for the next frame.
    for (std::size_t count = jobs_.size(), i = 0; i < count; ++i) {
        Job::State& job = *jobs_[i];
        // A job whose node is hidden is paused: its elapsed time stands still too.
        if (job.done || !job.node->shown_) continue;
        job.elapsed += seconds;
        Attempt(job.node->name_, [&] { job.step(job, seconds); });
    }
    // Erased only after the loop, so that the indices above stay valid.
    std::erase_if(jobs_, [](const auto& job) { return job->done; });
}

void Scene::FreeDestroyed() {
    const Node* swept = nullptr;
    // The list is emptied before the sweep, so a parent added during it waits for the next call.
    // The check against swept skips only repeats in a row; any other repeat finds nothing left to
    // erase.
    for (const Ref<>& parent : std::exchange(parentsOfDestroyed_, {})) {
        if (!parent || parent.Get() == swept) continue;
        swept = parent.Get();
        std::erase_if(parent->children_, [](const auto& child) { return child->doomed_; });
    }
}

void Scene::NoteChanged(Node& node) {
    needsDraw_ = true;
    // The order matters: once everything is to be drawn, the node's flag stays untouched.
    // Otherwise the flag keeps a node from being listed twice.
    if (changedEverything_ || std::exchange(node.changed_, true)) return;
    changed_.emplace_back(&node);
    if (changed_.size() > kMostChanges) ChangeEverything();
}

void Scene::NoteVacated(Rect device) {
    needsDraw_ = true;
    if (changedEverything_ || device.Empty()) return;
    vacated_.push_back(device);
    if (vacated_.size() > kMostChanges) ChangeEverything();
}

void Scene::ChangeEverything() {
    // Must come first, as it also resets changedEverything_.
    ForgetChanges();
    changedEverything_ = true;
}

void Scene::ForgetChanges() {
    for (const Ref<>& node : std::exchange(changed_, {})) {
        if (node) node->changed_ = false;
    }
    vacated_.clear();
    changedEverything_ = false;
}

void Scene::UpdateLayout() {
    // layingOut_ makes a nested call return at once, as when a callback during layout asks for
    // NodeAt.
    if (root_->arranged_ || layingOut_) return;
    layingOut_ = true;
    Attempt("layout", [&] { root_->Arrange(kScreen); });
    layingOut_ = false;
}

void Scene::Press(Point position) {
    // Presses and releases pass true to mark where a frame stops handling the queue.
    input_->Queue([this, position] { input_->Press(position); }, true);
}

void Scene::Move(Point position) {
    input_->Queue([this, position] { input_->Move(position); });
}

void Scene::Release(Point position) {
    input_->Queue([this, position] { input_->Release(position); }, true);
}

void Scene::Wheel(Point position, Point pixels) {
    input_->Queue([this, position, pixels] { input_->Wheel(position, pixels); });
}

void Scene::TypeText(std::string text) {
    input_->Queue([this, text = std::move(text)] { input_->TypeText(text); });
}

void Scene::Compose(std::string text) {
    input_->Queue([this, text = std::move(text)] { input_->Compose(text); });
}

void Scene::PressKey(Key key) {
    input_->Queue([this, key] { input_->PressKey(key); });
}

bool Scene::PointerPressed() const { return input_->pressedNow; }
bool Scene::PointerReleased() const { return input_->releasedNow; }
bool Scene::PointerHeld() const { return input_->held; }
Point Scene::PointerPosition() const { return input_->position; }

Node* Scene::NodeAt(Point position) {
    // Brings positions up to date first, so the answer fits changes made earlier in this frame.
    UpdateLayout();
    return kScreen.Contains(position) ? HitTest(*root_, position) : nullptr;
}

InputField* Scene::Focused() const { return input_->Focused(); }
void Scene::Focus(InputField* field) { input_->Focus(field); }

}  // namespace kw::ui
