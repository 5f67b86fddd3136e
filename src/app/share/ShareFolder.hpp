#pragma once

#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace kobble::app {

// Where a share sheet writes the pictures and videos it prepares before the user saves or hands
// them on: a folder of its own, made with a name nobody can guess, inside
// `<runtime>/Kobble/share`, each level open to the user alone. A level that is a link, somebody
// else's or open to others is refused rather than written through. Everything in it goes with the
// object (the sheet closing). Move-only.
class ShareFolder {
public:
    // Under the user's runtime folder ($XDG_RUNTIME_DIR).
    [[nodiscard]] static std::expected<ShareFolder, std::string> forUser();
    [[nodiscard]] static std::expected<ShareFolder, std::string> under(const std::filesystem::path& runtime);

    ShareFolder(ShareFolder&& other) noexcept;
    ShareFolder& operator=(ShareFolder&& other) noexcept;
    ShareFolder(const ShareFolder&) = delete;
    ShareFolder& operator=(const ShareFolder&) = delete;
    ~ShareFolder();

    const std::filesystem::path& path() const { return folder_; }
    // The file `name` names in the folder, nothing there yet: whatever was is removed. A name is
    // letters, digits, spaces, '-', '(' and ')', 1 to 80 of them starting with a letter, then
    // ".png" or ".mp4".
    [[nodiscard]] std::expected<std::filesystem::path, std::string> file(std::string_view name) const;
    // Writes `bytes` as the file `name`, never through a link.
    [[nodiscard]] std::expected<std::filesystem::path, std::string> write(std::string_view name,
                                                                          std::span<const char> bytes) const;
    static bool isPlainName(std::string_view name);

private:
    explicit ShareFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void remove() noexcept;

    std::filesystem::path folder_;
};

} // namespace kobble::app
