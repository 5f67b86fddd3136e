#pragma once

#include <string>
#include <vector>

namespace kobble::ui {

// The first letter in upper case, the rest as it is: "the fox" reads "The fox".
std::string capitalisedFirst(const std::string& text);
// "Calendar, Location, and Downloads": joined with the list pattern of the application's language.
std::string listed(const std::vector<std::string>& items);

} // namespace kobble::ui
