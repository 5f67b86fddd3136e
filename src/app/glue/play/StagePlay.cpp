#include "app/glue/play/StagePlay.hpp"

#include <random>

namespace kobble::app {

namespace {

int systemRoll(int bound) {
    static thread_local std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}

std::uint64_t systemSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

} // namespace

StagePlay::StagePlay(AppModel& model, stage::StageController& stage, stage::StageHooks& hooks, StageCast& cast,
                     Options options)
    : model_(model), stage_(stage), hooks_(hooks), cast_(cast), voice_(std::move(options.voice)),
      roll_(options.roll ? std::move(options.roll) : Roll(&systemRoll)),
      behaviorRNG_(brain::PCG32::seeded(options.behaviorSeed.value_or(systemSeed()), 0)) {}

} // namespace kobble::app
