#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

// The secret keeper did not answer (no Secret Service on the session bus, a locked or refused
// collection). Different from "no secret stored": the caller must not treat it as empty.
struct [[nodiscard]] SecretUnavailable {
    std::string reason;
};

// The stored text, none when nothing is stored, or why the keeper could not be asked.
using SecretLoad = std::expected<std::optional<std::string>, SecretUnavailable>;

// One small secret text that must outlive the process but never sit in a file of ours.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    [[nodiscard]] virtual SecretLoad load() const = 0;
    // Stores the text in place of any earlier one; true when it was stored.
    virtual bool save(std::string_view text) = 0;
    virtual void clear() = 0;
};

} // namespace kobble::app
