/*
 * Checks request bodies against the bounds in RecordWalk: each overload walks its value under a
 * root name, then turns the walk's problem, if there is one, into a sentence. The value is taken
 * by non-const reference because the walk cleans names in place.
 */
#include "protocol/records/WireBounds.hpp"

#include "protocol/records/RecordWalk.hpp"

#include <utility>

namespace kobble::protocol::records {
namespace {

// Walks a request's body as read: each record's members with their bounds.
class BodyWalk : public RecordWalk<BodyWalk> {};

// Consumes the walk, so call it last.
std::optional<std::string> sentenceOf(BodyWalk&& walk) {
    auto problem = std::move(walk).problem();
    if (!problem) return std::nullopt;
    return "The body goes past a bound: " + problem->describe();
}

} // namespace

std::optional<std::string> boundProblem(HouseholdSummary& summary) {
    BodyWalk walk;
    walk.within("summary", [&] { walk.record(summary); });
    return sentenceOf(std::move(walk));
}

std::optional<std::string> boundProblem(VisitingPet& pet) {
    BodyWalk walk;
    walk.within("pet", [&] { walk.record(pet); });
    return sentenceOf(std::move(walk));
}

std::optional<std::string> boundProblem(std::vector<CrossLabel>& labels) {
    BodyWalk walk;
    // The list itself is the root here, so no within() is needed.
    walk.records("labels", labels, core::bounds::maxLabels);
    return sentenceOf(std::move(walk));
}

} // namespace kobble::protocol::records
