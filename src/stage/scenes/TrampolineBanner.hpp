#pragma once

#include "stage/access/ScreenReader.hpp"
#include "stage/actors/StageArt.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/types/StagePet.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {

class StageClock;
class StageController;
class StageHooks;

// A banner's words held up on boards by pets that jump from a trampoline at the bottom of a
// display, hang in the air bobbing and drop back. The jumpers are drawings made for the act: the
// pets on the stage stay where they are.
class TrampolineBanner {
public:
    static constexpr std::size_t fewestWords = 2;
    static constexpr std::size_t mostWords = 7;
    static constexpr double apart = 0.38; // seconds between two jumpers
    static constexpr double showing = 9.5;
    static constexpr std::string_view defaultAccent = "#3B82F6";

    // Without `screenReader` the banner is not announced.
    TrampolineBanner(StageController& stage, StageHooks& hooks, StageClock& clock, StageArt art,
                     ScreenReader* screenReader)
        : stage_(stage), hooks_(hooks), clock_(clock), art_(art), screenReader_(screenReader) {}

    // The words between Unicode white space.
    static std::vector<std::string> words(std::string_view text);
    // How many times jumper `i` of `count` bobs at the top: the later it starts, the less it hangs.
    static int bobs(std::size_t i, std::size_t count);

    // False, with nothing changed, when the display has no scene, the text is not two to seven
    // words, or no pet can jump. `pet` jumps first, wherever it is.
    bool play(std::string_view text, const std::optional<StagePet>& pet, const DisplayInfo& display,
              const std::optional<std::string>& accent);

private:
    std::vector<StagePet> jumpers(const std::optional<StagePet>& pet, DisplayID display) const;

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    StageArt art_;
    ScreenReader* screenReader_;
};

} // namespace kobble::stage
