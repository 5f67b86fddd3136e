#include "platform/x11/overlay/SharedImage.hpp"

#include <algorithm>
#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace kobble::platform {

std::unique_ptr<SharedImage> SharedImage::make(XcbConnection& connection, QSize size) {
    xcb_connection_t* c = connection.get();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shm_id);
    if (!extension || !extension->present || size.isEmpty()) return nullptr;
    const std::size_t bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    // A new segment is all zeros, which is transparent in premultiplied ARGB: its pages are
    // touched only where something is drawn.
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return nullptr;
    void* memory = shmat(id, nullptr, 0);
    const std::uint32_t segment = xcb_generate_id(c);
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
    auto shared = std::unique_ptr<SharedImage>(new SharedImage(connection, segment, memory, size));
    shared->completionEvent_ = std::uint8_t(extension->first_event + XCB_SHM_COMPLETION);
    return shared;
}

SharedImage::SharedImage(XcbConnection& connection, std::uint32_t segment, void* memory, QSize size)
    : connection_(connection), segment_(segment), memory_(memory),
      image_(static_cast<uchar*>(memory), size.width(), size.height(), size.width() * 4,
             QImage::Format_ARGB32_Premultiplied) {}

SharedImage::~SharedImage() {
    wait();
    xcb_shm_detach(connection_.get(), segment_);
    connection_.flush();
    shmdt(memory_);
}

void SharedImage::put(std::uint32_t drawable, std::uint32_t gc, std::uint8_t depth,
                      std::span<const QRect> rects) {
    const auto last = std::ranges::find_if(rects.rbegin(), rects.rend(),
                                           [this](const QRect& r) { return r.intersects(image_.rect()); });
    if (last == rects.rend()) return;
    const auto width = std::uint16_t(image_.width());
    const auto height = std::uint16_t(image_.height());
    for (const QRect& rect : rects) {
        const QRect r = rect & image_.rect();
        if (r.isEmpty()) continue;
        // Only the last asks for a report: the server reads the requests in order.
        const bool reported = &rect == &*last;
        xcb_shm_put_image(connection_.get(), drawable, gc, width, height, std::uint16_t(r.x()),
                          std::uint16_t(r.y()), std::uint16_t(r.width()), std::uint16_t(r.height()),
                          std::int16_t(r.x()), std::int16_t(r.y()), depth, XCB_IMAGE_FORMAT_Z_PIXMAP,
                          reported ? 1 : 0, segment_, 0);
    }
    busy_ = true;
}

bool SharedImage::takeCompletion(const xcb_generic_event_t& event) {
    if ((event.response_type & 0x7f) != completionEvent_) return false;
    const auto& done = reinterpret_cast<const xcb_shm_completion_event_t&>(event);
    if (done.shmseg != segment_) return false;
    busy_ = false;
    return true;
}

void SharedImage::wait() {
    if (!busy_) return;
    xcb_connection_t* c = connection_.get();
    // A reply comes after every earlier request has been handled, the puts included.
    (void)xcbReply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    connection_.countRoundTrip();
    busy_ = false;
}

} // namespace kobble::platform
