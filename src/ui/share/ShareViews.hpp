#pragma once

#include "app/services/Service.hpp"
#include "ui/share/MomentSheetModel.hpp"
#include "ui/share/ShareSheetModel.hpp"

namespace kobble::app {
class AppModel;
class FileChooser;
} // namespace kobble::app

namespace kobble::ui {

class WindowRouter;

// The sheets over the application model, its file chooser (its slot, which follows the one the
// program sets), the video writer, the user's folders and the desktop's file manager.
class ModelShare final : public ShareSurroundings {
public:
    ModelShare(app::AppModel& model, const app::Service<app::FileChooser>& chooser, app::VideoRenders& videos,
               std::function<void(const std::string& fileUrl)> reveal)
        : model_(model), chooser_(chooser), videos_(videos), reveal_(std::move(reveal)) {}

    std::optional<app::ShareReads> reads() const override;
    std::optional<episodes::Episode> episode(const core::Uuid& id) const override;
    void markShared(const core::Uuid& episode) override;
    std::string weekDates() const override;
    std::optional<std::string> domain() const override;
    app::VideoRenders& videos() override { return videos_; }
    app::FileChooser& chooser() override;
    std::expected<app::ShareFolder, std::string> folder() override;
    void reveal(const std::string& fileUrl) override;
    std::filesystem::path freshDocument(const std::string& stem, const std::string& extension) override;
    void email(const std::filesystem::path& file, std::function<void(bool taken)> done) override;

private:
    app::AppModel& model_;
    const app::Service<app::FileChooser>& chooser_;
    app::VideoRenders& videos_;
    std::function<void(const std::string& fileUrl)> reveal_;
};

// The share sheet ("ShareSheetView", the window "share") and the moment sheet ("MomentSheetView",
// the window "moment") with their models and pictures. Made once the router and the model exist;
// lives as long as they do.
class ShareViews {
public:
    // What the sheets use besides the model: the video writer and the file manager.
    struct Desktop {
        app::VideoRenders& videos;
        std::function<void(const std::string& fileUrl)> reveal;
    };

    // `household` is the windows' household door, which outlives the views; `files` is the
    // model's file chooser slot.
    ShareViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
               const app::Service<app::FileChooser>& files, const render::Theme& theme, Desktop desktop);
    // Registers the views, their models and pictures with `router`; tests do the same.
    static void registerWith(WindowRouter& router, ShareSheetModel& share, MomentSheetModel& moment);

private:
    ModelShare surroundings_;
    ShareSheetModel share_;
    MomentSheetModel moment_;
};

} // namespace kobble::ui
