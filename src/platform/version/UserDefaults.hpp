#pragma once

#include "core/codec/Codec.hpp"
#include "versiongate/Defaults.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace kobble::platform {

// The user defaults: a small JSON object of texts by key in the settings folder, read once and
// written through whole on every change, so a crash leaves the old file or the new one.
class UserDefaults final : public versiongate::Defaults {
public:
    static constexpr const char* fileName = "defaults.json";
    // Far above the three status bodies it holds; a larger file reads as empty.
    static constexpr std::uintmax_t largestFile = 4 * 1024 * 1024;

    explicit UserDefaults(std::filesystem::path file);
    ~UserDefaults() override;

    // A key whose value is not a text reads as absent.
    std::optional<std::string_view> read(std::string_view key) const override;
    // Bytes that are not UTF-8 are not kept: the file could not hold them.
    void write(std::string_view key, std::string_view bytes) override;

private:
    void save() const;

    std::filesystem::path file_;
    std::unique_ptr<core::Json> entries_; // always an object
};

} // namespace kobble::platform
