#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/menus/VisitorHoverView.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/speech/OverlayViews.hpp"
#include "stage/types/VisitorCard.hpp"

#include <QPointF>
#include <QSizeF>
#include <memory>
#include <optional>
#include <string>

namespace kobble::stage {

class PetActor;
class StageClock;
class StageController;
class StageHooks;
struct OverlayItem;

// The card beside a visiting pet the pointer rests on: it opens after the pointer has stayed half
// a second within a few points on the pet, is asked again once a second and redrawn only when its
// revision changes, and closes when the pointer leaves both the pet and the card for a moment,
// when the pet drifts off, or when anything else takes the pointer. The application tells what
// it shows. At most one card over all displays. Main thread only.
class VisitorHover {
public:
    static constexpr double dwell = 0.5;      // seconds of rest before a card opens
    static constexpr double restRadius = 6;   // points the resting pointer may wander
    static constexpr double graceOut = 0.35;  // seconds outside before the card closes
    static constexpr double askEvery = 1;     // seconds between asking for the card
    static constexpr double petZone = 6;      // points around the pet that count as on it
    static constexpr double cardZone = 10;    // and around the card
    static constexpr double driftShare = 0.9; // of the pet size: farther, the card closes
    static constexpr double holdSeconds = 4;  // the pet keeps still while its card shows

    VisitorHover(StageController& stage, StageHooks& hooks, StageClock& clock, scene::ViewContext context)
        : stage_(stage), hooks_(hooks), clock_(clock), context_(context) {}
    ~VisitorHover();
    VisitorHover(const VisitorHover&) = delete;
    VisitorHover& operator=(const VisitorHover&) = delete;

    void update(QPointF pointer, core::Date now);
    // The visitor drawn topmost under a point of the stage.
    PetActor* visitorAt(QPointF point) const;
    void remove();
    std::optional<core::Uuid> pet() const;
    const OverlayItem* item() const;
    // The card's content as the view shows it.
    static scene::VisitorHoverView::Content content(const VisitorCard& card);

private:
    struct Run {
        std::shared_ptr<OverlayItem> item;
        core::Uuid pet;
        std::string revision;
        QPointF anchor;
        core::Date lastAsked;
        std::optional<core::Date> leftAt;
    };
    struct Watch {
        core::Uuid pet;
        core::Date since;
        QPointF pointer;
    };

    bool gateOpen() const;
    void show(PetActor& actor, core::Date now);
    void keep(PetActor& actor, QPointF pointer, core::Date now);
    void refresh(PetActor& actor);
    QPointF place(QSizeF size, const PetActor& actor, const DisplayInfo& display) const;
    OverlayView view(const VisitorCard& card, bool animated);
    void choose(const scene::PetMenuItem& item);
    const DisplayInfo* displayOf(const PetActor& actor) const;

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    scene::ViewContext context_;
    std::optional<Run> run_;
    std::optional<Watch> watch_;
    Later later_{clock_};
};

} // namespace kobble::stage
