/*
 * Words the import error for the user, the same for any value.
 */
#include "persistence/exchange/ImportError.hpp"

namespace kobble::persistence {

std::string description(ImportError) { return "That file isn't a Kobble export."; }

} // namespace kobble::persistence
