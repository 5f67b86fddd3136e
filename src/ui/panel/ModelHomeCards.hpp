/*
 * Declares the adapter that lets the home cards work against the running application while they
 * know only an abstract interface. It holds references and no state of its own, so its reads are
 * always made anew and its actions go straight through.
 */
#pragma once

#include "ui/home/cards/HomeCardsSurroundings.hpp"

namespace kobble::app {
class AppModel;
struct Services;
}

namespace kobble::ui {

class PanelStage;

// The home cards over the application model, its services and the program's stage.
class ModelHomeCards final : public HomeCardsSurroundings {
public:
    ModelHomeCards(app::AppModel& model, const app::Services& services, PanelStage& stage);

    // Gathers everything the cards show in one value, with the time taken once for the whole of
    // it.
    HomeCardReads reads() const override;
    void store(app::AppSettings settings) override;

    std::vector<app::HeldItem> heldItems() const override;
    // Empty when there is no engine or the household does not know the pet.
    std::string holderName(const core::Uuid& pet) const override;
    void letOut(const core::Uuid& pet) override;
    void takeBack(const core::Uuid& held) override;
    void openHeld(const core::Uuid& held) override;
    void reveal(const core::Uuid& held) override;
    void letGo(const core::Uuid& held) override;
    void toggleOut(const core::Uuid& pet) override;
    void showHint(const core::Uuid& pet) override;
    void sayGoodbye(const core::Uuid& pet) override;
    void letStay(const core::Uuid& pet) override;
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
    void completeStarter(app::StarterTask task) override;
    void answerLoan(const core::Uuid& belonging, brain::LoanChoice choice) override;

private:
    // The three objects are borrowed and must outlive this one.
    app::AppModel& model_;
    // Const covers the set of services, not the services themselves: the actions still change
    // things through its pointers.
    const app::Services& services_;
    PanelStage& stage_;
};

} // namespace kobble::ui
