#pragma once

#include "service/web/SourceRegistry.hpp"

#include <expected>
#include <string>
#include <string_view>

namespace kobble::service::web {

// Where a public source of the config's "sources" is asked: `publicBase`, unless its settings
// ({"base": URL}) move it to a mirror or a test's upstream. A clear sentence, naming the source
// `name`, for settings that are not that.
[[nodiscard]] std::expected<std::string, std::string> sourceBase(const FamilySettings& settings, std::string_view name,
                                                                 std::string_view publicBase);

} // namespace kobble::service::web
