#pragma once

#include "app/held/HeldItem.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

// One held item as its peek window shows it: whose it is, then a private notice, its picture or
// its text, and its detail. Not found once the item is no longer held.
struct HeldPeek {
    enum class Content { secret, image, text };

    bool found = false;
    std::string holder; // "Miso is holding"
    Content content = Content::text;
    std::string text;           // the text, or the title of an item without one
    std::optional<core::Bytes> image; // bytes that decode as a picture
    std::string detail;
    std::string imageTitle; // the picture's name for a screen reader

    bool operator==(const HeldPeek&) const = default;
};

// `petName` gives the name of a household pet; empty for one that is gone.
HeldPeek heldPeek(const std::vector<app::HeldItem>& items, const core::Uuid& item,
                  const std::function<std::string(const core::Uuid&)>& petName);

} // namespace kobble::ui
