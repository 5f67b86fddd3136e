#pragma once

#include "persistence/database/StoreError.hpp"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// File operations of backups and restores. Every file they create is readable by the user alone
// from the moment it exists.
namespace kobble::persistence::detail {

// The error of the current errno, or EIO when it holds none.
std::error_code lastError();

// Reads a whole file; a file larger than `limit` bytes is refused (EFBIG) before it is read.
[[nodiscard]] Result<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path, std::uintmax_t limit);

// Up to the first `count` bytes of a file.
[[nodiscard]] Result<std::vector<std::uint8_t>> readPrefix(const std::filesystem::path& path, std::size_t count);

// Creates a new, empty file with mode 0600; fails when the path exists.
[[nodiscard]] Result<void> createPrivateFile(const std::filesystem::path& path);

// Writes a new file with mode 0600 and flushes it to the disk; fails when the path exists.
[[nodiscard]] Result<void> writePrivateFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Replaces `target` whole: writes a hidden temporary file beside it, flushes it and renames it on.
[[nodiscard]] Result<void> writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// Makes a folder (with its parents) and gives it mode 0700 when it is new.
[[nodiscard]] Result<void> makePrivateFolder(const std::filesystem::path& folder);

// A new folder of our own with mode 0700 under the system's temporary folder, removed with its
// files when the value goes.
class PrivateTempFolder {
public:
    [[nodiscard]] static Result<PrivateTempFolder> make(std::string_view prefix);
    ~PrivateTempFolder();
    PrivateTempFolder(PrivateTempFolder&& other) noexcept;
    PrivateTempFolder& operator=(PrivateTempFolder&&) = delete;
    PrivateTempFolder(const PrivateTempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    explicit PrivateTempFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

// A sibling of `file` in its folder: the folder + `prefix` + a new UUID + `suffix`.
std::filesystem::path siblingPath(const std::filesystem::path& file, std::string_view prefix, std::string_view suffix);

} // namespace kobble::persistence::detail

namespace kobble::persistence::detail {

// Copies a file byte for byte into a new file with mode 0600; fails when the target exists.
[[nodiscard]] Result<void> copyFilePrivately(const std::filesystem::path& from, const std::filesystem::path& to);

// Seals a plain database file with the password into a new file with mode 0600; fails when the
// target exists.
[[nodiscard]] Result<void> sealFile(const std::filesystem::path& plain, const std::filesystem::path& sealed,
                                    std::string_view password, std::uint32_t rounds);

} // namespace kobble::persistence::detail
