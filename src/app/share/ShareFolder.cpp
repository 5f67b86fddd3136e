/*
 * Makes, guards and deletes the private folder that one share sheet writes into. The static makers
 * create the outer levels and then a fresh folder, whose path the object owns until it is moved
 * from or destroyed. `write` goes through `file`, which checks the name and the folder and clears
 * the place before anything is created. An empty `folder_` means the object owns nothing.
 */
#include "app/share/ShareFolder.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kobble::app {
namespace {

// Counted in bytes without the ending, so the longest whole name is 84 bytes.
constexpr std::size_t kLongestStem = 80;
constexpr std::array<std::string_view, 2> kEndings{".png", ".mp4"};

// A real directory (not a link), owned by us, open to nobody else.
bool isOwnPrivateFolder(const std::filesystem::path& path) {
    // `lstat` looks at a link itself, so a link to a good folder still fails the directory test.
    // The mask 077 covers the group's and others' bits: 0700 passes, while 0750 leaves 050 and is
    // refused.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

std::expected<void, std::string> privateLevel(const std::filesystem::path& path) {
    // An existing entry is no error yet: the check below judges new and old levels alike.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return std::unexpected("Can't make " + path.string() + ".");
    if (!isOwnPrivateFolder(path))
        return std::unexpected(path.string() + " is not a private folder of ours.");
    return {};
}

// ASCII only, whatever the locale: a letter such as "é" is refused.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::expected<ShareFolder, std::string> ShareFolder::forUser() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The second test also catches an empty value, whose first character is the terminator.
    if (!runtime || runtime[0] != '/')
        return std::unexpected(std::string("There is no runtime folder for shared files."));
    return under(runtime);
}

std::expected<ShareFolder, std::string> ShareFolder::under(const std::filesystem::path& runtime) {
    // `mkdir` makes one level at a time, so the outer folder comes first and `runtime` itself must
    // exist.
    const auto kobble = runtime / "Kobble";
    const auto share = kobble / "share";
    for (const auto& level : {kobble, share})
        if (auto made = privateLevel(level); !made) return std::unexpected(made.error());
    // mkdtemp makes the sheet's own folder with mode 0700 under a name no one else can take.
    std::string pattern = (share / "sheet-XXXXXX").string();
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) return std::unexpected("Can't make a folder in " + share.string() + ".");
    return ShareFolder(std::filesystem::path(pattern));
}

// The source is emptied explicitly, since its destructor would otherwise delete the folder just
// handed over.
ShareFolder::ShareFolder(ShareFolder&& other) noexcept : folder_(std::exchange(other.folder_, {})) {}

ShareFolder& ShareFolder::operator=(ShareFolder&& other) noexcept {
    if (this != &other) {
        // The old folder goes first, or its path would be lost and its files left behind. Without
        // the self check this would delete the folder being kept.
        remove();
        folder_ = std::exchange(other.folder_, {});
    }
    return *this;
}

ShareFolder::~ShareFolder() {
    remove();
}

void ShareFolder::remove() noexcept {
    if (folder_.empty()) return;
    // Links inside are removed, never followed.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
}

bool ShareFolder::isPlainName(std::string_view name) {
    const auto ending =
        std::ranges::find_if(kEndings, [&](std::string_view end) { return name.ends_with(end); });
    if (ending == kEndings.end()) return false;
    // "Episode (2).png" has the stem "Episode (2)" and passes. ".png" has no stem, and "a/b.png"
    // fails on the slash, so a name cannot lead out of the folder.
    const std::string_view stem = name.substr(0, name.size() - ending->size());
    return !stem.empty() && stem.size() <= kLongestStem && isLetter(stem.front()) &&
           std::ranges::all_of(stem, [](char c) {
               return isLetter(c) || (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '(' || c == ')';
           });
}

std::expected<std::filesystem::path, std::string> ShareFolder::file(std::string_view name) const {
    if (!isPlainName(name))
        return std::unexpected("\"" + std::string(name) + "\" is not a name for a shared file.");
    if (folder_.empty()) return std::unexpected(std::string("The folder for shared files is gone."));
    // Checked at each call, because the folder may have changed since it was made.
    if (!isOwnPrivateFolder(folder_))
        return std::unexpected(folder_.string() + " is not a private folder of ours.");
    auto path = folder_ / std::string(name);
    // Nothing there is the usual case. A link is removed itself, not its target.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return std::unexpected("Can't replace " + path.string() + ".");
    return path;
}

std::expected<std::filesystem::path, std::string> ShareFolder::write(std::string_view name,
                                                                     std::span<const char> bytes) const {
    auto path = file(name);
    if (!path) return path;
    // `file` has just cleared the name, so with O_EXCL anything that appeared since makes this
    // fail instead of being written into.
    const int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected("Can't write " + path->string() + ".");
    std::size_t written = 0;
    while (written < bytes.size()) {
        const auto n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only on closing, so this result counts too.
    const bool closed = ::close(fd) == 0;
    if (written != bytes.size() || !closed) {
        ::unlink(path->c_str());
        return std::unexpected("Can't write " + path->string() + ".");
    }
    return path;
}

} // namespace kobble::app
