#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace kobble::render {
class Theme;
enum class FontWeight;
} // namespace kobble::render

namespace kobble::ui {

// A font weight by its name ("regular", "semibold", ...); semibold for any other name.
render::FontWeight weightNamed(const QString& name);

// The application's theme as the panel's QML reads it (the context property `theme`): the
// colour tokens by name in the appearance in force, the shipped fonts, the pill looks, our own
// icons, the reading direction and whether the desktop asks for less motion (then pages and
// controls change at once). The program calls refresh() when the desktop's appearance or motion
// changes, and the panel as it opens: the panel and every window open show the switch at once.
class PanelTheme final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap colors READ colors NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)

public:
    // `reduceMotion` asks the desktop; without it, animations are on.
    PanelTheme(const render::Theme& theme, bool rightToLeft, std::function<bool()> reduceMotion = {},
               QObject* parent = nullptr);

    QVariantMap colors() const { return colors_; }
    bool dark() const;
    bool rightToLeft() const { return rightToLeft_; }
    bool reduceMotion() const { return reducedMotion_; }

    // `weight` by its name: "regular", "medium", "semibold", "bold", "heavy".
    Q_INVOKABLE QFont font(double size, const QString& weight, double letterSpacing = 0) const;
    // The face slanted, for a text set apart (a post taken down, a teaser), where the language's
    // script has italics.
    Q_INVOKABLE QFont slanted(double size, const QString& weight) const;
    // The pets' handwriting (their diaries) at `size` and `weight`.
    Q_INVOKABLE QFont handwriting(double size, const QString& weight) const;
    // The look PillButton.qml draws: `kind` is "primary", "secondary", "outlined" or "quiet".
    Q_INVOKABLE QVariantMap pill(const QString& kind, bool compact) const;
    // The image source of our icon `name` in `color`; empty when the set has no such icon.
    Q_INVOKABLE QString icon(const QString& name, const QColor& color, const QString& weight = QStringLiteral("semibold")) const;
    // The view kit's colours, the same in both appearances: a mood's word, chip pair and ring
    // ({feeling, bg, fg, ring}, by the mood's id), a relationship chip's pair ({bg, fg}), and a trust's
    // steps ({filled, color}).
    Q_INVOKABLE QVariantMap mood(const QString& mood) const;
    Q_INVOKABLE QVariantMap relationship(const QString& label) const;
    Q_INVOKABLE QVariantMap trust(double trust) const;
    // The display map's tiles for displays {id, name, isMain, x, y, width, height} in a map of
    // `width` by `height`: each display with its tile's centre and size in place of its frame; and
    // the sentence under the home display's map for `choice` (a display's id, or none).
    Q_INVOKABLE QVariantList displayTiles(const QVariantList& displays, double width, double height) const;
    Q_INVOKABLE QString homeDisplaySummary(const QVariant& choice, const QVariantList& displays) const;
    // The user's clock as a time field shows it: {twelveHour, am, pm}, the words of the day's
    // halves on a 12-hour clock.
    Q_INVOKABLE QVariantMap clock() const;
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();

private:
    QVariantMap read() const;

    const render::Theme& theme_;
    bool rightToLeft_;
    std::function<bool()> askMotion_;
    QVariantMap colors_;
    bool reducedMotion_ = false;
};

} // namespace kobble::ui
