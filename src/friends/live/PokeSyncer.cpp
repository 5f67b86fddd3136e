/*
 * Runs syncs strictly one after another: `finished` starts the next run itself when a request came
 * meanwhile, so three requests during one run cause one more.
 */
#include "friends/live/PokeSyncer.hpp"

namespace kobble::friends {

PokeSyncer::PokeSyncer(Run run) : run_(std::move(run)) {}

void PokeSyncer::request() {
    if (running_) {
        again_ = true;
        return;
    }
    running_ = true;
    start();
}

void PokeSyncer::start() {
    // Cleared before the run begins, so a request made during it still counts.
    again_ = false;
    ++runs_;
    run_([alive = std::weak_ptr(alive_), this] {
        if (alive.lock()) finished();
    });
}

void PokeSyncer::finished() {
    if (again_) {
        start();
    } else {
        running_ = false;
    }
}

} // namespace kobble::friends
