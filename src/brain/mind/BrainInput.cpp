#include "brain/mind/BrainInput.hpp"

#include "core/codec/Json.hpp"

#include <type_traits>

KOBBLE_CODEC_DEFINE(kobble::brain::BrainInput);

namespace kobble::brain {

KOBBLE_OUTLINED_VARIANT_DEFINE(BrainInput);

std::optional<core::Uuid> BrainInput::petTarget() const {
    return std::visit(
        [](const auto& c) -> std::optional<core::Uuid> {
            using C = std::remove_cvref_t<decltype(c)>;
            // Cases about the world at large, or about several pets, concern none. An input that
            // names a pet only in passing (makeItUp, makePeace, endFarewell) still goes through.
            if constexpr (std::is_same_v<C, input::SetComfortPet>) {
                return c.pet;
            } else if constexpr (std::is_same_v<C, input::Pet> || std::is_same_v<C, input::Treat> ||
                                 std::is_same_v<C, input::PickUp> || std::is_same_v<C, input::Thrown> ||
                                 std::is_same_v<C, input::DragOffWork> || std::is_same_v<C, input::BoxTreat> ||
                                 std::is_same_v<C, input::BringOut> || std::is_same_v<C, input::SendHome> ||
                                 std::is_same_v<C, input::ChangeClothes> ||
                                 std::is_same_v<C, input::ComfortVisit> || std::is_same_v<C, input::LetOut> ||
                                 std::is_same_v<C, input::BeginFarewell> || std::is_same_v<C, input::WinBack> ||
                                 std::is_same_v<C, input::CareAnswered> || std::is_same_v<C, input::Rename> ||
                                 std::is_same_v<C, input::DressesThemselves>) {
                return c.pet;
            } else {
                return std::nullopt;
            }
        },
        asVariant());
}

} // namespace kobble::brain
