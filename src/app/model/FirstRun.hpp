#pragma once

#include "core/executors/ThreadOwner.hpp"
#include "episodes/engine/EngineFwd.hpp"

#include <memory>

namespace kobble::app {

class AppModel;

// The household's first hours: the pets' arrival, and the coaching that follows it one step at a
// time (the welcome panel, the intro cards, the first quarrel, the move-in's story), each step
// marked in the settings so it never comes twice. Owned by the model, on its thread.
class FirstRun {
public:
    explicit FirstRun(AppModel& model) : model_(model) {}

    static constexpr double introFirst = 3.0; // seconds after the arrival
    static constexpr double introEvery = 2.4; // seconds between the pets' introductions

    // The out pets introduce themselves one after another; the first-run clock starts.
    void playArrival();
    // One step of the coaching, when the user is at the computer and nothing else goes on.
    void tick();
    // Keeps the episode in the household's database with its short title; a failed write is told
    // as a storage error and the household is kept.
    void keepEpisode(const episodes::Episode& episode);

private:
    core::ThreadOwner thread_{"FirstRun"};
    AppModel& model_;
    // A card seen after this is gone marks nothing.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
