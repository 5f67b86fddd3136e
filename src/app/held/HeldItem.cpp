/*
 * Works out how heavy a held item is, what it is called and how it looks, and reads the stored
 * list back. prop brings the other answers together into what the stage draws, and is made anew
 * for a given moment because the strain grows with the time held. Secrecy is checked in each place
 * that names or pictures the item, so a new field shown there needs the same check.
 */
#include "app/held/HeldItem.hpp"

#include "content/text/Localization.hpp"
#include "content/text/TextMeasure.hpp"
#include "core/Log.hpp"
#include "core/codec/Json.hpp"

#include <filesystem>

#include <fmt/format.h>

KOBBLE_CODEC_DEFINE(kobble::app::HeldPreview);
KOBBLE_CODEC_DEFINE(kobble::app::HeldItem);

namespace kobble::core {

Json JsonCodec<app::HeldBytes>::encode(const app::HeldBytes& data) { return Json(base64Encode(data.bytes)); }

// Both fail calls must leave the function, since the lines after them use the value unchecked.
app::HeldBytes JsonCodec<app::HeldBytes>::decode(const Json& j) {
    if (!j.is_string()) detail::failType("base64 text", j);
    auto bytes = base64Decode(j.get_ref<const std::string&>());
    if (!bytes) detail::fail("Invalid base64 text.");
    return {*std::move(bytes)};
}

} // namespace kobble::core

namespace kobble::app {

namespace {

// Counted in graphemes, so an accented letter or an emoji built from several code points is one
// character.
constexpr std::int64_t wholeTextCharacters = 60;

bool isTextLike(HeldItem::Kind kind) {
    return kind == HeldItem::Kind::link || kind == HeldItem::Kind::text || kind == HeldItem::Kind::note;
}

} // namespace

stage::HeldWeight HeldItem::weight() const {
    // Comes first because size can't be relied on while the weight is unknown; medium stands in
    // until then.
    if (isFile() && !weightKnown) return stage::HeldWeight::medium;
    if (kind == Kind::note) return stage::HeldWeight::light;
    if (kind == Kind::link || kind == Kind::text) return stage::weightOfCharacters(size);
    return stage::weightOfBytes(size);
}

std::string HeldItem::tag() const {
    if (secret) return content::L("A private thing");
    if (kind == Kind::text) return content::L("Some text");
    if (kind == Kind::note) return content::L("A note");
    return title;
}

std::string HeldItem::spokenName() const {
    // Texts and notes have a general tag, so the title is added, as in "A note: Milk". For the
    // other kinds the tag is the title already, and adding it would say it twice.
    if (!secret && (kind == Kind::text || kind == Kind::note)) return tag() + ": " + title;
    return tag();
}

std::optional<stage::HeldFileClass> HeldItem::fileClass() const {
    // Without a path the title stands in, so its extension can still decide the class. Several
    // files together get no class, and so no badge.
    const std::string& path = paths.empty() ? title : paths.front();
    if (kind == Kind::file) return stage::classifyPath(path, false);
    if (kind == Kind::folder) return stage::classifyPath(path, true);
    if (kind == Kind::image) return stage::HeldFileClass::image;
    return std::nullopt;
}

std::optional<stage::HeldBadge> HeldItem::badge() const {
    if (kind == Kind::link) return stage::HeldBadge{"URL", "#2F6FDB"};
    const auto found = fileClass();
    if (!found) return std::nullopt;
    if (kind == Kind::image) return stage::badge(*found, "");
    const std::string& path = paths.empty() ? title : paths.front();
    // The folder part is cut off before the dot is sought: "/a.b/readme" gives no extension, while
    // "/a/report.tar.gz" gives "gz".
    const auto slash = path.find_last_of('/');
    const auto name = slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return stage::badge(*found, dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1));
}

// A focus rule stored as false counts the same as none.
bool HeldItem::scheduled() const { return returnAt || returnApp || returnOnFocusEnd.value_or(false); }

std::vector<std::string> HeldItem::existingPaths() const {
    std::vector<std::string> kept;
    for (const auto& path : paths) {
        // The error code keeps an unreadable path from throwing; it is left out like a missing
        // one.
        std::error_code error;
        if (std::filesystem::exists(path, error)) kept.push_back(path);
    }
    return kept;
}

stage::HeldProp HeldItem::prop(core::Date now) const {
    stage::HeldProp made{.kind = kind,
                         .title = title,
                         .weight = weight(),
                         .icon = iconData ? std::optional(iconData->bytes) : std::nullopt,
                         .tag = tag(),
                         .detail = detail,
                         .style = carry.value_or(stage::CarryStyle::basket),
                         .strain = stage::strain(weight(), now.since(since))};
    // Plain texts, notes and links return from this branch with no picture or count. A secret one
    // goes on below, where it is masked.
    if (isTextLike(kind) && !secret) {
        const std::string line = stage::HeldProp::oneLine(text.value_or(title));
        // A line of 60 characters is shown whole and also set as fullText; one of 61 is cut to a
        // preview, and fullText stays unset.
        if (content::graphemeCount(line) > wholeTextCharacters) {
            made.title = stage::HeldProp::previewLine(line);
        } else {
            made.title = line;
            made.fullText = line;
        }
        made.badge = badge();
        return made;
    }
    // The picture is left out for a secret, as it could show what the mask hides.
    if (!secret && preview && preview->image) {
        made.look = preview->look;
        made.preview = preview->image->bytes;
    }
    if (preview) made.duration = preview->duration;
    if (kind == Kind::files) made.count = static_cast<int>(paths.size());
    made.masked = secret;
    if (secret) {
        // Detail was filled in above for every kind, so a secret has to clear it again; its badge
        // is simply not set.
        made.detail.clear();
    } else {
        made.badge = badge();
    }
    return made;
}

std::vector<HeldItem> decodeHeldItems(std::string_view text) {
    const auto warn = [](const std::string& message) { core::log(core::LogLevel::warning, "held", message); };
    std::vector<HeldItem> items;
    auto parsed = core::parseJson(text);
    if (!parsed || !parsed->is_array()) {
        warn("The held items are not a list; nothing is held");
        return items;
    }
    // The index in the warning is the place in the stored list, which differs from the place in
    // the result once an entry has been dropped.
    for (std::size_t i = 0; i < parsed->size(); ++i) {
        auto item = core::decode<HeldItem>((*parsed)[i]);
        if (!item) {
            warn(fmt::format("Held item {} could not be read and was dropped: {}", i, item.error().describe()));
            continue;
        }
        items.push_back(*std::move(item));
    }
    return items;
}

} // namespace kobble::app
