#include "ui/home/cards/HomeCardsModel.hpp"

#include "app/services/Service.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/BrainInput.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/panel/PanelSurroundings.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QVariantList>

namespace kobble::ui {

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::optional<core::Uuid> uuid(const QString& text) { return core::Uuid::parse(text.toStdString()); }

QVariantList choiceList(const std::vector<QuickSettings::Choice>& choices) {
    QVariantList list;
    for (const auto& choice : choices) list.append(QVariantMap{{"id", q(choice.id)}, {"label", q(choice.label)}});
    return list;
}

QVariantMap row(const UpNextRow& row) {
    return {{"symbol", q(row.symbol)},
            {"title", q(row.title)},
            {"detail", q(row.detail)},
            {"app", row.opens ? q(core::enumId(*row.opens)) : QString()}};
}

QVariantMap pet(const HomePet& pet) { return {{"id", q(pet.id.text())}, {"name", q(pet.name)}}; }

} // namespace

HomeCardsModel::HomeCardsModel(WindowHousehold& household, PanelSurroundings& surroundings,
                               const app::Service<app::HouseholdLife>& life, WindowRouter& router, QObject* parent)
    : QObject(parent), household_(household), surroundings_(surroundings), life_(life), router_(router) {}

void HomeCardsModel::refresh() {
    cards_ = homeCards(surroundings_.cardReads());
    ++revision_;
    Q_EMIT changed();
}

void HomeCardsModel::change(const std::function<void(app::AppSettings&)>& edit) {
    app::AppSettings settings = surroundings_.cardReads().quick.settings;
    edit(settings);
    household_.setSettings(std::move(settings));
    refresh();
}

std::optional<core::Uuid> HomeCardsModel::firstOut() const {
    if (cards_.outNow.out.empty()) return std::nullopt;
    return cards_.outNow.out.front().id;
}

QVariantMap HomeCardsModel::liveNow() const {
    const LiveList& live = cards_.live;
    if (live.shown.empty()) return {};
    QVariantList rows;
    for (const LiveItem& item : live.shown) {
        rows.append(QVariantMap{{"id", q(item.id)},
                                {"symbol", q(item.symbol)},
                                {"title", q(item.title)},
                                {"detail", q(item.detail)},
                                {"badge", q(item.badge)},
                                {"color", q(statusToneColor(item.tone))},
                                {"pulsing", item.pulsing},
                                {"label", q(item.title + ", " + item.badge + ". " + item.detail)}});
    }
    return {{"rows", rows},
            {"more", live.more > 0 ? q(content::L("+{more} more", {{"more", content::LN(live.more)}})) : QString()}};
}

QVariantMap HomeCardsModel::upNext() const {
    if (!cards_.upNext) return {};
    QVariantList rows;
    for (const UpNextRow& entry : cards_.upNext->rows) rows.append(row(entry));
    return {{"rows", rows}};
}

QVariantMap HomeCardsModel::attention() const {
    const AttentionCards& a = cards_.attention;
    QVariantMap map;
    if (a.opp) map["opp"] = q(*a.opp);
    if (a.permissions) {
        map["permissions"] = QVariantMap{{"count", a.permissions->count}, {"title", q(a.permissions->title)},
                                         {"needs", q(a.permissions->needs)}};
    }
    if (a.moment) map["moment"] = q(*a.moment);
    if (a.builds) map["builds"] = q(*a.builds);
    if (a.box) map["box"] = QVariantMap{{"pet", q(a.box->pet.text())}, {"title", q(a.box->title)}};
    QVariantList timeOuts;
    for (const auto& timeOut : a.timeOuts) timeOuts.append(QVariantMap{{"pet", q(timeOut.pet.text())}, {"line", q(timeOut.line)}});
    if (!timeOuts.isEmpty()) map["timeOuts"] = timeOuts;
    if (a.farewell) {
        map["farewell"] = QVariantMap{{"pet", q(a.farewell->pet.text())}, {"text", q(a.farewell->text)},
                                      {"canSayGoodbye", a.farewell->canSayGoodbye}};
    }
    if (a.postcard) map["postcard"] = q(*a.postcard);
    if (a.stray) map["stray"] = QVariantMap{{"title", q(a.stray->title)}, {"kind", q(a.stray->kind)}, {"fur", q(a.stray->fur)}};
    QVariantList loans;
    for (const auto& loan : a.loans) loans.append(QVariantMap{{"id", q(loan.belonging.text())}, {"sentence", q(loan.sentence)}});
    if (!loans.isEmpty()) map["loans"] = loans;
    return map;
}

QVariantMap HomeCardsModel::holding() const {
    const HoldingCards& h = cards_.holding;
    QVariantMap map;
    if (h.awake) map["awake"] = q(*h.awake);
    QVariantList rows;
    for (const HeldRow& held : h.held) {
        rows.append(QVariantMap{{"id", q(held.id.text())},
                                {"pet", held.pet ? q(held.pet->text()) : QString()},
                                {"title", q(held.title)},
                                {"detail", q(held.detail)},
                                {"bringingBack", held.bringingBack ? q(*held.bringingBack) : QString()},
                                {"isFile", held.isFile}});
    }
    if (!rows.isEmpty()) map["held"] = rows;
    return map;
}

QVariantMap HomeCardsModel::quick() const {
    const QuickSettings& s = cards_.quick;
    return {{"chaos", choiceList(s.chaos)},       {"chaosChosen", q(s.chaosChosen)},     {"chaosHint", q(s.chaosHint)},
            {"chaosBg", q(s.chaosBg)},            {"chaosFg", q(s.chaosFg)},             {"activity", choiceList(s.activity)},
            {"activityChosen", q(s.activityChosen)}, {"activityDetail", q(s.activityDetail)}, {"soundsOn", s.soundsOn},
            {"volume", s.volume},                 {"volumeSymbol", q(s.volumeSymbol)},   {"percent", q(s.percent)},
            {"percentSpoken", q(s.percentSpoken)}, {"muteLabel", q(s.muteLabel)},        {"talking", s.talking},
            {"ambient", s.ambient},               {"speech", choiceList(s.speech)},      {"speechChosen", q(s.speechChosen)},
            {"bubbles", q(s.bubbles)},            {"visitors", choiceList(s.visitors)},  {"visitorsChosen", q(s.visitorsChosen)},
            {"visitorsChip", q(s.visitorsChip)},  {"visitorsLabel", q(s.visitorsLabel)}, {"notchShown", s.notchShown},
            {"notchOn", s.notchOn},               {"putAway", s.putAway},                {"quietTitle", q(s.quietTitle)},
            {"quietSymbol", q(s.quietSymbol)}};
}

QVariantMap HomeCardsModel::starter() const {
    if (!cards_.starter) return {};
    const StarterCard& s = *cards_.starter;
    QVariantList tasks;
    for (const auto& task : s.tasks) {
        tasks.append(QVariantMap{{"id", q(core::enumId(task.task))}, {"symbol", q(task.symbol)}, {"title", q(task.title)},
                                 {"detail", q(task.detail)},           {"done", task.done},       {"label", q(task.accessibleName)}});
    }
    return {{"rewarded", s.rewarded},
            {"title", q(s.title)},
            {"subtitle", q(s.subtitle)},
            {"dismiss", q(s.dismiss)},
            {"dressUp", s.dressUp ? q(s.dressUp->id.text()) : QString()},
            {"dressUpTitle", q(s.dressUpTitle)},
            {"askSports", s.askSports},
            {"tasks", tasks}};
}

QVariantMap HomeCardsModel::outNow() const {
    const OutNow& o = cards_.outNow;
    QVariantList out, menu;
    for (const HomePet& p : o.out) out.append(pet(p));
    for (const HomePet& p : o.canComeOut) menu.append(pet(p));
    return {{"out", out},          {"menu", menu},          {"count", q(o.count)},         {"countLabel", q(o.countLabel)},
            {"mood", q(o.mood)},   {"reason", q(o.reason)}, {"moodLabel", q(o.moodLabel)}};
}

void HomeCardsModel::openLive(const QString& id) {
    const auto item = std::ranges::find(cards_.live.shown, id.toStdString(), &LiveItem::id);
    if (item == cards_.live.shown.end()) return;
    if (item->gameID) return router_.openSportsGame(*item->gameID);
    router_.openApp(item->app);
}

void HomeCardsModel::openApp(const QString& app) {
    if (const auto found = core::enumFromId<PanelApp>(app.toStdString())) router_.openApp(*found);
}

void HomeCardsModel::respondToOpp(int response) { surroundings_.respondToOpp(response); }

void HomeCardsModel::finishPermissions() { router_.door().open(app::windows::Permissions{}); }

void HomeCardsModel::saveMoment() { surroundings_.saveMoment(); }

void HomeCardsModel::dismissMoment() {
    surroundings_.dismissMoment();
    refresh();
}

void HomeCardsModel::packAway() {
    surroundings_.packAway();
    refresh();
}

void HomeCardsModel::letter(const QString& pet) {
    if (const auto id = uuid(pet)) router_.door().open(app::windows::Letter{*id});
}

void HomeCardsModel::letOut(const QString& pet) {
    if (const auto id = uuid(pet)) household_.letOut(*id);
}

void HomeCardsModel::sayGoodbye(const QString& pet) {
    if (const auto id = uuid(pet)) life_->sayGoodbyeAgain(*id);
    refresh();
}

void HomeCardsModel::letStay(const QString& pet) {
    if (const auto id = uuid(pet)) life_->letThemStay(*id);
    refresh();
}

void HomeCardsModel::readPostcard() {
    surroundings_.readPostcard();
}

void HomeCardsModel::acceptStray() { household_.actOnEngine(episodes::EngineInput{episodes::input::AcceptStray{}}); }

void HomeCardsModel::sendStrayAway() { household_.sendStrayAway(); }

void HomeCardsModel::answerLoan(const QString& belonging, const QString& choice) {
    const auto id = uuid(belonging);
    const auto answer = core::enumFromId<brain::LoanChoice>(choice.toStdString());
    if (id && answer) life_->answerLoan(*id, *answer);
}

void HomeCardsModel::letItSleep() {
    surroundings_.letItSleep();
    refresh();
}

void HomeCardsModel::held(const QString& action, const QString& item) {
    const auto id = uuid(item);
    if (!id) return;
    if (action == QLatin1String("takeBack")) surroundings_.takeBack(*id);
    else if (action == QLatin1String("open")) surroundings_.openHeld(*id);
    else if (action == QLatin1String("reveal")) surroundings_.reveal(*id);
    else if (action == QLatin1String("letGo")) surroundings_.letGo(*id);
    refresh();
}

void HomeCardsModel::setChaos(const QString& level) {
    // The household's own: the brain changes it and the dial follows the next engine copy.
    if (const auto chosen = core::enumFromId<brain::ChaosLevel>(level.toStdString())) {
        household_.act(brain::BrainInput{brain::input::SetChaos{*chosen}});
    }
}

void HomeCardsModel::setActivity(const QString& level) {
    if (const auto chosen = core::enumFromId<brain::ActivityLevel>(level.toStdString())) {
        change([&](app::AppSettings& settings) { settings.activity = *chosen; });
    }
}

void HomeCardsModel::toggleSounds() {
    change([](app::AppSettings& settings) { settings.soundsOn = !settings.soundsOn; });
}

void HomeCardsModel::setVolume(double volume) {
    if (!(volume >= 0 && volume <= 1)) return;
    change([&](app::AppSettings& settings) { settings.volume = volume; });
}

void HomeCardsModel::volumeReleased() {
    if (surroundings_.cardReads().quick.settings.soundsOn) surroundings_.previewVolume();
}

void HomeCardsModel::setTalking(bool on) {
    change([&](app::AppSettings& settings) { settings.talkingSounds = on; });
}

void HomeCardsModel::setAmbient(bool on) {
    change([&](app::AppSettings& settings) { settings.ambientSounds = on; });
}

void HomeCardsModel::setNotch(bool on) {
    change([&](app::AppSettings& settings) { settings.useNotch = on; });
}

void HomeCardsModel::setSpeech(const QString& level) {
    if (const auto chosen = core::enumFromId<stage::SpeechLevel>(level.toStdString())) {
        change([&](app::AppSettings& settings) { settings.speechLevel = *chosen; });
    }
}

void HomeCardsModel::setVisitors(const QString& style) {
    if (const auto chosen = core::enumFromId<stage::VisitorMarkStyle>(style.toStdString())) {
        change([&](app::AppSettings& settings) { settings.visitorMarks = *chosen; });
    }
}

void HomeCardsModel::quiet() {
    surroundings_.quiet();
    refresh();
}

void HomeCardsModel::starterTask(const QString& task) {
    const auto chosen = core::enumFromId<app::StarterTask>(task.toStdString());
    if (!chosen) return;
    const auto held = surroundings_.cardReads().holding.held;
    switch (*chosen) {
    case app::StarterTask::pet:
    case app::StarterTask::toss:
        if (const auto pet = firstOut()) surroundings_.showHint(*pet);
        break;
    case app::StarterTask::surprise:
        household_.completeStarter(*chosen);
        surroundings_.surprise();
        break;
    case app::StarterTask::remind: router_.door().open(app::windows::QuickInput{"remind"}); break;
    case app::StarterTask::checkin: household_.actOnEngine(episodes::EngineInput{episodes::input::ClaimCheckIn{}}); break;
    case app::StarterTask::open:
        if (!held.empty()) {
            surroundings_.openHeld(held.front().id);
            break;
        }
        [[fallthrough]];
    case app::StarterTask::hold:
    case app::StarterTask::later: surroundings_.askForNote(); break;
    }
    refresh();
}

void HomeCardsModel::hideStarter() {
    change([](app::AppSettings& settings) { settings.starterHidden = true; });
}

void HomeCardsModel::answerSports(bool follow) {
    change([&](app::AppSettings& settings) { settings.followsSports = follow; });
    if (follow) router_.openApp(PanelApp::sports);
}

void HomeCardsModel::startFocus() { router_.door().open(app::windows::QuickInput{"focus"}); }

void HomeCardsModel::chooseHelpers() { router_.openApp(PanelApp::helpers); }

void HomeCardsModel::dressUp(const QString& pet) {
    if (const auto id = uuid(pet)) router_.door().open(app::windows::Profile{*id});
}

void HomeCardsModel::showProfile(const QString& pet) {
    if (const auto id = uuid(pet)) router_.door().open(app::windows::Profile{*id});
}

void HomeCardsModel::bringOut(const QString& pet) {
    if (const auto id = uuid(pet)) household_.toggleOut(*id);
    refresh();
}

} // namespace kobble::ui

#include "moc_HomeCardsModel.cpp"
