#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "friends/records/SameRecord.hpp"
#include "friends/records/CrossLabel.hpp"
#include "friends/records/WireDate.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace kobble::friends {

// The pet that travels on a visit, as its own household describes it.
struct VisitingPet {
    std::string name;
    std::string kind;
    std::string coat;
    std::vector<std::string> traits; // trait ids
    std::vector<std::string> outfit; // item ids

    bool operator==(const VisitingPet& other) const { return sameRecord(*this, other); }
    template <class Self = VisitingPet>
    static constexpr auto fields() {
        return core::fields(core::field("name", &Self::name), core::field("kind", &Self::kind),
                            core::field("coat", &Self::coat), core::field("traits", &Self::traits),
                            core::field("outfit", &Self::outfit));
    }
};

// One visit of a pet from one household to another, identified by `id`.
struct Visit {
    // Seconds: how long a visit lasts, and what its one extension adds.
    static constexpr double baseLength = 7200;
    static constexpr double extension = 3600;

    std::string id;
    std::string from; // the guest's household id
    std::string fromName;
    std::string to; // the host's household id
    std::string toName;
    VisitingPet pet;
    WireDate start;
    WireDate end; // when it ends, or ended
    bool extended = false;
    std::int64_t treats = 0;
    bool ended = false;
    std::vector<CrossLabel> labels; // left when it ended

    core::Date scheduledEnd() const;
    // On until `end`, however far off `start` is; never once ended.
    bool isOn(core::Date at) const;
    // Ended more than three minutes before its scheduled end.
    bool endedEarly() const;

    bool operator==(const Visit& other) const { return sameRecord(*this, other); }
    template <class Self = Visit>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("from", &Self::from),
                            core::field("fromName", &Self::fromName), core::field("to", &Self::to),
                            core::field("toName", &Self::toName), core::field("pet", &Self::pet),
                            core::field("start", &Self::start), core::field("end", &Self::end),
                            core::field("extended", &Self::extended), core::field("treats", &Self::treats),
                            core::field("ended", &Self::ended), core::field("labels", &Self::labels));
    }
};

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::VisitingPet);
KOBBLE_CODEC(kobble::friends::Visit);
