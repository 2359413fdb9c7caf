<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Description</name>
    <message>
        <source>Here is a model of a row of simple pendulums of 
different lengths viewed &quot;end on&quot;.  That is, the row of 
pivot points is at right angles and swing is parallel to 
the viewer.  It is based on a physical model posted 
at a Harvard website.  A video of the real model is 
available at %1 by 
clicking the picture lower right..</source>
        <translation>Este es el modelo de una fila de péndulos simples de distintas longitudes, vistos «de frente»: la fila de puntos de suspensión es perpendicular al observador y los péndulos oscilan paralelos a él. Se basa en un modelo real publicado en un sitio web de la Universidad de Harvard. Hay un vídeo del modelo real en %1: haga clic en la imagen de abajo a la derecha.</translation>
    </message>
    <message>
        <source>The lengths of the pendulums are such that each one 
has a frequency that is 1 swing per minute faster 
than the longer one in front of it (and one swing per
minute slower than the shorter one behind it).  The
result is some surprising optical effects as the 
penduliums move in and out of phase with each 
other.</source>
        <translation>Las longitudes de los péndulos son tales que cada uno realiza una oscilación por minuto más que el péndulo más largo que tiene delante (y una menos que el más corto que tiene detrás). El resultado son sorprendentes efectos ópticos a medida que los péndulos entran y salen de fase entre sí.</translation>
    </message>
    <message>
        <source>The effect is more dramatic when viewing the video 
of real model , but it was an interesting programming 
exercise to reproduce and verify the effect.</source>
        <translation>El efecto es más espectacular en el vídeo del modelo real, pero reproducirlo y comprobarlo fue un ejercicio de programación interesante.</translation>
    </message>
    <message>
        <source>Here, you can vary the number of pendulums from 1 
to 20 and the frequency of the longest one from 1 to 
60 beats per minute.  The initial default parameters 
match the real-world version in the video. </source>
        <translation>Aquí puede elegir entre 1 y 20 péndulos, y una frecuencia del más largo de 1 a 60 oscilaciones por minuto. Los valores iniciales son los del modelo real del vídeo.</translation>
    </message>
    <message>
        <source>Veltaro — pendulum wave model — %1</source>
        <translation>Veltaro — modelo de onda de péndulos — %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>This box holds at most %1 characters; the rest was left out.</source>
        <translation>Este campo admite como máximo %1 caracteres; el resto se ha omitido.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>What the model shows and where it comes from</source>
        <translation>Qué muestra el modelo y de dónde procede</translation>
    </message>
    <message>
        <source>Pendulum wave drawing</source>
        <translation>Dibujo de la onda de péndulos</translation>
    </message>
    <message>
        <source>The pendulums seen end on, all hanging from one pivot at the top; during a run the model time in seconds is shown at the bottom</source>
        <translation>Los péndulos vistos de frente, todos colgados de un punto arriba; durante una simulación, abajo se muestra el tiempo del modelo en segundos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>How many pendulums?</source>
        <translation>¿Cuántos péndulos?</translation>
    </message>
    <message>
        <source>A whole number from 1 to 20</source>
        <translation>Un número entero del 1 al 20</translation>
    </message>
    <message>
        <source>Frequency of longest (Swings/minute)</source>
        <translation>Frecuencia del más largo (oscilaciones/minuto)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 60</source>
        <translation>Un número entero del 1 al 60</translation>
    </message>
    <message>
        <source>Picture of the physical model</source>
        <translation>Foto del modelo real</translation>
    </message>
    <message>
        <source>Opens a video of the real model in your browser</source>
        <translation>Abre un vídeo del modelo real en el navegador</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Media velocidad</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing</source>
        <translation>Cada péndulo suena cuando su masa pasa por el centro de su oscilación</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Veltaro home page</source>
        <translation>Sitio web de Veltaro</translation>
    </message>
    <message>
        <source>Opens the makers&apos; home page in your browser</source>
        <translation>Abre el sitio web de los autores en el navegador</translation>
    </message>
</context>
<context>
    <name>TimeLabelText</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 – paused</source>
        <translation>%1 – en pausa</translation>
    </message>
    <message>
        <source>%1 – stopped</source>
        <translation>%1 – detenido</translation>
    </message>
    <message>
        <source>%1 – half speed</source>
        <translation>%1 – media velocidad</translation>
    </message>
    <message>
        <source>%1 – quarter speed</source>
        <translation>%1 – un cuarto de velocidad</translation>
    </message>
    <message>
        <source>%1 – eighth speed</source>
        <translation>%1 – un octavo de velocidad</translation>
    </message>
</context>
<context>
    <name>veltaro</name>
    <message>
        <source>Usage: veltaro [--help] [--version] [--language CODE]
Shows an animated model of a pendulum wave in a window.

Options:
  -h, --help   print this help and exit
  --version    print the version and exit
  --language CODE  show the texts in that language (de, fr, es, pt_BR, it, pl, tr, ar);
               by default the desktop&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
Any other argument is left to Qt (for example -platform) or ignored.

Keys in the window:
  Tab          moves through the description, Start, the two number fields, the run speed
               and Sound
  Space        on the button starts a run and, pressed again, stops it
  Up, Down     choose the run speed
  Pause        pauses a run and resumes it, from any control (so does a media play/pause key);
               the drawing&apos;s context menu steps, jumps (pausing first) and finds the moments
               where the row forms one to four groups
  M            sound on or off (so does the Sound box): each bob chimes as it passes the
               middle, through the desktop&apos;s sound server (PipeWire or PulseAudio)
  F11          the drawing alone, full screen (so does a double-click on it)

Keys full screen:
  Space        pause or resume; stopped, go on; before any run, start one
  Right, Left  one frame on or back; with Shift, one second
  Page Down, Page Up  the next or previous moment (a presenter&apos;s remote)
  Home         back to 0 s
  S            Start or Stop
  H, Shift+H   slower or faster: full, half, a quarter, an eighth
  L            a steady swing that goes on, or one that dies away
  K            light colours for a bright room, or the dark ones
  B            the bar and its cycle always, or as the mouse moves
  C            a colour for each bob, the wave from above, arrows at the moments
  V            end on, from above, or both
  M            sound on or off
  F1, ?        these keys;  F11, Esc  back to the window

The manual: man veltaro. Beside it: veltaro-lengths (a build sheet for a real one) and
veltaro-render (a run into a video or images).
</source>
        <translation>Uso: veltaro [--help] [--version] [--language CÓDIGO]
Muestra en una ventana un modelo animado de una onda de péndulos.

Opciones:
  -h, --help   muestra esta ayuda y sale
  --version    muestra la versión y sale
  --language CÓDIGO  muestra los textos en ese idioma (de, fr, es, pt_BR, it, pl, tr, ar);
               por omisión, el del escritorio (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
Cualquier otro argumento se deja a Qt (por ejemplo -platform) o se ignora.

Teclas en la ventana:
  Tab          recorre la descripción, Iniciar, los dos campos numéricos, la velocidad
               y Sonido
  Espacio      sobre el botón inicia una simulación y, pulsada otra vez, la detiene
  Arriba, Abajo  eligen la velocidad
  Pausa        pausa y reanuda una simulación desde cualquier control (igual que una tecla
               multimedia de reproducir/pausa); el menú contextual del dibujo avanza paso a
               paso, salta (pausando antes) y encuentra los momentos en que la fila forma de
               uno a cuatro grupos
  M            sonido sí o no (igual que la casilla Sonido): cada masa suena al pasar por el
               centro, a través del servidor de sonido del escritorio (PipeWire o PulseAudio)
  F11          el dibujo solo, en pantalla completa (igual que un doble clic sobre él)

Teclas en pantalla completa:
  Espacio      pausa o continuar; detenido, seguir; antes de simular, iniciar una simulación
  Derecha, Izquierda  un fotograma adelante o atrás; con Mayús, un segundo
  Av Pág, Re Pág  el momento siguiente o anterior (el mando de un presentador)
  Inicio       volver a 0 s
  S            Iniciar o Detener
  H, Mayús+H   más lento o más rápido: normal, la mitad, un cuarto, un octavo
  L            una oscilación que se mantiene, o una que se amortigua
  K            colores claros para una sala luminosa, o los oscuros
  B            la barra y su ciclo siempre, o al mover el ratón
  C            un color para cada masa, la onda desde arriba, flechas en los momentos
  V            de frente, desde arriba, o ambas
  M            sonido sí o no
  F1, ?        estas teclas;  F11, Esc  volver a la ventana

El manual: man veltaro. Junto a él: veltaro-lengths (una hoja de construcción para un modelo
real) y veltaro-render (una simulación en vídeo o en imágenes).
</translation>
    </message>
</context>
<context>
    <name>veltaro::app::CycleBar</name>
    <message>
        <source>in line</source>
        <translation>alineados</translation>
    </message>
    <message>
        <source>2 rows</source>
        <translation>2 filas</translation>
    </message>
    <message>
        <source>Time in the cycle</source>
        <translation>Tiempo en el ciclo</translation>
    </message>
    <message>
        <source>One cycle, its moments marked: in line, four groups, three, two rows, three, four (Page Down, Page Up)</source>
        <translation>Un ciclo con sus momentos señalados: alineados, cuatro grupos, tres, dos filas, tres, cuatro (Av Pág, Re Pág)</translation>
    </message>
    <message>
        <source>cycle %1, %2 s</source>
        <translation>ciclo %1, %2 s</translation>
    </message>
    <message>
        <source>cycle %1 of %2, %3 s</source>
        <translation>ciclo %1 de %2, %3 s</translation>
    </message>
</context>
<context>
    <name>veltaro::app::PresenterView</name>
    <message>
        <source>Space pause · Right, Left a frame · Page Down, Up the moments · S start or stop · H speed · V view · F1 all keys · Esc back</source>
        <translation>Espacio pausa · Derecha, Izquierda un fotograma · Av Pág, Re Pág los momentos · S iniciar o detener · H velocidad · V vista · F1 todas las teclas · Esc volver</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;, a click</source>
        <translation>&lt;b&gt;Espacio&lt;/b&gt;, un clic</translation>
    </message>
    <message>
        <source>pause or resume; stopped, go on</source>
        <translation>pausa o continuar; detenido, seguir</translation>
    </message>
    <message>
        <source>&lt;b&gt;Right&lt;/b&gt; / &lt;b&gt;Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Derecha&lt;/b&gt; / &lt;b&gt;Izquierda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one frame on or back</source>
        <translation>un fotograma adelante o atrás</translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift+Right&lt;/b&gt; / &lt;b&gt;Shift+Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mayús+Derecha&lt;/b&gt; / &lt;b&gt;Mayús+Izquierda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one second on or back</source>
        <translation>un segundo adelante o atrás</translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Av Pág&lt;/b&gt; / &lt;b&gt;Re Pág&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the next or previous moment</source>
        <translation>el momento siguiente o anterior</translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt;</source>
        <translation>&lt;b&gt;Inicio&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to 0 s</source>
        <translation>volver a 0 s</translation>
    </message>
    <message>
        <source>Start or Stop</source>
        <translation>Iniciar o Detener</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Mayús+H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>slower or faster: full, half, a quarter, an eighth of the speed</source>
        <translation>más lento o más rápido: velocidad normal, la mitad, un cuarto, un octavo</translation>
    </message>
    <message>
        <source>a steady swing that goes on, or one that dies away</source>
        <translation>una oscilación que se mantiene, o una que se amortigua</translation>
    </message>
    <message>
        <source>light colours for a bright room, or the dark ones</source>
        <translation>colores claros para una sala luminosa, o los oscuros</translation>
    </message>
    <message>
        <source>the bar and its cycle always, or as the mouse moves</source>
        <translation>la barra y su ciclo siempre, o al mover el ratón</translation>
    </message>
    <message>
        <source>a colour for each bob, the wave from above, arrows at the moments</source>
        <translation>un color para cada masa, la onda desde arriba, flechas en los momentos</translation>
    </message>
    <message>
        <source>end on, from above, or both</source>
        <translation>de frente, desde arriba, o ambas</translation>
    </message>
    <message>
        <source>sound on or off: each bob chimes as it passes the middle</source>
        <translation>sonido sí o no: cada masa suena al pasar por el centro</translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt;</source>
        <translation>&lt;b&gt;F1&lt;/b&gt; o &lt;b&gt;?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>these keys</source>
        <translation>estas teclas</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt; or &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt; o &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>volver a la ventana</translation>
    </message>
    <message>
        <source>View: end on</source>
        <translation>Vista: de frente</translation>
    </message>
    <message>
        <source>View: from above</source>
        <translation>Vista: desde arriba</translation>
    </message>
    <message>
        <source>View: both</source>
        <translation>Vista: ambas</translation>
    </message>
    <message>
        <source>Speed: full</source>
        <translation>Velocidad: normal</translation>
    </message>
    <message>
        <source>Speed: half</source>
        <translation>Velocidad: mitad</translation>
    </message>
    <message>
        <source>Speed: quarter</source>
        <translation>Velocidad: un cuarto</translation>
    </message>
    <message>
        <source>Speed: eighth</source>
        <translation>Velocidad: un octavo</translation>
    </message>
    <message>
        <source>Pendulum wave, full screen</source>
        <translation>Onda de péndulos, pantalla completa</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause or resume (Space)</source>
        <translation>Pausa o continuar (Espacio)</translation>
    </message>
    <message>
        <source>Slower: full, half, a quarter, an eighth (H; faster: Shift+H)</source>
        <translation>Más lento: normal, la mitad, un cuarto, un octavo (H; más rápido: Mayús+H)</translation>
    </message>
    <message>
        <source>End on, from above, or both (V)</source>
        <translation>De frente, desde arriba, o ambas (V)</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Sonido: no</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Back to the window (Esc)</source>
        <translation>Volver a la ventana (Esc)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Sonido: sí</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>end on</source>
        <translation>de frente</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>desde arriba</translation>
    </message>
    <message>
        <source>Start a run (Space or S)</source>
        <translation>Iniciar una simulación (Espacio o S)</translation>
    </message>
    <message>
        <source>Chimes as each bob passes the middle (M)</source>
        <translation>Un sonido cuando cada masa pasa por el centro (M)</translation>
    </message>
    <message>
        <source>no run yet</source>
        <translation>aún sin simulación</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en marcha</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>veltaro::app::RunPlayer</name>
    <message>
        <source>%1 s: %2</source>
        <translation>%1 s: %2</translation>
    </message>
    <message>
        <source>%1 s: %2 (%3)</source>
        <translation>%1 s: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>veltaro::app::RunSound</name>
    <message>
        <source>Looking for the desktop&apos;s sound server…</source>
        <translation>Buscando el servidor de sonido del escritorio…</translation>
    </message>
    <message>
        <source>No sound: %1. Sound needs the desktop&apos;s sound server (PipeWire or PulseAudio).</source>
        <translation>Sin sonido: %1. El sonido necesita el servidor de sonido del escritorio (PipeWire o PulseAudio).</translation>
    </message>
</context>
<context>
    <name>veltaro::app::SoundServer</name>
    <message>
        <source>no sound server answered (%1)</source>
        <translation>ningún servidor de sonido respondió (%1)</translation>
    </message>
    <message>
        <source>the sound library could not start</source>
        <translation>la biblioteca de sonido no pudo iniciarse</translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation>el servidor de sonido desapareció</translation>
    </message>
</context>
<context>
    <name>veltaro::app::TForm1</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Go to a time</source>
        <translation>Ir a un instante</translation>
    </message>
    <message>
        <source>Model time, in seconds:</source>
        <translation>Tiempo del modelo, en segundos:</translation>
    </message>
    <message>
        <source>Pause or resume the run (the Pause key)</source>
        <translation>Pausar o continuar la simulación (tecla Pausa)</translation>
    </message>
    <message>
        <source>Forward one frame</source>
        <translation>Un fotograma adelante</translation>
    </message>
    <message>
        <source>Back one frame</source>
        <translation>Un fotograma atrás</translation>
    </message>
    <message>
        <source>Forward one second</source>
        <translation>Un segundo adelante</translation>
    </message>
    <message>
        <source>Back one second</source>
        <translation>Un segundo atrás</translation>
    </message>
    <message>
        <source>To the next moment</source>
        <translation>Al momento siguiente</translation>
    </message>
    <message>
        <source>To the previous moment</source>
        <translation>Al momento anterior</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>Go to a time…</source>
        <translation>Ir a un instante…</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Steady swing</source>
        <translation>Oscilación mantenida</translation>
    </message>
    <message>
        <source>Colours for a bright room</source>
        <translation>Colores para una sala luminosa</translation>
    </message>
    <message>
        <source>Follow each pendulum</source>
        <translation>Seguir cada péndulo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing (M)</source>
        <translation>Cada péndulo suena cuando su masa pasa por el centro de su oscilación (M)</translation>
    </message>
</context>
<context>
    <name>veltaro::languages</name>
    <message>
        <source>no translation into &quot;%1&quot;; the texts stay in English</source>
        <translation>no hay traducción al «%1»; los textos siguen en inglés</translation>
    </message>
</context>
<context>
    <name>veltaro::model</name>
    <message>
        <source>Number of pendulms must be between 1 and 20</source>
        <translation>El número de péndulos debe estar entre 1 y 20</translation>
    </message>
    <message>
        <source>Frequency of longest pendulum must be integer between 1 and 60 beats per minute</source>
        <translation>La frecuencia del péndulo más largo debe ser un entero entre 1 y 60 oscilaciones por minuto</translation>
    </message>
    <message>
        <source>in line</source>
        <translation>alineados</translation>
    </message>
    <message>
        <source>two rows</source>
        <translation>dos filas</translation>
    </message>
    <message>
        <source>three groups</source>
        <translation>tres grupos</translation>
    </message>
    <message>
        <source>four groups</source>
        <translation>cuatro grupos</translation>
    </message>
    <message>
        <source>two of them swing past each other</source>
        <translation>dos de ellos se cruzan</translation>
    </message>
    <message>
        <source>two of them pass the middle together, one each way</source>
        <translation>dos de ellos pasan juntos por el centro, en sentidos opuestos</translation>
    </message>
</context>
</TS>
