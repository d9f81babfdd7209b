<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AreaDialog</name>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorgabe:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>P&amp;osition:</source>
        <translation>&amp;Position:</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start a new document with one program</source>
        <translation>Ein neues Dokument mit einem Programm beginnen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open a program file</source>
        <translation>Eine Programmdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the document</source>
        <translation>Das Dokument speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save the document under another name</source>
        <translation>Das Dokument unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>Export &amp;Item…</source>
        <translation>&amp;Element exportieren…</translation>
    </message>
    <message>
        <source>Write the selected item&apos;s files for the display controller</source>
        <translation>Die Dateien des gewählten Elements für den Anzeige-Controller schreiben</translation>
    </message>
    <message>
        <source>&amp;Export Program…</source>
        <translation>Programm e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Write the files of every item of the program for the display controller</source>
        <translation>Die Dateien aller Elemente des Programms für den Anzeige-Controller schreiben</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Add &amp;Program</source>
        <translation>&amp;Programm hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Add a program with one full-screen area</source>
        <translation>Ein Programm mit einem bildschirmfüllenden Bereich hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Area…</source>
        <translation>&amp;Bereich hinzufügen…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Add an area of the screen to the program</source>
        <translation>Dem Programm einen Bildschirmbereich hinzufügen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Add an item of type %1 to the selected area</source>
        <translation>Dem gewählten Bereich ein Element vom Typ %1 hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Area P&amp;roperties…</source>
        <translation>Bereichs&amp;eigenschaften…</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;LED Dots</source>
        <translation>&amp;LED-Punkte</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Show the screen as round LED dots</source>
        <translation>Den Bildschirm als runde LED-Punkte zeigen</translation>
    </message>
    <message>
        <source>&amp;About Animation Editor</source>
        <translation>&amp;Über Animation Editor</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>&amp;Define Signs…</source>
        <translation>Schilder &amp;festlegen…</translation>
    </message>
    <message>
        <source>Make, change and delete the profiles of real signs</source>
        <translation>Profile echter Schilder anlegen, ändern und löschen</translation>
    </message>
    <message>
        <source>Play on &amp;Sign</source>
        <translation>Auf &amp;Schild abspielen</translation>
    </message>
    <message>
        <source>Send what the screen plays to the chosen sign, live</source>
        <translation>Was der Bildschirm abspielt, live an das gewählte Schild senden</translation>
    </message>
    <message>
        <source>&amp;Choose Sign</source>
        <translation>Schild &amp;wählen</translation>
    </message>
    <message>
        <source>Si&amp;gn</source>
        <translation>&amp;Schild</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Main</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Export Item</source>
        <translation>Element exportieren</translation>
    </message>
    <message>
        <source>Export Program</source>
        <translation>Programm exportieren</translation>
    </message>
    <message>
        <source>Hello LED!</source>
        <translation>Hallo LED!</translation>
    </message>
    <message>
        <source>Plug-ins</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>No content plug-in could be loaded, so no items can be added.</source>
        <translation>Es konnte keine Inhaltserweiterung geladen werden, daher lassen sich keine Elemente hinzufügen.</translation>
    </message>
    <message>
        <source>Some plug-ins could not be loaded.</source>
        <translation>Einige Erweiterungen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Plug-ins are looked for in:
%1</source>
        <translation>Erweiterungen werden gesucht in:
%1</translation>
    </message>
    <message>
        <source>Add Area</source>
        <translation>Bereich hinzufügen</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Bereichseigenschaften</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove “%1” and everything in it?</source>
        <translation>„%1“ mit allem, was darin ist, entfernen?</translation>
    </message>
    <message>
        <source>About Animation Editor</source>
        <translation>Über Animation Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Animation Editor %1&lt;/h3&gt;&lt;p&gt;Builds programs for LED screens from content plug-ins and plays them as the screen would.&lt;/p&gt;&lt;p&gt;Plug-ins: %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Animation Editor %1&lt;/h3&gt;&lt;p&gt;Erstellt Programme für LED-Bildschirme aus Inhaltserweiterungen und spielt sie so ab, wie der Bildschirm es täte.&lt;/p&gt;&lt;p&gt;Erweiterungen: %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1[*] — Animation Editor</source>
        <translation>%1[*] — Animation Editor</translation>
    </message>
    <message>
        <source>Plays %1 s</source>
        <translation>Dauer %1 s</translation>
    </message>
    <message>
        <source>Text fitted at %1 points: the largest size for one page</source>
        <translation>Text auf %1 Punkt angepasst: die größte Schrift für eine Seite</translation>
    </message>
    <message>
        <source>Text fitted at %1 points: the line fits the area&apos;s height</source>
        <translation>Text auf %1 Punkt angepasst: die Zeile passt in die Höhe des Bereichs</translation>
    </message>
    <message>
        <source>Scrolls as one line</source>
        <translation>Läuft als eine Zeile</translation>
    </message>
    <message>
        <source>Scrolls in one column</source>
        <translation>Läuft in einer Spalte</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>The pages break at: %1</source>
        <translation>Seitenumbrüche bei: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Item finished</source>
        <translation>Element fertig</translation>
    </message>
    <message>
        <source>Item playing</source>
        <translation>Element läuft</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Nichts abzuspielen</translation>
    </message>
    <message>
        <source>Item waiting</source>
        <translation>Element wartet</translation>
    </message>
    <message>
        <source>%1  ·  %2 × %3</source>
        <translation>%1  ·  %2 × %3</translation>
    </message>
    <message>
        <source>No program</source>
        <translation>Kein Programm</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3×</source>
        <translation>%1 × %2 px · %3×</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>No signs yet: Define Signs…</source>
        <translation>Noch keine Schilder: Schilder festlegen…</translation>
    </message>
    <message>
        <source>Choose a sign first (Sign &gt; Choose Sign)</source>
        <translation>Zuerst ein Schild wählen (Schild &gt; Schild wählen)</translation>
    </message>
</context>
<context>
    <name>ExportReportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>(no files)</source>
        <translation>(keine Dateien)</translation>
    </message>
    <message>
        <source>One file exported to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Eine Datei nach &lt;b&gt;%1&lt;/b&gt; exportiert.</translation>
    </message>
    <message>
        <source>Missing after the export: %1.</source>
        <translation>Nach dem Export fehlen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files exported to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>%n Datei nach &lt;b&gt;%1&lt;/b&gt; exportiert.</numerusform>
            <numerusform>%n Dateien nach &lt;b&gt;%1&lt;/b&gt; exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Programs (*.%1);;XML files (*.xml);;All files (*)</source>
        <translation>Programme (*.%1);;XML-Dateien (*.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Programm öffnen</translation>
    </message>
    <message>
        <source>The program “%1” could not be opened.</source>
        <translation>Das Programm „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Programm speichern</translation>
    </message>
    <message>
        <source>The program could not be saved as “%1”.</source>
        <translation>Das Programm konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save Program As</source>
        <translation>Programm speichern unter</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>“%1” has changes that are not saved.</source>
        <translation>„%1“ hat Änderungen, die nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>There are no items to export.</source>
        <translation>Es gibt keine Elemente zum Exportieren.</translation>
    </message>
    <message>
        <source>Nothing was exported: the directory “%1” cannot be written to.</source>
        <translation>Nichts wurde exportiert: In das Verzeichnis „%1“ kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>FrameSink</name>
    <message>
        <source>%1: a PNG pattern takes one frame number (%d or %04d) in the file name</source>
        <translation>%1: ein PNG-Muster braucht genau eine Bildnummer (%d oder %04d) im Dateinamen</translation>
    </message>
    <message>
        <source>%1: frame patterns write PNG files, name them .png</source>
        <translation>%1: Bildmuster schreiben PNG-Dateien, daher auf .png enden lassen</translation>
    </message>
    <message>
        <source>%1: PNG frames need a directory (DIR/) or a pattern with %04d</source>
        <translation>%1: PNG-Bilder brauchen ein Verzeichnis (DIR/) oder ein Muster mit %04d</translation>
    </message>
    <message>
        <source>%1: cannot tell the output format; use FILE.gif, FILE.webp, FILE.mp4, FILE.webm, DIR/ or NAME_%04d.png</source>
        <translation>%1: das Ausgabeformat ist nicht erkennbar; FILE.gif, FILE.webp, FILE.mp4, FILE.webm, DIR/ oder NAME_%04d.png verwenden</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>das Verzeichnis %1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>NameCatalog</name>
    <message>
        <source>Letters enter one by one at the right edge and slide left into place.</source>
        <translation>Die Buchstaben kommen einzeln am rechten Rand herein und gleiten nach links an ihren Platz.</translation>
    </message>
    <message>
        <source>Letters enter one by one at the left edge, last letter first, and slide right into place; the text ends at the right edge.</source>
        <translation>Die Buchstaben kommen einzeln am linken Rand herein, der letzte zuerst, und gleiten nach rechts an ihren Platz; der Text endet am rechten Rand.</translation>
    </message>
    <message>
        <source>Letters rise one by one from below the bottom edge into place, left to right.</source>
        <translation>Die Buchstaben steigen einzeln von unterhalb des unteren Rands an ihren Platz, von links nach rechts.</translation>
    </message>
    <message>
        <source>Letters drop one by one from the top edge into place, left to right.</source>
        <translation>Die Buchstaben fallen einzeln vom oberen Rand an ihren Platz, von links nach rechts.</translation>
    </message>
    <message>
        <source>Letters appear one by one from left to right, as if typed.</source>
        <translation>Die Buchstaben erscheinen einzeln von links nach rechts, wie getippt.</translation>
    </message>
    <message>
        <source>The whole line bobs up and down on a wave that runs along it from left to right.</source>
        <translation>Die ganze Zeile wippt auf und ab, auf einer Welle, die von links nach rechts durch sie läuft.</translation>
    </message>
    <message>
        <source>All letters sway left and right together, leaning as they swing.</source>
        <translation>Alle Buchstaben schwingen gemeinsam nach links und rechts und neigen sich dabei.</translation>
    </message>
    <message>
        <source>All letters pulse larger and back twice, growing up and to the right.</source>
        <translation>Alle Buchstaben werden zweimal größer und wieder kleiner und wachsen dabei nach oben und rechts.</translation>
    </message>
    <message>
        <source>All letters jitter in place for a moment, then stand still.</source>
        <translation>Alle Buchstaben zittern einen Moment auf der Stelle und stehen dann still.</translation>
    </message>
    <message>
        <source>Letters grow one by one from nothing to full size, left to right.</source>
        <translation>Die Buchstaben wachsen einzeln aus dem Nichts zu voller Größe, von links nach rechts.</translation>
    </message>
    <message>
        <source>Letters appear one by one at double size and shrink into place, left to right.</source>
        <translation>Die Buchstaben erscheinen einzeln in doppelter Größe und schrumpfen an ihren Platz, von links nach rechts.</translation>
    </message>
    <message>
        <source>All letters spin one full turn clockwise about their centres.</source>
        <translation>Alle Buchstaben drehen sich einmal ganz im Uhrzeigersinn um ihre Mitte.</translation>
    </message>
    <message>
        <source>The line rolls in from the right edge and moves left into place, its letters turning anticlockwise.</source>
        <translation>Die Zeile rollt vom rechten Rand herein und bewegt sich nach links an ihren Platz; die Buchstaben drehen sich dabei gegen den Uhrzeigersinn.</translation>
    </message>
    <message>
        <source>All letters swing one full turn clockwise about the middle of their baseline.</source>
        <translation>Alle Buchstaben schwingen einmal ganz im Uhrzeigersinn um die Mitte ihrer Grundlinie.</translation>
    </message>
    <message>
        <source>Letters flip over their baseline from upside down to upright, one after another from left to right.</source>
        <translation>Die Buchstaben klappen nacheinander über ihre Grundlinie von kopfüber in die aufrechte Lage, von links nach rechts.</translation>
    </message>
    <message>
        <source>Letters stretch upwards from their baseline and shrink back, in a ripple running along the line from left to right.</source>
        <translation>Die Buchstaben strecken sich von der Grundlinie nach oben und schrumpfen zurück, in einer Welle, die von links nach rechts durch die Zeile läuft.</translation>
    </message>
    <message>
        <source>Letters drop one after another from the top edge and land in place, left to right.</source>
        <translation>Die Buchstaben fallen nacheinander vom oberen Rand und landen an ihrem Platz, von links nach rechts.</translation>
    </message>
    <message>
        <source>Letters fall tilted from the top edge one after another, bounce once and land upright.</source>
        <translation>Die Buchstaben fallen nacheinander schräg vom oberen Rand, prallen einmal auf und landen aufrecht.</translation>
    </message>
    <message>
        <source>Letters fly in one after another from the top right corner, down and left into place, widening as they go.</source>
        <translation>Die Buchstaben fliegen nacheinander aus der Ecke oben rechts nach links unten an ihren Platz und werden dabei breiter.</translation>
    </message>
    <message>
        <source>Letters appear one by one from left to right, each squashed flat by a hopping frog.</source>
        <translation>Die Buchstaben erscheinen einzeln von links nach rechts, und ein hüpfender Frosch drückt jeden platt.</translation>
    </message>
    <message>
        <source>The whole line shows while a frog hops along it from left to right, squashing each letter in turn.</source>
        <translation>Die ganze Zeile ist zu sehen, während ein Frosch von links nach rechts darüber hüpft und einen Buchstaben nach dem anderen plattdrückt.</translation>
    </message>
    <message>
        <source>All letters widen together from nothing to full width, growing to the right.</source>
        <translation>Alle Buchstaben werden gemeinsam aus dem Nichts auf volle Breite aufgezogen und wachsen nach rechts.</translation>
    </message>
    <message>
        <source>Letters slide in one after another from the top right corner, down and left into place.</source>
        <translation>Die Buchstaben gleiten nacheinander aus der Ecke oben rechts nach links unten an ihren Platz.</translation>
    </message>
    <message>
        <source>Letters climb in steps from the bottom edge upwards and drop back, each a step ahead of the letter before it, then stand still.</source>
        <translation>Die Buchstaben klettern stufenweise vom unteren Rand nach oben und fallen zurück, jeder eine Stufe vor dem vorigen, und stehen dann still.</translation>
    </message>
    <message>
        <source>Letters grow in pairs from both ends of the line towards the middle; this plays twice.</source>
        <translation>Die Buchstaben wachsen paarweise von beiden Enden der Zeile zur Mitte hin; das läuft zweimal ab.</translation>
    </message>
    <message>
        <source>The line turns once about an upright axis through its middle, reading backwards halfway round.</source>
        <translation>Die Zeile dreht sich einmal um eine senkrechte Achse durch ihre Mitte und ist auf halbem Weg spiegelverkehrt zu lesen.</translation>
    </message>
    <message>
        <source>Letters gather in from a wide spread towards the middle, each folding flat and opening again.</source>
        <translation>Die Buchstaben sammeln sich aus weiter Streuung zur Mitte hin, und jeder klappt flach zusammen und wieder auf.</translation>
    </message>
    <message>
        <source>Letters gather in from a wide spread towards the middle, each spinning one turn anticlockwise.</source>
        <translation>Die Buchstaben sammeln sich aus weiter Streuung zur Mitte hin und drehen sich dabei einmal gegen den Uhrzeigersinn.</translation>
    </message>
    <message>
        <source>The whole line grows from nothing about its middle and pulses three times before it stands still.</source>
        <translation>Die ganze Zeile wächst von ihrer Mitte aus dem Nichts heran und pulsiert dreimal, bevor sie stillsteht.</translation>
    </message>
    <message>
        <source>All letters rock from side to side on their bottom corners.</source>
        <translation>Alle Buchstaben kippeln auf ihren unteren Ecken hin und her.</translation>
    </message>
    <message>
        <source>The text scrolls from right to left without end, entering at the right edge.</source>
        <translation>Der Text läuft endlos von rechts nach links und kommt am rechten Rand herein.</translation>
    </message>
    <message>
        <source>The text scrolls from left to right without end, entering at the left edge.</source>
        <translation>Der Text läuft endlos von links nach rechts und kommt am linken Rand herein.</translation>
    </message>
    <message>
        <source>The letters, stacked in one column, scroll upwards without end, entering at the bottom edge.</source>
        <translation>Die Buchstaben laufen, in einer Spalte gestapelt, endlos nach oben und kommen am unteren Rand herein.</translation>
    </message>
    <message>
        <source>The letters, stacked in one column, scroll downwards without end, entering at the top edge.</source>
        <translation>Die Buchstaben laufen, in einer Spalte gestapelt, endlos nach unten und kommen am oberen Rand herein.</translation>
    </message>
    <message>
        <source>effect %1 is out of range (%2..%3)</source>
        <translation>Effekt %1 liegt außerhalb des Bereichs (%2..%3)</translation>
    </message>
    <message>
        <source>empty effect name</source>
        <translation>leerer Effektname</translation>
    </message>
    <message>
        <source>unknown effect &apos;%1&apos;</source>
        <translation>unbekannter Effekt „%1“</translation>
    </message>
    <message>
        <source>ambiguous effect &apos;%1&apos;: %2</source>
        <translation>mehrdeutiger Effekt „%1“: %2</translation>
    </message>
    <message>
        <source>continuous motion %1 is out of range (%2..%3)</source>
        <translation>Endlosbewegung %1 liegt außerhalb des Bereichs (%2..%3)</translation>
    </message>
    <message>
        <source>empty continuous motion name</source>
        <translation>leerer Name der Endlosbewegung</translation>
    </message>
    <message>
        <source>unknown continuous motion &apos;%1&apos;</source>
        <translation>unbekannte Endlosbewegung „%1“</translation>
    </message>
    <message>
        <source>ambiguous continuous motion &apos;%1&apos;: %2</source>
        <translation>mehrdeutige Endlosbewegung „%1“: %2</translation>
    </message>
    <message>
        <source>neon background %1 is out of range (%2..%3)</source>
        <translation>Neon-Hintergrund %1 liegt außerhalb des Bereichs (%2..%3)</translation>
    </message>
    <message>
        <source>empty neon background name</source>
        <translation>leerer Name des Neon-Hintergrunds</translation>
    </message>
    <message>
        <source>unknown neon background &apos;%1&apos;</source>
        <translation>unbekannter Neon-Hintergrund „%1“</translation>
    </message>
    <message>
        <source>ambiguous neon background &apos;%1&apos;: %2</source>
        <translation>mehrdeutiger Neon-Hintergrund „%1“: %2</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>--%1: expected a whole number from %2 to %3, got %4</source>
        <translation>--%1: erwartet wird eine ganze Zahl von %2 bis %3, nicht %4</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--program: empty file name</source>
        <translation>--program: leerer Dateiname</translation>
    </message>
    <message>
        <source>--save-program: empty file name</source>
        <translation>--save-program: leerer Dateiname</translation>
    </message>
    <message>
        <source>--export: empty directory name</source>
        <translation>--export: leerer Verzeichnisname</translation>
    </message>
    <message>
        <source>--out: empty path</source>
        <translation>--out: leerer Pfad</translation>
    </message>
    <message>
        <source>--text and --html exclude each other</source>
        <translation>--text und --html schließen einander aus</translation>
    </message>
    <message>
        <source>--%1 needs --text or --html</source>
        <translation>--%1 braucht --text oder --html</translation>
    </message>
    <message>
        <source>--program plays a saved program: --text and --html do not apply</source>
        <translation>--program spielt ein gespeichertes Programm ab: --text und --html gelten nicht</translation>
    </message>
    <message>
        <source>--program plays a saved program: --area does not apply</source>
        <translation>--program spielt ein gespeichertes Programm ab: --area gilt nicht</translation>
    </message>
    <message>
        <source>--area: expected WIDTHxHEIGHT, each 1 to %1 pixels, got %2</source>
        <translation>--area: erwartet wird BREITExHÖHE, jeweils 1 bis %1 Pixel, nicht %2</translation>
    </message>
    <message>
        <source>--frames and --seconds exclude each other</source>
        <translation>--frames und --seconds schließen einander aus</translation>
    </message>
    <message>
        <source>--seconds: expected a duration above 0 and up to %1 seconds, got %2</source>
        <translation>--seconds: erwartet wird eine Dauer über 0 bis höchstens %1 Sekunden, nicht %2</translation>
    </message>
    <message>
        <source>--led-look draws its dots from --zoom %1 on, got --zoom %2</source>
        <translation>--led-look zeichnet seine Punkte erst ab --zoom %1, nicht bei --zoom %2</translation>
    </message>
    <message>
        <source>--text: the text is empty</source>
        <translation>--text: der Text ist leer</translation>
    </message>
    <message numerus="yes">
        <source>--text: %n characters, the editor keeps at most %1</source>
        <translation>
            <numerusform>--text: %n Zeichen, der Editor behält höchstens %1</numerusform>
            <numerusform>--text: %n Zeichen, der Editor behält höchstens %1</numerusform>
        </translation>
    </message>
    <message>
        <source>--html: the text is empty</source>
        <translation>--html: der Text ist leer</translation>
    </message>
    <message>
        <source>--font: no font family %1 on this system</source>
        <translation>--font: keine Schriftfamilie %1 auf diesem System</translation>
    </message>
    <message>
        <source>--color: unknown colour %1 (a name such as yellow, or #rrggbb)</source>
        <translation>--color: unbekannte Farbe %1 (ein Name wie yellow oder #rrggbb)</translation>
    </message>
    <message>
        <source>--effect and --continuous exclude each other</source>
        <translation>--effect und --continuous schließen einander aus</translation>
    </message>
    <message>
        <source>--speed: expected one of %1, got %2</source>
        <translation>--speed: erwartet wird einer der Werte %1, nicht %2</translation>
    </message>
    <message>
        <source>--hold: expected seconds from 0 to 100, got %1</source>
        <translation>--hold: erwartet werden Sekunden von 0 bis 100, nicht %1</translation>
    </message>
    <message>
        <source>--neon and --no-neon exclude each other</source>
        <translation>--neon und --no-neon schließen einander aus</translation>
    </message>
    <message>
        <source>--gradient, --picture and --plain exclude each other</source>
        <translation>--gradient, --picture und --plain schließen einander aus</translation>
    </message>
    <message>
        <source>--gradient: expected linear, circular or verbatim, got %1</source>
        <translation>--gradient: erwartet wird linear, circular oder verbatim, nicht %1</translation>
    </message>
    <message>
        <source>--picture: the built-in pictures are 1 to 4, got %1</source>
        <translation>--picture: die eingebauten Bilder sind 1 bis 4, nicht %1</translation>
    </message>
    <message>
        <source>--picture: cannot read %1</source>
        <translation>--picture: %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>--picture: %1 is not a picture this program can read (%2)</source>
        <translation>--picture: %1 ist kein Bild, das dieses Programm lesen kann (%2)</translation>
    </message>
    <message>
        <source>Usage: animtext-render [options]
Plays Animation items of an LED screen program and writes the frames as an animated GIF or
WebP, a video, or PNG files. Without options it renders a demo program to out/demo.gif.
</source>
        <translation>Aufruf: animtext-render [Optionen]
Spielt Animation-Elemente eines LED-Bildschirmprogramms ab und schreibt die
Bilder als animiertes GIF oder WebP, als Video oder als PNG-Dateien. Ohne
Optionen rendert es ein Demoprogramm nach out/demo.gif.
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
        <translation>Bewegung
  -e, --effect EFFECT    Einstiegseffekt: 0 bis 29 oder sein Name (Vorgabe 5,
                         wave); Namen ignorieren Groß- und Kleinschreibung,
                         Leerzeichen und Satzzeichen, und ein eindeutiger Anfang
                         genügt („word“ ist „Word for word output“);
                         --list-effects sagt, wie jeder aussieht
      --continuous DIR   stattdessen eine Endlosbewegung: left, right, up, down
                         (Leerzeichen am Textende trennen die Durchläufe eines Tickers)
                         oder 0 bis 3
      --speed SPEED      1/5, 1/4, 1/3, 1/2, 1, 2, 3, 4 oder 5 (Vorgabe 1)
      --hold SECONDS     wie lange der fertige Text stehen bleibt, 0 bis 100 in
                         Schritten von 0,1 (Vorgabe 5)
      --times COUNT      wie oft das Element abgespielt wird, 1 bis 99 (Vorgabe
                         1)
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
        <translation>Programm
  -a, --area WxH         Größe des Bereichs in Pixeln (Vorgabe 256x64): Seiten bis
                         16384, höchstens 16777216 Pixel insgesamt
  -p, --program FILE     stattdessen eine gespeicherte Programmdatei abspielen
                         (ihr erstes Programm, alle Bereiche in einem Fenster)
      --save-program FILE  das aus den Optionen gebaute Programm speichern
      --export DIR       die Dateien jedes Elements für den Anzeige-Controller
                         nach DIR exportieren und auflisten
      --print-duration   ausgeben, wie lange jedes Element, jeder Bereich und
                         das Programm läuft
      --list-effects     die Einstiegseffekte und Endlosbewegungen auflisten,
                         jeweils mit dem, was man sieht
      --list-neon        die Neon-Hintergründe auflisten
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success; 2 after a bad argument or a failure, 130 after Ctrl-C, and then
nothing is left half-written.
</source>
        <translation>Exit-Status: 0 bei Erfolg; 2 nach einem falschen Argument oder einem Fehler, 130
nach Strg+C, und dann bleibt nichts halb geschrieben zurück.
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
        <translation>Sprache
      --lang CODE        die Sprache der Texte, eine von
                         %1
                         (Vorgabe: die Sprache des Systems, Englisch, wo es
                         keine Übersetzung dafür gibt); --effect, --continuous
                         und --neon nehmen die Namen auf Englisch und in dieser
                         Sprache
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
        <translation>Ausgabe
  -o, --out PATH         FILE.gif: ein animiertes GIF (Vorgabe out/animtext.gif,
                         beim Demoprogramm out/demo.gif); FILE.webp: ein
                         verlustfrei animiertes WebP; FILE.mp4: ein H.264-Video;
                         FILE.webm: ein VP9-Video; DIR/: PNG-Bilder
                         DIR/frame_0000.png und folgende; ein Name mit %04d
                         (oder %d): PNG-Bilder nach diesem Muster
      --zoom FACTOR      jedes Pixel FACTOR-fach vergrößern, 1 bis 64, als
                         quadratische Pixel (Vorgabe 1). Videos und --led-look
                         wählen den größten Zoom, bei dem die Ausgabe höchstens
                         1024 Pixel breit ist, für Punkte mindestens 3. Ein
                         Video behält je 2x2 Pixel nur eine Farbe: Sein Zoom ist
                         gerade, mindestens 2 und für Punkte mindestens 6, damit
                         kein Pixel und kein Punkt seine Farbe mit dem Nachbarn
                         teilt
      --led-look         jedes Pixel als runden LED-Punkt mit dunklen Lücken
                         dazwischen zeigen, wie der Bildschirm des Editors
                         (braucht einen Zoom ab 3)
      --frames COUNT     COUNT Bilder rendern
      --seconds SECONDS  so lange rendern
                         Ohne beides spielt das Programm einmal ab, wie ein
                         Controller es plant (jedes Element für seine
                         Spieldauer, die Bereiche nebeneinander), höchstens 600
                         Sekunden.
                         Ein Bild ist ein Takt des Players: 66 ms, oder 33 ms,
                         wenn sich ein Element endlos nach links oder rechts
                         bewegt.
  -q, --quiet            kein Fortschrittsbalken, keine Hinweise (Seiten, Zoom),
                         Warnungen oder Zusammenfassung
  -v, --verbose          die Diagnosemeldungen der Bibliotheken zeigen
  -h, --help             dieser Text
</translation>
    </message>
    <message>
        <source>--stroke: unknown colour %1 (a name such as yellow, or #rrggbb)</source>
        <translation>--stroke: unbekannte Farbe %1 (ein Name wie yellow oder #rrggbb)</translation>
    </message>
    <message>
        <source>--shadow: expected 0 to 4 or one of %1, got %2</source>
        <translation>--shadow: erwartet wird 0 bis 4 oder einer der Werte %1, nicht %2</translation>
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
        <translation>Text
  -t, --text TEXT        der Text: eine Zeile mit höchstens 256 Zeichen
      --html HTML        stattdessen formatierter Text (das HTML des Editors,
                         jedes Zeichen in seiner eigenen Farbe); die folgenden
                         Optionen gelten dann für den ganzen Text
  -f, --font FAMILY      Schriftfamilie (Vorgabe: die Standardfamilie des
                         Editors)
      --font-size POINTS 9 bis 100. Vorgabe ist die größte Schrift, bei der der
                         ganze Text auf einer Seite läuft und Platz für die Auf-
                         und Abbewegung des Effekts bleibt; liegt sie unter 9
                         Punkt, eine Schrift, deren Zeile in die Höhe des
                         Bereichs passt: die, deren Seitenumbrüche die wenigsten
                         Wörter trennen, dann die größte. Eine Endlosbewegung
                         nach links oder rechts passt sich der Höhe an, nach
                         oben oder unten passt der breiteste Buchstabe in die
                         Breite. Auf wie vielen Seiten der Text läuft und wo sie
                         umbrechen, steht auf stderr.
  -b, --bold, -i, --italic, -u, --underline
  -c, --color COLOR      Textfarbe: ein Name oder #rrggbb; bedeutet --plain,
                         sofern kein Farbverlauf und keine Bildfüllung gewählt
                         ist
      --interval PIXELS  zusätzlicher Abstand zwischen den Zeichen, -99 bis 99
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
        <translation>Füllung und Hintergrund
      --gradient KIND    wandernde Regenbogenfüllung: linear, circular oder
                         verbatim (die Vorgabefüllung ist linear)
      --picture PICTURE  Bildfüllung: 1 bis 4 für die eingebauten Bilder oder
                         eine Bilddatei
      --plain            einfarbige Füllung
      --hollow           nur Umrisse
      --stroke COLOR     jeden Buchstaben mit einem Rand in COLOR umgeben (ein
                         Name oder #rrggbb), unter der Füllung: 1 Pixel breit je
                         32 Pixel Höhe des Bereichs
      --shadow STYLE     Schatten unter den Buchstaben, 0 bis 4 oder sein Name:
                         parallel projection, ahead shadow, back shadow, stereo
                         effect oder reflection
  -n, --neon NEON        Neon-Hintergrund: 1 bis 48 oder sein Name (siehe
                         --list-neon) oder off; Vorgabe ist an, Hintergrund 1
      --no-neon          kein Neon-Hintergrund
</translation>
    </message>
    <message>
        <source>--gif-size: expected normal or small, got %1</source>
        <translation>--gif-size: normal oder small erwartet, erhalten: %1</translation>
    </message>
    <message>
        <source>--gif-size small makes GIF files; the output is %1</source>
        <translation>--gif-size small erzeugt GIF-Dateien; die Ausgabe ist %1</translation>
    </message>
    <message>
        <source>GIF files
      --gif-size SIZE    normal: every frame in its own colours, as rendered (the
                         default); small: for the web, one colour table for every
                         frame, chosen from the first ones: much smaller files of
                         neon backgrounds and gradients, a little less exact
</source>
        <translation>GIF-Dateien
      --gif-size SIZE    normal: jedes Bild in seinen eigenen Farben, wie gerendert
                         (Vorgabe); small: fürs Web, eine Farbtabelle für alle
                         Bilder, aus den ersten gewählt: viel kleinere Dateien bei
                         Neon-Hintergründen und Verläufen, etwas weniger genau
</translation>
    </message>
    <message>
        <source>--align: expected left, center or right, got %1</source>
        <translation>--align: erwartet wird left, center oder right, nicht %1</translation>
    </message>
    <message>
        <source>Alignment
      --align SIDE       where the entrance effects rest each page&apos;s line: left (the
                         default), center or right; the continuous motions ignore it.
                         The files exported for the display controller keep the
                         left-aligned layout
</source>
        <translation>Ausrichtung
      --align SIDE       wo die Einstiegseffekte die Zeile jeder Seite ablegen: left
                         (Vorgabe), center oder right; die Endlosbewegungen
                         beachten es nicht. Die für den Anzeige-Controller
                         exportierten Dateien behalten das linksbündige Layout
</translation>
    </message>
</context>
<context>
    <name>PngFrameSink</name>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>keine Bilder</translation>
    </message>
</context>
<context>
    <name>ProgramDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <source>--lang: no translation for &apos;%1&apos;; the languages are %2</source>
        <translation>--lang: keine Übersetzung für „%1“; verfügbar sind %2</translation>
    </message>
</context>
<context>
    <name>ProgramMessages</name>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: Warnung: %2</translation>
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
            <numerusform> %1% %2/%n Bild</numerusform>
            <numerusform> %1% %2/%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, noch %1 s</translation>
    </message>
</context>
<context>
    <name>PropertyPanelHost</name>
    <message>
        <source>one item</source>
        <translation>ein Element</translation>
    </message>
    <message>
        <source>An area of %1 × %2 pixels at (%3, %4) holding %5; its items play one after the other.&lt;br&gt;Select an item to edit it, or add one with &lt;i&gt;Add Animation&lt;/i&gt;.</source>
        <translation>Ein Bereich von %1 × %2 Pixeln bei (%3, %4), Inhalt: %5. Seine Elemente werden nacheinander abgespielt.&lt;br&gt;Wählen Sie ein Element zum Bearbeiten aus, oder fügen Sie mit &lt;i&gt;Animation hinzufügen&lt;/i&gt; eines hinzu.</translation>
    </message>
    <message>
        <source>one area</source>
        <translation>einem Bereich</translation>
    </message>
    <message>
        <source>A program with %1, shown side by side.&lt;br&gt;&lt;br&gt;Select an item to edit it.</source>
        <translation>Ein Programm mit %1, nebeneinander gezeigt.&lt;br&gt;&lt;br&gt;Wählen Sie ein Element zum Bearbeiten aus.</translation>
    </message>
    <message>
        <source>No plug-in for items of type “%1” is loaded.</source>
        <translation>Für Elemente vom Typ „%1“ ist keine Erweiterung geladen.</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Select an item in the program tree to edit it.</source>
        <translation>Wählen Sie ein Element im Programmbaum aus, um es zu bearbeiten.</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n areas</source>
        <translation>
            <numerusform>%n Bereich</numerusform>
            <numerusform>%n Bereichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RPluginRegistry</name>
    <message>
        <source>%1 is a Qt plug-in but offers no %2</source>
        <translation>%1 ist eine Qt-Erweiterung, bietet aber kein %2</translation>
    </message>
</context>
<context>
    <name>RProgramFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>expected a program, found &quot;%1&quot;</source>
        <translation>Programm erwartet, „%1“ gefunden</translation>
    </message>
    <message>
        <source>expected an area, found &quot;%1&quot;</source>
        <translation>Bereich erwartet, „%1“ gefunden</translation>
    </message>
    <message>
        <source>no plug-in for the content type &quot;%1&quot;</source>
        <translation>keine Erweiterung für den Inhaltstyp „%1“</translation>
    </message>
    <message>
        <source>the plug-in for &quot;%1&quot; created no node</source>
        <translation>die Erweiterung für „%1“ hat keinen Knoten erzeugt</translation>
    </message>
    <message>
        <source>the area has no valid &quot;%1&quot;</source>
        <translation>der Bereich hat kein gültiges „%1“</translation>
    </message>
    <message>
        <source>the area rectangle %1,%2 %3x%4 is out of range</source>
        <translation>das Bereichsrechteck %1,%2 %3x%4 liegt außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>&lt;%1&gt; without a key</source>
        <translation>&lt;%1&gt; ohne Schlüssel</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>unbekanntes Element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a content node cannot hold other nodes</source>
        <translation>ein Inhaltsknoten kann keine anderen Knoten enthalten</translation>
    </message>
    <message>
        <source>nothing to save</source>
        <translation>nichts zu speichern</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no tree to load into</source>
        <translation>kein Baum zum Hineinladen</translation>
    </message>
    <message>
        <source>not a program file (line %1, column %2: %3)</source>
        <translation>keine Programmdatei (Zeile %1, Spalte %2: %3)</translation>
    </message>
    <message>
        <source>not a program file (the document is &lt;%1&gt;)</source>
        <translation>keine Programmdatei (das Dokument ist &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>unsupported program file version &quot;%1&quot;</source>
        <translation>nicht unterstützte Programmdateiversion „%1“</translation>
    </message>
    <message>
        <source>the area of %1x%2 has more than %3 pixels</source>
        <translation>der Bereich von %1x%2 hat mehr als %3 Pixel</translation>
    </message>
    <message>
        <source>the program&apos;s screen of %1x%2 is larger than %3 pixels a side or %4 pixels in all</source>
        <translation>der Bildschirm des Programms mit %1x%2 ist größer als %3 Pixel je Seite oder %4 Pixel insgesamt</translation>
    </message>
    <message>
        <source>the program&apos;s areas have more than %1 pixels together</source>
        <translation>die Bereiche des Programms haben zusammen mehr als %1 Pixel</translation>
    </message>
    <message>
        <source>not a program file (line %1: elements nested deeper than %2 levels)</source>
        <translation>keine Programmdatei (Zeile %1: Elemente tiefer als %2 Ebenen verschachtelt)</translation>
    </message>
    <message>
        <source>the area size %1x%2 is out of range: 1 to %3 pixels a side</source>
        <translation>die Bereichsgröße %1x%2 liegt außerhalb des Bereichs: 1 bis %3 Pixel je Seite</translation>
    </message>
</context>
<context>
    <name>RenderCommand</name>
    <message>
        <source>cannot save the program to %1: %2</source>
        <translation>das Programm kann nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the program plays %1 s; rendering the first %2 s (choose with --seconds)</source>
        <translation>das Programm dauert %1 s; gerendert werden die ersten %2 s (mit --seconds wählbar)</translation>
    </message>
    <message>
        <source>nothing to play: no item has a play duration</source>
        <translation>nichts abzuspielen: kein Element hat eine Spieldauer</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frames of %2x%3</source>
        <translation>
            <numerusform>%1: %n Bild mit %2x%3</numerusform>
            <numerusform>%1: %n Bilder mit %2x%3</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1x%2 at %3x, LED dots)</source>
        <translation> (%1x%2 mit %3x, LED-Punkte)</translation>
    </message>
    <message>
        <source> (%1x%2 at %3x)</source>
        <translation> (%1x%2 mit %3x)</translation>
    </message>
    <message>
        <source>, %1 s</source>
        <translation>, %1 s</translation>
    </message>
    <message>
        <source>interrupted, %1 not written</source>
        <translation>abgebrochen, %1 nicht geschrieben</translation>
    </message>
    <message>
        <source>cannot make a working directory in %1: %2</source>
        <translation>in %1 kann kein Arbeitsverzeichnis angelegt werden: %2</translation>
    </message>
    <message>
        <source>the Animation plug-in was not found in %1</source>
        <translation>die Animation-Erweiterung wurde nicht gefunden in %1</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the directories searched</comment>
        <translation> oder </translation>
    </message>
    <message>
        <source>the Animation plug-in does not name its effects and neon backgrounds</source>
        <translation>die Animation-Erweiterung nennt ihre Effekte und Neon-Hintergründe nicht</translation>
    </message>
    <message>
        <source>the program file %1 holds no program</source>
        <translation>die Programmdatei %1 enthält kein Programm</translation>
    </message>
    <message>
        <source> at %1 points</source>
        <translation> mit %1 Punkt</translation>
    </message>
    <message>
        <source>the text scrolls as one line%1, the largest size that fits the area&apos;s height</source>
        <translation>der Text läuft als eine Zeile%1 – die größte Schrift, die in die Höhe des Bereichs passt</translation>
    </message>
    <message>
        <source>the letters scroll in one column%1, the largest size whose widest letter fits the area&apos;s width</source>
        <translation>die Buchstaben laufen in einer Spalte%1 – die größte Schrift, bei der der breiteste Buchstabe in die Breite des Bereichs passt</translation>
    </message>
    <message>
        <source>the text plays on 1 page%1</source>
        <translation>der Text läuft auf 1 Seite%1</translation>
    </message>
    <message numerus="yes">
        <source>the text plays on %n pages%1</source>
        <translation>
            <numerusform>der Text läuft auf %n Seite%1</numerusform>
            <numerusform>der Text läuft auf %n Seiten%1</numerusform>
        </translation>
    </message>
    <message>
        <source>, the largest size that fits the area with room for the effect&apos;s motion</source>
        <translation> – die größte Schrift, die mit Platz für die Bewegung des Effekts in den Bereich passt</translation>
    </message>
    <message>
        <source>, a size whose line fits the area&apos;s height (one page would need less than %1 points)</source>
        <translation> – eine Schrift, deren Zeile in die Höhe des Bereichs passt (für eine Seite wären weniger als %1 Punkt nötig)</translation>
    </message>
    <message>
        <source>; the pages break at &quot;%1&quot;</source>
        <translation>; die Seiten brechen bei „%1“ um</translation>
    </message>
    <message>
        <source>--zoom %1: the output would be %2x%3 pixels, at most %4 on a side</source>
        <translation>--zoom %1: die Ausgabe hätte %2x%3 Pixel, höchstens %4 je Seite sind möglich</translation>
    </message>
    <message>
        <source>--led-look: %1x%2 pixels are too many for dots, which need a zoom of %3 and at most %4 pixels on a side</source>
        <translation>--led-look: %1x%2 Pixel sind zu viele für Punkte, die einen Zoom von %3 und höchstens %4 Pixel je Seite brauchen</translation>
    </message>
    <message>
        <source>at --zoom %1 colour edges blur in a video, which keeps one colour for every 2x2 pixels; an even zoom keeps them sharp</source>
        <translation>bei --zoom %1 verschwimmen Farbkanten im Video, das je 2x2 Pixel nur eine Farbe behält; ein gerader Zoom hält sie scharf</translation>
    </message>
    <message>
        <source>at --zoom %1 the LED dots come out pale in a video, which keeps one colour for every 2x2 pixels; --zoom %2 or more keeps their colour</source>
        <translation>bei --zoom %1 werden die LED-Punkte im Video blass, das je 2x2 Pixel nur eine Farbe behält; --zoom %2 oder mehr erhält ihre Farbe</translation>
    </message>
    <message>
        <source>cannot create the export directory %1</source>
        <translation>das Exportverzeichnis %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the export of %1 into %2 failed</source>
        <translation>der Export von %1 nach %2 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>warning: %1: &quot;%2&quot; is %3, outside %4 to %5; it plays as stored</source>
        <translation>Warnung: %1: „%2“ ist %3, außerhalb von %4 bis %5; es wird wie gespeichert abgespielt</translation>
    </message>
    <message>
        <source>Entrance effects (--effect):</source>
        <translation>Einstiegseffekte (--effect):</translation>
    </message>
    <message>
        <source>Continuous motions (--continuous):</source>
        <translation>Endlosbewegungen (--continuous):</translation>
    </message>
    <message>
        <source>Neon backgrounds (--neon):</source>
        <translation>Neon-Hintergründe (--neon):</translation>
    </message>
    <message>
        <source>rendering %1 s, the program&apos;s first full play (--seconds chooses another length)</source>
        <translation>%1 s werden gerendert, der erste vollständige Durchlauf des Programms (--seconds wählt eine andere Länge)</translation>
    </message>
</context>
<context>
    <name>Ro::DrawNeonBg</name>
    <message>
        <source>%1x%2 pixels are more than %3</source>
        <translation>%1x%2 Pixel sind mehr als %3</translation>
    </message>
    <message>
        <source>%1: the neon GIF &apos;%2&apos; cannot be read (%3); it plays without the neon background</source>
        <translation>%1: das Neon-GIF „%2“ kann nicht gelesen werden (%3); es spielt ohne Neon-Hintergrund</translation>
    </message>
</context>
<context>
    <name>SceneBuilder</name>
    <message>
        <source>the plug-in did not add an item</source>
        <translation>die Erweiterung hat kein Element hinzugefügt</translation>
    </message>
    <message>
        <source>the plug-in has no property panel</source>
        <translation>die Erweiterung hat kein Eigenschaftenfeld</translation>
    </message>
    <message>
        <source>nothing to play: the text is empty</source>
        <translation>nichts abzuspielen: der Text ist leer</translation>
    </message>
    <message>
        <source>the panel&apos;s font box has no family &apos;%1&apos;</source>
        <translation>die Schriftauswahl des Bedienfelds hat keine Familie „%1“</translation>
    </message>
    <message>
        <source>the plug-in does not set up its items for programs (interface version %1)</source>
        <translation>die Erweiterung richtet ihre Elemente für Programme nicht ein (Schnittstellenversion %1)</translation>
    </message>
    <message>
        <source>the plug-in refused the setting %1</source>
        <translation>die Erweiterung hat die Einstellung %1 abgelehnt</translation>
    </message>
</context>
<context>
    <name>SignPlayback</name>
    <message>
        <source>The sign %1 does not fit the screen: %2</source>
        <translation>Das Schild %1 passt nicht zum Bildschirm: %2</translation>
    </message>
    <message>
        <source>The sign %1 names no target to send to (Sign &gt; Define Signs…)</source>
        <translation>Das Schild %1 nennt kein Ziel zum Senden (Schild &gt; Schilder festlegen…)</translation>
    </message>
    <message>
        <source>The sign %1 is not played: %2</source>
        <translation>Das Schild %1 wird nicht bespielt: %2</translation>
    </message>
    <message>
        <source>On sign %1: %2</source>
        <translation>Auf Schild %1: %2</translation>
    </message>
    <message>
        <source>On sign %1: %2, %3 frames/s, send errors: %4</source>
        <translation>Auf Schild %1: %2, %3 Bilder/s, Sendefehler: %4</translation>
    </message>
</context>
<context>
    <name>SignProfileDialog</name>
    <message>
        <source>Signs</source>
        <translation>Schilder</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>One a line: ddp://HOST[:PORT], e131://HOST[:PORT]/UNIVERSE, artnet://HOST[:PORT]/PORTADDRESS</source>
        <translation>Eines pro Zeile: ddp://HOST[:PORT], e131://HOST[:PORT]/UNIVERSUM, artnet://HOST[:PORT]/PORTADRESSE</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Serpentine</source>
        <translation>Schlangenlinie</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>Be&amp;zeichnung:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>&amp;Targets:</source>
        <translation>&amp;Ziele:</translation>
    </message>
    <message>
        <source>&amp;Wiring:</source>
        <translation>&amp;Verdrahtung:</translation>
    </message>
    <message>
        <source>&amp;Panels:</source>
        <translation>&amp;Module:</translation>
    </message>
    <message>
        <source>&amp;Colour order:</source>
        <translation>&amp;Farbreihenfolge:</translation>
    </message>
    <message>
        <source>Pixels per &amp;universe:</source>
        <translation>Pixel pro &amp;Universum:</translation>
    </message>
    <message>
        <source>Start universe:</source>
        <translation>Erstes Universum:</translation>
    </message>
    <message>
        <source>&amp;Gamma:</source>
        <translation>&amp;Gammawert:</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>&amp;Helligkeit:</translation>
    </message>
    <message>
        <source>Max. current:</source>
        <translation>Max. Strom:</translation>
    </message>
    <message>
        <source>Current per channel:</source>
        <translation>Strom pro Kanal:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Test Pattern</source>
        <translation>&amp;Testbild</translation>
    </message>
    <message>
        <source>Light the corners and run a dot along the wiring on the sign for a few seconds</source>
        <translation>Einige Sekunden lang die Ecken des Schilds beleuchten und einen Punkt die Verdrahtung entlang laufen lassen</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Refused: a sign&apos;s name is letters, digits, &apos;-&apos;, &apos;_&apos; and &apos;.&apos;, not starting with &apos;.&apos;</source>
        <translation>Abgelehnt: Der Name eines Schilds besteht aus Buchstaben, Ziffern, &apos;-&apos;, &apos;_&apos; und &apos;.&apos; und beginnt nicht mit &apos;.&apos;</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Delete Sign</source>
        <translation>Schild löschen</translation>
    </message>
    <message>
        <source>Delete the sign %1?</source>
        <translation>Das Schild %1 löschen?</translation>
    </message>
    <message>
        <source>Cannot delete %1</source>
        <translation>%1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Refused: the sign names no target to send to</source>
        <translation>Abgelehnt: Das Schild nennt kein Ziel zum Senden</translation>
    </message>
    <message>
        <source>S&amp;top Test</source>
        <translation>Test &amp;beenden</translation>
    </message>
    <message>
        <source>Sending the test pattern to %1</source>
        <translation>Das Testbild wird an %1 gesendet</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>%1: a video is named .mp4 or .webm</source>
        <translation>%1: ein Video endet auf .mp4 oder .webm</translation>
    </message>
    <message>
        <source>an empty picture</source>
        <translation>ein leeres Bild</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s libraries here cannot write %1 files</source>
        <translation>die FFmpeg-Bibliotheken hier können keine %1-Dateien schreiben</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s libraries here have no %1 encoder (%2)</source>
        <translation>die FFmpeg-Bibliotheken hier haben keinen %1-Encoder (%2)</translation>
    </message>
    <message>
        <source>out of memory for the video encoder</source>
        <translation>nicht genug Speicher für den Video-Encoder</translation>
    </message>
    <message>
        <source>cannot start the %1 encoder: %2</source>
        <translation>der %1-Encoder lässt sich nicht starten: %2</translation>
    </message>
    <message>
        <source>a frame of %1x%2 in a video of %3x%4</source>
        <translation>ein Bild von %1x%2 in einem Video von %3x%4</translation>
    </message>
    <message>
        <source>cannot encode a frame: %1</source>
        <translation>ein Bild lässt sich nicht kodieren: %1</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>keine Bilder</translation>
    </message>
</context>
<context>
    <name>WebpWriter</name>
    <message>
        <source>a WebP picture is 1 to %1 pixels on each side, not %2x%3</source>
        <translation>ein WebP-Bild hat 1 bis %1 Pixel je Seite, nicht %2x%3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the WebP library does not match the one this program was built with</source>
        <translation>die WebP-Bibliothek passt nicht zu der, mit der dieses Programm gebaut wurde</translation>
    </message>
    <message>
        <source>out of memory for the WebP encoder</source>
        <translation>nicht genug Speicher für den WebP-Encoder</translation>
    </message>
    <message>
        <source>a frame of %1x%2 in a WebP of %3x%4</source>
        <translation>ein Bild von %1x%2 in einem WebP von %3x%4</translation>
    </message>
    <message>
        <source>cannot encode frame %1: %2</source>
        <translation>Bild %1 lässt sich nicht kodieren: %2</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>keine Bilder</translation>
    </message>
    <message>
        <source>cannot assemble the animation: %1</source>
        <translation>die Animation lässt sich nicht zusammensetzen: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit and play LED screen programs.</source>
        <translation>LED-Bildschirmprogramme bearbeiten und abspielen.</translation>
    </message>
    <message>
        <source>Program file to open.</source>
        <translation>Zu öffnende Programmdatei.</translation>
    </message>
    <message>
        <source>Save a picture of the window to &lt;png&gt; and quit; no dialog waits for an answer: a failure is told on stderr (exit status 2).</source>
        <translation>Ein Bild des Fensters in &lt;png&gt; speichern und beenden; kein Dialog wartet auf eine Antwort: Ein Fehler wird auf stderr gemeldet (Exit-Status 2).</translation>
    </message>
    <message>
        <source>Wait &lt;ms&gt; before the picture (default 2000).</source>
        <translation>Vor dem Bild &lt;ms&gt; Millisekunden warten (Vorgabe 2000).</translation>
    </message>
    <message>
        <source>Show the texts in language &lt;code&gt;: %1 (default: the system&apos;s language, English where there is no translation for it).</source>
        <translation>Texte in der Sprache &lt;code&gt; zeigen: %1 (Vorgabe: die Sprache des Systems, Englisch, wo es keine Übersetzung dafür gibt).</translation>
    </message>
    <message>
        <source>no content plug-in found in %1</source>
        <translation>keine Inhaltserweiterung gefunden in %1</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the directories searched</comment>
        <translation> oder </translation>
    </message>
    <message>
        <source>cannot write the picture %1</source>
        <translation>das Bild %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Show the libraries&apos; diagnostic messages.</source>
        <translation>Die Diagnosemeldungen der Bibliotheken zeigen.</translation>
    </message>
</context>
</TS>
