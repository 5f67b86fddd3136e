#pragma once

#include "friends/client/IdentityStore.hpp"
#include "platform/secrets/SecretServiceStore.hpp"

#include <string>
#include <string_view>

namespace kobble::platform::friends {

// The household's friends identity in the desktop's Secret Service: two items under one service,
// the key's 32 raw bytes as a binary secret and the household id as its text. The helpers'
// registration keeps its id in an item of its own beside the same key (see `HelperSigner`). A locked or refused
// keyring, or none on the bus, reads as unavailable, never as absent. Every call is a blocking
// round trip on the session bus: call it off the main thread.
class KeychainIdentityStore final : public kobble::friends::IdentityStore {
public:
    static constexpr std::string_view keyAccount = "friends.key";
    static constexpr std::string_view householdIDAccount = "friends.id";
    static constexpr std::string_view helpersIDAccount = "helpers.id";
    // The program's service: its application id and ".friends".
    static std::string programService();

    // `idAccount`: the item of the household id, the Friends one or the helpers'.
    explicit KeychainIdentityStore(std::string service = programService(),
                                   SecretServiceStore::Module module = &SecretServiceStore::programModule,
                                   std::string_view idAccount = householdIDAccount);

    std::optional<core::Bytes> loadKey() const override;
    void saveKey(const std::optional<core::Bytes>& key) override;
    std::optional<std::string> loadHouseholdID() const override;
    void saveHouseholdID(const std::optional<std::string>& id) override;

    kobble::friends::IdentityRead<core::Bytes> readKey() const override;
    kobble::friends::IdentityRead<std::string> readHouseholdID() const override;
    [[nodiscard]] bool writeKey(const std::optional<core::Bytes>& key) override;
    [[nodiscard]] bool writeHouseholdID(const std::optional<std::string>& id) override;

    const std::string& service() const { return service_; }

private:
    SecretServiceStore item(std::string_view account) const;
    kobble::friends::IdentityRead<core::Bytes> look(std::string_view account) const;
    // None deletes the item; an existing item is replaced in place, never doubled.
    bool write(std::string_view account, const std::optional<core::Bytes>& bytes);

    std::string service_;
    SecretServiceStore::Module module_;
    std::string idAccount_;
};

} // namespace kobble::platform::friends
