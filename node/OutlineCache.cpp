/*
 * Lays out one HTML text and keeps its glyph outlines and descents until the text changes or Clear
 * runs. DescentsOnly keeps a separate, cheaper descent-only result under its own text, and prefers
 * the full build's descents when those belong to the same text.
 */
#include "OutlineCache.h"

#include "GlyphOutlineBuilder.h"

#include <utility>

namespace Ro::RNodeAnimationText {

OutlineCache::OutlineCache(QTextDocument *document)
    : m_document(document)
{}

void OutlineCache::Build(const QString &html)
{
    if (m_built && html == m_html)
        return;
    // Emptied before each new build, so TakeMissing reports only this text's characters; an
    // unchanged text returns above without refilling it.
    m_missing.clear();
    GlyphOutlineBuilder::Build(m_document, html, &m_outlines, &m_descents, &m_missing);
    m_html = html;
    m_built = true;
}

const QVector<QPainterPath> &OutlineCache::Outlines(const QString &html)
{
    Build(html);
    return m_outlines;
}

const QVector<int> &OutlineCache::Descents(const QString &html)
{
    Build(html);
    return m_descents;
}

const QVector<int> &OutlineCache::DescentsOnly(const QString &html)
{
    if (m_built && html == m_html)
        return m_descents;
    if (!m_descentsOnlyBuilt || html != m_descentsOnlyHtml) {
        m_descentsOnly = GlyphOutlineBuilder::Descents(m_document, html);
        m_descentsOnlyHtml = html;
        m_descentsOnlyBuilt = true;
    }
    return m_descentsOnly;
}

QString OutlineCache::TakeMissing()
{
    return std::exchange(m_missing, QString());
}

void OutlineCache::Clear()
{
    m_built = false;
    m_html.clear();
    m_outlines.clear();
    m_descents.clear();
    m_descentsOnlyBuilt = false;
    m_descentsOnlyHtml.clear();
    m_descentsOnly.clear();
}

} // namespace Ro::RNodeAnimationText
