<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Animation</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::ColorGradientFrame</name>
    <message>
        <source>Linear Gradients</source>
        <translation>Linearer Verlauf</translation>
    </message>
    <message>
        <source>Circular Gradients</source>
        <translation>Kreisförmiger Verlauf</translation>
    </message>
    <message>
        <source>Verbatim Gradient</source>
        <translation>Verlauf je Zeichen</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RAnimationTextClient</name>
    <message>
        <source>Flying in from left</source>
        <translation>Von links einfliegen</translation>
    </message>
    <message>
        <source>Flying in from right</source>
        <translation>Von rechts einfliegen</translation>
    </message>
    <message>
        <source>Flying in from top</source>
        <translation>Von oben einfliegen</translation>
    </message>
    <message>
        <source>Flying in from bottom</source>
        <translation>Von unten einfliegen</translation>
    </message>
    <message>
        <source>Word for word output</source>
        <translation>Zeichen für Zeichen</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Schwingen</translation>
    </message>
    <message>
        <source>Before and after scaling</source>
        <translation>Pulsieren</translation>
    </message>
    <message>
        <source>Tremble</source>
        <translation>Zittern</translation>
    </message>
    <message>
        <source>Verbatim amplification</source>
        <translation>Zeichenweise vergrößern</translation>
    </message>
    <message>
        <source>Verbatim narrow</source>
        <translation>Zeichenweise verkleinern</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Rotating roll</source>
        <translation>Hereinrollen</translation>
    </message>
    <message>
        <source>Angle of rotation</source>
        <translation>Kreiseln</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Umklappen</translation>
    </message>
    <message>
        <source>In turn the zoom</source>
        <translation>Zoomwelle</translation>
    </message>
    <message>
        <source>In turn drop</source>
        <translation>Nacheinander fallen</translation>
    </message>
    <message>
        <source>A 45-degree angle in turn drop</source>
        <translation>Schräg fallen (45°)</translation>
    </message>
    <message>
        <source>Amplifier in turn falls</source>
        <translation>Wachsend einfallen</translation>
    </message>
    <message>
        <source>Leap-frog</source>
        <translation>Froschsprung</translation>
    </message>
    <message>
        <source>Leapfrog compression</source>
        <translation>Froschsprung mit Stauchen</translation>
    </message>
    <message>
        <source>Overall amplification</source>
        <translation>Zeile aufziehen</translation>
    </message>
    <message>
        <source>Diagonal panning</source>
        <translation>Diagonal hereingleiten</translation>
    </message>
    <message>
        <source>Repeated falls</source>
        <translation>Wiederholtes Fallen</translation>
    </message>
    <message>
        <source>From both sides in order to enlarge</source>
        <translation>Von beiden Seiten vergrößern</translation>
    </message>
    <message>
        <source>3D Horizontal rotation</source>
        <translation>3D-Drehung waagrecht</translation>
    </message>
    <message>
        <source>Flips Into</source>
        <translation>Hereinklappen</translation>
    </message>
    <message>
        <source>Rotate into</source>
        <translation>Hereindrehen</translation>
    </message>
    <message>
        <source>Text zoom</source>
        <translation>Textzoom</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Wackeln</translation>
    </message>
    <message>
        <source>Horizontal Stiching</source>
        <translation>Waagrechte Stiche</translation>
    </message>
    <message>
        <source>Vertical Stiching</source>
        <translation>Senkrechte Stiche</translation>
    </message>
    <message>
        <source>Fixed Display</source>
        <translation>Feste Anzeige</translation>
    </message>
    <message>
        <source>Ribbon Opening Closing</source>
        <translation>Bänder öffnen und schließen</translation>
    </message>
    <message>
        <source>Circular Opening Closing</source>
        <translation>Kreise öffnen und schließen</translation>
    </message>
    <message>
        <source>Colorful Fireworks</source>
        <translation>Buntes Feuerwerk</translation>
    </message>
    <message>
        <source>Rhombic Opening Closing</source>
        <translation>Rauten öffnen und schließen</translation>
    </message>
    <message>
        <source>Circular Expansion</source>
        <translation>Sich ausbreitende Kreise</translation>
    </message>
    <message>
        <source>DiamondShaped Extension</source>
        <translation>Sich ausbreitende Rauten</translation>
    </message>
    <message>
        <source>Randomized Circle</source>
        <translation>Zufällige Kreise</translation>
    </message>
    <message>
        <source>Random Cross Line</source>
        <translation>Zufällige Kreuzlinien</translation>
    </message>
    <message>
        <source>Random Fireworks Effects</source>
        <translation>Zufälliges Feuerwerk</translation>
    </message>
    <message>
        <source>Snow Flower Down</source>
        <translation>Schneeflocken</translation>
    </message>
    <message>
        <source>Fell Down Coins</source>
        <translation>Fallende Münzen</translation>
    </message>
    <message>
        <source>Square Array</source>
        <translation>Quadratraster</translation>
    </message>
    <message>
        <source>Diamond Shaped Array</source>
        <translation>Rautenraster</translation>
    </message>
    <message>
        <source>Circular Array</source>
        <translation>Kreisraster</translation>
    </message>
    <message>
        <source>Bubble Machine</source>
        <translation>Seifenblasenmaschine</translation>
    </message>
    <message>
        <source>Curve Line</source>
        <translation>Kurvenlinien</translation>
    </message>
    <message>
        <source>Audio Beating</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Fan Line Gradient</source>
        <translation>Linienfächer im Verlauf</translation>
    </message>
    <message>
        <source>Fan Color Gradient</source>
        <translation>Farbfächer im Verlauf</translation>
    </message>
    <message>
        <source>Windmills</source>
        <translation>Windräder</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>Farbwechsel</translation>
    </message>
    <message>
        <source>Circular Scattering</source>
        <translation>Kreisförmige Streuung</translation>
    </message>
    <message>
        <source>Conical Line Gradient</source>
        <translation>Konischer Linienverlauf</translation>
    </message>
    <message>
        <source>Lower Left Corner Scattering</source>
        <translation>Streuung aus der Ecke unten links</translation>
    </message>
    <message>
        <source>Top Scattering</source>
        <translation>Streuung von oben</translation>
    </message>
    <message>
        <source>Lucky</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>Laterne</translation>
    </message>
    <message>
        <source>Firecrackers (White background)</source>
        <translation>Knallkörper (weißer Hintergrund)</translation>
    </message>
    <message>
        <source>Firecrackers (Transparent background)</source>
        <translation>Knallkörper (transparenter Hintergrund)</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Glückwünsche</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Feuerwerk</translation>
    </message>
    <message>
        <source>Flashing Heart</source>
        <translation>Blinkendes Herz</translation>
    </message>
    <message>
        <source>Happy Holidays</source>
        <translation>Frohe Feiertage</translation>
    </message>
    <message>
        <source>Flower Fly</source>
        <translation>Fliegende Blüten</translation>
    </message>
    <message>
        <source>Flower Butterfly</source>
        <translation>Blumen und Schmetterlinge</translation>
    </message>
    <message>
        <source>Goose Goose Goose</source>
        <translation>Gans, Gans, Gans</translation>
    </message>
    <message>
        <source>Autumn Thick</source>
        <translation>Tiefer Herbst</translation>
    </message>
    <message>
        <source>Dragonfly</source>
        <translation>Libelle</translation>
    </message>
    <message>
        <source>Chinese Dragon</source>
        <translation>Chinesischer Drache</translation>
    </message>
    <message>
        <source>Shiny Leaves</source>
        <translation>Glänzende Blätter</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>All Is Love</source>
        <translation>Alles ist Liebe</translation>
    </message>
    <message>
        <source>Lotus Pond</source>
        <translation>Lotusteich</translation>
    </message>
    <message>
        <source>Bright Night Sky</source>
        <translation>Heller Nachthimmel</translation>
    </message>
    <message>
        <source>Clouds Fly</source>
        <translation>Ziehende Wolken</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RAnimationTextNode</name>
    <message>
        <source>%1: no installed font has a glyph for %2; nothing is drawn there</source>
        <translation>%1: Keine installierte Schriftart hat eine Glyphe für %2; dort wird nichts gezeichnet</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RNodeAnimationText</name>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::animationRealization</name>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>%1x%2 pixels are more than %3</source>
        <translation>%1x%2 Pixel sind mehr als %3</translation>
    </message>
    <message>
        <source>%1: the fill picture &apos;%2&apos; cannot be read (%3); the text plays with the plain fill</source>
        <translation>%1: das Füllbild „%2“ kann nicht gelesen werden (%3); der Text spielt mit der einfachen Füllung</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::animation_check_fill_image</name>
    <message>
        <source>Choose Image File</source>
        <translation>Bilddatei wählen</translation>
    </message>
</context>
<context>
    <name>animation_check_fill_image</name>
    <message>
        <source>Form</source>
        <translation>Bildfüllung</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Eigenes Bild</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen…</translation>
    </message>
</context>
<context>
    <name>animationtext_client</name>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Select animation.</source>
        <translation>Einen Animationseffekt wählen.</translation>
    </message>
    <message>
        <source>Animation Effects</source>
        <translation>Animationseffekt</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Animation speed.</source>
        <translation>Tempo der Animation.</translation>
    </message>
    <message>
        <source>Select continuous motion.</source>
        <translation>Eine Endlosbewegung wählen.</translation>
    </message>
    <message>
        <source>Continuous Motion</source>
        <translation>Endlosbewegung</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Up Shift</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down Shift</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Continuously move the option box.</source>
        <translation>Richtung der Endlosbewegung.</translation>
    </message>
    <message>
        <source>Continuous speed.</source>
        <translation>Tempo der Endlosbewegung.</translation>
    </message>
    <message>
        <source>Play Times</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>Play count.</source>
        <translation>Wie oft das Element abgespielt wird.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Standzeit</translation>
    </message>
    <message>
        <source>Residence time of static text,Units are 0.1s.</source>
        <translation>Standzeit des fertigen Textes, in Zehntelsekunden.</translation>
    </message>
    <message>
        <source>0.1s</source>
        <translation>× 0,1 s</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Select the text fill effects.</source>
        <translation>Die Schrift mit einem Farbverlauf oder einem Bild füllen.</translation>
    </message>
    <message>
        <source>Dazzle</source>
        <translation>Effektfüllung</translation>
    </message>
    <message>
        <source>Select a gradient fill effect.</source>
        <translation>Mit einem Farbverlauf füllen.</translation>
    </message>
    <message>
        <source>Color Gradient</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Gradient options box.</source>
        <translation>Art des Farbverlaufs wählen.</translation>
    </message>
    <message>
        <source>Select a picture fill effects.</source>
        <translation>Mit einem Bild füllen.</translation>
    </message>
    <message>
        <source>Picture Fills</source>
        <translation>Bildfüllung</translation>
    </message>
    <message>
        <source>Picture fill options box.</source>
        <translation>Bild für die Füllung wählen.</translation>
    </message>
    <message>
        <source>Choose neon backgrounds.</source>
        <translation>Einen Neon-Hintergrund wählen.</translation>
    </message>
    <message>
        <source>Neon Backgrounds</source>
        <translation>Neon-Hintergrund</translation>
    </message>
    <message>
        <source>Text Projection</source>
        <translation>Textprojektion</translation>
    </message>
    <message>
        <source>Parallel Projection</source>
        <translation>Parallelprojektion</translation>
    </message>
    <message>
        <source>Ahead Shadow</source>
        <translation>Schatten vorn</translation>
    </message>
    <message>
        <source>Back shadow</source>
        <translation>Schatten hinten</translation>
    </message>
    <message>
        <source>Stereo Effect</source>
        <translation>3D-Effekt</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Hohl</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Change the spacing of the font on the screen.</source>
        <translation>Den Abstand zwischen den Zeichen auf dem Bildschirm ändern.</translation>
    </message>
    <message>
        <source>Draw a shadow under the text.</source>
        <translation>Einen Schatten unter den Text zeichnen.</translation>
    </message>
    <message>
        <source>Shadow style.</source>
        <translation>Schattenstil.</translation>
    </message>
    <message>
        <source>Outline the letters in the stroke colour.</source>
        <translation>Die Buchstaben mit einem Rand in der Randfarbe umgeben.</translation>
    </message>
    <message>
        <source>Stroke colour.</source>
        <translation>Randfarbe.</translation>
    </message>
    <message>
        <source>The files exported for the display controller carry the left-aligned layout only: the alignment plays in this program&apos;s renderer, player, editor and on live signs.</source>
        <translation>Die für den Anzeige-Controller exportierten Dateien enthalten nur das linksbündige Layout: Die Ausrichtung wirkt im Renderer, Player und Editor dieses Programms und auf Live-Schildern.</translation>
    </message>
    <message>
        <source>Align the text left.</source>
        <translation>Text linksbündig ausrichten.</translation>
    </message>
    <message>
        <source>Centre the text.</source>
        <translation>Text zentrieren.</translation>
    </message>
    <message>
        <source>Align the text right.</source>
        <translation>Text rechtsbündig ausrichten.</translation>
    </message>
</context>
</TS>
