#pragma once

#include "core/Ed25519.hpp"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace kobble::service::program {

// The operator's signing keys: sender passes, look passes, and the status documents and packs.
// Each lives in a file of its own, readable by the operator alone.
struct OperatorKeys {
    core::ed25519::KeyPair deliveryPass;
    core::ed25519::KeyPair lookPass;
    core::ed25519::KeyPair status;

    static constexpr std::string_view deliveryPassFile = "delivery-pass.key";
    static constexpr std::string_view lookPassFile = "look-pass.key";
    static constexpr std::string_view statusFile = "status.key";

    // Makes new keys in the folder; refuses when any key file is already there, so no key a
    // service has handed out is lost.
    [[nodiscard]] static std::expected<OperatorKeys, std::string> make(const std::filesystem::path& folder);
    [[nodiscard]] static std::expected<OperatorKeys, std::string> load(const std::filesystem::path& folder);
    // Whether the folder holds every key file: a whole set made before, to be read, not made again.
    [[nodiscard]] static bool heldIn(const std::filesystem::path& folder);

    // The lines of a household's config.json that name this service and its keys.
    [[nodiscard]] std::string configLines(std::string_view baseUrl) const;
};

} // namespace kobble::service::program
