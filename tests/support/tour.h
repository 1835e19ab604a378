#pragma once

#include "support/client.h"

namespace kw::test {

/// A client on a tour.
class Visitor : public Client {
public:
    using Camera = std::function<void(Client&, std::string_view name)>;

    Visitor(std::shared_ptr<drive::Canvas> canvas, Camera camera)
        : Client(std::move(canvas)), camera_(std::move(camera)) {}

    /// Marks the screen as it is now as one for the gallery. No time passes. The name is the picture's file name.
    void Shot(std::string_view name) { camera_(*this, name); }

private:
    Camera camera_;
};

/// A walk through some screens: who takes it, and their taps.
struct Tour {
    /// The file's name without "_screens.cpp".
    std::string feature;
    std::string name;
    /// Who is entered before the walk; null for a walk that launches the game itself.
    Player (*player)();
    void (*walk)(Visitor&);

    void Take(Visitor& client) const;
};

/// Every tour that is linked into the program.
const std::vector<Tour>& Tours();
bool AddTour(std::string_view file, std::string name, Player (*player)(), void (*walk)(Visitor&));

}  // namespace kw::test

/// TOUR(Mail, Player().Level(30)) { client.Tap("OpenMail"); client.Shot("mail"); }
#define TOUR(name, ...) KW_TOUR(name, ([]() -> ::kw::test::Player { return __VA_ARGS__; }))
/// A tour that begins on a fresh device, before client.Launch().
#define TOUR_FROM_LAUNCH(name) KW_TOUR(name, nullptr)

#define KW_TOUR(name, player)                                                                                   \
    static void Walk##name(::kw::test::Visitor& client);                                                        \
    [[maybe_unused]] static const bool kAdded##name = ::kw::test::AddTour(__FILE__, #name, player, Walk##name); \
    static void Walk##name(::kw::test::Visitor& client)
