/*
 * Pairs each press on the scene with the release that follows and sends the records to the channel
 * in batches. A press only stores its time and place; the release completes the record.
 */
#include "core/shell/click_log.h"

#include "base/numbers.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "platform/clock.h"
#include "ui/scene.h"

namespace kw::core {
namespace {

constexpr std::size_t kBatchSize = 101;

std::string Position(ui::Point point) { return FormatFloat(point.x) + ":" + FormatFloat(point.y); }

}  // namespace

ClickLog::ClickLog(ui::Scene& scene, const platform::Clock& clock, KWGameManager& channel) : channel_(channel) {
    scene.pressed.Connect(lifetime_, [this, &clock](ui::Point down) {
        lastdowntime = clock.NowMillis();
        lastdownPos = down;
    });
    scene.released.Connect(lifetime_, [this, &clock](ui::Point up) {
        AddClickJilu(fmt::format("{}|{}|{}", Position(lastdownPos), Position(up), clock.NowMillis() - lastdowntime));
    });
}

void ClickLog::AddClickJilu(std::string record) {
    // A full batch leaves before the new record is stored: the 102nd release sends 101 records and
    // starts the next batch.
    if (posclickjilus.size() >= kBatchSize) {
        channel_.SetAction2000("posclick", Join(std::exchange(posclickjilus, {}), "_"));
    }
    posclickjilus.push_back(std::move(record));
}

}  // namespace kw::core
