#pragma once

#include <functional>
#include <string>
#include <string_view>

// The symbol a check-in reward item shows in its day cell: the first of its candidates that our
// icon set draws, else "gift".
namespace kobble::ui::CheckInIcon {

std::string symbol(std::string_view item, const std::function<bool(std::string_view)>& drawn);

} // namespace kobble::ui::CheckInIcon
