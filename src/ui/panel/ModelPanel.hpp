/*
 * Declares the one object through which the panel reaches the rest of the application, keeping the
 * view models free of the model, services and stage. Reads return values, not references, so what
 * a view holds stays as it was until it asks again.
 */
#pragma once

#include "ui/panel/PanelSurroundings.hpp"

#include <optional>
#include <string>

namespace kobble::app {
class AppModel;
class ScoresModel;
struct Services;
}

namespace kobble::ui {

class PanelStage;

// The panel, its home cards and the peek over the application model, its services, the scores (the
// home grid's sports tile) and what the program's stage lends it; its quit ends the application.
class ModelPanel final : public PanelSurroundings {
public:
    // `domain` may be none and is then kept as an empty string.
    ModelPanel(app::AppModel& model, const app::Services& services, const app::ScoresModel& scores,
               std::optional<std::string> domain, PanelStage& stage);

    HomeReads reads() const override;
    HomeCardReads cardReads() const override;
    // None without an engine, or when there is neither a resident the household knows nor a pet
    // that is out.
    std::optional<PanelResident> resident() const override;
    std::string residentStatus() const override;
    std::optional<core::Date> backAt() const override;
    void forgetReturn() override;
    // None also while storage recovery is required, even if the model has an error.
    std::optional<std::string> storageError() const override;
    void saveNow() override;
    void brb() override;
    void quit() override;
    std::string domain() const override;
    std::string version() const override;
    std::string build() const override;

    std::vector<app::HeldItem> heldItems() const override;
    std::string holderName(const core::Uuid& pet) const override;
    void takeBack(const core::Uuid& held) override;
    void openHeld(const core::Uuid& held) override;
    void reveal(const core::Uuid& held) override;
    void letGo(const core::Uuid& held) override;
    void showHint(const core::Uuid& pet) override;
    void readPostcard() override;
    void letItSleep() override;
    void packAway() override;
    void saveMoment() override;
    void dismissMoment() override;
    void quiet() override;
    void askForNote() override;
    void surprise() override;
    void previewVolume() override;
    void respondToOpp(int response) override;

private:
    // The model, services, scores and stage are borrowed and must outlive the panel; only the
    // domain is owned.
    app::AppModel& model_;
    const app::Services& services_;
    const app::ScoresModel& scores_;
    std::string domain_;
    PanelStage& stage_;
};

} // namespace kobble::ui
