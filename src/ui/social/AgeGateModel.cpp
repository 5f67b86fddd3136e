/*
 * Gives the age question's view its status, months and years, and passes its answer or its wish to
 * leave on to the surroundings. Status and joined are not cached, so `changed` is what makes QML
 * read them again. A leave ends in a callback, with leaving_ set in between and self_ telling that
 * callback whether the model still exists.
 */
#include "ui/social/AgeGateModel.hpp"

#include "app/doors/OnlineState.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/friends/FriendsAppsSurroundings.hpp"

#include <QLocale>

namespace kobble::ui::social {
namespace {

QString statusId(app::AgeGate::Status status) {
    switch (status) {
    case app::AgeGate::Status::oldEnough: return QStringLiteral("oldEnough");
    case app::AgeGate::Status::tooYoung: return QStringLiteral("tooYoung");
    case app::AgeGate::Status::notAnswered: break;
    }
    // A value outside the enum also ends here, as a question still open.
    return QStringLiteral("notAnswered");
}

} // namespace

AgeGateModel::AgeGateModel(const app::OnlineState& online, FriendsAppsSurroundings& surroundings, QObject* parent)
    : QObject(parent), online_(online), surroundings_(surroundings), self_(std::make_shared<AgeGateModel*>(this)) {}

AgeGateModel::~AgeGateModel() { *self_ = nullptr; }

QString AgeGateModel::status() const { return statusId(surroundings_.ageStatus()); }

bool AgeGateModel::joined() const { return online_.joined(); }

QStringList AgeGateModel::monthNames() const {
    const QLocale locale;
    QStringList names;
    for (int month = 1; month <= 12; ++month) {
        const QString name = locale.standaloneMonthName(month, QLocale::LongFormat);
        // A locale without names has none to offer.
        if (name.isEmpty()) return {};
        names.push_back(name);
    }
    return names;
}

QVariantList AgeGateModel::years() const {
    QVariantList years;
    for (const int year : surroundings_.years()) years.push_back(year);
    return years;
}

QString AgeGateModel::answer(int birthMonth, int birthYear) {
    // Refused input stores nothing and emits nothing; the caller gets the status as it stands.
    if (birthMonth < 1 || birthMonth > 12 || birthYear < 1) return status();
    const app::AgeGate::Status answered = surroundings_.answerAge(birthMonth, birthYear);
    Q_EMIT changed();
    return statusId(answered);
}

void AgeGateModel::leave() {
    if (leaving_) return;
    // Set before the call, so that a callback run at once clears it and is not overwritten
    // afterwards.
    leaving_ = true;
    Q_EMIT changed();
    surroundings_.leave([self = std::weak_ptr(self_)](std::optional<std::string> refusal) {
        const auto alive = self.lock();
        if (!alive || *alive == nullptr) return;
        AgeGateModel& model = **alive;
        // Cleared before the signals, so a slot on either of them can start another leave.
        model.leaving_ = false;
        Q_EMIT model.changed();
        Q_EMIT model.left(!refusal, refusal ? qUtf8(*refusal) : QString());
    });
}

} // namespace kobble::ui::social

#include "moc_AgeGateModel.cpp"
