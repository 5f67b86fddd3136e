#pragma once

#include "brain/life/fame/FarewellLog.hpp"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <string>

namespace kobble::app {
class HouseholdReads;
}

namespace kobble::ui {

// The postcard of a pet that left for good (the context property `postcards`): the place it
// writes from, its message and its signature, read from the household's farewell log by the
// card's id. It shows and changes nothing else.
class PostcardModel final : public QObject {
    Q_OBJECT

public:
    // Reads the farewell log of the household as the model's door gives it.
    explicit PostcardModel(const app::HouseholdReads& household, QObject* parent = nullptr)
        : QObject(parent), household_(household) {}

    // The message by the card's `line`: its remainder by four, which keeps the sign of `line`.
    static std::string kindLine(int line);

    // {found, pet, name, place, greeting, message, signature, stamp, tint, symbol ("" without a
    // place), accessible}; {found: false} for a card the household does not keep.
    Q_INVOKABLE QVariantMap card(const QString& postcard) const;

private:
    const app::HouseholdReads& household_;
};

} // namespace kobble::ui
