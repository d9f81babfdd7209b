// The rich text a node stores ("HtmlString", the editor's HTML) on its way to glyph outlines and
// the outline files' bytes: one outline and one descent per character of the first paragraph.
#include "FuzzSupport.h"
#include "NodeFixture.h"

#include "OutlineFile.h"
#include "RAnimationTextNode.h"

#include <QTextDocument>

using namespace Ro::RNodeAnimationText;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::EnsureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TestSupport::NodeFixture fixture;
    auto *node = new RAnimationTextNode;
    fixture.Model().AddNode(0, fixture.Model().IndexFromNode(fixture.Area()), node);
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    node->SetHtmlString(html);
    const QVector<QPainterPath> outlines = node->GetOutlines();
    const QVector<int> descents = node->GetDescents();
    if (outlines.size() != descents.size())
        FuzzSupport::Fail("outlines and descents differ in number");
    const QByteArray outlinePayload = OutlineFile::OutlinePayload(outlines);
    const QByteArray descentPayload = OutlineFile::DescentPayload(descents);
    if (descentPayload.size() != 4 + 4 * descents.size() || outlinePayload.size() < 4)
        FuzzSupport::Fail("an outline payload of the wrong length");
    FuzzSupport::FinishInput();
    return 0;
}
