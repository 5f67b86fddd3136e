#pragma once

#include <string>

namespace kobble::app::opening {

// Would opening it run it? Programs, scripts and desktop entries are shown in the file manager
// instead: a file a pet fetched from the downloads may come from anywhere.
bool runsWhenOpened(const std::string& path);

// "file://" and the path with every byte outside the unreserved set and "/" percent-encoded.
std::string fileUrl(const std::string& path);

// An http or https address (the scheme in any case), else none.
bool isWebAddress(const std::string& text);

} // namespace kobble::app::opening
