#pragma once

#include <SDL_render.h>

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/bitmap.h"

namespace kw::ui {

/// Keeps rasterised pictures and texts in textures: small ones packed into shared pages, large ones each in their own.
/// When it holds too much, the sheets that were drawn longest ago go.
class Atlas {
public:
    struct Sheet;

    struct Entry {
        Sheet* sheet;
        SDL_Texture* texture;
        /// The part of the texture that holds the pixels, and where that part lies in the whole bitmap.
        /// Clear borders are left out, so they cost neither memory nor blending.
        SDL_Rect source;
        SDL_Point inset;
        int width, height;
        bool opaque;
    };

    struct Sheet {
        struct Shelf {
            int top, height, used;
        };

        std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
        std::size_t pixels = 0;
        std::uint64_t lastDrawn = 0;
        bool shared = false;
        std::vector<Shelf> shelves;
        std::vector<std::size_t> keys;
    };

    explicit Atlas(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// The entry of that key, rasterised first if it is not held.
    template <class Rasterise>
    const Entry& Get(std::size_t key, Rasterise rasterise) {
        const auto known = entries_.find(key);
        const Entry& entry = known != entries_.end() ? known->second : Insert(key, rasterise());
        if (entry.sheet) entry.sheet->lastDrawn = frame_;
        return entry;
    }

    /// Between drawings: frees sheets until at most `budgetPixels` are held, sparing those just drawn.
    void Trim(std::size_t budgetPixels);
    void Clear();

private:
    const Entry& Insert(std::size_t key, const Bitmap& bitmap);
    Sheet& NewSheet(int width, int height, bool shared);
    std::pair<Sheet*, SDL_Point> Allocate(int width, int height);

    SDL_Renderer& renderer_;
    std::list<Sheet> sheets_;
    std::unordered_map<std::size_t, Entry> entries_;
    std::size_t heldPixels_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace kw::ui
