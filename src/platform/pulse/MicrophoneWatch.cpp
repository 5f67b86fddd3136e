/*
 * Keeps state_ current by reading the sound server's lists in rounds. refresh() asks for the
 * sources, sourceListed() collects the monitors among them and then asks for the recording
 * streams, and outputListed() looks for a running one on any other source and stores the answer. A
 * round starts when the context becomes ready and after each change the server reports. Only
 * state_ is meant for other threads, hence its atomic type.
 */
#include "platform/pulse/MicrophoneWatch.hpp"

#include "platform/sound/SoundServerModule.hpp"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

#include <utility>

namespace kobble::platform::sound {

// The callbacks run on the main loop's thread, one at a time, so the round's fields need no lock.
void MicrophoneWatch::outputListed(pa_context*, const pa_source_output_info* info, int eol, void* self) {
    // Called once for each stream with eol at 0, then a last time with another eol and no info to
    // read.
    auto* microphone = static_cast<MicrophoneWatch*>(self);
    if (eol == 0) {
        if (!info->corked && !microphone->monitors_.contains(info->source)) microphone->recording_ = true;
        return;
    }
    // A refused answer (eol < 0) keeps the last one.
    if (eol > 0) microphone->state_ = microphone->recording_ ? 1 : 0;
    microphone->roundEnded();
}

void MicrophoneWatch::sourceListed(pa_context* context, const pa_source_info* info, int eol, void* self) {
    auto* microphone = static_cast<MicrophoneWatch*>(self);
    if (eol == 0) {
        // If source 5 is the monitor of an output, 5 is kept here and a stream recording from it
        // does not count as microphone use.
        if (info->monitor_of_sink != PA_INVALID_INDEX) microphone->monitors_.insert(info->index);
        return;
    }
    // The streams can only be judged once the monitors are complete, so the second list waits for
    // the end of the first. If either request fails, the round ends and state_ keeps its value.
    pa_operation* next = eol > 0 ? pa_context_get_source_output_info_list(context, outputListed, self) : nullptr;
    if (next) {
        pa_operation_unref(next);
    } else {
        microphone->roundEnded();
    }
}

MicrophoneWatch::MicrophoneWatch() : state_(microphoneUnknown) {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) {
        state_ = microphoneFailed;
        return;
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Kobble");
    if (!context_) {
        state_ = microphoneFailed;
        return;
    }
    pa_context_set_state_callback(context_, contextChanged, this);
    pa_context_set_subscribe_callback(
        context_, [](pa_context* c, pa_subscription_event_type_t event, std::uint32_t index, void* self) {
            subscribed(c, int(event), index, self);
        },
        this);
    // Never start a sound server just to ask it whether anyone records.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 || pa_threaded_mainloop_start(loop_) < 0) {
        state_ = microphoneFailed;
    }
}

MicrophoneWatch::~MicrophoneWatch() {
    // Stopping waits for the loop's thread to end, so no callback from it can meet a context being
    // released.
    if (loop_) pa_threaded_mainloop_stop(loop_);
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_) pa_threaded_mainloop_free(loop_);
}

void MicrophoneWatch::contextChanged(pa_context* context, void* self) {
    auto* microphone = static_cast<MicrophoneWatch*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT);
        // Subscribed before the first reading, so a change during that reading is reported too.
        // Dropping the reference does not cancel the operation.
        if (pa_operation* op = pa_context_subscribe(context, mask, nullptr, nullptr)) pa_operation_unref(op);
        microphone->refresh();
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        microphone->state_ = microphoneFailed;
        break;
    default:
        break;
    }
}

// The kind of event does not matter: each one leads to a full new reading.
void MicrophoneWatch::subscribed(pa_context*, int, unsigned, void* self) { static_cast<MicrophoneWatch*>(self)->refresh(); }

// A change while a round is under way asks for one more round after it, not a second at once.
void MicrophoneWatch::refresh() {
    if (state_.load() == microphoneFailed) return;
    if (inRound_) {
        again_ = true;
        return;
    }
    monitors_.clear();
    recording_ = false;
    pa_operation* op = pa_context_get_source_info_list(context_, sourceListed, this);
    if (!op) return;
    pa_operation_unref(op);
    // The list callbacks run on this same thread after refresh() has returned, so they find the
    // flag set.
    inRound_ = true;
}

void MicrophoneWatch::roundEnded() {
    inRound_ = false;
    // The flag is cleared before the new round, so three changes during one round lead to a single
    // further one.
    if (std::exchange(again_, false)) refresh();
}

} // namespace kobble::platform::sound
