#include "platform/wayland/ShmBuffer.hpp"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

namespace kobble::platform {

std::unique_ptr<ShmBuffer> ShmBuffer::make(wl_shm* shm, QSize pixels) {
    if (pixels.isEmpty()) return nullptr;
    const int stride = pixels.width() * 4;
    const std::size_t bytes = std::size_t(stride) * std::size_t(pixels.height());
    const int fd = memfd_create("kobble-overlay", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    if (ftruncate(fd, off_t(bytes)) != 0) {
        close(fd);
        return nullptr;
    }
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    std::unique_ptr<ShmBuffer> made(new ShmBuffer());
    made->memory_ = memory;
    made->bytes_ = bytes;
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int(bytes));
    made->buffer_ = wl_shm_pool_create_buffer(pool, 0, pixels.width(), pixels.height(), stride, WL_SHM_FORMAT_ARGB8888);
    wl_shm_pool_destroy(pool);
    close(fd); // the pool keeps the memory
    static const wl_buffer_listener listener{
        .release = [](void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy_ = false; },
    };
    wl_buffer_add_listener(made->buffer_, &listener, made.get());
    // Fresh memory is zeros, which is clear: pages nothing is drawn on are never touched.
    made->image_ = QImage(static_cast<uchar*>(memory), pixels.width(), pixels.height(), stride,
                          QImage::Format_ARGB32_Premultiplied);
    return made;
}

ShmBuffer::~ShmBuffer() {
    image_ = QImage();
    if (buffer_) wl_buffer_destroy(buffer_);
    if (memory_) munmap(memory_, bytes_);
}

} // namespace kobble::platform
