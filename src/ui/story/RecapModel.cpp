/*
 * Feeds the recap with one episode at a time. play() decodes the episode and starts its clock,
 * tick() moves the clock on, frame() works out the playback from it, and page() builds the texts
 * and cards. A tick emits only frameChanged, while a new episode emits changed as well. Until a
 * play() succeeds, the page is empty and the frame is that of an episode without beats.
 */
#include "ui/story/RecapModel.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/household/Household.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/record/Episode.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/kit/ViewText.hpp"
#include "ui/story/BeatStyle.hpp"
#include "ui/story/RecapPlayback.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/story/StorySurroundings.hpp"

#include <QVariantList>

#include <functional>

namespace kobble::ui {

namespace {

// An invalid or null value counts as not given, and page() then uses its own text. Any other value
// is kept as text.
std::optional<std::string> given(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    return stdUtf8(value.toString());
}

// The beat's pets as the card draws them: at most the first two actors that have a look.
QVariantList drawnPets(const episodes::EpisodeBeat& beat, const std::function<bool(const core::Uuid&)>& drawable) {
    std::vector<core::Uuid> drawn;
    for (const core::Uuid& actor : beat.actors) {
        if (drawn.size() == 2) break;
        if (drawable(actor)) drawn.push_back(actor);
    }
    const char* pose = recap::beatAsleep(beat.tag) ? "sleep" : "sit";
    QVariantList pets;
    // Positions count the drawn pets, not the actors: when the first actor has no look, the second
    // takes position 0, gets the first mood and isn't flipped.
    for (std::size_t position = 0; position < drawn.size(); ++position) {
        const auto mood = core::enumId(recap::beatMood(beat.tag, static_cast<int>(position)));
        // BeatPictures expects exactly these three parts between the slashes: id, mood and pose. A
        // lone pet is drawn at 110, two at 88 each with the second mirrored.
        pets.append(QVariantMap{{"source", qUtf8("image://beats/" + drawn[position].text() + "/" + std::string(mood) + "/" + pose)},
                                {"size", drawn.size() == 1 ? 110 : 88},
                                {"flipped", position == 1}});
    }
    return pets;
}

} // namespace


RecapModel::RecapModel(WindowHousehold& household, StorySurroundings& surroundings, QObject* parent)
    : QObject(parent), household_(household), surroundings_(surroundings), start_(household_.now()) {}

RecapModel::~RecapModel() = default;

void RecapModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

bool RecapModel::play(const QString& episode, const QVariant& kicker, const QVariant& subtitle) {
    auto decoded = core::decodeText<episodes::Episode>(stdUtf8(episode));
    // Nothing has been changed yet, so a text that doesn't decode leaves the current recap as it
    // was.
    if (!decoded) return false;
    episode_ = std::make_shared<const episodes::Episode>(std::move(*decoded));
    kicker_ = given(kicker);
    subtitle_ = given(subtitle);
    start_ = household_.now();
    // Reset together with start_, or frame() would show the new episode at the old one's time
    // until the next tick.
    sinceStart_ = 0;
    refresh();
    Q_EMIT frameChanged();
    surroundings_.pop();
    // Must come after episode_ is set, because names() lets the episode decide on the names.
    const brain::PetNames shownNames = names();
    // The whole episode is announced at once: the title with a full stop, then the beats' texts
    // with a space between them.
    std::string summary = episode_->title(shownNames) + ". ";
    for (std::size_t i = 0; i < episode_->beats.size(); ++i)
        summary += (i == 0 ? "" : " ") + episode_->beats[i].text(shownNames);
    household_.announce(summary, announcePriority);
    return true;
}

// frame() reads the stored time and not the clock, so playback moves only through here and play().
// An unchanged time emits nothing.
void RecapModel::tick() {
    const double since = household_.now().since(start_);
    if (since == sinceStart_) return;
    sinceStart_ = since;
    Q_EMIT frameChanged();
}

QVariantMap RecapModel::frame() const {
    const int beats = episode_ ? static_cast<int>(episode_->beats.size()) : 0;
    const recap::PlaybackFrame shown = recap::frame(beats, sinceStart_, household_.reduceMotion());
    QVariantList fractions;
    for (const double fraction : shown.fractions) fractions.append(fraction);
    return {{"revealed", shown.revealed},
            {"fractions", fractions},
            {"clock", qUtf8(shown.clock)},
            {"done", shown.elapsed >= recap::playSeconds}};
}

// Null while there is no brain. The pointer leads into the brain, so it is asked for at each use
// and not kept.
const brain::Household* RecapModel::currentHousehold() const {
    const brain::Brain* brain = household_.brain();
    return brain ? &brain->household : nullptr;
}

// The household's current names pass through the episode, which may answer with its own; without
// an episode they are returned as they are.
brain::PetNames RecapModel::names() const {
    const brain::Household* household = currentHousehold();
    const brain::PetNames current = household ? household->names() : brain::PetNames{};
    return episode_ ? episode_->names(current) : current;
}

// Needs an episode, which page() checks before calling: both the loop and the drawable test
// dereference it.
QVariantList RecapModel::cards(const brain::PetNames& names) const {
    QVariantList cards;
    const auto drawable = [this](const core::Uuid& pet) { return surroundings_.drawable(pet, *episode_); };
    for (const episodes::EpisodeBeat& beat : episode_->beats) {
        // Colours go by the tag as the episode holds it. The translated tag below is only for
        // display; looked up here, it could miss the English words and turn grey.
        const recap::BeatColours colours = recap::beatColours(beat.tag);
        const std::string tag = content::L(beat.tag);
        const std::string time = surroundings_.time(beat.at);
        const std::string words = beat.text(names);
        cards.append(QVariantMap{{"id", qUtf8(beat.id.text())},
                                 {"tag", qUtf8(tag)},
                                 {"time", qUtf8(time)},
                                 {"text", qUtf8(words)},
                                 {"scene", qUtf8(std::string(colours.scene))},
                                 {"labelFill", qUtf8(std::string(colours.labelFill))},
                                 {"labelInk", qUtf8(std::string(colours.labelInk))},
                                 {"accessible", qUtf8(time + ", " + tag + ", " + words)},
                                 {"pets", drawnPets(beat, drawable)}});
    }
    return cards;
}

QVariantMap RecapModel::page() const {
    if (!episode_) return {};
    const brain::PetNames shownNames = names();
    const int beats = static_cast<int>(episode_->beats.size());
    // A subtitle given to play() wins, even for a sample; the sample and away texts only fill in
    // for a missing one.
    const std::string subtitle =
        subtitle_.value_or(episode_->isSample ? content::L("A sample episode") : episode_->awayDescription());
    const std::string title = episode_->isSample
                                  ? content::L("Sample: {title}", {{"title", episode_->shortTitle(shownNames)}})
                                  : episode_->title(shownNames);
    // The talk button names the pet as the household calls it now, and only while its
    // cliffhanger is still the open one.
    std::string talkName;
    const brain::Household* household = currentHousehold();
    if (household && episode_->cliffhangerPet && household->cliffhanger &&
        household->cliffhanger->pet == *episode_->cliffhangerPet) {
        // Taken straight from the household and not from names(), which may hold the episode's
        // names. A pet the household no longer lists leaves talkName empty.
        const brain::PetNames current = household->names();
        if (const auto found = current.find(*episode_->cliffhangerPet); found != current.end()) talkName = found->second;
    }
    return {{"kicker", qUtf8(kicker_.value_or(content::L("WHILE YOU WERE AWAY")))},
            {"subtitle", qUtf8(subtitle)},
            {"title", qUtf8(title)},
            {"width", recap::width(beats)},
            {"cardWidth", recap::cardWidth(beats)},
            {"nextTime", qUtf8(episode_->nextTimeText(shownNames).value_or(""))},
            {"talk", qUtf8(talkName)},
            {"cards", cards(shownNames)}};
}

// The English text is itself the key of the translation, and the key also goes to viewValues() to
// prepare the values.
QString RecapModel::text(const QString& english, const QVariantMap& values) const {
    const std::string key = stdUtf8(english);
    return qUtf8(content::L(key, viewValues(key, values)));
}

void RecapModel::close() { surroundings_.closeRecap(); }

void RecapModel::talk() { surroundings_.talk(); }

void RecapModel::share() {
    // Before an episode has been played there is no id to share, so the call does nothing.
    if (episode_) surroundings_.share(episode_->id);
}

} // namespace kobble::ui
