#pragma once

#include "brain/mind/reports/TimeOut.hpp"
#include "content/catalogs/story/CaseCatalog.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/types/OverlayItem.hpp"
#include "stage/world/StageParts.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

class PetActor;
struct Surface;

// A sentence served on the desktop: the pet walks to a stool under a sign, to a desk it tidies, or
// into a box with its name on it, and a card over it tells for how long and lets it out. The brain
// starts and ends every time-out; this only shows them and hands the let-out click on. Several
// stools on one display form one row under one sign. Main thread only; walks and delayed calls
// hold this object weakly.
class TimeOutScenes {
public:

    static constexpr double walkSpeed = 150;
    static constexpr double cardSeconds = 8;
    static constexpr double fade = 0.3;
    static constexpr double seatShare = 0.76; // of the stool's size: where the pet sits
    static constexpr double clearPadding = 0.8;
    static constexpr double propZ = -0.3;
    static constexpr std::string_view boxColor = "#D9A86C";

    struct Scene {
        brain::TimeOut spell;
        std::shared_ptr<scene::Node> stool;
        std::shared_ptr<scene::Node> sign;
        std::shared_ptr<OverlayItem> card;
        DisplayID display = 0;
        double x = 0;
        double seat = 0;
        int slot = 0;
        core::Date nextMutter;
        bool seated = false;
        bool deskGiven = false; // the tidying desk is ours to take away
        double facing = 1;      // the way the pet looks once there
    };

    explicit TimeOutScenes(StageParts parts);
    ~TimeOutScenes();
    TimeOutScenes(const TimeOutScenes&) = delete;
    TimeOutScenes& operator=(const TimeOutScenes&) = delete;

    // The catalog's sign texts and prop sizes, for the scenes begun from now on; until then its
    // defaults.
    void setLooks(const content::CaseCatalog& catalog);

    void begin(const brain::TimeOut& spell);
    void end(const core::Uuid& pet, brain::TimeOutEnd how, const std::optional<core::Uuid>& cheeredBy);
    void tick(core::Date now);
    void clear(const core::Uuid& pet);
    // Every scene anew at the stage's pet size, in slot order.
    void redraw();
    // False when the pet sits out no grounded sentence.
    bool showCard(const core::Uuid& pet);

    // The sitters in slot order.
    std::vector<core::Uuid> pets() const;
    std::vector<const OverlayItem*> cardItems() const;
    const Scene* scene(const core::Uuid& pet) const;
    // Between the first and last stool of the first row, 0.3 × P above its floor.
    std::optional<std::pair<QPointF, DisplayID>> center() const;

private:
    double stoolSize() const;
    double signSize() const;
    std::string signText(brain::SentenceKind kind) const;
    std::vector<Scene*> row(DisplayID display);
    std::vector<Scene*> bySlot() const;
    void addProp(const std::shared_ptr<scene::Node>& prop, DisplayID display, QPointF at);
    void dropProp(const std::shared_ptr<scene::Node>& prop);
    // Walks the pet to its spot; it sits facing `facing` (away from the floor's middle).
    void walkTo(PetActor& actor, Scene& scene, double facing);
    std::weak_ptr<Scene> weakScene(const Scene& scene) const;
    void arrive(PetActor& actor, Scene& scene, double facing);
    void enterBox(PetActor& actor);
    void leaveBox(PetActor& actor);
    void showCard(Scene& scene);
    void takeCard(Scene& scene);
    void mutter(Scene& scene, core::Date now);
    void friendComes(const core::Uuid& friendPet, double x, DisplayID display);
    void letOut(const core::Uuid& pet);

    StageParts parts_;
    std::string timeOutSign_ = "TIME OUT";
    std::string serviceSign_ = content::CaseCatalog::standardServiceSignText();
    std::string homeSign_ = content::CaseCatalog::standardHomeSignText();
    content::CaseProps props_ = content::CaseCatalog{}.props;
    std::map<core::Uuid, std::shared_ptr<Scene>> scenes_;
    std::shared_ptr<TimeOutScenes*> self_ = std::make_shared<TimeOutScenes*>(this);
};

} // namespace kobble::stage
