#pragma once

#include "core/codec/BoundsWalk.hpp"
#include "protocol/records/WireRecords.hpp"

namespace kobble::protocol::records {

// The bounds walk over the records both ends read: a request's body at the service, a reply at
// the client. The names in them are cleaned as they are walked. `Records` adds its own records' overloads and takes these with a using-declaration.
template <class Records>
class RecordWalk : public core::bounds::Walk<Records> {
public:
    void record(PetSummary& pet) { this->petSummary(pet); }
    void record(HouseholdSummary& summary) { this->householdSummary(summary); }
    void record(CrossLabel& label) { this->crossLabel(label); }
    void record(VisitingPet& pet) { this->visitingPet(pet); }
};

} // namespace kobble::protocol::records
