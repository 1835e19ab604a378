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

/// Retreats from a beast shrine's first floor to the result, which returns to the shrine.
inline void AtTheResultOfAShrineBattle(Client& client) {
    client.Tap("chuzhengbtn");
    client.Tap("juexingbtn");
    client.Tap("ZhangjieClick");
    client.Tap("Chuzheng");
    client.Tap("MyWujiangPref#20");
    client.Tap("chuzhanbtn");
    if (client.IsShown("Tiaoguo")) client.Tap("Tiaoguo");
    client.Server().Once("chetui", sandbox::Reply().Status(1));
    client.Tap("OnClickChetui");
    client.Tap("Chetui");
    client.WaitUntilShown("zhandouresult");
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
