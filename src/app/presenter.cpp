#include "app/presenter.h"

#include <SDL.h>

#include <filesystem>

#include "base/log.h"
#include "base/numbers.h"

namespace kw::app {
namespace {

/// GL_RENDERER, and the words by which OpenGL drivers that run on the processor name themselves.
constexpr unsigned kGlRenderer = 0x1F01;
constexpr std::string_view kSoftwareGl[] = {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"};

/// The device files through which graphics hardware is reached. Without any, OpenGL would load a driver of some tens of
/// megabytes only to run on the processor.
constexpr const char* kGraphicsDevices[] = {"/dev/dri", "/dev/nvidiactl"};

/// Whether OpenGL is done by the graphics hardware here, judged by a hidden window of its own.
bool HardwareOpenGl() {
    std::error_code error;
    if (std::ranges::none_of(kGraphicsDevices,
                             [&](const char* path) { return std::filesystem::exists(path, error); })) {
        LogDebug("OpenGL: no graphics device");
        return false;
    }
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> probe(
        SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), SDL_DestroyWindow);
    if (!probe) return false;
    const SDL_GLContext context = SDL_GL_CreateContext(probe.get());
    if (!context) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    const std::string renderer = name ? reinterpret_cast<const char*>(name) : "";
    SDL_GL_DeleteContext(context);
    LogDebug("OpenGL: {}", renderer.empty() ? "none" : renderer);
    return !renderer.empty() && std::ranges::none_of(kSoftwareGl, [&](std::string_view word) {
        return renderer.find(word) != std::string::npos;
    });
}

int SoftwareDriver() {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == "software") return index;
    }
    return -1;
}

}  // namespace

Presenter::Presenter(SDL_Window& window) : window_(window), target_(nullptr, SDL_DestroyRenderer) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    software_ = asked ? SDL_strcasecmp(asked, "software") == 0 : !HardwareOpenGl();
    if (software_) {
        // Else SDL puts an accelerated renderer between the window's surface and the window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        target_.reset(SDL_CreateRenderer(&window, SoftwareDriver(), SDL_RENDERER_SOFTWARE));
    } else {
        target_.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE));
        if (!target_) target_.reset(SDL_CreateRenderer(&window, -1, 0));
    }
    if (!target_) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target_.get(), &info);
    software_ = std::string_view(info.name) == "software";
    if (!software_ && info.flags & SDL_RENDERER_TARGETTEXTURE) kept_.emplace(*target_);
    LogDebug("Renderer: {}{}", info.name,
             asked       ? ", as SDL_RENDER_DRIVER asks"
             : software_ ? ", straight to the window, as OpenGL is not done by hardware here"
                         : ", as OpenGL is done by hardware here");
}

Presenter::~Presenter() = default;

bool Presenter::Prepare() { return software_ || (kept_ && kept_->Prepare()); }

void Presenter::Present(std::span<const ui::Rect> areas, bool whole) {
    if (kept_) kept_->Show();
    if (whole || !software_) return SDL_RenderPresent(target_.get());
    if (areas.empty()) return;

    std::vector<SDL_Rect> pixels;
    for (const ui::Rect& area : areas) {
        pixels.push_back({Truncate(area.x), Truncate(area.y), Truncate(area.width), Truncate(area.height)});
    }
    SDL_UpdateWindowSurfaceRects(&window_, pixels.data(), static_cast<int>(pixels.size()));
}

void Presenter::Forget() {
    if (kept_) kept_->Forget();
}

}  // namespace kw::app
