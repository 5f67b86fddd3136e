#pragma once

#include "protocol/records/WireRecords.hpp"

#include <optional>
#include <string>
#include <vector>

// The bounds the friends client reads the service's replies by, kept to on the way in: a value
// past one would make every reply that carries it unreadable for each household it reaches.
namespace kobble::protocol::records {

// The first value past its bound, as a sentence naming it by its path in the request's body
// ("The body goes past a bound: summary.zida[2].outfit: Expected at most 16 ids."); none when
// every value keeps to them. The names in them are cleaned on the way.
std::optional<std::string> boundProblem(HouseholdSummary& summary);
std::optional<std::string> boundProblem(VisitingPet& pet);
std::optional<std::string> boundProblem(std::vector<CrossLabel>& labels);

} // namespace kobble::protocol::records
