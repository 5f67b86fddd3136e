// The surprise rolls and the case director are not built yet: every operation here answers "none",
// changes nothing and makes no events until that feature fills this file. The gate and the loan
// director are real (SurpriseGate.cpp).
#include "episodes/engine/SurpriseDirectors.hpp"

namespace kobble::episodes {

std::optional<brain::SurpriseInstance> SurpriseDirector::roll(brain::Brain&, const Event&) const {
    return std::nullopt;
}

std::optional<brain::SurpriseInstance> SurpriseDirector::pick(brain::Brain&, const Event&, bool) const {
    return std::nullopt;
}

std::vector<SurpriseDirector::Candidate> SurpriseDirector::eligible(const brain::Brain&, const Event&,
                                                                    bool) const {
    return {};
}

void SurpriseDirector::addSocialParams(Params&, const std::string&, const Roles&, brain::Brain&) {}

void SurpriseDirector::addCaseParams(Params&, const std::string&, Roles&, brain::Brain&,
                                     std::optional<content::PoliceVehicle>) {}

void SurpriseDirector::addBorrowParams(Params&, const std::string&, const Roles&, brain::Brain&) {}

void SurpriseDirector::addNewsParams(Params&, const std::string&, const Roles&, brain::Brain&) {}

void SurpriseDirector::addPhoneParams(Params&, const std::string&, const Roles&, brain::Brain&) {}

brain::BrainEvents CaseDirector::tick(brain::Brain&, double) const {
    return {};
}

} // namespace kobble::episodes
