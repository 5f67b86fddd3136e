/*
 * Keeps texts by key in memory and mirrors them to a JSON file. The file is read once, at
 * construction; reads are then answered from memory, and each accepted write saves the whole
 * object through a second file renamed over the first. File trouble is logged, not reported to the
 * caller.
 */
#include "platform/version/UserDefaults.hpp"

#include "core/Log.hpp"
#include "core/codec/Json.hpp"
#include "core/text/Utf8.hpp"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

namespace kobble::platform {
namespace {

void complain(const std::string& what) {
    core::log(core::LogLevel::error, "defaults", what);
}

core::Json stored(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return core::Json::object(); // none kept yet
    // Checked before anything is read, so an oversized file never fills memory. A file of exactly
    // the limit is still read.
    if (size > UserDefaults::largestFile) {
        complain("The user defaults are too large to be read; they start again empty");
        return core::Json::object();
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = core::parseJson(text);
    // Valid JSON such as [1] is turned away too: read() and write() look entries up by key and
    // need an object.
    if (parsed && parsed->is_object()) return std::move(*parsed);
    complain("The user defaults are not a JSON object; they start again empty");
    return core::Json::object();
}

} // namespace

UserDefaults::UserDefaults(std::filesystem::path file)
    : file_(std::move(file)), entries_(std::make_unique<core::Json>(stored(file_))) {}

UserDefaults::~UserDefaults() = default;

std::optional<std::string_view> UserDefaults::read(std::string_view key) const {
    const auto found = entries_->find(key);
    if (found == entries_->end() || !found->is_string()) return std::nullopt;
    // The view points into the stored entry, which a write to the same key replaces.
    return found->get_ref<const std::string&>();
}

void UserDefaults::write(std::string_view key, std::string_view bytes) {
    if (!core::isUtf8(bytes)) return;
    (*entries_)[std::string(key)] = std::string(bytes);
    save();
}

// Streamed out rather than dumped to one text first: the entries can be large.
void UserDefaults::save() const {
    // "defaults.json" becomes "defaults.json.new" beside it, so the rename stays within one
    // folder.
    const auto partial = std::filesystem::path(file_).concat(".new");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << *entries_;
        // Flushing brings out write errors still held back by the buffer; returning here leaves
        // the old file in place.
        if (!out.flush()) {
            complain("The user defaults could not be written");
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file_, error);
    if (error) complain("The user defaults could not be written: " + error.message());
}

} // namespace kobble::platform
