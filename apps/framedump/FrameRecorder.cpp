/*
 * Plays one Animation item in memory and captures its frames. The constructor builds a program, an
 * area and an RAnimationTextNode in its own model and sets the node's text records and attributes
 * from the options. SelectTicks() picks which engine ticks to keep, and Record() replays the
 * engine up to the last of them and copies those frames onto black. Restart() reseeds the engine
 * before each replay, so two runs of one recorder give the same ticks and frames. Stack() and
 * Sheet() then lay frames out into single images.
 */
#include "FrameRecorder.h"

#include "AttributeKeys.h"
#include "RAnimationTextNode.h"
#include "TextRecords.h"

#include <RAppConfig.h>
#include <RAreaNode.h>
#include <RList.h>
#include <RProgramNode.h>

#include <QFont>
#include <QPainter>

#include <algorithm>

using namespace Ro::RNodeAnimationText;
using Ro::RAppConfig;

FrameRecorder::FrameRecorder(const FrameDumpOptions &options)
    : m_options(options)
{
    auto *program = new Ro::RProgramNode;
    program->set_name(QStringLiteral("Program1"));
    // Nodes are added parent first, because each AddNode() call needs the index of a parent that
    // is already in the model.
    m_model.AddNode(0, QModelIndex(), program);
    auto *area = new Ro::RAreaNode(QRect(QPoint(0, 0), options.areaSize));
    area->set_name(QStringLiteral("Area1"));
    m_model.AddNode(0, m_model.IndexFromNode(program), area);
    m_node = new RAnimationTextNode;
    m_node->InitAttributes();
    m_model.AddNode(0, m_model.IndexFromNode(area), m_node);

    QFont font(options.fontFamily);
    // Without a pixel size, the font is three quarters of the area height: 32 gives 24. qMax keeps
    // a 1-pixel-high area at 1 rather than 0.
    font.setPixelSize(options.pixelSize > 0 ? options.pixelSize : qMax(1, options.areaSize.height() * 3 / 4));
    font.setBold(options.bold);
    font.setItalic(options.italic);
    TextRecords::Write(m_node, options.text, font, options.colour, options.interval);
    // This has to follow Write(), because it rewrites the colour of the records Write() created.
    if (!options.wordColours.isEmpty())
        ColourWords(options.text, options.wordColours);
    m_node->SetAttribute(Attr::Stroke, options.stroke.isValid() ? 1 : 0);
    if (options.stroke.isValid())
        m_node->SetStrokeColor(RAppConfig::ColorToInt(options.stroke));
    m_node->SetAttribute(Attr::CheckShadowEffect, options.shadow >= 0 ? 1 : 0);
    // The checkbox attributes carry on and off. qMax turns the "off" value -1 into 0, so the
    // stored style is never negative; the same holds for ContinueStyle below.
    m_node->SetAttribute(Attr::TextShadowBox, qMax(0, options.shadow));

    const bool continuous = options.continuousStyle >= 0;
    m_node->SetAttribute(Attr::EffectType, continuous ? 1 : 0);
    m_node->SetAttribute(Attr::AnimationEffect, options.effect);
    m_node->SetAttribute(Attr::ContinueStyle, qMax(0, options.continuousStyle));
    m_node->SetAttribute(Attr::AnimationSpeed, options.speed);
    m_node->SetAttribute(Attr::ContinueSpeed, options.speed);
    m_node->SetAttribute(Attr::HoldTime, options.holdTime);
    m_node->SetAttribute(Attr::PlayTimes, options.playTimes);
    m_node->SetAttribute(Attr::Hollow, options.hollow ? 1 : 0);

    using Fill = FrameDumpOptions::Fill;
    const Fill fill = options.fill;
    const bool gradient = fill == Fill::Linear || fill == Fill::Radial || fill == Fill::Conical;
    // Every fill but Plain turns dazzle on. Gradients also set CheckColorGradient, with
    // ColorGradient 0, 1 and 2 for linear, radial and conical. Dazzle alone leaves both the
    // gradient and picture checks off.
    m_node->SetAttribute(Attr::CheckDazzle, fill == Fill::Plain ? 0 : 1);
    m_node->SetAttribute(Attr::CheckColorGradient, gradient ? 1 : 0);
    m_node->SetAttribute(Attr::CheckPictureFills, fill == Fill::Picture ? 1 : 0);
    m_node->SetAttribute(Attr::ColorGradient, fill == Fill::Radial ? 1 : fill == Fill::Conical ? 2 : 0);
    m_node->SetFillImage(options.picture);

    m_node->SetAttribute(Attr::CheckNeonBg, options.neon > 0 ? 1 : 0);
    if (options.neon > 0) {
        m_node->SetNeonEffect(options.neon);
        m_node->SetNeonBox(options.neon);
    }
}

// The word count goes up at each non-space that follows a space, and spaces take the colour of the
// word before them. For "Hello LED" with red and green, "Hello " is red and "LED" is green. The
// loop stops at the shorter of the text and the record list.
void FrameRecorder::ColourWords(const QString &text, const QVector<QColor> &colours)
{
    Ro::RList *list = m_node->GetList(QLatin1String(Attr::TextAttribute));
    int word = 0;
    for (int i = 0; list && i < text.size() && i < list->Count(); ++i) {
        if (i > 0 && text.at(i) != QLatin1Char(' ') && text.at(i - 1) == QLatin1Char(' '))
            ++word;
        const QColor &colour = colours.at(word % colours.size());
        list->Items().at(i)->insert(Attr::Field::Color, QString::number(RAppConfig::ColorToInt(colour)));
    }
}

void FrameRecorder::Restart()
{
    // Seeding before InitFromNode() makes the random choices of both replays identical, so the
    // ticks found by TicksOfFirstLine() match the frames Record() captures.
    m_engine.random.seed(m_options.seed);
    m_engine.InitFromNode(m_node);
    m_engine.Start();
}

int FrameRecorder::TicksOfFirstLine(int limit)
{
    Restart();
    const bool continuous = m_options.continuousStyle >= 0;
    for (int tick = 1; tick <= limit; ++tick) {
        m_engine.Advance();
        const bool ended = continuous ? m_engine.passEnded : m_engine.currentLine != 1 || m_engine.passEnded;
        if (ended)
            return tick;
    }
    return limit;
}

QVector<int> FrameRecorder::SelectTicks()
{
    QVector<int> ticks;
    const int count = m_options.frames;
    if (!m_options.spread) {
        for (int i = 0; i < count; ++i)
            ticks.append(1 + i * m_options.every);
        return ticks;
    }
    const int last = TicksOfFirstLine(100000);
    for (int i = 0; i < count; ++i) {
        // With last 57 and 8 frames, i=0 gives 1, i=3 gives 1+3*56/7=25, and i=7 gives 57. qint64
        // keeps the product from overflowing. Repeated ticks, which occur when last is below
        // count, are dropped, so fewer frames come back.
        const int tick = count == 1 ? last : 1 + int(qint64(i) * (last - 1) / (count - 1));
        if (ticks.isEmpty() || ticks.last() != tick)
            ticks.append(tick);
    }
    return ticks;
}

QVector<QImage> FrameRecorder::Record(const QVector<int> &ticks)
{
    QVector<QImage> frames;
    if (ticks.isEmpty())
        return frames;
    Restart();
    // The engine is advanced up to the largest tick wanted. Frames come out in tick order,
    // whatever the order of ticks.
    const int last = *std::max_element(ticks.cbegin(), ticks.cend());
    for (int tick = 1; tick <= last; ++tick) {
        m_engine.Advance();
        if (ticks.contains(tick))
            frames.append(OnBlack(m_engine.frame));
    }
    return frames;
}

QImage FrameRecorder::OnBlack(const QImage &frame)
{
    // An empty frame becomes a 1x1 black image, so the sheet code always gets a real size.
    QImage out(frame.size().isEmpty() ? QSize(1, 1) : frame.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.drawImage(0, 0, frame);
    return out;
}

QImage FrameRecorder::Stack(const QVector<QImage> &rows)
{
    constexpr int Gap = 2;
    int width = 0;
    int height = 0;
    for (const QImage &row : rows) {
        width = qMax(width, row.width());
        // The gap is added only between rows: two 32-pixel rows make 66.
        height += row.height() + (height > 0 ? Gap : 0);
    }
    if (width == 0 || height == 0)
        return QImage();
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 96));
    QPainter painter(&sheet);
    int y = 0;
    for (const QImage &row : rows) {
        painter.drawImage(0, y, row);
        y += row.height() + Gap;
    }
    return sheet;
}

QImage FrameRecorder::Sheet(const QVector<QImage> &frames)
{
    constexpr int Gap = 2;
    if (frames.isEmpty())
        return QImage();
    // Each frame is drawn at the first frame's width plus the gap. Eight 128-wide frames make
    // 8*128+7*2 = 1038 pixels.
    const QSize cell = frames.constFirst().size();
    QImage sheet(cell.width() * frames.size() + Gap * (frames.size() - 1), cell.height(),
                 QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 96));
    QPainter painter(&sheet);
    for (int i = 0; i < frames.size(); ++i)
        painter.drawImage(i * (cell.width() + Gap), 0, frames.at(i));
    return sheet;
}
