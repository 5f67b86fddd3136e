// Not built yet: the test scenes change nothing and make no events until that feature fills this
// file. Every other part of justice is real, each in a file of its own.
#include "brain/justice/Justice.hpp"

#include "brain/mind/Brain.hpp"

namespace kobble::brain::justice {

std::optional<std::pair<core::Uuid, core::Uuid>> debugCaseZida(Brain&) {
    return std::nullopt;
}

BrainEvents debugComeHome(Brain&) {
    return {};
}

BrainEvents debugCourt(Brain&, const core::Uuid&, const core::Uuid&, std::optional<CourtRuling>, std::string_view) {
    return {};
}

BrainEvents debugHearing(Brain&, const core::Uuid&, const core::Uuid&, CaseVerdict,
                         std::optional<content::PoliceVehicle>, bool, const std::vector<core::Uuid>&) {
    return {};
}

BrainEvents debugMoveOut(Brain&, const core::Uuid&) {
    return {};
}

BrainEvents debugOpenCase(Brain&, const core::Uuid&, const core::Uuid&, bool) {
    return {};
}

std::optional<std::map<std::string, core::Uuid>> debugPhoneZida(Brain&, std::string_view) {
    return std::nullopt;
}

void debugRecord(Brain&, const core::Uuid&, double, double, double) {}

} // namespace kobble::brain::justice
