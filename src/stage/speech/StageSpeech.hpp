#pragma once

#include "core/PCG32.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/speech/BubbleLayout.hpp"
#include "stage/speech/OverlayViews.hpp"
#include "stage/types/OverlayItem.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::stage {

// The display for alerts: the one holding the front window's centre, else the first.
std::optional<DisplayInfo> alertDisplay(const StageController& stage);

// What pets say and the small marks around them: speech bubbles laid out clear of each other and
// of everything else, the first-run hint, effects at a pet, and the per-tick upkeep of the
// overlay. It answers the stage's bubble hooks once installed. Main thread only.
class StageSpeech final : public StageBubbles {
public:
    struct BubbleText {
        std::string text;
        BubbleTail tail = BubbleTail::down;
        core::Date shown;
        double loudness = 0;
    };
    struct Hint {
        std::shared_ptr<OverlayItem> item;
        core::Uuid pet;
    };
    static constexpr std::size_t maxBubbles = 3;
    static constexpr int maxHints = 3;
    // Under the "low" speech level, one line on the whole stage per this many seconds.
    static constexpr double lowSpeechGap = 90;

    StageSpeech(StageController& stage, StageHooks& hooks, StageClock& clock, OverlayViews& views,
                std::uint64_t seed);
    StageSpeech(const StageSpeech&) = delete;
    StageSpeech& operator=(const StageSpeech&) = delete;

    // Hints shown so far, across launches: the application keeps it.
    int hintsShown = 0;

    bool say(const core::Uuid& pet, const std::string& text, std::optional<double> duration, bool inReplay,
             double loudness) override;
    void removeBubble(const core::Uuid& pet) override;
    std::optional<QRectF> bubbleFrame(const core::Uuid& pet) const override {
        const auto found = bubbles_.find(pet);
        return found == bubbles_.end() ? std::nullopt : std::optional(found->second->frame);
    }
    void setBubblesHidden(bool hidden) override;
    void updateOverlays(core::Date now) override;
    // Places every bubble by its pet, oldest first, each avoiding those placed before it.
    void layoutBubbles();
    // Centres the item `extra` points above the pet's head, inside the display.
    void positionAbove(OverlayItem& item, const PetActor& actor, double extra);
    // Adds to `frames` those of the other overlay views on a display, which bubbles keep clear of.
    void overlayObstacles(DisplayID display, std::vector<QRectF>& frames) const;

    void showHint(const core::Uuid& pet) override;
    void removeHint() override;
    int hintCount() const override { return hintsShown; }
    void setHintCount(int count) override { hintsShown = count; }
    std::optional<DisplayInfo> alertDisplay() const { return stage::alertDisplay(stage_); }

    void effect(const core::Uuid& pet, brain::StageEffect effect) override;

    const std::map<core::Uuid, std::shared_ptr<OverlayItem>>& bubbles() const { return bubbles_; }
    const std::map<core::Uuid, BubbleText>& bubbleText() const { return bubbleText_; }
    core::Date lastBubbleAt() const { return lastBubbleAt_; }
    const std::optional<Hint>& hint() const { return hint_; }

private:
    // The seconds a line stays without a given duration: longer for longer and louder lines.
    static double readingTime(const std::string& text, double loudness);
    const DisplayInfo* displayOf(DisplayID id) const;
    // The highest a view of `height` may start on the display (its points).
    static double ceiling(const DisplayInfo& display, double height);
    void moveTo(OverlayItem& item, DisplayID display);
    void show(OverlayItem& item);
    void placeBubble(const core::Uuid& pet);
    void placeHint(core::Date now);

    // What a layout works in, kept between frames: laying bubbles out on every tick allocates
    // nothing once these have grown to the stage's size.
    struct LayoutBuffers {
        std::vector<std::pair<core::Date, core::Uuid>> order;
        // The frames of the bubbles placed so far in this layout, by display.
        std::vector<std::pair<DisplayID, QRectF>> placed;
        std::vector<QRectF> ownProps, otherProps, obstacles, overlays, crossings;
        std::vector<BubbleSpot> spots;
    };

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    OverlayViews& views_;
    core::PCG32 random_;

    std::map<core::Uuid, std::shared_ptr<OverlayItem>> bubbles_;
    std::map<core::Uuid, BubbleText> bubbleText_;
    core::Date lastBubbleAt_ = core::Date::fromSeconds(-1e12);
    std::optional<Hint> hint_;
    bool hidden_ = false;
    LayoutBuffers buffers_;
};

} // namespace kobble::stage
