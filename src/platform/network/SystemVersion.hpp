#pragma once

#include <string>
#include <string_view>

namespace kobble::platform {

// The running kernel's version as major.minor ("6.1"), from a release text such as
// "6.1.0-18-amd64"; "0" when it does not start with two numbers.
std::string majorMinorVersion(std::string_view release);
// The same for the running system.
std::string systemVersion();

} // namespace kobble::platform
