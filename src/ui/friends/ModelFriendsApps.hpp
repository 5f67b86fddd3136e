#pragma once

#include "ui/friends/FriendsAppsSurroundings.hpp"

namespace kobble::app {
class AppModel;
struct Services;
class Vacations;
}

namespace kobble::ui {

class WindowRouter;

// The friends' apps' surroundings in the running program: the application model, its services
// (each read from its slot anew, so a service the program sets later is followed), the pets'
// vacations and the router's windows. Made once where the windows are composed and handed to the
// Friends app, the Visits app, the atlas and the shared social parts, whose report sheets hold it
// while a report is under way.
class ModelFriendsApps final : public FriendsAppsSurroundings {
public:
    ModelFriendsApps(app::AppModel& model, const app::Services& services, app::Vacations& vacations,
                     WindowRouter& router)
        : model_(model), services_(services), vacations_(vacations), router_(router) {}

    app::Friends& friends() override;
    friendsapp::FriendsAround around() const override;
    void sync(std::function<void()> done) override;
    void openNotes(const std::string& friendID) override;
    void openDesk(const std::string& friendID) override;
    void openFriends() override;
    std::vector<brain::Pet> zida() const override;
    bool onErrand(const core::Uuid& pet) const override;
    std::optional<std::string> unavailableReason(const brain::Pet& pet) const override;
    std::vector<brain::Pet> vacationReady() const override;
    void send(const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
              std::function<void(std::optional<std::string>)> done) override;
    void callBack(const core::Uuid& pet, std::function<void(ActionOutcome)> done) override;
    void showProfile(const core::Uuid& pet) override;
    void showAtlas(const std::string& selection) override;
    std::vector<friends::Friend> atlasFriends() const override;
    app::AgeGate::Status ageStatus() const override;
    app::AgeGate::Status answerAge(int birthMonth, int birthYear) override;
    std::vector<int> years() const override;
    void leave(social::AgeGateModel::Left done) override;
    void reportLook(const QVariantMap& person, const std::string& reason, OutcomeFeedback::Done done) override;
    void reportNearby(const QVariantMap& peer, const std::string& reason, OutcomeFeedback::Done done) override;
    std::string kindName(std::string_view kind) const override;

private:
    app::AppModel& model_;
    const app::Services& services_;
    app::Vacations& vacations_;
    WindowRouter& router_;
};

} // namespace kobble::ui
