#include "RNodeAnimationText.h"

#include "RAnimationTextClient.h"
#include "RAnimationTextNode.h"
#include "RAnimationTextRender.h"

#include <RAppConfig.h>
#include <RModel.h>

#include <QCoreApplication>
#include <QIcon>
#include <QPointer>

// The build key names what a loader must match: processor, operating system and compiler.
#if defined(Q_PROCESSOR_X86_64)
#define ANIMATION_BUILD_ARCH "x86_64"
#elif defined(Q_PROCESSOR_X86_32)
#define ANIMATION_BUILD_ARCH "i386"
#elif defined(Q_PROCESSOR_ARM_64)
#define ANIMATION_BUILD_ARCH "arm64"
#else
#define ANIMATION_BUILD_ARCH "unknown"
#endif
#if defined(Q_OS_LINUX)
#define ANIMATION_BUILD_OS "linux"
#elif defined(Q_OS_WIN)
#define ANIMATION_BUILD_OS "windows"
#elif defined(Q_OS_MACOS)
#define ANIMATION_BUILD_OS "macos"
#else
#define ANIMATION_BUILD_OS "unix"
#endif
#define ANIMATION_STRINGIFY2(x) #x
#define ANIMATION_STRINGIFY(x) ANIMATION_STRINGIFY2(x)
#if defined(Q_CC_CLANG)
#define ANIMATION_BUILD_COMPILER "clang-" ANIMATION_STRINGIFY(__clang_major__)
#elif defined(Q_CC_GNU)
#define ANIMATION_BUILD_COMPILER "g++-" ANIMATION_STRINGIFY(__GNUC__)
#elif defined(Q_CC_MSVC)
#define ANIMATION_BUILD_COMPILER "msvc"
#else
#define ANIMATION_BUILD_COMPILER "unknown"
#endif
#if defined(QT_NO_DEBUG)
#define ANIMATION_BUILD_DEBUG "false"
#else
#define ANIMATION_BUILD_DEBUG "true"
#endif

extern "C" Q_DECL_EXPORT const char *qt_plugin_query_verification_data()
{
    return "pattern=QT_PLUGIN_VERIFICATION_DATA\n"
           "version=" QT_VERSION_STR "\n"
           "debug=" ANIMATION_BUILD_DEBUG "\n"
           "buildkey=" ANIMATION_BUILD_ARCH " " ANIMATION_BUILD_OS " " ANIMATION_BUILD_COMPILER
           " full-config";
}

namespace Ro::RNodeAnimationText {

RNodeAnimationText::RNodeAnimationText() = default;

RNodeAnimationText::~RNodeAnimationText() = default;

QString RNodeAnimationText::name()
{
    return QObject::tr("Animation");
}

RLevel RNodeAnimationText::level()
{
    return RLevelContent;
}

QString RNodeAnimationText::type()
{
    return QLatin1String(RAnimationTextNode::TypeString);
}

QIcon &RNodeAnimationText::icon()
{
    static QIcon ico(QStringLiteral(":/images/animationtext.png"));
    return ico;
}

RNode *RNodeAnimationText::Create()
{
    return new RAnimationTextNode;
}

INodeClient *RNodeAnimationText::GetClient()
{
    return Panel(true);
}

RAnimationTextClient *RNodeAnimationText::Panel(bool make)
{
    // One panel per process, made on first demand and never deleted by the plug-in: the editor
    // embeds its widget.
    // A host that embeds the widget may delete it with its window; a later call then makes a new
    // panel instead of handing out a dangling one.
    static QPointer<RAnimationTextClient> client;
    if (!client && make)
        client = new RAnimationTextClient(nullptr);
    return client;
}

IContentRender *RNodeAnimationText::CreateAreaRender(RNode *node)
{
    return new RAnimationTextRender(qobject_cast<RAnimationTextNode *>(node));
}

RNode *RNodeAnimationText::AddFile(RModel *model, QModelIndex &parent, int row)
{
    auto *node = new RAnimationTextNode;
    node->InitAttributes(RAnimationTextClient::DefaultFontFamily());
    model->AddNode(row, parent, node);
    // The class's own context, spelt out: lupdate cannot place a class of a nested namespace.
    const QString base =
        QCoreApplication::translate("Ro::RNodeAnimationText::RNodeAnimationText", "Animation");
    node->set_name(RAppConfig::instance()->GetNodeIdentifier(node->Parent(), base));
    return node;
}

} // namespace Ro::RNodeAnimationText
