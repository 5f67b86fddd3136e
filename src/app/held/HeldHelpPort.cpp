/*
 * Connects the asks between pets to the app model: the household decides inside an engine change,
 * and the answer is passed on when that change completes.
 */
#include "app/held/HeldHelpPort.hpp"

#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <memory>

namespace kobble::app {

// The model is captured by reference, so it has to outlive every call made through the port.
HeldHelpPort heldHelpPortOf(AppModel& model) {
    return {.answer =
                [&model](const core::Uuid& asker, const core::Uuid& helper, HeldHelpPort::Answered answered) {
                    // Written on the brain thread, read once the change is back on the main thread.
                    auto decided = std::make_shared<std::optional<bool>>();
                    // decided starts empty and is shared by both steps, so a completion whose
                    // first step never ran hands on none.
                    model.perform(
                        [asker, helper, decided](episodes::HouseholdEngine& engine) {
                            auto [accepted, brainEvents] = engine.brain.answerHoldRequest(asker, helper);
                            *decided = accepted;
                            episodes::EngineEvents events;
                            // Returned with the change, so what the brain raised while deciding
                            // isn't lost.
                            episodes::appendBrainEvents(events, brainEvents);
                            return events;
                        },
                        [decided, answered = std::move(answered)](const episodes::EngineEvents&) { answered(*decided); });
                },
            .later = [&model](double seconds, std::function<void()> job) { model.later(seconds, std::move(job)); }};
}

} // namespace kobble::app
