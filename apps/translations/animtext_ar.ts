<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AreaDialog</name>
    <message>
        <source> px</source>
        <translation> بكسل</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>منطقة</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>إعداد م&amp;سبق:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>ال&amp;حجم:</translation>
    </message>
    <message>
        <source>P&amp;osition:</source>
        <translation>ال&amp;موضع:</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>Start a new document with one program</source>
        <translation>بدء مستند جديد يضم برنامجًا واحدًا</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;فتح…</translation>
    </message>
    <message>
        <source>Open a program file</source>
        <translation>فتح ملف برنامج</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save the document</source>
        <translation>حفظ المستند</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>حفظ &amp;باسم…</translation>
    </message>
    <message>
        <source>Save the document under another name</source>
        <translation>حفظ المستند باسم آخر</translation>
    </message>
    <message>
        <source>Export &amp;Item…</source>
        <translation>تصدير ال&amp;عنصر…</translation>
    </message>
    <message>
        <source>Write the selected item&apos;s files for the display controller</source>
        <translation>كتابة ملفات العنصر المحدد لوحدة التحكم بالشاشة</translation>
    </message>
    <message>
        <source>&amp;Export Program…</source>
        <translation>ت&amp;صدير البرنامج…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Write the files of every item of the program for the display controller</source>
        <translation>كتابة ملفات جميع عناصر البرنامج لوحدة التحكم بالشاشة</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Add &amp;Program</source>
        <translation>إضافة &amp;برنامج</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Add a program with one full-screen area</source>
        <translation>إضافة برنامج بمنطقة تملأ الشاشة</translation>
    </message>
    <message>
        <source>Add &amp;Area…</source>
        <translation>إضافة &amp;منطقة…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Add an area of the screen to the program</source>
        <translation>إضافة منطقة من الشاشة إلى البرنامج</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>إضافة %1</translation>
    </message>
    <message>
        <source>Add an item of type %1 to the selected area</source>
        <translation>إضافة عنصر من النوع %1 إلى المنطقة المحددة</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Area P&amp;roperties…</source>
        <translation>&amp;خصائص المنطقة…</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>إعادة ت&amp;سمية</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>إ&amp;زالة</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;تشغيل</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>إي&amp;قاف</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ت&amp;كبير</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ت&amp;صغير</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>م&amp;لاءمة النافذة</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;LED Dots</source>
        <translation>نقاط &amp;LED</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Show the screen as round LED dots</source>
        <translation>عرض الشاشة كنقاط LED دائرية</translation>
    </message>
    <message>
        <source>&amp;About Animation Editor</source>
        <translation>&amp;حول Animation Editor</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ت&amp;حرير</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>إي&amp;قاف مؤقت</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>&amp;Define Signs…</source>
        <translation>&amp;تعريف اللافتات…</translation>
    </message>
    <message>
        <source>Make, change and delete the profiles of real signs</source>
        <translation>إنشاء ملفات تعريف اللافتات الحقيقية وتعديلها وحذفها</translation>
    </message>
    <message>
        <source>Play on &amp;Sign</source>
        <translation>تشغيل على ال&amp;لافتة</translation>
    </message>
    <message>
        <source>Send what the screen plays to the chosen sign, live</source>
        <translation>إرسال ما تعرضه الشاشة إلى اللافتة المختارة مباشرة</translation>
    </message>
    <message>
        <source>&amp;Choose Sign</source>
        <translation>ا&amp;ختيار اللافتة</translation>
    </message>
    <message>
        <source>Si&amp;gn</source>
        <translation>&amp;لافتة</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Main</source>
        <translation>الشريط الرئيسي</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>البرامج</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Export Item</source>
        <translation>تصدير العنصر</translation>
    </message>
    <message>
        <source>Export Program</source>
        <translation>تصدير البرنامج</translation>
    </message>
    <message>
        <source>Hello LED!</source>
        <translation>Hello LED!</translation>
    </message>
    <message>
        <source>Plug-ins</source>
        <translation>الإضافات</translation>
    </message>
    <message>
        <source>No content plug-in could be loaded, so no items can be added.</source>
        <translation>تعذّر تحميل أي إضافة محتوى، لذا لا يمكن إضافة عناصر.</translation>
    </message>
    <message>
        <source>Some plug-ins could not be loaded.</source>
        <translation>تعذّر تحميل بعض الإضافات.</translation>
    </message>
    <message>
        <source>Plug-ins are looked for in:
%1</source>
        <translation>يُبحث عن الإضافات في:
%1</translation>
    </message>
    <message>
        <source>Add Area</source>
        <translation>إضافة منطقة</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>خصائص المنطقة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Remove “%1” and everything in it?</source>
        <translation>هل تريد إزالة «%1» وكل ما فيه؟</translation>
    </message>
    <message>
        <source>About Animation Editor</source>
        <translation>حول Animation Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Animation Editor %1&lt;/h3&gt;&lt;p&gt;Builds programs for LED screens from content plug-ins and plays them as the screen would.&lt;/p&gt;&lt;p&gt;Plug-ins: %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Animation Editor %1&lt;/h3&gt;&lt;p&gt;يُنشئ برامج لشاشات LED من إضافات المحتوى ويشغّلها كما تفعل الشاشة.&lt;/p&gt;&lt;p&gt;الإضافات: %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>%1[*] — Animation Editor</source>
        <translation>%1[*] — Animation Editor</translation>
    </message>
    <message>
        <source>Plays %1 s</source>
        <translation>مدة التشغيل %1 ث</translation>
    </message>
    <message>
        <source>Text fitted at %1 points: the largest size for one page</source>
        <translation>ضُبط النص على %1 نقطة: أكبر حجم يتسع لصفحة واحدة</translation>
    </message>
    <message>
        <source>Text fitted at %1 points: the line fits the area&apos;s height</source>
        <translation>ضُبط النص على %1 نقطة: السطر يتسع لارتفاع المنطقة</translation>
    </message>
    <message>
        <source>Scrolls as one line</source>
        <translation>يتحرك في سطر واحد</translation>
    </message>
    <message>
        <source>Scrolls in one column</source>
        <translation>يتحرك في عمود واحد</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>صفحة واحدة</translation>
    </message>
    <message>
        <source>The pages break at: %1</source>
        <translation>تنقسم الصفحات عند: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Item finished</source>
        <translation>انتهى العنصر</translation>
    </message>
    <message>
        <source>Item playing</source>
        <translation>العنصر قيد التشغيل</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>لا شيء للتشغيل</translation>
    </message>
    <message>
        <source>Item waiting</source>
        <translation>العنصر في الانتظار</translation>
    </message>
    <message>
        <source>%1  ·  %2 × %3</source>
        <translation>%1  ·  %2 × %3</translation>
    </message>
    <message>
        <source>No program</source>
        <translation>لا يوجد برنامج</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3×</source>
        <translation>%1 × %2 بكسل · %3×</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>لا صفحات</numerusform>
            <numerusform>صفحة واحدة</numerusform>
            <numerusform>صفحتان</numerusform>
            <numerusform>%n صفحات</numerusform>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحة</numerusform>
        </translation>
    </message>
    <message>
        <source>No signs yet: Define Signs…</source>
        <translation>لا توجد لافتات بعد: تعريف اللافتات…</translation>
    </message>
    <message>
        <source>Choose a sign first (Sign &gt; Choose Sign)</source>
        <translation>اختر لافتة أولاً (لافتة &gt; اختيار اللافتة)</translation>
    </message>
</context>
<context>
    <name>ExportReportDialog</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>مفقود</translation>
    </message>
    <message>
        <source>(no files)</source>
        <translation>(لا ملفات)</translation>
    </message>
    <message>
        <source>One file exported to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>صُدِّر ملف واحد إلى &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Missing after the export: %1.</source>
        <translation>المفقود بعد التصدير: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files exported to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>لم يُصدَّر أي ملف إلى &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>صُدِّر ملف واحد إلى &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>صُدِّر ملفان إلى &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>صُدِّرت %n ملفات إلى &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>صُدِّر %n ملفًا إلى &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>صُدِّر %n ملف إلى &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Programs (*.%1);;XML files (*.xml);;All files (*)</source>
        <translation>البرامج (*.%1);;ملفات XML (*.xml);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>فتح برنامج</translation>
    </message>
    <message>
        <source>The program “%1” could not be opened.</source>
        <translation>تعذّر فتح البرنامج «%1».</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>فُتح %1</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>حفظ البرنامج</translation>
    </message>
    <message>
        <source>The program could not be saved as “%1”.</source>
        <translation>تعذّر حفظ البرنامج باسم «%1».</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>حُفظ %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Save Program As</source>
        <translation>حفظ البرنامج باسم</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>“%1” has changes that are not saved.</source>
        <translation>في «%1» تغييرات غير محفوظة.</translation>
    </message>
    <message>
        <source>There are no items to export.</source>
        <translation>لا توجد عناصر للتصدير.</translation>
    </message>
    <message>
        <source>Nothing was exported: the directory “%1” cannot be written to.</source>
        <translation>لم يُصدَّر شيء: لا يمكن الكتابة في المجلد «%1».</translation>
    </message>
</context>
<context>
    <name>FrameSink</name>
    <message>
        <source>%1: a PNG pattern takes one frame number (%d or %04d) in the file name</source>
        <translation>%1: يأخذ نمط PNG رقم إطار واحدًا (%d أو %04d) في اسم الملف</translation>
    </message>
    <message>
        <source>%1: frame patterns write PNG files, name them .png</source>
        <translation>%1: أنماط الإطارات تكتب ملفات PNG، فاجعل امتدادها .png</translation>
    </message>
    <message>
        <source>%1: PNG frames need a directory (DIR/) or a pattern with %04d</source>
        <translation>%1: تحتاج إطارات PNG إلى مجلد (DIR/) أو نمط فيه %04d</translation>
    </message>
    <message>
        <source>%1: cannot tell the output format; use FILE.gif, FILE.webp, FILE.mp4, FILE.webm, DIR/ or NAME_%04d.png</source>
        <translation>%1: تعذّر تحديد صيغة الإخراج؛ استخدم FILE.gif أو FILE.webp أو FILE.mp4 أو FILE.webm أو DIR/ أو NAME_%04d.png</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>يتعذر إنشاء المجلد %1: %2</translation>
    </message>
</context>
<context>
    <name>NameCatalog</name>
    <message>
        <source>Letters enter one by one at the right edge and slide left into place.</source>
        <translation>تدخل الحروف واحدًا تلو الآخر من الحافة اليمنى وتنزلق يسارًا إلى مكانها.</translation>
    </message>
    <message>
        <source>Letters enter one by one at the left edge, last letter first, and slide right into place; the text ends at the right edge.</source>
        <translation>تدخل الحروف واحدًا تلو الآخر من الحافة اليسرى، بدءًا بآخر حرف، وتنزلق يمينًا إلى مكانها؛ وينتهي النص عند الحافة اليمنى.</translation>
    </message>
    <message>
        <source>Letters rise one by one from below the bottom edge into place, left to right.</source>
        <translation>ترتفع الحروف واحدًا تلو الآخر من أسفل الحافة السفلية إلى مكانها، من اليسار إلى اليمين.</translation>
    </message>
    <message>
        <source>Letters drop one by one from the top edge into place, left to right.</source>
        <translation>تنزل الحروف واحدًا تلو الآخر من الحافة العلوية إلى مكانها، من اليسار إلى اليمين.</translation>
    </message>
    <message>
        <source>Letters appear one by one from left to right, as if typed.</source>
        <translation>تظهر الحروف واحدًا تلو الآخر من اليسار إلى اليمين، كأنها تُكتب.</translation>
    </message>
    <message>
        <source>The whole line bobs up and down on a wave that runs along it from left to right.</source>
        <translation>يتمايل السطر كله صعودًا وهبوطًا على موجة تسري فيه من اليسار إلى اليمين.</translation>
    </message>
    <message>
        <source>All letters sway left and right together, leaning as they swing.</source>
        <translation>تتأرجح الحروف كلها معًا يمينًا ويسارًا وتميل أثناء تأرجحها.</translation>
    </message>
    <message>
        <source>All letters pulse larger and back twice, growing up and to the right.</source>
        <translation>تكبر الحروف كلها ثم تعود مرتين، وتتمدد إلى الأعلى وإلى اليمين.</translation>
    </message>
    <message>
        <source>All letters jitter in place for a moment, then stand still.</source>
        <translation>ترتجف الحروف كلها في مكانها لحظة ثم تثبت.</translation>
    </message>
    <message>
        <source>Letters grow one by one from nothing to full size, left to right.</source>
        <translation>تكبر الحروف واحدًا تلو الآخر من العدم إلى حجمها الكامل، من اليسار إلى اليمين.</translation>
    </message>
    <message>
        <source>Letters appear one by one at double size and shrink into place, left to right.</source>
        <translation>تظهر الحروف واحدًا تلو الآخر بضعف حجمها ثم تصغر إلى مكانها، من اليسار إلى اليمين.</translation>
    </message>
    <message>
        <source>All letters spin one full turn clockwise about their centres.</source>
        <translation>تدور الحروف كلها دورة كاملة باتجاه عقارب الساعة حول مراكزها.</translation>
    </message>
    <message>
        <source>The line rolls in from the right edge and moves left into place, its letters turning anticlockwise.</source>
        <translation>يتدحرج السطر من الحافة اليمنى ويتحرك يسارًا إلى مكانه، وحروفه تدور عكس عقارب الساعة.</translation>
    </message>
    <message>
        <source>All letters swing one full turn clockwise about the middle of their baseline.</source>
        <translation>تدور الحروف كلها دورة كاملة باتجاه عقارب الساعة حول منتصف خط قاعدتها.</translation>
    </message>
    <message>
        <source>Letters flip over their baseline from upside down to upright, one after another from left to right.</source>
        <translation>تنقلب الحروف حول خط قاعدتها من المقلوب إلى المعتدل، الواحد تلو الآخر من اليسار إلى اليمين.</translation>
    </message>
    <message>
        <source>Letters stretch upwards from their baseline and shrink back, in a ripple running along the line from left to right.</source>
        <translation>تتمدد الحروف إلى الأعلى من خط قاعدتها ثم تنكمش، في تموّج يسري على السطر من اليسار إلى اليمين.</translation>
    </message>
    <message>
        <source>Letters drop one after another from the top edge and land in place, left to right.</source>
        <translation>تسقط الحروف الواحد تلو الآخر من الحافة العلوية وتستقر في مكانها، من اليسار إلى اليمين.</translation>
    </message>
    <message>
        <source>Letters fall tilted from the top edge one after another, bounce once and land upright.</source>
        <translation>تسقط الحروف مائلة من الحافة العلوية الواحد تلو الآخر، ترتد مرة واحدة ثم تستقر معتدلة.</translation>
    </message>
    <message>
        <source>Letters fly in one after another from the top right corner, down and left into place, widening as they go.</source>
        <translation>تطير الحروف الواحد تلو الآخر من الزاوية العلوية اليمنى نزولًا ويسارًا إلى مكانها، وتتسع أثناء حركتها.</translation>
    </message>
    <message>
        <source>Letters appear one by one from left to right, each squashed flat by a hopping frog.</source>
        <translation>تظهر الحروف واحدًا تلو الآخر من اليسار إلى اليمين، ويسحق ضفدع قافز كل حرف منها.</translation>
    </message>
    <message>
        <source>The whole line shows while a frog hops along it from left to right, squashing each letter in turn.</source>
        <translation>يظهر السطر كله بينما يقفز ضفدع عليه من اليسار إلى اليمين ويسحق الحروف حرفًا بعد حرف.</translation>
    </message>
    <message>
        <source>All letters widen together from nothing to full width, growing to the right.</source>
        <translation>تتسع الحروف كلها معًا من العدم إلى عرضها الكامل، وتنمو نحو اليمين.</translation>
    </message>
    <message>
        <source>Letters slide in one after another from the top right corner, down and left into place.</source>
        <translation>تنزلق الحروف الواحد تلو الآخر من الزاوية العلوية اليمنى نزولًا ويسارًا إلى مكانها.</translation>
    </message>
    <message>
        <source>Letters climb in steps from the bottom edge upwards and drop back, each a step ahead of the letter before it, then stand still.</source>
        <translation>تصعد الحروف درجة درجة من الحافة السفلية إلى الأعلى ثم تسقط، كل حرف متقدم بدرجة على الحرف الذي قبله، ثم تثبت.</translation>
    </message>
    <message>
        <source>Letters grow in pairs from both ends of the line towards the middle; this plays twice.</source>
        <translation>تكبر الحروف أزواجًا من طرفي السطر نحو الوسط؛ ويتكرر ذلك مرتين.</translation>
    </message>
    <message>
        <source>The line turns once about an upright axis through its middle, reading backwards halfway round.</source>
        <translation>يدور السطر مرة واحدة حول محور عمودي يمر بوسطه، ويُقرأ معكوسًا في منتصف الدورة.</translation>
    </message>
    <message>
        <source>Letters gather in from a wide spread towards the middle, each folding flat and opening again.</source>
        <translation>تتجمع الحروف من انتشار واسع نحو الوسط، وكل حرف ينطوي مسطحًا ثم ينفتح من جديد.</translation>
    </message>
    <message>
        <source>Letters gather in from a wide spread towards the middle, each spinning one turn anticlockwise.</source>
        <translation>تتجمع الحروف من انتشار واسع نحو الوسط، وكل حرف يدور دورة واحدة عكس عقارب الساعة.</translation>
    </message>
    <message>
        <source>The whole line grows from nothing about its middle and pulses three times before it stands still.</source>
        <translation>ينمو السطر كله من العدم حول وسطه وينبض ثلاث مرات قبل أن يثبت.</translation>
    </message>
    <message>
        <source>All letters rock from side to side on their bottom corners.</source>
        <translation>تتمايل الحروف كلها من جانب إلى آخر على زواياها السفلية.</translation>
    </message>
    <message>
        <source>The text scrolls from right to left without end, entering at the right edge.</source>
        <translation>يتحرك النص بلا توقف من اليمين إلى اليسار، داخلًا من الحافة اليمنى.</translation>
    </message>
    <message>
        <source>The text scrolls from left to right without end, entering at the left edge.</source>
        <translation>يتحرك النص بلا توقف من اليسار إلى اليمين، داخلًا من الحافة اليسرى.</translation>
    </message>
    <message>
        <source>The letters, stacked in one column, scroll upwards without end, entering at the bottom edge.</source>
        <translation>تتحرك الحروف، مرصوصة في عمود واحد، إلى الأعلى بلا توقف، داخلة من الحافة السفلية.</translation>
    </message>
    <message>
        <source>The letters, stacked in one column, scroll downwards without end, entering at the top edge.</source>
        <translation>تتحرك الحروف، مرصوصة في عمود واحد، إلى الأسفل بلا توقف، داخلة من الحافة العلوية.</translation>
    </message>
    <message>
        <source>effect %1 is out of range (%2..%3)</source>
        <translation>التأثير %1 خارج النطاق (%2..%3)</translation>
    </message>
    <message>
        <source>empty effect name</source>
        <translation>اسم التأثير فارغ</translation>
    </message>
    <message>
        <source>unknown effect &apos;%1&apos;</source>
        <translation>تأثير غير معروف «%1»</translation>
    </message>
    <message>
        <source>ambiguous effect &apos;%1&apos;: %2</source>
        <translation>التأثير «%1» ملتبس: %2</translation>
    </message>
    <message>
        <source>continuous motion %1 is out of range (%2..%3)</source>
        <translation>الحركة المستمرة %1 خارج النطاق (%2..%3)</translation>
    </message>
    <message>
        <source>empty continuous motion name</source>
        <translation>اسم الحركة المستمرة فارغ</translation>
    </message>
    <message>
        <source>unknown continuous motion &apos;%1&apos;</source>
        <translation>حركة مستمرة غير معروفة «%1»</translation>
    </message>
    <message>
        <source>ambiguous continuous motion &apos;%1&apos;: %2</source>
        <translation>الحركة المستمرة «%1» ملتبسة: %2</translation>
    </message>
    <message>
        <source>neon background %1 is out of range (%2..%3)</source>
        <translation>خلفية النيون %1 خارج النطاق (%2..%3)</translation>
    </message>
    <message>
        <source>empty neon background name</source>
        <translation>اسم خلفية النيون فارغ</translation>
    </message>
    <message>
        <source>unknown neon background &apos;%1&apos;</source>
        <translation>خلفية نيون غير معروفة «%1»</translation>
    </message>
    <message>
        <source>ambiguous neon background &apos;%1&apos;: %2</source>
        <translation>خلفية النيون «%1» ملتبسة: %2</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>--%1: expected a whole number from %2 to %3, got %4</source>
        <translation>--%1: المتوقع عدد صحيح من %2 إلى %3، والمُعطى %4</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>وسيط غير متوقع %1</translation>
    </message>
    <message>
        <source>--program: empty file name</source>
        <translation>--program: اسم الملف فارغ</translation>
    </message>
    <message>
        <source>--save-program: empty file name</source>
        <translation>--save-program: اسم الملف فارغ</translation>
    </message>
    <message>
        <source>--export: empty directory name</source>
        <translation>--export: اسم المجلد فارغ</translation>
    </message>
    <message>
        <source>--out: empty path</source>
        <translation>--out: المسار فارغ</translation>
    </message>
    <message>
        <source>--text and --html exclude each other</source>
        <translation>الخياران --text و --html لا يجتمعان</translation>
    </message>
    <message>
        <source>--%1 needs --text or --html</source>
        <translation>يحتاج --%1 إلى --text أو --html</translation>
    </message>
    <message>
        <source>--program plays a saved program: --text and --html do not apply</source>
        <translation>يشغّل --program برنامجًا محفوظًا: لا ينطبق --text و --html</translation>
    </message>
    <message>
        <source>--program plays a saved program: --area does not apply</source>
        <translation>يشغّل --program برنامجًا محفوظًا: لا ينطبق --area</translation>
    </message>
    <message>
        <source>--area: expected WIDTHxHEIGHT, each 1 to %1 pixels, got %2</source>
        <translation>--area: المتوقع العرضxالارتفاع، كل منهما من 1 إلى %1 بكسل، والمُعطى %2</translation>
    </message>
    <message>
        <source>--frames and --seconds exclude each other</source>
        <translation>الخياران --frames و --seconds لا يجتمعان</translation>
    </message>
    <message>
        <source>--seconds: expected a duration above 0 and up to %1 seconds, got %2</source>
        <translation>--seconds: المتوقع مدة أكبر من 0 وحتى %1 ثانية، والمُعطى %2</translation>
    </message>
    <message>
        <source>--led-look draws its dots from --zoom %1 on, got --zoom %2</source>
        <translation>يرسم --led-look نقاطه ابتداءً من --zoom %1، والمُعطى --zoom %2</translation>
    </message>
    <message>
        <source>--text: the text is empty</source>
        <translation>--text: النص فارغ</translation>
    </message>
    <message numerus="yes">
        <source>--text: %n characters, the editor keeps at most %1</source>
        <translation>
            <numerusform>--text: لا أحرف، والمحرر يحتفظ بـ %1 حرفًا على الأكثر</numerusform>
            <numerusform>--text: حرف واحد، والمحرر يحتفظ بـ %1 حرفًا على الأكثر</numerusform>
            <numerusform>--text: حرفان، والمحرر يحتفظ بـ %1 حرفًا على الأكثر</numerusform>
            <numerusform>--text: %n أحرف، والمحرر يحتفظ بـ %1 حرفًا على الأكثر</numerusform>
            <numerusform>--text: %n حرفًا، والمحرر يحتفظ بـ %1 حرفًا على الأكثر</numerusform>
            <numerusform>--text: %n حرف، والمحرر يحتفظ بـ %1 حرفًا على الأكثر</numerusform>
        </translation>
    </message>
    <message>
        <source>--html: the text is empty</source>
        <translation>--html: النص فارغ</translation>
    </message>
    <message>
        <source>--font: no font family %1 on this system</source>
        <translation>--font: لا توجد عائلة خطوط %1 على هذا النظام</translation>
    </message>
    <message>
        <source>--color: unknown colour %1 (a name such as yellow, or #rrggbb)</source>
        <translation>--color: لون غير معروف %1 (اسم مثل yellow، أو #rrggbb)</translation>
    </message>
    <message>
        <source>--effect and --continuous exclude each other</source>
        <translation>الخياران --effect و --continuous لا يجتمعان</translation>
    </message>
    <message>
        <source>--speed: expected one of %1, got %2</source>
        <translation>--speed: المتوقع إحدى القيم %1، والمُعطى %2</translation>
    </message>
    <message>
        <source>--hold: expected seconds from 0 to 100, got %1</source>
        <translation>--hold: المتوقع ثوانٍ من 0 إلى 100، والمُعطى %1</translation>
    </message>
    <message>
        <source>--neon and --no-neon exclude each other</source>
        <translation>الخياران --neon و --no-neon لا يجتمعان</translation>
    </message>
    <message>
        <source>--gradient, --picture and --plain exclude each other</source>
        <translation>لا يجتمع اثنان من الخيارات --gradient و --picture و --plain</translation>
    </message>
    <message>
        <source>--gradient: expected linear, circular or verbatim, got %1</source>
        <translation>--gradient: المتوقع linear أو circular أو verbatim، والمُعطى %1</translation>
    </message>
    <message>
        <source>--picture: the built-in pictures are 1 to 4, got %1</source>
        <translation>--picture: الصور المدمجة من 1 إلى 4، والمُعطى %1</translation>
    </message>
    <message>
        <source>--picture: cannot read %1</source>
        <translation>--picture: تتعذر قراءة %1</translation>
    </message>
    <message>
        <source>--picture: %1 is not a picture this program can read (%2)</source>
        <translation>--picture: ليس %1 صورة يستطيع هذا البرنامج قراءتها (%2)</translation>
    </message>
    <message>
        <source>Usage: animtext-render [options]
Plays Animation items of an LED screen program and writes the frames as an animated GIF or
WebP, a video, or PNG files. Without options it renders a demo program to out/demo.gif.
</source>
        <translation>الاستخدام: animtext-render [خيارات]
يشغّل عناصر Animation في برنامج لشاشة LED ويكتب الإطارات صورةَ GIF أو WebP
متحركة، أو فيديو، أو ملفات PNG. ومن دون خيارات يعرض برنامجًا تجريبيًا في
out/demo.gif.
</translation>
    </message>
    <message>
        <source>Motion
  -e, --effect EFFECT    entrance effect: 0 to 29 or its name (default 5, wave); names
                         ignore case, spaces and punctuation, and a unique beginning is
                         enough (&quot;word&quot; is &quot;Word for word output&quot;); --list-effects
                         tells what each one looks like
      --continuous DIR   a continuous motion instead: left, right, up, down or 0 to 3
                         (spaces at the end of the text part a ticker&apos;s passes)
      --speed SPEED      1/5, 1/4, 1/3, 1/2, 1, 2, 3, 4 or 5 (default 1)
      --hold SECONDS     how long the finished text stays, 0 to 100 in steps of 0.1
                         (default 5)
      --times COUNT      how often the item plays, 1 to 99 (default 1)
</source>
        <translation>الحركة
  -e, --effect EFFECT    تأثير الدخول: من 0 إلى 29 أو اسمه (الافتراضي 5، wave)؛
                         ولا تُراعى في الأسماء حالة الأحرف ولا المسافات ولا
                         علامات الترقيم، ويكفي مطلع لا لبس فيه («word» هو «Word
                         for word output»)؛ ويصف --list-effects شكل كل تأثير
      --continuous DIR   حركة مستمرة بدلًا منه: left أو right أو up أو down أو
                         (المسافات في نهاية النص تفصل بين دورات الشريط المتحرك)
                         من 0 إلى 3
      --speed SPEED      1/5 أو 1/4 أو 1/3 أو 1/2 أو 1 أو 2 أو 3 أو 4 أو 5
                         (الافتراضي 1)
      --hold SECONDS     مدة بقاء النص المكتمل، من 0 إلى 100 بخطوات قدرها 0.1
                         (الافتراضي 5)
      --times COUNT      عدد مرات تشغيل العنصر، من 1 إلى 99 (الافتراضي 1)
</translation>
    </message>
    <message>
        <source>Program
  -a, --area WxH         area size in pixels (default 256x64): sides up to 16384,
                         at most 16777216 pixels in all
  -p, --program FILE     play a saved program file instead (its first program, every
                         area in one window)
      --save-program FILE  save the program built from the options
      --export DIR       export each item&apos;s files for the display controller into DIR
                         and list them
      --print-duration   print how long every item, area and the program plays
      --list-effects     list the entrance effects and continuous motions, each with
                         what the viewer sees
      --list-neon        list the neon backgrounds
</source>
        <translation>البرنامج
  -a, --area WxH         حجم المنطقة بالبكسل (الافتراضي 256x64): أضلاع حتى 16384،
                         و16777216 بكسل على الأكثر إجمالًا
  -p, --program FILE     تشغيل ملف برنامج محفوظ بدلًا من ذلك (برنامجه الأول، وكل
                         المناطق في نافذة واحدة)
      --save-program FILE  حفظ البرنامج المبني من الخيارات
      --export DIR       تصدير ملفات كل عنصر لوحدة التحكم بالشاشة إلى DIR وسردها
      --print-duration   طباعة مدة تشغيل كل عنصر وكل منطقة والبرنامج
      --list-effects     سرد تأثيرات الدخول والحركات المستمرة، مع ما يراه
                         المشاهد في كل منها
      --list-neon        سرد خلفيات النيون
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success; 2 after a bad argument or a failure, 130 after Ctrl-C, and then
nothing is left half-written.
</source>
        <translation>حالة الخروج: 0 عند النجاح؛ و2 بعد وسيط خاطئ أو إخفاق، و130 بعد Ctrl+C، ولا يبقى
حينئذ أي ملف مكتوب نصفه.
</translation>
    </message>
    <message>
        <source>Language
      --lang CODE        the language of the texts, one of
                         %1
                         (default: the system&apos;s language, English where there
                         is no translation for it); --effect, --continuous and
                         --neon take the names in English and in this language
</source>
        <translation>اللغة
      --lang CODE        لغة النصوص، وهي إحدى
                         %1
                         (الافتراضي: لغة النظام، أو الإنجليزية إن لم تتوفر ترجمة
                         لها)؛ ويقبل --effect و--continuous و--neon الأسماء
                         بالإنجليزية وبهذه اللغة
</translation>
    </message>
    <message>
        <source>Output
  -o, --out PATH         FILE.gif: an animated GIF (default out/animtext.gif, or
                         out/demo.gif for the demo); FILE.webp: a lossless animated
                         WebP; FILE.mp4: an H.264 video; FILE.webm: a VP9 video;
                         DIR/: PNG frames DIR/frame_0000.png and on; a name with %04d
                         (or %d): PNG frames by that pattern
      --zoom FACTOR      enlarge every pixel FACTOR times, 1 to 64, as square pixels
                         (default 1). Videos and --led-look choose the largest zoom
                         that keeps the output within 1024 pixels of width, at least
                         3 for dots. A video keeps one colour for every 2x2 pixels:
                         its zoom is even, at least 2, and at least 6 for dots, so
                         that no pixel or dot shares its colour with its neighbour
      --led-look         show every pixel as a round LED dot with dark gaps between,
                         as the editor&apos;s screen does (needs a zoom of 3 or more)
      --frames COUNT     render COUNT frames
      --seconds SECONDS  render this long
                         Without either, the program plays once as a controller
                         schedules it (each item for its play duration, the areas side
                         by side), capped at 600 seconds.
                         One frame is one tick of the player: 66 ms, or 33 ms when an
                         item moves left or right continuously.
  -q, --quiet            no progress bar, notes (pages, zoom), warnings or summary line
  -v, --verbose          show the libraries&apos; diagnostic messages
  -h, --help             this text
</source>
        <translation>الإخراج
  -o, --out PATH         FILE.gif: صورة GIF متحركة (الافتراضي out/animtext.gif،
                         أو out/demo.gif للعرض التجريبي)؛ FILE.webp: صورة WebP
                         متحركة بلا فقد؛ FILE.mp4: فيديو H.264؛ FILE.webm: فيديو
                         VP9؛ DIR/: إطارات PNG باسم DIR/frame_0000.png وما يليه؛
                         اسم فيه %04d (أو %d): إطارات PNG على هذا النمط
      --zoom FACTOR      تكبير كل بكسل FACTOR مرة، من 1 إلى 64، بكسلاتٍ مربعة
                         (الافتراضي 1). ويختار الفيديو و--led-look أكبر تكبير
                         يُبقي عرض الإخراج في حدود 1024 بكسل، و3 على الأقل
                         للنقاط. ويحتفظ الفيديو بلون واحد لكل 2x2 بكسل: فتكبيره
                         زوجي، 2 على الأقل، و6 على الأقل للنقاط، كي لا يشارك أي
                         بكسل أو نقطة لونه مع جاره
      --led-look         عرض كل بكسل نقطةَ LED مستديرة تفصلها فجوات داكنة، كما
                         تفعل شاشة المحرر (يحتاج إلى تكبير 3 أو أكثر)
      --frames COUNT     عرض COUNT إطارًا
      --seconds SECONDS  العرض لهذه المدة
                         ومن دون أيٍّ منهما يُشغَّل البرنامج مرة واحدة كما
                         تجدوله وحدة التحكم (كل عنصر طوال مدة تشغيله، والمناطق
                         جنبًا إلى جنب)، بحد أقصى 600 ثانية.
                         الإطار الواحد نبضة واحدة من المشغّل: 66 مللي ثانية، أو
                         33 مللي ثانية حين يتحرك عنصر يمينًا أو يسارًا حركة
                         مستمرة.
  -q, --quiet            بلا شريط تقدم ولا ملاحظات (الصفحات، التكبير) ولا تحذيرات
                         ولا سطر ملخص
  -v, --verbose          عرض رسائل التشخيص الصادرة عن المكتبات
  -h, --help             هذا النص
</translation>
    </message>
    <message>
        <source>--stroke: unknown colour %1 (a name such as yellow, or #rrggbb)</source>
        <translation>--stroke: لون غير معروف %1 (اسم مثل yellow، أو #rrggbb)</translation>
    </message>
    <message>
        <source>--shadow: expected 0 to 4 or one of %1, got %2</source>
        <translation>--shadow: المتوقع من 0 إلى 4 أو إحدى القيم %1، والمُعطى %2</translation>
    </message>
    <message>
        <source>Text
  -t, --text TEXT        the text: one line of at most 256 characters
      --html HTML        rich text instead (the editor&apos;s HTML, each character in its
                         own colour); the options below then apply to the whole text
  -f, --font FAMILY      font family (default: the editor&apos;s default family)
      --font-size POINTS 9 to 100. The default is the largest size at which the whole
                         text plays on one page with room for the effect&apos;s motion
                         up and down; when that is below 9 points, a size whose line
                         fits the area&apos;s height: the one whose page breaks cut the
                         fewest words, then the largest. A continuous motion left or right
                         fits the height; up or down, the widest letter fits the
                         width. How many pages the text plays in, and where they
                         break, is shown on stderr.
  -b, --bold, -i, --italic, -u, --underline
  -c, --color COLOR      text colour: a name or #rrggbb; implies --plain unless a
                         gradient or a picture fill is chosen
      --interval PIXELS  extra space between characters, -99 to 99
</source>
        <translation>النص
  -t, --text TEXT        النص: سطر واحد من 256 حرفًا على الأكثر
      --html HTML        نص منسق بدلًا منه (HTML المحرر، ويُعرض كل حرف بلونه
                         الخاص)؛ وتنطبق الخيارات التالية حينئذ على النص كله
  -f, --font FAMILY      عائلة الخط (الافتراضي: العائلة الافتراضية للمحرر)
      --font-size POINTS من 9 إلى 100. الافتراضي هو أكبر حجم يُعرض فيه النص كله
                         في صفحة واحدة مع ترك مجال لحركة التأثير صعودًا وهبوطًا؛
                         وإن كان أقل من 9 نقاط، فحجمٌ يتسع سطره لارتفاع المنطقة:
                         الذي تقطع فواصل صفحاته أقل عدد من الكلمات، ثم الأكبر.
                         وتتكيف الحركة المستمرة يمينًا أو يسارًا مع الارتفاع؛
                         أما صعودًا أو هبوطًا فيتسع أعرض حرف للعرض. ويُكتب على
                         stderr عدد الصفحات التي يُعرض فيها النص ومواضع
                         انقسامها.
  -b, --bold, -i, --italic, -u, --underline
  -c, --color COLOR      لون النص: اسم أو #rrggbb؛ ويعني --plain ما لم يُختر
                         تدرج لوني أو تعبئة بصورة
      --interval PIXELS  مسافة إضافية بين الحروف، من -99 إلى 99
</translation>
    </message>
    <message>
        <source>Fill and background
      --gradient KIND    moving rainbow fill: linear, circular or verbatim (the default
                         fill is linear)
      --picture PICTURE  picture fill: 1 to 4 for the built-in pictures, or an image file
      --plain            plain colour fill
      --hollow           outlines only
      --stroke COLOR     outline every letter in COLOR (a name or #rrggbb), under the
                         fill: 1 pixel wide for every 32 pixels of the area&apos;s height
      --shadow STYLE     shadow under the letters, 0 to 4 or its name: parallel
                         projection, ahead shadow, back shadow, stereo effect or
                         reflection
  -n, --neon NEON        neon background: 1 to 48 or its name (see --list-neon), or off;
                         the default is on, background 1
      --no-neon          no neon background
</source>
        <translation>التعبئة والخلفية
      --gradient KIND    تعبئة بألوان قوس قزح متحركة: linear أو circular أو
                         verbatim (التعبئة الافتراضية linear)
      --picture PICTURE  تعبئة بصورة: من 1 إلى 4 للصور المدمجة، أو ملف صورة
      --plain            تعبئة بلون واحد
      --hollow           الحدود الخارجية فقط
      --stroke COLOR     إحاطة كل حرف بحدود باللون COLOR (اسم أو #rrggbb) تحت
                         التعبئة: بعرض بكسل واحد لكل 32 بكسلًا من ارتفاع المنطقة
      --shadow STYLE     ظل تحت الحروف، من 0 إلى 4 أو اسمه: parallel projection
                         أو ahead shadow أو back shadow أو stereo effect أو
                         reflection
  -n, --neon NEON        خلفية نيون: من 1 إلى 48 أو اسمها (انظر --list-neon)، أو
                         off؛ وهي مفعّلة افتراضيًا، الخلفية 1
      --no-neon          بلا خلفية نيون
</translation>
    </message>
    <message>
        <source>--gif-size: expected normal or small, got %1</source>
        <translation>--gif-size: يُتوقع normal أو small، وصل %1</translation>
    </message>
    <message>
        <source>--gif-size small makes GIF files; the output is %1</source>
        <translation>--gif-size small يُنتج ملفات GIF؛ والمخرج هو %1</translation>
    </message>
    <message>
        <source>GIF files
      --gif-size SIZE    normal: every frame in its own colours, as rendered (the
                         default); small: for the web, one colour table for every
                         frame, chosen from the first ones: much smaller files of
                         neon backgrounds and gradients, a little less exact
</source>
        <translation>ملفات GIF
      --gif-size SIZE    normal: كل إطار بألوانه الخاصة كما رُسم (الافتراضي)؛
                         small: للويب، جدول ألوان واحد لكل الإطارات يُختار من
                         أولها: ملفات أصغر بكثير لخلفيات النيون والتدرجات،
                         بدقة أقل قليلًا
</translation>
    </message>
    <message>
        <source>--align: expected left, center or right, got %1</source>
        <translation>--align: المتوقع left أو center أو right، والمُعطى %1</translation>
    </message>
    <message>
        <source>Alignment
      --align SIDE       where the entrance effects rest each page&apos;s line: left (the
                         default), center or right; the continuous motions ignore it.
                         The files exported for the display controller keep the
                         left-aligned layout
</source>
        <translation>المحاذاة
      --align SIDE       أين تستقر تأثيرات الدخول بسطر كل صفحة: left (الافتراضي)
                         أو center أو right؛ وتتجاهلها الحركات المستمرة. تحتفظ
                         الملفات المصدَّرة لوحدة التحكم بالشاشة بالتخطيط المحاذى
                         إلى اليسار
</translation>
    </message>
</context>
<context>
    <name>PngFrameSink</name>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>تتعذر الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>لا توجد إطارات</translation>
    </message>
</context>
<context>
    <name>ProgramDocument</name>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>برنامج</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>منطقة</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <source>--lang: no translation for &apos;%1&apos;; the languages are %2</source>
        <translation>--lang: لا توجد ترجمة لـ «%1»؛ اللغات المتاحة هي %2</translation>
    </message>
</context>
<context>
    <name>ProgramMessages</name>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: تحذير: %2</translation>
    </message>
</context>
<context>
    <name>ProgramTreeDelegate</name>
    <message>
        <source>%1  (%2 × %3)</source>
        <translation>%1  (%2 × %3)</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source> %1% %2/%n frames</source>
        <translation>
            <numerusform> %1% %2/%n إطار</numerusform>
            <numerusform> %1% %2/%n إطار</numerusform>
            <numerusform> %1% %2/%n إطار</numerusform>
            <numerusform> %1% %2/%n إطارات</numerusform>
            <numerusform> %1% %2/%n إطارًا</numerusform>
            <numerusform> %1% %2/%n إطار</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>، يتبقى %1 ث</translation>
    </message>
</context>
<context>
    <name>PropertyPanelHost</name>
    <message>
        <source>one item</source>
        <translation>عنصر واحد</translation>
    </message>
    <message>
        <source>An area of %1 × %2 pixels at (%3, %4) holding %5; its items play one after the other.&lt;br&gt;Select an item to edit it, or add one with &lt;i&gt;Add Animation&lt;/i&gt;.</source>
        <translation>منطقة بحجم %1 × %2 بكسل عند (%3، %4)، عدد عناصرها: %5؛ تُشغَّل عناصرها واحدًا تلو الآخر.&lt;br&gt;اختر عنصرًا لتحريره، أو أضف واحدًا عبر &lt;i&gt;إضافة تحريك&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>one area</source>
        <translation>منطقة واحدة</translation>
    </message>
    <message>
        <source>A program with %1, shown side by side.&lt;br&gt;&lt;br&gt;Select an item to edit it.</source>
        <translation>برنامج عدد مناطقه: %1، تُعرض جنبًا إلى جنب.&lt;br&gt;&lt;br&gt;اختر عنصرًا لتحريره.</translation>
    </message>
    <message>
        <source>No plug-in for items of type “%1” is loaded.</source>
        <translation>لم تُحمَّل أي إضافة لعناصر النوع «%1».</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>لم يُحدَّد شيء</translation>
    </message>
    <message>
        <source>Select an item in the program tree to edit it.</source>
        <translation>اختر عنصرًا في شجرة البرامج لتحريره.</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>لا عناصر</numerusform>
            <numerusform>عنصر واحد</numerusform>
            <numerusform>عنصران</numerusform>
            <numerusform>%n عناصر</numerusform>
            <numerusform>%n عنصرًا</numerusform>
            <numerusform>%n عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n areas</source>
        <translation>
            <numerusform>لا مناطق</numerusform>
            <numerusform>منطقة واحدة</numerusform>
            <numerusform>منطقتان</numerusform>
            <numerusform>%n مناطق</numerusform>
            <numerusform>%n منطقة</numerusform>
            <numerusform>%n منطقة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RPluginRegistry</name>
    <message>
        <source>%1 is a Qt plug-in but offers no %2</source>
        <translation>%1 إضافة Qt لكنها لا تقدّم %2</translation>
    </message>
</context>
<context>
    <name>RProgramFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>expected a program, found &quot;%1&quot;</source>
        <translation>المتوقع برنامج، ووُجد «%1»</translation>
    </message>
    <message>
        <source>expected an area, found &quot;%1&quot;</source>
        <translation>المتوقع منطقة، ووُجد «%1»</translation>
    </message>
    <message>
        <source>no plug-in for the content type &quot;%1&quot;</source>
        <translation>لا توجد إضافة لنوع المحتوى «%1»</translation>
    </message>
    <message>
        <source>the plug-in for &quot;%1&quot; created no node</source>
        <translation>لم تُنشئ إضافة «%1» أي عقدة</translation>
    </message>
    <message>
        <source>the area has no valid &quot;%1&quot;</source>
        <translation>لا تحتوي المنطقة على «%1» صالح</translation>
    </message>
    <message>
        <source>the area rectangle %1,%2 %3x%4 is out of range</source>
        <translation>مستطيل المنطقة %1,%2 %3x%4 خارج النطاق</translation>
    </message>
    <message>
        <source>&lt;%1&gt; without a key</source>
        <translation>&lt;%1&gt; بلا مفتاح</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>عنصر غير معروف &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a content node cannot hold other nodes</source>
        <translation>لا يمكن لعقدة محتوى أن تضم عقدًا أخرى</translation>
    </message>
    <message>
        <source>nothing to save</source>
        <translation>لا شيء للحفظ</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no tree to load into</source>
        <translation>لا توجد شجرة للتحميل فيها</translation>
    </message>
    <message>
        <source>not a program file (line %1, column %2: %3)</source>
        <translation>ليس ملف برنامج (السطر %1، العمود %2: %3)</translation>
    </message>
    <message>
        <source>not a program file (the document is &lt;%1&gt;)</source>
        <translation>ليس ملف برنامج (المستند هو &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>unsupported program file version &quot;%1&quot;</source>
        <translation>إصدار ملف برنامج غير مدعوم «%1»</translation>
    </message>
    <message>
        <source>the area of %1x%2 has more than %3 pixels</source>
        <translation>المنطقة ذات %1x%2 فيها أكثر من %3 بكسل</translation>
    </message>
    <message>
        <source>the program&apos;s screen of %1x%2 is larger than %3 pixels a side or %4 pixels in all</source>
        <translation>شاشة البرنامج %1x%2 أكبر من %3 بكسل في الضلع أو %4 بكسل في المجموع</translation>
    </message>
    <message>
        <source>the program&apos;s areas have more than %1 pixels together</source>
        <translation>مناطق البرنامج فيها معًا أكثر من %1 بكسل</translation>
    </message>
    <message>
        <source>not a program file (line %1: elements nested deeper than %2 levels)</source>
        <translation>ليس ملف برنامج (السطر %1: عناصر متداخلة أعمق من %2 مستوى)</translation>
    </message>
    <message>
        <source>the area size %1x%2 is out of range: 1 to %3 pixels a side</source>
        <translation>حجم المنطقة %1x%2 خارج النطاق: من 1 إلى %3 بكسل لكل ضلع</translation>
    </message>
</context>
<context>
    <name>RenderCommand</name>
    <message>
        <source>cannot save the program to %1: %2</source>
        <translation>يتعذر حفظ البرنامج في %1: %2</translation>
    </message>
    <message>
        <source>the program plays %1 s; rendering the first %2 s (choose with --seconds)</source>
        <translation>مدة البرنامج %1 ث؛ سيُعرض أول %2 ث فقط (اختر المدة بـ --seconds)</translation>
    </message>
    <message>
        <source>nothing to play: no item has a play duration</source>
        <translation>لا شيء للتشغيل: لا يملك أي عنصر مدة تشغيل</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frames of %2x%3</source>
        <translation>
            <numerusform>%1: لا إطارات بحجم %2x%3</numerusform>
            <numerusform>%1: إطار واحد بحجم %2x%3</numerusform>
            <numerusform>%1: إطاران بحجم %2x%3</numerusform>
            <numerusform>%1: %n إطارات بحجم %2x%3</numerusform>
            <numerusform>%1: %n إطارًا بحجم %2x%3</numerusform>
            <numerusform>%1: %n إطار بحجم %2x%3</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1x%2 at %3x, LED dots)</source>
        <translation> (%1x%2 بتكبير %3x، نقاط LED)</translation>
    </message>
    <message>
        <source> (%1x%2 at %3x)</source>
        <translation> (%1x%2 بتكبير %3x)</translation>
    </message>
    <message>
        <source>, %1 s</source>
        <translation>، %1 ث</translation>
    </message>
    <message>
        <source>interrupted, %1 not written</source>
        <translation>قُطع التنفيذ، ولم يُكتب %1</translation>
    </message>
    <message>
        <source>cannot make a working directory in %1: %2</source>
        <translation>يتعذر إنشاء مجلد عمل في %1: %2</translation>
    </message>
    <message>
        <source>the Animation plug-in was not found in %1</source>
        <translation>لم يُعثر على إضافة Animation في %1</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the directories searched</comment>
        <translation> أو </translation>
    </message>
    <message>
        <source>the Animation plug-in does not name its effects and neon backgrounds</source>
        <translation>لا تسمّي إضافة Animation تأثيراتها وخلفيات النيون</translation>
    </message>
    <message>
        <source>the program file %1 holds no program</source>
        <translation>لا يحتوي ملف البرامج %1 على أي برنامج</translation>
    </message>
    <message>
        <source> at %1 points</source>
        <translation> بحجم %1 نقطة</translation>
    </message>
    <message>
        <source>the text scrolls as one line%1, the largest size that fits the area&apos;s height</source>
        <translation>يتحرك النص في سطر واحد%1، وهو أكبر حجم يتسع لارتفاع المنطقة</translation>
    </message>
    <message>
        <source>the letters scroll in one column%1, the largest size whose widest letter fits the area&apos;s width</source>
        <translation>تتحرك الحروف في عمود واحد%1، وهو أكبر حجم يتسع فيه أعرض حرف لعرض المنطقة</translation>
    </message>
    <message>
        <source>the text plays on 1 page%1</source>
        <translation>يُعرض النص في صفحة واحدة%1</translation>
    </message>
    <message numerus="yes">
        <source>the text plays on %n pages%1</source>
        <translation>
            <numerusform>يُعرض النص في %n صفحة%1</numerusform>
            <numerusform>يُعرض النص في صفحة واحدة%1</numerusform>
            <numerusform>يُعرض النص في صفحتين%1</numerusform>
            <numerusform>يُعرض النص في %n صفحات%1</numerusform>
            <numerusform>يُعرض النص في %n صفحة%1</numerusform>
            <numerusform>يُعرض النص في %n صفحة%1</numerusform>
        </translation>
    </message>
    <message>
        <source>, the largest size that fits the area with room for the effect&apos;s motion</source>
        <translation>، وهو أكبر حجم يتسع للمنطقة مع ترك مجال لحركة التأثير</translation>
    </message>
    <message>
        <source>, a size whose line fits the area&apos;s height (one page would need less than %1 points)</source>
        <translation>، وهو حجم يتسع سطره لارتفاع المنطقة (تحتاج الصفحة الواحدة إلى أقل من %1 نقطة)</translation>
    </message>
    <message>
        <source>; the pages break at &quot;%1&quot;</source>
        <translation>؛ تنقسم الصفحات عند «%1»</translation>
    </message>
    <message>
        <source>--zoom %1: the output would be %2x%3 pixels, at most %4 on a side</source>
        <translation>--zoom %1: سيكون الإخراج %2x%3 بكسل، والحد الأقصى %4 لكل ضلع</translation>
    </message>
    <message>
        <source>--led-look: %1x%2 pixels are too many for dots, which need a zoom of %3 and at most %4 pixels on a side</source>
        <translation>--led-look: عدد البكسلات %1x%2 أكبر من أن يُرسم نقاطًا، إذ تحتاج النقاط إلى تكبير %3 وإلى %4 بكسل على الأكثر لكل ضلع</translation>
    </message>
    <message>
        <source>at --zoom %1 colour edges blur in a video, which keeps one colour for every 2x2 pixels; an even zoom keeps them sharp</source>
        <translation>مع --zoom %1 تتشوش حواف الألوان في الفيديو، لأنه يحتفظ بلون واحد لكل 2x2 بكسل؛ والتكبير الزوجي يبقيها حادة</translation>
    </message>
    <message>
        <source>at --zoom %1 the LED dots come out pale in a video, which keeps one colour for every 2x2 pixels; --zoom %2 or more keeps their colour</source>
        <translation>مع --zoom %1 تظهر نقاط LED باهتة في الفيديو، لأنه يحتفظ بلون واحد لكل 2x2 بكسل؛ أما --zoom %2 أو أكثر فيحفظ ألوانها</translation>
    </message>
    <message>
        <source>cannot create the export directory %1</source>
        <translation>يتعذر إنشاء مجلد التصدير %1</translation>
    </message>
    <message>
        <source>the export of %1 into %2 failed</source>
        <translation>فشل تصدير %1 إلى %2</translation>
    </message>
    <message>
        <source>warning: %1: &quot;%2&quot; is %3, outside %4 to %5; it plays as stored</source>
        <translation>تحذير: %1: قيمة «%2» هي %3، خارج المدى من %4 إلى %5؛ ويُشغَّل كما هو محفوظ</translation>
    </message>
    <message>
        <source>Entrance effects (--effect):</source>
        <translation>تأثيرات الدخول (--effect):</translation>
    </message>
    <message>
        <source>Continuous motions (--continuous):</source>
        <translation>الحركات المستمرة (--continuous):</translation>
    </message>
    <message>
        <source>Neon backgrounds (--neon):</source>
        <translation>خلفيات النيون (--neon):</translation>
    </message>
    <message>
        <source>rendering %1 s, the program&apos;s first full play (--seconds chooses another length)</source>
        <translation>سيُعرض %1 ث، أول تشغيل كامل للبرنامج (اختر مدة أخرى بـ --seconds)</translation>
    </message>
</context>
<context>
    <name>Ro::DrawNeonBg</name>
    <message>
        <source>%1x%2 pixels are more than %3</source>
        <translation>%1x%2 بكسل أكثر من %3</translation>
    </message>
    <message>
        <source>%1: the neon GIF &apos;%2&apos; cannot be read (%3); it plays without the neon background</source>
        <translation>%1: تعذّرت قراءة صورة النيون GIF «%2» (%3)؛ يُعرض بلا خلفية النيون</translation>
    </message>
</context>
<context>
    <name>SceneBuilder</name>
    <message>
        <source>the plug-in did not add an item</source>
        <translation>لم تُضف الإضافة أي عنصر</translation>
    </message>
    <message>
        <source>the plug-in has no property panel</source>
        <translation>لا تملك الإضافة لوحة خصائص</translation>
    </message>
    <message>
        <source>nothing to play: the text is empty</source>
        <translation>لا شيء للتشغيل: النص فارغ</translation>
    </message>
    <message>
        <source>the panel&apos;s font box has no family &apos;%1&apos;</source>
        <translation>لا يحتوي مربع الخطوط في اللوحة على العائلة «%1»</translation>
    </message>
    <message>
        <source>the plug-in does not set up its items for programs (interface version %1)</source>
        <translation>لا تُعِدّ الإضافة عناصرها للبرامج (إصدار الواجهة %1)</translation>
    </message>
    <message>
        <source>the plug-in refused the setting %1</source>
        <translation>رفضت الإضافة الإعداد %1</translation>
    </message>
</context>
<context>
    <name>SignPlayback</name>
    <message>
        <source>The sign %1 does not fit the screen: %2</source>
        <translation>اللافتة %1 لا تطابق الشاشة: %2</translation>
    </message>
    <message>
        <source>The sign %1 names no target to send to (Sign &gt; Define Signs…)</source>
        <translation>اللافتة %1 لا تذكر أي هدف للإرسال (لافتة &gt; تعريف اللافتات…)</translation>
    </message>
    <message>
        <source>The sign %1 is not played: %2</source>
        <translation>لا يتم التشغيل على اللافتة %1: %2</translation>
    </message>
    <message>
        <source>On sign %1: %2</source>
        <translation>على اللافتة %1: %2</translation>
    </message>
    <message>
        <source>On sign %1: %2, %3 frames/s, send errors: %4</source>
        <translation>على اللافتة %1: %2، %3 إطار/ث، أخطاء الإرسال: %4</translation>
    </message>
</context>
<context>
    <name>SignProfileDialog</name>
    <message>
        <source>Signs</source>
        <translation>اللافتات</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>One a line: ddp://HOST[:PORT], e131://HOST[:PORT]/UNIVERSE, artnet://HOST[:PORT]/PORTADDRESS</source>
        <translation>واحد في كل سطر: ddp://المضيف[:المنفذ]، e131://المضيف[:المنفذ]/الكون، artnet://المضيف[:المنفذ]/عنوان_المنفذ</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>صفوف</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>أعمدة</translation>
    </message>
    <message>
        <source>Serpentine</source>
        <translation>متعرج</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>الا&amp;سم:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>ال&amp;حجم:</translation>
    </message>
    <message>
        <source>&amp;Targets:</source>
        <translation>الأ&amp;هداف:</translation>
    </message>
    <message>
        <source>&amp;Wiring:</source>
        <translation>الت&amp;وصيل:</translation>
    </message>
    <message>
        <source>&amp;Panels:</source>
        <translation>الأ&amp;لواح:</translation>
    </message>
    <message>
        <source>&amp;Colour order:</source>
        <translation>&amp;ترتيب الألوان:</translation>
    </message>
    <message>
        <source>Pixels per &amp;universe:</source>
        <translation>بكسلات لكل &amp;كون:</translation>
    </message>
    <message>
        <source>Start universe:</source>
        <translation>الكون الأول:</translation>
    </message>
    <message>
        <source>&amp;Gamma:</source>
        <translation>&amp;جاما:</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>ال&amp;سطوع:</translation>
    </message>
    <message>
        <source>Max. current:</source>
        <translation>أقصى تيار:</translation>
    </message>
    <message>
        <source>Current per channel:</source>
        <translation>التيار لكل قناة:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Test Pattern</source>
        <translation>&amp;نمط الاختبار</translation>
    </message>
    <message>
        <source>Light the corners and run a dot along the wiring on the sign for a few seconds</source>
        <translation>إضاءة زوايا اللافتة وتحريك نقطة على طول التوصيل لبضع ثوانٍ</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>مرفوض: %1</translation>
    </message>
    <message>
        <source>Refused: a sign&apos;s name is letters, digits, &apos;-&apos;, &apos;_&apos; and &apos;.&apos;, not starting with &apos;.&apos;</source>
        <translation>مرفوض: اسم اللافتة حروف وأرقام و&apos;-&apos; و&apos;_&apos; و&apos;.&apos;، ولا يبدأ بـ &apos;.&apos;</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>حُفظت باسم %1</translation>
    </message>
    <message>
        <source>Delete Sign</source>
        <translation>حذف اللافتة</translation>
    </message>
    <message>
        <source>Delete the sign %1?</source>
        <translation>حذف اللافتة %1؟</translation>
    </message>
    <message>
        <source>Cannot delete %1</source>
        <translation>تعذر حذف %1</translation>
    </message>
    <message>
        <source>Refused: the sign names no target to send to</source>
        <translation>مرفوض: اللافتة لا تذكر أي هدف للإرسال</translation>
    </message>
    <message>
        <source>S&amp;top Test</source>
        <translation>إي&amp;قاف الاختبار</translation>
    </message>
    <message>
        <source>Sending the test pattern to %1</source>
        <translation>جارٍ إرسال نمط الاختبار إلى %1</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>%1: a video is named .mp4 or .webm</source>
        <translation>%1: يكون امتداد الفيديو .mp4 أو .webm</translation>
    </message>
    <message>
        <source>an empty picture</source>
        <translation>صورة فارغة</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s libraries here cannot write %1 files</source>
        <translation>لا تستطيع مكتبات FFmpeg هنا كتابة ملفات %1</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s libraries here have no %1 encoder (%2)</source>
        <translation>لا تملك مكتبات FFmpeg هنا مرمّز %1 (%2)</translation>
    </message>
    <message>
        <source>out of memory for the video encoder</source>
        <translation>لا توجد ذاكرة كافية لمرمّز الفيديو</translation>
    </message>
    <message>
        <source>cannot start the %1 encoder: %2</source>
        <translation>يتعذر تشغيل مرمّز %1: %2</translation>
    </message>
    <message>
        <source>a frame of %1x%2 in a video of %3x%4</source>
        <translation>إطار بحجم %1x%2 في فيديو بحجم %3x%4</translation>
    </message>
    <message>
        <source>cannot encode a frame: %1</source>
        <translation>يتعذر ترميز إطار: %1</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>لا توجد إطارات</translation>
    </message>
</context>
<context>
    <name>WebpWriter</name>
    <message>
        <source>a WebP picture is 1 to %1 pixels on each side, not %2x%3</source>
        <translation>تكون صورة WebP من 1 إلى %1 بكسل لكل ضلع، لا %2x%3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>the WebP library does not match the one this program was built with</source>
        <translation>لا تطابق مكتبة WebP المكتبة التي بُني بها هذا البرنامج</translation>
    </message>
    <message>
        <source>out of memory for the WebP encoder</source>
        <translation>لا توجد ذاكرة كافية لمرمّز WebP</translation>
    </message>
    <message>
        <source>a frame of %1x%2 in a WebP of %3x%4</source>
        <translation>إطار بحجم %1x%2 في WebP بحجم %3x%4</translation>
    </message>
    <message>
        <source>cannot encode frame %1: %2</source>
        <translation>يتعذر ترميز الإطار %1: %2</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>لا توجد إطارات</translation>
    </message>
    <message>
        <source>cannot assemble the animation: %1</source>
        <translation>يتعذر تجميع الحركة: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit and play LED screen programs.</source>
        <translation>تحرير برامج شاشات LED وتشغيلها.</translation>
    </message>
    <message>
        <source>Program file to open.</source>
        <translation>ملف البرنامج المراد فتحه.</translation>
    </message>
    <message>
        <source>Save a picture of the window to &lt;png&gt; and quit; no dialog waits for an answer: a failure is told on stderr (exit status 2).</source>
        <translation>حفظ صورة للنافذة في &lt;png&gt; ثم الخروج؛ لا ينتظر أي مربع حوار ردًا: يُبلَّغ عن الإخفاق على stderr (حالة الخروج 2).</translation>
    </message>
    <message>
        <source>Wait &lt;ms&gt; before the picture (default 2000).</source>
        <translation>الانتظار &lt;ms&gt; مللي ثانية قبل الصورة (الافتراضي 2000).</translation>
    </message>
    <message>
        <source>Show the texts in language &lt;code&gt;: %1 (default: the system&apos;s language, English where there is no translation for it).</source>
        <translation>عرض النصوص باللغة &lt;code&gt;: %1 (الافتراضي: لغة النظام، أو الإنجليزية إن لم تتوفر ترجمة لها).</translation>
    </message>
    <message>
        <source>no content plug-in found in %1</source>
        <translation>لم يُعثر على أي إضافة محتوى في %1</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the directories searched</comment>
        <translation> أو </translation>
    </message>
    <message>
        <source>cannot write the picture %1</source>
        <translation>تتعذر كتابة الصورة %1</translation>
    </message>
    <message>
        <source>Show the libraries&apos; diagnostic messages.</source>
        <translation>عرض رسائل التشخيص الصادرة عن المكتبات.</translation>
    </message>
</context>
</TS>
