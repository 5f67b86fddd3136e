#pragma once

#include "ui/pets/PetsSurroundings.hpp"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace kobble::ui {

// The adopt window's view model (the context property `adoption`): how many pets count toward
// the household, the starting pets not living here yet, the kinds and their coats to make a pet
// of one's own, and the two adoptions. The window keeps its own choices (kind, coat, name, the
// moved-in note). Main thread only.
class AdoptModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    explicit AdoptModel(PetsSurroundings& pets, QObject* parent = nullptr);

    int revision() const { return revision_; }
    Q_INVOKABLE void refresh();

    // {count: "9 of 10 in your household", room}
    Q_INVOKABLE QVariantMap header() const;
    // [{id, name, line, portrait, tint}]: the starting pets no household pet was made from.
    Q_INVOKABLE QVariantList cast() const;
    // [{kind, name, portrait}] in the kinds' order, each drawn in its first coat.
    Q_INVOKABLE QVariantList kinds() const;
    // The first coat of the kind; empty when its definition has none.
    Q_INVOKABLE QString firstCoat(const QString& kind) const;
    // [{id, name, portrait}] of the kind, in catalog order.
    Q_INVOKABLE QVariantList coats(const QString& kind) const;
    // The portrait of the kind in that coat (the kind's own fur for a coat the catalog lacks).
    Q_INVOKABLE QString portrait(const QString& kind, const QString& coat, const QString& mood) const;

    // Both give the name the moved-in note shows.
    Q_INVOKABLE QString adoptTemplate(const QString& id);
    Q_INVOKABLE QString adopt(const QString& kind, const QString& coat, const QString& name);

Q_SIGNALS:
    void changed();

private:
    PetsSurroundings& pets_;
    int revision_ = 0;
};

// The name as the adopt view sends it: spaces and tabs trimmed at both ends, line breaks kept.
std::string trimmedName(const std::string& name);

} // namespace kobble::ui
