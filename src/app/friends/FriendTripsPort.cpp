#include "app/friends/FriendTrips.hpp"
#include "app/model/AppModel.hpp"
#include "app/settings/AppSettings.hpp"

namespace kobble::app {

FriendTrips::Port FriendTrips::portOf(AppModel& model) {
    return {
        .now = [&model] { return model.clock()->now(); },
        .brain = [&model]() -> const brain::Brain& { return model.engine()->brain; },
        .perform =
            [&model](LiveFriends::EngineChange change, std::function<void()> done) {
                model.perform(std::move(change),
                              [done = std::move(done)](const episodes::EngineEvents&) { done(); });
            },
        .refreshCast = [&model] { model.services().cast->refreshStageZida(); },
        .after = [&model](double seconds,
                          std::function<void()> job) { model.later(seconds, std::move(job)); },
        .sayQuietly =
            [&model](const core::Uuid& pet, brain::LineRequest line) {
                model.services().stage->speak(pet, line, 0, std::nullopt, SoundReason::ambient);
            },
        .friends = [&model]() -> Friends& { return *model.services().friends; },
        .joined =
            [&model] {
                return model.settings().friendsDisplayName.has_value() &&
                       model.services().friends->identityPresent();
            },
    };
}

} // namespace kobble::app
