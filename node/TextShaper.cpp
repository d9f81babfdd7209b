/*
 * Turns a paragraph into one ShapedCharacter per UTF-16 unit (advance, height, descent, optional
 * outline) by walking its runs in order. For each run, RunShaper first classifies every character:
 * it picks the run's own font, else the font Qt's layout falls back to, else marks it missing, and
 * decides whether it needs shaping. Plain characters then take their font's advance and single
 * glyph. Right-to-left text, combining marks and complex scripts are shaped in groups by HarfBuzz.
 * A ShaperFonts shared by all runs of one Shape call keeps one HarfBuzz font per raw font.
 */
#include "TextShaper.h"

#include "BidiText.h"
#include "GlyphOutlineBuilder.h"
#include "PixelMetrics.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <hb-ot.h>
#include <hb.h>

#include <memory>
#include <optional>
#include <vector>

namespace Ro::RNodeAnimationText {

namespace {

// A HarfBuzz face reads its tables from Qt's raw font, so that the shaper works on exactly the
// font file Qt draws from.
hb_blob_t *ReferenceTable(hb_face_t *, hb_tag_t tag, void *rawFont)
{
    // The tag packs the four table-name letters with the first one in the high byte; they are
    // unpacked into a C string for fontTable.
    const char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
    // The table bytes are copied to the heap and owned by the blob: the destroy callback deletes
    // them when HarfBuzz releases the blob. An absent table is reported as no blob.
    auto *table = new QByteArray(static_cast<const QRawFont *>(rawFont)->fontTable(name));
    if (table->isEmpty()) {
        delete table;
        return nullptr;
    }
    return hb_blob_create(table->constData(), uint(table->size()), HB_MEMORY_MODE_READONLY, table,
                          [](void *data) { delete static_cast<QByteArray *>(data); });
}

// The HarfBuzz fonts of one shaping pass, one per raw font.
class ShaperFonts
{
public:
    ShaperFonts() = default;
    // Not copyable because the destructor destroys the HarfBuzz fonts it owns.
    ShaperFonts(const ShaperFonts &) = delete;
    ShaperFonts &operator=(const ShaperFonts &) = delete;
    ~ShaperFonts()
    {
        for (Entry &entry : m_entries)
            hb_font_destroy(entry.font);
    }

    // Linear search by QRawFont equality; a run usually brings only a few fonts.
    hb_font_t *For(const QRawFont &rawFont)
    {
        for (const Entry &entry : m_entries) {
            if (*entry.rawFont == rawFont)
                return entry.font;
        }
        // The raw font is copied into its own heap object because the face keeps a pointer to it
        // as user data; a unique_ptr keeps that address fixed when m_entries grows.
        auto kept = std::make_unique<QRawFont>(rawFont);
        hb_face_t *face = hb_face_create_for_tables(ReferenceTable, kept.get(), nullptr);
        hb_font_t *font = hb_font_create(face);
        // The font holds its own reference to the face, so dropping this one leaves the face alive
        // as long as the font.
        hb_face_destroy(face);
        hb_ot_font_set_funcs(font);
        m_entries.push_back({std::move(kept), font});
        return font;
    }

private:
    struct Entry
    {
        std::unique_ptr<QRawFont> rawFont; // the face reads from it as long as the font lives
        hb_font_t *font;
    };
    std::vector<Entry> m_entries;
};

bool IsMark(uint codePoint)
{
    const QChar::Category category = QChar::category(codePoint);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// Characters that show nothing of their own: no font needs a glyph for them.
bool IsInvisible(uint codePoint)
{
    // Spaces, the variation selectors FE00–FE0F and E0100–E01EF, control and format characters,
    // lone surrogates and unassigned code points.
    if (QChar::isSpace(codePoint) || (codePoint >= 0xFE00 && codePoint <= 0xFE0F) ||
        (codePoint >= 0xE0100 && codePoint <= 0xE01EF))
        return true;
    const QChar::Category category = QChar::category(codePoint);
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned;
}

// Scripts whose characters keep their own glyph, one after the other, with no shaping.
bool IsSimpleScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Armenian:
    case QChar::Script_Georgian:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Hangul:
    case QChar::Script_Yi:
        return true;
    default:
        return false;
    }
}

bool IsNeutralScript(QChar::Script script)
{
    return script == QChar::Script_Common || script == QChar::Script_Inherited;
}

// One character of a run: its code point and what draws it.
struct Unit
{
    int at = 0; // its first UTF-16 unit in the paragraph
    uint codePoint = 0;
    int length = 1; // UTF-16 units: 2 for a surrogate pair
    int font = 0;   // index into the run's fonts; 0 is the run's own font
    int level = 0;  // bidi embedding level
    bool missing = false;
    bool shaped = false;
};

class RunShaper
{
public:
    RunShaper(const QString &paragraph, int from, int end, const TextShaper::Run &run, const BidiText &bidi,
              ShaperFonts &shaperFonts, TextShaper::Outlines outlines, QVector<ShapedCharacter> &out)
        : m_paragraph(paragraph)
        , m_from(from)
        , m_end(end)
        , m_font(run.font)
        , m_metrics(run.font)
        , m_lineMetrics(run.font)
        , m_ownGlyphs(QRawFont::fromFont(run.font)) // the first of the fonts Qt merges for the run: its own
        , m_shaperFonts(shaperFonts)
        , m_outlines(outlines == TextShaper::Outlines::With)
        , m_underline(run.underline)
        , m_out(out)
    {
        // Slot 0 stays invalid until RawFont fills it, so a run that needs no outline and no glyph
        // of its own font never builds that raw font.
        m_fonts.append(QRawFont()); // the run's own font, made when a glyph of it is needed
        Classify(bidi);
    }

    void Shape()
    {
        // GroupEnd always returns at least u + 1, so each pass advances.
        for (int u = 0; u < m_units.size();) {
            if (!m_units.at(u).shaped) {
                ShapeAlone(u);
                ++u;
                continue;
            }
            const int last = GroupEnd(u);
            ShapeGroup(u, last);
            u = last;
        }
    }

private:
    void Classify(const BidiText &bidi)
    {
        for (int i = m_from; i < m_end;) {
            Unit unit;
            unit.at = i;
            const QChar c = m_paragraph.at(i);
            unit.codePoint = c.unicode();
            // A surrogate pair is joined only when both halves lie inside the run; a lone high
            // surrogate stays a one-unit character.
            if (c.isHighSurrogate() && i + 1 < m_end && m_paragraph.at(i + 1).isLowSurrogate()) {
                unit.codePoint = QChar::surrogateToUcs4(c, m_paragraph.at(i + 1));
                unit.length = 2;
            }
            unit.level = bidi.Level(i);
            ChooseFont(i, &unit);
            const bool mark = IsMark(unit.codePoint);
            // Missing characters are never shaped. Otherwise an odd bidi level (right to left), a
            // mark, or a script outside IsSimpleScript sends the character to HarfBuzz.
            unit.shaped =
                !unit.missing && ((unit.level & 1) || mark || !IsSimpleScript(QChar::script(unit.codePoint)));
            // A combining mark shapes together with the letter it sits on.
            if (mark && !unit.missing) {
                // Walks back over preceding marks to the base letter and marks them all shaped.
                // For example, 'e' followed by U+0301 would give 'e' alone as Latin, but here both
                // go into one HarfBuzz group, provided font and level match. The walk stops at a
                // missing unit.
                for (int u = m_units.size() - 1; u >= 0 && !m_units.at(u).missing; --u) {
                    m_units[u].shaped = true;
                    if (!IsMark(m_units.at(u).codePoint))
                        break;
                }
            }
            m_units.append(unit);
            i += unit.length;
        }
    }

    void ChooseFont(int at, Unit *unit)
    {
        // A character the run's own font covers keeps font 0.
        if (m_ownGlyphs.supportsCharacter(unit->codePoint))
            return;
        // Marks and invisible characters stay with what comes before them.
        if (IsMark(unit->codePoint) || IsInvisible(unit->codePoint)) {
            // Such a character takes the previous unit's font, or font 0 at the start of the run;
            // it is never marked missing.
            unit->font = m_units.isEmpty() ? 0 : m_units.last().font;
            return;
        }
        const QRawFont fallback = QtFallback(at, unit->length, unit->codePoint);
        if (!fallback.isValid()) {
            unit->missing = true;
            return;
        }
        // Equal raw fonts share one index, so consecutive characters in the same fallback font can
        // still be grouped.
        unit->font = m_fonts.indexOf(fallback);
        if (unit->font < 0) {
            unit->font = m_fonts.size();
            m_fonts.append(fallback);
        }
    }

    // The font Qt's own font matching draws the character in, as the panel's editor shows it.
    QRawFont QtFallback(int at, int length, uint codePoint)
    {
        // The run's text is laid out once, as a single line in the run's font, on first need and
        // reused for every later lookup.
        if (!m_layout) {
            m_layout.emplace(m_paragraph.mid(m_from, m_end - m_from), m_font);
            m_layout->beginLayout();
            m_layout->createLine();
            m_layout->endLayout();
        }
        // Positions are relative to the run's text, hence the shift by m_from. The first glyph run
        // whose raw font covers the character wins.
        const QList<QGlyphRun> runs = m_layout->glyphRuns(at - m_from, length);
        for (const QGlyphRun &run : runs) {
            const QRawFont rawFont = run.rawFont();
            if (rawFont.isValid() && rawFont.supportsCharacter(codePoint))
                return rawFont;
        }
        return QRawFont();
    }

    // The units shaped together with \a first: one font, one direction, one script.
    int GroupEnd(int first) const
    {
        // A group ends at an unshaped unit, a change of font or a change of bidi level. Common and
        // Inherited characters join whatever script surrounds them; the first other script fixes
        // the group's script. For example, Arabic letters around a space stay one group, while
        // Arabic followed directly by Hebrew splits into two groups at the same level.
        const Unit &start = m_units.at(first);
        QChar::Script script = QChar::script(start.codePoint);
        int u = first + 1;
        for (; u < m_units.size(); ++u) {
            const Unit &unit = m_units.at(u);
            if (!unit.shaped || unit.font != start.font || unit.level != start.level)
                break;
            const QChar::Script own = QChar::script(unit.codePoint);
            if (IsNeutralScript(own))
                continue;
            if (!IsNeutralScript(script) && own != script)
                break;
            script = own;
        }
        return u;
    }

    void SetMetrics(int at, const Unit &unit)
    {
        ShapedCharacter &character = m_out[at];
        if (unit.font == 0) {
            // Height and descent come from the run's font for font 0, otherwise from the fallback
            // raw font. The low half of a surrogate pair gets the same numbers.
            character.height = m_lineMetrics.Height();
            character.descent = m_lineMetrics.Descent();
        } else {
            const QRawFont &rawFont = m_fonts.at(unit.font);
            const PixelMetrics lineMetrics(rawFont);
            character.height = lineMetrics.Height();
            character.descent = lineMetrics.Descent();
        }
        if (unit.length == 2) {
            m_out[at + 1].height = character.height;
            m_out[at + 1].descent = character.descent;
        }
    }

    const QRawFont &RawFont(int index)
    {
        // Built from OwnFont, so the glyphs come from the run's own family alone and not from a
        // merged fallback.
        if (index == 0 && !m_fonts.first().isValid())
            m_fonts.first() = QRawFont::fromFont(TextShaper::OwnFont(m_font), QFontDatabase::Any);
        return m_fonts.at(index);
    }

    // A character that keeps its own glyph and its font's advance.
    void ShapeAlone(int index)
    {
        const Unit &unit = m_units.at(index);
        const int at = unit.at;
        SetMetrics(at, unit);
        ShapedCharacter &character = m_out[at];
        character.missing = unit.missing;
        if (unit.font == 0 || unit.missing) {
            // Font 0 and missing characters get the QFontMetrics advance of the run's font; a
            // surrogate pair is measured as a two-unit string.
            character.advance = unit.length == 1
                                    ? m_metrics.horizontalAdvance(m_paragraph.at(at))
                                    : m_metrics.horizontalAdvance(m_paragraph.mid(at, unit.length));
            if (unit.missing || !m_outlines)
                return;
        }
        const QRawFont &rawFont = RawFont(unit.font);
        const QVector<quint32> glyphs = rawFont.glyphIndexesForString(m_paragraph.mid(at, unit.length));
        if (glyphs.isEmpty())
            return;
        // A fallback font's advance is its first glyph's advance, rounded. It is computed even
        // when no outlines are wanted.
        if (unit.font != 0) {
            const QVector<QPointF> advances = rawFont.advancesForGlyphIndexes(glyphs.mid(0, 1));
            character.advance = advances.isEmpty() ? 0 : qRound(advances.first().x());
        }
        // Only the first glyph index of the character is used.
        if (m_outlines)
            character.outline = GlyphOutlineBuilder::GlyphOutline(rawFont, glyphs.first(), m_underline);
    }

    // Units [first, last) shaped as one run by HarfBuzz.
    void ShapeGroup(int first, int last)
    {
        const Unit &start = m_units.at(first);
        const int from = m_units.at(first).at;
        int to = from;
        for (int u = first; u < last; ++u) {
            // Writes height and descent for each unit; afterwards to is the UTF-16 end of the
            // group.
            SetMetrics(to, m_units.at(u));
            to += m_units.at(u).length;
        }
        const QRawFont &rawFont = RawFont(start.font);
        hb_font_t *font = m_shaperFonts.For(rawFont);
        const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t *)> buffer(hb_buffer_create(),
                                                                           hb_buffer_destroy);
        // The whole paragraph is the context: letters join across the group's ends.
        hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t *>(m_paragraph.utf16()),
                            m_paragraph.size(), uint(from), to - from);
        // The direction comes from the level's parity; guessing then fills in script and language.
        hb_buffer_set_direction(buffer.get(), (start.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font, buffer.get(), nullptr, 0);

        unsigned int count = 0;
        const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        // HarfBuzz positions are in font units. Dividing the pixel size by units-per-em (at least
        // 1, so never by zero) converts them. For example, 24 px over 2048 units turns an advance
        // of 1024 into 12 px.
        const unsigned int upem = qMax(1u, hb_face_get_upem(hb_font_get_face(font)));
        const double scale = rawFont.pixelSize() / upem;

        // The pen position of every glyph, and the extent of every cluster, left to right.
        struct Extent
        {
            bool seen = false;
            double left = 0;
            double right = 0;
        };
        QVector<Extent> extents(to - from);
        QVector<double> pens(static_cast<int>(count));
        double pen = 0;
        // Glyphs come out in visual order, so pen runs left to right even for right-to-left text.
        // Cluster values are UTF-16 indices in the paragraph, so subtracting from gives the
        // character slot within the group.
        for (unsigned int g = 0; g < count; ++g) {
            pens[int(g)] = pen;
            const double advance = positions[g].x_advance * scale;
            const int cluster = int(infos[g].cluster) - from;
            if (cluster >= 0 && cluster < extents.size()) {
                Extent &extent = extents[cluster];
                extent.left = extent.seen ? qMin(extent.left, pen) : pen;
                extent.right = extent.seen ? qMax(extent.right, pen + advance) : pen + advance;
                extent.seen = true;
            }
            pen += advance;
        }
        // A cluster's advance is the span between its rounded edges: glyphs from 10.4 to 22.6 give
        // 23 − 10 = 13. Characters inside a cluster that are not its first unit get no advance
        // here.
        for (int k = 0; k < extents.size(); ++k) {
            const Extent &extent = extents.at(k);
            if (extent.seen)
                m_out[from + k].advance = qMax(0, qRound(extent.right) - qRound(extent.left));
        }
        if (!m_outlines)
            return;
        for (unsigned int g = 0; g < count; ++g) {
            const int cluster = int(infos[g].cluster) - from;
            if (cluster < 0 || cluster >= extents.size())
                continue;
            // Each glyph is placed relative to its cluster's rounded left edge. HarfBuzz's y
            // offset is negated because its y axis points up while Qt's points down. A cluster's
            // glyphs all merge into the outline of its first character.
            const double x =
                pens.at(int(g)) + positions[g].x_offset * scale - qRound(extents.at(cluster).left);
            const double y = -positions[g].y_offset * scale;
            const QPainterPath glyph = rawFont.pathForGlyph(infos[g].codepoint).translated(x, y);
            QPainterPath &outline = m_out[from + cluster].outline;
            if (outline.isEmpty())
                outline = glyph;
            else
                outline.addPath(glyph);
        }
        if (!m_underline)
            return;
        // One underline across each cluster, where its glyphs stand.
        for (int k = 0; k < extents.size(); ++k) {
            const Extent &extent = extents.at(k);
            // The underline starts at the fraction lost by rounding the left edge and spans the
            // cluster's unrounded width. Clusters with no width get none.
            if (extent.seen && extent.right > extent.left)
                GlyphOutlineBuilder::AddUnderline(&m_out[from + k].outline, rawFont,
                                                  extent.left - qRound(extent.left),
                                                  extent.right - extent.left);
        }
    }

    // References to Shape's paragraph and result vector; a RunShaper lives only within that call.
    const QString &m_paragraph;
    const int m_from;
    const int m_end;
    const QFont m_font;
    const QFontMetrics m_metrics;
    const PixelMetrics m_lineMetrics;
    const QRawFont m_ownGlyphs;
    ShaperFonts &m_shaperFonts;
    const bool m_outlines;
    const bool m_underline;
    QVector<ShapedCharacter> &m_out;
    QVector<QRawFont> m_fonts;
    QVector<Unit> m_units;
    std::optional<QTextLayout> m_layout;
};

} // namespace

QFont TextShaper::OwnFont(const QFont &font)
{
    // The style hint is set together with the NoFontMerging strategy, so the raw font built from
    // it stays in one family without per-character fallbacks.
    QFont own = font;
    own.setStyleHint(QFont::Cursive, QFont::NoFontMerging);
    return own;
}

QVector<ShapedCharacter> TextShaper::Shape(const QString &paragraph, const QVector<Run> &runs,
                                           Outlines outlines)
{
    // One entry per UTF-16 unit. Units beyond the runs' total length keep their default values.
    QVector<ShapedCharacter> shaped(paragraph.size());
    const BidiText bidi(paragraph);
    ShaperFonts shaperFonts;
    int from = 0;
    for (const Run &run : runs) {
        if (from >= paragraph.size())
            break;
        // Runs are laid end to end from 0, and each length is clamped to what remains: a negative
        // length gives an empty run, and runs after the paragraph is used up are ignored.
        const int end = from + qBound(0, run.length, int(paragraph.size()) - from);
        RunShaper(paragraph, from, end, run, bidi, shaperFonts, outlines, shaped).Shape();
        from = end;
    }
    return shaped;
}

} // namespace Ro::RNodeAnimationText
