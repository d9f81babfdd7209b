// Cost of one step of the character-by-character entrances and the line-wide motions for a
// 20-character line, as a ratio to the floor measured in the same run: one copy of a frame of that
// size plus one drawPath of the line at rest with the same brush and pen. Every effect plays whole
// passes (the fastest speed, no hold), so the figure is the mean over all the pictures of its lines.
//
//   entrance_steps [passes]
#include "engine/animationRealization.h"
#include "node/AttributeKeys.h"
#include "node/RAnimationTextNode.h"
#include "node/TextRecords.h"

#include <RAreaNode.h>
#include <RModel.h>
#include <RProgramNode.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <limits>

using namespace Ro::RNodeAnimationText;

namespace {

const QString Line = QStringLiteral("LED Animation Text 1"); // 20 characters
const int Effects[] = {1, 2, 3, 4, 9, 10, 12, 19, 20, 25, 26, 27};
constexpr int FloorCalls = 400;

// A program > area > node with the line in the largest DejaVu Sans that fits the width.
class Scene
{
public:
    Scene(const QSize &size, int effect)
    {
        auto *program = new Ro::RProgramNode;
        m_model.AddNode(0, QModelIndex(), program);
        auto *area = new Ro::RAreaNode(QRect(QPoint(0, 0), size));
        m_model.AddNode(0, m_model.IndexFromNode(program), area);
        node = new RAnimationTextNode;
        node->InitAttributes();
        m_model.AddNode(0, m_model.IndexFromNode(area), node);
        QFont font(QStringLiteral("DejaVu Sans"));
        for (int pixels = size.height() * 3 / 4;; --pixels) {
            font.setPixelSize(pixels);
            TextRecords::Write(node, Line, font, Qt::white);
            if (pixels <= 4 || node->GetTotalTextWidth() <= size.width() - 2)
                break;
        }
        node->SetAttribute(Attr::EffectType, 0);
        node->SetAttribute(Attr::AnimationEffect, effect);
        node->SetAttribute(Attr::AnimationSpeed, 9);
        node->SetAttribute(Attr::HoldTime, 0);
        node->SetAttribute(Attr::PlayTimes, 1);
        node->SetAttribute(Attr::CheckNeonBg, 0);
        node->SetAttribute(Attr::CheckDazzle, 0);
    }

    RAnimationTextNode *node = nullptr;

private:
    Ro::RModel m_model;
};

// Mean time of a step over one whole pass, so that every picture of the lines counts once.
double NsPerStepOfAPass(animationRealization &engine)
{
    engine.Start();
    int steps = 0;
    QElapsedTimer timer;
    timer.start();
    while (engine.passes == 0) {
        engine.Advance();
        ++steps;
    }
    return double(timer.nsecsElapsed()) / steps;
}

// The floor: frame copy and the line at rest, drawn as one prebuilt path.
double FloorNs(animationRealization &engine, int rounds)
{
    QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
    const QPainterPath line = engine.framePath;
    QImage target(engine.frame.size(), QImage::Format_ARGB32);
    const QImage source = engine.frame.copy();
    QPainter painter(&target);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    double best = std::numeric_limits<double>::max();
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < FloorCalls; ++i) {
            std::memcpy(target.bits(), source.constBits(), size_t(target.sizeInBytes()));
            painter.drawPath(line);
        }
        best = std::min(best, double(timer.nsecsElapsed()) / FloorCalls);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    QTextStream out(stdout);
    out << "Mean effect step over a pass of a 20-character line against its floor (frame copy + one "
           "drawPath), fastest of "
        << rounds << " passes\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("size"), -10)
               .arg(QStringLiteral("effect"), 6)
               .arg(QStringLiteral("floor us"), 9)
               .arg(QStringLiteral("step us"), 9)
               .arg(QStringLiteral("ratio"), 6);
    for (const QSize &size : {QSize(128, 32), QSize(512, 128), QSize(1920, 1080)}) {
        for (int effect : Effects) {
            Scene scene(size, effect);
            animationRealization engine;
            engine.InitFromNode(scene.node);
            engine.Start();
            const double floorNs = FloorNs(engine, rounds);
            double stepNs = std::numeric_limits<double>::max();
            for (int r = 0; r < rounds; ++r)
                stepNs = std::min(stepNs, NsPerStepOfAPass(engine));
            out << QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), -10)
                       .arg(effect, 6)
                       .arg(floorNs / 1000.0, 9, 'f', 1)
                       .arg(stepNs / 1000.0, 9, 'f', 1)
                       .arg(stepNs / floorNs, 6, 'f', 2);
            out.flush();
        }
    }
    return 0;
}
