<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Dégradé linéaire</translation>
    </message>
    <message>
        <source>Circular Gradients</source>
        <translation>Dégradé circulaire</translation>
    </message>
    <message>
        <source>Verbatim Gradient</source>
        <translation>Dégradé par lettre</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RAnimationTextClient</name>
    <message>
        <source>Flying in from left</source>
        <translation>Arrivée par la gauche</translation>
    </message>
    <message>
        <source>Flying in from right</source>
        <translation>Arrivée par la droite</translation>
    </message>
    <message>
        <source>Flying in from top</source>
        <translation>Arrivée par le haut</translation>
    </message>
    <message>
        <source>Flying in from bottom</source>
        <translation>Arrivée par le bas</translation>
    </message>
    <message>
        <source>Word for word output</source>
        <translation>Lettre par lettre</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Balancement</translation>
    </message>
    <message>
        <source>Before and after scaling</source>
        <translation>Pulsation</translation>
    </message>
    <message>
        <source>Tremble</source>
        <translation>Tremblement</translation>
    </message>
    <message>
        <source>Verbatim amplification</source>
        <translation>Agrandissement lettre par lettre</translation>
    </message>
    <message>
        <source>Verbatim narrow</source>
        <translation>Réduction lettre par lettre</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Tournoiement</translation>
    </message>
    <message>
        <source>Rotating roll</source>
        <translation>Roulement</translation>
    </message>
    <message>
        <source>Angle of rotation</source>
        <translation>Pivot</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retournement</translation>
    </message>
    <message>
        <source>In turn the zoom</source>
        <translation>Zoom en cascade</translation>
    </message>
    <message>
        <source>In turn drop</source>
        <translation>Chute en cascade</translation>
    </message>
    <message>
        <source>A 45-degree angle in turn drop</source>
        <translation>Chute inclinée à 45°</translation>
    </message>
    <message>
        <source>Amplifier in turn falls</source>
        <translation>Chute avec agrandissement</translation>
    </message>
    <message>
        <source>Leap-frog</source>
        <translation>Saute-mouton</translation>
    </message>
    <message>
        <source>Leapfrog compression</source>
        <translation>Saute-mouton écrasé</translation>
    </message>
    <message>
        <source>Overall amplification</source>
        <translation>Agrandissement global</translation>
    </message>
    <message>
        <source>Diagonal panning</source>
        <translation>Glissement en diagonale</translation>
    </message>
    <message>
        <source>Repeated falls</source>
        <translation>Chutes répétées</translation>
    </message>
    <message>
        <source>From both sides in order to enlarge</source>
        <translation>Agrandissement depuis les deux côtés</translation>
    </message>
    <message>
        <source>3D Horizontal rotation</source>
        <translation>Rotation 3D horizontale</translation>
    </message>
    <message>
        <source>Flips Into</source>
        <translation>Entrée en retournement</translation>
    </message>
    <message>
        <source>Rotate into</source>
        <translation>Entrée en rotation</translation>
    </message>
    <message>
        <source>Text zoom</source>
        <translation>Zoom du texte</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Secousse</translation>
    </message>
    <message>
        <source>Horizontal Stiching</source>
        <translation>Points de couture horizontaux</translation>
    </message>
    <message>
        <source>Vertical Stiching</source>
        <translation>Points de couture verticaux</translation>
    </message>
    <message>
        <source>Fixed Display</source>
        <translation>Affichage fixe</translation>
    </message>
    <message>
        <source>Ribbon Opening Closing</source>
        <translation>Rubans qui s’ouvrent et se ferment</translation>
    </message>
    <message>
        <source>Circular Opening Closing</source>
        <translation>Cercles qui s’ouvrent et se ferment</translation>
    </message>
    <message>
        <source>Colorful Fireworks</source>
        <translation>Feux d’artifice multicolores</translation>
    </message>
    <message>
        <source>Rhombic Opening Closing</source>
        <translation>Losanges qui s’ouvrent et se ferment</translation>
    </message>
    <message>
        <source>Circular Expansion</source>
        <translation>Cercles en expansion</translation>
    </message>
    <message>
        <source>DiamondShaped Extension</source>
        <translation>Losanges en expansion</translation>
    </message>
    <message>
        <source>Randomized Circle</source>
        <translation>Cercles aléatoires</translation>
    </message>
    <message>
        <source>Random Cross Line</source>
        <translation>Lignes croisées aléatoires</translation>
    </message>
    <message>
        <source>Random Fireworks Effects</source>
        <translation>Feux d’artifice aléatoires</translation>
    </message>
    <message>
        <source>Snow Flower Down</source>
        <translation>Flocons de neige</translation>
    </message>
    <message>
        <source>Fell Down Coins</source>
        <translation>Pluie de pièces</translation>
    </message>
    <message>
        <source>Square Array</source>
        <translation>Grille de carrés</translation>
    </message>
    <message>
        <source>Diamond Shaped Array</source>
        <translation>Grille de losanges</translation>
    </message>
    <message>
        <source>Circular Array</source>
        <translation>Grille de cercles</translation>
    </message>
    <message>
        <source>Bubble Machine</source>
        <translation>Machine à bulles</translation>
    </message>
    <message>
        <source>Curve Line</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Audio Beating</source>
        <translation>Égaliseur audio</translation>
    </message>
    <message>
        <source>Fan Line Gradient</source>
        <translation>Éventail de lignes dégradé</translation>
    </message>
    <message>
        <source>Fan Color Gradient</source>
        <translation>Éventail de couleurs dégradé</translation>
    </message>
    <message>
        <source>Windmills</source>
        <translation>Moulinets</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>Changement de couleur</translation>
    </message>
    <message>
        <source>Circular Scattering</source>
        <translation>Dispersion circulaire</translation>
    </message>
    <message>
        <source>Conical Line Gradient</source>
        <translation>Dégradé conique de lignes</translation>
    </message>
    <message>
        <source>Lower Left Corner Scattering</source>
        <translation>Dispersion depuis le coin inférieur gauche</translation>
    </message>
    <message>
        <source>Top Scattering</source>
        <translation>Dispersion depuis le haut</translation>
    </message>
    <message>
        <source>Lucky</source>
        <translation>Bonne fortune</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>Lanterne</translation>
    </message>
    <message>
        <source>Firecrackers (White background)</source>
        <translation>Pétards (fond blanc)</translation>
    </message>
    <message>
        <source>Firecrackers (Transparent background)</source>
        <translation>Pétards (fond transparent)</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Feux d’artifice</translation>
    </message>
    <message>
        <source>Flashing Heart</source>
        <translation>Cœur clignotant</translation>
    </message>
    <message>
        <source>Happy Holidays</source>
        <translation>Joyeuses fêtes</translation>
    </message>
    <message>
        <source>Flower Fly</source>
        <translation>Fleurs volantes</translation>
    </message>
    <message>
        <source>Flower Butterfly</source>
        <translation>Fleurs et papillons</translation>
    </message>
    <message>
        <source>Goose Goose Goose</source>
        <translation>Oie, oie, oie</translation>
    </message>
    <message>
        <source>Autumn Thick</source>
        <translation>Plein automne</translation>
    </message>
    <message>
        <source>Dragonfly</source>
        <translation>Libellule</translation>
    </message>
    <message>
        <source>Chinese Dragon</source>
        <translation>Dragon chinois</translation>
    </message>
    <message>
        <source>Shiny Leaves</source>
        <translation>Feuilles brillantes</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>All Is Love</source>
        <translation>Tout est amour</translation>
    </message>
    <message>
        <source>Lotus Pond</source>
        <translation>Étang aux lotus</translation>
    </message>
    <message>
        <source>Bright Night Sky</source>
        <translation>Ciel nocturne étoilé</translation>
    </message>
    <message>
        <source>Clouds Fly</source>
        <translation>Nuages qui passent</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RAnimationTextNode</name>
    <message>
        <source>%1: no installed font has a glyph for %2; nothing is drawn there</source>
        <translation>%1&#xa0;: aucune police installée n’a de glyphe pour %2&#x202f;; rien n’y est dessiné</translation>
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
        <translation>pas un fichier</translation>
    </message>
    <message>
        <source>%1x%2 pixels are more than %3</source>
        <translation>%1x%2 pixels, c’est plus que %3</translation>
    </message>
    <message>
        <source>%1: the fill picture &apos;%2&apos; cannot be read (%3); the text plays with the plain fill</source>
        <translation>%1&#xa0;: l’image de remplissage «&#xa0;%2&#xa0;» est illisible (%3)&#x202f;; le texte est joué avec le remplissage uni</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::animation_check_fill_image</name>
    <message>
        <source>Choose Image File</source>
        <translation>Choisir un fichier image</translation>
    </message>
</context>
<context>
    <name>animation_check_fill_image</name>
    <message>
        <source>Form</source>
        <translation>Remplissage par image</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Parcourir…</translation>
    </message>
</context>
<context>
    <name>animationtext_client</name>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Select animation.</source>
        <translation>Choisir un effet d’animation.</translation>
    </message>
    <message>
        <source>Animation Effects</source>
        <translation>Effet d’animation</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Animation speed.</source>
        <translation>Vitesse de l’animation.</translation>
    </message>
    <message>
        <source>Select continuous motion.</source>
        <translation>Choisir un mouvement continu.</translation>
    </message>
    <message>
        <source>Continuous Motion</source>
        <translation>Mouvement continu</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Up Shift</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Down Shift</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Continuously move the option box.</source>
        <translation>Sens du mouvement continu.</translation>
    </message>
    <message>
        <source>Continuous speed.</source>
        <translation>Vitesse du mouvement continu.</translation>
    </message>
    <message>
        <source>Play Times</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Play count.</source>
        <translation>Nombre de lectures.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Residence time of static text,Units are 0.1s.</source>
        <translation>Durée d’affichage du texte immobile, en dixièmes de seconde.</translation>
    </message>
    <message>
        <source>0.1s</source>
        <translation>× 0,1 s</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Select the text fill effects.</source>
        <translation>Remplir les lettres d’un dégradé ou d’une image.</translation>
    </message>
    <message>
        <source>Dazzle</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Select a gradient fill effect.</source>
        <translation>Remplir d’un dégradé.</translation>
    </message>
    <message>
        <source>Color Gradient</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Gradient options box.</source>
        <translation>Choisir le type de dégradé.</translation>
    </message>
    <message>
        <source>Select a picture fill effects.</source>
        <translation>Remplir d’une image.</translation>
    </message>
    <message>
        <source>Picture Fills</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Picture fill options box.</source>
        <translation>Choisir l’image de remplissage.</translation>
    </message>
    <message>
        <source>Choose neon backgrounds.</source>
        <translation>Choisir un fond néon.</translation>
    </message>
    <message>
        <source>Neon Backgrounds</source>
        <translation>Fond néon</translation>
    </message>
    <message>
        <source>Text Projection</source>
        <translation>Projection du texte</translation>
    </message>
    <message>
        <source>Parallel Projection</source>
        <translation>Projection parallèle</translation>
    </message>
    <message>
        <source>Ahead Shadow</source>
        <translation>Ombre avant</translation>
    </message>
    <message>
        <source>Back shadow</source>
        <translation>Ombre arrière</translation>
    </message>
    <message>
        <source>Stereo Effect</source>
        <translation>Effet 3D</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Creux</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Change the spacing of the font on the screen.</source>
        <translation>Modifier l’espacement des caractères à l’écran.</translation>
    </message>
    <message>
        <source>Draw a shadow under the text.</source>
        <translation>Dessiner une ombre sous le texte.</translation>
    </message>
    <message>
        <source>Shadow style.</source>
        <translation>Style de l’ombre.</translation>
    </message>
    <message>
        <source>Outline the letters in the stroke colour.</source>
        <translation>Entourer les lettres d’un trait de la couleur du trait.</translation>
    </message>
    <message>
        <source>Stroke colour.</source>
        <translation>Couleur du trait.</translation>
    </message>
    <message>
        <source>The files exported for the display controller carry the left-aligned layout only: the alignment plays in this program&apos;s renderer, player, editor and on live signs.</source>
        <translation>Les fichiers exportés pour le contrôleur d’affichage ne portent que la mise en page alignée à gauche : l’alignement s’applique dans le moteur de rendu, le lecteur et l’éditeur de ce programme, et sur les enseignes en direct.</translation>
    </message>
    <message>
        <source>Align the text left.</source>
        <translation>Aligner le texte à gauche.</translation>
    </message>
    <message>
        <source>Centre the text.</source>
        <translation>Centrer le texte.</translation>
    </message>
    <message>
        <source>Align the text right.</source>
        <translation>Aligner le texte à droite.</translation>
    </message>
</context>
</TS>
