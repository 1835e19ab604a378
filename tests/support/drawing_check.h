#pragma once

#include <string>

#include "drive/canvas.h"
#include "support/client.h"

namespace kw::test {

/// Draws every frame of a client only where it changed, as its window does, and compares that picture with a whole
/// drawing: a node whose look changes without a word to the scene leaves a difference behind.
class DrawingCheck {
public:
    /// Compares every `every`-th frame; the frames between are drawn by changes all the same.
    explicit DrawingCheck(Client& client, int every = 1);
    ~DrawingCheck();
    DrawingCheck(const DrawingCheck&) = delete;
    DrawingCheck& operator=(const DrawingCheck&) = delete;

    int Compared() const { return compared_; }
    int Faults() const { return faults_; }
    /// The first frame that differed, where, and the names of the shown nodes there; "" while none did.
    const std::string& FirstFault() const { return firstFault_; }

private:
    void AfterFrame();

    Client& client_;
    const int every_;
    drive::Canvas canvas_;
    int frames_ = 0, compared_ = 0, faults_ = 0;
    std::string firstFault_;
};

}  // namespace kw::test
