#include "RAnimationTextNode.h"

#include "AttributeKeys.h"
#include "GlyphOutlineBuilder.h"
#include "OutlineFile.h"
#include "PlayDurationCalculator.h"
#include "StoredValues.h"
#include "TextSplitter.h"

#include <DrawNeonBg.h>
#include <RAppConfig.h>
#include <RGifEdit.h>
#include <RList.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextDocument>

#include <limits>
#include <utility>

Q_LOGGING_CATEGORY(lcAnimationNode, "ro.animationtext.node")

namespace Ro::RNodeAnimationText {

RAnimationTextNode::RAnimationTextNode()
    : document(new QTextDocument)
    , outlineCache(document)
{
    QDir().mkpath(OutputDirectory());
    // A font added to or removed from the process may change how the same text is drawn.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::fontDatabaseChanged, this, [this] { outlineCache.Clear(); });
}

RAnimationTextNode::~RAnimationTextNode()
{
    delete document;
}

QString RAnimationTextNode::OutputDirectory()
{
    return RAppConfig::instance()->WorkingDirectory() + QLatin1String("/AnimationText/");
}

QString RAnimationTextNode::ScratchPath(int id, const char *suffix)
{
    return OutputDirectory() + QString::number(id) + QLatin1String(suffix);
}

QString RAnimationTextNode::type()
{
    return QLatin1String(TypeString);
}

int RAnimationTextNode::DrawId() const
{
    // Two draws averaged: numbers near the middle of 1000..1999 come up more often. The generator
    // is seeded per process.
    QRandomGenerator *random = QRandomGenerator::global();
    const int a = int(random->bounded(1000u));
    const int b = int(random->bounded(1000u));
    return (a + b) / 2 + 1000;
}

bool RAnimationTextNode::IsFreeId(int id) const
{
    // Free: no live node holds it, and no file of an earlier session or another process carries it.
    if (RAppConfig::instance()->NodeHoldingId(id))
        return false;
    for (const char *suffix : ScratchSuffixes)
        if (QFile::exists(ScratchPath(id, suffix)))
            return false;
    return true;
}

int RAnimationTextNode::DrawFreeId() const
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        const int id = DrawId();
        if (IsFreeId(id))
            return id;
    }
    // Crowded: the first free number from 1000 on (past 1999 only when all of those are taken).
    int id = 1000;
    while (!IsFreeId(id))
        ++id;
    return id;
}

void RAnimationTextNode::RenewId()
{
    RAppConfig *config = RAppConfig::instance();
    const int old = GetAttributeToInt(Attr::Id);
    const bool ownFiles = config->NodeHoldingId(old) == this;
    const int fresh = DrawFreeId();
    SetAttribute(Attr::Id, fresh, false);
    config->ClaimNodeId(fresh, this);
    FollowId(old, fresh, ownFiles);
}

void RAnimationTextNode::RenewIdFor(QString)
{
    RenewId();
}

int RAnimationTextNode::FileId()
{
    const int id = GetAttributeToInt(Attr::Id);
    if (!RAppConfig::instance()->ClaimNodeId(id, this))
        RenewId(); // another live node holds it: created, loaded or copied with its number
    const int held = GetAttributeToInt(Attr::Id);
    if (held == id)
        FollowId(id, id, false); // stored paths of another machine or number follow this one
    return held;
}

void RAnimationTextNode::FollowId(int old, int fresh, bool ownFiles)
{
    const struct
    {
        const char *key; // its file entry, or null for the current neon GIF
        const char *suffix;
    } files[] = {{Attr::PathData, PathDataSuffix},
                 {Attr::DescentVector, DescentVectorSuffix},
                 {nullptr, NeonGifSuffix}};
    for (const auto &file : files) {
        const QString from = ScratchPath(old, file.suffix);
        const QString to = ScratchPath(fresh, file.suffix);
        // The node's own files move with it; another node's stay where they are.
        if (ownFiles && old != fresh && QFile::exists(from)) {
            QFile::remove(to);
            if (!QFile::rename(from, to))
                QFile::remove(from);
        }
        // A recorded scratch path (this machine's or another's) names the file under the new number
        // here; an exported copy stays as it is.
        const QString stored = file.key ? GetFirstFile(file.key) : GetNeonGifPath();
        const QString scratchName = QString::number(old) + QLatin1String(file.suffix);
        if (stored.isEmpty() || stored == to || QFileInfo(stored).fileName() != scratchName)
            continue;
        if (file.key)
            SetFilePath(file.key, QStringList(to), QStringList(), QList<qint64>());
        else
            SetNeonGifPath(to);
    }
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
    InitAttributes(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

void RAnimationTextNode::InitAttributes(const QString &fontFamily)
{
    const auto write = [this](const char *key, int value) {
        SetAttribute(key, value, false);
        emit ReDrawImage();
    };
    write(Attr::PlayTimes, 1);
    write(Attr::AnimationSpeed, Speed::Normal);
    write(Attr::ContinueSpeed, Speed::Normal);
    write(Attr::Hollow, 0);
    write(Attr::Stroke, 0);
    write(Attr::CheckDazzle, 1);
    write(Attr::CheckNeonBg, 1);
    write(Attr::HoldTime, 50);
    SetAttributeAndRemoveFiles(Attr::AnimationEffect, 5);
    emit ReDrawImage();
    write(Attr::IntervalSpace, 0);
    SetEffectType(EffectType::Entrance);
    const int id = DrawFreeId();
    SetAttribute(Attr::Id, id, false);
    RAppConfig::instance()->ClaimNodeId(id, this);
    write(Attr::StrokeColor, RAppConfig::ColorToInt(QColor(Qt::blue)));
    SetNeonGifPath(ScratchPath(id, NeonGifSuffix));
    for (const char *key : {Attr::TextAttribute, Attr::TextWidth, Attr::TextHeight})
        SetList(key, new RList(key));
    SetFillImage(QStringLiteral(":/images/picture100.jpg"));
    write(Attr::CheckColorGradient, 1);
    write(Attr::CheckPictureFills, 0);
    SetHtmlString(QStringLiteral(" "));
    SetSystemFontName(fontFamily);
    InitDataTwo();
}

void RAnimationTextNode::RemoveFiles()
{
    // Only files this node made: its scratch files, and the copies its export recorded. A path
    // from a saved program is never trusted to name a file to delete. A node without a number
    // has no scratch files.
    const bool numbered = HasAttribute(Attr::Id);
    const int id = numbered ? FileId() : -1;
    for (const auto &[key, suffix] :
         {std::pair{Attr::DescentVector, DescentVectorSuffix}, std::pair{Attr::PathData, PathDataSuffix}}) {
        const QList<FileEntry> entries = GetFiles(key);
        const QString path = entries.isEmpty() ? QString() : entries.first().path;
        if ((numbered && path == ScratchPath(id, suffix)) || IsExportedCopy(entries.value(0)))
            QFile::remove(path);
    }
    if (numbered)
        QFile::remove(ScratchPath(id, NeonGifSuffix));
}

bool RAnimationTextNode::IsExportedCopy(const FileEntry &entry)
{
    // ExportFiles records "<dir><md5>.<suffix>" under the name "<md5>".
    static const QRegularExpression md5(QStringLiteral("^[0-9a-f]{32}$"));
    const QFileInfo file(entry.path);
    return md5.match(entry.name).hasMatch() && file.completeBaseName() == entry.name;
}

QString RAnimationTextNode::CurrentNeonGif()
{
    const QString path = ScratchPath(FileId(), NeonGifSuffix);
    if (GetNeonGifPath() != path)
        SetNeonGifPath(path);
    return path;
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
    // The current neon GIF was scaled from the background chosen before: stale once it changes.
    const bool changed = !HasAttribute(Attr::NeonBox) || GetAttributeToInt(Attr::NeonBox) != number;
    SetAttribute(Attr::NeonBox, number, false);
    if (changed && HasAttribute(Attr::Id))
        QFile::remove(ScratchPath(FileId(), NeonGifSuffix));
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

int RAnimationTextNode::GetTextAlign() const
{
    return TextAlign::FromStored(GetAttributeToInt(Attr::TextAlign));
}

void RAnimationTextNode::SetTextAlign(int align)
{
    // Only where the lines rest changes: the outlines and their files stay.
    SetAttribute(Attr::TextAlign, TextAlign::FromStored(align), false);
    emit ReDrawImage();
}

namespace {

// A saved program may hold any text in a record. Metrics beyond a million pixels are damage; they
// are clamped so that sums over 256 characters cannot overflow.
constexpr int MaxMetric = 1 << 20;

int clampedSum(qint64 sum)
{
    return int(
        qBound(-qint64(std::numeric_limits<int>::max()), sum, qint64(std::numeric_limits<int>::max())));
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
    outlineCache.Outlines(GetHtmlString());
    ReportMissingGlyphs();
}

const QVector<QPainterPath> &RAnimationTextNode::GetOutlines()
{
    const QVector<QPainterPath> &built = outlineCache.Outlines(GetHtmlString());
    ReportMissingGlyphs();
    return built;
}

const QVector<int> &RAnimationTextNode::GetDescents()
{
    const QVector<int> &built = outlineCache.Descents(GetHtmlString());
    ReportMissingGlyphs();
    return built;
}

void RAnimationTextNode::ReportMissingGlyphs()
{
    // Such a character draws nothing. Told once per laid-out text; the programs show each
    // distinct warning once.
    const QString missing = outlineCache.TakeMissing();
    if (missing.isEmpty())
        return;
    QStringList listed;
    for (int i = 0; i < missing.size(); ++i) {
        const bool pair =
            missing.at(i).isHighSurrogate() && i + 1 < missing.size() && missing.at(i + 1).isLowSurrogate();
        const uint codePoint =
            pair ? QChar::surrogateToUcs4(missing.at(i), missing.at(i + 1)) : missing.at(i).unicode();
        listed << QStringLiteral("\"%1\" (U+%2)")
                      .arg(missing.mid(i, pair ? 2 : 1),
                           QString::number(codePoint, 16).toUpper().rightJustified(4, QLatin1Char('0')));
        i += pair ? 1 : 0;
    }
    qCWarning(lcAnimationNode).noquote()
        << tr("%1: no installed font has a glyph for %2; nothing is drawn there")
               .arg(name(), listed.join(QLatin1String(", ")));
}

bool RAnimationTextNode::SaveOutlineFiles(const QVector<QPainterPath> &outlines, const QVector<int> &descents,
                                          QString *error)
{
    if (outlines.isEmpty() || descents.isEmpty())
        return true;
    const int id = FileId();
    QString reason;
    const auto failed = [&]() {
        qCWarning(lcAnimationNode).noquote() << reason;
        if (error)
            *error = reason;
        return false;
    };
    const QString outlinePath = ScratchPath(id, PathDataSuffix);
    if (!OutlineFile::Write(outlinePath, OutlineFile::OutlinePayload(outlines), &reason))
        return failed();
    SetFilePath(Attr::PathData, QStringList(outlinePath), QStringList(), QList<qint64>());

    const QString descentPath = ScratchPath(id, DescentVectorSuffix);
    if (!OutlineFile::Write(descentPath, OutlineFile::DescentPayload(descents), &reason))
        return failed();
    SetFilePath(Attr::DescentVector, QStringList(descentPath), QStringList(), QList<qint64>());
    return true;
}

QString RAnimationTextNode::CopyAsHashName(QString dir, QString source, QString *error)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = QStringLiteral("cannot read %1: %2").arg(source, file.errorString());
        qCWarning(lcAnimationNode).noquote() << reason;
        if (error)
            *error = reason;
        return QString();
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(&file);
    const QString name =
        QString::fromLatin1(md5.result().toHex()) + QLatin1Char('.') + QFileInfo(source).suffix();
    // A file of that name holds the same bytes already: it is never replaced.
    const QString copy = dir + name;
    if (!file.copy(copy) && !QFileInfo(copy).isFile()) {
        const QString reason =
            QStringLiteral("cannot copy %1 to %2: %3").arg(source, copy, file.errorString());
        qCWarning(lcAnimationNode).noquote() << reason;
        if (error)
            *error = reason;
    }
    file.close();
    // The copy keeps the source's permissions, and a built-in picture is read-only: the owner of
    // an exported file may always write it.
    const QFileInfo copied(copy);
    if (copied.isFile() && !copied.permission(QFileDevice::WriteOwner))
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    return name;
}

bool RAnimationTextNode::ScaleNeonGif(QString source, QString *error)
{
    const QString out = CurrentNeonGif();
    RGifEdit gifEdit;
    gifEdit.SetSize(Size());
    gifEdit.SetGifPathIn(source);
    gifEdit.SetGifPathOut(out);
    SetNeonGifPath(out);
    if (gifEdit.ScaledSize())
        return true;
    const QString reason =
        QStringLiteral("cannot scale the neon GIF %1: %2").arg(source, gifEdit.ErrorString());
    qCWarning(lcAnimationNode).noquote() << reason;
    if (error)
        *error = reason;
    return false;
}

void RAnimationTextNode::ExportFiles(QString dir, QList<FileInfo> *files)
{
    Export(dir, files);
}

bool RAnimationTextNode::Export(const QString &dir, QList<FileInfo> *files, QString *error)
{
    if (GetText().isEmpty())
        return true;
    QStringList failures;
    QString reason;
    if (!SaveOutlineFiles(GetOutlines(), GetDescents(), &reason))
        failures << reason;

    // Each entry is pointed at its copy in the export directory and listed for the controller. A
    // file that cannot be read is left out: recording the bare directory would hand the
    // controller a file that is not there. A scratch file whose entry now names its copy is
    // removed. An entry without a file (no fill picture) has nothing to export.
    const auto exportEntry = [&](const char *key, const QString &source, bool scratch) {
        if (source.isEmpty())
            return;
        QString copyError;
        const QString name = CopyAsHashName(dir, source, &copyError);
        if (!copyError.isEmpty())
            failures << copyError;
        if (name.isEmpty())
            return;
        SetFilePath(key, dir + name, QFileInfo(name).baseName(), -1);
        const QString copy = GetFirstFile(key);
        if (files)
            files->append(FileInfo(copy, QFileInfo(copy).baseName()));
        if (scratch && copy != source)
            QFile::remove(source);
    };
    const int id = FileId();
    for (const auto &[key, suffix] :
         {std::pair{Attr::PathData, PathDataSuffix}, std::pair{Attr::DescentVector, DescentVectorSuffix}}) {
        const QString source = GetFirstFile(key);
        exportEntry(key, source, source == ScratchPath(id, suffix));
    }
    exportEntry(Attr::FillImage, GetFillImage(), false);

    const int neon = GetNeonEffect();
    // Backgrounds after the drawn ones play the editor's GIF files 0, 1 ...
    constexpr int drawn = DrawNeonBg::DrawnBackgrounds;
    const int gifNumber = neon > drawn ? neon - drawn - 1 : 0;
    if (!ScaleNeonGif(NeonSourceGif(gifNumber), &reason))
        failures << reason;
    // The current neon GIF stays: the node plays it.
    exportEntry(Attr::NeonGifPath, GetNeonGifPath(), false);
    if (error)
        *error = failures.join(QLatin1Char('\n'));
    return failures.isEmpty();
}

QString RAnimationTextNode::NeonSourceGif(int fileNumber)
{
    return RAppConfig::InstallationDataDirectory() +
           QStringLiteral("/neon_gif_background/neon_gif_%1.gif").arg(fileNumber);
}

void RAnimationTextNode::CharacterTables(int count, QVector<int> *widths, QVector<int> *heights,
                                         QVector<int> *xs) const
{
    widths->clear();
    heights->clear();
    xs->clear();
    widths->reserve(count);
    heights->reserve(count);
    xs->reserve(count);
    // The x offset of character i is the sum of the widths before it, and 0 for a character the
    // width list does not reach (as GetTextOffset gives it), summed once here.
    const RList *widthList = GetList(Attr::TextWidth);
    const int listed = widthList ? widthList->Count() : 0;
    qint64 offset = 0;
    for (int i = 0; i < count; ++i) {
        const int width = GetTextWidth(i);
        widths->append(width);
        heights->append(GetTextHeight(i));
        xs->append(i < listed ? clampedSum(offset) : 0);
        offset += width;
    }
}

PlayInput RAnimationTextNode::LaidOutValue()
{
    PlayInput value;
    value.name = name();
    value.text = GetText();
    value.area = Size();
    value.effectType = GetEffectType();
    value.effectIndex = GetAttributeToInt(Attr::AnimationEffect);
    value.continueStyle = GetContinueStyle();
    value.animationSpeed = GetAnimationSpeed();
    value.continueSpeed = GetContinueSpeed();
    value.playTimes = GetPlayTimes();
    value.holdTime = GetHoldTime();
    value.neonOn = GetAttributeToInt(Attr::CheckNeonBg);
    value.neonNumber = GetNeonEffect();
    value.shadowOn = GetAttributeToInt(Attr::CheckShadowEffect);
    value.shadowStyle = GetAttributeToInt(Attr::TextShadowBox);
    value.fillEffectsOn = GetAttributeToInt(Attr::CheckDazzle);
    value.gradientOn = GetAttributeToInt(Attr::CheckColorGradient);
    value.gradientKind = GetAttributeToInt(Attr::ColorGradient);
    value.stroke = GetAttributeToInt(Attr::Stroke);
    value.strokeColour = RAppConfig::IntToColor(GetAttributeToInt(Attr::StrokeColor));
    value.hollow = GetAttributeToInt(Attr::Hollow);
    value.pictureOn = GetAttributeToInt(Attr::CheckPictureFills);
    value.fillImage = GetFillImage();
    value.textAlign = GetTextAlign();

    CharacterTables(value.text.size(), &value.widths, &value.heights, &value.xs);
    value.maxCharWidth = GetMaxTextWidth();
    value.maxCharHeight = GetMaxTextHeight();
    value.totalTextWidth = GetTotalTextWidth();
    const QVector<int> &widths = value.widths;
    const QVector<int> &offsets = value.xs;
    TextSplitter::SplitForward(
        widths.size(), value.area.width(), [&widths](int i) { return widths.value(i); },
        [&offsets](int i) { return offsets.value(i); }, value.totalTextWidth, &value.pageStarts,
        &value.pageOffsets);
    return value;
}

PlayInput RAnimationTextNode::PlayValue()
{
    PlayInput value = LaidOutValue();
    // Laid out once per text (OutlineCache).
    value.outlines = GetOutlines();
    value.descents = GetDescents();
    const RList *records = GetList(Attr::TextAttribute);
    const int count = qMax(value.text.size(), records ? records->Count() : 0);
    value.colours.reserve(count);
    for (int i = 0; i < count; ++i)
        value.colours.append(GetTextColor(i));
    return value;
}

void RAnimationTextNode::PrepareNeonGif(int fileNumber)
{
    if (QFile::exists(CurrentNeonGif()))
        return;
    if (fileNumber >= 0)
        ScaleNeonGif(NeonSourceGif(fileNumber));
}

void RAnimationTextNode::SplitIntoPages()
{
    const PlayInput value = LaidOutValue();
    pageStarts = value.pageStarts;
    pageOffsets = value.pageOffsets;
}

int RAnimationTextNode::PlayDuration()
{
    PlayInput value = LaidOutValue();
    pageStarts = value.pageStarts;
    pageOffsets = value.pageOffsets;
    // Only a few effects place characters by their descents; the others need no layout of the
    // rich text at all, and none needs the outlines themselves.
    if (PlayDurationCalculator::NeedsDescents(value))
        value.descents = outlineCache.DescentsOnly(GetHtmlString());
    return PlayDurationCalculator(value).Duration();
}

} // namespace Ro::RNodeAnimationText
