#pragma once

#include "brain/mind/LineRequest.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {

// What the delivery inbox needs of the model beyond the stage. Each default does nothing, and a
// report answers that it could not be made, so an inbox without a friends service keeps to itself
// (askFriendsService gives it one).
struct DeliveryInboxPort {
    // The report as the service takes it: the stored envelope, the reason id and the user's note.
    struct Report {
        std::string envelope;
        std::string reason;
        std::string note;
    };
    // None when the service took it, else the sentence to show.
    using Reported = std::function<void(std::optional<std::string> problem)>;
    // No friends service is configured: says so, and nothing is deleted.
    static void noService(const Report&, Reported done);

    std::function<core::Date()> now = [] { return core::Date::now(); };
    std::function<bool()> oldEnough = [] { return false; };
    // Writes the whole inbox; a failure is left for the next write to mend.
    std::function<void(const deliveries::DeliveryInbox&)> save = [](const deliveries::DeliveryInbox&) {};
    std::function<void()> eraseFile = [] {};
    // Work for the main thread `seconds` from now, dropped once the model is gone.
    std::function<void(double seconds, std::function<void()> job)> after = [](double, std::function<void()>) {
    };
    // A quiet line, its voice rationed as ambient.
    std::function<void(const core::Uuid& pet, brain::LineRequest line)> sayQuietly =
        [](const core::Uuid&, brain::LineRequest) {};
    // The arrival's sound, when sounds may play now.
    std::function<void()> ding = [] {};
    // Read by screen readers; 50 for news, 90 for what asks for the user.
    std::function<void(const std::string& text, int priority)> announce = [](const std::string&, int) {};
    std::function<void(const Report&, Reported done)> report = &noService;
    // Tells the service whether this household takes deliveries; the outcome is not awaited.
    std::function<void(bool accepts)> setAcceptsDeliveries = [](bool) {};
};

} // namespace kobble::app
