#pragma once

#include <QPainterPath>
#include <QString>
#include <QVector>

class QTextDocument;

namespace Ro::RNodeAnimationText {

// The glyph outlines and descents of one "HtmlString", laid out once: playing, the play duration
// and the export ask for them many times while the text stays the same. A different text, or a
// change of the fonts the process knows, lays them out again.
class OutlineCache
{
public:
    /// Lays the text out in \a document (kept by the caller).
    explicit OutlineCache(QTextDocument *document);

    /// The outlines and descents of \a html (GlyphOutlineBuilder::Build), built when they are not
    /// those of \a html yet.
    const QVector<QPainterPath> &Outlines(const QString &html);
    const QVector<int> &Descents(const QString &html);
    /// The descents alone: those of the outlines when they are built for \a html, otherwise laid
    /// out without the outlines (GlyphOutlineBuilder::Descents), which costs a fraction.
    const QVector<int> &DescentsOnly(const QString &html);

    /// The characters no installed font has a glyph for in the outlines built since the last call
    /// (GlyphOutlineBuilder::Build); empty when none were built since.
    QString TakeMissing();

    /// Forgets everything: the next request lays the text out again.
    void Clear();

private:
    void Build(const QString &html);

    QTextDocument *m_document;
    bool m_built = false;
    QString m_html;
    QVector<QPainterPath> m_outlines;
    QVector<int> m_descents;
    QString m_missing;
    bool m_descentsOnlyBuilt = false;
    QString m_descentsOnlyHtml;
    QVector<int> m_descentsOnly;
};

} // namespace Ro::RNodeAnimationText
