#pragma once

#include <string>

namespace kobble::app {

// The application shell: system notifications and the status item. Not built yet: nothing is
// posted and no icon is drawn.
class AppShell {
public:
    virtual ~AppShell() = default;
    // Subject to the user's permission; a refusal is silent.
    virtual void post(const std::string& /*title*/, const std::string& /*body*/) {}
    virtual void refreshStatusIcon() {}
};

} // namespace kobble::app
