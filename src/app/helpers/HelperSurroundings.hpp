#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "episodes/engine/EngineFwd.hpp"
#include "scene/views/island/NotchIslandModel.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {
struct HelperAlert;
}
namespace kobble::signals {
struct SignalEvent;
struct VolumeInfo;
}

namespace kobble::app {

class AppModel;
class HeldItems;
class Helpers;
class HouseholdLife;
class ScoresModel;
struct Services;

// What the helper centre and its cards reach beyond the model's doors. The centre: whether its
// passes may run, the quiet the user asked of the pets, the held items' downloads, the cards it
// takes back, the installed desktop entries and the scores' island. The cards and their buttons:
// the centre, the household life's comfort flow and the held items as the model runs them now
// (each is made after the cards), the volumes, the pets' quiet, and the model's own marks of a
// delivery.
class HelperSurroundings {
public:
    virtual ~HelperSurroundings();

    // --- the centre's ---
    // The program's version is allowed and it runs with a desktop.
    virtual bool ready() const = 0;
    // The user asked the pets to keep quiet until then ("Quiet for an hour").
    virtual std::optional<core::Date> quietUntil() const = 0;
    // Sees each event before the rules do: the pets fetch the downloads the user wants.
    virtual void beforeRules(const signals::SignalEvent& event) = 0;
    // A pet brought this alert's download already, so the alert needs no card of its own.
    virtual bool broughtByPet(const helpers::HelperAlert& alert) = 0;
    // The card of an alert the centre resolved goes.
    virtual void withdraw(const helpers::HelperAlert& alert) = 0;
    // The installed desktop entry of this id, or none: where an agent's "open" goes.
    virtual std::optional<std::string> desktopEntry(std::string_view id) const = 0;
    // The live or next game of the scores; none: no game offers one.
    virtual std::optional<scene::NotchIslandModel> scoreIsland() const = 0;

    // --- the cards' ---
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

// The surroundings of the running model; each call reads the model and its services anew. The
// centre and the cards each have their own.
class ModelHelperSurroundings final : public HelperSurroundings {
public:
    // `dataDirs`: the folders whose "applications" hold the installed desktop entries; `scores`:
    // the scores' island, none when no game offers one.
    ModelHelperSurroundings(AppModel& model, const Services& services, std::vector<std::filesystem::path> dataDirs,
                            const ScoresModel* scores)
        : model_(model), services_(services), dataDirs_(std::move(dataDirs)), scores_(scores) {}

    bool ready() const override;
    std::optional<core::Date> quietUntil() const override;
    void beforeRules(const signals::SignalEvent& event) override;
    bool broughtByPet(const helpers::HelperAlert& alert) override;
    void withdraw(const helpers::HelperAlert& alert) override;
    std::optional<std::string> desktopEntry(std::string_view id) const override;
    std::optional<scene::NotchIslandModel> scoreIsland() const override;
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
    std::vector<std::filesystem::path> dataDirs_;
    const ScoresModel* scores_;
};

} // namespace kobble::app
