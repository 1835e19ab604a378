/*
 * Packs rasterised bitmaps into SDL textures and tells where each one lies. Insert cuts a bitmap
 * down to its inked part, asks Allocate for a place and uploads the pixels there; Allocate tries
 * the shelves of the shared pages before it has NewSheet add a texture. A sheet lists the keys put
 * on it, so that Trim can drop the sheet and its entries together. Trim also advances the frame
 * counter with which Get stamps sheets, so it belongs between drawings.
 */
#include "ui/render/atlas.h"

#include <optional>

namespace kw::ui {
namespace {

constexpr int kPageSide = 1024;
constexpr int kTallestShared = 200;
// Heights are rounded up to a multiple of this, so that bitmaps of nearly equal height share a
// shelf.
constexpr int kShelfStep = 8;
/// Clear pixels around each packed bitmap, so that a stretched one never samples its neighbour.
constexpr int kGutter = 1;

/// The smallest rectangle that holds every pixel that is not clear.
SDL_Rect InkedPart(const Bitmap& bitmap) {
    // The bounds start inside out, so a bitmap without ink gives a width of zero or less, which
    // Insert tests for.
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* row = bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width;
        int first = 0, end = bitmap.width;
        while (first < end && row[first] == 0) ++first;
        while (end > first && row[end - 1] == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return {left, top, right - left, bottom - top};
}

/// SDL's software renderer blends only colours that are not premultiplied.
std::uint32_t Straight(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255 || alpha == 0) return pixel;
    // With alpha 128, a stored 64 becomes 64 * 255 / 128 = 127. The cap keeps a channel larger
    // than its alpha from spilling into the next one.
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

std::optional<SDL_Point> FindRoom(Atlas::Sheet& page, int width, int shelfHeight) {
    for (auto& shelf : page.shelves) {
        if (shelf.height != shelfHeight || shelf.used + width > kPageSide) continue;
        return SDL_Point{std::exchange(shelf.used, shelf.used + width), shelf.top};
    }
    // A new shelf starts where the last one ends: after shelves at 0 and 40 with heights 40 and
    // 24, at 64.
    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    if (top + shelfHeight > kPageSide) return std::nullopt;
    page.shelves.push_back({top, shelfHeight, width});
    return SDL_Point{0, top};
}

}  // namespace

const Atlas::Entry& Atlas::Insert(std::size_t key, const Bitmap& bitmap) {
    const SDL_Rect inked = InkedPart(bitmap);
    // The empty entry has no sheet or texture, so Get stamps nothing and the bitmap is not
    // rasterised again.
    if (inked.w <= 0) return entries_[key] = {};

    const int width = inked.w + 2 * kGutter, height = inked.h + 2 * kGutter;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    // Ands all copied pixels together: the top byte stays 255 only if every one of them is opaque.
    std::uint32_t common = ~0u;
    for (int y = 0; y < inked.h; ++y) {
        const std::uint32_t* from =
            bitmap.pixels.data() + static_cast<std::size_t>(inked.y + y) * bitmap.width + inked.x;
        std::uint32_t* to = pixels.data() + static_cast<std::size_t>(y + kGutter) * width + kGutter;
        for (int x = 0; x < inked.w; ++x) common &= to[x] = Straight(from[x]);
    }

    const auto [sheet, corner] = Allocate(width, height);
    const SDL_Rect area{corner.x, corner.y, width, height};
    SDL_UpdateTexture(sheet->texture.get(), &area, pixels.data(), width * 4);
    sheet->keys.push_back(key);
    return entries_[key] = {.sheet = sheet,
                            .texture = sheet->texture.get(),
                            .source = {corner.x + kGutter, corner.y + kGutter, inked.w, inked.h},
                            .inset = {inked.x, inked.y},
                            .width = bitmap.width,
                            .height = bitmap.height,
                            .opaque = common >> 24 == 255};
}

std::pair<Atlas::Sheet*, SDL_Point> Atlas::Allocate(int width, int height) {
    if (height > kTallestShared || width > kPageSide) return {&NewSheet(width, height, false), {}};

    // A height of 33 becomes (33 + 7) / 8 * 8 = 40.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Sheet& page : sheets_) {
        if (!page.shared) continue;
        if (const auto corner = FindRoom(page, width, shelfHeight)) return {&page, *corner};
    }
    Sheet& page = NewSheet(kPageSide, kPageSide, true);
    // An empty page has room for any shelf that gets here, at most 200 high and 1024 wide, so the
    // result holds a value.
    return {&page, *FindRoom(page, width, shelfHeight)};
}

Atlas::Sheet& Atlas::NewSheet(int width, int height, bool shared) {
    // Entries point at their sheet; a list keeps those addresses valid while other sheets come and
    // go.
    Sheet& sheet = sheets_.emplace_back();
    sheet.texture.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureScaleMode(sheet.texture.get(), SDL_ScaleModeLinear);
    sheet.shared = shared;
    sheet.pixels = static_cast<std::size_t>(width) * height;
    heldPixels_ += sheet.pixels;
    return sheet;
}

void Atlas::Trim(std::size_t budgetPixels) {
    while (heldPixels_ > budgetPixels) {
        const auto oldest = std::ranges::min_element(sheets_, {}, &Sheet::lastDrawn);
        // If even the oldest sheet was drawn in this frame, all were, and the loop ends over
        // budget.
        if (oldest->lastDrawn == frame_) break;
        for (const std::size_t key : oldest->keys) entries_.erase(key);
        heldPixels_ -= oldest->pixels;
        sheets_.erase(oldest);
    }
    ++frame_;
}

void Atlas::Clear() {
    entries_.clear();
    sheets_.clear();
    heldPixels_ = 0;
}

}  // namespace kw::ui
