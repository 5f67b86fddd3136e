#pragma once

#include "scene/graph/Action.hpp"
#include "scene/graph/Node.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/hooks/StageAirport.hpp"
#include "stage/world/StageParts.hpp"

#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::audio {
enum class SoundEffect;
}
namespace kobble::scene {
class StageScene;
}

namespace kobble::stage {

class PetActor;
class SceneFloor;
struct SportsScene;

// A followed flight on the desktop. A departure or an arrival lays an airfield along the floor
// under the pets, with a terminal, clouds and the flight's aircraft, and gives up to three pets a
// part (pilot, marshaller and loader; marshaller, porter and welcomer) while the tower speaks; a
// cruise crosses the sky under the top of the alert display with the route's card. Each holds the
// stage's scene slot, so nothing else starts over it, and ends as the sports scenes do.
class AirportScene final : public StageAirport {
public:
    // The parts' random makes the cosmetic draws: the terminal's side, the roles, the clouds.
    AirportScene(StageParts parts, SceneFloor& sports);
    ~AirportScene() override;
    AirportScene(const AirportScene&) = delete;
    AirportScene& operator=(const AirportScene&) = delete;

    // The floor a ground scene needs, in pet sizes.
    static constexpr double leastFloor = 9;
    static constexpr double departureSeconds = 13;
    static constexpr double arrivalSeconds = 12.5;
    static constexpr double cruiseSeconds = 9.5;
    static constexpr int towerPriority = 10;
    static constexpr int cruisePriority = 50;

    bool playAirportScene(const AirportMoment& moment) override;
    // The tower's line in a bubble over `at` (a point of the layer's scene), gone after 3.2 s, and
    // after 4 s whatever becomes of the scene. Nothing without a line.
    void towerSays(const std::optional<std::string>& text, QPointF at, const scene::Node& effects, SportsScene& scene);
    // The flight high in the sky of the alert display; false when there is none to play it on.
    bool cruise(const AirportMoment& moment, const std::vector<PetActor*>& cast);

private:
    // The laid-out airfield: its floor and the terminal's side (`dir` +1 with the terminal at the
    // left end, `anchor` that end).
    struct Field {
        Surface floor;
        std::shared_ptr<scene::StageScene> shown;
        double P = 0;
        double L = 0;
        double dir = 1;
        double anchor = 0;
        std::shared_ptr<scene::Node> aircraft;

        double span() const { return floor.width(); }
        double stopX() const { return anchor + (4.6 * P + L / 2) * dir; }
        QPointF tower() const { return {anchor + 3.84 * P * dir, floor.y + 2.6 * P}; }
    };
    struct Roles {
        PetActor* first = nullptr;
        PetActor* second = nullptr;
        PetActor* third = nullptr;
        std::vector<PetActor*> rest;
    };

    Field layAirfield(const AirportMoment& moment, const Surface& floor, SportsScene& scene);
    Roles castRoles(std::vector<PetActor*> cast, const Field& field);
    void departure(const AirportMoment& moment, Field field, Roles roles, SportsScene& scene);
    void arrival(const AirportMoment& moment, Field field, Roles roles, SportsScene& scene);
    void departureBoarding(const Field& field, const Roles& roles, SportsScene& scene);
    void takeOff(const Field& field, SportsScene& scene);
    void touchdown(const Field& field, SportsScene& scene);
    void place(PetActor& actor, const Field& field, double x, double facing, SportsScene& scene);
    void addProp(SportsScene& scene, scene::Node& layer, const std::shared_ptr<scene::Node>& prop, QPointF at, double z);
    // `count` puffs behind the aircraft, `apart` seconds apart from `first`: `make` draws each one
    // where the aircraft then is, in the pets' layer or the effects'. They run on the clock of their
    // own and remove themselves, whatever becomes of the scene.
    using PuffMaker = std::function<std::shared_ptr<scene::Node>(const scene::Node& aircraft)>;
    void trail(const std::shared_ptr<scene::Node>& aircraft, const std::shared_ptr<scene::StageScene>& shown,
               bool inEffects, int count, double first, double apart, PuffMaker make);
    // A round puff at `at` that does `fade` and goes.
    static std::shared_ptr<scene::Node> roundPuff(double radius, std::string_view colour, double alpha, QPointF at,
                                                  double z, scene::Action fade);
    void cruiseCard(const AirportMoment& moment, scene::Node& layer, double width, double top, double P,
                    SportsScene& scene);
    QPointF local(const Field& field, double x, double y) const;
    PetActor* still(const core::Uuid& pet) const;
    void sound(audio::SoundEffect effect);
    void speak(const core::Uuid& pet, const std::string& key);

    StageParts parts_;
    SceneFloor& sports_;
    // What steps off a scene's timeline hold: once it is gone, they do nothing.
    Later later_{parts_.later()};
};

} // namespace kobble::stage
