#pragma once

#include <string>
#include <vector>

namespace kobble::app {

// The content packs merged over the program's own content, and keeping the packs folder in step
// with the service's list. By itself it does nothing: without the app's own (`LivePacks`), no pack
// is stored or applied, so none is listed, none waits for the next start and nothing is fetched.
class ContentPacks {
public:
    virtual ~ContentPacks();
    // "name version" of each pack applied at this start.
    virtual std::vector<std::string> applied() const { return {}; }
    // Installed packs changed since this start; they take effect at the next.
    virtual bool changedSinceStart() const { return false; }
    // The ids of the packs the last sync passed over because their signature does not check.
    virtual std::vector<std::string> forged() const { return {}; }
    // Fetches what the service's list has new, after any sync under way; at start and on going online.
    virtual void syncPacks() {}
    // Going offline: the sync under way stops at its next step.
    virtual void cancelSync() {}
};

} // namespace kobble::app
