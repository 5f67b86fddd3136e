/*
 * Gives each reputation its localized wording.
 */
#include "brain/life/justice/Rep.hpp"

#include "content/text/Localization.hpp"

namespace kobble::brain {

std::string label(Rep rep) {
    switch (rep) {
    case Rep::fair:
        return content::L("fair");
    case Rep::playsFavorites:
        return content::L("plays favorites");
    case Rep::peacekeeper:
        return content::L("peacekeeper");
    case Rep::pushover:
        return content::L("pushover");
    case Rep::chaosAgent:
        return content::L("chaos agent");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; the
    // caller then gets an empty string.
    return {};
}

} // namespace kobble::brain
