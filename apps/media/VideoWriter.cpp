#include "VideoWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// Streams count in milliseconds, which carries every tick length exactly.
constexpr AVRational Millisecond{1, 1000};
// A key frame at least every ten seconds, so that players can seek; more of them make a short
// clip larger.
constexpr int KeyFrameMs = 10000;

// The permissions a new file gets from the user's file mode mask, as every other output has.
QFileDevice::Permissions NewFilePermissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    const std::pair<mode_t, QFileDevice::Permissions> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser},
        {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {S_IRGRP, QFileDevice::ReadGroup},
        {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther},
        {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto &[bit, permission] : bits) {
        if (mode & bit)
            permissions |= permission;
    }
    return permissions;
}

QString Reason(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

} // namespace

// One video being written: the temporary file the libraries write, the encoder and the muxer.
struct VideoWriter::Session
{
    ~Session()
    {
        if (format && format->pb)
            avio_closep(&format->pb);
        avformat_free_context(format);
        avcodec_free_context(&codec);
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_packet_free(&packet);
    }

    QTemporaryFile file; ///< reserves a name next to the target; removed unless the video is kept
    QSize encodedSize;   ///< even on both sides
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    SwsContext *scaler = nullptr;
    AVFrame *picture = nullptr;
    AVPacket *packet = nullptr;
    QHash<qint64, int> durations; ///< of the frames the encoder has not handed back yet, by time
    qint64 elapsedMs = 0;
};

VideoWriter::VideoWriter() = default;

VideoWriter::~VideoWriter() = default;

bool VideoWriter::FormatOf(const QString &path, Format *format)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mp4"))
        *format = Format::Mp4;
    else if (suffix == QLatin1String("webm"))
        *format = Format::WebM;
    else
        return false;
    return true;
}

void VideoWriter::ShowLibraryMessages(bool all)
{
    av_log_set_level(all ? AV_LOG_INFO : AV_LOG_ERROR);
}

void VideoWriter::Drop()
{
    m_session.reset();
}

bool VideoWriter::Open(const QString &path, const QSize &size)
{
    Begin(path, size);
    if (!FormatOf(path, &m_format))
        return Fail(tr("%1: a video is named .mp4 or .webm").arg(path));
    if (size.isEmpty())
        return Fail(tr("an empty picture"));
    auto session = std::make_unique<Session>();
    const QFileInfo target(path);
    session->file.setFileTemplate(target.absoluteDir().filePath(
        QStringLiteral(".%1-XXXXXX.%2").arg(target.completeBaseName(), target.suffix())));
    if (!session->file.open())
        return Fail(tr("cannot write %1: %2").arg(path, session->file.errorString()));
    session->encodedSize = QSize((size.width() + 1) & ~1, (size.height() + 1) & ~1);
    m_session = std::move(session);
    return true;
}

// The encoder is set up with the first frame, whose length gives the stream's nominal frame rate.
bool VideoWriter::Start(int firstDurationMs)
{
    Session &s = *m_session;
    const bool mp4 = m_format == Format::Mp4;
    const QByteArray fileName = QFile::encodeName(s.file.fileName());
    avformat_alloc_output_context2(&s.format, nullptr, mp4 ? "mp4" : "webm", fileName.constData());
    if (!s.format)
        return Fail(tr("FFmpeg's libraries here cannot write %1 files").arg(mp4 ? "MP4" : "WebM"));
    const char *encoderName = mp4 ? "libx264" : "libvpx-vp9";
    const AVCodec *encoder = avcodec_find_encoder_by_name(encoderName);
    if (!encoder)
        return Fail(tr("FFmpeg's libraries here have no %1 encoder (%2)")
                        .arg(mp4 ? "H.264" : "VP9", QLatin1String(encoderName)));
    s.stream = avformat_new_stream(s.format, nullptr);
    s.codec = avcodec_alloc_context3(encoder);
    if (!s.stream || !s.codec)
        return Fail(tr("out of memory for the video encoder"));

    AVCodecContext *c = s.codec;
    c->width = s.encodedSize.width();
    c->height = s.encodedSize.height();
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->time_base = Millisecond;
    c->framerate = AVRational{1000, qMax(1, firstDurationMs)};
    c->gop_size = qMax(1, KeyFrameMs / qMax(1, firstDurationMs));
    // Screen colours as HD video describes them, so that players convert them back alike.
    c->color_range = AVCOL_RANGE_MPEG;
    c->colorspace = AVCOL_SPC_BT709;
    c->color_primaries = AVCOL_PRI_BT709;
    c->color_trc = AVCOL_TRC_BT709;
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary *options = nullptr;
    if (mp4) {
        av_dict_set(&options, "preset", "medium", 0);
        av_dict_set(&options, "crf", "20", 0);
    } else {
        // Constant quality, and the faster of the good-quality settings.
        av_dict_set(&options, "crf", "30", 0);
        av_dict_set(&options, "b", "0", 0);
        av_dict_set(&options, "deadline", "good", 0);
        av_dict_set(&options, "cpu-used", "4", 0);
        av_dict_set(&options, "row-mt", "1", 0);
    }
    int result = avcodec_open2(c, encoder, &options);
    av_dict_free(&options);
    if (result < 0)
        return Fail(tr("cannot start the %1 encoder: %2").arg(QLatin1String(encoderName), Reason(result)));
    result = avcodec_parameters_from_context(s.stream->codecpar, c);
    if (result < 0)
        return Fail(Reason(result));
    s.stream->time_base = Millisecond;

    result = avio_open(&s.format->pb, fileName.constData(), AVIO_FLAG_WRITE);
    if (result < 0)
        return Fail(Reason(result));
    AVDictionary *muxing = nullptr;
    if (mp4) {
        // The index goes first, so that a browser can play the file while it loads.
        av_dict_set(&muxing, "movflags", "+faststart", 0);
        av_dict_set(&muxing, "video_track_timescale", "1000", 0);
    }
    result = avformat_write_header(s.format, &muxing);
    av_dict_free(&muxing);
    if (result < 0)
        return Fail(Reason(result));

    s.scaler = sws_getContext(c->width, c->height, AV_PIX_FMT_BGRA, c->width, c->height, AV_PIX_FMT_YUV420P,
                              SWS_AREA | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr);
    s.picture = av_frame_alloc();
    s.packet = av_packet_alloc();
    if (!s.scaler || !s.picture || !s.packet)
        return Fail(tr("out of memory for the video encoder"));
    // Full-range RGB in, limited-range BT.709 out, as the stream says.
    sws_setColorspaceDetails(s.scaler, sws_getCoefficients(SWS_CS_DEFAULT), 1,
                             sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16);
    s.picture->format = c->pix_fmt;
    s.picture->width = c->width;
    s.picture->height = c->height;
    result = av_frame_get_buffer(s.picture, 0);
    if (result < 0)
        return Fail(Reason(result));
    return true;
}

bool VideoWriter::AddFrame(const QImage &frame, int durationMs)
{
    if (!m_session)
        return false;
    if (!Fits(frame))
        return Fail(tr("a frame of %1x%2 in a video of %3x%4")
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(Size().width())
                        .arg(Size().height()));
    durationMs = qMax(1, durationMs);
    if (!m_session->codec && !Start(durationMs))
        return false;
    Session &s = *m_session;

    QImage opaque;
    if (frame.size() == s.encodedSize && frame.format() == QImage::Format_RGB32) {
        opaque = frame;
    } else {
        opaque = QImage(s.encodedSize, QImage::Format_RGB32);
        opaque.fill(Qt::black);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, frame);
    }
    int result = av_frame_make_writable(s.picture);
    if (result < 0)
        return Fail(Reason(result));
    const uint8_t *planes[] = {opaque.constBits()};
    const int strides[] = {int(opaque.bytesPerLine())};
    sws_scale(s.scaler, planes, strides, 0, opaque.height(), s.picture->data, s.picture->linesize);
    s.picture->pts = s.elapsedMs;
    s.durations.insert(s.elapsedMs, durationMs);
    s.elapsedMs += durationMs;
    result = avcodec_send_frame(s.codec, s.picture);
    if (result < 0)
        return Fail(tr("cannot encode a frame: %1").arg(Reason(result)));
    return Drain();
}

// Hands every packet the encoder has ready to the muxer, each with its frame's own duration.
bool VideoWriter::Drain()
{
    Session &s = *m_session;
    for (;;) {
        int result = avcodec_receive_packet(s.codec, s.packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0)
            return Fail(tr("cannot encode a frame: %1").arg(Reason(result)));
        s.packet->duration = s.durations.take(s.packet->pts);
        av_packet_rescale_ts(s.packet, s.codec->time_base, s.stream->time_base);
        s.packet->stream_index = s.stream->index;
        result = av_interleaved_write_frame(s.format, s.packet);
        if (result < 0)
            return Fail(Reason(result));
    }
}

bool VideoWriter::Close()
{
    if (!m_session)
        return false;
    if (!m_session->codec)
        return Fail(tr("no frames"));
    Session &s = *m_session;
    int result = avcodec_send_frame(s.codec, nullptr);
    if (result < 0)
        return Fail(tr("cannot encode a frame: %1").arg(Reason(result)));
    if (!Drain())
        return false;
    result = av_write_trailer(s.format);
    if (result < 0)
        return Fail(Reason(result));
    result = avio_closep(&s.format->pb);
    if (result < 0)
        return Fail(Reason(result));
    // The video keeps the permissions of the file it replaces, or those of a new file, and replaces
    // it in one step.
    const QFileDevice::Permissions permissions =
        QFileInfo::exists(Path()) ? QFile::permissions(Path()) : NewFilePermissions();
    s.file.setPermissions(permissions);
    if (std::rename(QFile::encodeName(s.file.fileName()).constData(),
                    QFile::encodeName(Path()).constData()) != 0)
        return Fail(QString::fromLocal8Bit(std::strerror(errno)));
    s.file.setAutoRemove(false);
    m_session.reset();
    return true;
}
