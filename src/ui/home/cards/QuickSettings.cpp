#include "ui/home/cards/QuickSettings.hpp"

#include "app/settings/SettingsTexts.hpp"
#include "brain/pets/ActivityLevel.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "render/theme/Theme.hpp"
#include "ui/home/cards/HomeText.hpp"

#include <cmath>

namespace kobble::ui {

namespace {

template <class E, class Label>
std::vector<QuickSettings::Choice> choices(Label label) {
    std::vector<QuickSettings::Choice> list;
    for (const std::string_view id : core::EnumIds<E>::ids) {
        list.push_back({std::string(id), label(*core::enumFromId<E>(id))});
    }
    return list;
}

} // namespace

int volumePercent(double volume) { return static_cast<int>(std::round(volume * 100)); }

QuickSettings quickSettings(const QuickReads& reads) {
    const app::AppSettings& settings = reads.settings;
    QuickSettings card;
    card.chaos = choices<brain::ChaosLevel>([](brain::ChaosLevel level) { return brain::label(level); });
    card.chaosChosen = std::string(core::enumId(reads.chaos));
    card.chaosHint = capitalisedFirst(brain::hint(reads.chaos));
    const auto& table = render::Theme::chaos();
    if (const auto found = table.find(card.chaosChosen); found != table.end()) {
        card.chaosBg = found->second.bg.hex();
        card.chaosFg = found->second.fg.hex();
    }
    card.activity = choices<brain::ActivityLevel>([](brain::ActivityLevel level) { return brain::label(level); });
    card.activityChosen = std::string(core::enumId(settings.activity));
    card.activityDetail = app::detail(settings.activity);

    card.soundsOn = settings.soundsOn;
    card.volume = settings.volume;
    card.volumeSymbol = !settings.soundsOn ? "speaker.slash.fill" : settings.volume < 0.01 ? "speaker.fill" : "speaker.wave.2.fill";
    const std::string percent = content::LN(volumePercent(settings.volume));
    card.percent = content::L("{percent}%", {{"percent", percent}});
    card.percentSpoken = content::L("{percent} %", {{"percent", percent}});
    card.muteLabel = content::L(settings.soundsOn ? "Mute the pets" : "Unmute the pets");

    card.talking = settings.talkingSounds;
    card.ambient = settings.ambientSounds;
    card.speech = choices<stage::SpeechLevel>([](stage::SpeechLevel level) { return app::label(level); });
    card.speechChosen = std::string(core::enumId(settings.speechLevel));
    card.bubbles = content::L("Bubbles: {label}", {{"label", app::label(settings.speechLevel)}});
    card.visitors = choices<stage::VisitorMarkStyle>([](stage::VisitorMarkStyle style) { return app::label(style); });
    card.visitorsChosen = std::string(core::enumId(settings.visitorMarks));
    card.visitorsChip = content::L("Visitors: {label}", {{"label", app::shortLabel(settings.visitorMarks)}});
    card.visitorsLabel = app::label(settings.visitorMarks);
    card.notchShown = reads.hasNotch;
    card.notchOn = settings.useNotch;
    card.putAway = reads.putAway;
    card.quietTitle = content::L(reads.putAway ? "Bring them back" : "Quiet for 30 min");
    card.quietSymbol = reads.putAway ? "eye.fill" : "moon.zzz.fill";
    return card;
}

} // namespace kobble::ui
