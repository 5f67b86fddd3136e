/*
 * Asks libgweather for the weather at a coordinate and hands it to a callback as plain structs,
 * behind a C entry point. `ask` starts a request and returns it as a handle; when the info object
 * signals an update, `onUpdated` builds a `Reading` and calls the answer with the caller's
 * context. The caller holds the handle until it passes it to `drop`, and the context must stay
 * valid that long.
 */
#include "platform/signals/weather/GWeatherModule.hpp"

#include <libgweather/gweather.h>
#include <memory>
#include <string_view>
#include <vector>

namespace kobble::platform::gweather {
namespace {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using Owned = std::unique_ptr<T, Unref>;

struct Free {
    void operator()(gpointer memory) const { g_free(memory); }
};
using Text = std::unique_ptr<char, Free>;

// libgweather's words for a value it does not hold.
bool said(const Text& text) {
    return text && *text && std::string_view(text.get()) != "-";
}

bool wet(GWeatherInfo* info) {
    GWeatherConditionPhenomenon phenomenon = GWEATHER_PHENOMENON_INVALID;
    GWeatherConditionQualifier qualifier = GWEATHER_QUALIFIER_INVALID;
    // Conditions libgweather cannot give count as dry, so false may also mean unknown.
    if (!gweather_info_get_value_conditions(info, &phenomenon, &qualifier)) return false;
    switch (phenomenon) {
    case GWEATHER_PHENOMENON_DRIZZLE:
    case GWEATHER_PHENOMENON_RAIN:
    case GWEATHER_PHENOMENON_SNOW:
    case GWEATHER_PHENOMENON_SNOW_GRAINS:
    case GWEATHER_PHENOMENON_ICE_CRYSTALS:
    case GWEATHER_PHENOMENON_ICE_PELLETS:
    case GWEATHER_PHENOMENON_HAIL:
    case GWEATHER_PHENOMENON_SMALL_HAIL:
    case GWEATHER_PHENOMENON_UNKNOWN_PRECIPITATION:
        return true;
    // Phenomena that are not precipitation, such as fog, haze or dust, end here.
    default:
        return false;
    }
}

Hour hourOf(GWeatherInfo* info) {
    time_t at = 0;
    Hour hour{.at = 0, .hasTemperature = false, .temperatureC = 0, .wet = wet(info)};
    // Without a time from libgweather, `at` stays 0.
    if (gweather_info_get_value_update(info, &at)) hour.at = at;
    hour.hasTemperature =
        gweather_info_get_value_temp(info, GWEATHER_TEMP_UNIT_CENTIGRADE, &hour.temperatureC);
    return hour;
}

} // namespace

// The signal carries this object's address as its data, so it must stay in place from `ask` to
// `drop`.
struct Request {
    Owned<GWeatherInfo> info;
    gulong updated = 0;
    Answer answer;
    void* context;
};

namespace {

void onUpdated(GWeatherInfo* info, gpointer data) {
    const auto* request = static_cast<Request*>(data);
    std::vector<Hour> hours;
    // The list belongs to the info object, so it is walked but not freed.
    for (GSList* item = gweather_info_get_forecast_list(info); item; item = item->next) {
        hours.push_back(hourOf(GWEATHER_INFO(item->data)));
    }
    Text conditions(gweather_info_get_conditions(info));
    Text sky(gweather_info_get_sky(info));
    // The sky stands in when there are no conditions: "-" with a sky of "Cloudy" gives "Cloudy",
    // and "-" for both gives an empty text.
    const Text& condition = said(conditions) ? conditions : sky;
    // The reading points into `hours`, the two texts and the info object, so the receiver must
    // copy what it wants to keep before it returns. A temperature counts only when its flag is
    // set.
    Reading reading{.reached = gweather_info_is_valid(info) != FALSE,
                    .condition = said(condition) ? condition.get() : "",
                    .attribution = gweather_info_get_attribution(info),
                    .hours = hours.data(),
                    .hourCount = static_cast<int>(hours.size())};
    reading.hasTemperature =
        gweather_info_get_value_temp(info, GWEATHER_TEMP_UNIT_CENTIGRADE, &reading.temperatureC);
    reading.hasLow = gweather_info_get_value_temp_min(info, GWEATHER_TEMP_UNIT_CENTIGRADE, &reading.lowC);
    reading.hasHigh = gweather_info_get_value_temp_max(info, GWEATHER_TEMP_UNIT_CENTIGRADE, &reading.highC);
    reading.wet = wet(info);
    request->answer(request->context, &reading);
}

Request* ask(double latitude, double longitude, const char* applicationId, const char* contact, Answer answer,
             void* context) {
    const Owned<GWeatherLocation> place(gweather_location_new_detached("", nullptr, latitude, longitude));
    if (!place) return nullptr;
    auto request = std::make_unique<Request>(Request{
        .info = Owned<GWeatherInfo>(gweather_info_new(place.get())), .answer = answer, .context = context});
    GWeatherInfo* info = request->info.get();
    gweather_info_set_application_id(info, applicationId);
    gweather_info_set_contact_info(info, contact);
    gweather_info_set_enabled_providers(info, GWEATHER_PROVIDER_MET_NO);
    // Connected before the update starts, so that its signal finds the handler. The handler gets
    // the raw address, which stays valid because `release` below gives the request to the caller
    // instead of freeing it.
    request->updated = g_signal_connect(info, "updated", G_CALLBACK(onUpdated), request.get());
    gweather_info_update(info);
    return request.release();
}

void drop(Request* request) {
    const std::unique_ptr<Request> owned(request);
    // Disconnecting comes first, so aborting cannot call back into a request that is going away.
    // `owned` frees the request at the end of the scope, after both calls have used its info
    // object.
    g_signal_handler_disconnect(request->info.get(), request->updated);
    gweather_info_abort(request->info.get());
}

constexpr Entry entry{.version = entryVersion, .ask = &ask, .drop = &drop};

} // namespace
} // namespace kobble::platform::gweather

// C linkage and default visibility keep the plain name open to a symbol lookup.
extern "C" __attribute__((visibility("default"))) const kobble::platform::gweather::Entry*
kobble_gweather_entry() {
    return &kobble::platform::gweather::entry;
}
