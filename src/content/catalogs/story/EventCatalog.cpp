/*
 * Supplies the event catalog's built-in everyday week and its decoding from JSON text, along with
 * the codec definitions of its records.
 */
#include "content/catalogs/story/EventCatalog.hpp"

#include "core/codec/Json.hpp"

namespace kobble::content {

// Position is the weekday, counted from Sunday at 0, so "Box sticker" belongs to Tuesday.
std::vector<std::string> EventCatalog::defaultEveryday() {
    return {"Treat pack", "Scarf", "Box sticker", "Treat pack", "Bandana", "Tiny cushion", "Treat pack"};
}

std::expected<EventCatalog, core::DecodeError> EventCatalog::decode(std::string_view json) {
    return core::decodeText<EventCatalog>(json);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::FinaleDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::EventDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::EventCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::EventCatalog);
