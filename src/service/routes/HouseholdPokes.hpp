#pragma once

#include "protocol/live/LivePoke.hpp"

#include <string>

namespace kobble::service::routes {

// Where a household is told that something of a kind changed for it: its live links.
class HouseholdPokes {
public:
    virtual ~HouseholdPokes() = default;
    virtual void poke(const std::string& household, protocol::LivePoke kind) = 0;
};

} // namespace kobble::service::routes
