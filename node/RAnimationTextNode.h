#pragma once

#include "NodeType.h"
#include "OutlineCache.h"
#include "PlaySource.h"

#include <RNeonNodeBase.h>

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QVector>

class QTextDocument;

namespace Ro::RNodeAnimationText {

// One Animation item of an area: a line of rich text with its entrance effect or continuous motion,
// fill and neon background. Every setting is an attribute of the store (see AttributeKeys.h); the
// node adds the glyph outlines of its text, the files it generates for the display controller, and
// its play duration. What it plays is one value built from the attributes (PlayValue), so that the
// engine and the play duration never read the store.
class RAnimationTextNode : public RNeonNodeBase, public PlaySource
{
    Q_OBJECT

public:
    static constexpr const char *TypeString = AnimationNodeType;

    RAnimationTextNode();
    ~RAnimationTextNode() override;

    // The editor's operations.
    QString type() override;
    void RenewId() override;
    void RemoveFiles() override;
    void ExportFiles(QString dir, QList<FileInfo> *files) override;
    void RenewIdFor(QString reference) override;
    bool QueryFlag() override;
    /// Writes every default; "SystemFontName" is the font database's general family.
    void InitAttributes() override;
    /// Writes every default with \a fontFamily as "SystemFontName": the plug-in passes the family
    /// its panel offers first.
    void InitAttributes(const QString &fontFamily);
    int PlayDuration() override;
    void Refresh(quintptr first, quintptr second) override;

    // Attributes.
    QString GetText() const;
    QString GetHtmlString() const;
    QString GetSystemFontName() const;
    void SetText(const QString &text);
    void SetHtmlString(const QString &html);
    void SetSystemFontName(const QString &family);
    void SetStrokeColor(int color);
    void SetNeonBox(int number);
    void SetEffectType(int type);
    /// Writes an attribute that makes the generated files stale: writes, deletes the files, emits.
    void SetAttributeAndRemoveFiles(const QString &key, int value);
    void SetAttributeAndRemoveFiles(const QString &key, const QString &value);
    void SetFillImage(const QString &path);
    QString GetFillImage() const;
    int GetPlayTimes() const;
    int GetAnimationSpeed() const;
    int GetContinueSpeed() const;
    int GetEffectType() const;
    int GetContinueStyle() const;
    /// "TextAlign" as a valid choice (TextAlign::FromStored): Left when never written or damaged.
    int GetTextAlign() const;
    /// Writes "TextAlign" (anything but a valid choice as Left) and emits ReDrawImage.
    void SetTextAlign(int align);

    // Per-character metrics from the "TextWidth" and "TextHeight" lists; 0 outside the lists.
    int GetTextWidth(int i) const;
    /// Sum of the widths before character \a n; 0 when \a n is not below the list's size.
    int GetTextOffset(int n) const;
    int GetTotalTextWidth() const;
    int GetMaxTextWidth() const;
    int GetTextHeight(int i) const;
    int GetMaxTextHeight() const;
    /// Sum of the heights of every character of "Text".
    int GetTotalTextHeight() const;
    /// Colour of character \a i; opaque red outside the "TextAttribute" list.
    QColor GetTextColor(int i) const;

    // Glyph outlines of the first paragraph of "HtmlString", one per glyph, with one font descent
    // per glyph. They are laid out once per text (OutlineCache).
    void BuildOutlines();
    const QVector<QPainterPath> &GetOutlines();
    const QVector<int> &GetDescents();
    /// Writes "<Id>PathData.bin" and "<Id>DescentVector.bin" and records them. False, with the
    /// reason in \a error, when a file cannot be written; nothing to write is no failure.
    bool SaveOutlineFiles(const QVector<QPainterPath> &outlines, const QVector<int> &descents,
                          QString *error = nullptr);
    /// ExportFiles that tells whether every file the item has was written and listed; the reasons
    /// of the failures in \a error. The files that could be exported are, either way.
    bool Export(const QString &dir, QList<FileInfo> *files, QString *error = nullptr);

    /// Copies \a source into \a dir as "<md5>.<suffix>"; returns that name, or an empty string
    /// when the source cannot be read. A failure is told in \a error.
    QString CopyAsHashName(QString dir, QString source, QString *error = nullptr);
    /// Scales a neon GIF to the area into "<Id>current_gif_.gif" and makes it the node's neon GIF.
    /// False, with the reason in \a error, when the GIF cannot be scaled.
    bool ScaleNeonGif(QString source, QString *error = nullptr);

    // What the item plays (PlaySource).
    PlayInput PlayValue() override;
    RNeonNodeBase *NeonNode() override { return this; }
    void PrepareNeonGif(int fileNumber) override;

    /// Splits the text into area-wide pages (used by the play duration).
    void SplitIntoPages();
    const QList<int> &PageStarts() const { return pageStarts; }
    const QList<int> &PageOffsets() const { return pageOffsets; }

    /// The directory of the node's generated files: "AnimationText/" in the per-user working
    /// directory (RAppConfig::WorkingDirectory).
    static QString OutputDirectory();
    /// The generated files of a node, each named "<Id><suffix>" in the output directory.
    static constexpr const char *PathDataSuffix = "PathData.bin";
    static constexpr const char *DescentVectorSuffix = "DescentVector.bin";
    static constexpr const char *NeonGifSuffix = "current_gif_.gif";
    static constexpr const char *ScratchSuffixes[] = {PathDataSuffix, DescentVectorSuffix, NeonGifSuffix};
    /// "<output directory><id><suffix>".
    static QString ScratchPath(int id, const char *suffix);

    /// The number that names the node's files: its "Id", held for this node among the live nodes
    /// of the process (RAppConfig::ClaimNodeId). A number another live node holds is renewed
    /// first. Stored scratch paths that name the files elsewhere (another machine, another
    /// number) are pointed at this node's.
    int FileId();
    /// The node's current neon GIF, "<Id>current_gif_.gif" in the output directory; the stored
    /// path ("NeonCurrentGif") is made to match.
    QString CurrentNeonGif();
    /// The editor's neon GIF number \a fileNumber (0..19):
    /// "<installation data>/neon_gif_background/neon_gif_<n>.gif", the installation data being the
    /// application directory of an editor (RAppConfig::InstallationDataDirectory).
    static QString NeonSourceGif(int fileNumber);

signals:
    void ReDrawImage();

private:
    int DrawId() const;
    bool IsFreeId(int id) const;
    /// A number no live node holds and no file in the output directory carries.
    int DrawFreeId() const;
    /// After the number changed from \a old to \a fresh: the node's own files move along when
    /// \a ownFiles, and recorded scratch paths name the new files.
    void FollowId(int old, int fresh, bool ownFiles);
    static bool IsExportedCopy(const FileEntry &entry);
    int ListValue(const QString &listKey, const QString &field, int i) const;
    /// Warns of the characters no installed font has a glyph for, once per laid-out text.
    void ReportMissingGlyphs();
    /// The play value without outlines, descents and colours: the settings, the text laid out as
    /// one line and its pages. The play duration needs no more.
    PlayInput LaidOutValue();
    /// The per-character tables of the first \a count characters: width, height, and the x
    /// offset (the sum of the widths before it; 0 beyond the width list, as GetTextOffset gives it).
    void CharacterTables(int count, QVector<int> *widths, QVector<int> *heights, QVector<int> *xs) const;

    QTextDocument *document;
    OutlineCache outlineCache;
    QList<int> pageStarts;
    QList<int> pageOffsets;
};

} // namespace Ro::RNodeAnimationText
