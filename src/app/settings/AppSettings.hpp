/*
 * Keeps the user's choices and the bookkeeping between runs in one plain record, and maps its
 * members to JSON keys for the codec. Reading starts from a default-constructed record, so the
 * member initialisers double as the fallback for stored keys that give no value. The decoder then
 * uses its report of which keys kept their default to derive later flags and migrate older
 * records, and it bounds a few values. Enumerations declared in the record are stored as text ids,
 * listed after it in the order of their enumerators.
 */
#pragma once

#include "app/age/AgeAnswer.hpp"
#include "app/hotkeys/HotkeyAction.hpp"
#include "app/hotkeys/KeyCombo.hpp"
#include "app/network/NetworkMode.hpp"
#include "app/settings/CalendarLink.hpp"
#include "app/settings/DeliveryReceiveMode.hpp"
#include "app/settings/HomeLayout.hpp"
#include "app/settings/LenientField.hpp"
#include "app/settings/LookPassRecord.hpp"
#include "app/settings/StoredLookBlocklist.hpp"
#include "app/settings/ParcelAllowance.hpp"
#include "app/settings/SavedDeliveryTemplate.hpp"
#include "app/settings/SentDelivery.hpp"
#include "brain/household/BuildRate.hpp"
#include "brain/pets/ActivityLevel.hpp"
#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"
#include "scene/art/Backdrop.hpp"
#include "stage/types/MotionQuality.hpp"
#include "stage/types/PetSize.hpp"
#include "stage/types/SpeechLevel.hpp"
#include "stage/types/VisitorMarkStyle.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// Everything the user has chosen, and the small bookkeeping kept between runs. Stored whole as one
// JSON text. Reading never fails on a value: a missing, null or unreadable key keeps its default
// (see AppSettings.cpp for the defaults that follow from other keys and the migrations).
struct AppSettings {
    enum class DropInRate { often, sometimes, off };
    enum class EpisodeStyle { window, card, off };
    enum class ShowtimeRate { daily, fewAWeek, onRequest };
    // The underscore is there because short is a C++ keyword; the stored id is plain "short".
    enum class ShowLength { full, short_ };

    // A record below this number has its tiles migrated on reading and is then stamped with it.
    // Raising it sends records stamped 3 through migratePinnedTiles too, where an empty list is
    // replaced by the defaults, so that step needs its own version check first.
    static constexpr int currentTilesVersion = 3;
    static constexpr std::string_view logCategory = "settings";
    // Used both to initialise pinnedTiles and to replace an empty list read from a record below
    // version 3.
    static std::vector<std::string> defaultPinnedTiles();

    // Also decides the later onboarding flags, such as welcomeShown and holdIntroShown: one whose
    // key kept its default takes this value on reading. A record holding only onboardingDone as
    // true therefore reads with those flags true, and a returning user is not treated as new.
    bool onboardingDone = false;
    stage::PetSize petSize = stage::PetSize::medium;
    stage::MotionQuality motionQuality = stage::MotionQuality::smooth;
    bool onlyMainDisplay = false;
    brain::ActivityLevel activity = brain::ActivityLevel::normal;
    std::optional<std::string> homeDisplay;
    std::map<std::string, std::string> petHomeDisplays;
    bool soundsOn = true;
    // Reading clamps this to 0 through 1, so a stored 1.7 becomes 1.0. Assigning the member does
    // not clamp, so code that sets it must keep the range.
    double volume = 0.35;
    bool ambientSounds = false;
    bool talkingSounds = false;
    bool hideDuringCalls = true;
    bool hideInFullScreen = true;
    bool zidaCanTalk = true;
    bool stepInOnDrama = false;
    bool petPhones = true;
    brain::BuildRate buildRate = brain::BuildRate::rarely;
    bool fetchDownloads = true;
    std::optional<std::string> screenshotsFolder;
    bool sitUp = true;
    bool petWorksAlongside = true;
    bool comfortScarf = true;
    bool comfortMorningAsk = true;
    std::int64_t comfortAskedDay = 0;
    std::int64_t gentleDay = 0;
    bool comfortSoftNudges = true;
    bool comfortStaysClose = true;
    stage::SpeechLevel speechLevel = stage::SpeechLevel::normal;
    stage::VisitorMarkStyle visitorMarks = stage::VisitorMarkStyle::outline;
    std::map<std::string, std::int64_t> friendBadgeSlots;
    EpisodeStyle episodeStyle = EpisodeStyle::window;
    bool showHints = true;
    std::int64_t recapKeepDays = 30;
    std::optional<std::string> friendsDisplayName;
    std::optional<core::Date> lastInviteAt;
    std::vector<SentDelivery> sentDeliveries;
    std::set<std::string> nearbyBlocked;
    // LAN Mode, and a room in it, were on when the program last ran; they never come back on by
    // themselves, and the next run says so.
    bool nearbyWasOn = false;
    bool nearbyRoomWasOpen = false;
    std::optional<std::string> lookAroundName;
    StoredLookBlocklist lookBlocklist;
    std::optional<LookPassRecord> lookPass;
    std::optional<AgeAnswer> ageAnswer;
    std::int64_t lastSeenEpisode = 0;
    std::optional<std::string> careAskedDay;
    // Reading passes the stored list through boundedTopThree, so the limits live there and not in
    // this member.
    std::vector<std::string> tomorrowTop3;
    std::set<std::string> lateNights;
    bool dailyBackups = true;
    bool encryptBackups = false;
    std::vector<CalendarLink> calendarLinks;
    bool iCloudBackups = false;
    // The folder the user's own sync client carries, where backups are copied; none: no copies.
    std::optional<std::string> cloudBackupFolder;
    std::vector<std::string> reportsSent;
    std::int64_t onScreenAtOnce = 0; // 0: no limit
    DropInRate dropIns = DropInRate::sometimes;
    bool opps = true;
    std::optional<core::Date> lastOppAt;
    bool dressForActivity = true;
    ShowtimeRate showtime = ShowtimeRate::daily;
    // Reading clamps this to 0 through 23 and does not wrap: a stored 24 becomes 23, not 0, and -1
    // becomes 0.
    std::int64_t showtimeHour = 19;
    ShowLength showLength = ShowLength::full;
    std::optional<core::Date> lastShowAt;
    std::optional<std::string> lastShowtimeDay;
    // Reading replaces the stored map with the result of ShowLearning::bounded.
    std::map<std::string, std::int64_t> learnHistory;
    std::int64_t hintsShown = 0;
    bool useNotch = true;
    std::optional<core::Date> onboardedAt;
    std::set<std::string> starterDone;
    bool starterHidden = false;
    // Not derived from onboardingDone, unlike starterHidden: a record without this key reads as
    // false even after onboarding.
    bool starterRewarded = false;
    bool helperIntroShown = false;
    bool welcomeShown = false;
    bool helperTips = true;
    std::vector<std::string> tipsTold;
    std::optional<core::Date> lastTipAt;
    bool siriTipShown = false;
    bool holdIntroShown = false;
    HomeLayout homeLayout = HomeLayout::tabs;
    bool homeLayoutChosen = false;
    std::vector<std::string> pinnedTiles = defaultPinnedTiles();
    // A new record starts at the current version and needs no migration. A stored record without
    // this key is still taken as version 1, because the decoder asks whether the key kept its
    // default before it looks at the number. Its "app-household" tile then becomes
    // "app-petSettings" and the version becomes 3.
    std::int64_t homeTilesVersion = currentTilesVersion;
    std::optional<std::string> homeCategory;
    std::optional<std::string> homeTab;
    bool firstSurpriseDone = false;
    bool firstEpisodeShown = false;
    ParcelAllowance parcelAllowance;
    // An action without an entry here uses its built-in combination, so a change to the built-in
    // one reaches users who never chose their own.
    std::map<std::string, KeyCombo> hotkeys; // by the action's id
    std::set<std::string> hotkeysOff;        // action ids
    // Drawn at random for each default-constructed record, so two fresh records do not compare
    // equal. A record read without a usable id also gets a new one, which lasts to the next run
    // only if the settings are stored again.
    core::Uuid installID = core::Uuid::random();
    std::optional<std::string> installIDMonth;
    bool shareUsage = false;
    std::optional<std::string> lastUsagePing;
    // When this key kept its default, reading sets it to whether lastUsagePing has a value, so an
    // older record with a ping does not look as if none was ever sent.
    bool firstPingSent = false;
    NetworkMode networkMode = NetworkMode::online;
    // Can be true without a choice by the user: a record that finished onboarding but lacks this
    // key reads as true, while networkMode may simply hold its default.
    bool connectionChosen = false;
    // Three states: no value differs from a stored false. Testing the optional itself only tells
    // whether there is an answer, so look at the value inside for yes or no.
    std::optional<bool> followsSports;
    std::set<std::string> permissionsSkipped;
    std::set<std::string> permissionsDismissed;
    bool offerMoments = false;
    // True in a new record, yet a stored record without the key counts as not moved: reading turns
    // offerMoments off and sets this to true. Once both are stored, a user who turns offerMoments
    // on keeps that choice. If this key were not written, each read would undo it.
    bool offerMomentsMoved = true;
    scene::Backdrop backdrop = scene::Backdrop::meadow;
    std::vector<SavedDeliveryTemplate> deliveryTemplates;
    DeliveryReceiveMode deliveryMode = DeliveryReceiveMode::play;
    std::set<std::string> mutedDeliveryFriends;
    std::map<std::string, std::string> messageRoutes; // friend id to "lan" or "online"

    // Compares the bookkeeping and installID along with the choices, so a change to a timestamp
    // alone makes two records differ.
    bool operator==(const AppSettings&) const;

    // The combination `action` uses: none when switched off, else the user's, else the built-in one.
    std::optional<KeyCombo> combo(HotkeyAction action) const;

    // The record stored under "settings". Never fails: text that is not a JSON object gives the
    // default record with a log line, so damaged settings never stop the household from opening.
    static AppSettings readStored(std::string_view text);

    // The link between the members and the stored JSON. A member missing from this list would not
    // be carried between runs and would start from its initialiser each time, so add a new setting
    // here as well as above.
    template <class Self = AppSettings>
    static constexpr auto fields() {
        using core::field;
        // The strings are the stored format. A member can be renamed freely while its string
        // stays, but changing a string makes existing records lose that value and fall back to the
        // default.
        return core::fields(
            field("onboardingDone", &Self::onboardingDone), lenient("petSize", &Self::petSize),
            lenient("motionQuality", &Self::motionQuality), field("onlyMainDisplay", &Self::onlyMainDisplay),
            lenient("activity", &Self::activity), lenient("homeDisplay", &Self::homeDisplay),
            lenient("petHomeDisplays", &Self::petHomeDisplays), field("soundsOn", &Self::soundsOn),
            field("volume", &Self::volume), field("ambientSounds", &Self::ambientSounds),
            field("talkingSounds", &Self::talkingSounds), field("hideDuringCalls", &Self::hideDuringCalls),
            field("hideInFullScreen", &Self::hideInFullScreen), field("zidaCanTalk", &Self::zidaCanTalk),
            field("stepInOnDrama", &Self::stepInOnDrama), field("petPhones", &Self::petPhones),
            lenient("buildRate", &Self::buildRate), field("fetchDownloads", &Self::fetchDownloads),
            lenient("screenshotsFolder", &Self::screenshotsFolder), field("sitUp", &Self::sitUp),
            field("petWorksAlongside", &Self::petWorksAlongside), field("comfortScarf", &Self::comfortScarf),
            field("comfortMorningAsk", &Self::comfortMorningAsk),
            field("comfortAskedDay", &Self::comfortAskedDay), field("gentleDay", &Self::gentleDay),
            field("comfortSoftNudges", &Self::comfortSoftNudges),
            field("comfortStaysClose", &Self::comfortStaysClose), lenient("speechLevel", &Self::speechLevel),
            lenient("visitorMarks", &Self::visitorMarks),
            lenient("friendBadgeSlots", &Self::friendBadgeSlots),
            lenient("episodeStyle", &Self::episodeStyle), field("showHints", &Self::showHints),
            field("recapKeepDays", &Self::recapKeepDays),
            field("friendsDisplayName", &Self::friendsDisplayName),
            field("lastInviteAt", &Self::lastInviteAt), field("sentDeliveries", &Self::sentDeliveries),
            lenient("nearbyBlocked", &Self::nearbyBlocked), lenient("nearbyWasOn", &Self::nearbyWasOn),
            lenient("nearbyRoomWasOpen", &Self::nearbyRoomWasOpen), lenient("lookAroundName", &Self::lookAroundName),
            lenient("lookBlocklist", &Self::lookBlocklist), lenient("lookPass", &Self::lookPass),
            lenient("ageAnswer", &Self::ageAnswer), field("lastSeenEpisode", &Self::lastSeenEpisode),
            field("careAskedDay", &Self::careAskedDay), field("tomorrowTop3", &Self::tomorrowTop3),
            field("lateNights", &Self::lateNights), field("dailyBackups", &Self::dailyBackups),
            field("encryptBackups", &Self::encryptBackups), lenient("calendarLinks", &Self::calendarLinks),
            field("iCloudBackups", &Self::iCloudBackups), lenient("cloudBackupFolder", &Self::cloudBackupFolder),
            field("reportsSent", &Self::reportsSent),
            field("onScreenAtOnce", &Self::onScreenAtOnce), lenient("dropIns", &Self::dropIns),
            field("opps", &Self::opps), field("lastOppAt", &Self::lastOppAt),
            field("dressForActivity", &Self::dressForActivity), lenient("showtime", &Self::showtime),
            lenient("showtimeHour", &Self::showtimeHour), lenient("showLength", &Self::showLength),
            field("lastShowAt", &Self::lastShowAt), lenient("lastShowtimeDay", &Self::lastShowtimeDay),
            lenient("learnHistory", &Self::learnHistory), field("hintsShown", &Self::hintsShown),
            field("useNotch", &Self::useNotch), field("onboardedAt", &Self::onboardedAt),
            field("starterDone", &Self::starterDone), field("starterHidden", &Self::starterHidden),
            field("starterRewarded", &Self::starterRewarded),
            field("helperIntroShown", &Self::helperIntroShown), field("welcomeShown", &Self::welcomeShown),
            field("helperTips", &Self::helperTips), field("tipsTold", &Self::tipsTold),
            field("lastTipAt", &Self::lastTipAt), field("siriTipShown", &Self::siriTipShown),
            field("holdIntroShown", &Self::holdIntroShown), lenient("homeLayout", &Self::homeLayout),
            field("homeLayoutChosen", &Self::homeLayoutChosen), field("pinnedTiles", &Self::pinnedTiles),
            field("homeTilesVersion", &Self::homeTilesVersion), field("homeCategory", &Self::homeCategory),
            field("homeTab", &Self::homeTab), field("firstSurpriseDone", &Self::firstSurpriseDone),
            field("firstEpisodeShown", &Self::firstEpisodeShown),
            lenient("parcelAllowance", &Self::parcelAllowance), lenient("hotkeys", &Self::hotkeys),
            lenient("hotkeysOff", &Self::hotkeysOff), lenient("installID", &Self::installID),
            field("installIDMonth", &Self::installIDMonth), field("shareUsage", &Self::shareUsage),
            field("lastUsagePing", &Self::lastUsagePing), field("firstPingSent", &Self::firstPingSent),
            lenient("networkMode", &Self::networkMode), field("connectionChosen", &Self::connectionChosen),
            lenient("followsSports", &Self::followsSports),
            lenient("permissionsSkipped", &Self::permissionsSkipped),
            lenient("permissionsDismissed", &Self::permissionsDismissed),
            field("offerMoments", &Self::offerMoments), field("offerMomentsMoved", &Self::offerMomentsMoved),
            lenient("backdrop", &Self::backdrop), lenient("deliveryTemplates", &Self::deliveryTemplates),
            lenient("deliveryMode", &Self::deliveryMode),
            lenient("mutedDeliveryFriends", &Self::mutedDeliveryFriends),
            lenient("messageRoutes", &Self::messageRoutes));
    }
};

} // namespace kobble::app

template <>
struct kobble::core::EnumIds<kobble::app::AppSettings::DropInRate> {
    // Ids match enumerators by position, so "sometimes" at index 1 stands for
    // DropInRate::sometimes. Reordering only one of the two would change what stored records mean.
    static constexpr std::array<std::string_view, 3> ids{"often", "sometimes", "off"};
};
template <>
struct kobble::core::EnumIds<kobble::app::AppSettings::EpisodeStyle> {
    // "off" is an id of DropInRate too; the lists are separate for each enumeration, so ids need
    // to be distinct only within one.
    static constexpr std::array<std::string_view, 3> ids{"window", "card", "off"};
};
template <>
struct kobble::core::EnumIds<kobble::app::AppSettings::ShowtimeRate> {
    static constexpr std::array<std::string_view, 3> ids{"daily", "fewAWeek", "onRequest"};
};
template <>
struct kobble::core::EnumIds<kobble::app::AppSettings::ShowLength> {
    // The second id belongs to short_ and leaves out the underscore.
    static constexpr std::array<std::string_view, 2> ids{"full", "short"};
};

namespace kobble::core {

// A declaration is enough to specialise the template, so this header does not include
// core/codec/Json.hpp; the source files that read settings do.
template <class T>
struct JsonCodec;

// Written as an ordinary record; read key by key so that a damaged value keeps its default.
template <>
struct JsonCodec<app::AppSettings> {
    // Keys must be read first, since the later steps depend on the report of which ones kept their
    // default. For example, a record with only onboardingDone true and showtimeHour 30 gives
    // welcomeShown true, showtimeHour 23, the default tiles and homeTilesVersion 3.
    static app::AppSettings decode(const nlohmann::json& j);
};

} // namespace kobble::core

// Stays below the specialisation, which C++ requires to be declared before anything instantiates
// JsonCodec for this type. KOBBLE_CODEC_DEFINE in AppSettings.cpp is its counterpart.
KOBBLE_CODEC(kobble::app::AppSettings);
