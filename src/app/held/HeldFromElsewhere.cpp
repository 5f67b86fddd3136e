#include "app/held/LiveHeldItems.hpp"

#include "app/held/ClipboardReader.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"

#include <filesystem>

namespace kobble::app {

HeldItems::Held LiveHeldItems::holdSelection(const std::vector<std::string>& files) {
    const auto pet = freePet(); // with none free, the first pet out says its paws are full
    if (!pet) return std::unexpected(content::L("No pet is free to hold it right now."));
    ClipboardContent offered;
    if (files.empty()) {
        offered = parts_.clipboard->readSelection();
    } else {
        offered.files = files;
        // No pet is asked to hold what is not there: the caller learns which file is missing.
        const auto found = std::ranges::find_if(files, [](const std::string& path) {
            std::error_code error;
            return std::filesystem::exists(path, error);
        });
        if (found == files.end()) return std::unexpected(content::L("Can't find {file}.", {{"file", files.front()}}));
    }
    // The pet says itself why it took nothing.
    if (!holdDropped(*pet, offered)) {
        if (offered == ClipboardContent{}) return std::unexpected(content::L("Nothing is selected, so there is nothing to hold."));
        return std::unexpected(content::L("{pet} couldn't hold that.", {{"pet", nameOf(*pet)}}));
    }
    return nameOf(*pet);
}

bool LiveHeldItems::holdDropped(const core::Uuid& pet, const ClipboardContent& offered) {
    if (!canHold(pet)) return false;
    ClipboardContent content = offered;
    // Files named by another program may be gone already, or never have been there.
    std::erase_if(content.files, [](const std::string& path) {
        std::error_code error;
        return !std::filesystem::exists(path, error);
    });
    const bool namedFiles = !offered.files.empty();
    if (namedFiles && content.files.empty()) content = {};
    const auto reading = clipboard::read(content, pet, doors_.clock.now());
    if (const auto* made = std::get_if<HeldItem>(&reading)) {
        hold(*made);
        slots_.life->completeStarter(StarterTask::hold);
        return true;
    }
    slots_.stage->speak(pet, std::holds_alternative<clipboard::Concealed>(reading) ? "held.private" : "held.cant");
    return false;
}

} // namespace kobble::app
