// The settings file in the user's configuration folder.

#include "FuzzCheck.hpp"

#include "app/settings/AppSettings.hpp"
#include "app/settings/TomorrowTop3.hpp"
#include "core/text/Graphemes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    auto settings = core::decodeText<app::AppSettings>(fuzz::textOf(data, size));
    if (!settings) return 0;
    // The model hands the volume to the player as a float; a volume read stays within the slider's
    // range, so the conversion always holds it.
    const float volume = static_cast<float>(settings->volume);
    fuzz::require(volume >= 0 && volume <= 1, "the volume read is within the slider's range");
    for (const auto& item : settings->tomorrowTop3)
        fuzz::require(core::graphemeCount(item) <= app::topThreeItemLimit, "a top-three item read is within its limit");
    // Settings that read are written back at the next change.
    auto text = core::encodeText(*settings);
    fuzz::require(text.has_value(), "settings that decode encode again");
    fuzz::require(core::decodeText<app::AppSettings>(*text).has_value(), "encoded settings decode again");
    return 0;
}
