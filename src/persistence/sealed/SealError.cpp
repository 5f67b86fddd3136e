/*
 * Maps each sealing or opening error to one localized sentence, with an empty string for a value
 * outside the enumerators.
 */
#include "persistence/sealed/SealError.hpp"

#include "content/text/Localization.hpp"

namespace kobble::persistence {

std::string description(SealError error) {
    switch (error) {
    case SealError::notSealed: return content::L("That file isn't a protected Kobble file.");
    case SealError::wrongPassword: return content::L("That password doesn't open this file.");
    case SealError::corrupt: return content::L("That file is damaged or isn't complete.");
    // The number in this text must follow Sealed::minimumPasswordLength.
    case SealError::weakPassword: return content::L("Use at least 8 characters.");
    }
    return {};
}

} // namespace kobble::persistence
