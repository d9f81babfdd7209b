<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Animación</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::ColorGradientFrame</name>
    <message>
        <source>Linear Gradients</source>
        <translation>Degradado lineal</translation>
    </message>
    <message>
        <source>Circular Gradients</source>
        <translation>Degradado circular</translation>
    </message>
    <message>
        <source>Verbatim Gradient</source>
        <translation>Degradado por letra</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RAnimationTextClient</name>
    <message>
        <source>Flying in from left</source>
        <translation>Entrada por la izquierda</translation>
    </message>
    <message>
        <source>Flying in from right</source>
        <translation>Entrada por la derecha</translation>
    </message>
    <message>
        <source>Flying in from top</source>
        <translation>Entrada por arriba</translation>
    </message>
    <message>
        <source>Flying in from bottom</source>
        <translation>Entrada por abajo</translation>
    </message>
    <message>
        <source>Word for word output</source>
        <translation>Letra a letra</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>Ola</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Balanceo</translation>
    </message>
    <message>
        <source>Before and after scaling</source>
        <translation>Pulsación</translation>
    </message>
    <message>
        <source>Tremble</source>
        <translation>Temblor</translation>
    </message>
    <message>
        <source>Verbatim amplification</source>
        <translation>Ampliar letra a letra</translation>
    </message>
    <message>
        <source>Verbatim narrow</source>
        <translation>Reducir letra a letra</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Rotating roll</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Angle of rotation</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Volteo</translation>
    </message>
    <message>
        <source>In turn the zoom</source>
        <translation>Zoom en cascada</translation>
    </message>
    <message>
        <source>In turn drop</source>
        <translation>Caída en cascada</translation>
    </message>
    <message>
        <source>A 45-degree angle in turn drop</source>
        <translation>Caída inclinada a 45°</translation>
    </message>
    <message>
        <source>Amplifier in turn falls</source>
        <translation>Caída con ampliación</translation>
    </message>
    <message>
        <source>Leap-frog</source>
        <translation>Salto de rana</translation>
    </message>
    <message>
        <source>Leapfrog compression</source>
        <translation>Salto de rana aplastante</translation>
    </message>
    <message>
        <source>Overall amplification</source>
        <translation>Ampliación global</translation>
    </message>
    <message>
        <source>Diagonal panning</source>
        <translation>Deslizamiento diagonal</translation>
    </message>
    <message>
        <source>Repeated falls</source>
        <translation>Caídas repetidas</translation>
    </message>
    <message>
        <source>From both sides in order to enlarge</source>
        <translation>Ampliar desde ambos lados</translation>
    </message>
    <message>
        <source>3D Horizontal rotation</source>
        <translation>Rotación 3D horizontal</translation>
    </message>
    <message>
        <source>Flips Into</source>
        <translation>Entrada volteando</translation>
    </message>
    <message>
        <source>Rotate into</source>
        <translation>Entrada girando</translation>
    </message>
    <message>
        <source>Text zoom</source>
        <translation>Zoom de texto</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Sacudida</translation>
    </message>
    <message>
        <source>Horizontal Stiching</source>
        <translation>Puntadas horizontales</translation>
    </message>
    <message>
        <source>Vertical Stiching</source>
        <translation>Puntadas verticales</translation>
    </message>
    <message>
        <source>Fixed Display</source>
        <translation>Visualización fija</translation>
    </message>
    <message>
        <source>Ribbon Opening Closing</source>
        <translation>Cintas que se abren y cierran</translation>
    </message>
    <message>
        <source>Circular Opening Closing</source>
        <translation>Círculos que se abren y cierran</translation>
    </message>
    <message>
        <source>Colorful Fireworks</source>
        <translation>Fuegos artificiales de colores</translation>
    </message>
    <message>
        <source>Rhombic Opening Closing</source>
        <translation>Rombos que se abren y cierran</translation>
    </message>
    <message>
        <source>Circular Expansion</source>
        <translation>Círculos en expansión</translation>
    </message>
    <message>
        <source>DiamondShaped Extension</source>
        <translation>Rombos en expansión</translation>
    </message>
    <message>
        <source>Randomized Circle</source>
        <translation>Círculos aleatorios</translation>
    </message>
    <message>
        <source>Random Cross Line</source>
        <translation>Líneas cruzadas aleatorias</translation>
    </message>
    <message>
        <source>Random Fireworks Effects</source>
        <translation>Fuegos artificiales aleatorios</translation>
    </message>
    <message>
        <source>Snow Flower Down</source>
        <translation>Copos de nieve</translation>
    </message>
    <message>
        <source>Fell Down Coins</source>
        <translation>Lluvia de monedas</translation>
    </message>
    <message>
        <source>Square Array</source>
        <translation>Cuadrícula de cuadrados</translation>
    </message>
    <message>
        <source>Diamond Shaped Array</source>
        <translation>Cuadrícula de rombos</translation>
    </message>
    <message>
        <source>Circular Array</source>
        <translation>Cuadrícula de círculos</translation>
    </message>
    <message>
        <source>Bubble Machine</source>
        <translation>Máquina de burbujas</translation>
    </message>
    <message>
        <source>Curve Line</source>
        <translation>Líneas curvas</translation>
    </message>
    <message>
        <source>Audio Beating</source>
        <translation>Ecualizador de audio</translation>
    </message>
    <message>
        <source>Fan Line Gradient</source>
        <translation>Abanico de líneas degradado</translation>
    </message>
    <message>
        <source>Fan Color Gradient</source>
        <translation>Abanico de colores degradado</translation>
    </message>
    <message>
        <source>Windmills</source>
        <translation>Molinillos</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>Cambio de color</translation>
    </message>
    <message>
        <source>Circular Scattering</source>
        <translation>Dispersión circular</translation>
    </message>
    <message>
        <source>Conical Line Gradient</source>
        <translation>Degradado cónico de líneas</translation>
    </message>
    <message>
        <source>Lower Left Corner Scattering</source>
        <translation>Dispersión desde la esquina inferior izquierda</translation>
    </message>
    <message>
        <source>Top Scattering</source>
        <translation>Dispersión desde arriba</translation>
    </message>
    <message>
        <source>Lucky</source>
        <translation>Buena suerte</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>Farol</translation>
    </message>
    <message>
        <source>Firecrackers (White background)</source>
        <translation>Petardos (fondo blanco)</translation>
    </message>
    <message>
        <source>Firecrackers (Transparent background)</source>
        <translation>Petardos (fondo transparente)</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Felicidades</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fuegos artificiales</translation>
    </message>
    <message>
        <source>Flashing Heart</source>
        <translation>Corazón parpadeante</translation>
    </message>
    <message>
        <source>Happy Holidays</source>
        <translation>Felices fiestas</translation>
    </message>
    <message>
        <source>Flower Fly</source>
        <translation>Flores al viento</translation>
    </message>
    <message>
        <source>Flower Butterfly</source>
        <translation>Flores y mariposas</translation>
    </message>
    <message>
        <source>Goose Goose Goose</source>
        <translation>Ganso, ganso, ganso</translation>
    </message>
    <message>
        <source>Autumn Thick</source>
        <translation>Otoño intenso</translation>
    </message>
    <message>
        <source>Dragonfly</source>
        <translation>Libélula</translation>
    </message>
    <message>
        <source>Chinese Dragon</source>
        <translation>Dragón chino</translation>
    </message>
    <message>
        <source>Shiny Leaves</source>
        <translation>Hojas brillantes</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>All Is Love</source>
        <translation>Todo es amor</translation>
    </message>
    <message>
        <source>Lotus Pond</source>
        <translation>Estanque de lotos</translation>
    </message>
    <message>
        <source>Bright Night Sky</source>
        <translation>Cielo nocturno brillante</translation>
    </message>
    <message>
        <source>Clouds Fly</source>
        <translation>Nubes pasajeras</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RAnimationTextNode</name>
    <message>
        <source>%1: no installed font has a glyph for %2; nothing is drawn there</source>
        <translation>%1: ninguna fuente instalada tiene un glifo para %2; ahí no se dibuja nada</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::RNodeAnimationText</name>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::animationRealization</name>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>%1x%2 pixels are more than %3</source>
        <translation>%1x%2 píxeles son más de %3</translation>
    </message>
    <message>
        <source>%1: the fill picture &apos;%2&apos; cannot be read (%3); the text plays with the plain fill</source>
        <translation>%1: no se puede leer la imagen de relleno «%2» (%3); el texto se reproduce con el relleno liso</translation>
    </message>
</context>
<context>
    <name>Ro::RNodeAnimationText::animation_check_fill_image</name>
    <message>
        <source>Choose Image File</source>
        <translation>Elegir un archivo de imagen</translation>
    </message>
</context>
<context>
    <name>animation_check_fill_image</name>
    <message>
        <source>Form</source>
        <translation>Relleno con imagen</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Examinar…</translation>
    </message>
</context>
<context>
    <name>animationtext_client</name>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Select animation.</source>
        <translation>Elegir un efecto de animación.</translation>
    </message>
    <message>
        <source>Animation Effects</source>
        <translation>Efecto animado</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Animation speed.</source>
        <translation>Velocidad de la animación.</translation>
    </message>
    <message>
        <source>Select continuous motion.</source>
        <translation>Elegir un movimiento continuo.</translation>
    </message>
    <message>
        <source>Continuous Motion</source>
        <translation>Movimiento continuo</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Hacia la izquierda</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Hacia la derecha</translation>
    </message>
    <message>
        <source>Up Shift</source>
        <translation>Hacia arriba</translation>
    </message>
    <message>
        <source>Down Shift</source>
        <translation>Hacia abajo</translation>
    </message>
    <message>
        <source>Continuously move the option box.</source>
        <translation>Dirección del movimiento continuo.</translation>
    </message>
    <message>
        <source>Continuous speed.</source>
        <translation>Velocidad del movimiento continuo.</translation>
    </message>
    <message>
        <source>Play Times</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Play count.</source>
        <translation>Número de reproducciones.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Residence time of static text,Units are 0.1s.</source>
        <translation>Tiempo que el texto permanece quieto, en décimas de segundo.</translation>
    </message>
    <message>
        <source>0.1s</source>
        <translation>× 0,1 s</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Select the text fill effects.</source>
        <translation>Rellenar las letras con un degradado o una imagen.</translation>
    </message>
    <message>
        <source>Dazzle</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Select a gradient fill effect.</source>
        <translation>Rellenar con un degradado.</translation>
    </message>
    <message>
        <source>Color Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Gradient options box.</source>
        <translation>Elegir el tipo de degradado.</translation>
    </message>
    <message>
        <source>Select a picture fill effects.</source>
        <translation>Rellenar con una imagen.</translation>
    </message>
    <message>
        <source>Picture Fills</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Picture fill options box.</source>
        <translation>Elegir la imagen de relleno.</translation>
    </message>
    <message>
        <source>Choose neon backgrounds.</source>
        <translation>Elegir un fondo de neón.</translation>
    </message>
    <message>
        <source>Neon Backgrounds</source>
        <translation>Fondo de neón</translation>
    </message>
    <message>
        <source>Text Projection</source>
        <translation>Proyección del texto</translation>
    </message>
    <message>
        <source>Parallel Projection</source>
        <translation>Proyección paralela</translation>
    </message>
    <message>
        <source>Ahead Shadow</source>
        <translation>Sombra delantera</translation>
    </message>
    <message>
        <source>Back shadow</source>
        <translation>Sombra trasera</translation>
    </message>
    <message>
        <source>Stereo Effect</source>
        <translation>Efecto 3D</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflejo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Change the spacing of the font on the screen.</source>
        <translation>Cambiar el espacio entre caracteres en la pantalla.</translation>
    </message>
    <message>
        <source>Draw a shadow under the text.</source>
        <translation>Dibujar una sombra bajo el texto.</translation>
    </message>
    <message>
        <source>Shadow style.</source>
        <translation>Estilo de la sombra.</translation>
    </message>
    <message>
        <source>Outline the letters in the stroke colour.</source>
        <translation>Rodear las letras con un borde del color del borde.</translation>
    </message>
    <message>
        <source>Stroke colour.</source>
        <translation>Color del borde.</translation>
    </message>
    <message>
        <source>The files exported for the display controller carry the left-aligned layout only: the alignment plays in this program&apos;s renderer, player, editor and on live signs.</source>
        <translation>Los archivos exportados para el controlador de la pantalla solo llevan la disposición alineada a la izquierda: la alineación se ve en el renderizador, el reproductor y el editor de este programa y en los letreros en directo.</translation>
    </message>
    <message>
        <source>Align the text left.</source>
        <translation>Alinear el texto a la izquierda.</translation>
    </message>
    <message>
        <source>Centre the text.</source>
        <translation>Centrar el texto.</translation>
    </message>
    <message>
        <source>Align the text right.</source>
        <translation>Alinear el texto a la derecha.</translation>
    </message>
</context>
</TS>
