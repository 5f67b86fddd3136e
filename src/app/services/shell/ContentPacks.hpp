#pragma once

#include <string>
#include <vector>

namespace kobble::app {

// The content packs merged over the program's own content. Not built yet: no pack is stored or
// applied, so none is listed and none waits for the next start.
class ContentPacks {
public:
    virtual ~ContentPacks();
    // "name version" of each pack applied at this start.
    virtual std::vector<std::string> applied() const { return {}; }
    // Installed packs changed since this start; they take effect at the next.
    virtual bool changedSinceStart() const { return false; }
};

} // namespace kobble::app
