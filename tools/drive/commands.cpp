/*
 * Turns one line of text into one action on the driver and one line of JSON. RunCommand splits off
 * the first word, finds its row in kCommands and calls that handler with the rest of the line.
 * Handlers add their results to an answer that already says ok, and report failure by throwing.
 * RunCommand then replaces the whole answer with the error, so the next line can still be carried
 * out.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/start/core.h"
#include "core/start/kw_start_manager.h"
#include "drive/driver.h"
#include "ui/inspect.h"

namespace kw::drive {
namespace {

using Json = nlohmann::ordered_json;
using Text = std::string_view;

// Real time for the whole command, not for each request.
constexpr std::chrono::seconds kSettleLimit{2};

/// The first word, and the rest of the line after one space.
std::pair<Text, Text> SplitWord(Text line) {
    // A line of one word has nothing after it. The min keeps substr within the text: for "dump"
    // the rest starts at 4, not 5, and is empty.
    const Text word = Before(line, ' ');
    return {word, line.substr(std::min(word.size() + 1, line.size()))};
}

// The least is 0 where doing nothing is fine and 1 where the caller needs a sample, as in
// TimeFrames.
int ReadCount(Text text, int least) {
    const auto count = TryParseInt(text);
    if (!count || *count < least) throw DriveError(fmt::format("expected a number of frames, at least {}", least));
    return *count;
}

// The driver's method is a template argument, so each use becomes a plain function that fits
// Command::run.
template <void (Driver::*Act)(ui::Point)>
void Pointer(Driver& driver, Text arguments, Json&) {
    const auto [first, second] = SplitWord(Trim(arguments));
    const auto x = TryParseFloat(first), y = TryParseFloat(second);
    // NaN and infinity are refused even if they parse, as they are no place on the screen.
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) throw DriveError("expected X Y");
    (driver.*Act)({*x, *y});
}

void Frames(Driver& driver, Text count, Json&) { driver.Frames(ReadCount(count, 0)); }

void Settle(Driver& driver, Text, Json&) {
    if (!driver.Settle(kSettleLimit)) throw DriveError("requests are still in flight");
}

void Tap(Driver& driver, Text target, Json&) { driver.Tap(target); }

void Type(Driver& driver, Text arguments, Json&) {
    // The target ends at the first space, but further spaces belong to the text: "name  hi" types
    // " hi". Tap, in contrast, takes the whole rest as its target.
    const auto [name, text] = SplitWord(arguments);
    driver.Type(name, std::string(text));
}

void Send(Driver& driver, Text command, Json& answer) {
    const auto [word, arguments] = SplitWord(command);
    if (word.empty()) throw DriveError("expected a command word");
    // This goes straight to the channel, past the screens, and runs no frame here. The reply shows
    // after a later "settle" or "frames".
    answer["sent"] = driver.App().Core().game().channel.SetAction2000(word, arguments);
}

void Gates(Driver& driver, Text, Json& answer) {
    const core::Game& game = driver.App().Core().game();
    answer["game"] = static_cast<bool>(game.channel.isSending);
    answer["start"] = static_cast<bool>(game.start.issending);
}

void Dump(Driver& driver, Text, Json& answer) {
    // Rounds to hundredths in double, so that 12.3456 prints as 12.35. A float would be widened
    // for JSON and print a tail of stray digits.
    const auto tidy = [](float pixels) { return std::round(pixels * 100.0) / 100; };
    // The reference points into answer, whose fields lie in a vector. Add no other field while it
    // is in use, or it may dangle.
    Json& nodes = answer["nodes"] = Json::array();
    for (ui::Node* node : ui::ShownNodes(driver.App().Scene())) {
        const ui::Rect rect = node->Bounds();
        nodes.push_back({{"name", node->Name()},
                         {"kind", node->Kind()},
                         {"text", node->PlainText()},
                         {"rect", {tidy(rect.x), tidy(rect.y), tidy(rect.width), tidy(rect.height)}},
                         {"tappable", ui::IsTappable(*node)}});
    }
}

void Lint(Driver& driver, Text, Json& answer) { answer["problems"] = ui::Lint(driver.App().Scene()); }

void Screenshot(Driver& driver, Text file, Json&) { driver.Screenshot(std::string(file)); }

template <class Work>
double Microseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

Json Percentiles(std::vector<double> times) {
    std::ranges::sort(times);
    // Nearest rank, rounded up: for 200 times the 99th percentile is (19800 + 99) / 100 = 198, at
    // index 197. The list must not be empty, or the index would wrap around.
    const auto at = [&](std::size_t percent) { return times[(times.size() * percent + 99) / 100 - 1]; };
    return {{"p50", at(50)}, {"p99", at(99)}, {"max", times.back()}};
}

void TimeFrames(Driver& driver, Text count, Json& answer) {
    std::vector<double> updates, drawings;
    for (int left = ReadCount(count, 1); left > 0; --left) {
        // Updating and drawing alternate, so each drawing follows a fresh frame. The update time
        // includes the driver's step after each frame, and the first drawing may include making
        // the renderer.
        updates.push_back(Microseconds([&] { driver.Frames(1); }));
        drawings.push_back(Microseconds([&] { driver.Draw(); }));
    }
    answer["update_us"] = Percentiles(std::move(updates));
    answer["draw_us"] = Percentiles(std::move(drawings));
}

struct Command {
    Text word;
    void (*run)(Driver&, Text arguments, Json& answer);
};

// Words are matched exactly, so a new command needs a handler above and a row here.
constexpr Command kCommands[]{
    {"frames", Frames},
    {"settle", Settle},
    {"tap", Tap},
    {"press", Pointer<&Driver::Press>},
    {"move", Pointer<&Driver::Move>},
    {"release", Pointer<&Driver::Release>},
    {"type", Type},
    {"send", Send},
    {"gates", Gates},
    {"dump", Dump},
    {"lint", Lint},
    {"screenshot", Screenshot},
    {"time-frames", TimeFrames},
};

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    // Reading by lines leaves the '\r' of a Windows line end, which would otherwise stick to the
    // last argument.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto [word, arguments] = SplitWord(line);
    Json answer{{"ok", true}};
    try {
        const auto* command = std::ranges::find(kCommands, word, &Command::word);
        if (command == std::end(kCommands)) throw DriveError(fmt::format("unknown command \"{}\"", word));
        command->run(driver, arguments, answer);
    } catch (const std::exception& error) {
        // Assigning anew drops fields that the handler had already filled in. Other exceptions
        // than DriveError end up here too.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Compact output escapes line breaks in texts, so the answer stays on one line, and Chinese is
    // written as it is. Invalid UTF-8 is replaced, as throwing here would escape the try block
    // above.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kw::drive
