#pragma once

#include "content/packs/PackStore.hpp"
#include "platform/launch/ContentLocation.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// The packs kept in "Packs" of the application's data folder, checked with the packs key.
content::PackStore installedPacks(const std::optional<core::ed25519::PublicKey>& key);
// The program's own content in English, read again from its folder: what every pack is checked against.
content::PackStore::TrialContent trialContent(const std::filesystem::path& contentFolder);
// Merges the installed packs that run on this version into the loaded content, once the
// application's translations are set; gives their labels.
std::vector<std::string> applyInstalledPacks(LoadedContent& content, const content::PackStore& store);

} // namespace kobble::platform
