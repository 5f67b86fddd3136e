#pragma once

#include "app/secrets/SecretStore.hpp"
#include "platform/secrets/SecretServiceModule.hpp"

#include <cstdint>
#include <span>
#include <string>

namespace kobble::platform {

// A secret in the desktop's Secret Service (GNOME Keyring, KWallet), one item per store, found
// by its service and account attributes. Every call is a blocking round trip on the session bus:
// call it off the main thread. The keyring is reached through the libsecret module, loaded with
// the first call; without it the keyring is unavailable, as on a desktop without one. A locked
// collection is unavailable too, never empty.
class SecretServiceStore final : public app::SecretStore {
public:
    // The module's entry, none when it cannot be loaded.
    using Module = const secrets::Entry* (*)();
    // The module built with the program, loaded once and kept.
    static const secrets::Entry* programModule();

    // service: the application id, "." and the store's name; account: the name.
    SecretServiceStore(std::string_view name, std::string label, Module module = &programModule);
    // One of several accounts under a service they share.
    static SecretServiceStore forAccount(std::string service, std::string account, std::string label,
                                         Module module = &programModule);

    [[nodiscard]] app::SecretLoad load() const override;
    bool save(std::string_view text) override;
    void clear() override;

    // The secret as raw bytes (content type "application/octet-stream"), any bytes at all.
    [[nodiscard]] secrets::BytesLoad loadBytes() const;
    // True when stored, in place of any earlier secret of the item.
    [[nodiscard]] bool saveBytes(std::span<const std::uint8_t> bytes);
    // True when no item is left, also when there was none; false when the keyring could not be asked.
    [[nodiscard]] bool remove();

    const std::string& service() const { return service_; }
    const std::string& account() const { return account_; }
    const std::string& label() const { return label_; }

    static constexpr std::string_view applicationId = "app.kobble";

private:
    SecretServiceStore(std::string service, std::string account, std::string label, Module module);

    std::string service_;
    std::string account_;
    std::string label_;
    Module module_;
};

} // namespace kobble::platform
