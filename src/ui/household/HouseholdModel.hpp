#pragma once

#include "brain/household/MemoryKind.hpp"
#include "ui/pets/PetsSurroundings.hpp"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <string>
#include <string_view>

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The household window's view model (the context property `household`): its header, the
// relationship map laid out for a size, and the memory feed, read afresh from the model through
// `PetsSurroundings`. Bindings name `revision`, which moves whenever the household may have changed.
// Main thread only.
class HouseholdModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // `youName` is the name whose initial stands on the user's node.
    HouseholdModel(WindowHousehold& household, PetsSurroundings& pets, std::function<std::string()> youName,
                   WindowRouter& router, QObject* parent = nullptr);

    int revision() const { return revision_; }
    Q_INVOKABLE void refresh();

    // {title, mood, beefs (empty without a beef), rep, hangDone}
    Q_INVOKABLE QVariantMap header() const;
    // {centre: {x, y}, initial, nodes: [{id, name, x, y, mood, trust, accessible}], lines: [{colour,
    // width, round, dash, points: [x, y, ...]}], chips: [{x, y, label, text}]} for a map of that size.
    Q_INVOKABLE QVariantMap map(double width, double height) const;
    // [{id, owner, text, age, tint, actions: [{key, label, kind}]}], newest first, at most 20.
    Q_INVOKABLE QVariantList feed() const;
    // The colour a line of that style ("besties", "crush", ...) is drawn in, the same in both
    // appearances.
    Q_INVOKABLE QColor lineColour(const QString& style) const;

    Q_INVOKABLE void groupHang();
    Q_INVOKABLE void treatsForAll();
    Q_INVOKABLE void openProfile(const QString& pet);
    // A feed entry's button; "stayOut" is the view's own and reaches nothing here.
    Q_INVOKABLE void perform(const QString& memory, const QString& action);

Q_SIGNALS:
    void changed();

private:
    void act(brain::BrainInput input);

    WindowHousehold& household_;
    PetsSurroundings& pets_;
    std::function<std::string()> youName_;
    WindowRouter& router_;
    int revision_ = 0;
};

// The first character of the name, upper case; "Y" for an empty name.
std::string youInitial(const std::string& name);
// The row colour of a memory in the feed, by its kind.
std::string_view feedTint(brain::MemoryKind kind);

} // namespace kobble::ui
