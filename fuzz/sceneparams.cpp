// The text parameters of a case scene, one "key=value" a line, read as the stage takes them: the
// whole numbers "hours", "minutes" and "n".

#include "FuzzCheck.hpp"

#include "stage/cases/SceneParams.hpp"

#include <charconv>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    content::SurpriseParams params;
    std::istringstream lines{std::string(fuzz::textOf(data, size))};
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) params[line.substr(0, equals)] = line.substr(equals + 1);
    }
    for (const std::string_view key : {"hours", "minutes", "n"}) {
        const int value = stage::SceneParams::wholeNumber(params, key);
        // A number read is the number written: its shortest decimal form reads back as itself.
        char written[16];
        const auto [end, error] = std::to_chars(written, written + sizeof written, value);
        fuzz::require(error == std::errc(), "a whole number writes");
        const content::SurpriseParams again{{std::string(key), std::string(written, end)}};
        fuzz::require(stage::SceneParams::wholeNumber(again, key) == value, "a whole number reads back as itself");
    }
    return 0;
}
