#include "stage/world/ClearZones.hpp"

#include "stage/geometry/Rect.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>

namespace kobble::stage {

ClearZones::ClearZones(StageController& stage, StageClock& clock, StageWorld& world)
    : stage_(stage), clock_(clock), world_(world) {}

void ClearZones::keepClear(double stageFrom, double to, double y, DisplayID display, std::set<core::Uuid> cast,
                           core::Date until, double padding) {
    const double b = stage_.pointSize();
    const QRectF area(stageFrom - padding * b, y - 0.3 * b, (to - stageFrom) + 2 * padding * b, 3.2 * b);
    claim(ClearZone{area, display, std::move(cast), until});
}

void ClearZones::keepClear(const std::vector<PetActor*>& around, core::Date until, double padding) {
    if (around.empty()) return;
    const double b = stage_.pointSize();
    const auto [minXIt, maxXIt] = std::ranges::minmax_element(around, {}, [](const PetActor* a) { return a->position.x(); });
    const auto [minYIt, maxYIt] = std::ranges::minmax_element(around, {}, [](const PetActor* a) { return a->position.y(); });
    const double x0 = (*minXIt)->position.x(), x1 = (*maxXIt)->position.x();
    const double y0 = (*minYIt)->position.y(), y1 = (*maxYIt)->position.y();
    const QRectF area(x0 - padding * b, y0 - 0.3 * b, (x1 - x0) + 2 * padding * b, (y1 - y0) + 2.6 * b);
    std::set<core::Uuid> cast;
    for (const PetActor* a : around)
        cast.insert(a->pet.id);
    const DisplayID display = around.front()->display;
    claim(ClearZone{area, display, std::move(cast), until});
}

void ClearZones::releaseZone(const std::set<core::Uuid>& cast) {
    const core::Date now = clock_.now();
    std::erase_if(zones_, [&](const ClearZone& z) { return z.until < now || z.cast == cast; });
}

void ClearZones::claim(ClearZone zone) {
    releaseZone(zone.cast);
    zones_.push_back(zone);
    std::vector<core::Uuid> bystanders;
    for (const auto& [id, actor] : stage_.actors()) {
        if (!zone.cast.contains(id) && !actor->hidden && actor->display == zone.display &&
            holds(zone.area, actor->position))
            bystanders.push_back(id);
    }
    for (const core::Uuid& id : bystanders) {
        if (PetActor* actor = stage_.actor(id)) moveAside(*actor, zone.area);
    }
}

std::optional<QRectF> ClearZones::clearZone(QPointF at, DisplayID display, const core::Uuid& pet) const {
    const core::Date now = clock_.now();
    for (const ClearZone& z : zones_) {
        if (z.active(now) && z.display == display && !z.cast.contains(pet) && holds(z.area, at)) return z.area;
    }
    return std::nullopt;
}

double ClearZones::outsideZones(double x, const Surface& surface, const core::Uuid& pet) const {
    const auto zone = clearZone(QPointF(x, surface.y + 1), surface.display, pet);
    if (!zone) return x;
    const double b = stage_.pointSize();
    std::optional<double> best;
    for (const double option : {minX(*zone) - 0.7 * b, maxX(*zone) + 0.7 * b}) {
        if (option < surface.minX || option > surface.maxX) continue;
        if (!best || std::abs(option - x) < std::abs(*best - x)) best = option;
    }
    return best.value_or(x);
}

void ClearZones::moveAside(PetActor& actor, QRectF area) {
    using namespace mode;
    if (!isOneOf<Sitting, Walking, Napping, Looking, Chasing, Idle>(actor.mode)) return;
    const bool wasNapping = std::holds_alternative<Napping>(actor.mode);
    const core::Date now = clock_.now();
    actor.mode = Idle{};
    actor.arrive = nullptr;
    actor.nextBehavior = now.adding(8);
    const QPointF middle = area.center();
    auto watch = world_.withPet(actor.pet.id, [this, middle](PetActor& pet) {
        pet.face(middle.x());
        pet.setPose(core::Pose::sit, clock_.now());
        pet.mode = Sitting{clock_.now().adding(6)};
    });
    if (const auto surface = stage_.surface(actor)) {
        const double x0 = outsideZones(actor.position.x(), *surface, actor.pet.id);
        if (!clearZone(QPointF(x0, surface->y + 1), surface->display, actor.pet.id)) {
            const double x = world_.freeSpot(*surface, x0, actor);
            world_.go(actor, *surface, x, wasNapping ? 0.6 * actor.pet.walkSpeed : world_.calmSpeed(actor),
                      std::move(watch));
            return;
        }
    }
    if (const auto target = world_.wanderTarget(actor))
        world_.go(actor, target->surface, target->x, world_.calmSpeed(actor), std::move(watch));
}

int ClearZones::debugBystandersInScenes() const {
    return static_cast<int>(std::ranges::count_if(stage_.actors(), [this](const auto& entry) {
        const PetActor& a = *entry.second;
        return !a.hidden && !isOneOf<mode::Walking, mode::Hopping>(a.mode) &&
               clearZone(a.position, a.display, a.pet.id).has_value();
    }));
}

} // namespace kobble::stage
