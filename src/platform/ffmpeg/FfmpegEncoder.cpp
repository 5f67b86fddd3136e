/*
 * Writes an MP4 file with one H.264 video track and one mono AAC track from raw BGRA pictures and
 * float samples. openEncoder creates the file, both codecs and the header; addFrame and addSound
 * may then run on two threads, each with its own codec, frame and packet, and meet in encode,
 * where a mutex guards the shared muxer. finishEncoder comes after both have stopped and writes
 * what is left and the index; closeEncoder then releases it all, whether the file was finished or
 * not. Failures travel as false or null, with their text in Failure.
 */
#include "platform/ffmpeg/FfmpegEncoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kobble::platform::video {

// Pointers start as null so that closeEncoder can take an encoder whose opening stopped halfway.
// The two streams belong to `format` and are not freed on their own. The file callbacks hold this
// object's address, so it must stay where it was made.
struct Encoder {
    int file = -1;
    int width = 0;
    int height = 0;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scale = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* videoPacket = nullptr;
    AVPacket* audioPacket = nullptr;
    // Samples not yet a whole AAC frame, the first of them at `pendingFirst`.
    std::vector<float> pending;
    std::int64_t pendingFirst = 0;
    // The muxer is shared by the two threads that add frames and sound.
    std::mutex muxing;
};

namespace {

constexpr int kBufferSize = 1 << 16;
constexpr std::int64_t kVideoBitRate = 8'000'000;
constexpr std::int64_t kAudioBitRate = 96'000;
constexpr int kEncoderThreads = 3;

// Always false, so a caller can report and return in one statement. `code` is a negative libav
// error; values of errno go through AVERROR first.
bool fail(Failure* failure, const char* what, int code) {
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, reason, sizeof reason);
    std::snprintf(failure->text, sizeof failure->text, "%s: %s", what, reason);
    return false;
}

int writeBytes(void* opaque, std::uint8_t* bytes, int size) {
    const int file = static_cast<Encoder*>(opaque)->file;
    for (int done = 0; done < size;) {
        // write may take fewer bytes than asked, so the rest is offered again: of 65536 bytes with
        // 40000 taken, the next call starts at byte 40000 with 25536. A write of nothing counts as
        // EIO, or the loop might not end.
        const ssize_t written = ::write(file, bytes + done, static_cast<std::size_t>(size - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return AVERROR(written < 0 ? errno : EIO);
        done += static_cast<int>(written);
    }
    return size;
}

// The MP4 muxer goes back to fill in the size of the media data once it is known, so the output
// must be seekable.
std::int64_t seekTo(void* opaque, std::int64_t offset, int whence) {
    const int file = static_cast<Encoder*>(opaque)->file;
    if (whence == AVSEEK_SIZE) {
        struct stat status {};
        return ::fstat(file, &status) == 0 ? status.st_size : AVERROR(errno);
    }
    const off_t at = ::lseek(file, offset, whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : at;
}

AVCodecContext* videoContext(const Encoder& encoder, Failure* failure) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) return fail(failure, "No H.264 encoder", AVERROR_ENCODER_NOT_FOUND), nullptr;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->width = encoder.width;
    context->height = encoder.height;
    context->time_base = {1, framesPerSecond};
    context->framerate = {framesPerSecond, 1};
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->bit_rate = kVideoBitRate;
    context->profile = FF_PROFILE_H264_HIGH;
    // `preset` is an option of the encoder itself. The result is not looked at, so another H.264
    // encoder without it goes on with its own settings.
    av_opt_set(context->priv_data, "preset", "veryfast", 0);
    // By itself x264 starts a thread, each with frames of its own, per 2/3 of a core: on 15 cores
    // a 1080 x 1920 clip took 690 MB at its peak; three threads write it as fast in 280 MB.
    context->thread_count = kEncoderThreads;
    return context;
}

AVCodecContext* audioContext(Failure* failure) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) return fail(failure, "No AAC encoder", AVERROR_ENCODER_NOT_FOUND), nullptr;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->sample_rate = sampleRate;
    av_channel_layout_default(&context->ch_layout, 1);
    context->bit_rate = kAudioBitRate;
    context->time_base = {1, sampleRate};
    return context;
}

// Opens `context` and gives the file a stream of it.
AVStream* openStream(Encoder& encoder, AVCodecContext* context, const char* what, Failure* failure) {
    // MP4 keeps the codec's setup data in its header, not in the packets. The flag must be set
    // before avcodec_open2, which makes that data, and the parameters are copied after it.
    if (encoder.format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int code = avcodec_open2(context, nullptr, nullptr); code < 0)
        return fail(failure, what, code), nullptr;
    AVStream* stream = avformat_new_stream(encoder.format, nullptr);
    if (!stream) return fail(failure, what, AVERROR(ENOMEM)), nullptr;
    avcodec_parameters_from_context(stream->codecpar, context);
    stream->time_base = context->time_base;
    return stream;
}

bool makeFrames(Encoder& encoder, Failure* failure) {
    encoder.picture = av_frame_alloc();
    encoder.picture->format = AV_PIX_FMT_YUV420P;
    encoder.picture->width = encoder.width;
    encoder.picture->height = encoder.height;
    encoder.sound = av_frame_alloc();
    encoder.sound->format = AV_SAMPLE_FMT_FLTP;
    encoder.sound->sample_rate = sampleRate;
    // The frame size is known only once the codec is open, so openAll opens the streams first.
    // av_frame_get_buffer below sizes its memory from these fields.
    encoder.sound->nb_samples = encoder.audio->frame_size;
    av_channel_layout_copy(&encoder.sound->ch_layout, &encoder.audio->ch_layout);
    encoder.videoPacket = av_packet_alloc();
    encoder.audioPacket = av_packet_alloc();
    if (const int code = av_frame_get_buffer(encoder.picture, 0); code < 0)
        return fail(failure, "Picture", code);
    if (const int code = av_frame_get_buffer(encoder.sound, 0); code < 0) return fail(failure, "Sound", code);
    encoder.scale =
        sws_getContext(encoder.width, encoder.height, AV_PIX_FMT_BGRA, encoder.width, encoder.height,
                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    return encoder.scale || fail(failure, "Colour conversion", AVERROR(EINVAL));
}

bool openFile(Encoder& encoder, const char* path, Failure* failure) {
    // O_EXCL refuses a path that exists, a link included, so nothing is overwritten; the mode
    // gives access to the file's owner alone.
    encoder.file = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (encoder.file < 0) return fail(failure, "The file cannot be created", AVERROR(errno));
    if (const int code = avformat_alloc_output_context2(&encoder.format, nullptr, "mp4", nullptr); code < 0)
        return fail(failure, "MPEG-4", code);
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    encoder.format->pb = avio_alloc_context(buffer, kBufferSize, 1, &encoder, nullptr, &writeBytes, &seekTo);
    encoder.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    return encoder.format->pb || fail(failure, "The file", AVERROR(ENOMEM));
}

bool openAll(Encoder& encoder, const char* path, Failure* failure) {
    // YUV 4:2:0 holds one colour sample for two by two pixels: 1080 x 1920 gives colour planes of
    // 540 x 960, while a width of 1081 has no whole half.
    if (encoder.width <= 0 || encoder.height <= 0 || encoder.width % 2 || encoder.height % 2)
        return fail(failure, "The picture's width and height must be even", AVERROR(EINVAL));
    if (!openFile(encoder, path, failure)) return false;
    if (!(encoder.video = videoContext(encoder, failure)) || !(encoder.audio = audioContext(failure)))
        return false;
    if (!(encoder.videoStream = openStream(encoder, encoder.video, "H.264", failure))) return false;
    if (!(encoder.audioStream = openStream(encoder, encoder.audio, "AAC", failure))) return false;
    if (!makeFrames(encoder, failure)) return false;
    // Needs both streams in place, and may replace their time bases; encode converts to whatever
    // is set then.
    const int code = avformat_write_header(encoder.format, nullptr);
    return code >= 0 || fail(failure, "The file's header", code);
}

// Sends `frame` (none flushes) and writes every packet the encoder has ready.
bool encode(Encoder& encoder, AVCodecContext* context, AVStream* stream, AVPacket* packet,
            const AVFrame* frame, Failure* failure) {
    if (const int code = avcodec_send_frame(context, frame); code < 0) return fail(failure, "Encoding", code);
    for (;;) {
        const int code = avcodec_receive_packet(context, packet);
        // EAGAIN means the encoder wants another frame first, EOF that a flush is complete;
        // neither is a failure.
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
        if (code < 0) return fail(failure, "Encoding", code);
        // x264 leaves the frames' length open: without it the last frame would end the track early.
        if (context->codec_type == AVMEDIA_TYPE_VIDEO && packet->duration == 0) packet->duration = 1;
        // From the codec's time base to the one the muxer chose: with 1/30 and 1/15360, frame 3
        // gets the time 1536. The duration set above is counted in frames, so it must be set
        // before this.
        av_packet_rescale_ts(packet, context->time_base, stream->time_base);
        packet->stream_index = stream->index;
        const std::lock_guard hold(encoder.muxing);
        if (const int written = av_interleaved_write_frame(encoder.format, packet); written < 0)
            return fail(failure, "Writing", written);
        // avio buffers its output, so a failed write may show only in `pb->error`.
        if (encoder.format->pb->error < 0) return fail(failure, "Writing", encoder.format->pb->error);
    }
}

bool encodeSound(Encoder& encoder, std::size_t count, Failure* failure) {
    if (const int code = av_frame_make_writable(encoder.sound); code < 0) return fail(failure, "Sound", code);
    encoder.sound->nb_samples = static_cast<int>(count);
    std::copy_n(encoder.pending.begin(), count, reinterpret_cast<float*>(encoder.sound->data[0]));
    encoder.sound->pts = encoder.pendingFirst;
    encoder.pending.erase(encoder.pending.begin(),
                          encoder.pending.begin() + static_cast<std::ptrdiff_t>(count));
    encoder.pendingFirst += static_cast<std::int64_t>(count);
    return encode(encoder, encoder.audio, encoder.audioStream, encoder.audioPacket, encoder.sound, failure);
}

} // namespace

Encoder* openEncoder(const char* path, int width, int height, Failure* failure) {
    av_log_set_level(AV_LOG_ERROR); // the encoders' statistics are not for the program's log
    auto* encoder = new Encoder{.width = width, .height = height};
    if (openAll(*encoder, path, failure)) return encoder;
    closeEncoder(encoder);
    return nullptr;
}

bool addFrame(Encoder* encoder, const std::uint8_t* pixels, int bytesPerLine, std::int64_t index,
              Failure* failure) {
    // The encoder may still hold the last picture; the frame then gets a new buffer instead of
    // being drawn over while it is read.
    if (const int code = av_frame_make_writable(encoder->picture); code < 0)
        return fail(failure, "Picture", code);
    sws_scale(encoder->scale, &pixels, &bytesPerLine, 0, encoder->height, encoder->picture->data,
              encoder->picture->linesize);
    encoder->picture->pts = index;
    return encode(*encoder, encoder->video, encoder->videoStream, encoder->videoPacket, encoder->picture,
                  failure);
}

bool addSound(Encoder* encoder, const float* samples, int count, std::int64_t first, Failure* failure) {
    // `first` counts only when nothing waits; otherwise the samples are taken to follow on. With
    // frames of 1024, 1500 samples at 0 encode 1024 and leave 476 that start at 1024.
    if (encoder->pending.empty()) encoder->pendingFirst = first;
    encoder->pending.insert(encoder->pending.end(), samples, samples + count);
    const auto whole = static_cast<std::size_t>(encoder->audio->frame_size);
    while (encoder->pending.size() >= whole)
        if (!encodeSound(*encoder, whole, failure)) return false;
    return true;
}

bool finishEncoder(Encoder* encoder, Failure* failure) {
    // The samples left over may be fewer than a frame, which the encoder takes only as its last
    // one, so this comes before the flush.
    if (!encoder->pending.empty() && !encodeSound(*encoder, encoder->pending.size(), failure)) return false;
    if (!encode(*encoder, encoder->video, encoder->videoStream, encoder->videoPacket, nullptr, failure))
        return false;
    if (!encode(*encoder, encoder->audio, encoder->audioStream, encoder->audioPacket, nullptr, failure))
        return false;
    // The trailer writes the MP4 index, without which players cannot read the file; both encoders
    // must be emptied before it.
    if (const int code = av_write_trailer(encoder->format); code < 0)
        return fail(failure, "The file's index", code);
    avio_flush(encoder->format->pb);
    if (encoder->format->pb->error < 0) return fail(failure, "Writing", encoder->format->pb->error);
    return ::fsync(encoder->file) == 0 || fail(failure, "Writing", AVERROR(errno));
}

void closeEncoder(Encoder* encoder) {
    sws_freeContext(encoder->scale);
    av_frame_free(&encoder->picture);
    av_frame_free(&encoder->sound);
    av_packet_free(&encoder->videoPacket);
    av_packet_free(&encoder->audioPacket);
    avcodec_free_context(&encoder->video);
    avcodec_free_context(&encoder->audio);
    if (encoder->format) {
        // libavformat may have replaced the buffer from openFile, so the current one is freed, and
        // before the context that points to it.
        if (encoder->format->pb) av_freep(&encoder->format->pb->buffer);
        avio_context_free(&encoder->format->pb);
        avformat_free_context(encoder->format);
    }
    // Closes the file but leaves it on disk, finished or not.
    if (encoder->file >= 0) ::close(encoder->file);
    delete encoder;
}

} // namespace kobble::platform::video
