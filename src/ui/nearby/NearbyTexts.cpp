/*
 * Turns what is said nearby into words, pets into portrait paths, and checks drafts as they are
 * typed. One table of presets serves both the list of choices and the messages received, so an id
 * offered by presets() is one that presetLabel() can put into words.
 */
#include "ui/nearby/NearbyTexts.hpp"

#include "app/services/household/LanMode.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/text/Graphemes.hpp"
#include "nearby/messages/NearbyPet.hpp"
#include "render/look/PetLook.hpp"
#include "ui/kit/Utf8.hpp"

#include <QVariantMap>

#include <algorithm>
#include <array>
#include <utility>

namespace kobble::ui::nearbytexts {

using content::L;
using Kind = app::NearbySaid::Kind;

namespace {

using nearby::NearbyPreset;

// The order here is the order in which presets() offers them. The size has to follow the number of
// entries: if it were larger, the rest would be filled with null words. The words are looked up by
// L() on each call, not when the table is made.
constexpr std::array<std::pair<NearbyPreset, const char*>, 8> presetWords{{
    {NearbyPreset::hi, content::LK("hi!")},
    {NearbyPreset::lunch, content::LK("lunch?")},
    {NearbyPreset::nicePet, content::LK("nice pet!")},
    {NearbyPreset::goodLuck, content::LK("you've got this!")},
    {NearbyPreset::seeYou, content::LK("see you later")},
    {NearbyPreset::thanks, content::LK("thanks!")},
    {NearbyPreset::wellDone, content::LK("well done!")},
    {NearbyPreset::ready, content::LK("ready when you are")},
}};

} // namespace

std::string presetLabel(const std::string& id) {
    const auto preset = core::enumFromId<NearbyPreset>(id);
    // An unknown id gives an empty label, which NearbyScreen::preset() takes as a reason not to
    // send.
    if (!preset) return {};
    for (const auto& [which, words] : presetWords)
        if (which == *preset) return L(words);
    return {};
}

QVariantList presets() {
    QVariantList list;
    for (const auto& [which, words] : presetWords)
        list.push_back(QVariantMap{{"id", qUtf8(core::enumId(which))}, {"label", qUtf8(L(words))}});
    return list;
}

std::string said(const app::NearbySaid& said) {
    switch (said.kind) {
    case Kind::note: return said.text;
    case Kind::preset: return presetLabel(said.text);
    case Kind::invite: return L("wants to be friends");
    case Kind::wave: return L("waves hello");
    case Kind::treat: return L("sent your pets a treat");
    case Kind::other: return {};
    }
    // Reached only by a value outside the listed kinds. The switch has no default, so that the
    // compiler can point out a new kind left without words.
    return {};
}

QString portrait(const render::PetLook& look) {
    std::string fur = look.fur;
    // In a URL a '#' begins the fragment and would cut off what follows. A fur of "#a0b1c2" goes
    // into the path as "a0b1c2".
    std::erase(fur, '#');
    return qUtf8("look/" + std::string(core::enumId(look.kind)) + "/" + fur + "/happy");
}

QString portrait(const std::optional<render::PetLook>& look) { return look ? portrait(*look) : QString(); }

QString cutDraft(const QString& draft) {
    const std::string text = stdUtf8(draft);
    // Counting to one past the limit is enough to know that a draft is too long. Graphemes are
    // counted, not bytes, so an emoji made of several code points is kept or dropped whole.
    if (core::graphemeCount(text, draftLimit + 1) <= draftLimit) return draft;
    return qUtf8(core::firstGraphemes(text, draftLimit));
}

bool isBlank(const QString& draft) {
    // An empty draft counts as blank too. The tab is named by itself because Unicode classes it as
    // a control character, not as a space.
    return std::ranges::all_of(draft, [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; });
}

bool isGesture(const app::NearbySaid& said) { return said.kind == Kind::wave || said.kind == Kind::treat; }

} // namespace kobble::ui::nearbytexts
