#include "platform/secrets/SecretServiceStore.hpp"

#include <libsecret/secret.h>

#include <memory>

namespace kobble::platform {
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
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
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

} // namespace

SecretServiceStore::SecretServiceStore(std::string_view name, std::string label)
    : service_(std::string(applicationId) + "." + std::string(name)), account_(name), label_(std::move(label)) {}

app::SecretLoad SecretServiceStore::load() const {
    GError* raw = nullptr;
    std::unique_ptr<gchar, PasswordDeleter> text(secret_password_lookup_sync(
        schema(), nullptr, &raw, "service", service_.c_str(), "account", account_.c_str(), nullptr));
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

bool SecretServiceStore::save(std::string_view text) {
    // The keeper takes C strings: a text with a NUL byte could not be stored exactly.
    if (text.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::string value(text);
    GError* raw = nullptr;
    const bool stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label_.c_str(),
                                                   value.c_str(), nullptr, &raw, "service", service_.c_str(),
                                                   "account", account_.c_str(), nullptr);
    ErrorPtr error(raw);
    return stored && !error;
}

void SecretServiceStore::clear() {
    GError* raw = nullptr;
    secret_password_clear_sync(schema(), nullptr, &raw, "service", service_.c_str(), "account", account_.c_str(),
                               nullptr);
    ErrorPtr error(raw);
}

} // namespace kobble::platform
