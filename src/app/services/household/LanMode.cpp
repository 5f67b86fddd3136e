#include "app/services/household/LanMode.hpp"

#include "content/text/Localization.hpp"
#include "persistence/stores/NoteRecord.hpp"
#include "stage/types/StagePet.hpp"

namespace kobble::app {
namespace {

FriendsOutcome lanModeOff(std::string title) {
    return {.title = std::move(title),
            .detail = content::L("LAN Mode is off. Turn it on in Nearby to send.")};
}

} // namespace

// Without a friends service there is no friends identity for LAN Mode to be seen by.
void LanMode::startNearby(Refusal done) { done(content::L("Join Friends first.")); }
void LanMode::deliverNearby(const NearbySaid& /*said*/, const NearbyPeer& /*to*/, Outcome done) {
    done(lanModeOff(content::L("Not sent")));
}
void LanMode::inviteNearby(const NearbyPeer& /*to*/, Outcome done) {
    done(lanModeOff(content::L("Not sent")));
}
void LanMode::reportNearby(const NearbyPeer& /*peer*/, const std::string& /*reason*/, Outcome done) {
    done(lanModeOff(content::L("Not reported")));
}
std::optional<stage::StagePet> LanMode::nearbyCourierPet() const { return std::nullopt; }
std::vector<persistence::NoteRecord> LanMode::noteThread(const std::string& /*friendID*/) const { return {}; }
void LanMode::sendNote(const std::string& /*text*/, const std::string& /*friendID*/, Outcome done) {
    done(lanModeOff(content::L("Not sent")));
}
void LanMode::resendNote(const core::Uuid& /*note*/, const std::string& /*friendID*/, Outcome done) {
    done(lanModeOff(content::L("Not sent")));
}

} // namespace kobble::app
