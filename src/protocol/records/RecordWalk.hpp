#pragma once

#include "core/codec/BoundsWalk.hpp"
#include "protocol/records/WireRecords.hpp"

namespace kobble::protocol::records {

// The bounds walk over the records both ends read: a request's body at the service, a reply at
// the client. `Records` adds its own records' overloads and takes these with a using-declaration.
template <class Records>
class RecordWalk : public core::bounds::Walk<Records> {
public:
    void record(const PetSummary& pet) { this->petSummary(pet); }
    void record(const HouseholdSummary& summary) { this->householdSummary(summary); }
    void record(const CrossLabel& label) { this->crossLabel(label); }
    void record(const VisitingPet& pet) { this->visitingPet(pet); }
};

} // namespace kobble::protocol::records
