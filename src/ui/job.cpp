/*
 * Reaches a job's state through a weak pointer, so a handle that outlives its work is harmless.
 */
#include "ui/job.h"

namespace kw::ui {

bool Job::Running() const {
    const auto state = state_.lock();
    return state && !state->done;
}

void Job::Cancel() {
    if (const auto state = state_.lock()) state->done = true;
}

void Job::Restart() {
    if (const auto state = state_.lock()) state->elapsed = 0;
}

}  // namespace kw::ui
