/*
 * Looks up the desktop ids of each name in the "games" option and merges them, so ids shared by
 * two names appear once.
 */
#include "helpers/rules/gaming/GameSet.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/KnownApps.hpp"

namespace kobble::helpers {

std::set<std::string> gameSet(const HelperContext& context) {
    std::set<std::string> ids;
    for (const std::string& name : context.options.list("games"))
        for (std::string& id : KnownApps::desktopIds(name)) ids.insert(std::move(id));
    return ids;
}

} // namespace kobble::helpers
