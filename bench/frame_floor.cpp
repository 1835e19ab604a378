/*
 * Times a made-up screen of panels, discs and text labels drawn by SDL. All textures are painted
 * with Cairo and Pango before the loop, so a pass measures clearing and copying, not shaping or
 * rasterising. Each pass draws from back to front: stretched panels, then sprites, then labels.
 * Places follow from the index alone, so every pass draws the same picture.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <numbers>

namespace {

constexpr int kWidth = 405, kHeight = 876;
constexpr int kLabels = 300, kSprites = 300, kPanels = 10;
constexpr SDL_Point kLabelSize{96, 22}, kSpriteSize{48, 48}, kPanelSize{381, 76};
constexpr int kSkinSide = 48, kSkinCorner = 12;

/// The renderer owns the texture.
SDL_Texture* Paint(SDL_Renderer* renderer, SDL_Point size, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
    cairo_t* cairo = cairo_create(image);
    cairo_set_source_rgb(cairo, 0.8, 0.7, 0.3);
    paint(cairo);
    cairo_destroy(cairo);
    // Cairo may hold back drawing, so it must be flushed before its pixels are read directly.
    cairo_surface_flush(image);

    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    // SDL copies the pixels here, which is why the Cairo image can be destroyed below. The stride
    // is Cairo's own, as its rows may be padded.
    SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    cairo_surface_destroy(image);
    return texture;
}

// The number makes each text different, so every label needs a texture of its own.
SDL_Texture* Label(SDL_Renderer* renderer, int number) {
    return Paint(renderer, kLabelSize, [&](cairo_t* cairo) {
        PangoLayout* layout = pango_cairo_create_layout(cairo);
        pango_layout_set_markup(layout, fmt::format("<span font='LXGW WenKai 16px'>常山赵云{}</span>", number).c_str(),
                                -1);
        pango_cairo_show_layout(cairo, layout);
        g_object_unref(layout);
    });
}

// A radius above half the side cuts the disc off at the edges and leaves a square with rounded
// corners. The skin has side 48 and radius 31.2: the edges are 24 from the centre, the corners
// about 33.9, so just the corners stay clear.
SDL_Texture* Disc(SDL_Renderer* renderer, int side, double radius) {
    return Paint(renderer, {side, side}, [&](cairo_t* cairo) {
        cairo_arc(cairo, side / 2.0, side / 2.0, radius, 0, 2 * std::numbers::pi);
        cairo_fill(cairo);
    });
}

// Corners keep their size, edges stretch one way and the centre both ways. For x 12 and width 381
// the cuts fall at 12, 24, 381 and 393, so the middle 24 pixels of the skin are stretched to 357.
// A box must measure at least two corners, 24 pixels, each way, or the middle width turns
// negative.
void DrawNineSlice(SDL_Renderer* renderer, SDL_Texture* skin, SDL_Rect box) {
    const int from[]{0, kSkinCorner, kSkinSide - kSkinCorner, kSkinSide};
    const int xs[]{box.x, box.x + kSkinCorner, box.x + box.w - kSkinCorner, box.x + box.w};
    const int ys[]{box.y, box.y + kSkinCorner, box.y + box.h - kSkinCorner, box.y + box.h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect source{from[column], from[row], from[column + 1] - from[column], from[row + 1] - from[row]};
            const SDL_Rect target{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            SDL_RenderCopy(renderer, skin, &source, &target);
        }
    }
}

// The remainder keeps the whole picture on the surface. Sprite 10 lands at x = 370 % 357 = 13 and
// y = 530 % 828 = 530.
void DrawScattered(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Point size, int index) {
    const SDL_Rect place{index * 37 % (kWidth - size.x), index * 53 % (kHeight - size.y), size.x, size.y};
    SDL_RenderCopy(renderer, texture, nullptr, &place);
}

/// What a busy screen costs SDL's software renderer with none of our code: the yardstick of every frame.
void FrameFloor(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* skin = Disc(renderer, kSkinSide, kSkinSide * 0.65);
    SDL_Texture* sprite = Disc(renderer, kSpriteSize.x, kSpriteSize.x * 0.5);
    std::vector<SDL_Texture*> labels;
    for (int i = 0; i < kLabels; ++i) labels.push_back(Label(renderer, i));

    for (auto _ : state) {
        SDL_RenderClear(renderer);
        for (int i = 0; i < kPanels; ++i) {
            // Multiplying before dividing keeps the spacing even: the tops are 0, 87, 175 and so
            // on to 788, where the last panel ends at 864 of 876.
            DrawNineSlice(renderer, skin,
                          {(kWidth - kPanelSize.x) / 2, i * kHeight / kPanels, kPanelSize.x, kPanelSize.y});
        }
        for (int i = 0; i < kSprites; ++i) DrawScattered(renderer, sprite, kSpriteSize, i);
        for (int i = 0; i < kLabels; ++i) DrawScattered(renderer, labels[i], kLabelSize, i);
        // SDL may queue copies, so the flush makes sure that their cost falls within this pass.
        SDL_RenderFlush(renderer);
    }
    // This frees the skin, sprite and labels too. The surface goes last, because the renderer
    // draws into it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(FrameFloor);

}  // namespace
