#include "platform/secrets/SecretServiceModule.hpp"

#include <libsecret/secret.h>
#include <memory>
#include <optional>

namespace kobble::platform::secrets {
namespace {

const SecretSchema* schema() {
    static const SecretSchema kSchema = {
        "app.kobble.Secret",
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &kSchema;
}

struct ErrorDeleter {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorDeleter>;

struct ItemsDeleter {
    void operator()(GList* items) const { g_list_free_full(items, g_object_unref); }
};
using Items = std::unique_ptr<GList, ItemsDeleter>;

struct TableDeleter {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};

struct ValueDeleter {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
using ValuePtr = std::unique_ptr<SecretValue, ValueDeleter>;

struct ObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};

using ServicePtr = std::unique_ptr<SecretService, ObjectDeleter>;

// The session's Secret Service with its default collection, where our items go, unlocked; or why
// the keyring cannot be used now. Unlocking asks the desktop for a prompt, which a call in the
// background must not raise, so nothing here ever unlocks.
std::expected<ServicePtr, app::SecretUnavailable> service() {
    GError* raw = nullptr;
    ServicePtr service(secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &raw));
    ErrorPtr error(raw);
    if (error) return std::unexpected(app::SecretUnavailable{error->message});
    const std::unique_ptr<SecretCollection, ObjectDeleter> collection(secret_collection_for_alias_sync(
        service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &raw));
    error.reset(raw);
    if (error) return std::unexpected(app::SecretUnavailable{error->message});
    if (collection && secret_collection_get_locked(collection.get())) {
        return std::unexpected(app::SecretUnavailable{"the keyring is locked"});
    }
    return service;
}

// Every item with the two attributes, or why they cannot be had. An item in a locked collection
// makes the keyring unavailable rather than the item absent.
std::expected<Items, app::SecretUnavailable> search(Item item, bool withSecrets) {
    auto keyring = service();
    if (!keyring) return std::unexpected(std::move(keyring.error()));
    const std::unique_ptr<GHashTable, TableDeleter> attributes(secret_attributes_build(
        schema(), "service", item.service.c_str(), "account", item.account.c_str(), nullptr));
    const auto flags =
        static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | (withSecrets ? SECRET_SEARCH_LOAD_SECRETS : 0));
    GError* raw = nullptr;
    Items found(secret_service_search_sync(keyring->get(), schema(), attributes.get(), flags, nullptr, &raw));
    const ErrorPtr error(raw);
    if (error) return std::unexpected(app::SecretUnavailable{error->message});
    for (const GList* at = found.get(); at != nullptr; at = at->next) {
        if (secret_item_get_locked(SECRET_ITEM(at->data))) {
            return std::unexpected(app::SecretUnavailable{"the keyring is locked"});
        }
    }
    return found;
}

BytesLoad loadBytes(Item item) {
    auto found = search(item, true);
    if (!found) return std::unexpected(std::move(found.error()));
    if (!*found) return std::nullopt;
    const ValuePtr value(secret_item_get_secret(SECRET_ITEM(found->get()->data)));
    if (!value) return std::unexpected(app::SecretUnavailable{"the keyring gave no secret"});
    gsize length = 0;
    const auto* data = reinterpret_cast<const std::uint8_t*>(secret_value_get(value.get(), &length));
    return std::vector<std::uint8_t>(data, data + length);
}

app::SecretLoad load(Item item) {
    auto bytes = loadBytes(item);
    if (!bytes) return std::unexpected(std::move(bytes.error()));
    if (!*bytes) return std::nullopt;
    std::string text((*bytes)->begin(), (*bytes)->end());
    // A text that is not UTF-8 (or holds a NUL) was not stored by us: it reads as nothing.
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return std::nullopt;
    return text;
}

// Stores in the default collection, in place of the item with the same attributes.
bool store(Item item, const std::string& label, SecretValue* value) {
    if (!service()) return false;
    GError* raw = nullptr;
    const bool stored = secret_password_store_binary_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, nullptr, &raw, "service",
        item.service.c_str(), "account", item.account.c_str(), nullptr);
    const ErrorPtr error(raw);
    return stored && !error;
}

bool save(Item item, const std::string& label, const std::string& text) {
    const ValuePtr value(secret_value_new(text.data(), static_cast<gssize>(text.size()), "text/plain"));
    return store(item, label, value.get());
}

bool saveBytes(Item item, const std::string& label, std::span<const std::uint8_t> bytes) {
    // An empty span may have no data at all; libsecret wants a pointer either way.
    const auto* data = bytes.empty() ? "" : reinterpret_cast<const gchar*>(bytes.data());
    const ValuePtr value(
        secret_value_new(data, static_cast<gssize>(bytes.size()), "application/octet-stream"));
    return store(item, label, value.get());
}

bool clear(Item item) {
    const auto found = search(item, false);
    if (!found) return false;
    for (const GList* at = found->get(); at != nullptr; at = at->next) {
        GError* raw = nullptr;
        const bool deleted = secret_item_delete_sync(SECRET_ITEM(at->data), nullptr, &raw);
        const ErrorPtr error(raw);
        if (!deleted || error) return false;
    }
    return true;
}

constexpr Entry entry{.version = entryVersion,
                      .load = &load,
                      .save = &save,
                      .clear = &clear,
                      .loadBytes = &loadBytes,
                      .saveBytes = &saveBytes};

} // namespace
} // namespace kobble::platform::secrets

extern "C" __attribute__((visibility("default"))) const kobble::platform::secrets::Entry*
kobble_secrets_entry() {
    return &kobble::platform::secrets::entry;
}
