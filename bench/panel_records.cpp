// How long the panel takes to recompute the per-character records of a full 256-character line of
// mixed formats, as a ratio to one plain QTextLayout pass over the same text in the same run.
//
//   build/bin/panel_records [repetitions]      (QT_QPA_PLATFORM=offscreen on a headless machine)
#include "AttributeKeys.h"
#include "CharacterRecords.h"
#include "RAnimationTextClient.h"
#include "RAnimationTextNode.h"

#include <RAreaNode.h>
#include <RList.h>
#include <RModel.h>
#include <RProgramNode.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Ro;
using namespace Ro::RNodeAnimationText;

namespace {

// Median time of one call of \a work, in microseconds; \a prepare runs untimed before each call.
double medianMicroseconds(int repetitions, const std::function<void()> &work,
                          const std::function<void()> &prepare = {})
{
    if (prepare)
        prepare();
    work(); // warm the font caches
    QVector<qint64> times;
    QElapsedTimer timer;
    for (int i = 0; i < repetitions; ++i) {
        if (prepare)
            prepare();
        timer.start();
        work();
        times << timer.nsecsElapsed();
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2) / 1000.0;
}

// 256 characters in runs of 1 to 12 characters, each run with its own family, size, weight, slant,
// underline and colour, as a user formats a line word by word. Returns the number of runs.
int formatMixed(QTextEdit *edit)
{
    QString text;
    const QString words = QStringLiteral("Grand opening sale! 50% off everything, today only. ");
    while (text.size() < 256)
        text += words;
    text.truncate(256);
    edit->setPlainText(text);

    const QStringList families = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
                                  QStringLiteral("DejaVu Sans Mono")};
    QTextCursor cursor(edit->document());
    int position = 0;
    int run = 0;
    for (; position < text.size(); ++run) {
        const int length = std::min(1 + (run * 7) % 12, int(text.size()) - position);
        QTextCharFormat format;
        format.setFontFamily(families.at(run % families.size()));
        format.setFontPointSize(9 + (run * 13) % 40);
        format.setFontWeight(run % 3 == 0 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run % 4 == 1);
        format.setFontUnderline(run % 5 == 2);
        format.setForeground(QColor::fromHsv((run * 37) % 360, 255, 255));
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
        position += length;
    }
    return run;
}

// The straightforward reading: the editor's cursor moved behind every character, one font and its
// metrics built per character.
void readThroughTheEditorCursor(QTextEdit *edit)
{
    const QString text = edit->toPlainText();
    int sum = 0;
    for (int i = 1; i <= text.size(); ++i) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(i);
        edit->setTextCursor(cursor);
        QFont font(edit->fontFamily(), int(edit->fontPointSize()),
                   edit->fontWeight() != QFont::Normal ? QFont::Bold : QFont::Normal, edit->fontItalic());
        font.setUnderline(edit->fontUnderline());
        const QFontMetrics metrics(font);
        sum += metrics.horizontalAdvance(text.at(i - 1)) + metrics.height() + edit->textColor().red();
    }
    if (sum == 42)
        std::puts("");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(5, atoi(argv[1])) : 200;

    RModel model;
    auto *program = new RProgramNode;
    model.AddNode(0, QModelIndex(), program);
    auto *area = new RAreaNode(QRect(0, 0, 256, 32));
    model.AddNode(0, model.IndexFromNode(program), area);
    auto *node = new RAnimationTextNode;
    node->InitAttributes();
    model.AddNode(0, model.IndexFromNode(area), node);

    RAnimationTextClient panel;
    panel.SetNode(node);
    auto *edit = panel.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    const int runs = formatMixed(edit);
    const QString text = edit->toPlainText();
    const auto clearLists = [node] {
        for (const char *key : {Attr::TextAttribute, Attr::TextWidth, Attr::TextHeight})
            node->GetList(QLatin1String(key))->Clear();
    };

    const double layout = medianMicroseconds(repetitions, [&] {
        QTextLayout textLayout(text, edit->font());
        textLayout.beginLayout();
        textLayout.createLine().setLineWidth(1e6);
        textLayout.endLayout();
    });
    const double records = medianMicroseconds(repetitions, [&] {
        CharacterRecords::Write(edit->document(), node, CharacterRecords::Reading::AsStored);
    });
    const double freshRecords = medianMicroseconds(
        repetitions,
        [&] { CharacterRecords::Write(edit->document(), node, CharacterRecords::Reading::AsStored); },
        clearLists);
    const double recompute =
        medianMicroseconds(repetitions, [&] { QMetaObject::invokeMethod(&panel, "OnSetInterval"); });
    // A keystroke at the end of a 255-character line, through the editor's text handler.
    QTextCursor end(edit->document());
    const double keystroke = medianMicroseconds(
        repetitions,
        [&] {
            end.movePosition(QTextCursor::End);
            end.insertText(QStringLiteral("!"));
        },
        [&] {
            end.movePosition(QTextCursor::End);
            if (edit->toPlainText().size() == 256)
                end.deletePreviousChar();
        });
    const double naive = medianMicroseconds(repetitions, [&] { readThroughTheEditorCursor(edit); });

    std::printf("panel_records: %d characters in %d runs of formats, median of %d repetitions\n",
                int(text.size()), runs, repetitions);
    std::printf("  %-58s %9s %7s\n", "", "time", "ratio");
    const auto row = [layout](const char *what, double us) {
        std::printf("  %-58s %7.1f us %7.1f\n", what, us, us / layout);
    };
    row("QTextLayout pass over the same text (floor)", layout);
    row("records: the three lists, lists kept", records);
    row("records: the three lists, into empty lists", freshRecords);
    row("recompute: records, Text, HtmlString, interval", recompute);
    row("keystroke at 255 characters, through the text handler", keystroke);
    row("for comparison: editor cursor moved, font per character", naive);
    return 0;
}
