#include "scene/views/cards/DesktopCardModel.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::scene::CardStyle);
KOBBLE_CODEC_DEFINE(kobble::scene::DesktopCardModel::Action);
KOBBLE_CODEC_DEFINE(kobble::scene::DesktopCardModel);

namespace kobble::scene {

std::optional<std::string> DesktopCardModel::shownTag() const {
    if (tag && !tag->empty()) return tag;
    if (style && !style->label.empty()) return style->label;
    return std::nullopt;
}

} // namespace kobble::scene
