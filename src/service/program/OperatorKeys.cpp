/*
 * Makes, finds and reads back the three private keys, each as one line of base64 in its own file,
 * and prints their public halves as config lines. OperatorKeys::make writes through writeKey and
 * load reads through readKey. Public halves are not stored: load derives them again from the
 * private ones. Failures come back as text that names the file or folder and carries nothing of
 * the key.
 */
#include "service/program/OperatorKeys.hpp"

#include "core/text/Ascii.hpp"
#include "core/text/Base64.hpp"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kobble::service::program {
namespace {

namespace fs = std::filesystem;

constexpr std::array kFiles = {OperatorKeys::deliveryPassFile, OperatorKeys::lookPassFile,
                               OperatorKeys::statusFile};

// The key must not be written in place of another: O_EXCL fails the open when the name is taken,
// even if the file appeared after make looked for it.
std::expected<void, std::string> writeKey(const fs::path& file, const core::ed25519::PrivateKey& key) {
    // Made with its final mode, and never over an existing file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(fmt::format("Cannot make {}.", file.string()));
    const std::string text = core::base64Encode(key) + "\n";
    // A write that takes fewer bytes than asked counts as a failure, and fsync must succeed before
    // the key is reported as made.
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) return std::unexpected(fmt::format("Cannot write {}.", file.string()));
    return {};
}

std::expected<core::ed25519::KeyPair, std::string> readKey(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return std::unexpected(fmt::format("The key {} is missing.", file.string()));
    // One permission bit for the group or for others is enough to refuse: 0600 and 0400 pass, 0640
    // does not.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return std::unexpected(fmt::format("The key {} may be read by others: chmod 600 it.", file.string()));
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Trimming takes off the newline that writeKey puts after the base64.
    const auto bytes = core::base64Decode(core::trimmedAscii(text.str()));
    core::ed25519::PrivateKey key{};
    // The length must match before the copy below, since the key is an array of fixed size and
    // more bytes would run past its end.
    if (!bytes || bytes->size() != key.size())
        return std::unexpected(fmt::format("The key {} is not readable.", file.string()));
    std::copy(bytes->begin(), bytes->end(), key.begin());
    const auto publicKey = core::ed25519::publicKeyOf(key);
    if (!publicKey) return std::unexpected(fmt::format("The key {} is not readable.", file.string()));
    return core::ed25519::KeyPair{key, *publicKey};
}

} // namespace

std::expected<OperatorKeys, std::string> OperatorKeys::make(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return std::unexpected(fmt::format("Cannot make {}: {}.", folder.string(), error.message()));
    fs::permissions(folder, fs::perms::owner_all, error);
    // All three names are checked before the first key is written, so a folder holding just one of
    // them is left untouched.
    for (std::string_view name : kFiles) {
        if (fs::exists(folder / name)) {
            return std::unexpected(
                fmt::format("{} already holds keys; they were left as they are.", folder.string()));
        }
    }
    OperatorKeys keys{core::ed25519::generate(), core::ed25519::generate(), core::ed25519::generate()};
    for (const auto& [name, pair] : {std::pair{deliveryPassFile, &keys.deliveryPass},
                                     {lookPassFile, &keys.lookPass},
                                     {statusFile, &keys.status}}) {
        if (auto written = writeKey(folder / name, pair->privateKey); !written)
            return std::unexpected(written.error());
    }
    return keys;
}

// Takes the error code so that a folder that cannot be looked into reads as not holding the keys
// instead of throwing. One missing file is enough for false.
bool OperatorKeys::heldIn(const fs::path& folder) {
    std::error_code error;
    return std::ranges::all_of(kFiles, [&](std::string_view name) { return fs::exists(folder / name, error); });
}

std::expected<OperatorKeys, std::string> OperatorKeys::load(const fs::path& folder) {
    auto deliveryPass = readKey(folder / deliveryPassFile);
    if (!deliveryPass) return std::unexpected(deliveryPass.error());
    auto lookPass = readKey(folder / lookPassFile);
    if (!lookPass) return std::unexpected(lookPass.error());
    auto status = readKey(folder / statusFile);
    if (!status) return std::unexpected(status.error());
    return OperatorKeys{*deliveryPass, *lookPass, *status};
}

// The status key goes out under the packs' name, as the one pair signs both.
std::string OperatorKeys::configLines(std::string_view baseUrl) const {
    return fmt::format(
        "\"KLFriendsAPI\": \"{}\",\n\"KLDeliveryPassKey\": \"{}\",\n\"KLLookAroundPassKey\": \"{}\",\n"
        "\"KLPacksKey\": \"{}\"\n",
        baseUrl, core::base64Encode(deliveryPass.publicKey), core::base64Encode(lookPass.publicKey),
        core::base64Encode(status.publicKey));
}

} // namespace kobble::service::program
