#pragma once

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <optional>
#include <string>

namespace kobble::render {
struct PetLook;
}
namespace kobble::app {
struct NearbySaid;
}

namespace kobble::ui::nearbytexts {

// What a nearby message says, in the user's language: a note's own text, a preset's words, "waves
// hello" and so on; empty for anything else.
std::string said(const app::NearbySaid& said);
// Whether the message is a gesture (a wave or a treat), drawn smaller than words.
bool isGesture(const app::NearbySaid& said);
// The preset phrases in the order they are offered: [{id, label}].
QVariantList presets();
// The portrait image of a look, sitting happy; none without a look.
QString portrait(const render::PetLook& look);
QString portrait(const std::optional<render::PetLook>& look);

// Notes are cut to this many characters as they are typed.
inline constexpr std::int64_t draftLimit = 140;
// The draft as a note's field keeps it: its first 140 characters, none split.
QString cutDraft(const QString& draft);
// Whether the draft holds nothing but spaces and tabs (a line break is text).
bool isBlank(const QString& draft);

// The words of a preset by its wire id; empty for an unknown one.
std::string presetLabel(const std::string& id);

} // namespace kobble::ui::nearbytexts
