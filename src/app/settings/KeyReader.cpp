#include "app/settings/KeyReader.hpp"

#include "core/Log.hpp"

#include <string>

namespace kobble::app {

void logKeptDefault(std::string_view category, std::string_view key, const core::DecodeError& error) {
    core::detail::DecodeFailure failure{error.path, error.message};
    core::detail::prependKey(failure, key);
    core::log(core::LogLevel::warning, category,
              "unreadable stored value at " + failure.path + " (" + failure.message + "); using its default");
}

} // namespace kobble::app
