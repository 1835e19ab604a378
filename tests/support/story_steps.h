#pragma once

#include "support/client.h"

namespace kw::test {

/// Waits for the dialogue's line to be typed out, then taps on; that many times.
inline void ReadOn(Client& client, int lines = 1) {
    for (int line = 0; line < lines; ++line) {
        client.Wait(2);
        client.TapAt({200, 100});
    }
}

/// A player at a step of the beginner's story.
inline Player Beginner(int step, int chapter = 0) {
    return Player().Level(5).Item("引导", step).Item("引导主线", chapter);
}

/// A guide block in which these two tasks have just been finished.
inline constexpr const char* kTwoFinishedTasks =
    "初级.0.3.将印x10.1,甲,甲,3,宝石x1,1,1,0,主线,1"
    "&1,初出茅庐,通关,2,将印x2,1,1,0,主线,1.2,厉兵秣马,升级,2,金币x500,1,1,0,武将,1";

}  // namespace kw::test
