#include "stage/kits/FlightKitPick.hpp"

namespace kobble::stage {

scene::FlightKit pickFlightKit(const StagePet& pet, std::int64_t day) {
    if (pet.kind == core::Kind::duck) return scene::FlightKit::wings;
    if (pet.kind == core::Kind::penguin) return scene::FlightKit::jetpack;
    std::int64_t h = day;
    // The id's text is ASCII: each byte is one scalar.
    for (const char c : pet.id.text()) h = (h * 31 + static_cast<unsigned char>(c)) % 65536;
    const auto index = static_cast<std::size_t>(((h % 4) + 4) % 4);
    return scene::acrossKits[index];
}

} // namespace kobble::stage
