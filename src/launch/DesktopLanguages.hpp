#pragma once

#include <string>
#include <vector>

namespace kobble {

// The languages the desktop asks for, most wanted first.
std::vector<std::string> desktopLanguages();

} // namespace kobble
