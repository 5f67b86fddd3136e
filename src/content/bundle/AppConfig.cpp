#include "content/bundle/AppConfig.hpp"

#include "core/codec/Json.hpp"

#include <algorithm>
#include <fstream>
#include <vector>

namespace kobble::content {

std::expected<AppConfig::Loaded, core::DecodeError> AppConfig::load(const std::filesystem::path& contentDirectory,
                                                                    const std::optional<std::filesystem::path>& userFolder) {
    std::vector<std::filesystem::path> places;
    if (userFolder) places.push_back(*userFolder / fileName);
    places.push_back(besideContent(contentDirectory));
    for (const auto& place : places) {
        std::error_code error;
        if (std::filesystem::status(place, error).type() == std::filesystem::file_type::not_found) continue;
        auto config = read(place);
        if (!config) return std::unexpected(std::move(config.error()));
        return Loaded{*std::move(config), place};
    }
    return Loaded{};
}

std::filesystem::path AppConfig::besideContent(const std::filesystem::path& contentDirectory) {
    // "content/" names the same folder as "content".
    const auto content = contentDirectory.has_filename() ? contentDirectory : contentDirectory.parent_path();
    return content.parent_path() / fileName;
}

std::expected<AppConfig, core::DecodeError> AppConfig::read(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return AppConfig{};
    const core::DecodeError unreadable{{}, "Cannot read " + path.string() + "."};
    if (status.type() != std::filesystem::file_type::regular) return std::unexpected(unreadable);
    // One byte past the bound tells a file that is too large, however it grew since.
    std::string text(maxBytes + 1, '\0');
    try {
        std::ifstream stream(path, std::ios::binary);
        if (!stream) return std::unexpected(unreadable);
        stream.read(text.data(), static_cast<std::streamsize>(text.size()));
        if (stream.bad() || static_cast<std::uintmax_t>(stream.gcount()) > maxBytes) return std::unexpected(unreadable);
        text.resize(static_cast<std::size_t>(stream.gcount()));
    } catch (const std::ios_base::failure&) {
        return std::unexpected(unreadable);
    }
    return parse(text);
}

std::expected<AppConfig, core::DecodeError> AppConfig::parse(std::string_view jsonText) {
    auto json = core::parseJson(jsonText);
    if (!json) return std::unexpected(std::move(json.error()));
    if (!json->is_object()) return std::unexpected(core::DecodeError{{}, "Expected an object."});
    AppConfig config;
    for (const auto& [key, value] : json->items()) {
        if (value.is_string()) config.values_.emplace(key, value.get<std::string>());
    }
    return config;
}

std::optional<std::string> AppConfig::info(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

std::optional<std::string> AppConfig::link(std::string_view path) const {
    const auto site = domain();
    if (!site) return std::nullopt;
    return "https://" + *site + std::string(path);
}

std::optional<std::string> AppConfig::websiteURL() const {
    return link("");
}
std::optional<std::string> AppConfig::supportURL() const {
    return link("/support");
}
std::optional<std::string> AppConfig::privacyURL() const {
    return link("/privacy");
}
std::optional<std::string> AppConfig::shareLink() const {
    return link("/?ref=share");
}

std::optional<core::ed25519::PublicKey> AppConfig::publicKey(std::string_view key) const {
    const auto text = info(key);
    if (!text) return std::nullopt;
    const auto bytes = core::base64Decode(*text);
    if (!bytes || bytes->size() != core::ed25519::PublicKey{}.size()) return std::nullopt;
    core::ed25519::PublicKey publicKey{};
    std::copy(bytes->begin(), bytes->end(), publicKey.begin());
    return publicKey;
}

} // namespace kobble::content
