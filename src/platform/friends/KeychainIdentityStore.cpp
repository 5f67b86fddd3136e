/*
 * Reads and writes the household's key and id as Secret Service items, each call building its item
 * handle anew from the service name, the account and the module. Reads go through `look`, which
 * keeps a keyring that failed apart from an item that is not there; writes go through `write`,
 * where no value means removal. The plain load and save forms wrap the reporting ones and give up
 * that extra answer.
 */
#include "platform/friends/KeychainIdentityStore.hpp"

#include <QString>

namespace kobble::platform::friends {
namespace {

using kobble::friends::IdentityRead;

// Stored ids are ours, but bytes that are not UTF-8 still read, with replacement characters.
IdentityRead<std::string> textOf(const IdentityRead<core::Bytes>& read) {
    // Unavailable has to be passed on first: past this line a missing value is reported as absent,
    // which a caller could take for a household that never registered.
    if (read.isUnavailable()) return IdentityRead<std::string>::unavailable();
    const auto bytes = read.value();
    if (!bytes) return IdentityRead<std::string>::absent();
    const QByteArray raw(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
    return IdentityRead<std::string>::found(QString::fromUtf8(raw).toStdString());
}

} // namespace

std::string KeychainIdentityStore::programService() {
    std::string service(SecretServiceStore::applicationId);
    return service.append(".friends");
}

KeychainIdentityStore::KeychainIdentityStore(std::string service, SecretServiceStore::Module module,
                                             std::string_view idAccount)
    : service_(std::move(service)), module_(module), idAccount_(idAccount) {}

SecretServiceStore KeychainIdentityStore::item(std::string_view account) const {
    // An account other than the two tested here gets the helpers' label, so a new account needs a
    // case of its own.
    const std::string label = account == keyAccount           ? "Kobble friends key"
                              : account == householdIDAccount ? "Kobble household id"
                                                              : "Kobble helpers' household id";
    return SecretServiceStore::forAccount(service_, std::string(account), label, module_);
}

IdentityRead<core::Bytes> KeychainIdentityStore::look(std::string_view account) const {
    auto loaded = item(account).loadBytes();
    // Two layers: an empty outer result is a failed read, an empty inner one is a keyring that
    // answered without an item.
    if (!loaded) return IdentityRead<core::Bytes>::unavailable();
    if (!*loaded) return IdentityRead<core::Bytes>::absent();
    return IdentityRead<core::Bytes>::found(std::move(**loaded));
}

bool KeychainIdentityStore::write(std::string_view account, const std::optional<core::Bytes>& bytes) {
    SecretServiceStore stored = item(account);
    return bytes ? stored.saveBytes(*bytes) : stored.remove();
}

std::optional<core::Bytes> KeychainIdentityStore::loadKey() const {
    return readKey().value();
}

void KeychainIdentityStore::saveKey(const std::optional<core::Bytes>& key) {
    // The plain form reports nothing; callers that must know use writeKey.
    (void)writeKey(key);
}

std::optional<std::string> KeychainIdentityStore::loadHouseholdID() const {
    return readHouseholdID().value();
}

void KeychainIdentityStore::saveHouseholdID(const std::optional<std::string>& id) {
    // The plain form reports nothing; callers that must know use writeHouseholdID.
    (void)writeHouseholdID(id);
}

IdentityRead<core::Bytes> KeychainIdentityStore::readKey() const {
    // The key sits under `keyAccount` whatever `idAccount_` is, so two stores on one service share
    // the key and keep separate ids. Writing none through either removes it for both.
    return look(keyAccount);
}

IdentityRead<std::string> KeychainIdentityStore::readHouseholdID() const {
    return textOf(look(idAccount_));
}

bool KeychainIdentityStore::writeKey(const std::optional<core::Bytes>& key) {
    return write(keyAccount, key);
}

bool KeychainIdentityStore::writeHouseholdID(const std::optional<std::string>& id) {
    // None has to reach `write` as none to delete the item; an empty string would be saved as zero
    // bytes instead.
    if (!id) return write(idAccount_, std::nullopt);
    return write(idAccount_, core::Bytes(id->begin(), id->end()));
}

} // namespace kobble::platform::friends
