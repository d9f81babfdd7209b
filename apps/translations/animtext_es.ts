<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AreaDialog</name>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Predefinido:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>P&amp;osition:</source>
        <translation>P&amp;osición:</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Start a new document with one program</source>
        <translation>Empezar un documento nuevo con un programa</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open a program file</source>
        <translation>Abrir un archivo de programa</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the document</source>
        <translation>Guardar el documento</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Save the document under another name</source>
        <translation>Guardar el documento con otro nombre</translation>
    </message>
    <message>
        <source>Export &amp;Item…</source>
        <translation>Exportar &amp;elemento…</translation>
    </message>
    <message>
        <source>Write the selected item&apos;s files for the display controller</source>
        <translation>Escribir los archivos del elemento seleccionado para el controlador de la pantalla</translation>
    </message>
    <message>
        <source>&amp;Export Program…</source>
        <translation>E&amp;xportar programa…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Write the files of every item of the program for the display controller</source>
        <translation>Escribir los archivos de todos los elementos del programa para el controlador de la pantalla</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Add &amp;Program</source>
        <translation>Añadir &amp;programa</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Add a program with one full-screen area</source>
        <translation>Añadir un programa con un área a pantalla completa</translation>
    </message>
    <message>
        <source>Add &amp;Area…</source>
        <translation>Añadir &amp;área…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Add an area of the screen to the program</source>
        <translation>Añadir un área de la pantalla al programa</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Add an item of type %1 to the selected area</source>
        <translation>Añadir un elemento de tipo %1 al área seleccionada</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Area P&amp;roperties…</source>
        <translation>P&amp;ropiedades del área…</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Cambiar &amp;nombre</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;LED Dots</source>
        <translation>Puntos &amp;LED</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Show the screen as round LED dots</source>
        <translation>Mostrar la pantalla como puntos LED redondos</translation>
    </message>
    <message>
        <source>&amp;About Animation Editor</source>
        <translation>&amp;Acerca de Animation Editor</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>&amp;Define Signs…</source>
        <translation>&amp;Definir letreros…</translation>
    </message>
    <message>
        <source>Make, change and delete the profiles of real signs</source>
        <translation>Crear, cambiar y borrar los perfiles de letreros reales</translation>
    </message>
    <message>
        <source>Play on &amp;Sign</source>
        <translation>Reproducir en el &amp;letrero</translation>
    </message>
    <message>
        <source>Send what the screen plays to the chosen sign, live</source>
        <translation>Enviar en directo lo que reproduce la pantalla al letrero elegido</translation>
    </message>
    <message>
        <source>&amp;Choose Sign</source>
        <translation>&amp;Elegir letrero</translation>
    </message>
    <message>
        <source>Si&amp;gn</source>
        <translation>&amp;Letrero</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Export Item</source>
        <translation>Exportar elemento</translation>
    </message>
    <message>
        <source>Export Program</source>
        <translation>Exportar programa</translation>
    </message>
    <message>
        <source>Hello LED!</source>
        <translation>¡Hola LED!</translation>
    </message>
    <message>
        <source>Plug-ins</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>No content plug-in could be loaded, so no items can be added.</source>
        <translation>No se pudo cargar ningún complemento de contenido, así que no se pueden añadir elementos.</translation>
    </message>
    <message>
        <source>Some plug-ins could not be loaded.</source>
        <translation>Algunos complementos no se pudieron cargar.</translation>
    </message>
    <message>
        <source>Plug-ins are looked for in:
%1</source>
        <translation>Los complementos se buscan en:
%1</translation>
    </message>
    <message>
        <source>Add Area</source>
        <translation>Añadir área</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Propiedades del área</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove “%1” and everything in it?</source>
        <translation>¿Eliminar «%1» y todo su contenido?</translation>
    </message>
    <message>
        <source>About Animation Editor</source>
        <translation>Acerca de Animation Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Animation Editor %1&lt;/h3&gt;&lt;p&gt;Builds programs for LED screens from content plug-ins and plays them as the screen would.&lt;/p&gt;&lt;p&gt;Plug-ins: %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Animation Editor %1&lt;/h3&gt;&lt;p&gt;Crea programas para pantallas LED a partir de complementos de contenido y los reproduce tal como lo haría la pantalla.&lt;/p&gt;&lt;p&gt;Complementos: %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1[*] — Animation Editor</source>
        <translation>%1[*] — Animation Editor</translation>
    </message>
    <message>
        <source>Plays %1 s</source>
        <translation>Dura %1 s</translation>
    </message>
    <message>
        <source>Text fitted at %1 points: the largest size for one page</source>
        <translation>Texto ajustado a %1 puntos: el mayor tamaño que cabe en una página</translation>
    </message>
    <message>
        <source>Text fitted at %1 points: the line fits the area&apos;s height</source>
        <translation>Texto ajustado a %1 puntos: la línea cabe en la altura del área</translation>
    </message>
    <message>
        <source>Scrolls as one line</source>
        <translation>Se desplaza en una línea</translation>
    </message>
    <message>
        <source>Scrolls in one column</source>
        <translation>Se desplaza en una columna</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <source>The pages break at: %1</source>
        <translation>Las páginas se cortan en: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Item finished</source>
        <translation>Elemento terminado</translation>
    </message>
    <message>
        <source>Item playing</source>
        <translation>Elemento en curso</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Nada que reproducir</translation>
    </message>
    <message>
        <source>Item waiting</source>
        <translation>Elemento en espera</translation>
    </message>
    <message>
        <source>%1  ·  %2 × %3</source>
        <translation>%1  ·  %2 × %3</translation>
    </message>
    <message>
        <source>No program</source>
        <translation>Ningún programa</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3×</source>
        <translation>%1 × %2 px · %3×</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>No signs yet: Define Signs…</source>
        <translation>Aún no hay letreros: Definir letreros…</translation>
    </message>
    <message>
        <source>Choose a sign first (Sign &gt; Choose Sign)</source>
        <translation>Elija primero un letrero (Letrero &gt; Elegir letrero)</translation>
    </message>
</context>
<context>
    <name>ExportReportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>(no files)</source>
        <translation>(ningún archivo)</translation>
    </message>
    <message>
        <source>One file exported to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Un archivo exportado a &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Missing after the export: %1.</source>
        <translation>Faltan tras la exportación: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files exported to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>%n archivo exportado a &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>%n archivos exportados a &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Programs (*.%1);;XML files (*.xml);;All files (*)</source>
        <translation>Programas (*.%1);;Archivos XML (*.xml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Abrir programa</translation>
    </message>
    <message>
        <source>The program “%1” could not be opened.</source>
        <translation>No se pudo abrir el programa «%1».</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 abierto</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Guardar programa</translation>
    </message>
    <message>
        <source>The program could not be saved as “%1”.</source>
        <translation>No se pudo guardar el programa como «%1».</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Save Program As</source>
        <translation>Guardar programa como</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>“%1” has changes that are not saved.</source>
        <translation>«%1» tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>There are no items to export.</source>
        <translation>No hay elementos que exportar.</translation>
    </message>
    <message>
        <source>Nothing was exported: the directory “%1” cannot be written to.</source>
        <translation>No se exportó nada: no se puede escribir en la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>FrameSink</name>
    <message>
        <source>%1: a PNG pattern takes one frame number (%d or %04d) in the file name</source>
        <translation>%1: un patrón PNG lleva un único número de fotograma (%d o %04d) en el nombre del archivo</translation>
    </message>
    <message>
        <source>%1: frame patterns write PNG files, name them .png</source>
        <translation>%1: los patrones de fotogramas escriben archivos PNG, nómbrelos .png</translation>
    </message>
    <message>
        <source>%1: PNG frames need a directory (DIR/) or a pattern with %04d</source>
        <translation>%1: los fotogramas PNG necesitan una carpeta (DIR/) o un patrón con %04d</translation>
    </message>
    <message>
        <source>%1: cannot tell the output format; use FILE.gif, FILE.webp, FILE.mp4, FILE.webm, DIR/ or NAME_%04d.png</source>
        <translation>%1: no se reconoce el formato de salida; use FILE.gif, FILE.webp, FILE.mp4, FILE.webm, DIR/ o NAME_%04d.png</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>NameCatalog</name>
    <message>
        <source>Letters enter one by one at the right edge and slide left into place.</source>
        <translation>Las letras entran una a una por el borde derecho y se deslizan hacia la izquierda hasta su sitio.</translation>
    </message>
    <message>
        <source>Letters enter one by one at the left edge, last letter first, and slide right into place; the text ends at the right edge.</source>
        <translation>Las letras entran una a una por el borde izquierdo, empezando por la última, y se deslizan hacia la derecha hasta su sitio; el texto termina en el borde derecho.</translation>
    </message>
    <message>
        <source>Letters rise one by one from below the bottom edge into place, left to right.</source>
        <translation>Las letras suben una a una desde debajo del borde inferior hasta su sitio, de izquierda a derecha.</translation>
    </message>
    <message>
        <source>Letters drop one by one from the top edge into place, left to right.</source>
        <translation>Las letras bajan una a una desde el borde superior hasta su sitio, de izquierda a derecha.</translation>
    </message>
    <message>
        <source>Letters appear one by one from left to right, as if typed.</source>
        <translation>Las letras aparecen una a una de izquierda a derecha, como si se tecleasen.</translation>
    </message>
    <message>
        <source>The whole line bobs up and down on a wave that runs along it from left to right.</source>
        <translation>Toda la línea sube y baja sobre una ola que la recorre de izquierda a derecha.</translation>
    </message>
    <message>
        <source>All letters sway left and right together, leaning as they swing.</source>
        <translation>Todas las letras se balancean a la vez a izquierda y derecha, inclinándose al oscilar.</translation>
    </message>
    <message>
        <source>All letters pulse larger and back twice, growing up and to the right.</source>
        <translation>Todas las letras crecen y vuelven dos veces, agrandándose hacia arriba y a la derecha.</translation>
    </message>
    <message>
        <source>All letters jitter in place for a moment, then stand still.</source>
        <translation>Todas las letras tiemblan en su sitio un momento y luego se quedan quietas.</translation>
    </message>
    <message>
        <source>Letters grow one by one from nothing to full size, left to right.</source>
        <translation>Las letras crecen una a una desde la nada hasta su tamaño completo, de izquierda a derecha.</translation>
    </message>
    <message>
        <source>Letters appear one by one at double size and shrink into place, left to right.</source>
        <translation>Las letras aparecen una a una al doble de tamaño y se encogen hasta su sitio, de izquierda a derecha.</translation>
    </message>
    <message>
        <source>All letters spin one full turn clockwise about their centres.</source>
        <translation>Todas las letras dan una vuelta completa en sentido horario alrededor de su centro.</translation>
    </message>
    <message>
        <source>The line rolls in from the right edge and moves left into place, its letters turning anticlockwise.</source>
        <translation>La línea entra rodando por el borde derecho y se desplaza hacia la izquierda hasta su sitio, con las letras girando en sentido antihorario.</translation>
    </message>
    <message>
        <source>All letters swing one full turn clockwise about the middle of their baseline.</source>
        <translation>Todas las letras giran una vuelta completa en sentido horario alrededor del centro de su línea base.</translation>
    </message>
    <message>
        <source>Letters flip over their baseline from upside down to upright, one after another from left to right.</source>
        <translation>Las letras se voltean sobre su línea base, de cabeza a derechas, una tras otra de izquierda a derecha.</translation>
    </message>
    <message>
        <source>Letters stretch upwards from their baseline and shrink back, in a ripple running along the line from left to right.</source>
        <translation>Las letras se estiran hacia arriba desde su línea base y se encogen de nuevo, en una onda que recorre la línea de izquierda a derecha.</translation>
    </message>
    <message>
        <source>Letters drop one after another from the top edge and land in place, left to right.</source>
        <translation>Las letras caen una tras otra desde el borde superior y aterrizan en su sitio, de izquierda a derecha.</translation>
    </message>
    <message>
        <source>Letters fall tilted from the top edge one after another, bounce once and land upright.</source>
        <translation>Las letras caen inclinadas desde el borde superior una tras otra, rebotan una vez y aterrizan derechas.</translation>
    </message>
    <message>
        <source>Letters fly in one after another from the top right corner, down and left into place, widening as they go.</source>
        <translation>Las letras llegan volando una tras otra desde la esquina superior derecha, hacia abajo y a la izquierda hasta su sitio, ensanchándose por el camino.</translation>
    </message>
    <message>
        <source>Letters appear one by one from left to right, each squashed flat by a hopping frog.</source>
        <translation>Las letras aparecen una a una de izquierda a derecha, y una rana saltarina aplasta cada una.</translation>
    </message>
    <message>
        <source>The whole line shows while a frog hops along it from left to right, squashing each letter in turn.</source>
        <translation>Toda la línea se muestra mientras una rana salta por ella de izquierda a derecha y aplasta cada letra por turno.</translation>
    </message>
    <message>
        <source>All letters widen together from nothing to full width, growing to the right.</source>
        <translation>Todas las letras se ensanchan a la vez desde la nada hasta su anchura completa, creciendo hacia la derecha.</translation>
    </message>
    <message>
        <source>Letters slide in one after another from the top right corner, down and left into place.</source>
        <translation>Las letras se deslizan una tras otra desde la esquina superior derecha, hacia abajo y a la izquierda hasta su sitio.</translation>
    </message>
    <message>
        <source>Letters climb in steps from the bottom edge upwards and drop back, each a step ahead of the letter before it, then stand still.</source>
        <translation>Las letras suben por escalones desde el borde inferior y vuelven a caer, cada una un escalón por delante de la anterior, y luego se quedan quietas.</translation>
    </message>
    <message>
        <source>Letters grow in pairs from both ends of the line towards the middle; this plays twice.</source>
        <translation>Las letras crecen por parejas desde ambos extremos de la línea hacia el centro; esto se reproduce dos veces.</translation>
    </message>
    <message>
        <source>The line turns once about an upright axis through its middle, reading backwards halfway round.</source>
        <translation>La línea gira una vez sobre un eje vertical que pasa por su centro y a mitad de la vuelta se lee al revés.</translation>
    </message>
    <message>
        <source>Letters gather in from a wide spread towards the middle, each folding flat and opening again.</source>
        <translation>Las letras se reúnen hacia el centro desde una amplia dispersión, y cada una se pliega del todo y se vuelve a abrir.</translation>
    </message>
    <message>
        <source>Letters gather in from a wide spread towards the middle, each spinning one turn anticlockwise.</source>
        <translation>Las letras se reúnen hacia el centro desde una amplia dispersión, y cada una da una vuelta en sentido antihorario.</translation>
    </message>
    <message>
        <source>The whole line grows from nothing about its middle and pulses three times before it stands still.</source>
        <translation>Toda la línea crece desde la nada alrededor de su centro y late tres veces antes de quedarse quieta.</translation>
    </message>
    <message>
        <source>All letters rock from side to side on their bottom corners.</source>
        <translation>Todas las letras se mecen de un lado a otro sobre sus esquinas inferiores.</translation>
    </message>
    <message>
        <source>The text scrolls from right to left without end, entering at the right edge.</source>
        <translation>El texto se desplaza sin fin de derecha a izquierda y entra por el borde derecho.</translation>
    </message>
    <message>
        <source>The text scrolls from left to right without end, entering at the left edge.</source>
        <translation>El texto se desplaza sin fin de izquierda a derecha y entra por el borde izquierdo.</translation>
    </message>
    <message>
        <source>The letters, stacked in one column, scroll upwards without end, entering at the bottom edge.</source>
        <translation>Las letras, apiladas en una columna, se desplazan sin fin hacia arriba y entran por el borde inferior.</translation>
    </message>
    <message>
        <source>The letters, stacked in one column, scroll downwards without end, entering at the top edge.</source>
        <translation>Las letras, apiladas en una columna, se desplazan sin fin hacia abajo y entran por el borde superior.</translation>
    </message>
    <message>
        <source>effect %1 is out of range (%2..%3)</source>
        <translation>el efecto %1 está fuera de rango (%2..%3)</translation>
    </message>
    <message>
        <source>empty effect name</source>
        <translation>nombre de efecto vacío</translation>
    </message>
    <message>
        <source>unknown effect &apos;%1&apos;</source>
        <translation>efecto desconocido «%1»</translation>
    </message>
    <message>
        <source>ambiguous effect &apos;%1&apos;: %2</source>
        <translation>efecto ambiguo «%1»: %2</translation>
    </message>
    <message>
        <source>continuous motion %1 is out of range (%2..%3)</source>
        <translation>el movimiento continuo %1 está fuera de rango (%2..%3)</translation>
    </message>
    <message>
        <source>empty continuous motion name</source>
        <translation>nombre de movimiento continuo vacío</translation>
    </message>
    <message>
        <source>unknown continuous motion &apos;%1&apos;</source>
        <translation>movimiento continuo desconocido «%1»</translation>
    </message>
    <message>
        <source>ambiguous continuous motion &apos;%1&apos;: %2</source>
        <translation>movimiento continuo ambiguo «%1»: %2</translation>
    </message>
    <message>
        <source>neon background %1 is out of range (%2..%3)</source>
        <translation>el fondo de neón %1 está fuera de rango (%2..%3)</translation>
    </message>
    <message>
        <source>empty neon background name</source>
        <translation>nombre de fondo de neón vacío</translation>
    </message>
    <message>
        <source>unknown neon background &apos;%1&apos;</source>
        <translation>fondo de neón desconocido «%1»</translation>
    </message>
    <message>
        <source>ambiguous neon background &apos;%1&apos;: %2</source>
        <translation>fondo de neón ambiguo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>--%1: expected a whole number from %2 to %3, got %4</source>
        <translation>--%1: se esperaba un número entero de %2 a %3, se recibió %4</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>--program: empty file name</source>
        <translation>--program: nombre de archivo vacío</translation>
    </message>
    <message>
        <source>--save-program: empty file name</source>
        <translation>--save-program: nombre de archivo vacío</translation>
    </message>
    <message>
        <source>--export: empty directory name</source>
        <translation>--export: nombre de carpeta vacío</translation>
    </message>
    <message>
        <source>--out: empty path</source>
        <translation>--out: ruta vacía</translation>
    </message>
    <message>
        <source>--text and --html exclude each other</source>
        <translation>--text y --html se excluyen mutuamente</translation>
    </message>
    <message>
        <source>--%1 needs --text or --html</source>
        <translation>--%1 necesita --text o --html</translation>
    </message>
    <message>
        <source>--program plays a saved program: --text and --html do not apply</source>
        <translation>--program reproduce un programa guardado: --text y --html no se aplican</translation>
    </message>
    <message>
        <source>--program plays a saved program: --area does not apply</source>
        <translation>--program reproduce un programa guardado: --area no se aplica</translation>
    </message>
    <message>
        <source>--area: expected WIDTHxHEIGHT, each 1 to %1 pixels, got %2</source>
        <translation>--area: se esperaba ANCHOxALTO, de 1 a %1 píxeles cada uno, se recibió %2</translation>
    </message>
    <message>
        <source>--frames and --seconds exclude each other</source>
        <translation>--frames y --seconds se excluyen mutuamente</translation>
    </message>
    <message>
        <source>--seconds: expected a duration above 0 and up to %1 seconds, got %2</source>
        <translation>--seconds: se esperaba una duración mayor que 0 y de hasta %1 segundos, se recibió %2</translation>
    </message>
    <message>
        <source>--led-look draws its dots from --zoom %1 on, got --zoom %2</source>
        <translation>--led-look dibuja sus puntos a partir de --zoom %1, se recibió --zoom %2</translation>
    </message>
    <message>
        <source>--text: the text is empty</source>
        <translation>--text: el texto está vacío</translation>
    </message>
    <message numerus="yes">
        <source>--text: %n characters, the editor keeps at most %1</source>
        <translation>
            <numerusform>--text: %n carácter, el editor conserva como máximo %1</numerusform>
            <numerusform>--text: %n caracteres, el editor conserva como máximo %1</numerusform>
        </translation>
    </message>
    <message>
        <source>--html: the text is empty</source>
        <translation>--html: el texto está vacío</translation>
    </message>
    <message>
        <source>--font: no font family %1 on this system</source>
        <translation>--font: no hay ninguna familia tipográfica %1 en este sistema</translation>
    </message>
    <message>
        <source>--color: unknown colour %1 (a name such as yellow, or #rrggbb)</source>
        <translation>--color: color desconocido %1 (un nombre como yellow, o #rrggbb)</translation>
    </message>
    <message>
        <source>--effect and --continuous exclude each other</source>
        <translation>--effect y --continuous se excluyen mutuamente</translation>
    </message>
    <message>
        <source>--speed: expected one of %1, got %2</source>
        <translation>--speed: se esperaba uno de %1, se recibió %2</translation>
    </message>
    <message>
        <source>--hold: expected seconds from 0 to 100, got %1</source>
        <translation>--hold: se esperaban segundos de 0 a 100, se recibió %1</translation>
    </message>
    <message>
        <source>--neon and --no-neon exclude each other</source>
        <translation>--neon y --no-neon se excluyen mutuamente</translation>
    </message>
    <message>
        <source>--gradient, --picture and --plain exclude each other</source>
        <translation>--gradient, --picture y --plain se excluyen mutuamente</translation>
    </message>
    <message>
        <source>--gradient: expected linear, circular or verbatim, got %1</source>
        <translation>--gradient: se esperaba linear, circular o verbatim, se recibió %1</translation>
    </message>
    <message>
        <source>--picture: the built-in pictures are 1 to 4, got %1</source>
        <translation>--picture: las imágenes incluidas son de 1 a 4, se recibió %1</translation>
    </message>
    <message>
        <source>--picture: cannot read %1</source>
        <translation>--picture: no se puede leer %1</translation>
    </message>
    <message>
        <source>--picture: %1 is not a picture this program can read (%2)</source>
        <translation>--picture: %1 no es una imagen que este programa pueda leer (%2)</translation>
    </message>
    <message>
        <source>Usage: animtext-render [options]
Plays Animation items of an LED screen program and writes the frames as an animated GIF or
WebP, a video, or PNG files. Without options it renders a demo program to out/demo.gif.
</source>
        <translation>Uso: animtext-render [opciones]
Reproduce los elementos Animation de un programa para pantalla LED y escribe los
fotogramas como GIF o WebP animado, como vídeo o como archivos PNG. Sin
opciones, genera un programa de demostración en out/demo.gif.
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
        <translation>Movimiento
  -e, --effect EFFECT    efecto de entrada: de 0 a 29 o su nombre (por omisión
                         5, wave); los nombres no distinguen mayúsculas,
                         espacios ni puntuación, y basta con un comienzo
                         inequívoco («word» es «Word for word output»);
                         --list-effects explica cómo se ve cada uno
      --continuous DIR   un movimiento continuo en su lugar: left, right, up,
                         (los espacios al final del texto separan las pasadas de un rótulo)
                         down o de 0 a 3
      --speed SPEED      1/5, 1/4, 1/3, 1/2, 1, 2, 3, 4 o 5 (por omisión 1)
      --hold SECONDS     cuánto tiempo permanece el texto terminado, de 0 a 100
                         en pasos de 0,1 (por omisión 5)
      --times COUNT      cuántas veces se reproduce el elemento, de 1 a 99 (por
                         omisión 1)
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
        <translation>Programa
  -a, --area WxH         tamaño del área en píxeles (por omisión 256x64): lados de
                         hasta 16384, como mucho 16777216 píxeles en total
  -p, --program FILE     reproducir en su lugar un archivo de programa guardado
                         (su primer programa, todas las áreas en una ventana)
      --save-program FILE  guardar el programa creado a partir de las opciones
      --export DIR       exportar a DIR los archivos de cada elemento para el
                         controlador de la pantalla y listarlos
      --print-duration   mostrar cuánto dura cada elemento, cada área y el
                         programa
      --list-effects     listar los efectos de entrada y los movimientos
                         continuos, cada uno con lo que se ve
      --list-neon        listar los fondos de neón
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success; 2 after a bad argument or a failure, 130 after Ctrl-C, and then
nothing is left half-written.
</source>
        <translation>Estado de salida: 0 si todo va bien; 2 tras un argumento incorrecto o un fallo,
130 tras Ctrl+C, y entonces no queda nada a medio escribir.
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
        <translation>Idioma
      --lang CODE        el idioma de los textos, uno de
                         %1
                         (por omisión: el idioma del sistema, o el inglés si no
                         hay traducción para él); --effect, --continuous y
                         --neon aceptan los nombres en inglés y en este idioma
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
        <translation>Salida
  -o, --out PATH         FILE.gif: un GIF animado (por omisión out/animtext.gif,
                         u out/demo.gif para la demostración); FILE.webp: un
                         WebP animado sin pérdidas; FILE.mp4: un vídeo H.264;
                         FILE.webm: un vídeo VP9; DIR/: fotogramas PNG
                         DIR/frame_0000.png y siguientes; un nombre con %04d (o
                         %d): fotogramas PNG según ese patrón
      --zoom FACTOR      ampliar cada píxel FACTOR veces, de 1 a 64, como
                         píxeles cuadrados (por omisión 1). Los vídeos y
                         --led-look eligen el mayor zoom que mantiene la salida
                         dentro de 1024 píxeles de ancho, al menos 3 para los
                         puntos. Un vídeo conserva un color por cada 2x2
                         píxeles: su zoom es par, al menos 2, y al menos 6 para
                         los puntos, de modo que ningún píxel ni punto comparta
                         su color con el vecino
      --led-look         mostrar cada píxel como un punto LED redondo con huecos
                         oscuros entre ellos, como la pantalla del editor
                         (necesita un zoom de 3 o más)
      --frames COUNT     generar COUNT fotogramas
      --seconds SECONDS  generar durante este tiempo
                         Sin ninguno de los dos, el programa se reproduce una
                         vez tal como lo programa un controlador (cada elemento
                         durante su duración, las áreas una junto a otra), con
                         un máximo de 600 segundos.
                         Un fotograma es un tic del reproductor: 66 ms, o 33 ms
                         cuando un elemento se mueve de forma continua a la
                         izquierda o a la derecha.
  -q, --quiet            sin barra de progreso, notas (páginas, zoom), avisos ni
                         línea de resumen
  -v, --verbose          mostrar los mensajes de diagnóstico de las bibliotecas
  -h, --help             este texto
</translation>
    </message>
    <message>
        <source>--stroke: unknown colour %1 (a name such as yellow, or #rrggbb)</source>
        <translation>--stroke: color desconocido %1 (un nombre como yellow, o #rrggbb)</translation>
    </message>
    <message>
        <source>--shadow: expected 0 to 4 or one of %1, got %2</source>
        <translation>--shadow: se esperaba de 0 a 4 o uno de %1, se recibió %2</translation>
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
        <translation>Texto
  -t, --text TEXT        el texto: una línea de como máximo 256 caracteres
      --html HTML        texto enriquecido en su lugar (el HTML del editor, cada
                         carácter en su propio color); las opciones siguientes
                         se aplican entonces a todo el texto
  -f, --font FAMILY      familia tipográfica (por omisión: la familia
                         predeterminada del editor)
      --font-size POINTS de 9 a 100. Por omisión, el mayor tamaño con el que
                         todo el texto cabe en una página dejando sitio al
                         movimiento del efecto hacia arriba y hacia abajo; si
                         queda por debajo de 9 puntos, un tamaño cuya línea cabe
                         en la altura del área: el que corta menos palabras en
                         los saltos de página y, después, el mayor. Un
                         movimiento continuo a la izquierda o a la derecha se
                         ajusta a la altura; hacia arriba o hacia abajo, la
                         letra más ancha cabe en la anchura. En cuántas páginas
                         se reproduce el texto y dónde se cortan se indica en
                         stderr.
  -b, --bold, -i, --italic, -u, --underline
  -c, --color COLOR      color del texto: un nombre o #rrggbb; implica --plain
                         salvo que se elija un degradado o un relleno con imagen
      --interval PIXELS  espacio adicional entre caracteres, de -99 a 99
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
        <translation>Relleno y fondo
      --gradient KIND    relleno arcoíris en movimiento: linear, circular o
                         verbatim (el relleno por omisión es linear)
      --picture PICTURE  relleno con imagen: de 1 a 4 para las imágenes
                         incluidas, o un archivo de imagen
      --plain            relleno de un solo color
      --hollow           solo contornos
      --stroke COLOR     rodea cada letra con un borde de COLOR (un nombre o
                         #rrggbb), bajo el relleno: 1 píxel de ancho por cada 32
                         píxeles de altura del área
      --shadow STYLE     sombra bajo las letras, de 0 a 4 o su nombre: parallel
                         projection, ahead shadow, back shadow, stereo effect o
                         reflection
  -n, --neon NEON        fondo de neón: de 1 a 48 o su nombre (véase
                         --list-neon), u off; por omisión está activado, fondo 1
      --no-neon          sin fondo de neón
</translation>
    </message>
    <message>
        <source>--gif-size: expected normal or small, got %1</source>
        <translation>--gif-size: se esperaba normal o small, se recibió %1</translation>
    </message>
    <message>
        <source>--gif-size small makes GIF files; the output is %1</source>
        <translation>--gif-size small genera archivos GIF; la salida es %1</translation>
    </message>
    <message>
        <source>GIF files
      --gif-size SIZE    normal: every frame in its own colours, as rendered (the
                         default); small: for the web, one colour table for every
                         frame, chosen from the first ones: much smaller files of
                         neon backgrounds and gradients, a little less exact
</source>
        <translation>Archivos GIF
      --gif-size SIZE    normal: cada fotograma con sus propios colores, tal como se
                         renderiza (predeterminado); small: para la web, una sola
                         tabla de colores para todos los fotogramas, elegida a
                         partir de los primeros: archivos mucho más pequeños con
                         fondos de neón y degradados, algo menos exactos
</translation>
    </message>
    <message>
        <source>--align: expected left, center or right, got %1</source>
        <translation>--align: se esperaba left, center o right, se recibió %1</translation>
    </message>
    <message>
        <source>Alignment
      --align SIDE       where the entrance effects rest each page&apos;s line: left (the
                         default), center or right; the continuous motions ignore it.
                         The files exported for the display controller keep the
                         left-aligned layout
</source>
        <translation>Alineación
      --align SIDE       dónde dejan los efectos de entrada la línea de cada
                         página: left (por omisión), center o right; los
                         movimientos continuos lo ignoran. Los archivos exportados
                         para el controlador de la pantalla conservan la
                         disposición alineada a la izquierda
</translation>
    </message>
</context>
<context>
    <name>PngFrameSink</name>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>ningún fotograma</translation>
    </message>
</context>
<context>
    <name>ProgramDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <source>--lang: no translation for &apos;%1&apos;; the languages are %2</source>
        <translation>--lang: no hay traducción para «%1»; los idiomas son %2</translation>
    </message>
</context>
<context>
    <name>ProgramMessages</name>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: aviso: %2</translation>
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
            <numerusform> %1% %2/%n fotograma</numerusform>
            <numerusform> %1% %2/%n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, quedan %1 s</translation>
    </message>
</context>
<context>
    <name>PropertyPanelHost</name>
    <message>
        <source>one item</source>
        <translation>un elemento</translation>
    </message>
    <message>
        <source>An area of %1 × %2 pixels at (%3, %4) holding %5; its items play one after the other.&lt;br&gt;Select an item to edit it, or add one with &lt;i&gt;Add Animation&lt;/i&gt;.</source>
        <translation>Un área de %1 × %2 píxeles en (%3, %4) con %5; sus elementos se reproducen uno tras otro.&lt;br&gt;Seleccione un elemento para editarlo o añada uno con &lt;i&gt;Añadir Animación&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>one area</source>
        <translation>un área</translation>
    </message>
    <message>
        <source>A program with %1, shown side by side.&lt;br&gt;&lt;br&gt;Select an item to edit it.</source>
        <translation>Un programa con %1, mostradas una junto a otra.&lt;br&gt;&lt;br&gt;Seleccione un elemento para editarlo.</translation>
    </message>
    <message>
        <source>No plug-in for items of type “%1” is loaded.</source>
        <translation>No hay ningún complemento cargado para los elementos de tipo «%1».</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Select an item in the program tree to edit it.</source>
        <translation>Seleccione un elemento en el árbol de programas para editarlo.</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n areas</source>
        <translation>
            <numerusform>%n área</numerusform>
            <numerusform>%n áreas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RPluginRegistry</name>
    <message>
        <source>%1 is a Qt plug-in but offers no %2</source>
        <translation>%1 es un complemento de Qt pero no ofrece %2</translation>
    </message>
</context>
<context>
    <name>RProgramFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>expected a program, found &quot;%1&quot;</source>
        <translation>se esperaba un programa, se encontró «%1»</translation>
    </message>
    <message>
        <source>expected an area, found &quot;%1&quot;</source>
        <translation>se esperaba un área, se encontró «%1»</translation>
    </message>
    <message>
        <source>no plug-in for the content type &quot;%1&quot;</source>
        <translation>ningún complemento para el tipo de contenido «%1»</translation>
    </message>
    <message>
        <source>the plug-in for &quot;%1&quot; created no node</source>
        <translation>el complemento de «%1» no creó ningún nodo</translation>
    </message>
    <message>
        <source>the area has no valid &quot;%1&quot;</source>
        <translation>el área no tiene un «%1» válido</translation>
    </message>
    <message>
        <source>the area rectangle %1,%2 %3x%4 is out of range</source>
        <translation>el rectángulo del área %1,%2 %3x%4 está fuera de rango</translation>
    </message>
    <message>
        <source>&lt;%1&gt; without a key</source>
        <translation>&lt;%1&gt; sin clave</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>elemento desconocido &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a content node cannot hold other nodes</source>
        <translation>un nodo de contenido no puede contener otros nodos</translation>
    </message>
    <message>
        <source>nothing to save</source>
        <translation>nada que guardar</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no tree to load into</source>
        <translation>no hay ningún árbol donde cargar</translation>
    </message>
    <message>
        <source>not a program file (line %1, column %2: %3)</source>
        <translation>no es un archivo de programa (línea %1, columna %2: %3)</translation>
    </message>
    <message>
        <source>not a program file (the document is &lt;%1&gt;)</source>
        <translation>no es un archivo de programa (el documento es &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>unsupported program file version &quot;%1&quot;</source>
        <translation>versión de archivo de programa no admitida «%1»</translation>
    </message>
    <message>
        <source>the area of %1x%2 has more than %3 pixels</source>
        <translation>el área de %1x%2 tiene más de %3 píxeles</translation>
    </message>
    <message>
        <source>the program&apos;s screen of %1x%2 is larger than %3 pixels a side or %4 pixels in all</source>
        <translation>la pantalla del programa, de %1x%2, supera los %3 píxeles por lado o los %4 píxeles en total</translation>
    </message>
    <message>
        <source>the program&apos;s areas have more than %1 pixels together</source>
        <translation>las áreas del programa suman más de %1 píxeles</translation>
    </message>
    <message>
        <source>not a program file (line %1: elements nested deeper than %2 levels)</source>
        <translation>no es un archivo de programa (línea %1: elementos anidados a más de %2 niveles)</translation>
    </message>
    <message>
        <source>the area size %1x%2 is out of range: 1 to %3 pixels a side</source>
        <translation>el tamaño de área %1x%2 está fuera de rango: de 1 a %3 píxeles por lado</translation>
    </message>
</context>
<context>
    <name>RenderCommand</name>
    <message>
        <source>cannot save the program to %1: %2</source>
        <translation>no se puede guardar el programa en %1: %2</translation>
    </message>
    <message>
        <source>the program plays %1 s; rendering the first %2 s (choose with --seconds)</source>
        <translation>el programa dura %1 s; se procesan los primeros %2 s (elíjalo con --seconds)</translation>
    </message>
    <message>
        <source>nothing to play: no item has a play duration</source>
        <translation>nada que reproducir: ningún elemento tiene duración</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frames of %2x%3</source>
        <translation>
            <numerusform>%1: %n fotograma de %2x%3</numerusform>
            <numerusform>%1: %n fotogramas de %2x%3</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1x%2 at %3x, LED dots)</source>
        <translation> (%1x%2 a %3x, puntos LED)</translation>
    </message>
    <message>
        <source> (%1x%2 at %3x)</source>
        <translation> (%1x%2 a %3x)</translation>
    </message>
    <message>
        <source>, %1 s</source>
        <translation>, %1 s</translation>
    </message>
    <message>
        <source>interrupted, %1 not written</source>
        <translation>interrumpido, %1 no se escribió</translation>
    </message>
    <message>
        <source>cannot make a working directory in %1: %2</source>
        <translation>no se puede crear una carpeta de trabajo en %1: %2</translation>
    </message>
    <message>
        <source>the Animation plug-in was not found in %1</source>
        <translation>no se encontró el complemento Animation en %1</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the directories searched</comment>
        <translation> o </translation>
    </message>
    <message>
        <source>the Animation plug-in does not name its effects and neon backgrounds</source>
        <translation>el complemento Animation no nombra sus efectos ni sus fondos de neón</translation>
    </message>
    <message>
        <source>the program file %1 holds no program</source>
        <translation>el archivo de programa %1 no contiene ningún programa</translation>
    </message>
    <message>
        <source> at %1 points</source>
        <translation> a %1 puntos</translation>
    </message>
    <message>
        <source>the text scrolls as one line%1, the largest size that fits the area&apos;s height</source>
        <translation>el texto se desplaza en una línea%1, el mayor tamaño que cabe en la altura del área</translation>
    </message>
    <message>
        <source>the letters scroll in one column%1, the largest size whose widest letter fits the area&apos;s width</source>
        <translation>las letras se desplazan en una columna%1, el mayor tamaño cuya letra más ancha cabe en la anchura del área</translation>
    </message>
    <message>
        <source>the text plays on 1 page%1</source>
        <translation>el texto se reproduce en 1 página%1</translation>
    </message>
    <message numerus="yes">
        <source>the text plays on %n pages%1</source>
        <translation>
            <numerusform>el texto se reproduce en %n página%1</numerusform>
            <numerusform>el texto se reproduce en %n páginas%1</numerusform>
        </translation>
    </message>
    <message>
        <source>, the largest size that fits the area with room for the effect&apos;s motion</source>
        <translation>, el mayor tamaño que cabe en el área dejando sitio al movimiento del efecto</translation>
    </message>
    <message>
        <source>, a size whose line fits the area&apos;s height (one page would need less than %1 points)</source>
        <translation>, un tamaño cuya línea cabe en la altura del área (una sola página necesitaría menos de %1 puntos)</translation>
    </message>
    <message>
        <source>; the pages break at &quot;%1&quot;</source>
        <translation>; las páginas se cortan en «%1»</translation>
    </message>
    <message>
        <source>--zoom %1: the output would be %2x%3 pixels, at most %4 on a side</source>
        <translation>--zoom %1: la salida tendría %2x%3 píxeles, como máximo %4 por lado</translation>
    </message>
    <message>
        <source>--led-look: %1x%2 pixels are too many for dots, which need a zoom of %3 and at most %4 pixels on a side</source>
        <translation>--led-look: %1x%2 píxeles son demasiados para los puntos, que necesitan un zoom de %3 y como máximo %4 píxeles por lado</translation>
    </message>
    <message>
        <source>at --zoom %1 colour edges blur in a video, which keeps one colour for every 2x2 pixels; an even zoom keeps them sharp</source>
        <translation>con --zoom %1 los bordes de color se difuminan en un vídeo, que conserva un color por cada 2x2 píxeles; un zoom par los mantiene nítidos</translation>
    </message>
    <message>
        <source>at --zoom %1 the LED dots come out pale in a video, which keeps one colour for every 2x2 pixels; --zoom %2 or more keeps their colour</source>
        <translation>con --zoom %1 los puntos LED salen pálidos en un vídeo, que conserva un color por cada 2x2 píxeles; --zoom %2 o más conserva su color</translation>
    </message>
    <message>
        <source>cannot create the export directory %1</source>
        <translation>no se puede crear la carpeta de exportación %1</translation>
    </message>
    <message>
        <source>the export of %1 into %2 failed</source>
        <translation>falló la exportación de %1 a %2</translation>
    </message>
    <message>
        <source>warning: %1: &quot;%2&quot; is %3, outside %4 to %5; it plays as stored</source>
        <translation>aviso: %1: «%2» es %3, fuera de %4 a %5; se reproduce tal como está guardado</translation>
    </message>
    <message>
        <source>Entrance effects (--effect):</source>
        <translation>Efectos de entrada (--effect):</translation>
    </message>
    <message>
        <source>Continuous motions (--continuous):</source>
        <translation>Movimientos continuos (--continuous):</translation>
    </message>
    <message>
        <source>Neon backgrounds (--neon):</source>
        <translation>Fondos de neón (--neon):</translation>
    </message>
    <message>
        <source>rendering %1 s, the program&apos;s first full play (--seconds chooses another length)</source>
        <translation>se procesan %1 s, la primera reproducción completa del programa (--seconds elige otra duración)</translation>
    </message>
</context>
<context>
    <name>Ro::DrawNeonBg</name>
    <message>
        <source>%1x%2 pixels are more than %3</source>
        <translation>%1x%2 píxeles son más de %3</translation>
    </message>
    <message>
        <source>%1: the neon GIF &apos;%2&apos; cannot be read (%3); it plays without the neon background</source>
        <translation>%1: no se puede leer el GIF de neón «%2» (%3); se reproduce sin el fondo de neón</translation>
    </message>
</context>
<context>
    <name>SceneBuilder</name>
    <message>
        <source>the plug-in did not add an item</source>
        <translation>el complemento no añadió ningún elemento</translation>
    </message>
    <message>
        <source>the plug-in has no property panel</source>
        <translation>el complemento no tiene panel de propiedades</translation>
    </message>
    <message>
        <source>nothing to play: the text is empty</source>
        <translation>nada que reproducir: el texto está vacío</translation>
    </message>
    <message>
        <source>the panel&apos;s font box has no family &apos;%1&apos;</source>
        <translation>el selector de fuentes del panel no tiene la familia «%1»</translation>
    </message>
    <message>
        <source>the plug-in does not set up its items for programs (interface version %1)</source>
        <translation>el complemento no configura sus elementos para los programas (versión de interfaz %1)</translation>
    </message>
    <message>
        <source>the plug-in refused the setting %1</source>
        <translation>el complemento rechazó el ajuste %1</translation>
    </message>
</context>
<context>
    <name>SignPlayback</name>
    <message>
        <source>The sign %1 does not fit the screen: %2</source>
        <translation>El letrero %1 no coincide con la pantalla: %2</translation>
    </message>
    <message>
        <source>The sign %1 names no target to send to (Sign &gt; Define Signs…)</source>
        <translation>El letrero %1 no indica ningún destino al que enviar (Letrero &gt; Definir letreros…)</translation>
    </message>
    <message>
        <source>The sign %1 is not played: %2</source>
        <translation>El letrero %1 no se reproduce: %2</translation>
    </message>
    <message>
        <source>On sign %1: %2</source>
        <translation>En el letrero %1: %2</translation>
    </message>
    <message>
        <source>On sign %1: %2, %3 frames/s, send errors: %4</source>
        <translation>En el letrero %1: %2, %3 fotogramas/s, errores de envío: %4</translation>
    </message>
</context>
<context>
    <name>SignProfileDialog</name>
    <message>
        <source>Signs</source>
        <translation>Letreros</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>One a line: ddp://HOST[:PORT], e131://HOST[:PORT]/UNIVERSE, artnet://HOST[:PORT]/PORTADDRESS</source>
        <translation>Uno por línea: ddp://HOST[:PUERTO], e131://HOST[:PUERTO]/UNIVERSO, artnet://HOST[:PUERTO]/DIRECCIÓNPUERTO</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Serpentine</source>
        <translation>Serpentina</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>No&amp;mbre:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>&amp;Targets:</source>
        <translation>&amp;Destinos:</translation>
    </message>
    <message>
        <source>&amp;Wiring:</source>
        <translation>&amp;Cableado:</translation>
    </message>
    <message>
        <source>&amp;Panels:</source>
        <translation>&amp;Paneles:</translation>
    </message>
    <message>
        <source>&amp;Colour order:</source>
        <translation>&amp;Orden de colores:</translation>
    </message>
    <message>
        <source>Pixels per &amp;universe:</source>
        <translation>Píxeles por &amp;universo:</translation>
    </message>
    <message>
        <source>Start universe:</source>
        <translation>Universo inicial:</translation>
    </message>
    <message>
        <source>&amp;Gamma:</source>
        <translation>Corrección &amp;gamma:</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>&amp;Brillo:</translation>
    </message>
    <message>
        <source>Max. current:</source>
        <translation>Corriente máx.:</translation>
    </message>
    <message>
        <source>Current per channel:</source>
        <translation>Corriente por canal:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Test Pattern</source>
        <translation>&amp;Patrón de prueba</translation>
    </message>
    <message>
        <source>Light the corners and run a dot along the wiring on the sign for a few seconds</source>
        <translation>Encender las esquinas del letrero y hacer recorrer un punto por el cableado durante unos segundos</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>Refused: a sign&apos;s name is letters, digits, &apos;-&apos;, &apos;_&apos; and &apos;.&apos;, not starting with &apos;.&apos;</source>
        <translation>Rechazado: el nombre de un letrero son letras, dígitos, &apos;-&apos;, &apos;_&apos; y &apos;.&apos;, sin empezar por &apos;.&apos;</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Delete Sign</source>
        <translation>Borrar letrero</translation>
    </message>
    <message>
        <source>Delete the sign %1?</source>
        <translation>¿Borrar el letrero %1?</translation>
    </message>
    <message>
        <source>Cannot delete %1</source>
        <translation>No se puede borrar %1</translation>
    </message>
    <message>
        <source>Refused: the sign names no target to send to</source>
        <translation>Rechazado: el letrero no indica ningún destino al que enviar</translation>
    </message>
    <message>
        <source>S&amp;top Test</source>
        <translation>&amp;Detener la prueba</translation>
    </message>
    <message>
        <source>Sending the test pattern to %1</source>
        <translation>Enviando el patrón de prueba a %1</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>%1: a video is named .mp4 or .webm</source>
        <translation>%1: un vídeo se nombra .mp4 o .webm</translation>
    </message>
    <message>
        <source>an empty picture</source>
        <translation>una imagen vacía</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s libraries here cannot write %1 files</source>
        <translation>las bibliotecas de FFmpeg de este sistema no pueden escribir archivos %1</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s libraries here have no %1 encoder (%2)</source>
        <translation>las bibliotecas de FFmpeg de este sistema no tienen codificador %1 (%2)</translation>
    </message>
    <message>
        <source>out of memory for the video encoder</source>
        <translation>memoria insuficiente para el codificador de vídeo</translation>
    </message>
    <message>
        <source>cannot start the %1 encoder: %2</source>
        <translation>no se puede iniciar el codificador %1: %2</translation>
    </message>
    <message>
        <source>a frame of %1x%2 in a video of %3x%4</source>
        <translation>un fotograma de %1x%2 en un vídeo de %3x%4</translation>
    </message>
    <message>
        <source>cannot encode a frame: %1</source>
        <translation>no se puede codificar un fotograma: %1</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>ningún fotograma</translation>
    </message>
</context>
<context>
    <name>WebpWriter</name>
    <message>
        <source>a WebP picture is 1 to %1 pixels on each side, not %2x%3</source>
        <translation>una imagen WebP tiene de 1 a %1 píxeles por lado, no %2x%3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the WebP library does not match the one this program was built with</source>
        <translation>la biblioteca WebP no coincide con la que se usó para compilar este programa</translation>
    </message>
    <message>
        <source>out of memory for the WebP encoder</source>
        <translation>memoria insuficiente para el codificador WebP</translation>
    </message>
    <message>
        <source>a frame of %1x%2 in a WebP of %3x%4</source>
        <translation>un fotograma de %1x%2 en un WebP de %3x%4</translation>
    </message>
    <message>
        <source>cannot encode frame %1: %2</source>
        <translation>no se puede codificar el fotograma %1: %2</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>ningún fotograma</translation>
    </message>
    <message>
        <source>cannot assemble the animation: %1</source>
        <translation>no se puede montar la animación: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit and play LED screen programs.</source>
        <translation>Editar y reproducir programas para pantallas LED.</translation>
    </message>
    <message>
        <source>Program file to open.</source>
        <translation>Archivo de programa que abrir.</translation>
    </message>
    <message>
        <source>Save a picture of the window to &lt;png&gt; and quit; no dialog waits for an answer: a failure is told on stderr (exit status 2).</source>
        <translation>Guardar una imagen de la ventana en &lt;png&gt; y salir; ningún diálogo espera respuesta: un fallo se indica en stderr (estado de salida 2).</translation>
    </message>
    <message>
        <source>Wait &lt;ms&gt; before the picture (default 2000).</source>
        <translation>Esperar &lt;ms&gt; milisegundos antes de la imagen (2000 por omisión).</translation>
    </message>
    <message>
        <source>Show the texts in language &lt;code&gt;: %1 (default: the system&apos;s language, English where there is no translation for it).</source>
        <translation>Mostrar los textos en el idioma &lt;code&gt;: %1 (por omisión: el idioma del sistema, o el inglés si no hay traducción para él).</translation>
    </message>
    <message>
        <source>no content plug-in found in %1</source>
        <translation>no se encontró ningún complemento de contenido en %1</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the directories searched</comment>
        <translation> o </translation>
    </message>
    <message>
        <source>cannot write the picture %1</source>
        <translation>no se puede escribir la imagen %1</translation>
    </message>
    <message>
        <source>Show the libraries&apos; diagnostic messages.</source>
        <translation>Mostrar los mensajes de diagnóstico de las bibliotecas.</translation>
    </message>
</context>
</TS>
