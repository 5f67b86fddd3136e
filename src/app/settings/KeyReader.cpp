/*
 * Looks up one key and hands its value to the type-erased reader, which assigns the member only
 * after a complete decode, so a false result means the default is still there.
 */
#include "app/settings/KeyReader.hpp"

#include "core/Log.hpp"

#include <string>

namespace kobble::app::keyreading {

bool readKey(const core::Json& object, std::string_view key, void* out, ReadMember read, bool lenient,
             std::string_view category) {
    const core::Json* value = core::detail::fieldValue(object, key);
    if (value == nullptr) return false;
    core::DecodeError error;
    if (read(*value, out, error)) return true;
    if (!lenient) {
        core::detail::DecodeFailure failure{std::move(error.path), std::move(error.message)};
        // The error's path starts inside the value; the key goes in front.
        core::detail::prependKey(failure, key);
        core::log(core::LogLevel::warning, category,
                  "unreadable stored value at " + failure.path + " (" + failure.message +
                      "); using its default");
    }
    return false;
}

} // namespace kobble::app::keyreading
