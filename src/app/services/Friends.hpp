#pragma once

#include "core/Uuid.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {

// The friends client and its glue. Not built yet: nothing is polled and no visiting pet can be
// called back.
class Friends {
public:
    virtual ~Friends() = default;
    // Seconds between two polls of the service.
    virtual double pollInterval() const { return 300; }
    virtual void refresh() {}
    // Calls a visiting pet home early; `done` gets the sentence that tells how it went, or none when
    // no call was made.
    virtual void callBack(const core::Uuid& /*pet*/, std::function<void(std::optional<std::string>)> done) {
        done(std::nullopt);
    }
};

} // namespace kobble::app
