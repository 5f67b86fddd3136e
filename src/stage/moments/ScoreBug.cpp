#include "stage/moments/ScoreBug.hpp"

#include "core/codec/Json.hpp"

namespace kobble::stage {

std::string ScoreBug::spoken() const {
    std::string text = flash ? *flash + ". " : "";
    text += home + " " + std::to_string(homeScore) + ", " + away + " " + std::to_string(awayScore);
    for (const auto& part : {minute, note})
        if (part) text += ". " + *part;
    return text;
}

} // namespace kobble::stage

KOBBLE_CODEC_DEFINE(kobble::stage::ScoreBug);
