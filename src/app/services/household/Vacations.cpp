#include "app/services/household/Vacations.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app {

Vacations::~Vacations() = default;

void Vacations::sendOnVacation(const core::Uuid&, const content::atlas::Place&, brain::VacationLength,
                               std::function<void(std::optional<std::string>)> done) {
    done(content::L("No pet is free to go right now."));
}

std::expected<void, std::string> Vacations::callBack(const core::Uuid&) {
    return std::unexpected(content::L("That pet isn't away."));
}

} // namespace kobble::app
