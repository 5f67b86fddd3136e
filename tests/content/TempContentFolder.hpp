#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kobble::content::testing {

// A content folder in a fresh temporary directory, removed afterwards. Files are written
// relative to the directory that holds the content folder, so a test can plant files outside it.
class TempContentFolder {
public:
    TempContentFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kobble-content-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        std::filesystem::create_directories(content() / "l10n");
    }
    ~TempContentFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempContentFolder(const TempContentFolder&) = delete;
    TempContentFolder& operator=(const TempContentFolder&) = delete;

    std::filesystem::path content() const { return root_ / "content"; }
    const std::filesystem::path& root() const { return root_; }

    // Writes `text` to the translation file of `code` in the content folder.
    void writeTranslation(std::string_view code, std::string_view text) const {
        write(content() / "l10n" / (std::string(code) + ".json"), text);
    }

    static void write(const std::filesystem::path& path, std::string_view text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};

} // namespace kobble::content::testing
