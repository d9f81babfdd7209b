// Any bytes as the pictures the plug-in reads: the fill picture behind the text (through Qt's
// image readers, and through the programs' own PNG reader), and the neon GIF that plays behind
// it. A picture that cannot be read plays as a plain fill or a dark background; none may crash,
// hang or allocate without bound.
#include "FuzzSupport.h"
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "EffectSteps.h"
#include "QuietPngHandler.h"
#include "Timing.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>

#include <QBuffer>
#include <QImage>

using namespace Ro::RNodeAnimationText;

namespace {

void ReadAsPng(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QuietPngHandler handler;
    handler.setDevice(&buffer);
    QImage image;
    if (handler.canRead() && handler.read(&image) &&
        qint64(image.width()) * image.height() > QuietPngHandler::PicturePixelLimit)
        FuzzSupport::Fail("a PNG above the pixel limit was read");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::EnsureApplication();
    Ro::DrawNeonBg::SetVirtualClock(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsPng(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    const QString path = FuzzSupport::WriteScratchFile(QStringLiteral("picture"), data, size);

    // A bare node with just what the picture fill and the GIF background need: the defaults of a
    // new node cost a font box per input.
    TestSupport::NodeFixture fixture(QSize(48, 16));
    auto *node = new RAnimationTextNode;
    fixture.Model().AddNode(0, fixture.Model().IndexFromNode(fixture.Area()), node);
    TestSupport::NodeFixture::SetText(node, QStringLiteral("Ab"));
    node->SetAttribute(QLatin1String(Attr::CheckNeonBg), 1);
    node->SetAttribute(QLatin1String(Attr::CheckDazzle), 1);
    node->SetAttribute(QLatin1String(Attr::CheckPictureFills), 1);
    node->SetAttribute(QLatin1String(Attr::CheckColorGradient), 0);
    node->SetFillImage(path);
    node->SetNeonEffect(30);
    node->SetNeonGifPath(path);

    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    for (int tick = 0; tick < 12; ++tick) {
        engine.Advance();
        Ro::DrawNeonBg::AdvanceVirtualClock(Timing::TickMs);
    }
    if (engine.frame.size() != QSize(48, 16))
        FuzzSupport::Fail("the frame lost the area's size");
    FuzzSupport::FinishInput();
    return 0;
}
