/*
 * Loads and stores the language choices as one small JSON file. Reading never fails towards the
 * caller: trouble gives empty choices, with a log entry unless the file's size could not be had.
 * Writing reports its errors and goes through a second file, so the old choices stay until the new
 * text is complete.
 */
#include "app/language/LanguageChoices.hpp"

#include "core/codec/Json.hpp"
#include "core/Log.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

KOBBLE_CODEC_DEFINE(kobble::app::LanguageChoices);

namespace kobble::app {

LanguageChoices LanguageChoices::read(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A missing file ends here without a log entry, as before the first choice is made.
    if (error) return {};
    if (size > largestFile) {
        core::log(core::LogLevel::error, "language", "The language choices are too large to be read");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto choices = core::decodeText<LanguageChoices>(text.str());
    if (!choices) {
        core::log(core::LogLevel::error, "language", "The language choices could not be read: " + choices.error().describe());
        return {};
    }
    return *choices;
}

std::expected<void, std::string> LanguageChoices::write(const std::filesystem::path& file) const {
    const auto text = core::encodeText(*this);
    if (!text) return std::unexpected(text.error().describe());
    // Beside the target, because a rename can't cross file systems.
    const auto partial = std::filesystem::path(file).concat(".new");
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << *text;
        // Flushing brings out write errors that buffering would hide until the stream closes.
        if (!out.flush()) return std::unexpected("The language choices could not be written.");
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) return std::unexpected("The language choices could not be written: " + error.message());
    return {};
}

} // namespace kobble::app
