#pragma once

#include <cstdlib>
#include <expected>
#include <filesystem>
#include <string>

namespace kobble::platform {

// Opening at login, as the freedesktop autostart convention has it: a kobble.desktop entry in the
// user's autostart folder that the session starts at login. The entry is the only record; nothing
// is kept in the settings.
class LoginItem {
public:
    // `folder` is the autostart folder; `program` the command the session runs.
    LoginItem(std::filesystem::path folder, std::string program);

    // $XDG_CONFIG_HOME/autostart, else ~/.config/autostart; empty when neither is set.
    static std::filesystem::path userFolder(const char* configHome = std::getenv("XDG_CONFIG_HOME"),
                                            const char* home = std::getenv("HOME"));

    // The entry is there and not hidden.
    [[nodiscard]] bool enabled() const;
    // Writes or removes the entry; the sentence to log when the folder refuses.
    [[nodiscard]] std::expected<void, std::string> set(bool open) const;

    const std::filesystem::path& entry() const { return entry_; }

private:
    std::filesystem::path entry_;
    std::string program_;
};

} // namespace kobble::platform
