#pragma once

#include "core/codec/DecodeError.hpp"
#include "core/Ed25519.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::content {

// Where the service lives and the public keys it signs with. Read once at start-up from
// "config.json" (see `load` for where); no address or key is built in, so a key that is missing or
// empty turns off every feature that needs it.
class AppConfig {
public:
    struct Loaded;

    static constexpr std::string_view fileName = "config.json";
    // A few addresses and keys; a file larger than this is not one.
    static constexpr std::uintmax_t maxBytes = 64 * 1024;

    static constexpr std::string_view domainKey = "KLDomain";
    static constexpr std::string_view friendsAPIKey = "KLFriendsAPI";
    static constexpr std::string_view pingHostKey = "KLPingHost";
    static constexpr std::string_view packsKeyKey = "KLPacksKey";
    static constexpr std::string_view deliveryPassKeyKey = "KLDeliveryPassKey";
    static constexpr std::string_view lookAroundPassKeyKey = "KLLookAroundPassKey";

    // The user's own file, "config.json" in `userFolder` (~/.config/Kobble), when there is one, else
    // the one in the folder that holds the content folder (a checkout's root, or beside an
    // installed program's content, which its user may not be able to write). The file found is
    // read whole and the other never: keys of two files could name two different services. No
    // file means nothing is configured. A file that cannot be read or is not one JSON object is
    // an error, so a broken install is not mistaken for a deliberate one.
    [[nodiscard]] static std::expected<Loaded, core::DecodeError> load(const std::filesystem::path& contentDirectory,
                                                                       const std::optional<std::filesystem::path>& userFolder);
    // The file in the folder that holds the content folder.
    [[nodiscard]] static std::filesystem::path besideContent(const std::filesystem::path& contentDirectory);
    // A config file named outright; none there means nothing is configured.
    [[nodiscard]] static std::expected<AppConfig, core::DecodeError> read(const std::filesystem::path& file);
    [[nodiscard]] static std::expected<AppConfig, core::DecodeError> parse(std::string_view jsonText);

    // The text under `key`; none when it is missing, empty or not a string.
    std::optional<std::string> info(std::string_view key) const;

    std::optional<std::string> domain() const { return info(domainKey); }
    std::optional<std::string> friendsAPI() const { return info(friendsAPIKey); } // the service's base URL
    std::optional<std::string> pingHost() const { return info(pingHostKey); }

    // The web links of the product's site, from `domain`.
    std::optional<std::string> websiteURL() const;
    std::optional<std::string> supportURL() const;
    std::optional<std::string> privacyURL() const;
    std::optional<std::string> shareLink() const;

    // Ed25519 public keys, written as standard base64 of their 32 bytes; anything else counts as
    // absent.
    std::optional<core::ed25519::PublicKey> packsKey() const { return publicKey(packsKeyKey); }
    std::optional<core::ed25519::PublicKey> deliveryPassKey() const { return publicKey(deliveryPassKeyKey); }
    std::optional<core::ed25519::PublicKey> lookAroundPassKey() const {
        return publicKey(lookAroundPassKeyKey);
    }

private:
    std::optional<core::ed25519::PublicKey> publicKey(std::string_view key) const;
    std::optional<std::string> link(std::string_view path) const;

    std::map<std::string, std::string, std::less<>> values_;
};

struct AppConfig::Loaded {
    AppConfig config;
    std::optional<std::filesystem::path> file; // the one read; none when neither place has one
};

} // namespace kobble::content
