#include "render/theme/FontLibrary.hpp"

#include "render/paint/Fonts.hpp"

#include <QFontDatabase>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace kobble::render {

namespace {

struct FaceFile {
    std::string_view face;
    std::string_view file; // under the content folder's fonts/
    QFont::Weight weight;
};

// The one place where the faces the look names meet the files we ship. Quicksand (OFL) stands in
// for the rounded face and Dancing Script (OFL) for the handwriting face; Quicksand has no
// semibold, so semibold takes its bold.
constexpr std::array<FaceFile, 9> faceTable{{
    {"Fredoka-Light", "rounded/Quicksand-Light.ttf", QFont::Light},
    {"Fredoka-Regular", "rounded/Quicksand-Regular.ttf", QFont::Normal},
    {"Fredoka-Medium", "rounded/Quicksand-Medium.ttf", QFont::Medium},
    {"Fredoka-SemiBold", "rounded/Quicksand-Bold.ttf", QFont::Bold},
    {"Fredoka-Bold", "rounded/Quicksand-Bold.ttf", QFont::Bold},
    {"Caveat-Regular", "handwriting/DancingScript-Regular.otf", QFont::Normal},
    {"Caveat-Medium", "handwriting/DancingScript-Regular.otf", QFont::Normal},
    {"Caveat-SemiBold", "handwriting/DancingScript-Bold.otf", QFont::Bold},
    {"Caveat-Bold", "handwriting/DancingScript-Bold.otf", QFont::Bold},
}};

// Installed by scripts/setup (fonts-noto-cjk).
constexpr std::array<const char*, 2> cjkFiles{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                             "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
// Shipped under the content folder's fonts/, with a bold face: Hindi titles are set in bold.
constexpr std::array<const char*, 2> devanagariFiles{"devanagari/NotoSansDevanagari-Regular.ttf",
                                                    "devanagari/NotoSansDevanagari-Bold.ttf"};

// The family of the font file at `path`, registered once per process; empty when unreadable (tried
// again on the next call). A file registered again adds a second copy of its faces, which every
// later font match then reads too.
QString registerFile(const QString& path) {
    static std::mutex mutex;
    static std::map<QString, QString> registered;
    const std::scoped_lock lock(mutex);
    if (const auto known = registered.find(path); known != registered.end()) return known->second;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return registered.emplace(path, families.isEmpty() ? QString() : families.front()).first->second;
}

// Han characters are drawn differently in each of these languages.
QString cjkFamily(std::string_view language) {
    const auto base = language.substr(0, language.find_first_of("-_"));
    if (base == "ja") return QStringLiteral("Noto Sans CJK JP");
    if (base == "ko") return QStringLiteral("Noto Sans CJK KR");
    if (base == "zh") {
        for (std::string_view traditional : {"Hant", "TW", "HK", "MO"}) {
            if (language.find(traditional) != std::string_view::npos) return QStringLiteral("Noto Sans CJK TC");
        }
    }
    return QStringLiteral("Noto Sans CJK SC");
}

void setCommon(QFont& font, double pixelSize) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    // Hinting differs with each machine's settings; unhinted glyphs look the same everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
}

} // namespace

QFont::Weight qtWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::ultraLight: return QFont::ExtraLight;
    case FontWeight::thin: return QFont::Thin;
    case FontWeight::light: return QFont::Light;
    case FontWeight::regular: return QFont::Normal;
    case FontWeight::medium: return QFont::Medium;
    case FontWeight::semibold: return QFont::DemiBold;
    case FontWeight::bold: return QFont::Bold;
    case FontWeight::heavy: return QFont::ExtraBold;
    case FontWeight::black: return QFont::Black;
    }
    return QFont::Normal;
}

std::shared_ptr<const FontLibrary> FontLibrary::load(const std::filesystem::path& fontsDirectory) {
    auto library = std::make_shared<FontLibrary>();
    library->directory_ = fontsDirectory;
    return library;
}

const FontLibrary::Registered& FontLibrary::registered() const {
    std::call_once(registeredOnce_, [this] {
        std::map<std::string_view, QString> families; // per file, so a shared file registers once
        for (const FaceFile& entry : faceTable) {
            auto [known, added] = families.try_emplace(entry.file);
            if (added) known->second = registerFile(QString::fromStdString((directory_ / entry.file).string()));
            if (!known->second.isEmpty())
                registered_.faces.emplace(entry.face, LoadedFace{known->second, entry.weight});
        }
        registered_.sans = Fonts::sansFamily();
    });
    return registered_;
}

const FontLibrary::Fallbacks& FontLibrary::fallbacks() const {
    std::call_once(fallbacksLoaded_, [this] {
        for (const char* file : cjkFiles) fallbacks_.cjk = !registerFile(QString::fromUtf8(file)).isEmpty() || fallbacks_.cjk;
        for (const char* file : devanagariFiles) {
            const QString family = registerFile(QString::fromStdString((directory_ / file).string()));
            if (fallbacks_.devanagari.isEmpty()) fallbacks_.devanagari = family;
        }
    });
    return fallbacks_;
}

bool FontLibrary::has(std::string_view face) const {
    return registered().faces.contains(face);
}

QStringList FontLibrary::fallbackFamilies(std::string_view language) const {
    QStringList families{registered().sans};
    const Fallbacks& loaded = fallbacks();
    if (loaded.cjk) families << cjkFamily(language);
    if (!loaded.devanagari.isEmpty()) families << loaded.devanagari;
    return families;
}

std::optional<QFont> FontLibrary::face(std::string_view face, double pixelSize, std::string_view language) const {
    const auto& faces = registered().faces;
    const auto found = faces.find(face);
    if (found == faces.end()) return std::nullopt;
    QFont font;
    font.setFamilies(QStringList{found->second.family} + fallbackFamilies(language));
    font.setWeight(found->second.weight);
    setCommon(font, pixelSize);
    return font;
}

QFont FontLibrary::fallback(double pixelSize, FontWeight weight, std::string_view language) const {
    QFont font;
    font.setFamilies(fallbackFamilies(language));
    font.setWeight(qtWeight(weight));
    setCommon(font, pixelSize);
    return font;
}

} // namespace kobble::render
