#pragma once

#include <string>

namespace kobble::persistence {

// A document that is not a household export this version can import.
enum class [[nodiscard]] ImportError { notAnExport };

// The sentence shown to the user; it is not translated.
std::string description(ImportError error);

} // namespace kobble::persistence
