#include "friends/endpoints/DisplayName.hpp"

#include "core/text/CleanedName.hpp"
#include "core/text/Graphemes.hpp"
#include "core/text/Utf8.hpp"

namespace kobble::friends {

std::optional<std::string> cleanName(std::string_view typed) {
    // The service refuses what is not UTF-8; saying so here spares a request that cannot succeed.
    if (typed.size() > maxTypedNameBytes || !core::isUtf8(typed)) return std::nullopt;
    std::string name = core::cleanedName(typed);
    const std::int64_t length = core::graphemeCount(name, core::maxNameCharacters + 1);
    if (length < 1 || length > core::maxNameCharacters) return std::nullopt;
    return name;
}

} // namespace kobble::friends
