// The texts of the two kinds of map, and the computer's answers on a war-chess board.

#include "core/records/map_info.h"
#include "maps/warchess/rules/server_xunlu.h"
#include "maps/warchess/rules/zhanqi_action.h"
#include "maps/warchess/rules/zhanqi_map.h"
#include "target.h"

using namespace kw;

void Fuzz(std::string_view input) {
    Try([&] { core::MapInfo(input).Rest([](const std::string&) {}); });
    Try([&] { maps::ZhanqiMap(input).ToStr(); });
    const maps::ZhanqiAction action(input);
    if (maps::IsComputerRequest(action.type)) maps::AnswerComputerRequest(action);
}
