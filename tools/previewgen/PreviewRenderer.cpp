#include "PreviewRenderer.h"

#include "AttributeKeys.h"
#include "EffectSteps.h"
#include "RAnimationTextNode.h"
#include "TextRecords.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RNeonNodeBase.h>
#include <RProgramNode.h>

#include <QCoreApplication>
#include <QFont>
#include <QImageReader>
#include <QPainter>

using namespace Ro;
using namespace Ro::RNodeAnimationText;

const QSize PreviewRenderer::PreviewSize(64, 32);

namespace {

// The longest preview: a pass of the slowest effect is cut here.
constexpr int MaxFrames = 160;
// Neon backgrounds drawn by the animator loop in about two seconds.
constexpr int DrawnNeonFrames = 30;

RAreaNode *addArea(RModel &model)
{
    auto *program = new RProgramNode;
    model.AddNode(0, QModelIndex(), program);
    auto *area = new RAreaNode(QRect(QPoint(0, 0), PreviewRenderer::PreviewSize));
    model.AddNode(0, model.IndexFromNode(program), area);
    return area;
}

QImage onBlack(const QImage &frame)
{
    QImage out(PreviewRenderer::PreviewSize, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.drawImage(0, 0, frame);
    return out;
}

} // namespace

QVector<QImage> PreviewRenderer::Effect(int index)
{
    RModel model;
    RAreaNode *area = addArea(model);
    auto *node = new RAnimationTextNode;
    node->InitAttributes();
    model.AddNode(0, model.IndexFromNode(area), node);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    font.setBold(true);
    TextRecords::Write(node, QStringLiteral("LED"), font, Qt::white);
    node->SetAttribute(Attr::AnimationEffect, index);
    node->SetAttribute(Attr::AnimationSpeed, 9); // the fastest pace keeps each preview short
    node->SetAttribute(Attr::HoldTime, 8);
    node->SetAttribute(Attr::CheckNeonBg, 0);

    animationRealization engine{EffectSteps::Table()};
    engine.random.seed(index);
    engine.InitFromNode(node);
    engine.Start();
    QVector<QImage> frames;
    int movingFrames = 0;
    while (frames.size() < MaxFrames) {
        engine.Advance();
        frames.append(onBlack(engine.frame));
        if (engine.passes == 0)
            movingFrames = frames.size();
        // One pass with its hold: the next step would start the text again.
        if (engine.passes >= 1 && engine.moving)
            break;
    }
    // The chooser shows a preview's first frame until the mouse is over it, and most effects begin
    // with the text still out of sight: the preview opens on a frame from the middle of the effect.
    if (!frames.isEmpty())
        frames.prepend(frames.at(qBound(0, movingFrames * 45 / 100, frames.size() - 1)));
    return frames;
}

QVector<QImage> PreviewRenderer::Neon(int number)
{
    RModel model;
    RAreaNode *area = addArea(model);
    auto *node = new RNeonNodeBase;
    model.AddNode(0, model.IndexFromNode(area), node);
    node->SetNeonEffect(number);

    int frameCount = DrawnNeonFrames;
    if (number > DrawNeonBg::DrawnBackgrounds) {
        const QString gif = QCoreApplication::applicationDirPath() +
                            QStringLiteral("/neon_gif_background/neon_gif_%1.gif").arg(number - 29);
        node->SetNeonGifPath(gif);
        frameCount = qMax(1, QImageReader(gif).imageCount());
    }
    DrawNeonBg drawer;
    drawer.InitData(node);
    QVector<QImage> frames;
    for (int i = 0; i < frameCount; ++i) {
        frames.append(onBlack(drawer.GetNeonImage()));
        drawer.Advance();
    }
    return frames;
}
