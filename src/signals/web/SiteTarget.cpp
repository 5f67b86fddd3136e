/*
 * Names a site check, leaving a web target's explicit port out of the fallback.
 */
#include "signals/web/SiteTarget.hpp"

namespace kobble::signals {

std::string SiteTarget::name() const {
    if (label && !label->empty()) return *label;
    if (kind == Kind::port && port) return host + ":" + std::to_string(*port);
    return host;
}

} // namespace kobble::signals
