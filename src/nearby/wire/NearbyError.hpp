#pragma once

namespace kobble::nearby {

// What went wrong on a local-network connection: the one error of the nearby code, and the reason
// a session ends with. It carries no text; the user sees what the caller makes of it.
enum class [[nodiscard]] NearbyError{
    malformed,     wrongVersion, wrongRoom,   badSignature, notAllowed,
    decryptFailed, tooLarge,     rateLimited, closed,
};

} // namespace kobble::nearby
