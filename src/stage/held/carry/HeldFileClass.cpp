/*
 * Turns a file's extension into a kind of file, and that kind into the badge drawn on it. A path
 * is cut down to its extension, which is trimmed, lowercased and looked up in a fixed table; only
 * an extension the table lacks goes on to the desktop's MIME types. The folder flag counts last,
 * when neither lookup knows the extension. All functions here are stateless apart from the table,
 * which is built once and then only read.
 */
#include "stage/held/carry/HeldFileClass.hpp"

#include "content/text/TextMeasure.hpp"
#include "helpers/options/TextCuts.hpp"

#include <QMimeDatabase>
#include <QString>

#include <array>
#include <map>
#include <set>
#include <string>

namespace kobble::stage {

namespace {

using Extensions = std::set<std::string, std::less<>>;

// Lists the known extensions per class, in lower case and without a dot, so a lookup must bring
// its text into that form first. The map is sorted by the enum's own order, so an extension listed
// under two classes goes to the one declared earlier, whatever the order of the rows here.
const std::map<HeldFileClass, Extensions>& table() {
    // Built on the first call and shared by all later ones.
    static const std::map<HeldFileClass, Extensions> made{
        {HeldFileClass::image, {"png", "jpg", "jpeg", "gif", "heic", "heif", "webp", "tif", "tiff", "bmp", "svg", "raw",
                                "dng", "cr2", "nef", "arw", "psd", "ico", "avif"}},
        {HeldFileClass::video, {"mov", "mp4", "m4v", "avi", "mkv", "webm", "mpg", "mpeg", "wmv", "flv", "3gp", "mts", "ts"}},
        {HeldFileClass::audio, {"mp3", "m4a", "wav", "aif", "aiff", "flac", "aac", "ogg", "opus", "caf", "wma", "mid", "midi"}},
        {HeldFileClass::pdf, {"pdf"}},
        {HeldFileClass::document, {"doc", "docx", "pages", "rtf", "odt", "epub", "mobi"}},
        {HeldFileClass::spreadsheet, {"xls", "xlsx", "numbers", "csv", "tsv", "ods"}},
        {HeldFileClass::slides, {"ppt", "pptx", "key", "odp"}},
        {HeldFileClass::archive, {"zip", "rar", "7z", "tar", "gz", "tgz", "bz2", "xz", "zst", "cab"}},
        {HeldFileClass::code, {"swift", "js", "jsx", "mjs", "ts", "tsx", "py", "rb", "go", "rs", "java", "kt", "c", "h",
                               "m", "mm", "cpp", "hpp", "cs", "php", "sh", "zsh", "html", "htm", "css", "scss", "json",
                               "yaml", "yml", "toml", "xml", "sql", "lua", "pl", "r", "dart", "vue", "svelte"}},
        {HeldFileClass::text, {"txt", "md", "markdown", "log", "rst", "tex", "ini", "conf", "cfg"}},
        {HeldFileClass::app, {"app", "exe", "msi", "pkg", "appimage", "desktop"}},
        {HeldFileClass::diskImage, {"dmg", "iso", "img"}},
        {HeldFileClass::font, {"ttf", "otf", "ttc", "woff", "woff2"}},
    };
    return made;
}

// Cuts dots and spaces off both ends and leaves inner ones alone, so " .PDF" gives "PDF" and
// "tar.gz" stays whole. Text made only of dots and spaces gives an empty string, which the callers
// treat as no extension.
std::string trimmed(std::string_view extension) {
    const auto first = extension.find_first_not_of(". ");
    if (first == std::string_view::npos) return {};
    const auto last = extension.find_last_not_of(". ");
    return std::string(extension.substr(first, last - first + 1));
}

// The desktop's own type of the extension, for the ones the table leaves out.
std::optional<HeldFileClass> byFileType(const std::string& extension) {
    const QMimeDatabase types;
    // The name "file." plus the extension is made up, and MatchExtension looks at the name alone,
    // so no file has to exist or be opened.
    const auto found = types.mimeTypeForFile("file." + QString::fromStdString(extension), QMimeDatabase::MatchExtension);
    // Qt answers with its default type when nothing matches; passing that on as no result lets the
    // caller fall back to folder or other.
    if (found.isDefault()) return std::nullopt;
    const QString name = found.name();
    if (name.startsWith("image/")) return HeldFileClass::image;
    if (name.startsWith("video/")) return HeldFileClass::video;
    if (name.startsWith("audio/")) return HeldFileClass::audio;
    // The inherits checks also catch types derived from these two, and the word in the name
    // catches compressed formats that derive from neither.
    if (found.inherits("application/x-archive") || found.inherits("application/zip") || name.contains("compressed"))
        return HeldFileClass::archive;
    if (name.contains("spreadsheet")) return HeldFileClass::spreadsheet;
    if (name.contains("presentation")) return HeldFileClass::slides;
    if (name.startsWith("font/") || name.startsWith("application/x-font")) return HeldFileClass::font;
    // Kept as the last test because many formats written as text inherit from text/plain; the more
    // specific names above must have their turn first.
    if (found.inherits("text/plain")) return HeldFileClass::text;
    return std::nullopt;
}

} // namespace

// Tries the special case, then the table, then the desktop's types, and ends with the folder flag.
// Because the flag comes last, a directory called "Foo.app" is an app, while one with no extension
// is a folder.
HeldFileClass classifyExtension(std::string_view extension, bool isDirectory) {
    const auto e = helpers::lowerText(trimmed(extension));
    // "ts" stands in the table under both video and code, and video comes first in the enum, so
    // without this line TypeScript files would be classed as videos.
    if (e == "ts") return HeldFileClass::code;
    // An empty extension skips both lookups and is settled by the folder flag alone.
    if (!e.empty()) {
        for (const auto& [fileClass, extensions] : table()) {
            if (extensions.contains(e)) return fileClass;
        }
        if (const auto typed = byFileType(e)) return *typed;
    }
    return isDirectory ? HeldFileClass::folder : HeldFileClass::other;
}

// Looks for the dot only after the last slash, so a dot in a parent folder does not count:
// "/a.b/notes" has no extension. "backup.tar.gz" is judged by "gz" and ".profile" by "profile". A
// path ending in a slash has an empty last part and so no extension.
HeldFileClass classifyPath(std::string_view path, bool isDirectory) {
    const auto slash = path.find_last_of('/');
    const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return classifyExtension(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1), isDirectory);
}

bool hasPicture(HeldFileClass fileClass) { return fileClass == HeldFileClass::image || fileClass == HeldFileClass::video; }

// Gives fixed labels for most classes; code and other show the extension itself in capitals when
// it is short enough for the badge. A folder has no badge.
std::optional<HeldBadge> badge(HeldFileClass fileClass, std::string_view extension) {
    const auto e = helpers::upperText(trimmed(extension));
    // Counted in characters as the reader sees them, not in bytes, so the limits below hold for
    // non-ASCII extensions too.
    const auto size = content::graphemeCount(e);
    switch (fileClass) {
    case HeldFileClass::image: return HeldBadge{"IMG", "#2E9E6B"};
    case HeldFileClass::video: return HeldBadge{"VID", "#7A4FD6"};
    case HeldFileClass::audio: return HeldBadge{"AUD", "#E5484D"};
    case HeldFileClass::pdf: return HeldBadge{"PDF", "#D93B3B"};
    case HeldFileClass::document: return HeldBadge{"DOC", "#2F6FDB"};
    case HeldFileClass::spreadsheet: return HeldBadge{"XLS", "#1F9254"};
    case HeldFileClass::slides: return HeldBadge{"PPT", "#E07A1F"};
    case HeldFileClass::archive: return HeldBadge{"ZIP", "#8A6D3B"};
    // Up to five characters are shown as they are: "swift" becomes "SWIFT", while "svelte" has six
    // and becomes "CODE". An empty extension also gives "CODE".
    case HeldFileClass::code: return HeldBadge{size >= 1 && size <= 5 ? e : "CODE", "#35495E"};
    case HeldFileClass::text: return HeldBadge{"TXT", "#6B7280"};
    case HeldFileClass::folder: return std::nullopt;
    case HeldFileClass::app: return HeldBadge{"APP", "#1F8FB5"};
    case HeldFileClass::diskImage: return HeldBadge{"DMG", "#6B7280"};
    case HeldFileClass::font: return HeldBadge{"FNT", "#B5457A"};
    // The limit is four here, one less than for code; a longer or empty extension shows "FILE".
    case HeldFileClass::other: return HeldBadge{size >= 1 && size <= 4 ? e : "FILE", "#6B7280"};
    }
    return std::nullopt;
}

} // namespace kobble::stage
