// The program-file loader on any bytes. A file it refuses gets one line that names it; a file it
// loads keeps every area and every program's screen within the stated limits, so nothing after
// the loader has to compose or hold more, and every item answers its play duration.
#include "FuzzSupport.h"

#include "RAnimationTextNode.h"

#include <INodePlugin.h>
#include <RAreaNode.h>
#include <RPluginRegistry.h>
#include <RProgramFile.h>
#include <RProgramNode.h>

namespace {

// The Animation plug-in's node factory, without loading its module.
class AnimationNodes : public INodePlugin
{
public:
    QString type() override { return QStringLiteral("RO_animationText_Plugin"); }
    Ro::RNode *Create() override { return new Ro::RNodeAnimationText::RAnimationTextNode; }
};

void CheckProgram(Ro::RNode *program)
{
    QRect screen;
    qint64 areaPixels = 0;
    for (Ro::RNode *child : program->Children()) {
        auto *area = qobject_cast<Ro::RAreaNode *>(child);
        if (!area)
            FuzzSupport::Fail("a program holds a node that is no area");
        const QRect rect = area->Rect();
        if (rect.isEmpty() || rect.width() > Ro::RAreaNode::MaxSide ||
            rect.height() > Ro::RAreaNode::MaxSide ||
            qint64(rect.width()) * rect.height() > Ro::RAreaNode::MaxPixels)
            FuzzSupport::Fail("an area beyond the limits was loaded");
        screen |= rect;
        areaPixels += qint64(rect.width()) * rect.height();
        for (Ro::RNode *item : area->Children())
            item->PlayDuration();
    }
    if (screen.width() > Ro::RAreaNode::MaxSide || screen.height() > Ro::RAreaNode::MaxSide ||
        qint64(screen.width()) * screen.height() > Ro::RProgramNode::MaxScreenPixels ||
        areaPixels > Ro::RProgramNode::MaxScreenPixels)
        FuzzSupport::Fail("a screen beyond the limits was loaded");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::EnsureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static AnimationNodes animationNodes;
    static Ro::RPluginRegistry *plugins = [] {
        auto *registry = new Ro::RPluginRegistry;
        registry->Register(&animationNodes);
        return registry;
    }();
    const QString path = FuzzSupport::WriteScratchFile(QStringLiteral("program.roprog"), data, size);
    Ro::RNode top;
    QString error;
    if (!Ro::RProgramFile::Load(path, &top, *plugins, &error)) {
        if (!error.startsWith(path + QLatin1String(": ")) || error.contains(QLatin1Char('\n')))
            FuzzSupport::Fail("the refusal is not one line naming the file:", error);
        if (top.ChildCount() != 0)
            FuzzSupport::Fail("a refused file left nodes behind");
        return 0;
    }
    for (Ro::RNode *program : top.Children()) {
        if (!qobject_cast<Ro::RProgramNode *>(program))
            FuzzSupport::Fail("a node other than a program at the top");
        CheckProgram(program);
    }
    FuzzSupport::FinishInput();
    return 0;
}
