<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see --help</source>
        <translation>opción desconocida «%1»; véase --help</translation>
    </message>
    <message>
        <source>%1 needs a value; see --help</source>
        <translation>%1 necesita un valor; véase --help</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se da más de una vez</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; options start with --</source>
        <translation>argumento inesperado «%1»; las opciones empiezan por --</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <translation>--%1 debe ser un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>no existe la carpeta %1</translation>
    </message>
    <message>
        <source>it leads through a link another user made in a shared folder</source>
        <translation>la ruta pasa por un enlace que otro usuario creó en una carpeta compartida</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>no se pudo escribir en la salida estándar</translation>
    </message>
    <message>
        <source>Shows the texts in that language: de, fr, es, pt_BR, it, pl, tr or ar (default: the desktop&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; English where none is).</source>
        <translation>Muestra los textos en ese idioma: de, fr, es, pt_BR, it, pl, tr o ar (por omisión, el del escritorio, según LANGUAGE, LC_ALL, LC_MESSAGES o LANG; inglés si no hay ninguno).</translation>
    </message>
    <message>
        <source>it leads through a link that %1 can change</source>
        <translation>la ruta pasa por un enlace que %1 puede cambiar</translation>
    </message>
    <message>
        <source>it belongs to %1, in a shared folder</source>
        <translation>el archivo pertenece a %1, en una carpeta compartida</translation>
    </message>
    <message>
        <source>it leads into another folder than the first file</source>
        <translation>la ruta lleva a otra carpeta distinta de la del primer archivo</translation>
    </message>
    <message>
        <source>waiting for %1 to be written to</source>
        <translation>esperando a que se escriba en %1</translation>
    </message>
</context>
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
        <translation>Este es el modelo de una fila de péndulos simples de distintas longitudes, vistos «a lo largo de la fila»: la fila de puntos de suspensión es perpendicular al observador y los péndulos oscilan paralelos a él. Se basa en un modelo real publicado en un sitio web de la Universidad de Harvard. Hay un vídeo del modelo real en %1: haga clic en la imagen de abajo a la derecha.</translation>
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
    <name>LengthsText</name>
    <message>
        <source>--format pdf writes a file: give -o FILE</source>
        <translation>--format pdf escribe un archivo: indique -o ARCHIVO</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>cannot read it: </source>
        <translation>no se puede leer: </translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>tiene más de %1 líneas</translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes</source>
        <translation>línea %1: más de %2 bytes</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 debe ser un número entero de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>seconds must be a decimal number, such as 11.765, not &quot;%1&quot;</source>
        <translation>los segundos deben ser un número decimal, como 11.765, no «%1»</translation>
    </message>
    <message>
        <source>seconds must be above 0, not %1</source>
        <translation>los segundos deben ser mayores que 0, no %1</translation>
    </message>
    <message>
        <source>seconds must be at most %1, not %2</source>
        <translation>los segundos deben ser como máximo %1, no %2</translation>
    </message>
    <message>
        <source>--tune %1, line %2: </source>
        <translation>--tune %1, línea %2: </translation>
    </message>
    <message>
        <source>expected index,swings,seconds, such as 1,10,11.765</source>
        <translation>se esperaba index,swings,seconds, como 1,10,11.765</translation>
    </message>
    <message>
        <source>pendulum %1 is timed twice</source>
        <translation>el péndulo %1 está cronometrado dos veces</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % slower than pendulum %5&apos;s %6 s</source>
        <translation>%1 oscilaciones en %2 s son %3 s por oscilación, un %4 % más lento que los %6 s del péndulo %5</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % faster than pendulum %5&apos;s %6 s</source>
        <translation>%1 oscilaciones en %2 s son %3 s por oscilación, un %4 % más rápido que los %6 s del péndulo %5</translation>
    </message>
    <message>
        <source>: a miscount? %1 swings would fit</source>
        <translation>: ¿un error al contar? encajarían %1 oscilaciones</translation>
    </message>
    <message>
        <source>: check the timing and the pendulum&apos;s number</source>
        <translation>: compruebe el cronometraje y el número del péndulo</translation>
    </message>
    <message>
        <source>--tune %1: no timings in it</source>
        <translation>--tune %1: no contiene tiempos</translation>
    </message>
    <message>
        <source>of grams above 0 and at most 100000</source>
        <translation>de gramos mayor que 0 y como máximo 100000</translation>
    </message>
    <message>
        <source>--ball-material and --ball-mass cannot be used together</source>
        <translation>--ball-material y --ball-mass no pueden usarse juntos</translation>
    </message>
    <message>
        <source>--ball-material needs --bob-diameter, or give --ball-mass</source>
        <translation>--ball-material necesita --bob-diameter, o indique --ball-mass</translation>
    </message>
    <message>
        <source>--string-diameter needs --ball-material or --ball-mass</source>
        <translation>--string-diameter necesita --ball-material o --ball-mass</translation>
    </message>
    <message>
        <source>--%1 is for --string-diameter</source>
        <translation>--%1 es para --string-diameter</translation>
    </message>
    <message>
        <source>Prints the lengths for building a real pendulum wave: one row per pendulum, 1 the
longest, each making one swing more per cycle than the one before it.

10 swings  the time for ten swings, there and back, to check with a stopwatch
length     vertical distance from the pivot line to the bob&apos;s centre
string     each string of the V, from the beam to where it is tied to the ball
tolerance  how far a length (and a string) may be off, plus or minus, before that
           pendulum drifts by --drift degrees of its swing over one cycle
place      the pivot&apos;s place along the beam, from pendulum 1&apos;s

A ball on flexible strings hinges where they are tied: ball and strings swing as two
linked bodies, with the period of the slower of their two ways of swinging (--rigid
for a ball fixed to stiff strings).

A swing from --release degrees takes longer than a small one; the lengths undo that
at the release angle. The swing of a real pendulum dies away, so this is the
correction at release: leave --release at 0 for lengths exact for small swings.</source>
        <translation>Muestra las longitudes para construir una onda de péndulos real: una fila por péndulo, 1
el más largo, cada uno con una oscilación más por ciclo que el anterior.

10 osc.    el tiempo de diez oscilaciones, de ida y vuelta, para comprobar con cronómetro
longitud   distancia vertical de la línea de suspensión al centro de la masa
hilo       cada hilo de la V, desde la viga hasta donde se ata a la bola
tolerancia cuánto puede desviarse una longitud (y un hilo), por exceso o por defecto, antes
           de que el péndulo se desfase --drift grados de su oscilación en un ciclo
lugar      el lugar del punto de suspensión a lo largo de la viga, desde el del péndulo 1

Una bola con hilos flexibles se articula donde están atados: bola e hilos oscilan como dos
cuerpos unidos, con el período del más lento de sus dos modos de oscilar (--rigid para una
bola fija a hilos rígidos).

Una oscilación desde --release grados dura más que una pequeña; las longitudes lo corrigen
en el ángulo de suelta. La oscilación de un péndulo real se amortigua, así que esta es la
corrección al soltar: deje --release en 0 para longitudes exactas con oscilaciones
pequeñas.</translation>
    </message>
    <message>
        <source>Beam beyond the end holes, at each end, 0 to 1000 mm (default 30 mm, or 1 in with --units in).</source>
        <translation>Viga más allá de los agujeros extremos, en cada punta, de 0 a 1000 mm (por omisión 30 mm, o 1 in con --units in).</translation>
    </message>
    <message>
        <source>Added to each string to cut, for its knots, 0 to 1000 mm (default 50 mm, or 2 in with --units in).</source>
        <translation>Añadido a cada hilo que se corta, para sus nudos, de 0 a 1000 mm (por omisión 50 mm, o 2 in con --units in).</translation>
    </message>
    <message>
        <source>The strings&apos; diameter, above 0 and at most 10 mm: estimates how far the ball stretches them and what their own mass does, which the lengths leave out; needs --ball-material or --ball-mass.</source>
        <translation>Diámetro de los hilos, mayor que 0 y como máximo 10 mm: estima cuánto los estira la bola y qué hace su propia masa, que las longitudes no tienen en cuenta; necesita --ball-material o --ball-mass.</translation>
    </message>
    <message>
        <source>With --string-diameter: nylon, polyester, dyneema or steel (default nylon).</source>
        <translation>Con --string-diameter: nylon, polyester, dyneema o steel (por omisión nylon).</translation>
    </message>
    <message>
        <source>With --string-diameter: steel, brass, glass, wood or plastic, for the ball&apos;s mass from its diameter.</source>
        <translation>Con --string-diameter: steel, brass, glass, wood o plastic, para la masa de la bola a partir de su diámetro.</translation>
    </message>
    <message>
        <source>With --string-diameter: the ball&apos;s mass in grams, above 0 and at most 100000, instead of --ball-material.</source>
        <translation>Con --string-diameter: la masa de la bola en gramos, mayor que 0 y como máximo 100000, en lugar de --ball-material.</translation>
    </message>
    <message>
        <source>Timings of the build as CSV lines index,swings,seconds (a header line allowed; - for standard input): prints, for each pendulum timed, the change to make and its drift now and after.</source>
        <translation>Tiempos de la construcción como líneas CSV index,swings,seconds (se admite una línea de cabecera; - para la entrada estándar): muestra, para cada péndulo cronometrado, el cambio que hay que hacer y su desfase antes y después.</translation>
    </message>
    <message>
        <source>Seconds a stopwatch&apos;s timing may be off (one standard deviation), 0.01 to 5 (default 0.2: a hand on the button): how sure each change of --tune is, and how many swings the sheet says to time.</source>
        <translation>Segundos que puede errar el cronometraje (una desviación típica), de 0.01 a 5 (por omisión 0.2: una mano en el botón): la seguridad de cada cambio de --tune y cuántas oscilaciones indica la hoja que se cronometren.</translation>
    </message>
    <message>
        <source>text (an aligned table), csv, json, or pdf (a page to print, with a drawing of what each length is measured between and a box to tick for each pendulum tuned) (default text).</source>
        <translation>text (una tabla alineada), csv, json o pdf (una página para imprimir, con un dibujo de entre qué puntos se mide cada longitud y una casilla que marcar por cada péndulo ajustado) (por omisión text).</translation>
    </message>
    <message>
        <source>With --format pdf: a4 or letter (default a4).</source>
        <translation>Con --format pdf: a4 o letter (por omisión a4).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole sheet is made.</source>
        <translation>Escribir en ARCHIVO (- para la salida estándar, por omisión); solo se reemplaza cuando la hoja entera está hecha.</translation>
    </message>
    <message>
        <source>from 0.01 to 5</source>
        <translation>de 0.01 a 5</translation>
    </message>
    <message>
        <source>--paper is for --format pdf</source>
        <translation>--paper es para --format pdf</translation>
    </message>
    <message>
        <source>--tune prints text, csv or json, not pdf</source>
        <translation>--tune produce text, csv o json, no pdf</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>given</source>
        <translation>dada</translation>
    </message>
    <message>
        <source>WGS-84 at latitude %1 deg, altitude %2 m</source>
        <translation>WGS-84 a latitud %1 deg, altitud %2 m</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>dejarlo</translation>
    </message>
    <message>
        <source>lower the bob %1 %2</source>
        <translation>bajar la masa %1 %2</translation>
    </message>
    <message>
        <source>raise the bob %1 %2</source>
        <translation>subir la masa %1 %2</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>tal cual</translation>
    </message>
    <message>
        <source>longer by %1 %2</source>
        <translation>más largo en %1 %2</translation>
    </message>
    <message>
        <source>shorter by %1 %2</source>
        <translation>más corto en %1 %2</translation>
    </message>
    <message>
        <source>point bob</source>
        <translation>masa puntual</translation>
    </message>
    <message>
        <source>rigid ball</source>
        <translation>bola rígida</translation>
    </message>
    <message>
        <source>ball hinged at its tie point</source>
        <translation>bola articulada en su punto de atadura</translation>
    </message>
    <message>
        <source>%1, longest %2 per %3 s cycle, g %4 m/s^2 (%5), release %6 deg, bob diameter %7 %8, eye %9 %8, V spread %10 %8, spacing %11 %8, drift %12 deg, %13</source>
        <translation>%1, el más largo %2 por ciclo de %3 s, g %4 m/s^2 (%5), suelta %6 deg, diámetro de la masa %7 %8, ojal %9 %8, apertura de la V %10 %8, separación %11 %8, desfase %12 deg, %13</translation>
    </message>
    <message numerus="yes">
        <source>%n pendulum(s)</source>
        <translation>
            <numerusform>%n péndulo</numerusform>
            <numerusform>%n péndulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing(s)</source>
        <translation>
            <numerusform>%n oscilación</numerusform>
            <numerusform>%n oscilaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 swings of pendulum 1</source>
        <translation>%1 oscilaciones del péndulo 1</translation>
    </message>
    <message>
        <source> to %1 of pendulum %2</source>
        <translation> a %1 del péndulo %2</translation>
    </message>
    <message>
        <source>the strings of pendulums %1 and %2 cross %3 below the beam</source>
        <translation>los hilos de los péndulos %1 y %2 se cruzan %3 bajo la viga</translation>
    </message>
    <message>
        <source>neighbouring V strings cross, %1 below the beam for pendulums %2 and %3</source>
        <translation>los hilos en V vecinos se cruzan, %1 bajo la viga en los péndulos %2 y %3</translation>
    </message>
    <message>
        <source> to %1 for %2 and %3</source>
        <translation> a %1 en %2 y %3</translation>
    </message>
    <message>
        <source>, and so do those of pendulums up to %1 apart</source>
        <translation>, y también los de péndulos separados hasta %1</translation>
    </message>
    <message>
        <source>; or odd and even pendulums from two rails at least %1 apart, for swings of up to %2 deg (closer, strings of neighbours still meet as they swing apart)</source>
        <translation>; o los péndulos pares e impares en dos rieles separados al menos %1, para oscilaciones de hasta %2 deg (más cerca, los hilos de los vecinos aún se tocan al separarse)</translation>
    </message>
    <message>
        <source>; two rails would not do: a rail&apos;s own pendulums, %1 apart, still cross</source>
        <translation>; dos rieles no bastarían: los péndulos de un mismo riel, separados %1, aún se cruzan</translation>
    </message>
    <message>
        <source>warning: %1: crossed, they are caught on each other, and whenever one swings ahead of the other its strings press on the other&apos;s. Remedies: a V of at most %2 at this spacing; or a spacing of at least %3, on a beam of %4%5</source>
        <translation>aviso: %1: cruzados, se enganchan entre sí, y cada vez que uno oscila por delante del otro sus hilos aprietan los del otro. Remedios: una V de como máximo %2 con esta separación; o una separación de al menos %3, en una viga de %4%5</translation>
    </message>
    <message>
        <source>the %1 deg allowed</source>
        <translation>los %1 deg permitidos</translation>
    </message>
    <message>
        <source>more than %1: %2</source>
        <translation>más de %1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 strings (E %4 to %5 GPa) under a %6 g ball</source>
        <translation>hilos de %3 de %1 %2 (E %4 a %5 GPa) bajo una bola de %6 g</translation>
    </message>
    <message>
        <source>stretch, estimated for %1: each string stretches by up to %2 (stiff) to %3 (stretchy); with the lengths set before the balls hang, the pendulums run %4 to %5 deg a cycle slow. What is common to all only lengthens the cycle, by %6 to %7 s; what differs between them, up to %8 to %9 deg, is %10</source>
        <translation>estiramiento, estimado para %1: cada hilo se estira hasta %2 (rígido) a %3 (elástico); con las longitudes ajustadas antes de colgar las bolas, los péndulos se retrasan de %4 a %5 deg por ciclo. Lo común a todos solo alarga el ciclo, de %6 a %7 s; lo que difiere entre ellos, hasta %8 a %9 deg, es %10</translation>
    </message>
    <message>
        <source>set and check every length with its ball hanging</source>
        <translation>ajuste y compruebe cada longitud con su bola colgada</translation>
    </message>
    <message>
        <source>the strings&apos; own mass, up to %1 g a pendulum, which the lengths leave out, makes the pendulums up to %2 deg a cycle fast; common to all, that shortens the cycle by %3 s, and what differs between them, up to %4 deg, is %5</source>
        <translation>la masa propia de los hilos, hasta %1 g por péndulo, que las longitudes no tienen en cuenta, adelanta los péndulos hasta %2 deg por ciclo; lo común a todos acorta el ciclo en %3 s, y lo que difiere entre ellos, hasta %4 deg, es %5</translation>
    </message>
    <message>
        <source>a heavier ball or a finer string would shrink it, or tune the build by its timings</source>
        <translation>una bola más pesada o un hilo más fino lo reduciría, o ajuste la construcción por sus tiempos</translation>
    </message>
    <message>
        <source>; but the strings weigh %1 % of the ball, too much for this estimate, which takes them as light: a sign, not a figure</source>
        <translation>; pero los hilos pesan el %1 % de la bola, demasiado para esta estimación, que los supone ligeros: una señal, no una cifra</translation>
    </message>
    <message>
        <source>index</source>
        <translation>n.º</translation>
    </message>
    <message>
        <source>swings</source>
        <translation>oscilaciones</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>período (s)</translation>
    </message>
    <message>
        <source>10 swings (s)</source>
        <translation>10 oscilaciones (s)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>longitud</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerancia</translation>
    </message>
    <message>
        <source>string</source>
        <translation>hilo</translation>
    </message>
    <message>
        <source>string tol.</source>
        <translation>tol. del hilo</translation>
    </message>
    <message>
        <source>place</source>
        <translation>lugar</translation>
    </message>
    <message>
        <source>to bottom</source>
        <translation>hasta abajo</translation>
    </message>
    <message>
        <source>holes</source>
        <translation>agujeros</translation>
    </message>
    <message>
        <source>length: vertical, from the pivot line to the ball&apos;s centre; string: each string of the V, from the beam to where it is tied; tolerance: the error that moves a pendulum by %1 deg in one cycle; place: along the beam from pendulum 1&apos;s pivot; to bottom: from the pivot line to the bottom of the ball; holes: to drill, from the beam&apos;s left end</source>
        <translation>longitud: vertical, de la línea de suspensión al centro de la bola; hilo: cada hilo de la V, de la viga a donde se ata; tolerancia: el error que desplaza un péndulo %1 deg en un ciclo; lugar: a lo largo de la viga desde el punto de suspensión del péndulo 1; hasta abajo: de la línea de suspensión a la parte inferior de la bola; agujeros: para taladrar, desde el extremo izquierdo de la viga</translation>
    </message>
    <message>
        <source>beam: %1 between the end pivots; cut it %2 long, holes %3 from each end (--beam-margin); height: %4 from the beam to the bottom of the longest ball; frame: the pivot line %5 above the base, for %6 under the longest ball</source>
        <translation>viga: %1 entre los puntos de suspensión extremos; córtela a %2, con agujeros a %3 de cada punta (--beam-margin); altura: %4 de la viga a la parte inferior de la del péndulo más largo; marco: la línea de suspensión a %5 sobre la base, para %6 bajo la del péndulo más largo</translation>
    </message>
    <message>
        <source>%1, %2 in all (%3 hanging and %4 a string for knots, --knot-allowance), each cut to its string and %4</source>
        <translation>%1, %2 en total (%3 colgando y %4 por hilo para nudos, --knot-allowance), cada uno cortado a su hilo y %4</translation>
    </message>
    <message numerus="yes">
        <source>%n string(s)</source>
        <translation>
            <numerusform>%n hilo</numerusform>
            <numerusform>%n hilos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s) of %1</source>
        <translation>
            <numerusform>%n bola de %1</numerusform>
            <numerusform>%n bolas de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bob(s)</source>
        <translation>
            <numerusform>%n masa</numerusform>
            <numerusform>%n masas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n eye(s) of %1</source>
        <translation>
            <numerusform>%n ojal de %1</numerusform>
            <numerusform>%n ojales de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s), some shared by two strings</source>
        <translation>
            <numerusform>una viga de %1 con %n agujero, algunos compartidos por dos hilos</numerusform>
            <numerusform>una viga de %1 con %n agujeros, algunos compartidos por dos hilos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s)</source>
        <translation>
            <numerusform>una viga de %1 con %n agujero</numerusform>
            <numerusform>una viga de %1 con %n agujeros</numerusform>
        </translation>
    </message>
    <message>
        <source>to buy: </source>
        <translation>para comprar: </translation>
    </message>
    <message>
        <source>lengths in fractions are to the nearest 1/32 in, up to 1/64 in off, and pendulums with a tolerance of ±&lt;1/64 drift more than %1 deg a cycle if set by them: set those from the decimals of --format csv, or close, and tune them by their timings</source>
        <translation>las longitudes en fracciones van al 1/32 in más cercano, hasta 1/64 in de error, y los péndulos con una tolerancia de ±&lt;1/64 se desfasan más de %1 deg por ciclo si se ajustan por ellas: ajústelos con los decimales de --format csv, o aproximadamente, y afínelos por sus tiempos</translation>
    </message>
    <message>
        <source>to tune with a stopwatch whose timing may be off by %1 s (--timing-error): time %2 for the tolerance, or film the row for a minute and measure it with veltaro-measure</source>
        <translation>para ajustar con un cronómetro que puede errar %1 s (--timing-error): cronometre %2 para la tolerancia, o filme la fila durante un minuto y mídala con veltaro-measure</translation>
    </message>
    <message>
        <source>measured (s)</source>
        <translation>medido (s)</translation>
    </message>
    <message>
        <source>target (s)</source>
        <translation>objetivo (s)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>cambio</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>cada hilo</translation>
    </message>
    <message>
        <source>drift now</source>
        <translation>desfase ahora</translation>
    </message>
    <message>
        <source>after</source>
        <translation>después</translation>
    </message>
    <message>
        <source>, then time %1 swings</source>
        <translation>, luego cronometre %1 oscilaciones</translation>
    </message>
    <message>
        <source>time %1 swings</source>
        <translation>cronometre %1 oscilaciones</translation>
    </message>
    <message>
        <source>tuning against the sheet of veltaro-lengths %1
%2
</source>
        <translation>ajuste según la hoja de veltaro-lengths %1
%2
</translation>
    </message>
    <message>
        <source>(its defaults)</source>
        <translation>(sus valores por omisión)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, ± one standard deviation for timings off by %1 s (--timing-error); leave it: within the tolerance; time N swings: too few timed to tell; drift: degrees of its swing a cycle against the row, + ahead (too fast), - behind; after: once the change is made as printed
</source>
        <translation>cambio: de la longitud, de la línea de suspensión al centro de la bola, ± una desviación típica para tiempos que yerran %1 s (--timing-error); dejarlo: dentro de la tolerancia; cronometre N oscilaciones: demasiado pocas para saberlo; desfase: grados de su oscilación por ciclo respecto a la fila, + adelantado (demasiado rápido), - atrasado; después: una vez hecho el cambio como se indica
</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 60 (default 15).</source>
        <translation>Péndulos, de 1 a 60 (por omisión 15).</translation>
    </message>
    <message>
        <source>Swings of the longest in one cycle, 1 to 1000 (default 51).</source>
        <translation>Oscilaciones del más largo en un ciclo, de 1 a 1000 (por omisión 51).</translation>
    </message>
    <message>
        <source>Seconds after which the row lines up again, above 0 and at most 3600 (default 60).</source>
        <translation>Segundos tras los que la fila vuelve a alinearse, mayor que 0 y como máximo 3600 (por omisión 60).</translation>
    </message>
    <message>
        <source>--g: gravity in m/s^2, 1 to 30 (default 9.81).</source>
        <translation>--g: gravedad en m/s^2, de 1 a 30 (por omisión 9.81).</translation>
    </message>
    <message>
        <source>Use the normal gravity (WGS-84) at this latitude instead of --g, -90 to 90.</source>
        <translation>Usar la gravedad normal (WGS-84) en esta latitud en lugar de --g, de -90 a 90.</translation>
    </message>
    <message>
        <source>With --latitude: metres above sea level, -500 to 9000 (default 0).</source>
        <translation>Con --latitude: metros sobre el nivel del mar, de -500 a 9000 (por omisión 0).</translation>
    </message>
    <message>
        <source>Angle the bobs are let go from, 0 to below 90 (default 0: small swings).</source>
        <translation>Ángulo desde el que se sueltan las masas, de 0 a menos de 90 (por omisión 0: oscilaciones pequeñas).</translation>
    </message>
    <message>
        <source>Diameter of a solid spherical bob (default 0: a point); it must fit every pendulum.</source>
        <translation>Diámetro de una masa esférica maciza (por omisión 0: un punto); debe caber en cada péndulo.</translation>
    </message>
    <message>
        <source>Distance along the beam between the two strings of each V, 0 to 10000 mm (default 0: one string).</source>
        <translation>Distancia a lo largo de la viga entre los dos hilos de cada V, de 0 a 10000 mm (por omisión 0: un hilo).</translation>
    </message>
    <message>
        <source>From the top of the ball to where the strings are tied (an eye or a hook), 0 to 1000 mm (default 0).</source>
        <translation>De la parte superior de la bola a donde se atan los hilos (un ojal o un gancho), de 0 a 1000 mm (por omisión 0).</translation>
    </message>
    <message>
        <source>The ball is fixed to stiff strings or a rod and swings as one body, not hinged at its tie point.</source>
        <translation>La bola va fija a hilos rígidos o a una varilla y oscila como un solo cuerpo, sin articularse en su atadura.</translation>
    </message>
    <message>
        <source>Between neighbouring pivots along the beam, more than the bob&apos;s diameter (default the diameter and 10 mm; 25 mm for a point).</source>
        <translation>Entre puntos de suspensión vecinos a lo largo de la viga, más que el diámetro de la masa (por omisión el diámetro y 10 mm; 25 mm para un punto).</translation>
    </message>
    <message>
        <source>Phase error allowed over one cycle, for the tolerance, 0.1 to 90 degrees (default 10).</source>
        <translation>Error de fase permitido en un ciclo, para la tolerancia, de 0.1 a 90 grados (por omisión 10).</translation>
    </message>
    <message>
        <source>mm, cm or in, for every length read and printed (default mm); lengths in inches are printed to 1/32 in as fractions in text and PDF.</source>
        <translation>mm, cm o in, para toda longitud leída y mostrada (por omisión mm); las longitudes en pulgadas se muestran a 1/32 in como fracciones en el texto y el PDF.</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2</source>
        <translation>--%1 debe ser un número decimal %2</translation>
    </message>
    <message>
        <source>of %1 or more</source>
        <translation>de %1 o más</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>mayor que %1 y como máximo %2</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2%3</source>
        <translation>--%1 debe ser un número decimal %2%3</translation>
    </message>
    <message>
        <source>or a fraction </source>
        <translation>o una fracción </translation>
    </message>
    <message>
        <source>above 0 and at most 3600</source>
        <translation>mayor que 0 y como máximo 3600</translation>
    </message>
    <message>
        <source>from 1 to 30</source>
        <translation>de 1 a 30</translation>
    </message>
    <message>
        <source>from -90 to 90</source>
        <translation>de -90 a 90</translation>
    </message>
    <message>
        <source>from -500 to 9000</source>
        <translation>de -500 a 9000</translation>
    </message>
    <message>
        <source>--g and --latitude cannot be used together</source>
        <translation>--g y --latitude no pueden usarse juntos</translation>
    </message>
    <message>
        <source>--altitude needs --latitude</source>
        <translation>--altitude necesita --latitude</translation>
    </message>
    <message>
        <source>from 0 to below 90</source>
        <translation>de 0 a menos de 90</translation>
    </message>
    <message>
        <source>from 0.1 to 90</source>
        <translation>de 0.1 a 90</translation>
    </message>
    <message>
        <source>--spacing %1 %2 is not more than the bob&apos;s diameter, %3: neighbouring balls would touch</source>
        <translation>--spacing %1 %2 no supera el diámetro de la masa, %3: bolas vecinas se tocarían</translation>
    </message>
    <message>
        <source>pendulum %1 (%2 swings)</source>
        <translation>el péndulo %1 (%2 oscilaciones)</translation>
    </message>
    <message>
        <source>--eye %1 is too long for %2: its tie point would be above the beam</source>
        <translation>--eye %1 es demasiado largo para %2: su punto de atadura quedaría por encima de la viga</translation>
    </message>
    <message>
        <source>--bob-diameter %1 does not fit %2; every pendulum takes a bob below %3 %4</source>
        <translation>--bob-diameter %1 no cabe en %2; cada péndulo admite una masa de menos de %3 %4</translation>
    </message>
    <message>
        <source>beam (pivot line)</source>
        <translation>viga (línea de suspensión)</translation>
    </message>
    <message>
        <source>tie point</source>
        <translation>punto de atadura</translation>
    </message>
    <message>
        <source>ball centre</source>
        <translation>centro de la bola</translation>
    </message>
    <message>
        <source>mm: if this ruler is not 100 mm long, print at 100 % (&quot;actual size&quot;), not fitted to the page</source>
        <translation>mm: si esta regla no mide 100 mm, imprima al 100 % («tamaño real»), sin ajustar a la página</translation>
    </message>
    <message>
        <source>Beam template %1 of %2, full size: %3 to %4 %5 from the beam&apos;s left end</source>
        <translation>Plantilla de la viga %1 de %2, a tamaño real: de %3 a %4 %5 desde el extremo izquierdo de la viga</translation>
    </message>
    <message>
        <source>%1, and prick each hole&apos;s centre through the paper. Holes are named by their pendulum, 1 the longest%2.</source>
        <translation>%1, y marque el centro de cada agujero atravesando el papel. Los agujeros llevan el nombre de su péndulo, 1 el más largo%2.</translation>
    </message>
    <message>
        <source>Tape the pages end to end with their marks laid over each other, lay them along the beam with its left end at 0</source>
        <translation>Pegue las páginas una tras otra con sus marcas superpuestas y colóquelas a lo largo de la viga, con su extremo izquierdo en 0</translation>
    </message>
    <message>
        <source>Lay the page along the beam with its left end at 0</source>
        <translation>Coloque la página a lo largo de la viga, con su extremo izquierdo en 0</translation>
    </message>
    <message>
        <source>, and a for the left string of its V, b for the right</source>
        <translation>, y a para el hilo izquierdo de su V, b para el derecho</translation>
    </message>
    <message>
        <source>beam end</source>
        <translation>extremo de la viga</translation>
    </message>
    <message>
        <source>trim here to join page %1</source>
        <translation>recorte aquí para unir la página %1</translation>
    </message>
    <message>
        <source>page %1 joins here</source>
        <translation>la página %1 se une aquí</translation>
    </message>
    <message>
        <source>Pendulum wave build sheet</source>
        <translation>Hoja de construcción de una onda de péndulos</translation>
    </message>
    <message>
        <source>could not start the PDF</source>
        <translation>no se pudo iniciar el PDF</translation>
    </message>
    <message>
        <source>no font to print with: install fonts-dejavu-core</source>
        <translation>no hay tipo de letra para imprimir: instale fonts-dejavu-core</translation>
    </message>
    <message>
        <source>To tune: let each pendulum go from %1. Film the row from below for a minute and measure it with veltaro-measure and the options below; or, with a stopwatch whose timing may be off by %2 s, time %3, write index,swings,seconds a line into FILE, and the change to make is then given by:</source>
        <translation>Para ajustar: suelte cada péndulo desde %1. Filme la fila desde abajo durante un minuto y mídala con veltaro-measure y las opciones de abajo; o, con un cronómetro que puede errar %2 s, cronometre %3, escriba index,swings,seconds una línea por péndulo en ARCHIVO, y el cambio que hay que hacer lo da:</translation>
    </message>
    <message>
        <source>%1 deg, the angle the sheet is made for</source>
        <translation>%1 deg, el ángulo para el que está hecha la hoja</translation>
    </message>
    <message>
        <source>a small angle</source>
        <translation>un ángulo pequeño</translation>
    </message>
    <message>
        <source>veltaro-lengths %1 --tune FILE</source>
        <translation>veltaro-lengths %1 --tune ARCHIVO</translation>
    </message>
    <message>
        <source>could not finish the PDF</source>
        <translation>no se pudo terminar el PDF</translation>
    </message>
    <message>
        <source>the index</source>
        <translation>el número</translation>
    </message>
    <message numerus="yes">
        <source>pendulum %1 (%n swing(s) in %2 s) would be %3 long; every pendulum must be from 10 mm to 100 m</source>
        <translation>
            <numerusform>el péndulo %1 (%n oscilación en %2 s) mediría %3; cada péndulo debe medir de 10 mm a 100 m</numerusform>
            <numerusform>el péndulo %1 (%n oscilaciones en %2 s) mediría %3; cada péndulo debe medir de 10 mm a 100 m</numerusform>
        </translation>
    </message>
    <message>
        <source>within %1</source>
        <translation>dentro de %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>mayor que %1</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>ojal</translation>
    </message>
    <message>
        <source>bob</source>
        <translation>masa</translation>
    </message>
    <message>
        <source>-o %1 would replace the timings of --tune</source>
        <translation>-o %1 reemplazaría los tiempos de --tune</translation>
    </message>
</context>
<context>
    <name>MeasureText</name>
    <message>
        <source>%1: %2 frames in %3 s, the longest at %4 of the picture
</source>
        <translation>%1: %2 fotogramas en %3 s, el más largo en %4 de la imagen
</translation>
    </message>
    <message>
        <source>swing (deg)</source>
        <translation>amplitud (deg)</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>cada hilo</translation>
    </message>
    <message>
        <source>drift a cycle (deg)</source>
        <translation>desfase por ciclo (deg)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, for the period brought to a release of %1 deg; leave it: within the tolerance, the change that moves a pendulum by %2 deg a cycle; drift: + ahead (too fast), - behind; ± one standard deviation
</source>
        <translation>cambio: de la longitud, de la línea de suspensión al centro de la bola, para el período llevado a una suelta de %1 deg; dejarlo: dentro de la tolerancia, el cambio que desplaza un péndulo %2 deg por ciclo; desfase: + adelantado (demasiado rápido), - atrasado; ± una desviación típica
</translation>
    </message>
    <message>
        <source>could not draw the overlay</source>
        <translation>no se pudo dibujar la superposición</translation>
    </message>
    <message>
        <source>the left</source>
        <translation>la izquierda</translation>
    </message>
    <message>
        <source>the right</source>
        <translation>la derecha</translation>
    </message>
    <message>
        <source>the top</source>
        <translation>la parte de arriba</translation>
    </message>
    <message>
        <source>the bottom</source>
        <translation>la parte de abajo</translation>
    </message>
    <message>
        <source> holds no frames</source>
        <translation> no contiene fotogramas</translation>
    </message>
    <message>
        <source>: see --overlay</source>
        <translation>: véase --overlay</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>Measures a real pendulum wave from a clip of it, filmed from below (the phone on the
floor under the row, looking up) or from above, the whole row in the picture, for a
minute: each pendulum&apos;s period and swing, and the change to its length that brings it
to the sheet veltaro-lengths prints for the same options.

period     the time of a swing, there and back, with its standard deviation
swing      the swing&apos;s angle either side, at the clip&apos;s start and its end
change     to the length, pivot line to ball centre, for the period brought to the
           sheet&apos;s --release by the law of wide swings; &quot;leave it&quot; within the tolerance
drift      degrees of its swing a cycle against the row now, + ahead, - behind

The picture&apos;s scale comes from the bobs&apos; spacing (--spacing, or the sheet&apos;s).</source>
        <translation>Mide una onda de péndulos real a partir de un vídeo, filmado desde abajo (el teléfono en el
suelo bajo la fila, mirando hacia arriba) o desde arriba, con toda la fila en la imagen,
durante un minuto: el período y la amplitud de cada péndulo, y el cambio de su longitud que
lo lleva a la hoja que veltaro-lengths muestra con las mismas opciones.

período    el tiempo de una oscilación, de ida y vuelta, con su desviación típica
amplitud   el ángulo de la oscilación a cada lado, al principio y al final del vídeo
cambio     de la longitud, de la línea de suspensión al centro de la bola, para el período
           llevado al --release de la hoja por la ley de las oscilaciones amplias;
           «dejarlo» dentro de la tolerancia
desfase    grados de su oscilación por ciclo respecto a la fila, + adelantado, - atrasado

La escala de la imagen sale de la separación de las masas (--spacing, o la de la hoja).</translation>
    </message>
    <message>
        <source>text (an aligned table), csv or json (default text).</source>
        <translation>text (una tabla alineada), csv o json (por omisión text).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole result is made.</source>
        <translation>Escribir en ARCHIVO (- para la salida estándar, por omisión); solo se reemplaza cuando el resultado entero está hecho.</translation>
    </message>
    <message>
        <source>Draw what was tracked over the clip&apos;s first frame into FILE.png: each bob&apos;s swing and its number, to check that the right bobs were found in the right order. Written also when fewer bobs are found than --count.</source>
        <translation>Dibujar lo seguido sobre el primer fotograma del vídeo en ARCHIVO.png: la oscilación de cada masa y su número, para comprobar que se hallaron las masas correctas en el orden correcto. Se escribe también cuando se hallan menos masas que --count.</translation>
    </message>
    <message>
        <source>The clip: MP4, MOV, MKV or WebM, as a phone films.</source>
        <translation>El vídeo: MP4, MOV, MKV o WebM, como graba un teléfono.</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--overlay needs a file name</source>
        <translation>--overlay necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>no clip given: veltaro-measure [options] VIDEO</source>
        <translation>no se dio ningún vídeo: veltaro-measure [opciones] VIDEO</translation>
    </message>
    <message>
        <source>one clip at a time, not &apos;%1&apos; as well</source>
        <translation>un vídeo cada vez, no también «%1»</translation>
    </message>
    <message>
        <source>the clip&apos;s name is empty</source>
        <translation>el nombre del vídeo está vacío</translation>
    </message>
    <message>
        <source>%1 %2 would replace the clip</source>
        <translation>%1 %2 reemplazaría el vídeo</translation>
    </message>
    <message>
        <source>-o and --overlay name the same file</source>
        <translation>-o y --overlay nombran el mismo archivo</translation>
    </message>
    <message>
        <source>lower the bob %1</source>
        <translation>bajar la masa %1</translation>
    </message>
    <message>
        <source>raise the bob %1</source>
        <translation>subir la masa %1</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>dejarlo</translation>
    </message>
    <message>
        <source>longer by %1</source>
        <translation>más largo en %1</translation>
    </message>
    <message>
        <source>shorter by %1</source>
        <translation>más corto en %1</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>tal cual</translation>
    </message>
    <message>
        <source>%1: see %2</source>
        <translation>%1: véase %2</translation>
    </message>
    <message>
        <source>one pendulum has no spacing to scale the picture by: its swing is taken as small</source>
        <translation>un solo péndulo no tiene separación con la que escalar la imagen: su oscilación se toma como pequeña</translation>
    </message>
    <message>
        <source>pendulum %1 was hidden for %2 s of the clip; it is measured from the rest</source>
        <translation>el péndulo %1 estuvo oculto %2 s del vídeo; se mide con el resto</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>index</source>
        <translation>n.º</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>período (s)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>cambio</translation>
    </message>
    <message>
        <source>%1: reading, %2 s of %3 s</source>
        <translation>%1: leyendo, %2 s de %3 s</translation>
    </message>
    <message>
        <source>%1: reading, %2 s</source>
        <translation>%1: leyendo, %2 s</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too narrow to hold a row</source>
        <translation>%1 tiene fotogramas de %2 x %3 píxeles, demasiado estrechos para una fila</translation>
    </message>
    <message>
        <source>the frames of %1 carry times that go backwards or stand still, so its swings cannot be timed</source>
        <translation>los fotogramas de %1 llevan tiempos que retroceden o no avanzan, así que sus oscilaciones no se pueden cronometrar</translation>
    </message>
    <message>
        <source>%1 is a stream with no end in sight: it is measured over its first %2 s</source>
        <translation>%1 es un flujo sin final a la vista: se mide en sus primeros %2 s</translation>
    </message>
    <message>
        <source>%1 holds no more video in the %2 MB after its last frame: it is measured to there</source>
        <translation>%1 no contiene más vídeo en los %2 MB tras su último fotograma: se mide hasta ahí</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too large to measure in bounded memory: scale it down first, as ffmpeg -vf scale=1920:-2 does</source>
        <translation>%1 tiene fotogramas de %2 x %3 píxeles, demasiado grandes para medirlos en memoria acotada: redúzcalo primero, como hace ffmpeg -vf scale=1920:-2</translation>
    </message>
    <message>
        <source>%1 cannot be read past %2 s (%3): it is measured to there</source>
        <translation>%1 no se puede leer más allá de %2 s (%3): se mide hasta ahí</translation>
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
    <name>RenderText</name>
    <message>
        <source>cannot start a thread: </source>
        <translation>no se puede iniciar un hilo de ejecución: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot write the picture: it could not be encoded</source>
        <translation>no se puede escribir la imagen: no se pudo codificar</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>cannot write %1: the picture could not be encoded</source>
        <translation>no se puede escribir %1: no se pudo codificar la imagen</translation>
    </message>
    <message>
        <source>-o - writes a PNG: give -o FILE, or send it to a pipe</source>
        <translation>-o - escribe un PNG: indique -o ARCHIVO, o envíelo a una tubería</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>--error must be I:MM, a pendulum from 1 to %1 and millimetres from -50 to 50, such as 3:-1.5, not &apos;%2&apos;</source>
        <translation>--error debe ser I:MM, un péndulo de 1 a %1 y milímetros de -50 a 50, como 3:-1.5, no «%2»</translation>
    </message>
    <message>
        <source>--error gives pendulum %1 more than once</source>
        <translation>--error da el péndulo %1 más de una vez</translation>
    </message>
    <message>
        <source>--swing must be degrees from 1 to 60, such as 12, not &apos;%1&apos;</source>
        <translation>--swing debe ser en grados de 1 a 60, como 12, no «%1»</translation>
    </message>
    <message>
        <source>Renders a run of the pendulum wave, frame for frame as the window draws it, into a
video or image files at 50 frames per second (see --fps). The extension of -o picks
the format:

.mkv   H.264 on RGB, lossless: every pixel exactly the window&apos;s frame
.mp4   H.264 (yuv420p), for slides and browsers
.webm  VP9
.gif   an animated GIF with the drawing&apos;s exact colours
.png   the frame at --from; or, with a number in the name (frame-%05d.png), one
       image per frame, numbered by its index</source>
        <translation>Genera una simulación de la onda de péndulos, fotograma a fotograma como la dibuja la
ventana, en un vídeo o en archivos de imagen a 50 fotogramas por segundo (véase --fps).
La extensión de -o elige el formato:

.mkv   H.264 en RGB, sin pérdida: cada píxel exactamente el de la ventana
.mp4   H.264 (yuv420p), para diapositivas y navegadores
.webm  VP9
.gif   un GIF animado con los colores exactos del dibujo
.png   el fotograma en --from; o, con un número en el nombre (frame-%05d.png), una
       imagen por fotograma, numerada por su índice</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 20 (default 15).</source>
        <translation>Péndulos, de 1 a 20 (por omisión 15).</translation>
    </message>
    <message>
        <source>Swings per minute of the longest, 1 to 60 (default 51).</source>
        <translation>Oscilaciones por minuto del más largo, de 1 a 60 (por omisión 51).</translation>
    </message>
    <message>
        <source>0.01 s of model time a frame, as the window&apos;s half speed (24 000 frames); otherwise 0.02 s (12 000 frames).</source>
        <translation>0.01 s de tiempo del modelo por fotograma, como la media velocidad de la ventana (24 000 fotogramas); si no, 0.02 s (12 000 fotogramas).</translation>
    </message>
    <message>
        <source>First frame&apos;s model time in seconds, on the frame grid (default 0), or a moment of interest: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; or &quot;four groups&quot;, the first of them.</source>
        <translation>Tiempo del modelo del primer fotograma en segundos, en la rejilla de fotogramas (por omisión 0), o un momento señalado: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; o &quot;four groups&quot;, el primero de ellos.</translation>
    </message>
    <message>
        <source>Last frame&apos;s model time in seconds, included (default the run&apos;s last frame, 239.98; 239.99 at half speed), or a moment&apos;s name: the first such moment after --from.</source>
        <translation>Tiempo del modelo del último fotograma en segundos, incluido (por omisión el último fotograma, 239.98; 239.99 a media velocidad), o el nombre de un momento: el primero de ellos tras --from.</translation>
    </message>
    <message>
        <source>Device pixels per pixel, 1 to 4, as on a high-density screen (473K x 315K; default 1).</source>
        <translation>Píxeles de dispositivo por píxel, de 1 a 4, como en una pantalla de alta densidad (473K x 315K; por omisión 1).</translation>
    </message>
    <message>
        <source>The file to write; its extension picks the format.</source>
        <translation>El archivo que escribir; su extensión elige el formato.</translation>
    </message>
    <message>
        <source>Frames per second of video, 1 to 60 (default 50; 25 for a GIF, at most 50). Each frame is the speed over N of model time, and --from and --to lie on that grid.</source>
        <translation>Fotogramas por segundo de vídeo, de 1 a 60 (por omisión 50; 25 para un GIF, como máximo 50). Cada fotograma es la velocidad entre N de tiempo del modelo, y --from y --to caen en esa rejilla.</translation>
    </message>
    <message>
        <source>end (end on, as the window shows it), top (from above the beam, where the waves read at a glance) or both side by side (default end).</source>
        <translation>end (a lo largo de la fila, como lo muestra la ventana), top (desde encima de la viga, donde las ondas se leen de un vistazo) o both, una junto a otra (por omisión end).</translation>
    </message>
    <message>
        <source>time (the window&apos;s label), seconds (the label with its unit, &quot;30.7 s&quot;) or none (default time).</source>
        <translation>time (la etiqueta de la ventana), seconds (la etiqueta con su unidad, &quot;30.7 s&quot;) o none (por omisión time).</translation>
    </message>
    <message>
        <source>The frame&apos;s size in pixels, WIDTHxHEIGHT from 16x16 to 3840x2160 (even for .mp4 and .webm), such as 1920x1080: the drawing at that size, crisp, as large as its aspect allows and centred. Not with --scale.</source>
        <translation>Tamaño del fotograma en píxeles, ANCHOxALTO de 16x16 a 3840x2160 (par para .mp4 y .webm), como 1920x1080: el dibujo a ese tamaño, nítido, tan grande como permite su proporción y centrado. No con --scale.</translation>
    </message>
    <message>
        <source>A line of text across the top of every frame, in the label&apos;s colour.</source>
        <translation>Una línea de texto en la parte superior de cada fotograma, del color de la etiqueta.</translation>
    </message>
    <message>
        <source>draft (fast), good or best (smaller files for the same quality, slower) for .mp4 and .webm (default good).</source>
        <translation>draft (rápido), good o best (archivos más pequeños con la misma calidad, más lento) para .mp4 y .webm (por omisión good).</translation>
    </message>
    <message>
        <source>The swing keeps its starting amplitude instead of dying away, so that one whole cycle (--to 59.98) loops seamlessly.</source>
        <translation>La oscilación conserva su amplitud inicial en vez de amortiguarse, para que un ciclo entero (--to 59.98) se repita sin cortes.</translation>
    </message>
    <message>
        <source>The angle the bobs start from, either side of the vertical, 1 to 60 degrees (default 30, as in the window).</source>
        <translation>El ángulo del que parten las masas, a cada lado de la vertical, de 1 a 60 grados (por omisión 30, como en la ventana).</translation>
    </message>
    <message>
        <source>A sound track: each pendulum chimes as its bob passes the middle, pitched by its place in the row and as loud as its swing (AAC in .mp4, Opus in .webm, FLAC in .mkv).</source>
        <translation>Una pista de sonido: cada péndulo suena cuando su masa pasa por el centro, con un tono según su lugar en la fila y tan fuerte como su oscilación (AAC en .mp4, Opus en .webm, FLAC en .mkv).</translation>
    </message>
    <message>
        <source>Draws the row as a build whose pendulum I (1 the longest) is MM millimetres longer than designed (negative: shorter), -50 to 50; once for each such pendulum. To test a measurement, or to show a class what a millimetre does.</source>
        <translation>Dibuja la fila como una construcción cuyo péndulo I (1 el más largo) mide MM milímetros más de lo previsto (negativo: menos), de -50 a 50; una vez por cada péndulo así. Para probar una medición, o mostrar a una clase lo que hace un milímetro.</translation>
    </message>
    <message>
        <source>The most memory the render may take, such as 800M or 4G (powers of 1024); by default half of what the machine, or the control group it runs in, has free when it starts. More lets more parts be encoded side by side.</source>
        <translation>La memoria máxima que puede ocupar el renderizado, como 800M o 4G (potencias de 1024); por omisión la mitad de lo que la máquina, o su grupo de control, tiene libre al empezar. Más permite codificar más partes a la vez.</translation>
    </message>
    <message>
        <source>No progress line.</source>
        <translation>Sin línea de progreso.</translation>
    </message>
    <message>
        <source>--memory must be a size such as 800M or 4G, not &apos;%1&apos;</source>
        <translation>--memory debe ser un tamaño como 800M o 4G, no «%1»</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, from 16x16 to 3840x2160</source>
        <translation>--size debe ser ANCHOxALTO, de 16x16 a 3840x2160</translation>
    </message>
    <message>
        <source>--size and --scale cannot both be given</source>
        <translation>--size y --scale no pueden darse a la vez</translation>
    </message>
    <message>
        <source>--title must not be empty</source>
        <translation>--title no debe estar vacío</translation>
    </message>
    <message>
        <source>a multiple of %1 s from 0 to %2</source>
        <translation>un múltiplo de %1 s de 0 a %2</translation>
    </message>
    <message>
        <source>a multiple of 1/%1 s from 0 to below 240</source>
        <translation>un múltiplo de 1/%1 s de 0 a menos de 240</translation>
    </message>
    <message>
        <source>, or a moment: in line, two rows, three groups or four groups (--to: the first after --from)</source>
        <translation>, o un momento: in line, two rows, three groups o four groups (--to: el primero tras --from)</translation>
    </message>
    <message>
        <source>--from must be a model time on the frame grid: </source>
        <translation>--from debe ser un tiempo del modelo en la rejilla de fotogramas: </translation>
    </message>
    <message>
        <source>--to must be a model time on the frame grid: </source>
        <translation>--to debe ser un tiempo del modelo en la rejilla de fotogramas: </translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 es posterior a --to %2</translation>
    </message>
    <message>
        <source>-o FILE is required</source>
        <translation>se requiere -o ARCHIVO</translation>
    </message>
    <message>
        <source>standard output takes one .png frame, the one at --from; a video or a sequence needs -o FILE</source>
        <translation>la salida estándar admite un fotograma .png, el de --from; un vídeo o una secuencia necesita -o ARCHIVO</translation>
    </message>
    <message>
        <source>-o %1: the name must end in .mkv, .mp4, .webm, .gif or .png</source>
        <translation>-o %1: el nombre debe terminar en .mkv, .mp4, .webm, .gif o .png</translation>
    </message>
    <message>
        <source>a single .png holds the frame at --from; put a number field in its name (frame-%05d.png) for a range</source>
        <translation>un solo .png contiene el fotograma de --from; ponga un campo numérico en su nombre (frame-%05d.png) para un intervalo</translation>
    </message>
    <message>
        <source>--sound is for .mp4, .webm and .mkv: a .%1 has no sound</source>
        <translation>--sound es para .mp4, .webm y .mkv: un .%1 no tiene sonido</translation>
    </message>
    <message>
        <source>--quality is for .mp4 and .webm: a .%1 is made one way only</source>
        <translation>--quality es para .mp4 y .webm: un .%1 se hace de una sola manera</translation>
    </message>
    <message>
        <source>--fps %1: a .gif shows at most %2 frames a second</source>
        <translation>--fps %1: un .gif muestra como máximo %2 fotogramas por segundo</translation>
    </message>
    <message>
        <source>--size %1: .mp4 and .webm need an even width and height</source>
        <translation>--size %1: .mp4 y .webm necesitan un ancho y un alto pares</translation>
    </message>
    <message>
        <source>--memory %1 is too little for %2, which needs at least %3</source>
        <translation>--memory %1 es demasiado poco para %2, que necesita al menos %3</translation>
    </message>
    <message>
        <source>%1 of memory (half of what is free now, or a quarter of ulimit -v) is too little for %2, which needs at least %3: free some, or give --memory %3</source>
        <translation>%1 de memoria (la mitad de lo que está libre ahora, o un cuarto de ulimit -v) es demasiado poco para %2, que necesita al menos %3: libere algo, o indique --memory %3</translation>
    </message>
    <message>
        <source>%1 of %2 frames, %3%, %4 s</source>
        <translation>%1 de %2 fotogramas, %3 %, %4 s</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, quedan %1 s</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>wrote %1: %2, %3, %4 s, %5x real time</source>
        <translation>escrito %1: %2, %3, %4 s, %5x el tiempo real</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n fotograma</numerusform>
            <numerusform>%n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <source>-o %1: a name may hold one number field, %d or %05d, and only in a .png name; %% stands for a % of its own</source>
        <translation>-o %1: un nombre puede llevar un campo numérico, %d o %05d, y solo en un nombre .png; %% representa un % literal</translation>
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
        <translation>Los péndulos vistos a lo largo de la fila, todos colgados de un punto arriba; durante una simulación, abajo se muestra el tiempo del modelo en segundos</translation>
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
  V            a lo largo de la fila, desde arriba, o ambas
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
        <translation>a lo largo de la fila, desde arriba, o ambas</translation>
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
        <translation>Vista: a lo largo</translation>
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
        <translation>A lo largo, desde arriba, o ambas (V)</translation>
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
        <translation>a lo largo</translation>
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
    <message>
        <source>Already at full speed</source>
        <translation>Ya a velocidad completa</translation>
    </message>
    <message>
        <source>Already at an eighth of the speed</source>
        <translation>Ya a un octavo de la velocidad</translation>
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
