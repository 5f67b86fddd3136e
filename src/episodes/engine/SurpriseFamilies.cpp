// The candidate families of social life, giggles, borrowing, cases, phones and the news, and their
// parameter completers, are not built yet: each offers no candidate and adds no parameter until
// that feature fills this file.
#include "episodes/engine/SurpriseDirectors.hpp"

namespace kobble::episodes {

std::vector<SurpriseDirector::Candidate> SurpriseDirector::socialCandidates(const brain::Brain&, const Weight&) {
    return {};
}

std::optional<SurpriseDirector::Candidate> SurpriseDirector::giggleCandidate(const brain::Brain&, bool, const Weight&) {
    return std::nullopt;
}

std::vector<SurpriseDirector::Candidate> SurpriseDirector::borrowCandidates(const brain::Brain&, const Weight&) {
    return {};
}

std::vector<SurpriseDirector::Candidate> SurpriseDirector::caseCandidates(const brain::Brain&, const Weight&) {
    return {};
}

std::vector<SurpriseDirector::Candidate> SurpriseDirector::phoneCandidates(const brain::Brain&, const Weight&) {
    return {};
}

std::vector<SurpriseDirector::Candidate> SurpriseDirector::newsCandidates(const brain::Brain&, bool, const Weight&) {
    return {};
}

void SurpriseDirector::addSocialParams(Params&, const std::string&, const Roles&, brain::Brain&) {}

void SurpriseDirector::addCaseParams(Params&, const std::string&, Roles&, brain::Brain&,
                                     std::optional<content::PoliceVehicle>) {}

void SurpriseDirector::addBorrowParams(Params&, const std::string&, const Roles&, brain::Brain&) {}

void SurpriseDirector::addNewsParams(Params&, const std::string&, const Roles&, brain::Brain&) {}

void SurpriseDirector::addPhoneParams(Params&, const std::string&, const Roles&, brain::Brain&) {}

} // namespace kobble::episodes
