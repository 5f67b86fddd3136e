#pragma once

#include "app/held/HeldBytes.hpp"
#include "core/Uuid.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"
#include "stage/held/carry/HeldFileClass.hpp"
#include "stage/held/carry/HeldProp.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// Where a fetched item came from.
enum class HeldSource { download, screenshot };

// The picture of a held item.
struct HeldPreview {
    stage::HeldProp::Look look = stage::HeldProp::Look::icon;
    std::optional<HeldBytes> image; // PNG
    std::optional<double> duration; // seconds

    bool operator==(const HeldPreview&) const = default;
    template <class Self = HeldPreview>
    static constexpr auto fields() {
        return core::fields(core::field("look", &Self::look), core::field("image", &Self::image),
                            core::field("duration", &Self::duration));
    }
};

// One thing a pet holds for the user: what was copied (files, an image, a link, a text) or a note.
struct HeldItem {
    using Kind = stage::HeldProp::Kind;

    core::Uuid id;
    core::Uuid pet;
    Kind kind = Kind::text;
    std::string title;
    std::string detail;
    std::int64_t size = 0; // bytes of files and images, characters of texts
    bool weightKnown = true;
    std::optional<std::string> text;
    std::vector<std::string> paths;
    std::optional<std::vector<HeldBytes>> bookmarks;
    std::optional<HeldBytes> imageData;
    std::optional<HeldBytes> iconData;
    std::optional<HeldPreview> preview;
    bool secret = false; // looks like a password: shown masked, its text kept in the keyring
    core::Date since;
    int complained = 0;
    std::optional<core::Date> lastGrumble;
    std::optional<stage::CarryStyle> carry;
    std::optional<core::Date> nextComplaint;
    std::optional<core::Date> askedAt;
    std::optional<core::Uuid> lentBy;
    std::optional<double> ownerHeldSeconds;
    std::optional<core::Date> handBackAt;
    std::optional<HeldSource> source;
    std::optional<core::Date> expiresAt;
    std::optional<core::Date> returnAt;
    std::optional<std::string> returnApp;
    std::optional<std::string> returnAppName;
    std::optional<core::Date> returnMeetingStart;
    std::optional<bool> returnOnFocusEnd;

    bool operator==(const HeldItem&) const = default;

    stage::HeldWeight weight() const;
    // The short name on the stage's tag and in menus; a secret is never named by its text.
    std::string tag() const;
    // The name the pets' lines use.
    std::string spokenName() const;
    bool isFile() const { return kind == Kind::file || kind == Kind::folder || kind == Kind::files; }
    // The class of a single file, folder or image; none for the other kinds.
    std::optional<stage::HeldFileClass> fileClass() const;
    std::optional<stage::HeldBadge> badge() const;
    // A bring-back rule is set.
    bool scheduled() const;
    // Its files that are still there.
    std::vector<std::string> existingPaths() const;
    // What the stage draws, strained by the time held until `now`.
    stage::HeldProp prop(core::Date now) const;

    template <class Self = HeldItem>
    static constexpr auto fields() {
        using core::field;
        return core::fields(
            field("id", &Self::id), field("pet", &Self::pet), field("kind", &Self::kind),
            field("title", &Self::title), field("detail", &Self::detail), field("size", &Self::size),
            field("weightKnown", &Self::weightKnown), field("text", &Self::text), field("paths", &Self::paths),
            field("bookmarks", &Self::bookmarks), field("imageData", &Self::imageData),
            field("iconData", &Self::iconData), field("preview", &Self::preview), field("secret", &Self::secret),
            field("since", &Self::since), field("complained", &Self::complained),
            field("lastGrumble", &Self::lastGrumble), field("carry", &Self::carry),
            field("nextComplaint", &Self::nextComplaint), field("askedAt", &Self::askedAt),
            field("lentBy", &Self::lentBy), field("ownerHeldSeconds", &Self::ownerHeldSeconds),
            field("handBackAt", &Self::handBackAt), field("source", &Self::source),
            field("expiresAt", &Self::expiresAt), field("returnAt", &Self::returnAt),
            field("returnApp", &Self::returnApp), field("returnAppName", &Self::returnAppName),
            field("returnMeetingStart", &Self::returnMeetingStart),
            field("returnOnFocusEnd", &Self::returnOnFocusEnd));
    }
};

// The items of a stored list's text; an entry that cannot be read is dropped alone and said in
// the log, and a text that is no list gives none.
std::vector<HeldItem> decodeHeldItems(std::string_view text);

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::HeldPreview);
KOBBLE_CODEC(kobble::app::HeldItem);

template <>
struct kobble::core::EnumIds<kobble::app::HeldSource> {
    static constexpr std::array<std::string_view, 2> ids{"download", "screenshot"};
};
