#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kobble::helpers {

// The text when it is an https address with a host that can be opened as written: printable ASCII
// only, well-formed escapes, no user name, no bracket but around an IP literal, a numeric port.
// Scheme and host come back in lower case.
std::optional<std::string> httpsAddress(std::string_view text);

// The host of an address `httpsAddress` accepted, else none.
std::optional<std::string> httpsHost(std::string_view address);

} // namespace kobble::helpers
