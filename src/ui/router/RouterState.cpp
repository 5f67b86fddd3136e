#include "ui/router/RouterState.hpp"

#include "content/text/Localization.hpp"

namespace kobble::ui {

namespace {

// Stores `value` and tells `changed` only when it differs from what is held.
template <class T, class Signal>
void assign(RouterState& state, T& field, T value, Signal changed) {
    if (field == value) return;
    field = std::move(value);
    Q_EMIT(state.*changed)();
}

QVariant stateText(const std::optional<std::string>& text) {
    return text ? QVariant(QString::fromStdString(*text)) : QVariant();
}

QString idText(std::string_view id) { return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size())); }

std::optional<std::string> textOrNone(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

} // namespace

std::string settingsTabTitle(SettingsTab tab) {
    switch (tab) {
    case SettingsTab::general: return content::L("General");
    case SettingsTab::integrations: return content::L("Integrations");
    case SettingsTab::privacy: return content::L("Privacy");
    case SettingsTab::backups: return content::L("Backups");
    case SettingsTab::about: return content::L("About");
    }
    return {};
}

void RouterState::setSettingsTab(SettingsTab tab) {
    assign(*this, settingsTab_, tab, &RouterState::settingsTabChanged);
}

void RouterState::setPanelApp(std::optional<PanelApp> app) {
    assign(*this, panelApp_, app, &RouterState::panelAppChanged);
}

void RouterState::setSportsGame(std::optional<std::string> game) {
    assign(*this, sportsGame_, std::move(game), &RouterState::sportsGameChanged);
}

void RouterState::setNotesFriend(std::optional<std::string> friendId) {
    assign(*this, notesFriend_, std::move(friendId), &RouterState::notesFriendChanged);
}

void RouterState::setHelperOptions(std::optional<std::string> helper) {
    assign(*this, helperOptions_, std::move(helper), &RouterState::helperOptionsChanged);
}

void RouterState::setHelperScreen(std::optional<HelperScreen> screen) {
    assign(*this, helperScreen_, screen, &RouterState::helperScreenChanged);
}

void RouterState::setHelperScreenFromHub(bool fromHub) {
    assign(*this, helperScreenFromHub_, fromHub, &RouterState::helperScreenFromHubChanged);
}

QString RouterState::settingsTabId() const { return idText(core::enumId(settingsTab_)); }

void RouterState::setSettingsTabId(const QString& id) {
    if (const auto tab = core::enumFromId<SettingsTab>(id.toStdString())) setSettingsTab(*tab);
}

QVariant RouterState::panelAppId() const {
    return panelApp_ ? QVariant(idText(core::enumId(*panelApp_))) : QVariant();
}

void RouterState::setPanelAppId(const QVariant& id) {
    if (id.isNull() || !id.isValid()) return setPanelApp(std::nullopt);
    if (const auto app = core::enumFromId<PanelApp>(id.toString().toStdString())) setPanelApp(*app);
}

QVariant RouterState::sportsGameValue() const { return stateText(sportsGame_); }

void RouterState::setSportsGameValue(const QVariant& game) { setSportsGame(textOrNone(game)); }

QVariant RouterState::notesFriendValue() const { return stateText(notesFriend_); }

void RouterState::setNotesFriendValue(const QVariant& friendId) { setNotesFriend(textOrNone(friendId)); }

QVariant RouterState::helperOptionsValue() const { return stateText(helperOptions_); }

} // namespace kobble::ui

#include "moc_RouterState.cpp"
