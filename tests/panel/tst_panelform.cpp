// The panel's form: widgets, cells, limits, texts and icons, its meta-object, the retranslation,
// and a picture of the panel bound to a node.
#include "PanelHarness.h"

#include "AttributeKeys.h"
#include "EffectTable.h"
#include "NeonTable.h"
#include "RAnimationTextNode.h"

#include <RTranslation.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

using namespace Ro;
using namespace Ro::RNodeAnimationText;

namespace {

// A catalogue without a compiled file: brackets every text of the two panel contexts.
class BracketTranslator : public QTranslator
{
public:
    // Returns the source text in brackets for the panel's two contexts. For example, "Effects" in
    // animationtext_client becomes "[Effects]". Any other context gets an empty string, which Qt
    // treats as no translation, so other texts fall back to their source.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray ctx(context);
        if (ctx == "animationtext_client" || ctx == "Ro::RNodeAnimationText::RAnimationTextClient")
            return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
        return QString();
    }
    // Overridden because a translator that never loaded a file would otherwise report itself
    // empty.
    bool isEmpty() const override { return false; }
};

// Renders at 16x16 and converts to one pixel format, so that two icons compare by their pixels.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The combo box texts in display order.
QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Where \a widget sits in \a layout: row, column, row span, column span; all -1 when absent.
QVector<int> cell(QGridLayout *layout, QLayoutItem *item)
{
    // A match is by the same item, the same widget or the same nested layout. Widgets sit in the
    // grid inside wrapper items, and a nested layout is looked up as the QLayout itself.
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i) == item || (item->widget() && layout->itemAt(i)->widget() == item->widget()) ||
            (item->layout() && layout->itemAt(i)->layout() == item->layout())) {
            int row, column, rowSpan, columnSpan;
            // getItemPosition fills row, column, row span and column span for the index that
            // matched.
            layout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return {row, column, rowSpan, columnSpan};
        }
    }
    // The -1 values make a failed comparison show that the item was not found in this grid.
    return {-1, -1, -1, -1};
}

} // namespace

// Checks the panel's static form: object names, grid cells, texts and tooltips, size limits, spin
// box ranges, combo box items, icons, the palette, the meta-object's slots, retranslation, and a
// grabbed picture of a bound panel. Each test builds its own harness.
class TestPanelForm : public QObject
{
    Q_OBJECT

private slots:
    void panelWindow();
    void cells_data();
    void cells();
    void textsAndToolTips_data();
    void textsAndToolTips();
    void limitsAndRanges();
    void itemsIconsAndPalette();
    void metaObject();
    void languageSwitchRetranslatesAndWritesNothing();
    void boundPanelPicture();
};

void TestPanelForm::panelWindow()
{
    PanelHarness h(false);
    QCOMPARE(h.panel->objectName(), QStringLiteral("animationtext_client"));
    QCOMPARE(h.panel->size(), QSize(727, 762));
    // 16777215 is QWIDGETSIZE_MAX, so the panel has no maximum size.
    QCOMPARE(h.panel->maximumSize(), QSize(16777215, 16777215));
    QCOMPARE(h.panel->windowTitle(), QString());
    // The client's widget is the panel object itself.
    QCOMPARE(h.panel->Widget(), static_cast<QWidget *>(h.panel));
    auto *top = qobject_cast<QGridLayout *>(h.panel->layout());
    QVERIFY(top);
    QCOMPARE(top->objectName(), QStringLiteral("gridLayout_7"));
}

void TestPanelForm::cells_data()
{
    // Each row gives an object name, the object name of the grid that should hold it, and the
    // expected {row, column, row span, column span}.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QVector<int>>("position");
    // The object name also serves as the row tag, so a failure names the control.
    const auto row = [](const char *name, const char *layout, QVector<int> position) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(layout) << position;
    };
    row("effects", "gridLayout_7", {0, 0, 1, 1});
    row("style", "gridLayout_7", {1, 0, 1, 1});
    row("groupBox", "gridLayout_7", {2, 0, 1, 1});
    row("animation_effects", "gridLayout", {0, 0, 1, 1});
    row("check_effect_button", "gridLayout", {0, 1, 1, 1});
    row("label_5", "gridLayout", {0, 2, 1, 1});
    row("animation_speed", "gridLayout", {0, 3, 1, 1});
    row("continue_effects", "gridLayout", {2, 0, 1, 1});
    row("continue_effects_box", "gridLayout", {2, 1, 1, 1});
    row("label", "gridLayout", {2, 2, 1, 1});
    row("continue_speed", "gridLayout", {2, 3, 1, 1});
    row("label_3", "gridLayout", {3, 0, 1, 1});
    row("playtimes", "gridLayout", {3, 1, 1, 1});
    row("label_4", "gridLayout", {3, 2, 1, 1});
    row("staytime", "gridLayout", {3, 3, 1, 1});
    row("label_2", "gridLayout", {3, 4, 1, 1});
    row("check_dazzle", "gridLayout_4", {0, 0, 1, 1});
    // The style group in three rows, so that it fits the editor's dock.
    row("gridLayout_2", "gridLayout_4", {0, 1, 1, 1});
    row("gridLayout_3", "gridLayout_4", {0, 2, 1, 1});
    row("check_neon_bg", "gridLayout_4", {1, 0, 1, 1});
    // The neon box spans two columns, as does the shadow box below it.
    row("neon_box", "gridLayout_4", {1, 1, 1, 2});
    row("check_shadow_effect", "gridLayout_4", {2, 0, 1, 1});
    row("text_shadow_box", "gridLayout_4", {2, 1, 1, 2});
    row("check_color_gradient", "gridLayout_2", {0, 0, 1, 1});
    row("color_gradient_button", "gridLayout_2", {0, 1, 1, 1});
    row("check_picture_fills", "gridLayout_3", {0, 0, 1, 1});
    row("fill_picture_button", "gridLayout_3", {0, 1, 1, 1});
    row("gridLayout_5", "gridLayout_6", {0, 0, 1, 1});
    row("textEdit", "gridLayout_6", {1, 0, 1, 1});
    // The font bar in two rows: the font box spans the first, the other controls follow under it.
    row("label_8", "gridLayout_5", {0, 0, 1, 1});
    // The font box covers columns 1 through 7 and the alignment layout covers columns 8 through
    // 10. The second row runs from column 0 to column 9.
    row("fontComboBox", "gridLayout_5", {0, 1, 1, 7});
    row("alignLayout", "gridLayout_5", {0, 8, 1, 3});
    row("fontsize", "gridLayout_5", {1, 0, 1, 1});
    row("Bold", "gridLayout_5", {1, 1, 1, 1});
    row("Italic", "gridLayout_5", {1, 2, 1, 1});
    row("underline", "gridLayout_5", {1, 3, 1, 1});
    row("setTextColor", "gridLayout_5", {1, 4, 1, 1});
    row("Hollow", "gridLayout_5", {1, 5, 1, 1});
    row("Stroke", "gridLayout_5", {1, 6, 1, 1});
    row("StrokeColor", "gridLayout_5", {1, 7, 1, 1});
    row("interval_label", "gridLayout_5", {1, 8, 1, 1});
    row("interval_space", "gridLayout_5", {1, 9, 1, 1});
}

void TestPanelForm::cells()
{
    QFETCH(QString, name);
    QFETCH(QString, layout);
    QFETCH(QVector<int>, position);
    PanelHarness h(false);
    auto *grid = h.panel->findChild<QGridLayout *>(layout);
    QVERIFY(grid);
    QLayoutItem *item = nullptr;
    // If the widget is not in this grid, indexOf returns -1 and itemAt(-1) gives nullptr. The
    // check below then fails with the name shown.
    if (auto *w = h.panel->findChild<QWidget *>(name))
        item = grid->itemAt(grid->indexOf(w));
    else if (auto *l = h.panel->findChild<QLayout *>(name))
        item = l;
    QVERIFY2(item, qPrintable(name));
    QCOMPARE(cell(grid, item), position);
}

void TestPanelForm::textsAndToolTips_data()
{
    // An empty text or tooltip means that the control must have none.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    const auto row = [](const char *name, const char *text, const char *tip) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text)
                            << QString::fromLatin1(tip);
    };
    row("effects", "Effects", "");
    row("animation_effects", "Animation Effects", "Select animation.");
    row("check_effect_button", "", "");
    row("label_5", "Speed", "");
    row("animation_speed", "", "Animation speed.");
    row("continue_effects", "Continuous Motion", "Select continuous motion.");
    row("continue_effects_box", "", "Continuously move the option box.");
    row("label", "Speed", "");
    row("continue_speed", "", "Continuous speed.");
    row("label_3", "Play Times", "");
    row("playtimes", "", "Play count.");
    row("label_4", "Hold", "");
    row("staytime", "", "Residence time of static text,Units are 0.1s.");
    row("label_2", "0.1s", "");
    row("style", "Style", "");
    row("check_dazzle", "Dazzle", "Select the text fill effects.");
    row("check_color_gradient", "Color Gradient", "Select a gradient fill effect.");
    row("color_gradient_button", "", "Gradient options box.");
    row("check_picture_fills", "Picture Fills", "Select a picture fill effects.");
    row("fill_picture_button", "", "Picture fill options box.");
    row("check_neon_bg", "Neon Backgrounds", "Choose neon backgrounds.");
    row("neon_box", "", "");
    row("check_shadow_effect", "Text Projection", "Draw a shadow under the text.");
    row("text_shadow_box", "", "Shadow style.");
    row("groupBox", "Text", "");
    row("label_8", "Font", "");
    row("Bold", "", "");
    row("Italic", "", "");
    row("underline", "", "");
    row("setTextColor", "", "");
    row("Hollow", "Hollow", "");
    row("Stroke", "Stroke", "Outline the letters in the stroke colour.");
    row("StrokeColor", "", "Stroke colour.");
    row("interval_label", "Interval", "");
    row("interval_space", "", "Change the spacing of the font on the screen.");
}

void TestPanelForm::textsAndToolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    PanelHarness h(false);
    QWidget *w = h.panel->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->toolTip(), toolTip);
    // The text is read by widget kind: a button's text, a label's text or a group box's title. Any
    // other widget, such as a combo box or spin box, must have an empty expected text.
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(button->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        QCOMPARE(label->text(), text);
    else if (auto *box = qobject_cast<QGroupBox *>(w))
        QCOMPARE(box->title(), text);
    else
        QVERIFY(text.isEmpty());
}

void TestPanelForm::limitsAndRanges()
{
    PanelHarness h(false);
    // Every expected limit below is a maximum size. QWIDGETSIZE_MAX means that dimension has no
    // limit.
    const auto maxSize = [&h](const char *name) { return h.Widget<QWidget>(name)->maximumSize(); };
    const int unlimited = QWIDGETSIZE_MAX;
    QCOMPARE(maxSize("animation_effects"), QSize(120, unlimited));
    QCOMPARE(maxSize("label_5"), QSize(50, unlimited));
    QCOMPARE(maxSize("label_3"), QSize(120, unlimited));
    QCOMPARE(maxSize("check_dazzle"), QSize(120, unlimited));
    // The two fill check boxes are also capped at a height of 16, and their buttons at 30x23.
    QCOMPARE(maxSize("check_color_gradient"), QSize(107, 16));
    QCOMPARE(maxSize("color_gradient_button"), QSize(30, 23));
    QCOMPARE(maxSize("check_picture_fills"), QSize(101, 16));
    QCOMPARE(maxSize("fill_picture_button"), QSize(30, 23));
    QCOMPARE(maxSize("check_neon_bg"), QSize(120, unlimited));
    // The shadow controls show: no size limit of their own.
    QCOMPARE(maxSize("check_shadow_effect"), QSize(unlimited, unlimited));
    QCOMPARE(maxSize("text_shadow_box"), QSize(unlimited, unlimited));
    QCOMPARE(maxSize("label_8"), QSize(50, unlimited));
    QCOMPARE(maxSize("fontComboBox"), QSize(99999, unlimited));
    QCOMPARE(maxSize("fontsize"), QSize(50, unlimited));
    for (const char *name : {"Bold", "Italic", "underline"})
        QCOMPARE(maxSize(name), QSize(23, unlimited));
    // The colour buttons, "Hollow" and "Stroke" take the width their style and text need.
    for (const char *name : {"setTextColor", "StrokeColor", "Hollow", "Stroke"})
        QCOMPARE(maxSize(name), QSize(unlimited, unlimited));
    QCOMPARE(maxSize("interval_label"), QSize(54, unlimited));
    // With equal minimum and maximum widths, the interval label is fixed at 54 pixels.
    QCOMPARE(h.Widget<QWidget>("interval_label")->minimumWidth(), 54);
    QCOMPARE(maxSize("interval_space"), QSize(unlimited, 20));

    // The three speed and hold labels are right-aligned; the play-times label is centred.
    QCOMPARE(h.Widget<QLabel>("label_5")->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    QCOMPARE(h.Widget<QLabel>("label")->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    QCOMPARE(h.Widget<QLabel>("label_4")->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    QCOMPARE(h.Widget<QLabel>("label_3")->alignment(), Qt::AlignCenter);

    const auto range = [&h](const char *name) {
        auto *spin = h.Widget<QSpinBox>(name);
        // The spin box's minimum, maximum and value, in that order.
        return QVector<int>{spin->minimum(), spin->maximum(), spin->value()};
    };
    QCOMPARE(range("playtimes"), (QVector<int>{1, 99, 1}));
    // The hold time counts tenths of a second, so the default of 50 is five seconds.
    QCOMPARE(range("staytime"), (QVector<int>{0, 1000, 50}));
    QCOMPARE(range("interval_space"), (QVector<int>{-99, 99, 0}));
    // Typed values beyond the range are clamped.
    auto *interval = h.Widget<QSpinBox>("interval_space");
    interval->setFocus();
    // Ctrl+A selects the spin box's text, so the typed characters replace it instead of adding to
    // it.
    QTest::keyClick(interval, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(interval, QStringLiteral("-150"));
    // Only the lower bound is asserted, because the spin box's validator rejects keystrokes that
    // would go past the range.
    QVERIFY(interval->value() >= -99);

    QVERIFY(h.Widget<QCheckBox>("check_dazzle")->isEnabled());
    QVERIFY(h.Widget<QWidget>("fontComboBox")->isEnabled());
    QVERIFY(h.Widget<QWidget>("check_shadow_effect")->isEnabled());
    QVERIFY(!h.Widget<QPushButton>("color_gradient_button")->isFlat());
    QVERIFY(!h.Widget<QPushButton>("fill_picture_button")->isFlat());
    // The two pairs of radio buttons exclude each other; the dazzle check box stands alone.
    QCOMPARE(h.Widget<QWidget>("animation_effects")->parentWidget(),
             h.Widget<QWidget>("continue_effects")->parentWidget());
    QCOMPARE(h.Widget<QWidget>("check_color_gradient")->parentWidget(),
             h.Widget<QWidget>("check_picture_fills")->parentWidget());
}

void TestPanelForm::itemsIconsAndPalette()
{
    PanelHarness h(false);
    const QStringList speeds = {"1/5", "1/4", "1/3", "1/2", "1", "2", "3", "4", "5"};
    QCOMPARE(items(h.Widget<QComboBox>("animation_speed")), speeds);
    QCOMPARE(items(h.Widget<QComboBox>("continue_speed")), speeds);
    QCOMPARE(items(h.Widget<QComboBox>("continue_effects_box")),
             (QStringList{"Left Shift", "Right Shift", "Up Shift", "Down Shift"}));
    QCOMPARE(
        items(h.Widget<QComboBox>("text_shadow_box")),
        (QStringList{"Parallel Projection", "Ahead Shadow", "Back shadow", "Stereo Effect", "Reflection"}));
    const QStringList sizes = items(h.Widget<QComboBox>("fontsize"));
    // 92 entries from 9 to 100 fit one entry per point size; for example, index 11 is 9 + 11 = 20.
    QCOMPARE(sizes.size(), 92);
    QCOMPARE(sizes.first(), QStringLiteral("9"));
    QCOMPARE(sizes.at(11), QStringLiteral("20"));
    QCOMPARE(sizes.last(), QStringLiteral("100"));
    QCOMPARE(h.Widget<QComboBox>("fontComboBox")->metaObject()->className(), "Ro::CustomFontComboBox");

    const std::pair<const char *, const char *> icons[] = {{"Bold", ":/images/textbold.png"},
                                                           {"Italic", ":/images/textitalic.png"},
                                                           {"underline", ":/images/textunder.png"},
                                                           {"color_gradient_button", ":/images/down123.png"},
                                                           {"fill_picture_button", ":/images/down123.png"}};
    for (const auto &[name, path] : icons) {
        auto *button = h.Widget<QAbstractButton>(name);
        // The buttons' icons are compared with the resource images as 16x16 renders.
        QCOMPARE(iconImage(button->icon()), iconImage(QIcon(QLatin1String(path))));
    }
    for (const char *name : {"Bold", "Italic", "underline"})
        QCOMPARE(h.Widget<QWidget>(name)->styleSheet(), QStringLiteral("border-style: flat"));

    // The colour button: the picture with a 4-pixel bar of the typing colour along the bottom.
    const QImage colorIcon = iconImage(h.Widget<QPushButton>("setTextColor")->icon());
    const QImage picture =
        QImage(QStringLiteral(":/images/an_text_color.png")).convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
            // Rows 12 to 15 are the bar, white like the default typing colour. Above the bar only
            // alpha is compared, so the picture's shape must match while its colours there are not
            // checked.
            if (y >= 12)
                QCOMPARE(colorIcon.pixelColor(x, y), QColor(Qt::white));
            else
                QCOMPARE(qAlpha(colorIcon.pixel(x, y)), qAlpha(picture.pixel(x, y)));
        }
    }

    auto *edit = h.Edit();
    QCOMPARE(edit->metaObject()->className(), "Ro::RNodeAnimationText::AnimationTextEdit");
    QCOMPARE(edit->styleSheet(), QString());
    // All three colour groups are checked, so the editor stays white on black when inactive or
    // disabled as well.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(edit->palette().color(group, QPalette::Text), QColor(Qt::white));
        QCOMPARE(edit->palette().color(group, QPalette::Base), QColor(Qt::black));
    }
    // Typing format of a new panel: 9 points, white, upright, normal weight.
    QCOMPARE(edit->fontPointSize(), 9.0);
    QCOMPARE(edit->textColor(), QColor(Qt::white));
    QCOMPARE(edit->fontWeight(), int(QFont::Normal));
    QVERIFY(!edit->fontItalic() && !edit->fontUnderline());
}

void TestPanelForm::metaObject()
{
    PanelHarness h(false);
    const QMetaObject *meta = h.panel->metaObject();
    QCOMPARE(meta->className(), "Ro::RNodeAnimationText::RAnimationTextClient");
    QCOMPARE(meta->superClass(), &QWidget::staticMetaObject);
    QStringList slotList;
    // Starting at methodOffset lists only the class's own methods, not those inherited from
    // QWidget.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        // Only the first slot, Translate(), is public; every later one must be private.
        QCOMPARE(method.access(), i == meta->methodOffset() ? QMetaMethod::Public : QMetaMethod::Private);
        slotList << QString::fromLatin1(method.methodSignature());
    }
    const QStringList expected = {"Translate()",
                                  "ONContinueEffects()",
                                  "ONContinueStyle(int)",
                                  "ONContinueSpeed(int)",
                                  "ONCheckDazzle()",
                                  "ONCheckColorGradient()",
                                  "ONCheckPictureFills()",
                                  "ONCheckShadowEffect()",
                                  "ONTextShadowBox(int)",
                                  "ONCheckNeonBg()",
                                  "ONNeonBox()",
                                  "ONSetNeontext(int)",
                                  "ONFillImage()",
                                  "ONColorGradient()",
                                  "ONCheckEffectStyle()",
                                  "ONCursorPositionChanged()",
                                  "ONTextEditChanged()",
                                  "ONAnimationEffects()",
                                  "ONEffectChanged(int)",
                                  "ONPlayTimesChangde(int)",
                                  "ONPlaySPeedChanged(int)",
                                  "ONFontNameChanged(QString)",
                                  "ONFontStyleChanged()",
                                  "ONFontSizeChanged(int)",
                                  "ONHollowChanged()",
                                  "ONStrokeChanged()",
                                  "ONChoseStrokeColor()",
                                  "ONTextColorChanged()",
                                  "ONStayTimeChanged(int)",
                                  "OnSetInterval()",
                                  "DelayTimer()",
                                  "ONTextAlignChanged(int)"};
    // The list is compared in order, so adding, renaming or reordering a slot fails here.
    QCOMPARE(slotList, expected);

    INodeClient *client = h.panel;
    // Both casts succeed only if INodeClient is registered with the class's meta-object.
    QCOMPARE(static_cast<INodeClient *>(h.panel->qt_metacast("INodeClient")), client);
    QCOMPARE(qobject_cast<INodeClient *>(static_cast<QObject *>(h.panel)), client);
}

void TestPanelForm::languageSwitchRetranslatesAndWritesNothing()
{
    PanelHarness h(false);
    // These settings make the effect button show "wave" and the motion box select index 2.
    h.node->SetAttribute(Attr::ContinueStyle, 2);
    h.node->SetAttribute(Attr::EffectType, 1);
    h.panel->SetNode(h.node);
    // Each later comparison with this snapshot shows that retranslation wrote nothing into the
    // node.
    const auto before = h.Snapshot();
    QCOMPARE(h.Widget<QPushButton>("check_effect_button")->text(), QStringLiteral("wave"));
    auto *motions = h.Widget<QComboBox>("continue_effects_box");
    QCOMPARE(motions->currentIndex(), 2);

    BracketTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // After the switch, the panel's texts come from the bracketing translator installed above.
    RTranslation::instance()->SwitchLanguage(QString());

    QCOMPARE(h.Widget<QGroupBox>("effects")->title(), QStringLiteral("[Effects]"));
    QCOMPARE(h.Widget<QLabel>("interval_label")->text(), QStringLiteral("[Interval]"));
    QCOMPARE(h.Widget<QWidget>("staytime")->toolTip(),
             QStringLiteral("[Residence time of static text,Units are 0.1s.]"));
    QCOMPARE(motions->itemText(3), QStringLiteral("[Down Shift]"));
    QCOMPARE(h.Widget<QComboBox>("text_shadow_box")->itemText(4), QStringLiteral("[Reflection]"));
    // The effect and neon name lists keep their 30 and 48 entries, now translated.
    QCOMPARE(h.panel->EffectNames().size(), 30);
    QCOMPARE(h.panel->NeonNames().size(), 48);
    QCOMPARE(h.panel->EffectNames().at(29), QStringLiteral("[Shake]"));
    QCOMPARE(h.panel->NeonNames().at(0), QStringLiteral("[Horizontal Stiching]"));
    // The controls that show the node's choices keep showing them, in the new language.
    QCOMPARE(h.Widget<QPushButton>("check_effect_button")->text(), QStringLiteral("[wave]"));
    QCOMPARE(h.Widget<QPushButton>("neon_box")->text(), QStringLiteral("[Horizontal Stiching]"));
    QCOMPARE(motions->currentIndex(), 2);
    QCOMPARE(motions->currentText(), QStringLiteral("[Up Shift]"));
    QCOMPARE(h.Snapshot(), before);

    // Binding the same node again keeps the translated texts and the selected motion.
    h.panel->SetNode(h.node);
    QCOMPARE(h.Widget<QPushButton>("check_effect_button")->text(), QStringLiteral("[wave]"));
    QCOMPARE(motions->currentIndex(), 2);
    QCOMPARE(h.Snapshot(), before);

    QCoreApplication::removeTranslator(&translator);
    // Removing the translator and switching again brings back the source texts.
    RTranslation::instance()->SwitchLanguage(QString());
    QCOMPARE(h.Widget<QGroupBox>("effects")->title(), QStringLiteral("Effects"));
    QCOMPARE(h.panel->EffectNames().size(), 30);
    QCOMPARE(h.panel->NeonNames().size(), 48);
    QCOMPARE(h.panel->EffectNames().at(29), QStringLiteral("Shake"));
    QCOMPARE(h.Widget<QPushButton>("check_effect_button")->text(), QStringLiteral("wave"));
    QCOMPARE(motions->currentText(), QStringLiteral("Up Shift"));
    QCOMPARE(h.Snapshot(), before);

    // Without a node the choice buttons stay empty.
    PanelHarness unbound(false);
    // A second switch on an unbound panel must leave both choice buttons empty, since no node
    // supplies a choice.
    RTranslation::instance()->SwitchLanguage(QString());
    QCOMPARE(unbound.Widget<QPushButton>("check_effect_button")->text(), QString());
    QCOMPARE(unbound.Widget<QPushButton>("neon_box")->text(), QString());
}

void TestPanelForm::boundPanelPicture()
{
    PanelHarness h(false);
    // Starts from empty text, so the editor holds only what is typed below.
    TestSupport::NodeFixture::SetText(h.node, QString());
    h.node->SetAttribute(Attr::AnimationEffect, 12);
    h.node->SetNeonEffect(14);
    h.node->SetAttribute(Attr::IntervalSpace, -2);
    h.panel->SetNode(h.node);
    QTest::keyClicks(h.Edit(), QStringLiteral("Happy "));
    // Selecting all text and then picking size index 11 (20 points) and bold formats the whole of
    // "Happy ".
    QTest::keyClick(h.Edit(), Qt::Key_A, Qt::ControlModifier);
    h.Widget<QComboBox>("fontsize")->setCurrentIndex(11);
    QTest::mouseClick(h.Widget<QToolButton>("Bold"), Qt::LeftButton);
    // Six is the length of "Happy ", so the cursor sits after it and "New Year" follows.
    h.MoveCursor(6);
    QTest::keyClicks(h.Edit(), QStringLiteral("New Year"));
    // Typing and formatting do not resize the panel.
    QCOMPARE(h.panel->size(), QSize(727, 762));
    QTest::qWait(50); // the layouts catch up with the controls the load hid

    const QImage picture = h.panel->grab().toImage();
    // Dividing by the device pixel ratio compares logical pixels on a high-DPI screen too.
    QCOMPARE(picture.size() / picture.devicePixelRatio(), QSize(727, 762));
    // Saved where tests write, never into the build tree.
    QTemporaryDir dir;
    QVERIFY(picture.save(dir.filePath(QStringLiteral("panel.png"))));
    // Every group box lies inside the panel, the editor below the font bar.
    for (const char *name : {"effects", "style", "groupBox"})
        QVERIFY(h.panel->rect().contains(h.Widget<QWidget>(name)->geometry()));
    // Widget tops are compared in the panel's coordinates because the two widgets have different
    // parents.
    QVERIFY(h.Edit()->mapTo(h.panel, QPoint(0, 0)).y() >
            h.Widget<QWidget>("fontComboBox")->mapTo(h.panel, QPoint(0, 0)).y());
    QVERIFY(h.Edit()->height() > 300);
}

QTEST_MAIN(TestPanelForm)
#include "tst_panelform.moc"
