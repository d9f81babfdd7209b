// Any bytes as a sign profile the player loads (signs/NAME.json) and as a target the user names.
// A profile that loads must map every LED of the sign exactly once, keep every universe within
// 512 channels and give datagrams of the protocols' sizes; nothing may crash, hang or read out of
// bounds, whatever the file holds.
#include "FuzzSupport.h"

#include "ArtNetEncoder.h"
#include "ColourCorrector.h"
#include "DdpEncoder.h"
#include "E131Encoder.h"
#include "PixelMapper.h"
#include "SignProfile.h"
#include "StreamTarget.h"
#include "UniverseLayout.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace {

// Signs larger than this are checked for their chain only: a frame of a million pixels per input
// would slow the fuzzer down to a crawl without reaching other code.
constexpr int FramePixels = 1 << 14;

void CheckProfile(const SignProfile &profile)
{
    const PixelMapper mapper(profile);
    const int count = profile.PixelCount();
    if (mapper.PixelCount() != count)
        FuzzSupport::Fail("the chain is not as long as the sign has pixels");
    std::vector<bool> seen(static_cast<size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        const int source = mapper.SourceOf(i);
        if (source < 0 || source >= count || seen[static_cast<size_t>(source)])
            FuzzSupport::Fail("a pixel is outside the sign or on the chain twice");
        seen[static_cast<size_t>(source)] = true;
    }
    const UniverseLayout layout(profile);
    int pixels = 0;
    for (int u = 0; u < layout.UniverseCount(); ++u) {
        if (layout.FirstPixel(u) != pixels || layout.PixelsIn(u) < 1 ||
            layout.PixelsIn(u) > profile.pixelsPerUniverse)
            FuzzSupport::Fail("the universes do not cut the chain in order");
        pixels += layout.PixelsIn(u);
    }
    if (pixels != count)
        FuzzSupport::Fail("the universes do not hold every pixel");
    if (count > FramePixels)
        return;

    QImage frame(profile.width, profile.height, QImage::Format_ARGB32);
    frame.fill(qRgba(200, 120, 40, 180));
    const ColourCorrector corrector(profile);
    QByteArray bytes;
    QString error;
    quint32 sum = 0;
    if (!mapper.Map(frame, &bytes, &error, &corrector.Table(), &sum))
        FuzzSupport::Fail("a frame of the sign's size was refused", error);
    corrector.Limit(&bytes, sum);
    if (profile.supplyAmps > 0 && corrector.EstimateMilliamps(bytes) > profile.supplyAmps * 1000.0 + 1e-6)
        FuzzSupport::Fail("a frame above the current budget");
    int sequence = 1;
    for (const QByteArray &packet : DdpEncoder::Encode(bytes, &sequence)) {
        if (packet.size() > DdpEncoder::HeaderSize + DdpEncoder::MaxData)
            FuzzSupport::Fail("a DDP packet above 1440 data bytes");
    }
    const E131Encoder::Source source;
    for (const UniverseLayout::Universe &u : layout.Split(bytes)) {
        if (u.channels.size() > 512)
            FuzzSupport::Fail("a universe above 512 channels");
        if (E131Encoder::Data(source, profile.startUniverse + u.index, 0, u.channels).size() > 638 ||
            ArtNetEncoder::Dmx(u.index, 1, u.channels).size() > 530)
            FuzzSupport::Fail("a datagram above a universe's size");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::EnsureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    StreamTarget target;
    QString error;
    if (StreamTarget::Parse(QString::fromUtf8(bytes), &target, &error) && target.port == 0)
        FuzzSupport::Fail("a target with port 0");

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    SignProfile profile;
    if (document.isObject() && SignProfile::FromJson(document.object(), &profile, &error)) {
        CheckProfile(profile);
        // What loads saves and loads again the same.
        SignProfile again;
        if (!SignProfile::FromJson(profile.ToJson(), &again, &error) || again.ToJson() != profile.ToJson())
            FuzzSupport::Fail("a profile does not load as it was saved", error);
    }
    FuzzSupport::FinishInput();
    return 0;
}
