#pragma once

#include <string_view>
#include <vector>

namespace kobble::helpers {

// The file name extensions (lower case) of a file type the export helper offers ("Video");
// null for any other choice, which lets every file through.
const std::vector<std::string_view>* exportExtensions(std::string_view type);

} // namespace kobble::helpers
