#pragma once

#include "stage/opps/OppRun.hpp"

#include <optional>
#include <string>

namespace kobble::stage {

// How a scare ends the visit it plays in.
class OppExits {
public:
    // The visitor heads off its display, saying `line`: toward `exit` (-1 left, +1 right), else
    // the nearer side.
    virtual void leaveOpp(OppRun& run, const std::optional<std::string>& line, bool fast,
                          std::optional<double> exit) = 0;
    // Ends the visit at once with `outcome` and reports it; nothing without a visit.
    virtual void finishOpp(std::string outcome) = 0;

protected:
    ~OppExits() = default;
};

} // namespace kobble::stage
