#pragma once

#include "core/Uuid.hpp"

#include <optional>
#include <string>

namespace kobble::brain {

// Something a pet could be taken to the Tax Office for; never stored.
struct TaxLead {
    // What the office talks about: "the stolen snacks".
    std::string topic;
    std::optional<core::Uuid> belonging;
    // How clear the case is, 0 to 1.
    double evidence = 0;
    // The pet's own doing, not merely what it has.
    bool owns = false;

    bool operator==(const TaxLead&) const = default;
};

} // namespace kobble::brain
