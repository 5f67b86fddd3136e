#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::versiongate {

// The user defaults, where the gate keeps the last status body of each kind that verified.
class Defaults {
public:
    virtual ~Defaults();
    // The bytes `key` holds, valid until the next write.
    virtual std::optional<std::string_view> read(std::string_view key) const = 0;
    // Replaces what `key` held.
    virtual void write(std::string_view key, std::string_view bytes) = 0;
};

// Defaults that last as long as the process: for a program without a settings folder.
class MemoryDefaults final : public Defaults {
public:
    ~MemoryDefaults() override;
    std::optional<std::string_view> read(std::string_view key) const override;
    void write(std::string_view key, std::string_view bytes) override;

private:
    std::map<std::string, std::string, std::less<>> entries_;
};

} // namespace kobble::versiongate
