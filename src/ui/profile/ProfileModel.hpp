#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "render/belongings/BelongingIcon.hpp"
#include "ui/pets/PetsSurroundings.hpp"

#include <QObject>
#include <QVariantMap>

#include <map>
#include <optional>
#include <string_view>

namespace kobble::app {
class HouseholdLife;
template <class T>
class Service;
} // namespace kobble::app

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The profile windows' view model (the context property `profiles`): everything one pet's
// window shows, read afresh from the model through `PetsSurroundings`, and the window's actions. Bindings
// name `revision`, which moves whenever the household may have changed. Pet ids are UUID text.
// Main thread only.
class ProfileModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    ProfileModel(WindowHousehold& household, PetsSurroundings& pets,
                 const app::Service<app::HouseholdLife>& life, WindowRouter& router, QObject* parent = nullptr);

    int revision() const { return revision_; }
    Q_INVOKABLE void refresh();

    // The pet's whole window; {found: false} when the household has no such pet. `allPages`
    // is the window's own choice to show every diary page.
    Q_INVOKABLE QVariantMap profile(const QString& pet, bool allPages) const;

    Q_INVOKABLE void rename(const QString& pet, const QString& name);
    Q_INVOKABLE void openWardrobe(const QString& pet);
    Q_INVOKABLE void callBack(const QString& pet);
    Q_INVOKABLE void closeOutcome(const QString& pet);
    Q_INVOKABLE void treat(const QString& pet);
    Q_INVOKABLE void pat(const QString& pet);
    Q_INVOKABLE void giveSpace(const QString& pet);
    // Makes the pet the comfort pet, or (`on` false) leaves the household without one.
    Q_INVOKABLE void setComfort(const QString& pet, bool on);
    Q_INVOKABLE void clearMoodTaps();
    // Why the last clearing left the taps kept; empty when it worked.
    Q_INVOKABLE QString tapsNotice() const { return tapsNotice_; }
    Q_INVOKABLE void sendAwayForGood(const QString& pet);
    Q_INVOKABLE void sayGoodbyeAgain(const QString& pet);
    Q_INVOKABLE void letThemStay(const QString& pet);
    // "" follows the household's home display, "*" roams every display, else a display's id.
    Q_INVOKABLE void setRoom(const QString& pet, const QString& display);

    // A belonging of the household as the Owns list draws it; none when it is gone.
    std::optional<render::BelongingIcon> belongingIcon(std::string_view belonging) const;

Q_SIGNALS:
    void changed();

private:
    void act(const QString& pet, const std::function<brain::BrainInput(const core::Uuid&)>& input);
    QVariantMap header(const brain::Brain& brain, const brain::Pet& pet) const;
    QVariantMap sections(const brain::Brain& brain, const brain::Pet& pet, bool allPages) const;
    // {owns: [{id, title, detail, icon}], ownsNothing}.
    void owns(QVariantMap& made, const brain::Brain& brain, const brain::Pet& pet) const;
    // {caseFiles: {standing, fill, ink, alarms, sentence, complainer, court, cases: [{id, role, line}],
    // accessible}}, left out when there is nothing on file.
    void caseFiles(QVariantMap& made, const brain::Brain& brain, const brain::Pet& pet) const;

    WindowHousehold& household_;
    PetsSurroundings& pets_;
    const app::Service<app::HouseholdLife>& life_; // the farewell's answers
    WindowRouter& router_;
    std::map<std::string, ActionOutcome> callBacks_; // by pet id
    int revision_ = 0;
    QString tapsNotice_;
};

} // namespace kobble::ui
