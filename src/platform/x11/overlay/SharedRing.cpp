#include "platform/x11/overlay/SharedRing.hpp"

#include "platform/x11/overlay/PackedRows.hpp"

#include <utility>
#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

namespace kobble::platform {

namespace {
std::size_t bytesOf(QSize pixels) { return std::size_t(pixels.width()) * std::size_t(pixels.height()) * 4; }
} // namespace

std::unique_ptr<SharedRing> SharedRing::make(XcbConnection& connection) {
    xcb_connection_t* c = connection.get();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shm_id);
    if (!extension || !extension->present) return nullptr;
    const int id = shmget(IPC_PRIVATE, 2 * halfBytes, IPC_CREAT | 0600);
    if (id < 0) return nullptr;
    void* memory = shmat(id, nullptr, 0);
    const std::uint32_t segment = xcb_generate_id(c);
    // Read-only for the server: it only ever reads pictures from here.
    const bool attached =
        memory != reinterpret_cast<void*>(-1) &&
        xcbReply(xcb_request_check(c, xcb_shm_attach_checked(c, segment, std::uint32_t(id), 1))) == nullptr;
    connection.countRoundTrip();
    // Marked for removal now: the memory goes once both sides let go, even if this process dies.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached) {
        if (memory != reinterpret_cast<void*>(-1)) shmdt(memory);
        return nullptr;
    }
    auto ring = std::unique_ptr<SharedRing>(new SharedRing(connection, segment, memory));
    ring->completionEvent_ = std::uint8_t(extension->first_event + XCB_SHM_COMPLETION);
    return ring;
}

SharedRing::SharedRing(XcbConnection& connection, std::uint32_t segment, void* memory)
    : connection_(connection), segment_(segment), memory_(static_cast<uchar*>(memory)) {}

SharedRing::~SharedRing() {
    // The server keeps its own mapping until it detaches, after the puts before: letting go of
    // this side at once takes nothing from it.
    xcb_shm_detach(connection_.get(), segment_);
    connection_.flush();
    shmdt(memory_);
}

bool SharedRing::carries(QSize pixels) { return !pixels.isEmpty() && bytesOf(pixels) <= halfBytes; }

void SharedRing::waitForServer() {
    xcb_connection_t* c = connection_.get();
    // A reply comes after every earlier request has been handled, the puts included.
    (void)xcbReply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    connection_.countRoundTrip();
    owed_ = false;
}

void SharedRing::turn() {
    if (owed_) waitForServer();
    half_ = 1 - half_;
    used_ = 0;
    turned_ = true;
}

void SharedRing::release() {
    if (!std::exchange(written_, false)) return;
    waitForServer();
    // A hole punched in the segment: the server's mapping reads zeros there too.
    madvise(memory_, 2 * halfBytes, MADV_REMOVE);
    half_ = 0;
    used_ = 0;
    turned_ = false;
}

void SharedRing::put(std::uint32_t drawable, std::uint32_t gc, std::uint8_t depth, const QImage& image,
                     const QRect& rect, QPoint to) {
    const std::size_t bytes = bytesOf(rect.size());
    if (used_ + bytes > halfBytes) turn();
    packRows(image, rect, memory_ + half_ * halfBytes + used_);
    const bool asks = std::exchange(turned_, false);
    const auto width = std::uint16_t(rect.width()), height = std::uint16_t(rect.height());
    const xcb_void_cookie_t put =
        xcb_shm_put_image(connection_.get(), drawable, gc, width, height, 0, 0, width, height, std::int16_t(to.x()),
                          std::int16_t(to.y()), depth, XCB_IMAGE_FORMAT_Z_PIXMAP, asks ? 1 : 0, segment_,
                          std::uint32_t(half_ * halfBytes + used_));
    if (asks) {
        owed_ = true;
        asked_ = std::uint16_t(put.sequence);
    }
    used_ += bytes;
    written_ = true;
}

bool SharedRing::takeCompletion(const xcb_generic_event_t& event) {
    if ((event.response_type & 0x7f) != completionEvent_) return false;
    const auto& done = reinterpret_cast<const xcb_shm_completion_event_t&>(event);
    if (done.shmseg != segment_) return false;
    // A word the ring stopped waiting for (a turn that asked the server in the meantime) may come
    // after a newer one was asked for: only the newest counts.
    if (done.sequence == asked_) owed_ = false;
    return true;
}

} // namespace kobble::platform
