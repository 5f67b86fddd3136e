/*
 * Wires the panel's view models to each other and to the router: context objects, image providers
 * and QML files go in by name, and signals carry a refresh from one model to the next. Avatars are
 * looked up in the household at the moment they are asked for, through a callback that holds the
 * application model by reference.
 */
#include "ui/panel/PanelViews.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/theme/Theme.hpp"
#include "ui/panel/IconImages.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QLocale>

namespace kobble::ui {

std::optional<AvatarPet> avatarOf(const app::AppModel& model, std::string_view petId) {
    const auto& engine = model.engine();
    // Without an engine there is no household to search, which reads the same as a pet that is
    // gone.
    if (!engine) return std::nullopt;
    const auto& zida = engine->brain.household.zida;
    const auto pet = std::ranges::find_if(zida, [&](const brain::Pet& p) { return p.id.text() == petId; });
    if (pet == zida.end()) return std::nullopt;
    // The model outlives the panel: its content is borrowed, not shared.
    const app::PetLooks looks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &model.content()));
    return AvatarPet{looks.look(*pet, false), pet->mood, render::Theme::tint(pet->templateID, core::enumId(pet->kind))};
}

// The file is relative to the QML root: "panel/HeldPeek.qml" becomes
// "qrc:/kobble/qml/panel/HeldPeek.qml".
QUrl PanelViews::view(const QString& file) { return QUrl(QStringLiteral("qrc:/kobble/qml/") + file); }

PanelViews::~PanelViews() = default;

void PanelViews::registerWith(WindowRouter& router, PanelModel& model, HomeCardsModel& cards, PanelTheme& theme,
                              PetAvatars::Find avatars) {
    router.provide(QStringLiteral("panel"), &model);
    router.provide(QStringLiteral("cards"), &cards);
    router.provide(QStringLiteral("theme"), &theme);
    router.provideImages(QLatin1String(IconImages::id), [] { return new IconImages; });
    // The factory keeps its own copy of the lookup and copies it again into the provider, so it
    // can run more than once.
    router.provideImages(QLatin1String(PetAvatars::id), [avatars = std::move(avatars)] { return new PetAvatars(avatars); });
    router.registerView("PanelView", view(QStringLiteral("panel/PanelView.qml")));
}

// Members are built in the order the header declares them, not the order written here: panel_ must
// stay declared before model_, cards_ and peek_, which take it.
PanelViews::PanelViews(Parts parts)
    : theme_(parts.theme, render::Theme::isRightToLeft(QLocale().name().toStdString()),
             std::move(parts.reduceMotion)),
      panel_(parts.model, parts.services, parts.scores, std::move(parts.domain), parts.stage),
      model_(parts.household, panel_, parts.router), cards_(parts.household, panel_, parts.services.life, parts.router),
      peek_(panel_, parts.router) {
    // The cards read again whenever the page does, and the peek with them.
    QObject::connect(&model_, &PanelModel::changed, &cards_, &HomeCardsModel::refresh);
    // The second link of the chain: the peek follows the cards' signal, not the page's, so it
    // refreshes only after the cards announce their change.
    QObject::connect(&cards_, &HomeCardsModel::changed, &peek_, &HeldPeekModel::refresh);
    parts.router.provide(QStringLiteral("heldPeek"), &peek_);
    parts.router.registerView("HeldPeekView", view(QStringLiteral("panel/HeldPeek.qml")));
    registerWith(parts.router, model_, cards_, theme_, [&model = parts.model](std::string_view id) { return avatarOf(model, id); });
    // The callback uses cards_ through this; engineWatch_ is declared last and so is destroyed
    // before the cards.
    engineWatch_ = parts.router.inSight().watch([this] { cards_.refresh(); });
    parts.model.watchEngine(engineWatch_);
}

} // namespace kobble::ui
