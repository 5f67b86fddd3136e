/*
 * Reads the service's JSON config into a ServiceConfig, refusing it with a message for the
 * operator at the first thing wrong. ServiceConfig::read takes the text through three passes:
 * checkKeys looks at the raw JSON for unknown keys and http addresses, the codec decodes the
 * fields, and webSectionOf hands the raw web section to the families of sources. Ranges and
 * settings that depend on each other are checked after that, and relative paths are resolved last.
 * baseUrl stands apart and only fits the port into an address.
 */
#include "service/program/ServiceConfig.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Ascii.hpp"

#include <QUrl>
#include <fmt/format.h>
#include <fstream>
#include <set>
#include <sstream>

KOBBLE_CODEC_DEFINE(kobble::service::web::WebConfig);
KOBBLE_CODEC_DEFINE(kobble::service::program::ServiceConfig);

namespace kobble::service::program {
namespace {

// The largest config taken, in bytes; a file of exactly 65536 still passes.
constexpr std::uintmax_t kMaxConfigBytes = 64 * 1024;
// Longer, and a client that never finishes its handshake holds its connection as an idle one would.
constexpr std::int64_t kMostHandshakeSeconds = 60;
// Less than a request may take in all, so that a household waiting on an upstream hears why.
constexpr std::int64_t kMostFetchSeconds = 15;

// Relative paths are taken from the config's own folder, not from the working directory: "../data"
// named in /etc/service/config.json becomes /etc/data. The cleaning is done on the text alone, so
// symbolic links are not followed.
std::string besideFile(const std::filesystem::path& file, const std::string& path) {
    const std::filesystem::path given(path);
    return given.is_absolute() ? path : (file.parent_path() / given).lexically_normal().string();
}

// Checks the decoded web settings, where zero and negative numbers would otherwise pass as valid
// integers. The first one out of range is reported.
std::expected<void, std::string> checkWeb(const web::WebConfig& web) {
    if (web.userAgent.empty())
        return std::unexpected(std::string("The config's web.userAgent must name the service and how to reach you."));
    if (web.cacheEntries < 1 || web.cacheMegabytes < 1)
        return std::unexpected(std::string("The config's web.cacheEntries and web.cacheMegabytes must be at least 1."));
    if (web.fetchSeconds < 1 || web.fetchSeconds > kMostFetchSeconds)
        return std::unexpected(fmt::format("The config's web.fetchSeconds must be from 1 to {}.", kMostFetchSeconds));
    if (web.fetchKilobytes < 1)
        return std::unexpected(std::string("The config's web.fetchKilobytes must be at least 1."));
    return {};
}

// The names come from the same field list that describes the record, so a field added there is
// accepted here without a second list to keep up.
template <class Record>
std::set<std::string, std::less<>> keysOf() {
    std::set<std::string, std::less<>> keys;
    std::apply([&](const auto&... field) { (keys.emplace(field.key), ...); }, Record::fields());
    return keys;
}

// The first member of `object` that is neither one of `known` nor on the way to a family's own
// section (under `at`, a JSON pointer), named from the top of the config.
std::optional<std::string> unknownMember(const core::Json& object, const std::set<std::string, std::less<>>& known,
                                         const std::string& at, const std::string& named) {
    // Suppose a family's section is /a/b. In the web section, "a" gives the pointer /a, which is
    // on the way, so its members are looked at in turn; "b" then matches the section, while a "c"
    // beside it is reported as web.a.c. At the top of the config `at` is empty, so the pointers
    // there lack the leading slash and match no family.
    for (const auto& [key, value] : object.items()) {
        if (known.contains(key)) continue;
        const std::string pointer = at + key;
        bool section = false;
        bool onTheWay = false;
        for (const std::string_view family : web::familySections()) {
            section = section || family == pointer;
            // The slash added to the pointer keeps /a from counting as on the way to /ab/c.
            onTheWay = onTheWay || family.starts_with(pointer + "/");
        }
        // What lies inside a family's section is not looked into here; webSectionOf has the
        // families judge it.
        if (section) continue;
        // A key on the way to a section must itself hold an object; a number or a string there is
        // reported like an unknown key.
        if (!onTheWay || !value.is_object()) return named + key;
        // Below the first level no plain settings are known, only steps towards a section, hence
        // the empty set.
        if (auto unknown = unknownMember(value, {}, pointer + "/", named + key + ".")) return unknown;
    }
    return std::nullopt;
}

// The first value of the web section that is a plain http:// address, named from the top of the
// config: the fetcher asks over https only, and would refuse it on every ask.
std::optional<std::string> plainHttpAt(const core::Json& value, const std::string& named) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.size() >= 7 && core::asciiLower(text.substr(0, 7)) == "http://") return named;
        return std::nullopt;
    }
    // Arrays and objects are searched in depth, and the name grows with each step: an address
    // second in the list "a" of the web section is reported as web.a[1].
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (auto found = plainHttpAt(value[i], fmt::format("{}[{}]", named, i))) return found;
        }
    }
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (auto found = plainHttpAt(member, named + "." + key)) return found;
        }
    }
    return std::nullopt;
}

// A misspelt key would leave its setting at its default without a word: every key is one the
// config takes.
std::expected<void, std::string> checkKeys(const std::string& text) {
    const auto document = core::parseJson(text);
    // Text that does not parse, or is not an object, passes here on purpose: read decodes the same
    // text next, and that error says what is wrong with it.
    if (!document || !document->is_object()) return {};
    auto unknown = unknownMember(*document, keysOf<ServiceConfig>(), "", "");
    const auto web = document->find("web");
    // The web section's own keys are looked at only when the top level had no unknown one, so a
    // single name is reported. A "web" that is not an object is left to the decoding.
    if (!unknown && web != document->end() && web->is_object())
        unknown = unknownMember(*web, keysOf<web::WebConfig>(), "/", "web.");
    if (unknown) return std::unexpected(fmt::format("The config holds {}, which is no setting of the service.", *unknown));
    if (web == document->end()) return {};
    if (auto plain = plainHttpAt(*web, "web"))
        return std::unexpected(fmt::format("The config's {} is an http:// address: the service asks its sources "
                                           "over https only.",
                                           *plain));
    return {};
}

// The "web" section for its families of sources, each of which must take what it says of them.
std::expected<web::WebSection, std::string> webSectionOf(const std::string& text,
                                                                  const std::filesystem::path& folder) {
    const auto document = core::parseJson(text);
    // Without a web section the families are still asked, with an empty object.
    web::WebSection settings{.web = "{}", .folder = folder};
    if (!document || !document->is_object()) return settings;
    if (const auto section = document->find("web"); section != document->end() && section->is_object())
        settings.web = section->dump();
    // The sources are built only to learn whether the families accept the section; they are
    // dropped, and the settings are what is returned.
    if (auto sources = web::sourcesFrom(settings); !sources) return std::unexpected(std::move(sources.error()));
    return settings;
}

} // namespace

std::string ServiceConfig::baseUrl(std::string_view given) const {
    QUrl url(QString::fromUtf8(given.data(), static_cast<qsizetype>(given.size())));
    // -1 stands for a scheme with no usual port known here; it never equals a configured port,
    // which read keeps from 0 to 65535.
    const int schemePort = url.scheme() == QLatin1String("https") ? 443 : url.scheme() == QLatin1String("http") ? 80 : -1;
    if (!url.isValid() || url.port() != -1 || port == 0 || port == schemePort) return std::string(given);
    url.setPort(static_cast<int>(port));
    return url.toString().toStdString();
}

std::expected<ServiceConfig, std::string> ServiceConfig::read(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::unexpected(fmt::format("Cannot read the config {}: {}.", file.string(), error.message()));
    // The size is checked before the file is opened, so that a wrong path to something huge is not
    // read into memory.
    if (size > kMaxConfigBytes)
        return std::unexpected(fmt::format("The config {} is too large.", file.string()));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Keys are checked on the raw text, as the decoded record no longer shows which names the file
    // used.
    if (auto checked = checkKeys(text.str()); !checked)
        return std::unexpected(fmt::format("The config {}: {}", file.string(), checked.error()));
    auto config = core::decodeText<ServiceConfig>(text.str());
    if (!config)
        return std::unexpected(
            fmt::format("The config {} is not readable: {}", file.string(), config.error().describe()));
    // The section is passed on as JSON text along with the config's folder, because the families'
    // own settings are not fields of WebConfig.
    if (auto settings = webSectionOf(text.str(), file.parent_path()); settings) {
        config->webSources = std::move(*settings);
    } else {
        return std::unexpected(fmt::format("The config {}: {}", file.string(), settings.error()));
    }
    // 0 is let through, which asks the system for a free port when listening.
    if (config->port < 0 || config->port > 65535)
        return std::unexpected(std::string("The config's port is not a port."));
    // Both or neither: the two must be given together.
    if (config->certificate.has_value() != config->key.has_value()) {
        return std::unexpected(
            std::string("The config names a certificate without a key, or a key without a certificate."));
    }
    if (config->data.empty() || config->keys.empty()) {
        return std::unexpected(std::string("The config needs a data folder and a keys folder."));
    }
    if (config->liveLinks < 1)
        return std::unexpected(std::string("The config's liveLinks must be at least 1."));
    // Strictly more, so that live links at their limit still leave room for another connection:
    // with 100 live links, 100 connections are refused and 101 pass.
    if (config->connections <= config->liveLinks)
        return std::unexpected(std::string("The config's connections must be more than its liveLinks."));
    if (config->handshakeSeconds < 1 || config->handshakeSeconds > kMostHandshakeSeconds) {
        return std::unexpected(
            fmt::format("The config's handshakeSeconds must be from 1 to {}.", kMostHandshakeSeconds));
    }
    // Left out, the setting stays empty and no limit is checked; 0 is refused instead of being
    // read as no limit.
    if (config->storeMegabytes && *config->storeMegabytes < 1) {
        return std::unexpected(std::string("The config's storeMegabytes must be at least 1."));
    }
    // The value is never repeated: it may hold the database's password.
    if (config->store && !config->store->starts_with("postgresql://") &&
        !config->store->starts_with("postgres://")) {
        return std::unexpected(std::string("The config's store must be a postgresql:// address; leave it out "
                                           "to keep the store in the data folder."));
    }
    if (config->reusePort && !config->store) {
        return std::unexpected(std::string(
            "The config's reusePort needs a PostgreSQL store: processes on one port share their store."));
    }
    if (config->web) {
        if (auto checked = checkWeb(*config->web); !checked) return std::unexpected(checked.error());
        if (config->web->authorities) config->web->authorities = besideFile(file, *config->web->authorities);
    }
    // Resolved only after the check for empty values above: an empty path joined to the config's
    // folder would turn into that folder and no longer look empty.
    config->data = besideFile(file, config->data);
    config->keys = besideFile(file, config->keys);
    if (config->certificate) config->certificate = besideFile(file, *config->certificate);
    if (config->key) config->key = besideFile(file, *config->key);
    if (config->packs) config->packs = besideFile(file, *config->packs);
    if (config->status) config->status = besideFile(file, *config->status);
    return std::move(*config);
}

} // namespace kobble::service::program
