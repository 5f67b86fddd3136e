#pragma once

#include "core/time/Date.hpp"
#include "episodes/engine/EngineFwd.hpp"

#include <functional>
#include <optional>

namespace kobble::signals {
struct VolumeInfo;
}

namespace kobble::app {

class AppModel;
class HeldItems;
class Helpers;
class HouseholdLife;
struct Services;

// What the helper cards and their buttons reach beyond the model's doors: the helper centre, the
// household life's comfort flow and the held items as the model runs them now (each is made after
// the cards), the volumes, the pets' quiet, and the model's own marks of a delivery.
class CardsSurroundings {
public:
    virtual ~CardsSurroundings();

    // The services as they run now; a caller asks again rather than keeping one.
    virtual Helpers& helpers() = 0;
    virtual HouseholdLife& life() = 0;
    virtual HeldItems& held() = 0;
    // An alert is being delivered now (the brain hears when the last one came).
    virtual void delivering() = 0;
    // The episode the household last played, if any.
    virtual const std::optional<episodes::Episode>& lastEpisode() const = 0;
    // Unmounts the volume; `done` hears whether it went.
    virtual void eject(const signals::VolumeInfo& volume, std::function<void(bool ejected)> done) = 0;
    // The pets keep quiet until then.
    virtual void setQuietUntil(core::Date until) = 0;
};

// The surroundings of the running model; each call reads the model's services anew.
class ModelCardsSurroundings final : public CardsSurroundings {
public:
    ModelCardsSurroundings(AppModel& model, const Services& services) : model_(model), services_(services) {}

    Helpers& helpers() override;
    HouseholdLife& life() override;
    HeldItems& held() override;
    void delivering() override;
    const std::optional<episodes::Episode>& lastEpisode() const override;
    void eject(const signals::VolumeInfo& volume, std::function<void(bool ejected)> done) override;
    void setQuietUntil(core::Date until) override;

private:
    AppModel& model_;
    const Services& services_;
};

} // namespace kobble::app
