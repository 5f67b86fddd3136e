#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

namespace kobble::service::store {

// Copies the store in `folder` to `target` while the service runs: one read of the whole store
// as it stands, written out compact, which writes in the meantime do not restart. The copy is
// checked (sound, of the same schema) before it takes the target's name, so a failed backup
// leaves an earlier one there as it was. Answers how many households the copy holds.
[[nodiscard]] std::expected<std::int64_t, std::string> backUpStore(const std::filesystem::path& folder,
                                                                   const std::filesystem::path& target);

} // namespace kobble::service::store
