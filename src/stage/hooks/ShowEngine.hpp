#pragma once

namespace kobble::stage {

// Shows played on the stage. Not on the stage yet: none runs.
class ShowEngine {
public:
    virtual ~ShowEngine() = default;
    // Ends a running show as not finished.
    virtual void cutShowShort() {}
};

} // namespace kobble::stage
