#include "platform/launch/LoginItem.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

namespace kobble::platform {

namespace {

// Desktop entry values escape the backslash, and the Exec key quotes an argument with spaces.
std::string execValue(const std::string& program) {
    std::string quoted;
    for (const char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    const std::string value = program.find_first_of(" \t\"'`$\\") == std::string::npos ? program : '"' + quoted + '"';
    std::string escaped;
    for (const char c : value) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

bool hiddenIn(std::istream& entry) {
    std::string line;
    while (std::getline(entry, line)) {
        if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false") return true;
    }
    return false;
}

} // namespace

LoginItem::LoginItem(std::filesystem::path folder, std::string program)
    : entry_(std::move(folder) / "kobble.desktop"), program_(std::move(program)) {}

std::filesystem::path LoginItem::userFolder(const char* configHome, const char* home) {
    // The convention ignores a relative XDG_CONFIG_HOME.
    if (configHome && *configHome == '/') return std::filesystem::path(configHome) / "autostart";
    if (home && *home) return std::filesystem::path(home) / ".config" / "autostart";
    return {};
}

bool LoginItem::enabled() const {
    std::ifstream entry(entry_);
    return entry && !hiddenIn(entry);
}

std::expected<void, std::string> LoginItem::set(bool open) const {
    std::error_code error;
    if (!open) {
        std::filesystem::remove(entry_, error);
        if (error) return std::unexpected("Could not remove " + entry_.string() + ": " + error.message());
        return {};
    }
    std::filesystem::create_directories(entry_.parent_path(), error);
    if (error) return std::unexpected("Could not make " + entry_.parent_path().string() + ": " + error.message());
    std::ostringstream text;
    text << "[Desktop Entry]\nType=Application\nName=Kobble\nExec=" << execValue(program_)
         << "\nX-GNOME-Autostart-enabled=true\nNoDisplay=true\n";
    // Written aside and moved in, so a full disk never leaves half an entry behind.
    const auto partial = std::filesystem::path(entry_).concat(".partial");
    {
        std::ofstream out(partial, std::ios::trunc);
        out << text.str();
        if (!out.flush()) {
            std::filesystem::remove(partial, error);
            return std::unexpected("Could not write " + entry_.string());
        }
    }
    std::filesystem::rename(partial, entry_, error);
    if (error) return std::unexpected("Could not write " + entry_.string() + ": " + error.message());
    return {};
}

} // namespace kobble::platform
