/*
 * Asks uname for the kernel release and keeps its first two numbers, dropping patch level and
 * build suffix.
 */
#include "platform/network/SystemVersion.hpp"

#include <charconv>
#include <sys/utsname.h>

namespace kobble::platform {
namespace {

// A number at the front of `text`, and the rest after it.
bool readNumber(std::string_view& text, unsigned& number) {
    // A number too large for unsigned fails as well, and `text` then stays unmoved.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

} // namespace

// From "6.1.0-18-amd64" it reads 6, skips the dot, reads 1 and ignores the rest; "6" and "6.x"
// give "0".
std::string majorMinorVersion(std::string_view release) {
    unsigned major = 0, minor = 0;
    std::string_view rest = release;
    if (!readNumber(rest, major) || !rest.starts_with('.')) return "0";
    rest.remove_prefix(1);
    if (!readNumber(rest, minor)) return "0";
    return std::to_string(major) + "." + std::to_string(minor);
}

std::string systemVersion() {
    utsname name{};
    if (uname(&name) != 0) return "0";
    return majorMinorVersion(name.release);
}

} // namespace kobble::platform
