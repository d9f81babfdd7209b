<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AreaDialog</name>
    <message>
        <source> px</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>预设(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>大小(&amp;S):</translation>
    </message>
    <message>
        <source>P&amp;osition:</source>
        <translation>位置(&amp;O):</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Start a new document with one program</source>
        <translation>新建一个包含一个节目的文档</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>Open a program file</source>
        <translation>打开节目文件</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the document</source>
        <translation>保存文档</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>Save the document under another name</source>
        <translation>以其他名称保存文档</translation>
    </message>
    <message>
        <source>Export &amp;Item…</source>
        <translation>导出项目(&amp;I)…</translation>
    </message>
    <message>
        <source>Write the selected item&apos;s files for the display controller</source>
        <translation>为显示控制器写出所选项目的文件</translation>
    </message>
    <message>
        <source>&amp;Export Program…</source>
        <translation>导出节目(&amp;E)…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Write the files of every item of the program for the display controller</source>
        <translation>为显示控制器写出节目中所有项目的文件</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Add &amp;Program</source>
        <translation>添加节目(&amp;P)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Add a program with one full-screen area</source>
        <translation>添加一个带全屏区域的节目</translation>
    </message>
    <message>
        <source>Add &amp;Area…</source>
        <translation>添加区域(&amp;A)…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Add an area of the screen to the program</source>
        <translation>向节目添加一个屏幕区域</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>添加%1</translation>
    </message>
    <message>
        <source>Add an item of type %1 to the selected area</source>
        <translation>向所选区域添加一个%1类型的项目</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Area P&amp;roperties…</source>
        <translation>区域属性(&amp;R)…</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>重命名(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>适应窗口(&amp;F)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;LED Dots</source>
        <translation>LED 圆点(&amp;L)</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Show the screen as round LED dots</source>
        <translation>以圆形 LED 点显示屏幕</translation>
    </message>
    <message>
        <source>&amp;About Animation Editor</source>
        <translation>关于 Animation Editor(&amp;A)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>&amp;Define Signs…</source>
        <translation>定义标牌(&amp;D)…</translation>
    </message>
    <message>
        <source>Make, change and delete the profiles of real signs</source>
        <translation>创建、修改和删除真实标牌的配置</translation>
    </message>
    <message>
        <source>Play on &amp;Sign</source>
        <translation>在标牌上播放(&amp;S)</translation>
    </message>
    <message>
        <source>Send what the screen plays to the chosen sign, live</source>
        <translation>将屏幕播放的内容实时发送到所选标牌</translation>
    </message>
    <message>
        <source>&amp;Choose Sign</source>
        <translation>选择标牌(&amp;C)</translation>
    </message>
    <message>
        <source>Si&amp;gn</source>
        <translation>标牌(&amp;G)</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Main</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Export Item</source>
        <translation>导出项目</translation>
    </message>
    <message>
        <source>Export Program</source>
        <translation>导出节目</translation>
    </message>
    <message>
        <source>Hello LED!</source>
        <translation>你好 LED！</translation>
    </message>
    <message>
        <source>Plug-ins</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>No content plug-in could be loaded, so no items can be added.</source>
        <translation>无法加载任何内容插件，因此不能添加项目。</translation>
    </message>
    <message>
        <source>Some plug-ins could not be loaded.</source>
        <translation>部分插件无法加载。</translation>
    </message>
    <message>
        <source>Plug-ins are looked for in:
%1</source>
        <translation>插件的查找位置：
%1</translation>
    </message>
    <message>
        <source>Add Area</source>
        <translation>添加区域</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>区域属性</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Remove “%1” and everything in it?</source>
        <translation>删除“%1”及其中的所有内容？</translation>
    </message>
    <message>
        <source>About Animation Editor</source>
        <translation>关于 Animation Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Animation Editor %1&lt;/h3&gt;&lt;p&gt;Builds programs for LED screens from content plug-ins and plays them as the screen would.&lt;/p&gt;&lt;p&gt;Plug-ins: %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Animation Editor %1&lt;/h3&gt;&lt;p&gt;用内容插件制作 LED 屏幕节目，并按屏幕的方式播放。&lt;/p&gt;&lt;p&gt;插件：%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1[*] — Animation Editor</source>
        <translation>%1[*] — Animation Editor</translation>
    </message>
    <message>
        <source>Plays %1 s</source>
        <translation>播放 %1 秒</translation>
    </message>
    <message>
        <source>Text fitted at %1 points: the largest size for one page</source>
        <translation>文字已调整为 %1 磅：单页可容纳的最大字号</translation>
    </message>
    <message>
        <source>Text fitted at %1 points: the line fits the area&apos;s height</source>
        <translation>文字已调整为 %1 磅：文字行适合区域高度</translation>
    </message>
    <message>
        <source>Scrolls as one line</source>
        <translation>单行滚动</translation>
    </message>
    <message>
        <source>Scrolls in one column</source>
        <translation>单列滚动</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 页</translation>
    </message>
    <message>
        <source>The pages break at: %1</source>
        <translation>分页位置：%1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Item finished</source>
        <translation>项目已播完</translation>
    </message>
    <message>
        <source>Item playing</source>
        <translation>项目播放中</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>没有可播放的内容</translation>
    </message>
    <message>
        <source>Item waiting</source>
        <translation>项目等待中</translation>
    </message>
    <message>
        <source>%1  ·  %2 × %3</source>
        <translation>%1  ·  %2 × %3</translation>
    </message>
    <message>
        <source>No program</source>
        <translation>无节目</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3×</source>
        <translation>%1 × %2 像素 · %3×</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n 页</numerusform>
        </translation>
    </message>
    <message>
        <source>No signs yet: Define Signs…</source>
        <translation>还没有标牌：定义标牌…</translation>
    </message>
    <message>
        <source>Choose a sign first (Sign &gt; Choose Sign)</source>
        <translation>请先选择标牌（标牌 &gt; 选择标牌）</translation>
    </message>
</context>
<context>
    <name>ExportReportDialog</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>(no files)</source>
        <translation>（无文件）</translation>
    </message>
    <message>
        <source>One file exported to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>已导出 1 个文件到 &lt;b&gt;%1&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Missing after the export: %1.</source>
        <translation>导出后缺失：%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n files exported to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>已导出 %n 个文件到 &lt;b&gt;%1&lt;/b&gt;。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Programs (*.%1);;XML files (*.xml);;All files (*)</source>
        <translation>节目 (*.%1);;XML 文件 (*.xml);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>打开节目</translation>
    </message>
    <message>
        <source>The program “%1” could not be opened.</source>
        <translation>无法打开节目“%1”。</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>保存节目</translation>
    </message>
    <message>
        <source>The program could not be saved as “%1”.</source>
        <translation>无法将节目保存为“%1”。</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Save Program As</source>
        <translation>节目另存为</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>“%1” has changes that are not saved.</source>
        <translation>“%1”有尚未保存的更改。</translation>
    </message>
    <message>
        <source>There are no items to export.</source>
        <translation>没有可导出的项目。</translation>
    </message>
    <message>
        <source>Nothing was exported: the directory “%1” cannot be written to.</source>
        <translation>未导出任何内容：无法写入目录“%1”。</translation>
    </message>
</context>
<context>
    <name>FrameSink</name>
    <message>
        <source>%1: a PNG pattern takes one frame number (%d or %04d) in the file name</source>
        <translation>%1：PNG 文件名模式中只能有一个帧编号（%d 或 %04d）</translation>
    </message>
    <message>
        <source>%1: frame patterns write PNG files, name them .png</source>
        <translation>%1：帧模式写出的是 PNG 文件，请以 .png 命名</translation>
    </message>
    <message>
        <source>%1: PNG frames need a directory (DIR/) or a pattern with %04d</source>
        <translation>%1：PNG 帧需要一个目录（DIR/）或带 %04d 的模式</translation>
    </message>
    <message>
        <source>%1: cannot tell the output format; use FILE.gif, FILE.webp, FILE.mp4, FILE.webm, DIR/ or NAME_%04d.png</source>
        <translation>%1：无法判断输出格式；请使用 FILE.gif、FILE.webp、FILE.mp4、FILE.webm、DIR/ 或 NAME_%04d.png</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>无法创建目录 %1：%2</translation>
    </message>
</context>
<context>
    <name>NameCatalog</name>
    <message>
        <source>Letters enter one by one at the right edge and slide left into place.</source>
        <translation>文字从右边缘逐个进入，向左滑到原位。</translation>
    </message>
    <message>
        <source>Letters enter one by one at the left edge, last letter first, and slide right into place; the text ends at the right edge.</source>
        <translation>文字从左边缘逐个进入（最后一个字先入），向右滑到原位；文字止于右边缘。</translation>
    </message>
    <message>
        <source>Letters rise one by one from below the bottom edge into place, left to right.</source>
        <translation>文字从下边缘以下逐个升到原位，从左到右。</translation>
    </message>
    <message>
        <source>Letters drop one by one from the top edge into place, left to right.</source>
        <translation>文字从上边缘逐个落到原位，从左到右。</translation>
    </message>
    <message>
        <source>Letters appear one by one from left to right, as if typed.</source>
        <translation>文字从左到右逐个出现，如同打字。</translation>
    </message>
    <message>
        <source>The whole line bobs up and down on a wave that runs along it from left to right.</source>
        <translation>整行文字随一道从左向右传递的波浪上下起伏。</translation>
    </message>
    <message>
        <source>All letters sway left and right together, leaning as they swing.</source>
        <translation>所有文字一起左右摇摆，摆动时随之倾斜。</translation>
    </message>
    <message>
        <source>All letters pulse larger and back twice, growing up and to the right.</source>
        <translation>所有文字放大再复原两次，向上和向右扩展。</translation>
    </message>
    <message>
        <source>All letters jitter in place for a moment, then stand still.</source>
        <translation>所有文字在原地抖动片刻，然后静止。</translation>
    </message>
    <message>
        <source>Letters grow one by one from nothing to full size, left to right.</source>
        <translation>文字从无到完整大小逐个放大，从左到右。</translation>
    </message>
    <message>
        <source>Letters appear one by one at double size and shrink into place, left to right.</source>
        <translation>文字以两倍大小逐个出现，再缩小到原位，从左到右。</translation>
    </message>
    <message>
        <source>All letters spin one full turn clockwise about their centres.</source>
        <translation>所有文字绕各自中心顺时针旋转一整圈。</translation>
    </message>
    <message>
        <source>The line rolls in from the right edge and moves left into place, its letters turning anticlockwise.</source>
        <translation>整行从右边缘滚入并向左移到原位，文字逆时针旋转。</translation>
    </message>
    <message>
        <source>All letters swing one full turn clockwise about the middle of their baseline.</source>
        <translation>所有文字绕基线中点顺时针旋转一整圈。</translation>
    </message>
    <message>
        <source>Letters flip over their baseline from upside down to upright, one after another from left to right.</source>
        <translation>文字沿基线从倒立翻转为正立，从左到右依次进行。</translation>
    </message>
    <message>
        <source>Letters stretch upwards from their baseline and shrink back, in a ripple running along the line from left to right.</source>
        <translation>文字从基线向上拉伸再收回，像波纹一样从左到右依次传过整行。</translation>
    </message>
    <message>
        <source>Letters drop one after another from the top edge and land in place, left to right.</source>
        <translation>文字从上边缘依次落下并停在原位，从左到右。</translation>
    </message>
    <message>
        <source>Letters fall tilted from the top edge one after another, bounce once and land upright.</source>
        <translation>文字从上边缘倾斜着依次落下，弹跳一次后端正落定。</translation>
    </message>
    <message>
        <source>Letters fly in one after another from the top right corner, down and left into place, widening as they go.</source>
        <translation>文字从右上角依次飞入，向左下移到原位，途中逐渐变宽。</translation>
    </message>
    <message>
        <source>Letters appear one by one from left to right, each squashed flat by a hopping frog.</source>
        <translation>文字从左到右逐个出现，每个都被跳跃的青蛙压扁。</translation>
    </message>
    <message>
        <source>The whole line shows while a frog hops along it from left to right, squashing each letter in turn.</source>
        <translation>整行文字显示时，一只青蛙从左到右跳过，依次压扁每个字。</translation>
    </message>
    <message>
        <source>All letters widen together from nothing to full width, growing to the right.</source>
        <translation>所有文字一起从无展开到完整宽度，向右伸展。</translation>
    </message>
    <message>
        <source>Letters slide in one after another from the top right corner, down and left into place.</source>
        <translation>文字从右上角依次滑入，向左下移到原位。</translation>
    </message>
    <message>
        <source>Letters climb in steps from the bottom edge upwards and drop back, each a step ahead of the letter before it, then stand still.</source>
        <translation>文字从下边缘逐级向上爬升再落回，每个字都比前一个领先一级，然后静止。</translation>
    </message>
    <message>
        <source>Letters grow in pairs from both ends of the line towards the middle; this plays twice.</source>
        <translation>文字从行的两端成对向中间逐个放大；播放两遍。</translation>
    </message>
    <message>
        <source>The line turns once about an upright axis through its middle, reading backwards halfway round.</source>
        <translation>整行绕穿过中点的竖直轴旋转一圈，转到一半时呈镜像。</translation>
    </message>
    <message>
        <source>Letters gather in from a wide spread towards the middle, each folding flat and opening again.</source>
        <translation>文字从四散的位置向中间聚拢，每个字先折平再展开。</translation>
    </message>
    <message>
        <source>Letters gather in from a wide spread towards the middle, each spinning one turn anticlockwise.</source>
        <translation>文字从四散的位置向中间聚拢，每个字逆时针旋转一圈。</translation>
    </message>
    <message>
        <source>The whole line grows from nothing about its middle and pulses three times before it stands still.</source>
        <translation>整行文字以中点为中心从无放大，跳动三次后静止。</translation>
    </message>
    <message>
        <source>All letters rock from side to side on their bottom corners.</source>
        <translation>所有文字以底角为支点左右晃动。</translation>
    </message>
    <message>
        <source>The text scrolls from right to left without end, entering at the right edge.</source>
        <translation>文字从右向左无限滚动，从右边缘进入。</translation>
    </message>
    <message>
        <source>The text scrolls from left to right without end, entering at the left edge.</source>
        <translation>文字从左向右无限滚动，从左边缘进入。</translation>
    </message>
    <message>
        <source>The letters, stacked in one column, scroll upwards without end, entering at the bottom edge.</source>
        <translation>文字竖排成一列，无限向上滚动，从下边缘进入。</translation>
    </message>
    <message>
        <source>The letters, stacked in one column, scroll downwards without end, entering at the top edge.</source>
        <translation>文字竖排成一列，无限向下滚动，从上边缘进入。</translation>
    </message>
    <message>
        <source>effect %1 is out of range (%2..%3)</source>
        <translation>效果 %1 超出范围（%2..%3）</translation>
    </message>
    <message>
        <source>empty effect name</source>
        <translation>效果名称为空</translation>
    </message>
    <message>
        <source>unknown effect &apos;%1&apos;</source>
        <translation>未知效果“%1”</translation>
    </message>
    <message>
        <source>ambiguous effect &apos;%1&apos;: %2</source>
        <translation>效果“%1”有歧义：%2</translation>
    </message>
    <message>
        <source>continuous motion %1 is out of range (%2..%3)</source>
        <translation>连续移动 %1 超出范围（%2..%3）</translation>
    </message>
    <message>
        <source>empty continuous motion name</source>
        <translation>连续移动名称为空</translation>
    </message>
    <message>
        <source>unknown continuous motion &apos;%1&apos;</source>
        <translation>未知连续移动“%1”</translation>
    </message>
    <message>
        <source>ambiguous continuous motion &apos;%1&apos;: %2</source>
        <translation>连续移动“%1”有歧义：%2</translation>
    </message>
    <message>
        <source>neon background %1 is out of range (%2..%3)</source>
        <translation>霓虹背景 %1 超出范围（%2..%3）</translation>
    </message>
    <message>
        <source>empty neon background name</source>
        <translation>霓虹背景名称为空</translation>
    </message>
    <message>
        <source>unknown neon background &apos;%1&apos;</source>
        <translation>未知霓虹背景“%1”</translation>
    </message>
    <message>
        <source>ambiguous neon background &apos;%1&apos;: %2</source>
        <translation>霓虹背景“%1”有歧义：%2</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>--%1: expected a whole number from %2 to %3, got %4</source>
        <translation>--%1：应为 %2 到 %3 之间的整数，实际为 %4</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>意外的参数 %1</translation>
    </message>
    <message>
        <source>--program: empty file name</source>
        <translation>--program：文件名为空</translation>
    </message>
    <message>
        <source>--save-program: empty file name</source>
        <translation>--save-program：文件名为空</translation>
    </message>
    <message>
        <source>--export: empty directory name</source>
        <translation>--export：目录名为空</translation>
    </message>
    <message>
        <source>--out: empty path</source>
        <translation>--out：路径为空</translation>
    </message>
    <message>
        <source>--text and --html exclude each other</source>
        <translation>--text 与 --html 不能同时使用</translation>
    </message>
    <message>
        <source>--%1 needs --text or --html</source>
        <translation>--%1 需要 --text 或 --html</translation>
    </message>
    <message>
        <source>--program plays a saved program: --text and --html do not apply</source>
        <translation>--program 播放已保存的节目：--text 与 --html 不适用</translation>
    </message>
    <message>
        <source>--program plays a saved program: --area does not apply</source>
        <translation>--program 播放已保存的节目：--area 不适用</translation>
    </message>
    <message>
        <source>--area: expected WIDTHxHEIGHT, each 1 to %1 pixels, got %2</source>
        <translation>--area：应为 宽x高，各为 1 到 %1 像素，实际为 %2</translation>
    </message>
    <message>
        <source>--frames and --seconds exclude each other</source>
        <translation>--frames 与 --seconds 不能同时使用</translation>
    </message>
    <message>
        <source>--seconds: expected a duration above 0 and up to %1 seconds, got %2</source>
        <translation>--seconds：应为大于 0 且不超过 %1 秒的时长，实际为 %2</translation>
    </message>
    <message>
        <source>--led-look draws its dots from --zoom %1 on, got --zoom %2</source>
        <translation>--led-look 需要 --zoom %1 或以上才能绘制圆点，实际为 --zoom %2</translation>
    </message>
    <message>
        <source>--text: the text is empty</source>
        <translation>--text：文字为空</translation>
    </message>
    <message numerus="yes">
        <source>--text: %n characters, the editor keeps at most %1</source>
        <translation>
            <numerusform>--text：%n 个字符，编辑器最多保留 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>--html: the text is empty</source>
        <translation>--html：文字为空</translation>
    </message>
    <message>
        <source>--font: no font family %1 on this system</source>
        <translation>--font：本系统中没有字体族 %1</translation>
    </message>
    <message>
        <source>--color: unknown colour %1 (a name such as yellow, or #rrggbb)</source>
        <translation>--color：未知颜色 %1（可用 yellow 这样的名称，或 #rrggbb）</translation>
    </message>
    <message>
        <source>--effect and --continuous exclude each other</source>
        <translation>--effect 与 --continuous 不能同时使用</translation>
    </message>
    <message>
        <source>--speed: expected one of %1, got %2</source>
        <translation>--speed：应为 %1 之一，实际为 %2</translation>
    </message>
    <message>
        <source>--hold: expected seconds from 0 to 100, got %1</source>
        <translation>--hold：应为 0 到 100 秒，实际为 %1</translation>
    </message>
    <message>
        <source>--neon and --no-neon exclude each other</source>
        <translation>--neon 与 --no-neon 不能同时使用</translation>
    </message>
    <message>
        <source>--gradient, --picture and --plain exclude each other</source>
        <translation>--gradient、--picture 与 --plain 只能选一个</translation>
    </message>
    <message>
        <source>--gradient: expected linear, circular or verbatim, got %1</source>
        <translation>--gradient：应为 linear、circular 或 verbatim，实际为 %1</translation>
    </message>
    <message>
        <source>--picture: the built-in pictures are 1 to 4, got %1</source>
        <translation>--picture：内置图片为 1 到 4，实际为 %1</translation>
    </message>
    <message>
        <source>--picture: cannot read %1</source>
        <translation>--picture：无法读取 %1</translation>
    </message>
    <message>
        <source>--picture: %1 is not a picture this program can read (%2)</source>
        <translation>--picture：%1 不是本程序能读取的图片（%2）</translation>
    </message>
    <message>
        <source>Usage: animtext-render [options]
Plays Animation items of an LED screen program and writes the frames as an animated GIF or
WebP, a video, or PNG files. Without options it renders a demo program to out/demo.gif.
</source>
        <translation>用法：animtext-render [选项]
播放 LED 屏幕节目中的 Animation 项目，并将各帧写成动画 GIF 或 WebP、视频或 PNG
文件。不带选项时，渲染一个演示节目到 out/demo.gif。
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
        <translation>运动
  -e, --effect EFFECT    入场效果：0 到 29 或其名称（默认 5，wave）；名称不区分
                         大小写、空格和标点，只要开头唯一即可（“word”即“Word for
                         word output”）；--list-effects 说明每种效果的样子
      --continuous DIR   改用连续移动：left、right、up、down 或 0 到 3
                         （文本末尾的空格可分隔滚动字幕的各次循环）
      --speed SPEED      1/5、1/4、1/3、1/2、1、2、3、4 或 5（默认 1）
      --hold SECONDS     文字完整显示后停留的时间，0 到 100，步长 0.1（默认 5）
      --times COUNT      项目播放的次数，1 到 99（默认 1）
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
        <translation>节目
  -a, --area WxH         区域大小（像素，默认 256x64）：每边最多 16384，
                         总共最多 16777216 像素
  -p, --program FILE     改为播放已保存的节目文件（其第一个节目，所有区域在一个
                         窗口中）
      --save-program FILE  保存由选项生成的节目
      --export DIR       将每个项目供显示控制器使用的文件导出到 DIR 并列出
      --print-duration   输出每个项目、区域以及节目的播放时长
      --list-effects     列出入场效果和连续移动，并说明各自的样子
      --list-neon        列出霓虹背景
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success; 2 after a bad argument or a failure, 130 after Ctrl-C, and then
nothing is left half-written.
</source>
        <translation>退出状态：成功时为 0；参数错误或失败后为 2，按 Ctrl+C 后为 130，此时不会留下写了
一半的文件。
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
        <translation>语言
      --lang CODE        文字的语言，可选
                         %1
                         （默认为系统语言；没有该语言的翻译时使用英语）；
                         --effect、--continuous 和 --neon 接受英文名称和该语言的
                         名称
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
        <translation>输出
  -o, --out PATH         FILE.gif：动画 GIF（默认 out/animtext.gif，演示节目为
                         out/demo.gif）；FILE.webp：无损动画 WebP；FILE.mp4：
                         H.264 视频；FILE.webm：VP9 视频；DIR/：PNG 帧
                         DIR/frame_0000.png 及后续文件；含 %04d（或 %d）的名称：
                         按此模式命名的 PNG 帧
      --zoom FACTOR      将每个像素放大 FACTOR 倍（1 到 64），显示为方形像素（默
                         认 1）。视频和 --led-look 会选择使输出宽度不超过 1024
                         像素的最大放大倍数，圆点至少为 3。视频每 2x2 像素只保留
                         一种颜色：其放大倍数为偶数，至少为 2，圆点至少为 6，使
                         每个像素或圆点都不与相邻的共用颜色
      --led-look         像编辑器的屏幕那样，把每个像素显示为圆形 LED 点，点间有
                         暗色间隙（需要放大 3 倍或以上）
      --frames COUNT     渲染 COUNT 帧
      --seconds SECONDS  渲染这么长时间
                         两者都不指定时，节目按控制器的安排播放一遍（每个项目播
                         放其时长，各区域并排），最长 600 秒。
                         一帧是播放器的一个节拍：66 毫秒；有项目连续向左或向右移
                         动时为 33 毫秒。
  -q, --quiet            不显示进度条、提示（页数、放大）、警告和总结行
  -v, --verbose          显示各库的诊断信息
  -h, --help             本说明
</translation>
    </message>
    <message>
        <source>--stroke: unknown colour %1 (a name such as yellow, or #rrggbb)</source>
        <translation>--stroke：未知颜色 %1（可用 yellow 这样的名称，或 #rrggbb）</translation>
    </message>
    <message>
        <source>--shadow: expected 0 to 4 or one of %1, got %2</source>
        <translation>--shadow：应为 0 到 4 或 %1 之一，实际为 %2</translation>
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
        <translation>文字
  -t, --text TEXT        文字：一行，最多 256 个字符
      --html HTML        改用富文本（编辑器的 HTML，每个字符以其自身的颜色播放）；
                         此时下列选项作用于全部文字
  -f, --font FAMILY      字体族（默认：编辑器的默认字体族）
      --font-size POINTS 9 到 100。默认取整段文字能在一页内播放、并为效果的上下
                         移动留出空间的最大字号；若小于 9 磅，则取行高适合区域高
                         度的字号：先选分页时断开单词最少的，再选最大的。向左或
                         向右的连续移动按高度适配；向上或向下时，最宽的字适合区
                         域宽度。文字播放几页、在哪里分页，会输出到 stderr。
  -b, --bold, -i, --italic, -u, --underline
  -c, --color COLOR      文字颜色：颜色名称或 #rrggbb；除非选择了渐变或图片填
                         充，否则等同于 --plain
      --interval PIXELS  字符间的额外间距，-99 到 99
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
        <translation>填充与背景
      --gradient KIND    流动的彩虹填充：linear、circular 或 verbatim（默认填充
                         为 linear）
      --picture PICTURE  图片填充：1 到 4 为内置图片，或一个图片文件
      --plain            纯色填充
      --hollow           只显示轮廓
      --stroke COLOR     以 COLOR（颜色名称或 #rrggbb）为每个字描边，描边位于填充
                         之下：区域高度每 32 像素宽 1 像素
      --shadow STYLE     字下的阴影，0 到 4 或其名称：parallel projection、ahead
                         shadow、back shadow、stereo effect 或 reflection
  -n, --neon NEON        霓虹背景：1 到 48 或其名称（见 --list-neon），或 off；
                         默认开启，背景 1
      --no-neon          不使用霓虹背景
</translation>
    </message>
    <message>
        <source>--gif-size: expected normal or small, got %1</source>
        <translation>--gif-size：应为 normal 或 small，得到 %1</translation>
    </message>
    <message>
        <source>--gif-size small makes GIF files; the output is %1</source>
        <translation>--gif-size small 生成 GIF 文件；输出为 %1</translation>
    </message>
    <message>
        <source>GIF files
      --gif-size SIZE    normal: every frame in its own colours, as rendered (the
                         default); small: for the web, one colour table for every
                         frame, chosen from the first ones: much smaller files of
                         neon backgrounds and gradients, a little less exact
</source>
        <translation>GIF 文件
      --gif-size SIZE    normal：每帧使用各自的颜色，与渲染结果一致（默认）；
                         small：用于网页，所有帧共用一张颜色表，由最初的几帧
                         选出：霓虹背景和渐变的文件小得多，精确度略低
</translation>
    </message>
    <message>
        <source>--align: expected left, center or right, got %1</source>
        <translation>--align：应为 left、center 或 right，实际为 %1</translation>
    </message>
    <message>
        <source>Alignment
      --align SIDE       where the entrance effects rest each page&apos;s line: left (the
                         default), center or right; the continuous motions ignore it.
                         The files exported for the display controller keep the
                         left-aligned layout
</source>
        <translation>对齐
      --align SIDE       入场效果让每页的文本行停在何处：left（默认）、center
                         或 right；连续运动忽略此项。为显示控制器导出的文件
                         保持左对齐的版式
</translation>
    </message>
</context>
<context>
    <name>PngFrameSink</name>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>没有帧</translation>
    </message>
</context>
<context>
    <name>ProgramDocument</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <source>--lang: no translation for &apos;%1&apos;; the languages are %2</source>
        <translation>--lang：没有“%1”的翻译；可用语言为 %2</translation>
    </message>
</context>
<context>
    <name>ProgramMessages</name>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1：警告：%2</translation>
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
            <numerusform> %1% %2/%n 帧</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>，剩余 %1 秒</translation>
    </message>
</context>
<context>
    <name>PropertyPanelHost</name>
    <message>
        <source>one item</source>
        <translation>1 个项目</translation>
    </message>
    <message>
        <source>An area of %1 × %2 pixels at (%3, %4) holding %5; its items play one after the other.&lt;br&gt;Select an item to edit it, or add one with &lt;i&gt;Add Animation&lt;/i&gt;.</source>
        <translation>一个 %1 × %2 像素的区域，位于 (%3, %4)，包含%5；其中的项目依次播放。&lt;br&gt;选择一个项目进行编辑，或用&lt;i&gt;添加动画&lt;/i&gt;添加一个。</translation>
    </message>
    <message>
        <source>one area</source>
        <translation>1 个区域</translation>
    </message>
    <message>
        <source>A program with %1, shown side by side.&lt;br&gt;&lt;br&gt;Select an item to edit it.</source>
        <translation>一个包含%1的节目，各区域并排显示。&lt;br&gt;&lt;br&gt;选择一个项目进行编辑。</translation>
    </message>
    <message>
        <source>No plug-in for items of type “%1” is loaded.</source>
        <translation>未加载“%1”类型项目的插件。</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>未选择任何内容</translation>
    </message>
    <message>
        <source>Select an item in the program tree to edit it.</source>
        <translation>在节目树中选择一个项目进行编辑。</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n areas</source>
        <translation>
            <numerusform>%n 个区域</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RPluginRegistry</name>
    <message>
        <source>%1 is a Qt plug-in but offers no %2</source>
        <translation>%1 是 Qt 插件，但未提供 %2</translation>
    </message>
</context>
<context>
    <name>RProgramFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>expected a program, found &quot;%1&quot;</source>
        <translation>应为节目，却发现“%1”</translation>
    </message>
    <message>
        <source>expected an area, found &quot;%1&quot;</source>
        <translation>应为区域，却发现“%1”</translation>
    </message>
    <message>
        <source>no plug-in for the content type &quot;%1&quot;</source>
        <translation>没有内容类型“%1”的插件</translation>
    </message>
    <message>
        <source>the plug-in for &quot;%1&quot; created no node</source>
        <translation>“%1”的插件未创建节点</translation>
    </message>
    <message>
        <source>the area has no valid &quot;%1&quot;</source>
        <translation>区域没有有效的“%1”</translation>
    </message>
    <message>
        <source>the area rectangle %1,%2 %3x%4 is out of range</source>
        <translation>区域矩形 %1,%2 %3x%4 超出范围</translation>
    </message>
    <message>
        <source>&lt;%1&gt; without a key</source>
        <translation>&lt;%1&gt; 缺少键</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>未知元素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a content node cannot hold other nodes</source>
        <translation>内容节点不能包含其他节点</translation>
    </message>
    <message>
        <source>nothing to save</source>
        <translation>没有要保存的内容</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>no tree to load into</source>
        <translation>没有可载入的树</translation>
    </message>
    <message>
        <source>not a program file (line %1, column %2: %3)</source>
        <translation>不是节目文件（第 %1 行，第 %2 列：%3）</translation>
    </message>
    <message>
        <source>not a program file (the document is &lt;%1&gt;)</source>
        <translation>不是节目文件（文档为 &lt;%1&gt;）</translation>
    </message>
    <message>
        <source>unsupported program file version &quot;%1&quot;</source>
        <translation>不支持的节目文件版本“%1”</translation>
    </message>
    <message>
        <source>the area of %1x%2 has more than %3 pixels</source>
        <translation>%1x%2 的区域超过 %3 个像素</translation>
    </message>
    <message>
        <source>the program&apos;s screen of %1x%2 is larger than %3 pixels a side or %4 pixels in all</source>
        <translation>节目的屏幕 %1x%2 超过每边 %3 像素或总计 %4 像素</translation>
    </message>
    <message>
        <source>the program&apos;s areas have more than %1 pixels together</source>
        <translation>节目的各区域合计超过 %1 个像素</translation>
    </message>
    <message>
        <source>not a program file (line %1: elements nested deeper than %2 levels)</source>
        <translation>不是节目文件（第 %1 行：元素嵌套超过 %2 层）</translation>
    </message>
    <message>
        <source>the area size %1x%2 is out of range: 1 to %3 pixels a side</source>
        <translation>区域大小 %1x%2 超出范围：每边 1 到 %3 像素</translation>
    </message>
</context>
<context>
    <name>RenderCommand</name>
    <message>
        <source>cannot save the program to %1: %2</source>
        <translation>无法将节目保存到 %1：%2</translation>
    </message>
    <message>
        <source>the program plays %1 s; rendering the first %2 s (choose with --seconds)</source>
        <translation>节目播放 %1 秒；只渲染前 %2 秒（可用 --seconds 选择）</translation>
    </message>
    <message>
        <source>nothing to play: no item has a play duration</source>
        <translation>没有可播放的内容：没有项目具有播放时长</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frames of %2x%3</source>
        <translation>
            <numerusform>%1：%n 帧，%2x%3</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1x%2 at %3x, LED dots)</source>
        <translation>（%1x%2，放大 %3 倍，LED 圆点）</translation>
    </message>
    <message>
        <source> (%1x%2 at %3x)</source>
        <translation>（%1x%2，放大 %3 倍）</translation>
    </message>
    <message>
        <source>, %1 s</source>
        <translation>，%1 秒</translation>
    </message>
    <message>
        <source>interrupted, %1 not written</source>
        <translation>已中断，未写入 %1</translation>
    </message>
    <message>
        <source>cannot make a working directory in %1: %2</source>
        <translation>无法在 %1 中创建工作目录：%2</translation>
    </message>
    <message>
        <source>the Animation plug-in was not found in %1</source>
        <translation>在 %1 中找不到 Animation 插件</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the directories searched</comment>
        <translation> 或 </translation>
    </message>
    <message>
        <source>the Animation plug-in does not name its effects and neon backgrounds</source>
        <translation>Animation 插件未给出其效果和霓虹背景的名称</translation>
    </message>
    <message>
        <source>the program file %1 holds no program</source>
        <translation>节目文件 %1 中没有节目</translation>
    </message>
    <message>
        <source> at %1 points</source>
        <translation>，字号 %1 磅</translation>
    </message>
    <message>
        <source>the text scrolls as one line%1, the largest size that fits the area&apos;s height</source>
        <translation>文字单行滚动%1，这是适合区域高度的最大字号</translation>
    </message>
    <message>
        <source>the letters scroll in one column%1, the largest size whose widest letter fits the area&apos;s width</source>
        <translation>文字单列滚动%1，这是最宽的字能适合区域宽度的最大字号</translation>
    </message>
    <message>
        <source>the text plays on 1 page%1</source>
        <translation>文字在 1 页内播放%1</translation>
    </message>
    <message numerus="yes">
        <source>the text plays on %n pages%1</source>
        <translation>
            <numerusform>文字在 %n 页内播放%1</numerusform>
        </translation>
    </message>
    <message>
        <source>, the largest size that fits the area with room for the effect&apos;s motion</source>
        <translation>，这是为效果的移动留出空间后适合区域的最大字号</translation>
    </message>
    <message>
        <source>, a size whose line fits the area&apos;s height (one page would need less than %1 points)</source>
        <translation>，这是行高适合区域高度的字号（单页需要小于 %1 磅）</translation>
    </message>
    <message>
        <source>; the pages break at &quot;%1&quot;</source>
        <translation>；分页位置为“%1”</translation>
    </message>
    <message>
        <source>--zoom %1: the output would be %2x%3 pixels, at most %4 on a side</source>
        <translation>--zoom %1：输出将为 %2x%3 像素，每边最多 %4</translation>
    </message>
    <message>
        <source>--led-look: %1x%2 pixels are too many for dots, which need a zoom of %3 and at most %4 pixels on a side</source>
        <translation>--led-look：%1x%2 像素太多，无法绘制圆点；圆点需要 %3 倍放大且每边最多 %4 像素</translation>
    </message>
    <message>
        <source>at --zoom %1 colour edges blur in a video, which keeps one colour for every 2x2 pixels; an even zoom keeps them sharp</source>
        <translation>使用 --zoom %1 时，视频中的颜色边缘会模糊，因为视频每 2x2 像素只保留一种颜色；偶数倍放大可保持清晰</translation>
    </message>
    <message>
        <source>at --zoom %1 the LED dots come out pale in a video, which keeps one colour for every 2x2 pixels; --zoom %2 or more keeps their colour</source>
        <translation>使用 --zoom %1 时，视频中的 LED 圆点会发白，因为视频每 2x2 像素只保留一种颜色；--zoom %2 或以上可保留其颜色</translation>
    </message>
    <message>
        <source>cannot create the export directory %1</source>
        <translation>无法创建导出目录 %1</translation>
    </message>
    <message>
        <source>the export of %1 into %2 failed</source>
        <translation>将 %1 导出到 %2 失败</translation>
    </message>
    <message>
        <source>warning: %1: &quot;%2&quot; is %3, outside %4 to %5; it plays as stored</source>
        <translation>警告：%1：“%2”为 %3，不在 %4 到 %5 之间；按保存的值播放</translation>
    </message>
    <message>
        <source>Entrance effects (--effect):</source>
        <translation>入场效果（--effect）：</translation>
    </message>
    <message>
        <source>Continuous motions (--continuous):</source>
        <translation>连续移动（--continuous）：</translation>
    </message>
    <message>
        <source>Neon backgrounds (--neon):</source>
        <translation>霓虹背景（--neon）：</translation>
    </message>
    <message>
        <source>rendering %1 s, the program&apos;s first full play (--seconds chooses another length)</source>
        <translation>正在渲染 %1 秒，即节目的第一次完整播放（可用 --seconds 选择其他时长）</translation>
    </message>
</context>
<context>
    <name>Ro::DrawNeonBg</name>
    <message>
        <source>%1x%2 pixels are more than %3</source>
        <translation>%1x%2 像素超过 %3</translation>
    </message>
    <message>
        <source>%1: the neon GIF &apos;%2&apos; cannot be read (%3); it plays without the neon background</source>
        <translation>%1：无法读取霓虹 GIF“%2”（%3）；播放时不带霓虹背景</translation>
    </message>
</context>
<context>
    <name>SceneBuilder</name>
    <message>
        <source>the plug-in did not add an item</source>
        <translation>插件未添加项目</translation>
    </message>
    <message>
        <source>the plug-in has no property panel</source>
        <translation>插件没有属性面板</translation>
    </message>
    <message>
        <source>nothing to play: the text is empty</source>
        <translation>没有可播放的内容：文字为空</translation>
    </message>
    <message>
        <source>the panel&apos;s font box has no family &apos;%1&apos;</source>
        <translation>面板的字体框中没有字体族“%1”</translation>
    </message>
    <message>
        <source>the plug-in does not set up its items for programs (interface version %1)</source>
        <translation>插件不为程序设置其项目（接口版本 %1）</translation>
    </message>
    <message>
        <source>the plug-in refused the setting %1</source>
        <translation>插件拒绝了设置 %1</translation>
    </message>
</context>
<context>
    <name>SignPlayback</name>
    <message>
        <source>The sign %1 does not fit the screen: %2</source>
        <translation>标牌 %1 与屏幕不符：%2</translation>
    </message>
    <message>
        <source>The sign %1 names no target to send to (Sign &gt; Define Signs…)</source>
        <translation>标牌 %1 没有指定发送目标（标牌 &gt; 定义标牌…）</translation>
    </message>
    <message>
        <source>The sign %1 is not played: %2</source>
        <translation>标牌 %1 未播放：%2</translation>
    </message>
    <message>
        <source>On sign %1: %2</source>
        <translation>在标牌 %1 上：%2</translation>
    </message>
    <message>
        <source>On sign %1: %2, %3 frames/s, send errors: %4</source>
        <translation>在标牌 %1 上：%2，%3 帧/秒，发送错误：%4</translation>
    </message>
</context>
<context>
    <name>SignProfileDialog</name>
    <message>
        <source>Signs</source>
        <translation>标牌</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>One a line: ddp://HOST[:PORT], e131://HOST[:PORT]/UNIVERSE, artnet://HOST[:PORT]/PORTADDRESS</source>
        <translation>每行一个：ddp://主机[:端口]、e131://主机[:端口]/域、artnet://主机[:端口]/端口地址</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>按行</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>按列</translation>
    </message>
    <message>
        <source>Serpentine</source>
        <translation>蛇形</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>名称(&amp;M)：</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>尺寸(&amp;Z)：</translation>
    </message>
    <message>
        <source>&amp;Targets:</source>
        <translation>目标(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Wiring:</source>
        <translation>接线(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Panels:</source>
        <translation>面板(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Colour order:</source>
        <translation>颜色顺序(&amp;C)：</translation>
    </message>
    <message>
        <source>Pixels per &amp;universe:</source>
        <translation>每域像素数(&amp;U)：</translation>
    </message>
    <message>
        <source>Start universe:</source>
        <translation>起始域：</translation>
    </message>
    <message>
        <source>&amp;Gamma:</source>
        <translation>伽马(&amp;G)：</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>亮度(&amp;B)：</translation>
    </message>
    <message>
        <source>Max. current:</source>
        <translation>最大电流：</translation>
    </message>
    <message>
        <source>Current per channel:</source>
        <translation>每通道电流：</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Test Pattern</source>
        <translation>测试图案(&amp;T)</translation>
    </message>
    <message>
        <source>Light the corners and run a dot along the wiring on the sign for a few seconds</source>
        <translation>在标牌上点亮四角，并让一个点沿接线顺序移动几秒钟</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>已拒绝：%1</translation>
    </message>
    <message>
        <source>Refused: a sign&apos;s name is letters, digits, &apos;-&apos;, &apos;_&apos; and &apos;.&apos;, not starting with &apos;.&apos;</source>
        <translation>已拒绝：标牌名称由字母、数字、&apos;-&apos;、&apos;_&apos; 和 &apos;.&apos; 组成，且不能以 &apos;.&apos; 开头</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>已保存为 %1</translation>
    </message>
    <message>
        <source>Delete Sign</source>
        <translation>删除标牌</translation>
    </message>
    <message>
        <source>Delete the sign %1?</source>
        <translation>删除标牌 %1？</translation>
    </message>
    <message>
        <source>Cannot delete %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>Refused: the sign names no target to send to</source>
        <translation>已拒绝：标牌没有指定发送目标</translation>
    </message>
    <message>
        <source>S&amp;top Test</source>
        <translation>停止测试(&amp;T)</translation>
    </message>
    <message>
        <source>Sending the test pattern to %1</source>
        <translation>正在向 %1 发送测试图案</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>%1: a video is named .mp4 or .webm</source>
        <translation>%1：视频文件名应为 .mp4 或 .webm</translation>
    </message>
    <message>
        <source>an empty picture</source>
        <translation>空图像</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s libraries here cannot write %1 files</source>
        <translation>此处的 FFmpeg 库无法写出 %1 文件</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s libraries here have no %1 encoder (%2)</source>
        <translation>此处的 FFmpeg 库没有 %1 编码器（%2）</translation>
    </message>
    <message>
        <source>out of memory for the video encoder</source>
        <translation>视频编码器内存不足</translation>
    </message>
    <message>
        <source>cannot start the %1 encoder: %2</source>
        <translation>无法启动 %1 编码器：%2</translation>
    </message>
    <message>
        <source>a frame of %1x%2 in a video of %3x%4</source>
        <translation>%3x%4 的视频中出现 %1x%2 的帧</translation>
    </message>
    <message>
        <source>cannot encode a frame: %1</source>
        <translation>无法编码帧：%1</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>没有帧</translation>
    </message>
</context>
<context>
    <name>WebpWriter</name>
    <message>
        <source>a WebP picture is 1 to %1 pixels on each side, not %2x%3</source>
        <translation>WebP 图像每边应为 1 到 %1 像素，而不是 %2x%3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the WebP library does not match the one this program was built with</source>
        <translation>WebP 库与编译本程序时所用的版本不符</translation>
    </message>
    <message>
        <source>out of memory for the WebP encoder</source>
        <translation>WebP 编码器内存不足</translation>
    </message>
    <message>
        <source>a frame of %1x%2 in a WebP of %3x%4</source>
        <translation>%3x%4 的 WebP 中出现 %1x%2 的帧</translation>
    </message>
    <message>
        <source>cannot encode frame %1: %2</source>
        <translation>无法编码第 %1 帧：%2</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>没有帧</translation>
    </message>
    <message>
        <source>cannot assemble the animation: %1</source>
        <translation>无法合成动画：%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit and play LED screen programs.</source>
        <translation>编辑并播放 LED 屏幕节目。</translation>
    </message>
    <message>
        <source>Program file to open.</source>
        <translation>要打开的节目文件。</translation>
    </message>
    <message>
        <source>Save a picture of the window to &lt;png&gt; and quit; no dialog waits for an answer: a failure is told on stderr (exit status 2).</source>
        <translation>将窗口截图保存到 &lt;png&gt; 后退出；不会有对话框等待应答：失败信息输出到 stderr（退出状态 2）。</translation>
    </message>
    <message>
        <source>Wait &lt;ms&gt; before the picture (default 2000).</source>
        <translation>截图前等待 &lt;ms&gt; 毫秒（默认 2000）。</translation>
    </message>
    <message>
        <source>Show the texts in language &lt;code&gt;: %1 (default: the system&apos;s language, English where there is no translation for it).</source>
        <translation>以语言 &lt;code&gt; 显示文字：%1（默认为系统语言；没有该语言的翻译时使用英语）。</translation>
    </message>
    <message>
        <source>no content plug-in found in %1</source>
        <translation>在 %1 中找不到内容插件</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the directories searched</comment>
        <translation> 或 </translation>
    </message>
    <message>
        <source>cannot write the picture %1</source>
        <translation>无法写入图片 %1</translation>
    </message>
    <message>
        <source>Show the libraries&apos; diagnostic messages.</source>
        <translation>显示各库的诊断信息。</translation>
    </message>
</context>
</TS>
