/*
 * Builds a program, area and Animation node in its own model and fits the line into the area. Play
 * chooses an entrance effect or a continuous style. Start hands the node to an engine.
 * AdvanceLastCharacter steps only the last character.
 */
#include "BenchScene.h"

#include "AttributeKeys.h"
#include "RAnimationTextNode.h"
#include "TextRecords.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>

#include <RAreaNode.h>
#include <RProgramNode.h>

#include <QFont>

using namespace Ro::RNodeAnimationText;

const QString BenchScene::Line = QStringLiteral("LED Animation Text 1");

BenchScene::BenchScene(const QSize &size, bool neon, bool gradient)
{
    auto *program = new Ro::RProgramNode;
    m_model.AddNode(0, QModelIndex(), program);
    auto *area = new Ro::RAreaNode(QRect(QPoint(0, 0), size));
    m_model.AddNode(0, m_model.IndexFromNode(program), area);
    node = new RAnimationTextNode;
    node->InitAttributes();
    m_model.AddNode(0, m_model.IndexFromNode(area), node);

    // The widths of the characters, each rounded, must add up to no more than one line.
    QFont font(QStringLiteral("DejaVu Sans"));
    // Starts at three quarters of the height and shrinks one pixel at a time until the total width
    // fits in width minus 2, or 4 px is reached. For example, at 256x64 it starts at 48 px.
    for (int pixels = size.height() * 3 / 4;; --pixels) {
        font.setPixelSize(pixels);
        TextRecords::Write(node, Line, font, Qt::white);
        if (pixels <= 4 || node->GetTotalTextWidth() <= size.width() - 2)
            break;
    }
    Play(0, 0, 5);
    node->SetAttribute(Attr::HoldTime, 0);
    node->SetAttribute(Attr::PlayTimes, 1);
    node->SetAttribute(Attr::CheckNeonBg, neon ? 1 : 0);
    node->SetAttribute(Attr::CheckDazzle, gradient ? 1 : 0);
    node->SetAttribute(Attr::CheckColorGradient, 1);
    node->SetAttribute(Attr::ColorGradient, 0);
}

void BenchScene::Play(int effectType, int index, int speed)
{
    node->SetAttribute(Attr::EffectType, effectType);
    // Only the field of the chosen type receives index, and the other is set to 0.
    node->SetAttribute(Attr::AnimationEffect, effectType == 0 ? index : 0);
    node->SetAttribute(Attr::ContinueStyle, effectType == 1 ? index : 0);
    node->SetAttribute(Attr::AnimationSpeed, speed);
    node->SetAttribute(Attr::ContinueSpeed, speed);
}

void BenchScene::Start(animationRealization &engine) const
{
    engine.InitFromNode(node);
    engine.Start();
    engine.neonDrawer->StopTimerDraw();
}

void BenchScene::AdvanceLastCharacter(animationRealization &engine)
{
    const int last = Line.size() - 1;
    // Jumps to the last character only when the engine is elsewhere, so repeated calls keep its
    // progress instead of resetting it to 0.
    if (engine.currentChar != last) {
        engine.currentChar = last;
        engine.progress = 0;
    }
    engine.Advance();
}
