#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "stage/access/ScreenReader.hpp"
#include "stage/actors/StageArt.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/types/OverlayItem.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

class StageClock;
class StageController;

// A friend's delivery shown as a card above the floor of the first display when its skit cannot
// play: long enough to read its lines, then it fades. It takes no clicks. Main thread only.
class DeliveryCard {
public:
    static constexpr double fadeIn = 0.15;
    static constexpr double fadeOut = 0.2;
    static constexpr int announcePriority = 90;

    DeliveryCard(StageController& stage, StageClock& clock, scene::ViewContext view, StageArt art);

    // Where the card is announced; none: nowhere.
    ScreenReader* screenReader = nullptr;
    // False when the stage is hidden or has nowhere to show it. Without `seconds` it stays as long
    // as its lines take to read.
    bool show(const std::string& headline, const render::PetLook& look, core::Mood mood,
              const std::vector<std::string>& lines, std::optional<double> seconds);
    void hide();
    const OverlayItem* item() const { return item_.get(); }
    // 10 s, or a second for every 12 scalars of the lines and 3 s more when that is longer.
    static double stays(const std::vector<std::string>& lines);

private:
    StageController& stage_;
    StageClock& clock_;
    scene::ViewContext view_;
    StageArt art_;
    std::shared_ptr<OverlayItem> item_;
    Later later_{clock_};
};

} // namespace kobble::stage
