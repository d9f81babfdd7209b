<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::ColorGradientFrame</name>
    <message>
        <source>Linear Gradients</source>
        <translation>线性渐变</translation>
    </message>
    <message>
        <source>Circular Gradients</source>
        <translation>圆形渐变</translation>
    </message>
    <message>
        <source>Verbatim Gradient</source>
        <translation>逐字渐变</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RAnimationTextClient</name>
    <message>
        <source>Flying in from left</source>
        <translation>从左飞入</translation>
    </message>
    <message>
        <source>Flying in from right</source>
        <translation>从右飞入</translation>
    </message>
    <message>
        <source>Flying in from top</source>
        <translation>从上飞入</translation>
    </message>
    <message>
        <source>Flying in from bottom</source>
        <translation>从下飞入</translation>
    </message>
    <message>
        <source>Word for word output</source>
        <translation>逐字显示</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>摇摆</translation>
    </message>
    <message>
        <source>Before and after scaling</source>
        <translation>前后缩放</translation>
    </message>
    <message>
        <source>Tremble</source>
        <translation>颤抖</translation>
    </message>
    <message>
        <source>Verbatim amplification</source>
        <translation>逐字放大</translation>
    </message>
    <message>
        <source>Verbatim narrow</source>
        <translation>逐字缩小</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Rotating roll</source>
        <translation>旋转滚动</translation>
    </message>
    <message>
        <source>Angle of rotation</source>
        <translation>角度旋转</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>In turn the zoom</source>
        <translation>依次缩放</translation>
    </message>
    <message>
        <source>In turn drop</source>
        <translation>依次下落</translation>
    </message>
    <message>
        <source>A 45-degree angle in turn drop</source>
        <translation>45度依次下落</translation>
    </message>
    <message>
        <source>Amplifier in turn falls</source>
        <translation>放大依次下落</translation>
    </message>
    <message>
        <source>Leap-frog</source>
        <translation>青蛙跳</translation>
    </message>
    <message>
        <source>Leapfrog compression</source>
        <translation>青蛙跳压缩</translation>
    </message>
    <message>
        <source>Overall amplification</source>
        <translation>整体放大</translation>
    </message>
    <message>
        <source>Diagonal panning</source>
        <translation>斜向平移</translation>
    </message>
    <message>
        <source>Repeated falls</source>
        <translation>反复下落</translation>
    </message>
    <message>
        <source>From both sides in order to enlarge</source>
        <translation>两边依次放大</translation>
    </message>
    <message>
        <source>3D Horizontal rotation</source>
        <translation>3D水平旋转</translation>
    </message>
    <message>
        <source>Flips Into</source>
        <translation>翻转进入</translation>
    </message>
    <message>
        <source>Rotate into</source>
        <translation>旋转进入</translation>
    </message>
    <message>
        <source>Text zoom</source>
        <translation>文字缩放</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>晃动</translation>
    </message>
    <message>
        <source>Horizontal Stiching</source>
        <translation>横向缝线</translation>
    </message>
    <message>
        <source>Vertical Stiching</source>
        <translation>纵向缝线</translation>
    </message>
    <message>
        <source>Fixed Display</source>
        <translation>固定显示</translation>
    </message>
    <message>
        <source>Ribbon Opening Closing</source>
        <translation>彩带开合</translation>
    </message>
    <message>
        <source>Circular Opening Closing</source>
        <translation>圆形开合</translation>
    </message>
    <message>
        <source>Colorful Fireworks</source>
        <translation>彩色烟花</translation>
    </message>
    <message>
        <source>Rhombic Opening Closing</source>
        <translation>菱形开合</translation>
    </message>
    <message>
        <source>Circular Expansion</source>
        <translation>圆形扩散</translation>
    </message>
    <message>
        <source>DiamondShaped Extension</source>
        <translation>菱形扩散</translation>
    </message>
    <message>
        <source>Randomized Circle</source>
        <translation>随机圆圈</translation>
    </message>
    <message>
        <source>Random Cross Line</source>
        <translation>随机交叉线</translation>
    </message>
    <message>
        <source>Random Fireworks Effects</source>
        <translation>随机烟花</translation>
    </message>
    <message>
        <source>Snow Flower Down</source>
        <translation>雪花飘落</translation>
    </message>
    <message>
        <source>Fell Down Coins</source>
        <translation>金币掉落</translation>
    </message>
    <message>
        <source>Square Array</source>
        <translation>方形阵列</translation>
    </message>
    <message>
        <source>Diamond Shaped Array</source>
        <translation>菱形阵列</translation>
    </message>
    <message>
        <source>Circular Array</source>
        <translation>圆形阵列</translation>
    </message>
    <message>
        <source>Bubble Machine</source>
        <translation>泡泡机</translation>
    </message>
    <message>
        <source>Curve Line</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Audio Beating</source>
        <translation>音频跳动</translation>
    </message>
    <message>
        <source>Fan Line Gradient</source>
        <translation>扇形线条渐变</translation>
    </message>
    <message>
        <source>Fan Color Gradient</source>
        <translation>扇形颜色渐变</translation>
    </message>
    <message>
        <source>Windmills</source>
        <translation>风车</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>颜色变换</translation>
    </message>
    <message>
        <source>Circular Scattering</source>
        <translation>圆形散射</translation>
    </message>
    <message>
        <source>Conical Line Gradient</source>
        <translation>锥形线条渐变</translation>
    </message>
    <message>
        <source>Lower Left Corner Scattering</source>
        <translation>左下角散射</translation>
    </message>
    <message>
        <source>Top Scattering</source>
        <translation>顶部散射</translation>
    </message>
    <message>
        <source>Lucky</source>
        <translation>吉祥</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>灯笼</translation>
    </message>
    <message>
        <source>Firecrackers (White background)</source>
        <translation>鞭炮（白色背景）</translation>
    </message>
    <message>
        <source>Firecrackers (Transparent background)</source>
        <translation>鞭炮（透明背景）</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>恭喜</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>烟花</translation>
    </message>
    <message>
        <source>Flashing Heart</source>
        <translation>闪烁爱心</translation>
    </message>
    <message>
        <source>Happy Holidays</source>
        <translation>节日快乐</translation>
    </message>
    <message>
        <source>Flower Fly</source>
        <translation>飞花</translation>
    </message>
    <message>
        <source>Flower Butterfly</source>
        <translation>花与蝴蝶</translation>
    </message>
    <message>
        <source>Goose Goose Goose</source>
        <translation>鹅鹅鹅</translation>
    </message>
    <message>
        <source>Autumn Thick</source>
        <translation>秋意浓</translation>
    </message>
    <message>
        <source>Dragonfly</source>
        <translation>蜻蜓</translation>
    </message>
    <message>
        <source>Chinese Dragon</source>
        <translation>中国龙</translation>
    </message>
    <message>
        <source>Shiny Leaves</source>
        <translation>闪亮树叶</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>爱心</translation>
    </message>
    <message>
        <source>All Is Love</source>
        <translation>全是爱</translation>
    </message>
    <message>
        <source>Lotus Pond</source>
        <translation>荷塘</translation>
    </message>
    <message>
        <source>Bright Night Sky</source>
        <translation>璀璨夜空</translation>
    </message>
    <message>
        <source>Clouds Fly</source>
        <translation>云朵飘飘</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RAnimationTextNode</name>
    <message>
        <source>%1: no installed font has a glyph for %2; nothing is drawn there</source>
        <translation>%1：没有已安装的字体含有 %2 的字形；该处不绘制任何内容</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RNodeAnimationText</name>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::animationRealization</name>
    <message>
        <source>not a file</source>
        <translation>不是文件</translation>
    </message>
    <message>
        <source>%1x%2 pixels are more than %3</source>
        <translation>%1x%2 像素超过 %3</translation>
    </message>
    <message>
        <source>%1: the fill picture &apos;%2&apos; cannot be read (%3); the text plays with the plain fill</source>
        <translation>%1：无法读取填充图片“%2”（%3）；文字以纯色填充播放</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::animation_check_fill_image</name>
    <message>
        <source>Choose Image File</source>
        <translation>选择图片文件</translation>
    </message>
</context>
<context>
    <name>animation_check_fill_image</name>
    <message>
        <source>Form</source>
        <translation>图片填充</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择…</translation>
    </message>
</context>
<context>
    <name>animationtext_client</name>
    <message>
        <source>Effects</source>
        <translation>特效</translation>
    </message>
    <message>
        <source>Select animation.</source>
        <translation>选择动画特效。</translation>
    </message>
    <message>
        <source>Animation Effects</source>
        <translation>动画特效</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Animation speed.</source>
        <translation>动画速度。</translation>
    </message>
    <message>
        <source>Select continuous motion.</source>
        <translation>选择连续移动。</translation>
    </message>
    <message>
        <source>Continuous Motion</source>
        <translation>连续移动</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Up Shift</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down Shift</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Continuously move the option box.</source>
        <translation>连续移动的方向。</translation>
    </message>
    <message>
        <source>Continuous speed.</source>
        <translation>连续移动速度。</translation>
    </message>
    <message>
        <source>Play Times</source>
        <translation>播放次数</translation>
    </message>
    <message>
        <source>Play count.</source>
        <translation>播放次数。</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>停留</translation>
    </message>
    <message>
        <source>Residence time of static text,Units are 0.1s.</source>
        <translation>静止文字的停留时间，单位为 0.1 秒。</translation>
    </message>
    <message>
        <source>0.1s</source>
        <translation>× 0.1 秒</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Select the text fill effects.</source>
        <translation>选择文字填充效果。</translation>
    </message>
    <message>
        <source>Dazzle</source>
        <translation>炫彩</translation>
    </message>
    <message>
        <source>Select a gradient fill effect.</source>
        <translation>选择渐变填充效果。</translation>
    </message>
    <message>
        <source>Color Gradient</source>
        <translation>颜色渐变</translation>
    </message>
    <message>
        <source>Gradient options box.</source>
        <translation>渐变选项。</translation>
    </message>
    <message>
        <source>Select a picture fill effects.</source>
        <translation>选择图片填充效果。</translation>
    </message>
    <message>
        <source>Picture Fills</source>
        <translation>图片填充</translation>
    </message>
    <message>
        <source>Picture fill options box.</source>
        <translation>图片填充选项。</translation>
    </message>
    <message>
        <source>Choose neon backgrounds.</source>
        <translation>选择霓虹背景。</translation>
    </message>
    <message>
        <source>Neon Backgrounds</source>
        <translation>霓虹背景</translation>
    </message>
    <message>
        <source>Text Projection</source>
        <translation>文字投影</translation>
    </message>
    <message>
        <source>Parallel Projection</source>
        <translation>平行投影</translation>
    </message>
    <message>
        <source>Ahead Shadow</source>
        <translation>前阴影</translation>
    </message>
    <message>
        <source>Back shadow</source>
        <translation>后阴影</translation>
    </message>
    <message>
        <source>Stereo Effect</source>
        <translation>立体效果</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>倒影</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>空心</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Change the spacing of the font on the screen.</source>
        <translation>调整屏幕上文字的间距。</translation>
    </message>
    <message>
        <source>Draw a shadow under the text.</source>
        <translation>在文字下方绘制阴影。</translation>
    </message>
    <message>
        <source>Shadow style.</source>
        <translation>阴影样式。</translation>
    </message>
    <message>
        <source>Outline the letters in the stroke colour.</source>
        <translation>用描边颜色为文字描边。</translation>
    </message>
    <message>
        <source>Stroke colour.</source>
        <translation>描边颜色。</translation>
    </message>
    <message>
        <source>The files exported for the display controller carry the left-aligned layout only: the alignment plays in this program&apos;s renderer, player, editor and on live signs.</source>
        <translation>为显示控制器导出的文件只包含左对齐的版式：对齐只在本程序的渲染器、播放器、编辑器和实时显示屏上生效。</translation>
    </message>
    <message>
        <source>Align the text left.</source>
        <translation>文本左对齐。</translation>
    </message>
    <message>
        <source>Centre the text.</source>
        <translation>文本居中。</translation>
    </message>
    <message>
        <source>Align the text right.</source>
        <translation>文本右对齐。</translation>
    </message>
</context>
</TS>
