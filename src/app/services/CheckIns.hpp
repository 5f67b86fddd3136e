#pragma once

#include <string>

namespace kobble::app {

// The follow-ups of check-ins and the household's group hang. Not built yet: no rare visitor or
// mystery guest comes and nobody gathers.
class CheckIns {
public:
    virtual ~CheckIns() = default;
    virtual void rareVisit(const std::string& /*coat*/) {}
    virtual void mysteryGuest() {}
    virtual void gatherForHang() {}
};

} // namespace kobble::app
