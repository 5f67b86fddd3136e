#pragma once

namespace kobble::app {

// The household's life on the desktop: desk sessions, drop-ins, visitors. Not built yet: no desk
// session runs.
class HouseholdLife {
public:
    virtual ~HouseholdLife() = default;
    // Ends the pet's desk session beside the user; `early` when the user cut it short.
    virtual void stopDesk(bool /*early*/) {}
};

} // namespace kobble::app
