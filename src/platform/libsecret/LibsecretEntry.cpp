#include "platform/secrets/SecretServiceModule.hpp"

#include <libsecret/secret.h>
#include <memory>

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

struct PasswordDeleter {
    void operator()(gchar* text) const { secret_password_free(text); }
};

app::SecretLoad load(Item item) {
    GError* raw = nullptr;
    std::unique_ptr<gchar, PasswordDeleter> text(secret_password_lookup_sync(
        schema(), nullptr, &raw, "service", item.service.c_str(), "account", item.account.c_str(), nullptr));
    ErrorPtr error(raw);
    if (error) {
        return std::unexpected(app::SecretUnavailable{error->message});
    }
    if (!text) {
        return std::nullopt;
    }
    std::string value(text.get());
    if (!g_utf8_validate(value.data(), static_cast<gssize>(value.size()), nullptr)) {
        return std::nullopt;
    }
    return value;
}

bool save(Item item, const std::string& label, const std::string& text) {
    GError* raw = nullptr;
    const bool stored = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), text.c_str(), nullptr, &raw, "service",
        item.service.c_str(), "account", item.account.c_str(), nullptr);
    ErrorPtr error(raw);
    return stored && !error;
}

void clear(Item item) {
    GError* raw = nullptr;
    secret_password_clear_sync(schema(), nullptr, &raw, "service", item.service.c_str(), "account",
                               item.account.c_str(), nullptr);
    ErrorPtr error(raw);
}

constexpr Entry entry{.version = entryVersion, .load = &load, .save = &save, .clear = &clear};

} // namespace
} // namespace kobble::platform::secrets

extern "C" __attribute__((visibility("default"))) const kobble::platform::secrets::Entry*
kobble_secrets_entry() {
    return &kobble::platform::secrets::entry;
}
