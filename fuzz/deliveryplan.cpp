// A friend's special delivery as the stage takes it: the accent of its props on the first line,
// then the compiled plan's JSON. An accepted plan keeps its times and texts in bounds, its card
// lays out within its width, and its props' signs draw an accent that is one.

#include "FuzzCheck.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Utf8.hpp"
#include "render/theme/Theme.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/views/deliveries/DeliveryCardView.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "stage/reactions/AlertProps.hpp"
#include "stage/types/DeliveryPlan.hpp"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using kobble::fuzz::require;
namespace stage = kobble::stage;

// Built on the first call and kept for the whole process. The application object must exist before
// the fonts load, so the order here matters; it is never deleted and lives until the process ends.
const kobble::render::Theme& theme() {
    if (!QGuiApplication::instance()) {
        // Qt picks its platform while the application is constructed, so this must come first. A
        // platform already set in the environment is left alone.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps a reference to argc and the argv pointer, so both must live as
        // long as it does; locals without static would dangle after this call.
        static int argc = 1;
        static char name[] = "kobble_fuzz";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
    static const auto fonts =
        kobble::render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts");
    static const kobble::render::Theme light(fonts, "en", nullptr, kobble::render::AppearanceChoice::light);
    return light;
}

void requirePlain(const std::string& text) {
    require(kobble::core::isUtf8(text), "a kept line is UTF-8");
    require(stage::scalarCount(text) <= stage::DeliveryPlanBounds::longestLine, "a kept line has at most 600 scalars");
    // The cast matters where char is signed: the first byte of "é", 0xC3, would be -61 there, fall
    // below 0x20 and fail a valid text. Tabs and line breaks count as control characters.
    require(std::ranges::none_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
            "a kept line has no control characters");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [accent, json] = kobble::fuzz::splitFirstLine(kobble::fuzz::textOf(data, size));
    const auto decoded = kobble::core::decodeText<stage::DeliveryPlan>(json);
    if (!decoded) return 0;
    const auto plan = stage::checkedPlan(*decoded);
    if (!plan) return 0;

    // The finite check also rules out minus infinity, which would pass the upper bound.
    require(std::isfinite(plan->total) && plan->total <= stage::DeliveryPlanBounds::longestSkit, "a skit lasts at most a minute");
    double played = 0;
    for (const auto& step : plan->steps) {
        require(std::isfinite(step.duration) && step.duration >= 0.1 && step.duration <= 10, "a step lasts 0.1 to 10 s");
        played += step.duration;
        if (step.say) requirePlain(*step.say);
        if (step.prop && step.prop->word) requirePlain(*step.prop->word);
    }
    // Summed separately from the plan's own total, since steps can each be in range and still run
    // too long: seven steps of 10 s make 70 s.
    require(played <= stage::DeliveryPlanBounds::longestSkit, "the steps add up to at most a minute");
    for (const auto& line : plan->lines) requirePlain(line);

    const auto& look = theme();
    static const kobble::scene::ArtworkPetArtist artist;
    auto host = kobble::scene::ViewHost::make(kobble::scene::DeliveryCardView::make(
        kobble::scene::ViewContext{look}, artist, "Preview: Biscuit", {}, kobble::core::Mood::happy, plan->lines));
    const QSizeF card = host->layout();
    require(std::isfinite(card.width()) && std::isfinite(card.height()), "the card has a size");
    // The fixed parts come to 97 with the final 1, so the card may be at most linesWidth + 97
    // wide.
    require(card.width() <= 14 + 56 + 12 + kobble::scene::DeliveryCardView::linesWidth + 14 + 1, "the card keeps its width");

    const QColor drawn = stage::AlertProps::accent(accent);
    // Reads as an implication: an accent that passes isAccent is not held to any colour here, any
    // other must give the theme's. The stripes below are compared with this same colour.
    require(stage::AlertProps::isAccent(accent) || drawn == QColor(QString::fromLatin1(stage::AlertProps::themeAccent)),
            "an accent that is not #RRGGBB draws in the theme's");
    for (const auto& step : plan->steps) {
        if (!step.prop || !step.prop->word) continue;
        const auto sign = stage::AlertProps::signBoard(*step.prop->word, accent, 64, look.font(12.8, kobble::render::FontWeight::semibold));
        // Relies on signBoard placing the stripe as its third child, so a change to that order
        // must change this index. A child of another type gives null, which fails the check before
        // its style is read.
        const auto* stripe = dynamic_cast<const kobble::scene::ShapeNode*>(sign->children()[2].get());
        require(stripe && stripe->style().fill == drawn, "a sign's stripe is its accent");
    }
    return 0;
}
