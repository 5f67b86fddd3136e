/*
 * Hands the render theme to QML as maps, fonts and strings. Colours and the motion setting are
 * snapshots taken at construction and replaced by refresh(), which emits changed() only if one of
 * them differs. Fonts and pill looks are asked of the theme on each call, while trust() takes its
 * colour from the snapshot.
 */
#include "ui/panel/PanelTheme.hpp"

#include "core/Mood.hpp"
#include "core/time/ClockTexts.hpp"
#include "render/theme/Icons.hpp"
#include "render/theme/Theme.hpp"
#include "ui/PillLook.hpp"
#include "ui/kit/Components.hpp"

namespace kobble::ui {

render::FontWeight weightNamed(const QString& name) {
    using W = render::FontWeight;
    static const std::pair<const char*, W> names[] = {
        {"light", W::light}, {"regular", W::regular}, {"medium", W::medium},
        {"semibold", W::semibold}, {"bold", W::bold}, {"heavy", W::heavy},
    };
    // The match is exact and case-sensitive, so "Bold" falls through to semibold.
    for (const auto& [named, weight] : names) {
        if (name == QLatin1String(named)) return weight;
    }
    return W::semibold;
}

// The initialisers lean on the order the members are declared in: read() needs theme_, and
// reducedMotion_ calls askMotion_ after the move into it. Only a reference to the theme is kept,
// so it must outlive this object.
PanelTheme::PanelTheme(const render::Theme& theme, bool rightToLeft, std::function<bool()> reduceMotion,
                       QObject* parent)
    : QObject(parent), theme_(theme), rightToLeft_(rightToLeft), askMotion_(std::move(reduceMotion)), colors_(read()),
      reducedMotion_(askMotion_ && askMotion_()) {}

bool PanelTheme::dark() const { return theme_.appearance() == render::Appearance::dark; }

QVariantMap PanelTheme::read() const {
    QVariantMap colors;
    for (const auto& token : render::Theme::tokens()) {
        // The name is copied by its length, so it needs no terminating null.
        colors.insert(QString::fromUtf8(token.name.data(), static_cast<qsizetype>(token.name.size())),
                      theme_.resolve(token.color).qColor());
    }
    return colors;
}

void PanelTheme::refresh() {
    QVariantMap now = read();
    const bool reduced = askMotion_ && askMotion_();
    if (now == colors_ && reduced == reducedMotion_) return;
    // Both snapshots are stored before the signal, since bindings read them again while it is
    // being emitted.
    colors_ = std::move(now);
    reducedMotion_ = reduced;
    Q_EMIT changed();
}

QFont PanelTheme::font(double size, const QString& weight, double letterSpacing) const {
    QFont font = theme_.font(size, weightNamed(weight));
    // Zero leaves the spacing the theme's font came with.
    if (letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

QFont PanelTheme::slanted(double size, const QString& weight) const {
    return theme_.slanted(size, weightNamed(weight));
}

QFont PanelTheme::handwriting(double size, const QString& weight) const {
    return theme_.handwriting(size, weightNamed(weight));
}

QVariantMap PanelTheme::pill(const QString& kind, bool compact) const {
    using Kind = render::PillButtonStyle::Kind;
    // Any unknown kind gets the primary look.
    const Kind chosen = kind == QLatin1String("secondary") ? Kind::secondary
                        : kind == QLatin1String("outlined") ? Kind::outlined
                        : kind == QLatin1String("quiet")    ? Kind::quiet
                                                            : Kind::primary;
    return pillLook({.kind = chosen, .compact = compact}, theme_);
}

QString PanelTheme::icon(const QString& name, const QColor& color, const QString& weight) const {
    if (!render::Icons::has(name.toStdString())) return {};
    // HexRgb gives "#rrggbb" without alpha, and mid(1) drops the "#", which would otherwise begin
    // a URL fragment. Pure red in semibold ends the path with "ff0000/semibold".
    return QStringLiteral("image://icons/%1/%2/%3").arg(name, color.name(QColor::HexRgb).mid(1), weight);
}

QVariantMap PanelTheme::clock() const {
    // The calendar is fetched on each call, so nothing here holds on to an earlier clock setting.
    const core::ClockTexts texts{.calendar = core::Calendar::current()};
    return {{QStringLiteral("twelveHour"), texts.twelveHour()},
            {QStringLiteral("am"), QString::fromStdString(texts.dayPeriod(false))},
            {QStringLiteral("pm"), QString::fromStdString(texts.dayPeriod(true))}};
}

QVariantMap PanelTheme::mood(const QString& mood) const {
    const auto known = core::enumFromId<core::Mood>(mood.toStdString());
    // An id that names no mood is shown as neutral.
    const MoodStyle style = moodStyle(known.value_or(core::Mood::neutral));
    return {{"feeling", QString::fromStdString(style.feeling)},
            {"bg", style.chipBG.qColor()},
            {"fg", style.chipFG.qColor()},
            {"ring", style.ring.qColor()}};
}

QVariantMap PanelTheme::relationship(const QString& label) const {
    const ChipColors colors = relationshipChip(label.toStdString());
    return {{"bg", colors.bg.qColor()}, {"fg", colors.fg.qColor()}};
}

QVariantMap PanelTheme::trust(double trust) const {
    const TrustSteps steps = trustSteps(trust);
    // The tone is a token's name, looked up in the snapshot; a name missing there yields an
    // invalid QVariant.
    return {{"filled", steps.filled},
            {"color", colors_.value(QString::fromUtf8(steps.tone.data(), static_cast<qsizetype>(steps.tone.size())))}};
}

} // namespace kobble::ui

#include "moc_PanelTheme.cpp"
