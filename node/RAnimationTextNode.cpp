#include "node/RAnimationTextNode.h"

#include "effects/PlayLayout.h"
#include "node/AttributeKeys.h"
#include "node/GlyphOutlineBuilder.h"
#include "node/OutlineFile.h"
#include "node/PlayDurationCalculator.h"
#include "node/TextSplitter.h"

#include <RAppConfig.h>
#include <RGifEdit.h>
#include <RList.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTextDocument>

#include <limits>

Q_LOGGING_CATEGORY(lcAnimationNode, "ro.animationtext.node")

namespace Ro::RNodeAnimationText {

const char *const RAnimationTextNode::TypeString = "RO_animationText_Plugin";

RAnimationTextNode::RAnimationTextNode()
    : document(new QTextDocument)
{
    QDir().mkpath(OutputDirectory());
}

RAnimationTextNode::~RAnimationTextNode()
{
    delete document;
}

QString RAnimationTextNode::OutputDirectory()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/outputpath/AnimationText/");
}

QString RAnimationTextNode::type()
{
    return QLatin1String(TypeString);
}

int RAnimationTextNode::DrawId() const
{
    // Two draws averaged: numbers near the middle of 1000..1999 come up more often. The generator
    // is seeded per process, so nodes made in different editor sessions do not share numbers (and
    // with them the names of their generated files).
    QRandomGenerator *random = QRandomGenerator::global();
    const int a = int(random->bounded(1000u));
    const int b = int(random->bounded(1000u));
    return (a + b) / 2 + 1000;
}

void RAnimationTextNode::RenewId()
{
    SetAttribute(Attr::Id, DrawId(), false);
}

void RAnimationTextNode::RenewIdFor(QString)
{
    SetAttribute(Attr::Id, DrawId(), false);
}

bool RAnimationTextNode::QueryFlag()
{
    return true;
}

void RAnimationTextNode::Refresh(quintptr, quintptr)
{
    emit ReDrawImage();
}

void RAnimationTextNode::InitAttributes()
{
    const auto write = [this](const char *key, int value) {
        SetAttribute(key, value, false);
        emit ReDrawImage();
    };
    write(Attr::PlayTimes, 1);
    write(Attr::AnimationSpeed, 5);
    write(Attr::ContinueSpeed, 5);
    write(Attr::Hollow, 0);
    write(Attr::Stroke, 0);
    write(Attr::CheckDazzle, 1);
    write(Attr::CheckNeonBg, 1);
    write(Attr::HoldTime, 50);
    SetAttributeAndRemoveFiles(Attr::AnimationEffect, 5);
    emit ReDrawImage();
    write(Attr::IntervalSpace, 0);
    SetEffectType(0);
    SetAttribute(Attr::Id, DrawId(), false);
    write(Attr::StrokeColor, RAppConfig::ColorToInt(QColor(Qt::blue)));
    SetNeonGifPath(OutputDirectory() + QStringLiteral("%1current_gif_.gif").arg(GetAttributeToInt(Attr::Id)));
    for (const char *key : {Attr::TextAttribute, Attr::TextWidth, Attr::TextHeight})
        SetList(key, new RList(key));
    SetFillImage(QStringLiteral(":/images/picture100.jpg"));
    write(Attr::CheckColorGradient, 1);
    write(Attr::CheckPictureFills, 0);
    SetHtmlString(QStringLiteral(" "));
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // The family a new font box shows is what the panel offers first.
        QFontComboBox fontBox;
        SetSystemFontName(fontBox.currentText());
    } else {
        // Hosts without widgets: the same default, from the font database.
        SetSystemFontName(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }
    InitDataTwo();
}

void RAnimationTextNode::RemoveFiles()
{
    for (const QString &path :
         {GetFirstFile(Attr::DescentVector), GetFirstFile(Attr::PathData), GetNeonGifPath()}) {
        if (!path.isEmpty() && QFile::exists(path))
            QFile::remove(path);
    }
}

QString RAnimationTextNode::GetText() const
{
    return GetAttribute(Attr::Text);
}

QString RAnimationTextNode::GetHtmlString() const
{
    return GetAttribute(Attr::HtmlString);
}

QString RAnimationTextNode::GetSystemFontName() const
{
    return GetAttribute(Attr::SystemFontName);
}

void RAnimationTextNode::SetText(const QString &text)
{
    SetAttributeAndRemoveFiles(Attr::Text, text);
}

void RAnimationTextNode::SetHtmlString(const QString &html)
{
    SetAttribute(Attr::HtmlString, html, false);
    emit ReDrawImage();
}

void RAnimationTextNode::SetSystemFontName(const QString &family)
{
    SetAttribute(Attr::SystemFontName, family, false);
    emit ReDrawImage();
}

void RAnimationTextNode::SetStrokeColor(int color)
{
    SetAttribute(Attr::StrokeColor, color, false);
    emit ReDrawImage();
}

void RAnimationTextNode::SetNeonBox(int number)
{
    SetAttribute(Attr::NeonBox, number, false);
    emit ReDrawImage();
}

void RAnimationTextNode::SetEffectType(int type)
{
    SetAttributeAndRemoveFiles(Attr::EffectType, type);
    emit ReDrawImage();
}

void RAnimationTextNode::SetAttributeAndRemoveFiles(const QString &key, int value)
{
    SetAttribute(key, value, false);
    RemoveFiles();
    emit ReDrawImage();
}

void RAnimationTextNode::SetAttributeAndRemoveFiles(const QString &key, const QString &value)
{
    SetAttribute(key, value, false);
    RemoveFiles();
    emit ReDrawImage();
}

void RAnimationTextNode::SetFillImage(const QString &path)
{
    SetFilePath(Attr::FillImage, QStringList(path), QStringList(), QList<qint64>());
    emit ReDrawImage();
}

QString RAnimationTextNode::GetFillImage() const
{
    return GetFirstFile(Attr::FillImage);
}

int RAnimationTextNode::GetPlayTimes() const
{
    return GetAttributeToInt(Attr::PlayTimes);
}

int RAnimationTextNode::GetAnimationSpeed() const
{
    return GetAttributeToInt(Attr::AnimationSpeed);
}

int RAnimationTextNode::GetContinueSpeed() const
{
    return GetAttributeToInt(Attr::ContinueSpeed);
}

int RAnimationTextNode::GetEffectType() const
{
    return GetAttributeToInt(Attr::EffectType);
}

int RAnimationTextNode::GetContinueStyle() const
{
    return GetAttributeToInt(Attr::ContinueStyle);
}

namespace {

// A saved program may hold any text in a record. Metrics beyond a million pixels are damage; they
// are clamped so that sums over 256 characters cannot overflow.
constexpr int MaxMetric = 1 << 20;

int clampedSum(qint64 sum)
{
    return int(qBound<qint64>(-std::numeric_limits<int>::max(), sum, std::numeric_limits<int>::max()));
}

} // namespace

int RAnimationTextNode::ListValue(const QString &listKey, const QString &field, int i) const
{
    const RList *list = GetList(listKey);
    if (!list || i < 0 || i >= list->Count())
        return 0;
    const RList::Item *item = list->Items().at(i);
    const auto value = item->constFind(field);
    return value == item->cend() ? 0 : qBound(-MaxMetric, value->toInt(), MaxMetric);
}

int RAnimationTextNode::GetTextWidth(int i) const
{
    // The keys are made once: the metrics are read per character, many times per play.
    static const QString list = QLatin1String(Attr::TextWidth);
    static const QString field = QLatin1String(Attr::Field::TextWidth);
    return ListValue(list, field, i);
}

int RAnimationTextNode::GetTextOffset(int n) const
{
    const RList *list = GetList(Attr::TextWidth);
    if (!list || n < 0 || n >= list->Count())
        return 0;
    qint64 offset = 0;
    for (int i = 0; i < n; ++i)
        offset += GetTextWidth(i);
    return clampedSum(offset);
}

int RAnimationTextNode::GetTotalTextWidth() const
{
    const RList *list = GetList(Attr::TextWidth);
    qint64 total = 0;
    for (int i = 0; list && i < list->Count(); ++i)
        total += GetTextWidth(i);
    return clampedSum(total);
}

int RAnimationTextNode::GetMaxTextWidth() const
{
    const RList *list = GetList(Attr::TextWidth);
    int widest = 0;
    for (int i = 0; list && i < list->Count(); ++i)
        widest = qMax(widest, GetTextWidth(i));
    return widest;
}

int RAnimationTextNode::GetTextHeight(int i) const
{
    static const QString list = QLatin1String(Attr::TextHeight);
    static const QString field = QLatin1String(Attr::Field::TextHeight);
    return ListValue(list, field, i);
}

int RAnimationTextNode::GetMaxTextHeight() const
{
    const RList *list = GetList(Attr::TextHeight);
    int tallest = 0;
    for (int i = 0; list && i < list->Count(); ++i)
        tallest = qMax(tallest, GetTextHeight(i));
    return tallest;
}

int RAnimationTextNode::GetTotalTextHeight() const
{
    const int count = GetText().size();
    qint64 total = 0;
    for (int i = 0; i < count; ++i)
        total += GetTextHeight(i);
    return clampedSum(total);
}

QColor RAnimationTextNode::GetTextColor(int i) const
{
    const RList *list = GetList(Attr::TextAttribute);
    if (!list || i < 0 || i >= list->Count())
        return QColor(255, 0, 0, 255);
    return RAppConfig::IntToColor(list->Items().at(i)->value(Attr::Field::Color).toInt());
}

void RAnimationTextNode::BuildOutlines()
{
    GlyphOutlineBuilder::Build(document, GetHtmlString(), &outlines, &descents);
}

const QVector<QPainterPath> &RAnimationTextNode::GetOutlines()
{
    BuildOutlines();
    return outlines;
}

const QVector<int> &RAnimationTextNode::GetDescents()
{
    BuildOutlines();
    return descents;
}

void RAnimationTextNode::SaveOutlineFiles(const QVector<QPainterPath> &outlines, const QVector<int> &descents)
{
    if (outlines.isEmpty() || descents.isEmpty())
        return;
    const QString prefix = OutputDirectory() + QString::number(GetAttributeToInt(Attr::Id));
    const QString outlinePath = prefix + QLatin1String("PathData.bin");
    if (!OutlineFile::Write(outlinePath, OutlineFile::OutlinePayload(outlines)))
        return;
    SetFilePath(Attr::PathData, QStringList(outlinePath), QStringList(), QList<qint64>());

    const QString descentPath = prefix + QLatin1String("DescentVector.bin");
    if (!OutlineFile::Write(descentPath, OutlineFile::DescentPayload(descents)))
        return;
    SetFilePath(Attr::DescentVector, QStringList(descentPath), QStringList(), QList<qint64>());
}

QString RAnimationTextNode::CopyAsHashName(QString dir, QString source)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcAnimationNode).noquote()
            << QStringLiteral("open [%1]error").arg(source) << file.errorString();
        return QString();
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(&file);
    const QString name =
        QString::fromLatin1(md5.result().toHex()) + QLatin1Char('.') + QFileInfo(source).suffix();
    // A file of that name holds the same bytes already: it is never replaced.
    if (!file.copy(dir + name))
        qCDebug(lcAnimationNode).noquote() << QStringLiteral("copy error") << file.errorString();
    file.close();
    return name;
}

void RAnimationTextNode::ScaleNeonGif(QString source)
{
    const QString out =
        OutputDirectory() + QStringLiteral("%1current_gif_.gif").arg(GetAttributeToInt(Attr::Id));
    RGifEdit gifEdit;
    gifEdit.SetSize(Size());
    gifEdit.SetGifPathIn(source);
    gifEdit.SetGifPathOut(out);
    SetNeonGifPath(out);
    if (!gifEdit.ScaledSize())
        qCDebug(lcAnimationNode).noquote()
            << QStringLiteral("neon gif [%1]").arg(source) << gifEdit.ErrorString();
}

void RAnimationTextNode::ExportFiles(QString dir, QList<FileInfo> *files)
{
    if (GetText().isEmpty())
        return;
    BuildOutlines();
    SaveOutlineFiles(outlines, descents);

    // Each entry is pointed at its copy in the export directory and listed for the controller. A
    // file that cannot be read is left out: recording the bare directory would hand the
    // controller a file that is not there.
    const auto exportEntry = [this, &dir, files](const char *key, const QString &source) {
        const QString name = CopyAsHashName(dir, source);
        if (name.isEmpty())
            return;
        SetFilePath(key, dir + name, QFileInfo(name).baseName(), -1);
        const QString copy = GetFirstFile(key);
        if (files)
            files->append(FileInfo(copy, QFileInfo(copy).baseName()));
    };
    exportEntry(Attr::PathData, GetFirstFile(Attr::PathData));
    exportEntry(Attr::DescentVector, GetFirstFile(Attr::DescentVector));
    exportEntry(Attr::FillImage, GetFillImage());

    const int neon = GetNeonEffect();
    const int gifNumber = neon > DrawNeonBgCount ? neon - DrawNeonBgCount - 1 : 0;
    ScaleNeonGif(NeonSourceGif(gifNumber));
    exportEntry(Attr::NeonGifPath, GetNeonGifPath());
}

QString RAnimationTextNode::NeonSourceGif(int fileNumber)
{
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/neon_gif_background/neon_gif_%1.gif").arg(fileNumber);
}

void RAnimationTextNode::SplitIntoPages()
{
    // The widths and offsets (GetTextWidth, GetTextOffset) read once.
    QVector<int> widths, heights, offsets;
    PlayLayout::CharacterTables(this, GetText().size(), &widths, &heights, &offsets);
    TextSplitter::SplitForward(
        widths.size(), Size().width(), [&widths](int i) { return widths.value(i); },
        [&offsets](int i) { return offsets.value(i); }, GetTotalTextWidth(), &pageStarts, &pageOffsets);
}

int RAnimationTextNode::PlayDuration()
{
    pageStarts.clear();
    pageOffsets.clear();
    SplitIntoPages();
    // Only a few effects place characters by their descents; the others need no layout of the
    // rich text at all, and none needs the outlines themselves.
    const QVector<int> current = PlayDurationCalculator::NeedsDescents(*this)
                                     ? GlyphOutlineBuilder::Descents(document, GetHtmlString())
                                     : QVector<int>();
    return PlayDurationCalculator(*this, pageStarts, pageOffsets, current).Duration();
}

} // namespace Ro::RNodeAnimationText
