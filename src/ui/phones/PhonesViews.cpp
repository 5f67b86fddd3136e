#include "ui/phones/PhonesViews.hpp"

#include "app/model/AppModel.hpp"
#include "brain/mind/BrainInput.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/theme/Theme.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

PhonesModel::Port phonesPortOf(app::AppModel& model, std::function<bool()> reduceMotion) {
    return {.brain = [&model]() -> const brain::Brain* {
                const auto& engine = model.engine();
                return engine ? &engine->brain : nullptr;
            },
            .focusing = [&model] { return model.services().helpers->focus().has_value(); },
            .petPhones = [&model] { return model.settings().petPhones; },
            .setPetPhones = [&model](bool on) {
                auto settings = model.settings();
                settings.petPhones = on;
                model.setSettings(std::move(settings));
            },
            .reduceMotion = std::move(reduceMotion),
            .tint = [](const brain::Pet& pet) {
                return render::Theme::tint(pet.templateID ? std::optional<std::string_view>(*pet.templateID) : std::nullopt,
                                           core::enumId(pet.kind));
            }};
}

PhonesViews::PhonesViews(WindowRouter& router, app::AppModel& model, std::function<bool()> reduceMotion)
    : model_(phonesPortOf(model, std::move(reduceMotion))) {
    registerWith(router, model_);
    watch_ = std::make_shared<const std::function<void()>>([this] { model_.refresh(); });
    model.watchEngine(watch_);
    model.watchSettings(watch_);
}

void PhonesViews::registerWith(WindowRouter& router, PhonesModel& model) {
    router.provide(QStringLiteral("phones"), &model);
    router.registerView("PhonesView", QUrl(QStringLiteral("qrc:/kobble/qml/phones/PhonesView.qml")));
}

} // namespace kobble::ui
