/*
 * Connects the visitors window to the application model. `ModelVisitors` puts each question to the
 * model at the moment it is asked, and `VisitorsViews` owns it beside the view model and registers
 * both with the router. From then on the engine watch drives updates: it refreshes the view model,
 * and the bindings read again. While the model has no engine, the event and pet reads give
 * nothing, but strays, dates and icons are still answered.
 */
#include "ui/visitors/VisitorsViews.hpp"

#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localizer.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/theme/Icons.hpp"
#include "ui/pets/ModelLooks.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/visitors/VisitorsSurroundings.hpp"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace kobble::ui {

namespace {

// A date in the user's locale by a pattern of QLocale's.
std::string written(core::Date date, const QString& pattern) {
    // The day is taken in local time, so an instant shortly before midnight UTC can already be
    // written as the next day further east.
    const QDate day = QDateTime::fromMSecsSinceEpoch(std::llround(date.secondsSince1970 * 1000)).toLocalTime().date();
    return QLocale().toString(day, pattern).toStdString();
}

// The pattern fixes the order of the parts, and QLocale supplies the month and weekday names. The
// switch has no default, so a compiler that checks enum switches can point out a way added without
// a pattern.
QString patternOf(VisitorDate way) {
    switch (way) {
    case VisitorDate::monthDay: return QStringLiteral("MMM d");
    case VisitorDate::day: return QStringLiteral("d");
    case VisitorDate::weekdayDay: return QStringLiteral("ddd d");
    case VisitorDate::weekday: return QStringLiteral("dddd");
    case VisitorDate::weekdayMonthDay: return QStringLiteral("dddd, MMMM d");
    }
    return {};
}

} // namespace

// The window and its pictures over the application model.
class VisitorsViews::ModelVisitors final : public VisitorsSurroundings {
public:
    explicit ModelVisitors(app::AppModel& model) : model_(model) {}

    const content::ContentBundle& content() const override { return model_.content(); }
    std::optional<episodes::EventCalendar::ActiveEvent> runningEvent() const override {
        const auto& engine = model_.engine();
        if (!engine) return std::nullopt;
        // Judged by the brain's own clock and calendar, whereas `nextEvent` goes by the model's
        // clock and the current calendar.
        return engine->events().active(engine->brain.now(), engine->brain.calendar());
    }
    std::optional<episodes::EventCalendar::ActiveEvent> nextEvent() const override {
        const auto& engine = model_.engine();
        if (!engine) return std::nullopt;
        return engine->events().next(model_.clock()->now(), core::Calendar::current());
    }
    const episodes::EventCalendar* eventCalendar() const override {
        const auto& engine = model_.engine();
        // The calendar is reached through the engine, so callers should ask again rather than keep
        // the pointer.
        return engine ? &engine->events() : nullptr;
    }
    core::Calendar calendar() const override { return core::Calendar::current(); }
    std::string language() const override { return content::Localizer::current()->language; }
    std::string writtenDate(VisitorDate way, core::Date date) const override { return written(date, patternOf(way)); }
    bool hasIcon(std::string_view name) const override { return render::Icons::has(name); }
    std::optional<render::PetLook> stray(std::string_view strayId) const override;
    std::optional<render::PetLook> pet(std::string_view petId) const override;

private:
    app::AppModel& model_;
};

std::optional<render::PetLook> VisitorsViews::ModelVisitors::stray(std::string_view strayId) const {
    const auto& strays = model_.content().strays.strays;
    const auto found = std::ranges::find(strays, strayId, &content::StrayDefinition::id);
    if (found == strays.end()) return std::nullopt;
    // A kind the content does not name draws as a dog.
    return render::PetLook{.kind = core::enumFromId<core::Kind>(found->kind).value_or(core::Kind::dog), .fur = found->fur};
}

std::optional<render::PetLook> VisitorsViews::ModelVisitors::pet(std::string_view petId) const {
    const auto& engine = model_.engine();
    const auto id = core::Uuid::parse(petId);
    // The test short-circuits: neither a missing engine nor an id that is not a UUID is
    // dereferenced, and both end as "not found".
    const brain::Pet* pet = engine && id ? engine->brain.household.pet(*id) : nullptr;
    if (!pet) return std::nullopt;
    return lookOf(model_, *pet);
}

// The order of the members matters. `visitors_` is declared before `model_`, which keeps a
// reference to it, so it is built first and destroyed last. `engineWatch_` comes after both and
// goes first, before the view model its callback refreshes.
VisitorsViews::VisitorsViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household)
    : visitors_(std::make_unique<ModelVisitors>(model)), model_(household, *visitors_) {
    registerWith(router, model_, *visitors_);
    engineWatch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchEngine(engineWatch_);
}

// Defined here because `ModelVisitors` is complete only in this file, and `unique_ptr` needs the
// complete type to delete it.
VisitorsViews::~VisitorsViews() = default;

// The picture factory captures `looks` by reference and can run after this function has returned.
// Each run makes a new `VisitorPictures` and hands it over as a plain pointer, so whoever calls
// the factory has to own it.
void VisitorsViews::registerWith(WindowRouter& router, VisitorsModel& model, const VisitorsSurroundings& looks) {
    router.provide(QStringLiteral("visitors"), &model);
    router.provideImages(QLatin1String(VisitorPictures::id), [&looks] { return new VisitorPictures(looks); });
    router.registerView("VisitorsView", QUrl(QStringLiteral("qrc:/kobble/qml/visitors/VisitorsView.qml")));
}

} // namespace kobble::ui
