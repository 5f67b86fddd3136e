#pragma once

#include "render/look/PetLook.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace kobble::content {
struct ContentBundle;
}

namespace kobble::ui {

// The look of a starting pet of the content as it comes, without outfit or ride; none for an id
// the catalogue lacks or a kind the art does not know.
std::optional<render::PetLook> knownStarterLook(const std::shared_ptr<const content::ContentBundle>& content,
                                                std::string_view id);
// That look, or a cat with the plain fur in its place.
render::PetLook starterLook(const std::shared_ptr<const content::ContentBundle>& content, std::string_view id);

} // namespace kobble::ui
