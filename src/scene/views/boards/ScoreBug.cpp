#include "scene/views/boards/ScoreBug.hpp"

#include "core/codec/Json.hpp"

namespace kobble::scene {

std::string ScoreBug::spoken() const {
    std::string text = flash ? *flash + ". " : "";
    text += home + " " + std::to_string(homeScore) + ", " + away + " " + std::to_string(awayScore);
    for (const auto& part : {minute, note})
        if (part) text += ". " + *part;
    return text;
}

} // namespace kobble::scene

KOBBLE_CODEC_DEFINE(kobble::scene::ScoreBug);
