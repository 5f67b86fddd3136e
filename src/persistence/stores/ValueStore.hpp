/*
 * Declares a store of text values by key, with typed access layered on top as templates: codable
 * decodes what get returns, and setCodable encodes before it calls set.
 */
#pragma once

#include "core/codec/Codec.hpp"
#include "persistence/database/StoreError.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::persistence {

class DatabaseWriter;

// Key-value records: whole records as JSON text under a key.
class ValueStore {
public:
    explicit ValueStore(DatabaseWriter& writer) : writer_(writer) {}

    [[nodiscard]] Result<std::optional<std::string>> get(std::string_view key);
    // No value deletes the key.
    [[nodiscard]] Result<void> set(const std::optional<std::string>& value, std::string_view key);
    template <class T>
    [[nodiscard]] Result<std::optional<T>> codable(std::string_view key);
    template <class T>
    [[nodiscard]] Result<void> setCodable(const std::optional<T>& value, std::string_view key);

private:
    // Held by reference, so the writer must outlive the store.
    DatabaseWriter& writer_;
};

template <class T>
Result<std::optional<T>> ValueStore::codable(std::string_view key) {
    auto text = get(key);
    if (!text) return std::unexpected(std::move(text.error()));
    // An absent key is an empty optional, while text that does not decode as T is an error and
    // stays stored.
    if (!*text) return std::optional<T>{};
    auto decoded = core::decodeText<T>(**text);
    if (!decoded) return std::unexpected(StoreError(std::move(decoded.error())));
    return std::optional<T>(*std::move(decoded));
}

template <class T>
Result<void> ValueStore::setCodable(const std::optional<T>& value, std::string_view key) {
    if (!value) return set(std::nullopt, key);
    // Encoding comes before the write, so a value that cannot be encoded leaves the key's earlier
    // text in place.
    auto text = core::encodeText(*value);
    if (!text) return std::unexpected(StoreError(std::move(text.error())));
    return set(*std::move(text), key);
}

} // namespace kobble::persistence
