/*
 * Declares the helper settings' way to the running application, so that the settings' own code
 * needs to know just the interface. Actions and most questions are forwarded when called, while
 * country() and zone() return values fixed at construction. The model and both services are held
 * by reference and must outlive the object.
 */
#pragma once

#include "app/services/Service.hpp"
#include "ui/helpers/HelperSettingsSurroundings.hpp"

#include <filesystem>

namespace kobble::app {
class AppModel;
class FileChooser;
class Helpers;
}

namespace kobble::ui {

// The helper settings' surroundings over the application model, the helper centre, the clipboard, the
// desktop's file chooser and entries, and the locale as the program started in it.
class ModelHelperSettingsSurroundings final : public HelperSettingsSurroundings {
public:
    ModelHelperSettingsSurroundings(app::AppModel& model, const app::Service<app::Helpers>& helpers,
                            const app::Service<app::FileChooser>& files);

    void setHelper(const std::string& helperId, bool on) override;
    void pickExportFolder(std::function<void()> picked) override;
    std::vector<Pet> pets() const override;
    std::optional<std::string> previewPet(const content::HelperDefinition& helper) const override;
    std::optional<std::string> missingNeed(const content::HelperDefinition& helper) const override;
    void grantNeed(const content::HelperDefinition& helper, std::function<void()> picked) override;
    ActionOutcome pickGroup(const std::string& groupId) override;
    ActionOutcome resetChanges() override;
    void copy(const QString& text) override;
    std::string appName(const std::string& id) const override;
    // Calls `chosen` with a list of one id, or not at all when the user picks nothing or a file
    // that isn't a desktop entry.
    void chooseApps(std::function<void(std::vector<std::string>)> chosen) override;
    std::string timeOfDay(int hour, int minute) const override;
    std::string timeAt(core::Date date) const override;
    // Empty when the locale names no territory, so callers need a choice of their own for that
    // case.
    std::optional<std::string> country() const override { return country_; }
    std::string zone() const override { return zone_; }
    std::vector<std::string> zones() const override;

private:
    app::AppModel& model_;
    const app::Service<app::Helpers>& helpers_;
    const app::Service<app::FileChooser>& files_;
    // Where appName() looks up an application's entry. Kept so that the folders aren't worked out
    // again for each name.
    const std::vector<std::filesystem::path> dataDirs_;
    const std::optional<std::string> country_;
    const std::string zone_;
};

} // namespace kobble::ui
