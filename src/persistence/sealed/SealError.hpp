#pragma once

#include <string>

namespace kobble::persistence {

// Why a protected file could not be sealed or opened.
enum class [[nodiscard]] SealError {
    notSealed,     // the data does not begin with the magic
    wrongPassword, // the key does not verify the data: a wrong password, or damage past the checks
    corrupt,       // too short, an unknown version, rounds out of range, or the random source failed
    weakPassword,  // fewer than the minimum characters
};

// The sentence shown to the user, in the application's language.
std::string description(SealError error);

} // namespace kobble::persistence
