#pragma once

#include "friends/keys/DeliverySecurityStore.hpp"
#include "platform/secrets/SecretServiceStore.hpp"

#include <string>
#include <string_view>

namespace kobble::platform {

// The delivery key document in the desktop's keyring, as one binary item of `service` under the
// account "delivery.e2e.v2": a local collection, readable while it is unlocked, never written to a
// file of ours. A locked or refused keyring, or none on the bus, is `unavailable`, never "nothing
// stored". Every call is a blocking round trip on the session bus: call it off the main thread.
class KeychainDeliverySecurityStore final : public kobble::friends::DeliverySecurityStore {
public:
    static constexpr std::string_view account = "delivery.e2e.v2";

    explicit KeychainDeliverySecurityStore(
        std::string service, SecretServiceStore::Module module = &SecretServiceStore::programModule);

    [[nodiscard]] kobble::friends::DeliveryDocumentLoad load() const override;
    [[nodiscard]] std::expected<void, kobble::friends::DeliveryKeyStoreError>
    save(const std::optional<std::string>& document) override;

    const std::string& service() const { return item_.service(); }

private:
    SecretServiceStore item_;
};

} // namespace kobble::platform
