#pragma once

#include "brain/life/justice/PetCase.hpp"

namespace kobble::brain {

// One thing a reporter could file against another pet; never stored.
struct CaseLead {
    CaseKind kind = CaseKind::fuss;
    CaseSubject subject;
    // How strong the case would be, a fraction.
    double evidence = 0;

    bool operator==(const CaseLead&) const = default;
};

} // namespace kobble::brain
