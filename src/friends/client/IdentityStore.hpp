#pragma once

#include "core/text/Base64.hpp"

#include <optional>
#include <string>
#include <variant>

namespace kobble::friends {

// The result of reading one identity item.
template <class Value>
class IdentityRead {
public:
    struct Found {
        Value value;
        bool operator==(const Found&) const = default;
    };
    // The store holds no such item: a fresh household, or one that was deleted.
    struct Absent {
        bool operator==(const Absent&) const = default;
    };
    // The store could not be read (a locked keyring, a refused request, no keyring at all). The
    // item may well exist: never treat this as absent, never make a new identity over it.
    struct Unavailable {
        bool operator==(const Unavailable&) const = default;
    };

    IdentityRead(Found found) : case_(std::move(found)) {}
    IdentityRead(Absent absent) : case_(absent) {}
    IdentityRead(Unavailable unavailable) : case_(unavailable) {}

    static IdentityRead found(Value value) { return Found{std::move(value)}; }
    static IdentityRead absent() { return Absent{}; }
    static IdentityRead unavailable() { return Unavailable{}; }

    // The value when found; none for both other cases.
    std::optional<Value> value() const {
        if (const auto* f = std::get_if<Found>(&case_)) return f->value;
        return std::nullopt;
    }
    bool isAbsent() const { return std::holds_alternative<Absent>(case_); }
    bool isUnavailable() const { return std::holds_alternative<Unavailable>(case_); }

    bool operator==(const IdentityRead&) const = default;

private:
    std::variant<Found, Absent, Unavailable> case_;
};

// Where the household's key (the 32 raw bytes of its Ed25519 private key) and the household id
// the service issued are kept. A store may implement only the first four operations: the others
// then read every missing item as absent and report every write as done.
class IdentityStore {
public:
    virtual ~IdentityStore();

    virtual std::optional<core::Bytes> loadKey() const = 0;
    // None deletes the item.
    virtual void saveKey(const std::optional<core::Bytes>& key) = 0;
    virtual std::optional<std::string> loadHouseholdID() const = 0;
    virtual void saveHouseholdID(const std::optional<std::string>& id) = 0;

    virtual IdentityRead<core::Bytes> readKey() const;
    virtual IdentityRead<std::string> readHouseholdID() const;
    // True when the item was stored (or deleted).
    [[nodiscard]] virtual bool writeKey(const std::optional<core::Bytes>& key);
    [[nodiscard]] virtual bool writeHouseholdID(const std::optional<std::string>& id);
};

} // namespace kobble::friends
