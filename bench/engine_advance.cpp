// Cost of one engine tick (Advance) for a 20-character line, as a ratio to the floor measured in
// the same run: one copy of a frame of that size plus one drawPath of the same line's prebuilt path
// with the same brush and pen. The reference fly-in is measured with the whole line drawn (all but
// the last character at rest, the last one moving) and the left shift once the band covers the
// frame.
//
//   engine_advance [rounds]
#include "engine/animationRealization.h"
#include "node/AttributeKeys.h"
#include "node/RAnimationTextNode.h"
#include "node/TextRecords.h"

#include <DrawNeonBg.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RProgramNode.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

using namespace Ro::RNodeAnimationText;

namespace {

const QString Line = QStringLiteral("LED Animation Text 1"); // 20 characters

struct Case
{
    QSize size;
    bool neon;
    bool gradient;
    bool continuous;
};

// A program > area > node with the line in the largest DejaVu Sans that fits the width.
class Scene
{
public:
    explicit Scene(const Case &c)
    {
        auto *program = new Ro::RProgramNode;
        m_model.AddNode(0, QModelIndex(), program);
        auto *area = new Ro::RAreaNode(QRect(QPoint(0, 0), c.size));
        m_model.AddNode(0, m_model.IndexFromNode(program), area);
        node = new RAnimationTextNode;
        node->InitAttributes();
        m_model.AddNode(0, m_model.IndexFromNode(area), node);

        // The widths of the characters, each rounded, must add up to no more than one line.
        QFont font(QStringLiteral("DejaVu Sans"));
        for (int pixels = c.size.height() * 3 / 4;; --pixels) {
            font.setPixelSize(pixels);
            TextRecords::Write(node, Line, font, Qt::white);
            if (pixels <= 4 || node->GetTotalTextWidth() <= c.size.width() - 2)
                break;
        }
        node->SetAttribute(Attr::EffectType, c.continuous ? 1 : 0);
        node->SetAttribute(Attr::AnimationEffect, 0);
        node->SetAttribute(Attr::ContinueStyle, 0);
        node->SetAttribute(Attr::AnimationSpeed, 5);
        node->SetAttribute(Attr::ContinueSpeed, 5);
        node->SetAttribute(Attr::HoldTime, 0);
        node->SetAttribute(Attr::PlayTimes, 1);
        node->SetAttribute(Attr::CheckNeonBg, c.neon ? 1 : 0);
        node->SetAttribute(Attr::CheckDazzle, c.gradient ? 1 : 0);
        node->SetAttribute(Attr::CheckColorGradient, 1);
        node->SetAttribute(Attr::ColorGradient, 0);
    }

    RAnimationTextNode *node = nullptr;

private:
    Ro::RModel m_model;
};

// Calls of \a body that take about 10 ms.
int CallsPerRound(const std::function<void()> &body)
{
    int calls = 1;
    for (;;) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            body();
        if (timer.nsecsElapsed() > 10000000 || calls > (1 << 20))
            return calls;
        calls *= 2;
    }
}

double NsPerCall(const std::function<void()> &body, int calls)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i)
        body();
    return double(timer.nsecsElapsed()) / calls;
}

struct Result
{
    double floorNs;
    double advanceNs;
};

Result Run(const Case &c, int rounds)
{
    Scene scene(c);
    animationRealization engine;
    engine.InitFromNode(scene.node);
    engine.Start();
    engine.neonDrawer->StopTimerDraw();
    const int last = Line.size() - 1;

    // The floor: the whole line at rest as one prebuilt path, with the brush and pen of a frame.
    engine.PrepareBackground();
    const QImage background = engine.frame.copy();
    QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
    const QPainterPath line = engine.framePath;
    // The frame copied is the engine's background: transparent, or the neon picture.
    QImage target(c.size, QImage::Format_ARGB32);
    const QImage source = background;
    QPainter painter(&target);
    engine.painter->begin(&engine.frame);
    engine.ApplyCharacterPaint(0);
    painter.setBrush(engine.painter->brush());
    painter.setPen(engine.painter->pen());
    engine.painter->end();
    const size_t bytes = size_t(target.sizeInBytes());
    uchar *to = target.bits();
    const uchar *from = source.constBits();
    const auto floor = [&] {
        std::memcpy(to, from, bytes);
        painter.drawPath(line);
    };
    // Both motions are held where the whole line shows: the fly-in with all but the last character
    // at rest, the left shift with the band scrolled by its own length (the text ends at the right
    // edge, the next repetition just enters there).
    const auto advance = [&] {
        if (c.continuous) {
            engine.currentChar = engine.totalTextWidth;
        } else if (engine.currentChar != last) {
            engine.currentChar = last;
            engine.progress = 0;
        }
        engine.Advance();
    };
    // Warm both (gradient colour tables, paint engines), then interleave the measurements.
    for (int i = 0; i < 64; ++i) {
        floor();
        advance();
    }
    // Rounds of the two alternate; other work on the machine only ever adds time, so the fastest
    // round of each counts.
    const int floorCalls = CallsPerRound(floor);
    const int advanceCalls = CallsPerRound(advance);
    Result result{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int r = 0; r < rounds; ++r) {
        result.floorNs = std::min(result.floorNs, NsPerCall(floor, floorCalls));
        result.advanceNs = std::min(result.advanceNs, NsPerCall(advance, advanceCalls));
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // engine_advance [rounds [only]]: "only" picks one case by its number in the table, for profiling.
    const int rounds = argc > 1 ? qMax(3, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const int only = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : -1;
    int number = 0;
    QTextStream out(stdout);
    out << "Advance of a 20-character line against its floor (frame copy + one drawPath), fastest of "
        << rounds << " alternating rounds\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("size"), -10)
               .arg(QStringLiteral("neon"), -5)
               .arg(QStringLiteral("fill"), -9)
               .arg(QStringLiteral("motion"), -11)
               .arg(QStringLiteral("floor us"), 9)
               .arg(QStringLiteral("tick us"), 9)
               .arg(QStringLiteral("ratio"), 6);
    const QSize sizes[] = {QSize(128, 32), QSize(256, 64), QSize(512, 128), QSize(1920, 1080)};
    double worst = 0;
    for (const QSize &size : sizes) {
        for (bool neon : {false, true}) {
            for (bool gradient : {false, true}) {
                for (bool continuous : {false, true}) {
                    if (only >= 0 && number++ != only)
                        continue;
                    const Result r = Run(Case{size, neon, gradient, continuous}, rounds);
                    const double ratio = r.advanceNs / r.floorNs;
                    worst = std::max(worst, ratio);
                    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                               .arg(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), -10)
                               .arg(neon ? QStringLiteral("on") : QStringLiteral("off"), -5)
                               .arg(gradient ? QStringLiteral("gradient") : QStringLiteral("plain"), -9)
                               .arg(continuous ? QStringLiteral("left shift") : QStringLiteral("fly-in"), -11)
                               .arg(r.floorNs / 1000.0, 9, 'f', 1)
                               .arg(r.advanceNs / 1000.0, 9, 'f', 1)
                               .arg(ratio, 6, 'f', 2);
                    out.flush();
                }
            }
        }
    }
    out << "\nworst ratio " << QString::number(worst, 'f', 2) << " (target <= 1.20)\n";
    return 0;
}
