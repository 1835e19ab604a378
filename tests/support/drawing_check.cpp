#include "support/drawing_check.h"

#include <fmt/format.h>

#include "drive/driver.h"
#include "ui/bitmap.h"
#include "ui/inspect.h"
#include "ui/scene.h"

namespace kw::test {
namespace {

/// The differences that rounding may leave in a colour channel.
constexpr int kTolerance = 1;

/// Under the sanitizers a comparison costs many times more: they compare less often, and release builds catch the rest.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kSlowdown = 4;
#else
constexpr int kSlowdown = 1;
#endif

/// The smallest rectangle of pixels in which the two pictures differ by more than the tolerance.
ui::Rect Differing(const ui::Bitmap& a, const ui::Bitmap& b) {
    int left = a.width, top = a.height, right = -1, bottom = -1;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * a.width + x;
            for (int shift = 0; shift < 24; shift += 8) {
                const int one = static_cast<int>(a.pixels[at] >> shift & 255),
                          other = static_cast<int>(b.pixels[at] >> shift & 255);
                if (std::abs(one - other) <= kTolerance) continue;
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x), bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) return {};
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
            static_cast<float>(bottom - top + 1)};
}

/// The path of each named node that meets the rectangle and is smaller than a quarter of the screen.
std::string NodesAt(ui::Scene& scene, ui::Rect area) {
    std::string names;
    for (ui::Node* node : ui::ShownNodes(scene)) {
        const ui::Rect bounds = node->Bounds();
        if (node->Name().empty() || !bounds.Inset(-1, -1).Meets(area) ||
            bounds.width * bounds.height > ui::kScreen.width * ui::kScreen.height / 4) {
            continue;
        }
        std::string path;
        for (const ui::Node* up = node; up; up = up->Parent()) path = "/" + up->Name() + path;
        names += "\n  " + path;
    }
    return names;
}

}  // namespace

DrawingCheck::DrawingCheck(Client& client, int every) : client_(client), every_(std::max(every, 1) * kSlowdown) {
    client_.Driver().AfterEachFrame([this] { AfterFrame(); });
}

DrawingCheck::~DrawingCheck() { client_.Driver().AfterEachFrame({}); }

void DrawingCheck::AfterFrame() {
    ui::Scene& scene = client_.Game().scene;
    ui::Renderer& renderer = canvas_.Renderer();
    renderer.DrawChanges(scene);
    if (++frames_ % every_ != 0) return;
    ++compared_;
    const ui::Bitmap partial = renderer.Picture();
    // The whole drawing is also where the next frame's changes are drawn.
    renderer.Draw(scene);
    const ui::Bitmap whole = renderer.Picture();
    if (ui::LargestDifference(partial, whole) <= kTolerance) return;
    if (++faults_ > 1) return;
    const ui::Rect area = Differing(partial, whole);
    firstFault_ = fmt::format("frame {}: pixels ({}, {}) to ({}, {}) differ, over:{}", frames_, area.x, area.y,
                              area.Right(), area.Bottom(), NodesAt(scene, area));
}

}  // namespace kw::test
