<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AreaDialog</name>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;osition:</source>
        <translation>P&amp;osition&#xa0;:</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Start a new document with one program</source>
        <translation>Commencer un nouveau document avec un programme</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open a program file</source>
        <translation>Ouvrir un fichier de programme</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the document</source>
        <translation>Enregistrer le document</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save the document under another name</source>
        <translation>Enregistrer le document sous un autre nom</translation>
    </message>
    <message>
        <source>Export &amp;Item…</source>
        <translation>Exporter l’é&amp;lément…</translation>
    </message>
    <message>
        <source>Write the selected item&apos;s files for the display controller</source>
        <translation>Écrire les fichiers de l’élément sélectionné pour le contrôleur d’affichage</translation>
    </message>
    <message>
        <source>&amp;Export Program…</source>
        <translation>E&amp;xporter le programme…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Write the files of every item of the program for the display controller</source>
        <translation>Écrire les fichiers de tous les éléments du programme pour le contrôleur d’affichage</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Add &amp;Program</source>
        <translation>Ajouter un &amp;programme</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Add a program with one full-screen area</source>
        <translation>Ajouter un programme avec une zone plein écran</translation>
    </message>
    <message>
        <source>Add &amp;Area…</source>
        <translation>Ajouter une &amp;zone…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Add an area of the screen to the program</source>
        <translation>Ajouter une zone de l’écran au programme</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Add an item of type %1 to the selected area</source>
        <translation>Ajouter un élément de type %1 à la zone sélectionnée</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Area P&amp;roperties…</source>
        <translation>P&amp;ropriétés de la zone…</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nommer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêt</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;LED Dots</source>
        <translation>Points &amp;LED</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Show the screen as round LED dots</source>
        <translation>Afficher l’écran en points LED ronds</translation>
    </message>
    <message>
        <source>&amp;About Animation Editor</source>
        <translation>À &amp;propos d’Animation Editor</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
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
        <translation>Lecture</translation>
    </message>
    <message>
        <source>&amp;Define Signs…</source>
        <translation>&amp;Définir les panneaux…</translation>
    </message>
    <message>
        <source>Make, change and delete the profiles of real signs</source>
        <translation>Créer, modifier et supprimer les profils de vrais panneaux</translation>
    </message>
    <message>
        <source>Play on &amp;Sign</source>
        <translation>Lire sur le &amp;panneau</translation>
    </message>
    <message>
        <source>Send what the screen plays to the chosen sign, live</source>
        <translation>Envoyer en direct ce que joue l&apos;écran au panneau choisi</translation>
    </message>
    <message>
        <source>&amp;Choose Sign</source>
        <translation>&amp;Choisir le panneau</translation>
    </message>
    <message>
        <source>Si&amp;gn</source>
        <translation>&amp;Panneau</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Export Item</source>
        <translation>Exporter l’élément</translation>
    </message>
    <message>
        <source>Export Program</source>
        <translation>Exporter le programme</translation>
    </message>
    <message>
        <source>Hello LED!</source>
        <translation>Bonjour LED&#x202f;!</translation>
    </message>
    <message>
        <source>Plug-ins</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>No content plug-in could be loaded, so no items can be added.</source>
        <translation>Aucun module de contenu n’a pu être chargé&#xa0;: impossible d’ajouter des éléments.</translation>
    </message>
    <message>
        <source>Some plug-ins could not be loaded.</source>
        <translation>Certains modules n’ont pas pu être chargés.</translation>
    </message>
    <message>
        <source>Plug-ins are looked for in:
%1</source>
        <translation>Les modules sont recherchés dans&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Add Area</source>
        <translation>Ajouter une zone</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Propriétés de la zone</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove “%1” and everything in it?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;» et tout son contenu&#x202f;?</translation>
    </message>
    <message>
        <source>About Animation Editor</source>
        <translation>À propos d’Animation Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Animation Editor %1&lt;/h3&gt;&lt;p&gt;Builds programs for LED screens from content plug-ins and plays them as the screen would.&lt;/p&gt;&lt;p&gt;Plug-ins: %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Animation Editor %1&lt;/h3&gt;&lt;p&gt;Compose des programmes pour écrans LED à partir de modules de contenu et les joue comme l’écran le ferait.&lt;/p&gt;&lt;p&gt;Modules&#xa0;: %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1[*] — Animation Editor</source>
        <translation>%1[*] — Animation Editor</translation>
    </message>
    <message>
        <source>Plays %1 s</source>
        <translation>Durée %1 s</translation>
    </message>
    <message>
        <source>Text fitted at %1 points: the largest size for one page</source>
        <translation>Texte ajusté à %1 points&#xa0;: la plus grande taille tenant sur une page</translation>
    </message>
    <message>
        <source>Text fitted at %1 points: the line fits the area&apos;s height</source>
        <translation>Texte ajusté à %1 points&#xa0;: la ligne tient dans la hauteur de la zone</translation>
    </message>
    <message>
        <source>Scrolls as one line</source>
        <translation>Défile sur une ligne</translation>
    </message>
    <message>
        <source>Scrolls in one column</source>
        <translation>Défile sur une colonne</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>The pages break at: %1</source>
        <translation>Les pages se coupent à&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Item finished</source>
        <translation>Élément terminé</translation>
    </message>
    <message>
        <source>Item playing</source>
        <translation>Élément en cours</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Rien à lire</translation>
    </message>
    <message>
        <source>Item waiting</source>
        <translation>Élément en attente</translation>
    </message>
    <message>
        <source>%1  ·  %2 × %3</source>
        <translation>%1  ·  %2 × %3</translation>
    </message>
    <message>
        <source>No program</source>
        <translation>Aucun programme</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3×</source>
        <translation>%1 × %2 px · %3×</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>No signs yet: Define Signs…</source>
        <translation>Aucun panneau : Définir les panneaux…</translation>
    </message>
    <message>
        <source>Choose a sign first (Sign &gt; Choose Sign)</source>
        <translation>Choisissez d&apos;abord un panneau (Panneau &gt; Choisir le panneau)</translation>
    </message>
</context>
<context>
    <name>ExportReportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>(no files)</source>
        <translation>(aucun fichier)</translation>
    </message>
    <message>
        <source>One file exported to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Un fichier exporté dans &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Missing after the export: %1.</source>
        <translation>Manquants après l’exportation&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files exported to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>%n fichier exporté dans &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>%n fichiers exportés dans &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Programs (*.%1);;XML files (*.xml);;All files (*)</source>
        <translation>Programmes (*.%1);;Fichiers XML (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Ouvrir un programme</translation>
    </message>
    <message>
        <source>The program “%1” could not be opened.</source>
        <translation>Impossible d’ouvrir le programme «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Enregistrer le programme</translation>
    </message>
    <message>
        <source>The program could not be saved as “%1”.</source>
        <translation>Impossible d’enregistrer le programme sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save Program As</source>
        <translation>Enregistrer le programme sous</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>“%1” has changes that are not saved.</source>
        <translation>«&#xa0;%1&#xa0;» contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>There are no items to export.</source>
        <translation>Il n’y a aucun élément à exporter.</translation>
    </message>
    <message>
        <source>Nothing was exported: the directory “%1” cannot be written to.</source>
        <translation>Rien n’a été exporté&#xa0;: impossible d’écrire dans le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FrameSink</name>
    <message>
        <source>%1: a PNG pattern takes one frame number (%d or %04d) in the file name</source>
        <translation>%1&#xa0;: un modèle PNG prend un seul numéro d’image (%d ou %04d) dans le nom du fichier</translation>
    </message>
    <message>
        <source>%1: frame patterns write PNG files, name them .png</source>
        <translation>%1&#xa0;: les modèles d’images écrivent des fichiers PNG, nommez-les .png</translation>
    </message>
    <message>
        <source>%1: PNG frames need a directory (DIR/) or a pattern with %04d</source>
        <translation>%1&#xa0;: les images PNG demandent un dossier (DIR/) ou un modèle avec %04d</translation>
    </message>
    <message>
        <source>%1: cannot tell the output format; use FILE.gif, FILE.webp, FILE.mp4, FILE.webm, DIR/ or NAME_%04d.png</source>
        <translation>%1&#xa0;: format de sortie inconnu&#x202f;; utilisez FILE.gif, FILE.webp, FILE.mp4, FILE.webm, DIR/ ou NAME_%04d.png</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>impossible de créer le dossier %1: %2</translation>
    </message>
</context>
<context>
    <name>NameCatalog</name>
    <message>
        <source>Letters enter one by one at the right edge and slide left into place.</source>
        <translation>Les lettres entrent une à une par le bord droit et glissent vers la gauche jusqu’à leur place.</translation>
    </message>
    <message>
        <source>Letters enter one by one at the left edge, last letter first, and slide right into place; the text ends at the right edge.</source>
        <translation>Les lettres entrent une à une par le bord gauche, la dernière en premier, et glissent vers la droite jusqu’à leur place&#x202f;; le texte se termine au bord droit.</translation>
    </message>
    <message>
        <source>Letters rise one by one from below the bottom edge into place, left to right.</source>
        <translation>Les lettres montent une à une depuis le dessous du bord inférieur jusqu’à leur place, de gauche à droite.</translation>
    </message>
    <message>
        <source>Letters drop one by one from the top edge into place, left to right.</source>
        <translation>Les lettres descendent une à une du bord supérieur jusqu’à leur place, de gauche à droite.</translation>
    </message>
    <message>
        <source>Letters appear one by one from left to right, as if typed.</source>
        <translation>Les lettres apparaissent une à une de gauche à droite, comme si on les tapait.</translation>
    </message>
    <message>
        <source>The whole line bobs up and down on a wave that runs along it from left to right.</source>
        <translation>Toute la ligne ondule de haut en bas sur une vague qui la parcourt de gauche à droite.</translation>
    </message>
    <message>
        <source>All letters sway left and right together, leaning as they swing.</source>
        <translation>Toutes les lettres se balancent ensemble de gauche à droite en s’inclinant.</translation>
    </message>
    <message>
        <source>All letters pulse larger and back twice, growing up and to the right.</source>
        <translation>Toutes les lettres grossissent puis reviennent, deux fois, en grandissant vers le haut et la droite.</translation>
    </message>
    <message>
        <source>All letters jitter in place for a moment, then stand still.</source>
        <translation>Toutes les lettres tremblent sur place un instant, puis s’immobilisent.</translation>
    </message>
    <message>
        <source>Letters grow one by one from nothing to full size, left to right.</source>
        <translation>Les lettres grandissent une à une à partir de rien jusqu’à leur pleine taille, de gauche à droite.</translation>
    </message>
    <message>
        <source>Letters appear one by one at double size and shrink into place, left to right.</source>
        <translation>Les lettres apparaissent une à une en double taille et rétrécissent jusqu’à leur place, de gauche à droite.</translation>
    </message>
    <message>
        <source>All letters spin one full turn clockwise about their centres.</source>
        <translation>Toutes les lettres font un tour complet dans le sens horaire autour de leur centre.</translation>
    </message>
    <message>
        <source>The line rolls in from the right edge and moves left into place, its letters turning anticlockwise.</source>
        <translation>La ligne arrive en roulant par le bord droit et se déplace vers la gauche jusqu’à sa place, ses lettres tournant dans le sens antihoraire.</translation>
    </message>
    <message>
        <source>All letters swing one full turn clockwise about the middle of their baseline.</source>
        <translation>Toutes les lettres pivotent d’un tour complet dans le sens horaire autour du milieu de leur ligne de base.</translation>
    </message>
    <message>
        <source>Letters flip over their baseline from upside down to upright, one after another from left to right.</source>
        <translation>Les lettres basculent autour de leur ligne de base, de la tête en bas à l’endroit, l’une après l’autre de gauche à droite.</translation>
    </message>
    <message>
        <source>Letters stretch upwards from their baseline and shrink back, in a ripple running along the line from left to right.</source>
        <translation>Les lettres s’étirent vers le haut depuis leur ligne de base puis se rétractent, en une ondulation qui parcourt la ligne de gauche à droite.</translation>
    </message>
    <message>
        <source>Letters drop one after another from the top edge and land in place, left to right.</source>
        <translation>Les lettres tombent l’une après l’autre du bord supérieur et se posent à leur place, de gauche à droite.</translation>
    </message>
    <message>
        <source>Letters fall tilted from the top edge one after another, bounce once and land upright.</source>
        <translation>Les lettres tombent inclinées du bord supérieur l’une après l’autre, rebondissent une fois et se posent droites.</translation>
    </message>
    <message>
        <source>Letters fly in one after another from the top right corner, down and left into place, widening as they go.</source>
        <translation>Les lettres arrivent l’une après l’autre depuis le coin supérieur droit, vers le bas et la gauche jusqu’à leur place, en s’élargissant.</translation>
    </message>
    <message>
        <source>Letters appear one by one from left to right, each squashed flat by a hopping frog.</source>
        <translation>Les lettres apparaissent une à une de gauche à droite, chacune écrasée par une grenouille qui saute.</translation>
    </message>
    <message>
        <source>The whole line shows while a frog hops along it from left to right, squashing each letter in turn.</source>
        <translation>Toute la ligne est affichée pendant qu’une grenouille la parcourt en sautant de gauche à droite et écrase chaque lettre à son tour.</translation>
    </message>
    <message>
        <source>All letters widen together from nothing to full width, growing to the right.</source>
        <translation>Toutes les lettres s’élargissent ensemble à partir de rien jusqu’à leur pleine largeur, en grandissant vers la droite.</translation>
    </message>
    <message>
        <source>Letters slide in one after another from the top right corner, down and left into place.</source>
        <translation>Les lettres glissent l’une après l’autre depuis le coin supérieur droit, vers le bas et la gauche jusqu’à leur place.</translation>
    </message>
    <message>
        <source>Letters climb in steps from the bottom edge upwards and drop back, each a step ahead of the letter before it, then stand still.</source>
        <translation>Les lettres montent par paliers depuis le bord inférieur puis redescendent, chacune un palier devant la précédente, puis s’immobilisent.</translation>
    </message>
    <message>
        <source>Letters grow in pairs from both ends of the line towards the middle; this plays twice.</source>
        <translation>Les lettres grandissent par paires depuis les deux extrémités de la ligne vers le milieu&#x202f;; cela se joue deux fois.</translation>
    </message>
    <message>
        <source>The line turns once about an upright axis through its middle, reading backwards halfway round.</source>
        <translation>La ligne fait un tour autour d’un axe vertical passant par son milieu et se lit à l’envers à mi-parcours.</translation>
    </message>
    <message>
        <source>Letters gather in from a wide spread towards the middle, each folding flat and opening again.</source>
        <translation>Les lettres se rassemblent vers le milieu depuis une large dispersion, chacune se repliant à plat puis se rouvrant.</translation>
    </message>
    <message>
        <source>Letters gather in from a wide spread towards the middle, each spinning one turn anticlockwise.</source>
        <translation>Les lettres se rassemblent vers le milieu depuis une large dispersion, chacune faisant un tour dans le sens antihoraire.</translation>
    </message>
    <message>
        <source>The whole line grows from nothing about its middle and pulses three times before it stands still.</source>
        <translation>Toute la ligne grandit à partir de rien autour de son milieu et pulse trois fois avant de s’immobiliser.</translation>
    </message>
    <message>
        <source>All letters rock from side to side on their bottom corners.</source>
        <translation>Toutes les lettres oscillent d’un côté à l’autre sur leurs coins inférieurs.</translation>
    </message>
    <message>
        <source>The text scrolls from right to left without end, entering at the right edge.</source>
        <translation>Le texte défile sans fin de droite à gauche, en entrant par le bord droit.</translation>
    </message>
    <message>
        <source>The text scrolls from left to right without end, entering at the left edge.</source>
        <translation>Le texte défile sans fin de gauche à droite, en entrant par le bord gauche.</translation>
    </message>
    <message>
        <source>The letters, stacked in one column, scroll upwards without end, entering at the bottom edge.</source>
        <translation>Les lettres, empilées en une colonne, défilent sans fin vers le haut, en entrant par le bord inférieur.</translation>
    </message>
    <message>
        <source>The letters, stacked in one column, scroll downwards without end, entering at the top edge.</source>
        <translation>Les lettres, empilées en une colonne, défilent sans fin vers le bas, en entrant par le bord supérieur.</translation>
    </message>
    <message>
        <source>effect %1 is out of range (%2..%3)</source>
        <translation>l’effet %1 est hors limites (%2..%3)</translation>
    </message>
    <message>
        <source>empty effect name</source>
        <translation>nom d’effet vide</translation>
    </message>
    <message>
        <source>unknown effect &apos;%1&apos;</source>
        <translation>effet «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <source>ambiguous effect &apos;%1&apos;: %2</source>
        <translation>effet «&#xa0;%1&#xa0;» ambigu&#xa0;: %2</translation>
    </message>
    <message>
        <source>continuous motion %1 is out of range (%2..%3)</source>
        <translation>le mouvement continu %1 est hors limites (%2..%3)</translation>
    </message>
    <message>
        <source>empty continuous motion name</source>
        <translation>nom de mouvement continu vide</translation>
    </message>
    <message>
        <source>unknown continuous motion &apos;%1&apos;</source>
        <translation>mouvement continu «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <source>ambiguous continuous motion &apos;%1&apos;: %2</source>
        <translation>mouvement continu «&#xa0;%1&#xa0;» ambigu&#xa0;: %2</translation>
    </message>
    <message>
        <source>neon background %1 is out of range (%2..%3)</source>
        <translation>le fond néon %1 est hors limites (%2..%3)</translation>
    </message>
    <message>
        <source>empty neon background name</source>
        <translation>nom de fond néon vide</translation>
    </message>
    <message>
        <source>unknown neon background &apos;%1&apos;</source>
        <translation>fond néon «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <source>ambiguous neon background &apos;%1&apos;: %2</source>
        <translation>fond néon «&#xa0;%1&#xa0;» ambigu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>--%1: expected a whole number from %2 to %3, got %4</source>
        <translation>--%1&#xa0;: nombre entier de %2 à %3 attendu, reçu %4</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>--program: empty file name</source>
        <translation>--program&#xa0;: nom de fichier vide</translation>
    </message>
    <message>
        <source>--save-program: empty file name</source>
        <translation>--save-program&#xa0;: nom de fichier vide</translation>
    </message>
    <message>
        <source>--export: empty directory name</source>
        <translation>--export&#xa0;: nom de dossier vide</translation>
    </message>
    <message>
        <source>--out: empty path</source>
        <translation>--out&#xa0;: chemin vide</translation>
    </message>
    <message>
        <source>--text and --html exclude each other</source>
        <translation>--text et --html s’excluent mutuellement</translation>
    </message>
    <message>
        <source>--%1 needs --text or --html</source>
        <translation>--%1 demande --text ou --html</translation>
    </message>
    <message>
        <source>--program plays a saved program: --text and --html do not apply</source>
        <translation>--program joue un programme enregistré&#xa0;: --text et --html ne s’appliquent pas</translation>
    </message>
    <message>
        <source>--program plays a saved program: --area does not apply</source>
        <translation>--program joue un programme enregistré&#xa0;: --area ne s’applique pas</translation>
    </message>
    <message>
        <source>--area: expected WIDTHxHEIGHT, each 1 to %1 pixels, got %2</source>
        <translation>--area&#xa0;: LARGEURxHAUTEUR attendu, de 1 à %1 pixels chacune, reçu %2</translation>
    </message>
    <message>
        <source>--frames and --seconds exclude each other</source>
        <translation>--frames et --seconds s’excluent mutuellement</translation>
    </message>
    <message>
        <source>--seconds: expected a duration above 0 and up to %1 seconds, got %2</source>
        <translation>--seconds&#xa0;: durée supérieure à 0 et d’au plus %1 secondes attendue, reçu %2</translation>
    </message>
    <message>
        <source>--led-look draws its dots from --zoom %1 on, got --zoom %2</source>
        <translation>--led-look dessine ses points à partir de --zoom %1, reçu --zoom %2</translation>
    </message>
    <message>
        <source>--text: the text is empty</source>
        <translation>--text&#xa0;: le texte est vide</translation>
    </message>
    <message numerus="yes">
        <source>--text: %n characters, the editor keeps at most %1</source>
        <translation>
            <numerusform>--text&#xa0;: %n caractère, l’éditeur en garde au plus %1</numerusform>
            <numerusform>--text&#xa0;: %n caractères, l’éditeur en garde au plus %1</numerusform>
        </translation>
    </message>
    <message>
        <source>--html: the text is empty</source>
        <translation>--html&#xa0;: le texte est vide</translation>
    </message>
    <message>
        <source>--font: no font family %1 on this system</source>
        <translation>--font&#xa0;: aucune famille de polices %1 sur ce système</translation>
    </message>
    <message>
        <source>--color: unknown colour %1 (a name such as yellow, or #rrggbb)</source>
        <translation>--color&#xa0;: couleur inconnue %1 (un nom comme yellow, ou #rrggbb)</translation>
    </message>
    <message>
        <source>--effect and --continuous exclude each other</source>
        <translation>--effect et --continuous s’excluent mutuellement</translation>
    </message>
    <message>
        <source>--speed: expected one of %1, got %2</source>
        <translation>--speed&#xa0;: une valeur parmi %1 attendue, reçu %2</translation>
    </message>
    <message>
        <source>--hold: expected seconds from 0 to 100, got %1</source>
        <translation>--hold&#xa0;: secondes de 0 à 100 attendues, reçu %1</translation>
    </message>
    <message>
        <source>--neon and --no-neon exclude each other</source>
        <translation>--neon et --no-neon s’excluent mutuellement</translation>
    </message>
    <message>
        <source>--gradient, --picture and --plain exclude each other</source>
        <translation>--gradient, --picture et --plain s’excluent mutuellement</translation>
    </message>
    <message>
        <source>--gradient: expected linear, circular or verbatim, got %1</source>
        <translation>--gradient&#xa0;: linear, circular ou verbatim attendu, reçu %1</translation>
    </message>
    <message>
        <source>--picture: the built-in pictures are 1 to 4, got %1</source>
        <translation>--picture&#xa0;: les images intégrées vont de 1 à 4, reçu %1</translation>
    </message>
    <message>
        <source>--picture: cannot read %1</source>
        <translation>--picture&#xa0;: impossible de lire %1</translation>
    </message>
    <message>
        <source>--picture: %1 is not a picture this program can read (%2)</source>
        <translation>--picture&#xa0;: %1 n’est pas une image que ce programme sait lire (%2)</translation>
    </message>
    <message>
        <source>Usage: animtext-render [options]
Plays Animation items of an LED screen program and writes the frames as an animated GIF or
WebP, a video, or PNG files. Without options it renders a demo program to out/demo.gif.
</source>
        <translation>Usage&#xa0;: animtext-render [options]
Joue les éléments Animation d’un programme pour écran LED et écrit les images
sous forme de GIF ou de WebP animé, de vidéo ou de fichiers PNG. Sans option, il
produit un programme de démonstration dans out/demo.gif.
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
        <translation>Mouvement
  -e, --effect EFFECT    effet d’entrée&#xa0;: 0 à 29 ou son nom (par défaut 5,
                         wave)&#x202f;; les noms ignorent la casse, les espaces et la
                         ponctuation, et un début sans ambiguïté suffit
                         («&#xa0;word&#xa0;» désigne «&#xa0;Word for word output&#xa0;»)&#x202f;;
                         --list-effects décrit l’aspect de chacun
      --continuous DIR   un mouvement continu à la place&#xa0;: left, right, up, down
                         (des espaces en fin de texte séparent les passages d’un défilement)
                         ou 0 à 3
      --speed SPEED      1/5, 1/4, 1/3, 1/2, 1, 2, 3, 4 ou 5 (par défaut 1)
      --hold SECONDS     durée pendant laquelle le texte terminé reste affiché,
                         de 0 à 100 par pas de 0,1 (par défaut 5)
      --times COUNT      nombre de lectures de l’élément, de 1 à 99 (par défaut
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
        <translation>Programme
  -a, --area WxH         taille de la zone en pixels (par défaut 256x64) : côtés
                         jusqu’à 16384, au plus 16777216 pixels en tout
  -p, --program FILE     jouer plutôt un fichier de programme enregistré (son
                         premier programme, toutes les zones dans une fenêtre)
      --save-program FILE  enregistrer le programme construit à partir des
                         options
      --export DIR       exporter dans DIR les fichiers de chaque élément pour
                         le contrôleur d’affichage, et les lister
      --print-duration   afficher la durée de chaque élément, de chaque zone et
                         du programme
      --list-effects     lister les effets d’entrée et les mouvements continus,
                         chacun avec ce qu’on voit
      --list-neon        lister les fonds néon
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success; 2 after a bad argument or a failure, 130 after Ctrl-C, and then
nothing is left half-written.
</source>
        <translation>Code de sortie&#xa0;: 0 en cas de succès&#x202f;; 2 après un argument incorrect ou un échec,
130 après Ctrl+C, et rien n’est alors laissé à moitié écrit.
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
        <translation>Langue
      --lang CODE        la langue des textes, parmi
                         %1
                         (par défaut&#xa0;: la langue du système, ou l’anglais s’il
                         n’en existe pas de traduction)&#x202f;; --effect, --continuous
                         et --neon acceptent les noms en anglais et dans cette
                         langue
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
        <translation>Sortie
  -o, --out PATH         FILE.gif&#xa0;: un GIF animé (par défaut out/animtext.gif,
                         ou out/demo.gif pour la démonstration)&#x202f;; FILE.webp&#xa0;: un
                         WebP animé sans perte&#x202f;; FILE.mp4&#xa0;: une vidéo H.264&#x202f;;
                         FILE.webm&#xa0;: une vidéo VP9&#x202f;; DIR/&#xa0;: des images PNG
                         DIR/frame_0000.png et suivantes&#x202f;; un nom avec %04d (ou
                         %d)&#xa0;: des images PNG selon ce modèle
      --zoom FACTOR      agrandir chaque pixel FACTOR fois, de 1 à 64, en pixels
                         carrés (par défaut 1). Les vidéos et --led-look
                         choisissent le plus grand zoom qui garde la sortie dans
                         1024 pixels de large, au moins 3 pour les points. Une
                         vidéo garde une couleur pour 2x2 pixels&#xa0;: son zoom est
                         pair, au moins 2, et au moins 6 pour les points, afin
                         qu’aucun pixel ni point ne partage sa couleur avec son
                         voisin
      --led-look         afficher chaque pixel comme un point LED rond séparé
                         par des intervalles sombres, comme l’écran de l’éditeur
                         (demande un zoom d’au moins 3)
      --frames COUNT     produire COUNT images
      --seconds SECONDS  produire cette durée
                         Sans l’une ni l’autre, le programme est joué une fois
                         comme un contrôleur le planifie (chaque élément pendant
                         sa durée de lecture, les zones côte à côte), dans la
                         limite de 600 secondes.
                         Une image est un tic du lecteur&#xa0;: 66 ms, ou 33 ms quand
                         un élément se déplace en continu vers la gauche ou la
                         droite.
  -q, --quiet            ni barre de progression, ni remarques (pages, zoom), ni
                         avertissements, ni ligne de résumé
  -v, --verbose          afficher les messages de diagnostic des bibliothèques
  -h, --help             ce texte
</translation>
    </message>
    <message>
        <source>--stroke: unknown colour %1 (a name such as yellow, or #rrggbb)</source>
        <translation>--stroke&#xa0;: couleur inconnue %1 (un nom comme yellow, ou #rrggbb)</translation>
    </message>
    <message>
        <source>--shadow: expected 0 to 4 or one of %1, got %2</source>
        <translation>--shadow&#xa0;: 0 à 4 ou une valeur parmi %1 attendue, reçu %2</translation>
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
        <translation>Texte
  -t, --text TEXT        le texte&#xa0;: une ligne d’au plus 256 caractères
      --html HTML        du texte enrichi à la place (le HTML de l’éditeur, chaque
                         caractère dans sa propre couleur)&#x202f;; les options
                         ci-dessous s’appliquent alors à tout le texte
  -f, --font FAMILY      famille de polices (par défaut&#xa0;: la famille par défaut
                         de l’éditeur)
      --font-size POINTS 9 à 100. Par défaut, la plus grande taille à laquelle
                         tout le texte tient sur une page en laissant place au
                         mouvement de l’effet vers le haut et le bas&#x202f;; si elle
                         est inférieure à 9 points, une taille dont la ligne
                         tient dans la hauteur de la zone&#xa0;: celle dont les sauts
                         de page coupent le moins de mots, puis la plus grande.
                         Un mouvement continu vers la gauche ou la droite
                         s’ajuste à la hauteur&#x202f;; vers le haut ou le bas, la
                         lettre la plus large tient dans la largeur. Le nombre
                         de pages et l’endroit où elles se coupent sont indiqués
                         sur stderr.
  -b, --bold, -i, --italic, -u, --underline
  -c, --color COLOR      couleur du texte&#xa0;: un nom ou #rrggbb&#x202f;; implique --plain
                         sauf si un dégradé ou une image de remplissage est
                         choisi
      --interval PIXELS  espace supplémentaire entre les caractères, de -99 à 99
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
        <translation>Remplissage et fond
      --gradient KIND    remplissage arc-en-ciel animé&#xa0;: linear, circular ou
                         verbatim (le remplissage par défaut est linear)
      --picture PICTURE  remplissage par image&#xa0;: 1 à 4 pour les images
                         intégrées, ou un fichier image
      --plain            remplissage d’une couleur unie
      --hollow           contours seulement
      --stroke COLOR     entoure chaque lettre d’un trait de COLOR (un nom ou
                         #rrggbb), sous le remplissage&#xa0;: 1 pixel de large par
                         tranche de 32 pixels de hauteur de la zone
      --shadow STYLE     ombre sous les lettres, 0 à 4 ou son nom&#xa0;: parallel
                         projection, ahead shadow, back shadow, stereo effect ou
                         reflection
  -n, --neon NEON        fond néon&#xa0;: 1 à 48 ou son nom (voir --list-neon), ou
                         off&#x202f;; par défaut activé, fond 1
      --no-neon          pas de fond néon
</translation>
    </message>
    <message>
        <source>--gif-size: expected normal or small, got %1</source>
        <translation>--gif-size : normal ou small attendu, reçu %1</translation>
    </message>
    <message>
        <source>--gif-size small makes GIF files; the output is %1</source>
        <translation>--gif-size small produit des fichiers GIF ; la sortie est %1</translation>
    </message>
    <message>
        <source>GIF files
      --gif-size SIZE    normal: every frame in its own colours, as rendered (the
                         default); small: for the web, one colour table for every
                         frame, chosen from the first ones: much smaller files of
                         neon backgrounds and gradients, a little less exact
</source>
        <translation>Fichiers GIF
      --gif-size SIZE    normal : chaque image dans ses propres couleurs, telle que
                         rendue (par défaut) ; small : pour le web, une seule table
                         de couleurs pour toutes les images, choisie d&apos;après les
                         premières : fichiers bien plus petits pour les fonds néon
                         et les dégradés, un peu moins fidèles
</translation>
    </message>
    <message>
        <source>--align: expected left, center or right, got %1</source>
        <translation>--align : left, center ou right attendu, reçu %1</translation>
    </message>
    <message>
        <source>Alignment
      --align SIDE       where the entrance effects rest each page&apos;s line: left (the
                         default), center or right; the continuous motions ignore it.
                         The files exported for the display controller keep the
                         left-aligned layout
</source>
        <translation>Alignement
      --align SIDE       où les effets d’entrée posent la ligne de chaque page :
                         left (par défaut), center ou right ; les mouvements
                         continus l’ignorent. Les fichiers exportés pour le
                         contrôleur d’affichage gardent la mise en page alignée
                         à gauche
</translation>
    </message>
</context>
<context>
    <name>PngFrameSink</name>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>impossible d’écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>aucune image</translation>
    </message>
</context>
<context>
    <name>ProgramDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <source>--lang: no translation for &apos;%1&apos;; the languages are %2</source>
        <translation>--lang&#xa0;: aucune traduction pour «&#xa0;%1&#xa0;»&#x202f;; les langues sont %2</translation>
    </message>
</context>
<context>
    <name>ProgramMessages</name>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1&#xa0;: avertissement&#xa0;: %2</translation>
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
            <numerusform> %1% %2/%n image</numerusform>
            <numerusform> %1% %2/%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, encore %1 s</translation>
    </message>
</context>
<context>
    <name>PropertyPanelHost</name>
    <message>
        <source>one item</source>
        <translation>un élément</translation>
    </message>
    <message>
        <source>An area of %1 × %2 pixels at (%3, %4) holding %5; its items play one after the other.&lt;br&gt;Select an item to edit it, or add one with &lt;i&gt;Add Animation&lt;/i&gt;.</source>
        <translation>Une zone de %1 × %2 pixels en (%3, %4) contenant %5&#x202f;; ses éléments sont joués l’un après l’autre.&lt;br&gt;Sélectionnez un élément pour le modifier, ou ajoutez-en un avec &lt;i&gt;Ajouter «&#xa0;Animation&#xa0;»&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>one area</source>
        <translation>une zone</translation>
    </message>
    <message>
        <source>A program with %1, shown side by side.&lt;br&gt;&lt;br&gt;Select an item to edit it.</source>
        <translation>Un programme avec %1, affichées côte à côte.&lt;br&gt;&lt;br&gt;Sélectionnez un élément pour le modifier.</translation>
    </message>
    <message>
        <source>No plug-in for items of type “%1” is loaded.</source>
        <translation>Aucun module n’est chargé pour les éléments de type «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Select an item in the program tree to edit it.</source>
        <translation>Sélectionnez un élément dans l’arborescence des programmes pour le modifier.</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n areas</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RPluginRegistry</name>
    <message>
        <source>%1 is a Qt plug-in but offers no %2</source>
        <translation>%1 est un module Qt mais n’offre pas %2</translation>
    </message>
</context>
<context>
    <name>RProgramFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>expected a program, found &quot;%1&quot;</source>
        <translation>programme attendu, «&#xa0;%1&#xa0;» trouvé</translation>
    </message>
    <message>
        <source>expected an area, found &quot;%1&quot;</source>
        <translation>zone attendue, «&#xa0;%1&#xa0;» trouvé</translation>
    </message>
    <message>
        <source>no plug-in for the content type &quot;%1&quot;</source>
        <translation>aucun module pour le type de contenu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the plug-in for &quot;%1&quot; created no node</source>
        <translation>le module de «&#xa0;%1&#xa0;» n’a créé aucun nœud</translation>
    </message>
    <message>
        <source>the area has no valid &quot;%1&quot;</source>
        <translation>la zone n’a pas de «&#xa0;%1&#xa0;» valide</translation>
    </message>
    <message>
        <source>the area rectangle %1,%2 %3x%4 is out of range</source>
        <translation>le rectangle de zone %1,%2 %3x%4 est hors limites</translation>
    </message>
    <message>
        <source>&lt;%1&gt; without a key</source>
        <translation>&lt;%1&gt; sans clé</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>élément inconnu &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a content node cannot hold other nodes</source>
        <translation>un nœud de contenu ne peut pas contenir d’autres nœuds</translation>
    </message>
    <message>
        <source>nothing to save</source>
        <translation>rien à enregistrer</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no tree to load into</source>
        <translation>aucune arborescence où charger</translation>
    </message>
    <message>
        <source>not a program file (line %1, column %2: %3)</source>
        <translation>pas un fichier de programme (ligne %1, colonne %2&#xa0;: %3)</translation>
    </message>
    <message>
        <source>not a program file (the document is &lt;%1&gt;)</source>
        <translation>pas un fichier de programme (le document est &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>unsupported program file version &quot;%1&quot;</source>
        <translation>version de fichier de programme «&#xa0;%1&#xa0;» non prise en charge</translation>
    </message>
    <message>
        <source>the area of %1x%2 has more than %3 pixels</source>
        <translation>la zone de %1x%2 a plus de %3 pixels</translation>
    </message>
    <message>
        <source>the program&apos;s screen of %1x%2 is larger than %3 pixels a side or %4 pixels in all</source>
        <translation>l’écran du programme, de %1x%2, dépasse %3 pixels de côté ou %4 pixels en tout</translation>
    </message>
    <message>
        <source>the program&apos;s areas have more than %1 pixels together</source>
        <translation>les zones du programme ont plus de %1 pixels à elles toutes</translation>
    </message>
    <message>
        <source>not a program file (line %1: elements nested deeper than %2 levels)</source>
        <translation>pas un fichier de programme (ligne %1&#xa0;: éléments imbriqués sur plus de %2 niveaux)</translation>
    </message>
    <message>
        <source>the area size %1x%2 is out of range: 1 to %3 pixels a side</source>
        <translation>la taille de zone %1x%2 est hors limites : 1 à %3 pixels par côté</translation>
    </message>
</context>
<context>
    <name>RenderCommand</name>
    <message>
        <source>cannot save the program to %1: %2</source>
        <translation>impossible d’enregistrer le programme dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the program plays %1 s; rendering the first %2 s (choose with --seconds)</source>
        <translation>le programme dure %1 s&#x202f;; rendu des %2 premières secondes (à choisir avec --seconds)</translation>
    </message>
    <message>
        <source>nothing to play: no item has a play duration</source>
        <translation>rien à jouer&#xa0;: aucun élément n’a de durée de lecture</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frames of %2x%3</source>
        <translation>
            <numerusform>%1&#xa0;: %n image de %2x%3</numerusform>
            <numerusform>%1&#xa0;: %n images de %2x%3</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1x%2 at %3x, LED dots)</source>
        <translation> (%1x%2 à %3x, points LED)</translation>
    </message>
    <message>
        <source> (%1x%2 at %3x)</source>
        <translation> (%1x%2 à %3x)</translation>
    </message>
    <message>
        <source>, %1 s</source>
        <translation>, %1 s</translation>
    </message>
    <message>
        <source>interrupted, %1 not written</source>
        <translation>interrompu, %1 non écrit</translation>
    </message>
    <message>
        <source>cannot make a working directory in %1: %2</source>
        <translation>impossible de créer un dossier de travail dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the Animation plug-in was not found in %1</source>
        <translation>module Animation introuvable dans %1</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the directories searched</comment>
        <translation> ou </translation>
    </message>
    <message>
        <source>the Animation plug-in does not name its effects and neon backgrounds</source>
        <translation>le module Animation ne nomme pas ses effets et ses fonds néon</translation>
    </message>
    <message>
        <source>the program file %1 holds no program</source>
        <translation>le fichier de programme %1 ne contient aucun programme</translation>
    </message>
    <message>
        <source> at %1 points</source>
        <translation> à %1 points</translation>
    </message>
    <message>
        <source>the text scrolls as one line%1, the largest size that fits the area&apos;s height</source>
        <translation>le texte défile sur une ligne%1, la plus grande taille qui tient dans la hauteur de la zone</translation>
    </message>
    <message>
        <source>the letters scroll in one column%1, the largest size whose widest letter fits the area&apos;s width</source>
        <translation>les lettres défilent sur une colonne%1, la plus grande taille dont la lettre la plus large tient dans la largeur de la zone</translation>
    </message>
    <message>
        <source>the text plays on 1 page%1</source>
        <translation>le texte se joue sur 1 page%1</translation>
    </message>
    <message numerus="yes">
        <source>the text plays on %n pages%1</source>
        <translation>
            <numerusform>le texte se joue sur %n page%1</numerusform>
            <numerusform>le texte se joue sur %n pages%1</numerusform>
        </translation>
    </message>
    <message>
        <source>, the largest size that fits the area with room for the effect&apos;s motion</source>
        <translation>, la plus grande taille qui tient dans la zone en laissant place au mouvement de l’effet</translation>
    </message>
    <message>
        <source>, a size whose line fits the area&apos;s height (one page would need less than %1 points)</source>
        <translation>, une taille dont la ligne tient dans la hauteur de la zone (une seule page demanderait moins de %1 points)</translation>
    </message>
    <message>
        <source>; the pages break at &quot;%1&quot;</source>
        <translation>&#x202f;; les pages se coupent à «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--zoom %1: the output would be %2x%3 pixels, at most %4 on a side</source>
        <translation>--zoom %1&#xa0;: la sortie ferait %2x%3 pixels, au plus %4 par côté</translation>
    </message>
    <message>
        <source>--led-look: %1x%2 pixels are too many for dots, which need a zoom of %3 and at most %4 pixels on a side</source>
        <translation>--led-look&#xa0;: %1x%2 pixels, c’est trop pour des points, qui demandent un zoom de %3 et au plus %4 pixels par côté</translation>
    </message>
    <message>
        <source>at --zoom %1 colour edges blur in a video, which keeps one colour for every 2x2 pixels; an even zoom keeps them sharp</source>
        <translation>avec --zoom %1, les bords des couleurs sont flous dans une vidéo, qui garde une couleur pour 2x2 pixels&#x202f;; un zoom pair les garde nets</translation>
    </message>
    <message>
        <source>at --zoom %1 the LED dots come out pale in a video, which keeps one colour for every 2x2 pixels; --zoom %2 or more keeps their colour</source>
        <translation>avec --zoom %1, les points LED sortent pâles dans une vidéo, qui garde une couleur pour 2x2 pixels&#x202f;; --zoom %2 ou plus garde leur couleur</translation>
    </message>
    <message>
        <source>cannot create the export directory %1</source>
        <translation>impossible de créer le dossier d’exportation %1</translation>
    </message>
    <message>
        <source>the export of %1 into %2 failed</source>
        <translation>l’exportation de %1 dans %2 a échoué</translation>
    </message>
    <message>
        <source>warning: %1: &quot;%2&quot; is %3, outside %4 to %5; it plays as stored</source>
        <translation>avertissement&#xa0;: %1&#xa0;: «&#xa0;%2&#xa0;» vaut %3, hors de %4 à %5&#x202f;; il est joué tel qu’enregistré</translation>
    </message>
    <message>
        <source>Entrance effects (--effect):</source>
        <translation>Effets d’entrée (--effect)&#xa0;:</translation>
    </message>
    <message>
        <source>Continuous motions (--continuous):</source>
        <translation>Mouvements continus (--continuous)&#xa0;:</translation>
    </message>
    <message>
        <source>Neon backgrounds (--neon):</source>
        <translation>Fonds néon (--neon)&#xa0;:</translation>
    </message>
    <message>
        <source>rendering %1 s, the program&apos;s first full play (--seconds chooses another length)</source>
        <translation>rendu de %1 s, la première lecture complète du programme (--seconds choisit une autre durée)</translation>
    </message>
</context>
<context>
    <name>Ro::DrawNeonBg</name>
    <message>
        <source>%1x%2 pixels are more than %3</source>
        <translation>%1x%2 pixels, c’est plus que %3</translation>
    </message>
    <message>
        <source>%1: the neon GIF &apos;%2&apos; cannot be read (%3); it plays without the neon background</source>
        <translation>%1&#xa0;: le GIF néon «&#xa0;%2&#xa0;» est illisible (%3)&#x202f;; l’élément est joué sans fond néon</translation>
    </message>
</context>
<context>
    <name>SceneBuilder</name>
    <message>
        <source>the plug-in did not add an item</source>
        <translation>le module n’a ajouté aucun élément</translation>
    </message>
    <message>
        <source>the plug-in has no property panel</source>
        <translation>le module n’a pas de panneau de propriétés</translation>
    </message>
    <message>
        <source>nothing to play: the text is empty</source>
        <translation>rien à jouer&#xa0;: le texte est vide</translation>
    </message>
    <message>
        <source>the panel&apos;s font box has no family &apos;%1&apos;</source>
        <translation>la liste des polices du panneau n’a pas de famille «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the plug-in does not set up its items for programs (interface version %1)</source>
        <translation>l&apos;extension ne configure pas ses éléments pour les programmes (version d&apos;interface %1)</translation>
    </message>
    <message>
        <source>the plug-in refused the setting %1</source>
        <translation>l&apos;extension a refusé le réglage %1</translation>
    </message>
</context>
<context>
    <name>SignPlayback</name>
    <message>
        <source>The sign %1 does not fit the screen: %2</source>
        <translation>Le panneau %1 ne correspond pas à l&apos;écran : %2</translation>
    </message>
    <message>
        <source>The sign %1 names no target to send to (Sign &gt; Define Signs…)</source>
        <translation>Le panneau %1 n&apos;indique aucune cible où envoyer (Panneau &gt; Définir les panneaux…)</translation>
    </message>
    <message>
        <source>The sign %1 is not played: %2</source>
        <translation>Le panneau %1 n&apos;est pas lu : %2</translation>
    </message>
    <message>
        <source>On sign %1: %2</source>
        <translation>Sur le panneau %1 : %2</translation>
    </message>
    <message>
        <source>On sign %1: %2, %3 frames/s, send errors: %4</source>
        <translation>Sur le panneau %1 : %2, %3 images/s, erreurs d&apos;envoi : %4</translation>
    </message>
</context>
<context>
    <name>SignProfileDialog</name>
    <message>
        <source>Signs</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>One a line: ddp://HOST[:PORT], e131://HOST[:PORT]/UNIVERSE, artnet://HOST[:PORT]/PORTADDRESS</source>
        <translation>Un par ligne : ddp://HÔTE[:PORT], e131://HÔTE[:PORT]/UNIVERS, artnet://HÔTE[:PORT]/ADRESSEPORT</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Serpentine</source>
        <translation>Serpentin</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>No&amp;m :</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>&amp;Targets:</source>
        <translation>&amp;Cibles :</translation>
    </message>
    <message>
        <source>&amp;Wiring:</source>
        <translation>Câ&amp;blage :</translation>
    </message>
    <message>
        <source>&amp;Panels:</source>
        <translation>&amp;Modules :</translation>
    </message>
    <message>
        <source>&amp;Colour order:</source>
        <translation>&amp;Ordre des couleurs :</translation>
    </message>
    <message>
        <source>Pixels per &amp;universe:</source>
        <translation>Pixels par &amp;univers :</translation>
    </message>
    <message>
        <source>Start universe:</source>
        <translation>Premier univers :</translation>
    </message>
    <message>
        <source>&amp;Gamma:</source>
        <translation>&amp;Gamma :</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>&amp;Luminosité :</translation>
    </message>
    <message>
        <source>Max. current:</source>
        <translation>Courant max. :</translation>
    </message>
    <message>
        <source>Current per channel:</source>
        <translation>Courant par canal :</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Test Pattern</source>
        <translation>&amp;Mire de test</translation>
    </message>
    <message>
        <source>Light the corners and run a dot along the wiring on the sign for a few seconds</source>
        <translation>Allumer les coins du panneau et faire courir un point le long du câblage pendant quelques secondes</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé : %1</translation>
    </message>
    <message>
        <source>Refused: a sign&apos;s name is letters, digits, &apos;-&apos;, &apos;_&apos; and &apos;.&apos;, not starting with &apos;.&apos;</source>
        <translation>Refusé : le nom d&apos;un panneau est fait de lettres, de chiffres, de &apos;-&apos;, &apos;_&apos; et &apos;.&apos;, sans &apos;.&apos; au début</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Delete Sign</source>
        <translation>Supprimer le panneau</translation>
    </message>
    <message>
        <source>Delete the sign %1?</source>
        <translation>Supprimer le panneau %1 ?</translation>
    </message>
    <message>
        <source>Cannot delete %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Refused: the sign names no target to send to</source>
        <translation>Refusé : le panneau n&apos;indique aucune cible où envoyer</translation>
    </message>
    <message>
        <source>S&amp;top Test</source>
        <translation>&amp;Arrêter le test</translation>
    </message>
    <message>
        <source>Sending the test pattern to %1</source>
        <translation>Envoi de la mire de test à %1</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>%1: a video is named .mp4 or .webm</source>
        <translation>%1&#xa0;: une vidéo se nomme .mp4 ou .webm</translation>
    </message>
    <message>
        <source>an empty picture</source>
        <translation>une image vide</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s libraries here cannot write %1 files</source>
        <translation>les bibliothèques FFmpeg installées ici ne savent pas écrire de fichiers %1</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s libraries here have no %1 encoder (%2)</source>
        <translation>les bibliothèques FFmpeg installées ici n’ont pas d’encodeur %1 (%2)</translation>
    </message>
    <message>
        <source>out of memory for the video encoder</source>
        <translation>mémoire insuffisante pour l’encodeur vidéo</translation>
    </message>
    <message>
        <source>cannot start the %1 encoder: %2</source>
        <translation>impossible de démarrer l’encodeur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a frame of %1x%2 in a video of %3x%4</source>
        <translation>une image de %1x%2 dans une vidéo de %3x%4</translation>
    </message>
    <message>
        <source>cannot encode a frame: %1</source>
        <translation>impossible d’encoder une image&#xa0;: %1</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>aucune image</translation>
    </message>
</context>
<context>
    <name>WebpWriter</name>
    <message>
        <source>a WebP picture is 1 to %1 pixels on each side, not %2x%3</source>
        <translation>une image WebP fait de 1 à %1 pixels par côté, pas %2x%3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the WebP library does not match the one this program was built with</source>
        <translation>la bibliothèque WebP ne correspond pas à celle avec laquelle ce programme a été compilé</translation>
    </message>
    <message>
        <source>out of memory for the WebP encoder</source>
        <translation>mémoire insuffisante pour l’encodeur WebP</translation>
    </message>
    <message>
        <source>a frame of %1x%2 in a WebP of %3x%4</source>
        <translation>une image de %1x%2 dans un WebP de %3x%4</translation>
    </message>
    <message>
        <source>cannot encode frame %1: %2</source>
        <translation>impossible d’encoder l’image %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>aucune image</translation>
    </message>
    <message>
        <source>cannot assemble the animation: %1</source>
        <translation>impossible d’assembler l’animation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit and play LED screen programs.</source>
        <translation>Modifier et lire des programmes pour écrans LED.</translation>
    </message>
    <message>
        <source>Program file to open.</source>
        <translation>Fichier de programme à ouvrir.</translation>
    </message>
    <message>
        <source>Save a picture of the window to &lt;png&gt; and quit; no dialog waits for an answer: a failure is told on stderr (exit status 2).</source>
        <translation>Enregistrer une image de la fenêtre dans &lt;png&gt; et quitter&#x202f;; aucune boîte de dialogue n’attend de réponse&#xa0;: un échec est signalé sur stderr (code de sortie 2).</translation>
    </message>
    <message>
        <source>Wait &lt;ms&gt; before the picture (default 2000).</source>
        <translation>Attendre &lt;ms&gt; millisecondes avant l’image (2000 par défaut).</translation>
    </message>
    <message>
        <source>Show the texts in language &lt;code&gt;: %1 (default: the system&apos;s language, English where there is no translation for it).</source>
        <translation>Afficher les textes dans la langue &lt;code&gt;&#xa0;: %1 (par défaut&#xa0;: la langue du système, ou l’anglais s’il n’en existe pas de traduction).</translation>
    </message>
    <message>
        <source>no content plug-in found in %1</source>
        <translation>aucun module de contenu trouvé dans %1</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the directories searched</comment>
        <translation> ou </translation>
    </message>
    <message>
        <source>cannot write the picture %1</source>
        <translation>impossible d’écrire l’image %1</translation>
    </message>
    <message>
        <source>Show the libraries&apos; diagnostic messages.</source>
        <translation>Afficher les messages de diagnostic des bibliothèques.</translation>
    </message>
</context>
</TS>
