#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace kobble::core::debug {

// Where debug pictures and dumps go: one folder of the program's data folder, open to the user
// alone, made on first use. A name that would reach outside it, or a folder that is a link, somebody
// else's or open to others, is refused rather than written through.
class DebugFolder {
public:
    // Under the program's data folder ("<data>/debug").
    DebugFolder();
    explicit DebugFolder(std::filesystem::path folder);

    // The file `name` names in the folder, which is made (mode 0700) if it is missing. A name is
    // lower-case letters, digits and '-', 1 to 64 of them, then ".png", ".txt" or ".json".
    [[nodiscard]] std::expected<std::filesystem::path, std::string> file(std::string_view name) const;
    static bool isPlainName(std::string_view name);

private:
    std::filesystem::path folder_;
};

} // namespace kobble::core::debug
