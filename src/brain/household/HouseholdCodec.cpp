// The household's codec, the brain's largest: it reads and writes every record of the household.
// Kept apart from Household.cpp so the household's own members compile without the JSON library.
#include "brain/household/Household.hpp"

#include "core/codec/Json.hpp"

namespace kobble::brain {

std::expected<std::string, core::EncodeError> encodeHousehold(const Household& household) {
    return core::encodeText(household);
}

std::expected<Household, core::DecodeError> decodeHousehold(std::string_view json) {
    return core::decodeText<Household>(json);
}

} // namespace kobble::brain

KOBBLE_CODEC_DEFINE(kobble::brain::Household);
