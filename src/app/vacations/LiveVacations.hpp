#pragma once

#include "app/doors/Doors.hpp"
#include "app/services/household/Vacations.hpp"
#include "brain/mind/BrainFwd.hpp"

#include <functional>
#include <memory>
#include <set>

namespace kobble::app {

// Sends pets on vacation from the atlas and calls away pets back. A pet out on the desktop says
// goodbye first and leaves a moment later, if it still may; a pet being sent is not offered again.
class LiveVacations final : public Vacations, public std::enable_shared_from_this<LiveVacations> {
public:
    static constexpr double goodbyeSeconds = 2;

    // It reads and changes the household, says the goodbye and waits through the model's doors.
    explicit LiveVacations(const Doors& doors);

    std::vector<brain::Pet> vacationReady() const override;
    void sendOnVacation(const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
                        std::function<void(std::optional<std::string>)> done) override;
    std::expected<void, std::string> callBack(const core::Uuid& pet) override;

private:
    // Runs the input in the brain; `done` once the views' copy of the brain has it.
    void actThen(brain::BrainInput input, std::function<void()> done);
    // The reason the pet may not leave now; none when it may.
    std::optional<std::string> refusal(const core::Uuid& pet) const;
    void leave(const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
               std::function<void(std::optional<std::string>)> done);

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    HouseholdVoice& voice_;
    MainTimer& timer_;
    std::set<core::Uuid> pending_;
};

} // namespace kobble::app
