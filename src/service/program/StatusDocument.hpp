#pragma once

#include "core/Ed25519.hpp"

#include <expected>
#include <filesystem>
#include <string>

namespace kobble::service::program {

// The status document households read at start: the operator's version policy, service switches
// and look-around revocations, each a JSON file of the folder ("policy.json", "switches.json",
// "lookRevoked.json", any of them), signed here with the status key. Each must say when it was
// issued: a household keeps the newest it has seen, and a document without the time would pass
// for newer than any.
[[nodiscard]] std::expected<std::string, std::string> signedStatus(const std::filesystem::path& folder,
                                                                   const core::ed25519::PrivateKey& key);

} // namespace kobble::service::program
