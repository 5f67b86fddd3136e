#pragma once

#include "app/services/Service.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "scene/views/island/NotchIslandModel.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {
struct HelperAlert;
}
namespace kobble::signals {
struct SignalEvent;
}

namespace kobble::app {

class AppModel;
class HeldItems;
class HelpersGlue;
class ScoresModel;
class StageGlue;

// What the helper centre reaches beyond the model's doors: whether its passes may run,
// the quiet the user asked of the pets, the held items' downloads, the cards it takes back, the
// sources it retunes, the installed desktop entries and the scores' island.
class HelperSurroundings {
public:
    virtual ~HelperSurroundings();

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
};

// The surroundings of the running model; each call reads the model and the service slots anew.
class ModelHelperSurroundings final : public HelperSurroundings {
public:
    // `dataDirs`: the folders whose "applications" hold the installed desktop entries; `scores`:
    // the scores' island, none when no game offers one.
    struct Slots {
        const Service<StageGlue>& stage;
        const Service<HeldItems>& held;
        const Service<HelpersGlue>& cards;
    };

    ModelHelperSurroundings(AppModel& model, Slots slots, std::vector<std::filesystem::path> dataDirs,
                            const ScoresModel* scores)
        : model_(model), slots_(slots), dataDirs_(std::move(dataDirs)), scores_(scores) {}

    bool ready() const override;
    std::optional<core::Date> quietUntil() const override;
    void beforeRules(const signals::SignalEvent& event) override;
    bool broughtByPet(const helpers::HelperAlert& alert) override;
    void withdraw(const helpers::HelperAlert& alert) override;
    std::optional<std::string> desktopEntry(std::string_view id) const override;
    std::optional<scene::NotchIslandModel> scoreIsland() const override;

private:
    AppModel& model_;
    Slots slots_;
    std::vector<std::filesystem::path> dataDirs_;
    const ScoresModel* scores_;
};

} // namespace kobble::app
