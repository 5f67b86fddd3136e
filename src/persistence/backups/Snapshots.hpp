#pragma once

#include "persistence/database/StoreError.hpp"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kobble::persistence {

class DatabaseWriter;

// Consistent copies of the database, plain or sealed, for backups.
class Snapshots {
public:
    explicit Snapshots(DatabaseWriter& writer) : writer_(writer) {}

    // A copy written to `target` (whose folder must exist), replacing any file there whole; on
    // failure the target is as it was.
    [[nodiscard]] Result<void> write(const std::filesystem::path& target);
    // The same, sealed with the password; the plain copy never outlives the call.
    [[nodiscard]] Result<void> writeSealed(const std::filesystem::path& target, std::string_view password);
    // The same with the given PBKDF2 round count, within the bounds `Sealed::open` accepts (tests
    // seal with the least of them; backups take `Sealed::rounds`).
    [[nodiscard]] Result<void> writeSealed(const std::filesystem::path& target, std::string_view password,
                                           std::uint32_t rounds);

private:
    DatabaseWriter& writer_;
};

} // namespace kobble::persistence
