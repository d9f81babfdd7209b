<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Animation</source>
        <translation>تحريك</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::ColorGradientFrame</name>
    <message>
        <source>Linear Gradients</source>
        <translation>تدرج خطي</translation>
    </message>
    <message>
        <source>Circular Gradients</source>
        <translation>تدرج دائري</translation>
    </message>
    <message>
        <source>Verbatim Gradient</source>
        <translation>تدرج لكل حرف</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RAnimationTextClient</name>
    <message>
        <source>Flying in from left</source>
        <translation>دخول من اليسار</translation>
    </message>
    <message>
        <source>Flying in from right</source>
        <translation>دخول من اليمين</translation>
    </message>
    <message>
        <source>Flying in from top</source>
        <translation>دخول من الأعلى</translation>
    </message>
    <message>
        <source>Flying in from bottom</source>
        <translation>دخول من الأسفل</translation>
    </message>
    <message>
        <source>Word for word output</source>
        <translation>حرفًا حرفًا</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>موجة</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>تأرجح</translation>
    </message>
    <message>
        <source>Before and after scaling</source>
        <translation>تكبير وتصغير</translation>
    </message>
    <message>
        <source>Tremble</source>
        <translation>ارتجاف</translation>
    </message>
    <message>
        <source>Verbatim amplification</source>
        <translation>تكبير حرفًا حرفًا</translation>
    </message>
    <message>
        <source>Verbatim narrow</source>
        <translation>تصغير حرفًا حرفًا</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>دوران</translation>
    </message>
    <message>
        <source>Rotating roll</source>
        <translation>تدحرج</translation>
    </message>
    <message>
        <source>Angle of rotation</source>
        <translation>استدارة</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>انقلاب</translation>
    </message>
    <message>
        <source>In turn the zoom</source>
        <translation>تكبير متتابع</translation>
    </message>
    <message>
        <source>In turn drop</source>
        <translation>سقوط متتابع</translation>
    </message>
    <message>
        <source>A 45-degree angle in turn drop</source>
        <translation>سقوط مائل بزاوية 45°</translation>
    </message>
    <message>
        <source>Amplifier in turn falls</source>
        <translation>سقوط متتابع مع تكبير</translation>
    </message>
    <message>
        <source>Leap-frog</source>
        <translation>قفزة الضفدع</translation>
    </message>
    <message>
        <source>Leapfrog compression</source>
        <translation>قفزة الضفدع مع ضغط</translation>
    </message>
    <message>
        <source>Overall amplification</source>
        <translation>تكبير كامل</translation>
    </message>
    <message>
        <source>Diagonal panning</source>
        <translation>انزلاق قطري</translation>
    </message>
    <message>
        <source>Repeated falls</source>
        <translation>سقوط متكرر</translation>
    </message>
    <message>
        <source>From both sides in order to enlarge</source>
        <translation>تكبير من الجانبين</translation>
    </message>
    <message>
        <source>3D Horizontal rotation</source>
        <translation>دوران أفقي ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Flips Into</source>
        <translation>دخول بالانقلاب</translation>
    </message>
    <message>
        <source>Rotate into</source>
        <translation>دخول بالدوران</translation>
    </message>
    <message>
        <source>Text zoom</source>
        <translation>تكبير النص</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>اهتزاز</translation>
    </message>
    <message>
        <source>Horizontal Stiching</source>
        <translation>غرز أفقية</translation>
    </message>
    <message>
        <source>Vertical Stiching</source>
        <translation>غرز عمودية</translation>
    </message>
    <message>
        <source>Fixed Display</source>
        <translation>عرض ثابت</translation>
    </message>
    <message>
        <source>Ribbon Opening Closing</source>
        <translation>أشرطة تنفتح وتنغلق</translation>
    </message>
    <message>
        <source>Circular Opening Closing</source>
        <translation>دوائر تنفتح وتنغلق</translation>
    </message>
    <message>
        <source>Colorful Fireworks</source>
        <translation>ألعاب نارية ملونة</translation>
    </message>
    <message>
        <source>Rhombic Opening Closing</source>
        <translation>معينات تنفتح وتنغلق</translation>
    </message>
    <message>
        <source>Circular Expansion</source>
        <translation>دوائر متسعة</translation>
    </message>
    <message>
        <source>DiamondShaped Extension</source>
        <translation>معينات متسعة</translation>
    </message>
    <message>
        <source>Randomized Circle</source>
        <translation>دوائر عشوائية</translation>
    </message>
    <message>
        <source>Random Cross Line</source>
        <translation>خطوط متقاطعة عشوائية</translation>
    </message>
    <message>
        <source>Random Fireworks Effects</source>
        <translation>ألعاب نارية عشوائية</translation>
    </message>
    <message>
        <source>Snow Flower Down</source>
        <translation>تساقط الثلج</translation>
    </message>
    <message>
        <source>Fell Down Coins</source>
        <translation>تساقط العملات</translation>
    </message>
    <message>
        <source>Square Array</source>
        <translation>مصفوفة مربعات</translation>
    </message>
    <message>
        <source>Diamond Shaped Array</source>
        <translation>مصفوفة معينات</translation>
    </message>
    <message>
        <source>Circular Array</source>
        <translation>مصفوفة دوائر</translation>
    </message>
    <message>
        <source>Bubble Machine</source>
        <translation>آلة الفقاعات</translation>
    </message>
    <message>
        <source>Curve Line</source>
        <translation>خطوط منحنية</translation>
    </message>
    <message>
        <source>Audio Beating</source>
        <translation>إيقاع صوتي</translation>
    </message>
    <message>
        <source>Fan Line Gradient</source>
        <translation>مروحة خطوط متدرجة</translation>
    </message>
    <message>
        <source>Fan Color Gradient</source>
        <translation>مروحة ألوان متدرجة</translation>
    </message>
    <message>
        <source>Windmills</source>
        <translation>طواحين هواء</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>تغير الألوان</translation>
    </message>
    <message>
        <source>Circular Scattering</source>
        <translation>تشتت دائري</translation>
    </message>
    <message>
        <source>Conical Line Gradient</source>
        <translation>تدرج خطوط مخروطي</translation>
    </message>
    <message>
        <source>Lower Left Corner Scattering</source>
        <translation>تشتت من الزاوية السفلية اليسرى</translation>
    </message>
    <message>
        <source>Top Scattering</source>
        <translation>تشتت من الأعلى</translation>
    </message>
    <message>
        <source>Lucky</source>
        <translation>حظ سعيد</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>فانوس</translation>
    </message>
    <message>
        <source>Firecrackers (White background)</source>
        <translation>مفرقعات (خلفية بيضاء)</translation>
    </message>
    <message>
        <source>Firecrackers (Transparent background)</source>
        <translation>مفرقعات (خلفية شفافة)</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>تهانينا</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>ألعاب نارية</translation>
    </message>
    <message>
        <source>Flashing Heart</source>
        <translation>قلب وامض</translation>
    </message>
    <message>
        <source>Happy Holidays</source>
        <translation>أعياد سعيدة</translation>
    </message>
    <message>
        <source>Flower Fly</source>
        <translation>أزهار متطايرة</translation>
    </message>
    <message>
        <source>Flower Butterfly</source>
        <translation>أزهار وفراشات</translation>
    </message>
    <message>
        <source>Goose Goose Goose</source>
        <translation>إوزة إوزة إوزة</translation>
    </message>
    <message>
        <source>Autumn Thick</source>
        <translation>خريف عميق</translation>
    </message>
    <message>
        <source>Dragonfly</source>
        <translation>يعسوب</translation>
    </message>
    <message>
        <source>Chinese Dragon</source>
        <translation>تنين صيني</translation>
    </message>
    <message>
        <source>Shiny Leaves</source>
        <translation>أوراق لامعة</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>All Is Love</source>
        <translation>كل شيء حب</translation>
    </message>
    <message>
        <source>Lotus Pond</source>
        <translation>بركة اللوتس</translation>
    </message>
    <message>
        <source>Bright Night Sky</source>
        <translation>سماء ليل مضيئة</translation>
    </message>
    <message>
        <source>Clouds Fly</source>
        <translation>غيوم عابرة</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RAnimationTextNode</name>
    <message>
        <source>%1: no installed font has a glyph for %2; nothing is drawn there</source>
        <translation>%1: لا يحتوي أي خط مثبّت على رسم للمحارف %2؛ لا يُرسم شيء في موضعها</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RNodeAnimationText</name>
    <message>
        <source>Animation</source>
        <translation>تحريك</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::animationRealization</name>
    <message>
        <source>not a file</source>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>%1x%2 pixels are more than %3</source>
        <translation>%1x%2 بكسل أكثر من %3</translation>
    </message>
    <message>
        <source>%1: the fill picture &apos;%2&apos; cannot be read (%3); the text plays with the plain fill</source>
        <translation>%1: تعذّرت قراءة صورة التعبئة «%2» (%3)؛ يُعرض النص بالتعبئة البسيطة</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::animation_check_fill_image</name>
    <message>
        <source>Choose Image File</source>
        <translation>اختر ملف صورة</translation>
    </message>
</context>
<context>
    <name>animation_check_fill_image</name>
    <message>
        <source>Form</source>
        <translation>التعبئة بصورة</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>مخصصة</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار…</translation>
    </message>
</context>
<context>
    <name>animationtext_client</name>
    <message>
        <source>Effects</source>
        <translation>التأثيرات</translation>
    </message>
    <message>
        <source>Select animation.</source>
        <translation>اختر تأثير حركة.</translation>
    </message>
    <message>
        <source>Animation Effects</source>
        <translation>تأثير حركة</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Animation speed.</source>
        <translation>سرعة الحركة.</translation>
    </message>
    <message>
        <source>Select continuous motion.</source>
        <translation>اختر حركة مستمرة.</translation>
    </message>
    <message>
        <source>Continuous Motion</source>
        <translation>حركة مستمرة</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>إلى اليسار</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>إلى اليمين</translation>
    </message>
    <message>
        <source>Up Shift</source>
        <translation>إلى الأعلى</translation>
    </message>
    <message>
        <source>Down Shift</source>
        <translation>إلى الأسفل</translation>
    </message>
    <message>
        <source>Continuously move the option box.</source>
        <translation>اتجاه الحركة المستمرة.</translation>
    </message>
    <message>
        <source>Continuous speed.</source>
        <translation>سرعة الحركة المستمرة.</translation>
    </message>
    <message>
        <source>Play Times</source>
        <translation>مرات التشغيل</translation>
    </message>
    <message>
        <source>Play count.</source>
        <translation>عدد مرات التشغيل.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>الثبات</translation>
    </message>
    <message>
        <source>Residence time of static text,Units are 0.1s.</source>
        <translation>مدة بقاء النص ثابتًا، بأعشار الثانية.</translation>
    </message>
    <message>
        <source>0.1s</source>
        <translation>× 0.1 ث</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Select the text fill effects.</source>
        <translation>املأ الحروف بتدرج لوني أو بصورة.</translation>
    </message>
    <message>
        <source>Dazzle</source>
        <translation>تلوين مبهر</translation>
    </message>
    <message>
        <source>Select a gradient fill effect.</source>
        <translation>املأ بتدرج لوني.</translation>
    </message>
    <message>
        <source>Color Gradient</source>
        <translation>تدرج لوني</translation>
    </message>
    <message>
        <source>Gradient options box.</source>
        <translation>اختر نوع التدرج.</translation>
    </message>
    <message>
        <source>Select a picture fill effects.</source>
        <translation>املأ بصورة.</translation>
    </message>
    <message>
        <source>Picture Fills</source>
        <translation>تعبئة بصورة</translation>
    </message>
    <message>
        <source>Picture fill options box.</source>
        <translation>اختر صورة التعبئة.</translation>
    </message>
    <message>
        <source>Choose neon backgrounds.</source>
        <translation>اختر خلفية نيون.</translation>
    </message>
    <message>
        <source>Neon Backgrounds</source>
        <translation>خلفية نيون</translation>
    </message>
    <message>
        <source>Text Projection</source>
        <translation>إسقاط النص</translation>
    </message>
    <message>
        <source>Parallel Projection</source>
        <translation>إسقاط متوازٍ</translation>
    </message>
    <message>
        <source>Ahead Shadow</source>
        <translation>ظل أمامي</translation>
    </message>
    <message>
        <source>Back shadow</source>
        <translation>ظل خلفي</translation>
    </message>
    <message>
        <source>Stereo Effect</source>
        <translation>تأثير مجسم</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>مفرغ</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>حدود</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>التباعد</translation>
    </message>
    <message>
        <source>Change the spacing of the font on the screen.</source>
        <translation>غيّر المسافة بين الحروف على الشاشة.</translation>
    </message>
    <message>
        <source>Draw a shadow under the text.</source>
        <translation>رسم ظل تحت النص.</translation>
    </message>
    <message>
        <source>Shadow style.</source>
        <translation>نمط الظل.</translation>
    </message>
    <message>
        <source>Outline the letters in the stroke colour.</source>
        <translation>إحاطة الحروف بحدود بلون الحدود.</translation>
    </message>
    <message>
        <source>Stroke colour.</source>
        <translation>لون الحدود.</translation>
    </message>
    <message>
        <source>The files exported for the display controller carry the left-aligned layout only: the alignment plays in this program&apos;s renderer, player, editor and on live signs.</source>
        <translation>الملفات المصدَّرة لوحدة التحكم بالشاشة تحمل التخطيط المحاذى إلى اليسار فقط: تظهر المحاذاة في أداة العرض والمشغّل والمحرر في هذا البرنامج وعلى اللافتات المباشرة.</translation>
    </message>
    <message>
        <source>Align the text left.</source>
        <translation>محاذاة النص إلى اليسار.</translation>
    </message>
    <message>
        <source>Centre the text.</source>
        <translation>توسيط النص.</translation>
    </message>
    <message>
        <source>Align the text right.</source>
        <translation>محاذاة النص إلى اليمين.</translation>
    </message>
</context>
</TS>
