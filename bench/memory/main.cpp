#include <sys/resource.h>

#include "base/log.h"
#include "drive/canvas.h"
#include "drive/driver.h"
#include "support/tour.h"

/// Takes every tour with the largest account's generals and souls, on one set of picture caches, and prints the peak
/// memory. The figure includes the sandbox server, which runs in this process.
int main() {
    using namespace kw::test;
    kw::SetLogLevel(kw::LogLevel::Off);
    const auto canvas = std::make_shared<kw::drive::Canvas>();
    int screens = 0, cutShort = 0;
    for (const Tour& tour : Tours()) {
        Visitor client(canvas, [&](Client& seen, std::string_view) {
            seen.Driver().Draw();
            ++screens;
        });
        client.ExpectErrors();
        // A tour that counts on its own few generals may lose its way.
        cutShort += !kw::Attempt(tour.name, [&] {
            if (tour.player) client.Enter(tour.player().Generals(400).Souls(2000));
            tour.walk(client);
        });
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("{} MB after {} screens ({} of {} tours cut short)\n", usage.ru_maxrss / 1024, screens, cutShort,
               Tours().size());
}
