<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see --help</source>
        <translation>opzione sconosciuta «%1»; vedi --help</translation>
    </message>
    <message>
        <source>%1 needs a value; see --help</source>
        <translation>%1 richiede un valore; vedi --help</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 è dato più di una volta</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; options start with --</source>
        <translation>argomento inatteso «%1»; le opzioni iniziano con --</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <translation>--%1 deve essere un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>non esiste la cartella %1</translation>
    </message>
    <message>
        <source>it leads through a link another user made in a shared folder</source>
        <translation>il percorso passa per un collegamento creato da un altro utente in una cartella condivisa</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>Shows the texts in that language: de, fr, es, pt_BR, it, pl, tr or ar (default: the desktop&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; English where none is).</source>
        <translation>Mostra i testi in quella lingua: de, fr, es, pt_BR, it, pl, tr o ar (predefinita: quella del desktop, da LANGUAGE, LC_ALL, LC_MESSAGES o LANG; inglese se manca).</translation>
    </message>
    <message>
        <source>it leads through a link that %1 can change</source>
        <translation>il percorso passa per un collegamento che %1 può modificare</translation>
    </message>
    <message>
        <source>it belongs to %1, in a shared folder</source>
        <translation>il file appartiene a %1, in una cartella condivisa</translation>
    </message>
    <message>
        <source>it leads into another folder than the first file</source>
        <translation>il percorso porta in una cartella diversa da quella del primo file</translation>
    </message>
    <message>
        <source>waiting for %1 to be written to</source>
        <translation>in attesa che si scriva in %1</translation>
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
        <translation>Ecco il modello di una fila di pendoli semplici di lunghezze diverse, visti «d’infilata»: la fila dei punti di sospensione è perpendicolare all’osservatore e i pendoli oscillano parallelamente a lui. Si basa su un modello reale pubblicato su un sito dell’Università di Harvard. Un video del modello reale è disponibile su %1: basta fare clic sull’immagine in basso a destra.</translation>
    </message>
    <message>
        <source>The lengths of the pendulums are such that each one 
has a frequency that is 1 swing per minute faster 
than the longer one in front of it (and one swing per
minute slower than the shorter one behind it).  The
result is some surprising optical effects as the 
penduliums move in and out of phase with each 
other.</source>
        <translation>Le lunghezze dei pendoli sono tali che ciascuno compie un’oscillazione al minuto in più del pendolo più lungo che ha davanti (e una in meno di quello più corto che ha dietro). Ne nascono sorprendenti effetti ottici, man mano che i pendoli entrano ed escono di fase tra loro.</translation>
    </message>
    <message>
        <source>The effect is more dramatic when viewing the video 
of real model , but it was an interesting programming 
exercise to reproduce and verify the effect.</source>
        <translation>L’effetto è più spettacolare nel video del modello reale, ma riprodurlo e verificarlo è stato un interessante esercizio di programmazione.</translation>
    </message>
    <message>
        <source>Here, you can vary the number of pendulums from 1 
to 20 and the frequency of the longest one from 1 to 
60 beats per minute.  The initial default parameters 
match the real-world version in the video. </source>
        <translation>Qui puoi scegliere da 1 a 20 pendoli e una frequenza del più lungo da 1 a 60 oscillazioni al minuto. I valori iniziali sono quelli del modello reale del video.</translation>
    </message>
    <message>
        <source>Veltaro — pendulum wave model — %1</source>
        <translation>Veltaro — modello di onda di pendoli — %1</translation>
    </message>
</context>
<context>
    <name>LengthsText</name>
    <message>
        <source>--format pdf writes a file: give -o FILE</source>
        <translation>--format pdf scrive un file: indica -o FILE</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>cannot read it: </source>
        <translation>impossibile leggerlo: </translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>ha più di %1 righe</translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes</source>
        <translation>riga %1: più di %2 byte</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 deve essere un numero intero da %2 a %3, non «%4»</translation>
    </message>
    <message>
        <source>seconds must be a decimal number, such as 11.765, not &quot;%1&quot;</source>
        <translation>i secondi devono essere un numero decimale, come 11.765, non «%1»</translation>
    </message>
    <message>
        <source>seconds must be above 0, not %1</source>
        <translation>i secondi devono essere sopra 0, non %1</translation>
    </message>
    <message>
        <source>seconds must be at most %1, not %2</source>
        <translation>i secondi devono essere al massimo %1, non %2</translation>
    </message>
    <message>
        <source>--tune %1, line %2: </source>
        <translation>--tune %1, riga %2: </translation>
    </message>
    <message>
        <source>expected index,swings,seconds, such as 1,10,11.765</source>
        <translation>atteso index,swings,seconds, come 1,10,11.765</translation>
    </message>
    <message>
        <source>pendulum %1 is timed twice</source>
        <translation>il pendolo %1 è cronometrato due volte</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % slower than pendulum %5&apos;s %6 s</source>
        <translation>%1 oscillazioni in %2 s fanno %3 s a oscillazione, il %4 % più lento dei %6 s del pendolo %5</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % faster than pendulum %5&apos;s %6 s</source>
        <translation>%1 oscillazioni in %2 s fanno %3 s a oscillazione, il %4 % più veloce dei %6 s del pendolo %5</translation>
    </message>
    <message>
        <source>: a miscount? %1 swings would fit</source>
        <translation>: un errore di conteggio? %1 oscillazioni tornerebbero</translation>
    </message>
    <message>
        <source>: check the timing and the pendulum&apos;s number</source>
        <translation>: controlla il cronometraggio e il numero del pendolo</translation>
    </message>
    <message>
        <source>--tune %1: no timings in it</source>
        <translation>--tune %1: non contiene tempi</translation>
    </message>
    <message>
        <source>of grams above 0 and at most 100000</source>
        <translation>di grammi sopra 0 e al massimo 100000</translation>
    </message>
    <message>
        <source>--ball-material and --ball-mass cannot be used together</source>
        <translation>--ball-material e --ball-mass non possono stare insieme</translation>
    </message>
    <message>
        <source>--ball-material needs --bob-diameter, or give --ball-mass</source>
        <translation>--ball-material richiede --bob-diameter, oppure indica --ball-mass</translation>
    </message>
    <message>
        <source>--string-diameter needs --ball-material or --ball-mass</source>
        <translation>--string-diameter richiede --ball-material o --ball-mass</translation>
    </message>
    <message>
        <source>--%1 is for --string-diameter</source>
        <translation>--%1 è per --string-diameter</translation>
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
        <translation>Stampa le lunghezze per costruire una vera onda di pendoli: una riga per pendolo, 1 il
più lungo, ognuno con un’oscillazione in più per ciclo del precedente.

10 osc.    il tempo di dieci oscillazioni, andata e ritorno, da controllare col cronometro
lunghezza  distanza verticale dalla linea di sospensione al centro della massa
filo       ciascun filo della V, dalla trave a dove è legato alla sfera
tolleranza di quanto una lunghezza (e un filo) può sbagliare, in più o in meno, prima che
           il pendolo si sfasi di --drift gradi della sua oscillazione in un ciclo
posto      il posto del punto di sospensione lungo la trave, da quello del pendolo 1

Una sfera su fili flessibili si snoda dove sono legati: sfera e fili oscillano come due
corpi collegati, col periodo del più lento dei loro due modi di oscillare (--rigid per
una sfera fissata a fili rigidi).

Un’oscillazione da --release gradi dura più di una piccola; le lunghezze lo compensano
all’angolo di rilascio. L’oscillazione di un pendolo reale si smorza, quindi questa è la
correzione al rilascio: lascia --release a 0 per lunghezze esatte per piccole oscillazioni.</translation>
    </message>
    <message>
        <source>Beam beyond the end holes, at each end, 0 to 1000 mm (default 30 mm, or 1 in with --units in).</source>
        <translation>Trave oltre i fori estremi, a ogni capo, da 0 a 1000 mm (predefinito 30 mm, o 1 in con --units in).</translation>
    </message>
    <message>
        <source>Added to each string to cut, for its knots, 0 to 1000 mm (default 50 mm, or 2 in with --units in).</source>
        <translation>Aggiunto a ogni filo da tagliare, per i nodi, da 0 a 1000 mm (predefinito 50 mm, o 2 in con --units in).</translation>
    </message>
    <message>
        <source>The strings&apos; diameter, above 0 and at most 10 mm: estimates how far the ball stretches them and what their own mass does, which the lengths leave out; needs --ball-material or --ball-mass.</source>
        <translation>Diametro dei fili, sopra 0 e al massimo 10 mm: stima di quanto la sfera li allunga e che cosa fa la loro massa, che le lunghezze trascurano; richiede --ball-material o --ball-mass.</translation>
    </message>
    <message>
        <source>With --string-diameter: nylon, polyester, dyneema or steel (default nylon).</source>
        <translation>Con --string-diameter: nylon, polyester, dyneema o steel (predefinito nylon).</translation>
    </message>
    <message>
        <source>With --string-diameter: steel, brass, glass, wood or plastic, for the ball&apos;s mass from its diameter.</source>
        <translation>Con --string-diameter: steel, brass, glass, wood o plastic, per la massa della sfera dal suo diametro.</translation>
    </message>
    <message>
        <source>With --string-diameter: the ball&apos;s mass in grams, above 0 and at most 100000, instead of --ball-material.</source>
        <translation>Con --string-diameter: la massa della sfera in grammi, sopra 0 e al massimo 100000, al posto di --ball-material.</translation>
    </message>
    <message>
        <source>Timings of the build as CSV lines index,swings,seconds (a header line allowed; - for standard input): prints, for each pendulum timed, the change to make and its drift now and after.</source>
        <translation>Tempi della costruzione come righe CSV index,swings,seconds (ammessa una riga d’intestazione; - per lo standard input): stampa, per ogni pendolo cronometrato, la modifica da fare e la sua deriva prima e dopo.</translation>
    </message>
    <message>
        <source>Seconds a stopwatch&apos;s timing may be off (one standard deviation), 0.01 to 5 (default 0.2: a hand on the button): how sure each change of --tune is, and how many swings the sheet says to time.</source>
        <translation>Secondi di cui può sbagliare il cronometraggio (una deviazione standard), da 0.01 a 5 (predefinito 0.2: una mano sul pulsante): quanto è sicura ogni modifica di --tune e quante oscillazioni la scheda dice di cronometrare.</translation>
    </message>
    <message>
        <source>text (an aligned table), csv, json, or pdf (a page to print, with a drawing of what each length is measured between and a box to tick for each pendulum tuned) (default text).</source>
        <translation>text (una tabella allineata), csv, json o pdf (una pagina da stampare, con un disegno di fra che cosa si misura ogni lunghezza e una casella da spuntare per ogni pendolo accordato) (predefinito text).</translation>
    </message>
    <message>
        <source>With --format pdf: a4 or letter (default a4).</source>
        <translation>Con --format pdf: a4 o letter (predefinito a4).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole sheet is made.</source>
        <translation>Scrivere in FILE (- per lo standard output, il predefinito); viene sostituito solo quando l’intera scheda è pronta.</translation>
    </message>
    <message>
        <source>from 0.01 to 5</source>
        <translation>da 0.01 a 5</translation>
    </message>
    <message>
        <source>--paper is for --format pdf</source>
        <translation>--paper è per --format pdf</translation>
    </message>
    <message>
        <source>--tune prints text, csv or json, not pdf</source>
        <translation>--tune produce text, csv o json, non pdf</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o richiede un nome di file</translation>
    </message>
    <message>
        <source>given</source>
        <translation>data</translation>
    </message>
    <message>
        <source>WGS-84 at latitude %1 deg, altitude %2 m</source>
        <translation>WGS-84 a latitudine %1 deg, quota %2 m</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>lasciarlo</translation>
    </message>
    <message>
        <source>lower the bob %1 %2</source>
        <translation>abbassare la massa di %1 %2</translation>
    </message>
    <message>
        <source>raise the bob %1 %2</source>
        <translation>alzare la massa di %1 %2</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>com’è</translation>
    </message>
    <message>
        <source>longer by %1 %2</source>
        <translation>più lungo di %1 %2</translation>
    </message>
    <message>
        <source>shorter by %1 %2</source>
        <translation>più corto di %1 %2</translation>
    </message>
    <message>
        <source>point bob</source>
        <translation>massa puntiforme</translation>
    </message>
    <message>
        <source>rigid ball</source>
        <translation>sfera rigida</translation>
    </message>
    <message>
        <source>ball hinged at its tie point</source>
        <translation>sfera snodata nel punto di legatura</translation>
    </message>
    <message>
        <source>%1, longest %2 per %3 s cycle, g %4 m/s^2 (%5), release %6 deg, bob diameter %7 %8, eye %9 %8, V spread %10 %8, spacing %11 %8, drift %12 deg, %13</source>
        <translation>%1, il più lungo %2 per ciclo di %3 s, g %4 m/s^2 (%5), rilascio %6 deg, diametro della massa %7 %8, occhiello %9 %8, apertura della V %10 %8, passo %11 %8, deriva %12 deg, %13</translation>
    </message>
    <message numerus="yes">
        <source>%n pendulum(s)</source>
        <translation>
            <numerusform>%n pendolo</numerusform>
            <numerusform>%n pendoli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing(s)</source>
        <translation>
            <numerusform>%n oscillazione</numerusform>
            <numerusform>%n oscillazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 swings of pendulum 1</source>
        <translation>%1 oscillazioni del pendolo 1</translation>
    </message>
    <message>
        <source> to %1 of pendulum %2</source>
        <translation> fino a %1 del pendolo %2</translation>
    </message>
    <message>
        <source>the strings of pendulums %1 and %2 cross %3 below the beam</source>
        <translation>i fili dei pendoli %1 e %2 si incrociano %3 sotto la trave</translation>
    </message>
    <message>
        <source>neighbouring V strings cross, %1 below the beam for pendulums %2 and %3</source>
        <translation>i fili a V vicini si incrociano, %1 sotto la trave per i pendoli %2 e %3</translation>
    </message>
    <message>
        <source> to %1 for %2 and %3</source>
        <translation> fino a %1 per %2 e %3</translation>
    </message>
    <message>
        <source>, and so do those of pendulums up to %1 apart</source>
        <translation>, e così quelli di pendoli distanti fino a %1</translation>
    </message>
    <message>
        <source>; or odd and even pendulums from two rails at least %1 apart, for swings of up to %2 deg (closer, strings of neighbours still meet as they swing apart)</source>
        <translation>; oppure pendoli pari e dispari su due binari distanti almeno %1, per oscillazioni fino a %2 deg (più vicini, i fili dei vicini si toccano ancora quando si allontanano)</translation>
    </message>
    <message>
        <source>; two rails would not do: a rail&apos;s own pendulums, %1 apart, still cross</source>
        <translation>; due binari non basterebbero: i pendoli di uno stesso binario, distanti %1, si incrociano ancora</translation>
    </message>
    <message>
        <source>warning: %1: crossed, they are caught on each other, and whenever one swings ahead of the other its strings press on the other&apos;s. Remedies: a V of at most %2 at this spacing; or a spacing of at least %3, on a beam of %4%5</source>
        <translation>attenzione: %1: incrociati, si agganciano l’uno all’altro, e ogni volta che uno oscilla in anticipo sull’altro i suoi fili premono su quelli dell’altro. Rimedi: una V di al massimo %2 con questo passo; oppure un passo di almeno %3, su una trave di %4%5</translation>
    </message>
    <message>
        <source>the %1 deg allowed</source>
        <translation>il limite di %1 deg</translation>
    </message>
    <message>
        <source>more than %1: %2</source>
        <translation>oltre %1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 strings (E %4 to %5 GPa) under a %6 g ball</source>
        <translation>fili di %3 da %1 %2 (E da %4 a %5 GPa) sotto una sfera di %6 g</translation>
    </message>
    <message>
        <source>stretch, estimated for %1: each string stretches by up to %2 (stiff) to %3 (stretchy); with the lengths set before the balls hang, the pendulums run %4 to %5 deg a cycle slow. What is common to all only lengthens the cycle, by %6 to %7 s; what differs between them, up to %8 to %9 deg, is %10</source>
        <translation>allungamento, stimato per %1: ogni filo si allunga fino a %2 (rigido) a %3 (elastico); con le lunghezze regolate prima di appendere le sfere, i pendoli ritardano da %4 a %5 deg a ciclo. Ciò che è comune a tutti allunga solo il ciclo, da %6 a %7 s; ciò che differisce tra loro, fino a %8 a %9 deg, è %10</translation>
    </message>
    <message>
        <source>set and check every length with its ball hanging</source>
        <translation>regola e controlla ogni lunghezza con la sfera appesa</translation>
    </message>
    <message>
        <source>the strings&apos; own mass, up to %1 g a pendulum, which the lengths leave out, makes the pendulums up to %2 deg a cycle fast; common to all, that shortens the cycle by %3 s, and what differs between them, up to %4 deg, is %5</source>
        <translation>la massa propria dei fili, fino a %1 g a pendolo, che le lunghezze trascurano, fa anticipare i pendoli fino a %2 deg a ciclo; ciò che è comune a tutti accorcia il ciclo di %3 s, e ciò che differisce tra loro, fino a %4 deg, è %5</translation>
    </message>
    <message>
        <source>a heavier ball or a finer string would shrink it, or tune the build by its timings</source>
        <translation>una sfera più pesante o un filo più sottile lo ridurrebbe, oppure accorda la costruzione con i suoi tempi</translation>
    </message>
    <message>
        <source>; but the strings weigh %1 % of the ball, too much for this estimate, which takes them as light: a sign, not a figure</source>
        <translation>; ma i fili pesano il %1 % della sfera, troppo per questa stima, che li considera leggeri: un indizio, non una cifra</translation>
    </message>
    <message>
        <source>index</source>
        <translation>n.</translation>
    </message>
    <message>
        <source>swings</source>
        <translation>oscillazioni</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>periodo (s)</translation>
    </message>
    <message>
        <source>10 swings (s)</source>
        <translation>10 oscillazioni (s)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>lunghezza</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolleranza</translation>
    </message>
    <message>
        <source>string</source>
        <translation>filo</translation>
    </message>
    <message>
        <source>string tol.</source>
        <translation>toll. filo</translation>
    </message>
    <message>
        <source>place</source>
        <translation>posto</translation>
    </message>
    <message>
        <source>to bottom</source>
        <translation>fino al fondo</translation>
    </message>
    <message>
        <source>holes</source>
        <translation>fori</translation>
    </message>
    <message>
        <source>length: vertical, from the pivot line to the ball&apos;s centre; string: each string of the V, from the beam to where it is tied; tolerance: the error that moves a pendulum by %1 deg in one cycle; place: along the beam from pendulum 1&apos;s pivot; to bottom: from the pivot line to the bottom of the ball; holes: to drill, from the beam&apos;s left end</source>
        <translation>lunghezza: verticale, dalla linea di sospensione al centro della sfera; filo: ciascun filo della V, dalla trave a dove è legato; tolleranza: l’errore che sposta un pendolo di %1 deg in un ciclo; posto: lungo la trave dal punto di sospensione del pendolo 1; fino al fondo: dalla linea di sospensione al fondo della sfera; fori: da forare, dal capo sinistro della trave</translation>
    </message>
    <message>
        <source>beam: %1 between the end pivots; cut it %2 long, holes %3 from each end (--beam-margin); height: %4 from the beam to the bottom of the longest ball; frame: the pivot line %5 above the base, for %6 under the longest ball</source>
        <translation>trave: %1 tra i punti di sospensione estremi; tagliala lunga %2, fori a %3 da ogni capo (--beam-margin); altezza: %4 dalla trave al fondo della sfera più lunga; telaio: la linea di sospensione %5 sopra la base, per %6 sotto la sfera più lunga</translation>
    </message>
    <message>
        <source>%1, %2 in all (%3 hanging and %4 a string for knots, --knot-allowance), each cut to its string and %4</source>
        <translation>%1, %2 in tutto (%3 appesi e %4 a filo per i nodi, --knot-allowance), ciascuno tagliato al suo filo più %4</translation>
    </message>
    <message numerus="yes">
        <source>%n string(s)</source>
        <translation>
            <numerusform>%n filo</numerusform>
            <numerusform>%n fili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s) of %1</source>
        <translation>
            <numerusform>%n sfera da %1</numerusform>
            <numerusform>%n sfere da %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bob(s)</source>
        <translation>
            <numerusform>%n massa</numerusform>
            <numerusform>%n masse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n eye(s) of %1</source>
        <translation>
            <numerusform>%n occhiello da %1</numerusform>
            <numerusform>%n occhielli da %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s), some shared by two strings</source>
        <translation>
            <numerusform>una trave di %1 con %n foro, alcuni condivisi da due fili</numerusform>
            <numerusform>una trave di %1 con %n fori, alcuni condivisi da due fili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s)</source>
        <translation>
            <numerusform>una trave di %1 con %n foro</numerusform>
            <numerusform>una trave di %1 con %n fori</numerusform>
        </translation>
    </message>
    <message>
        <source>to buy: </source>
        <translation>da comprare: </translation>
    </message>
    <message>
        <source>lengths in fractions are to the nearest 1/32 in, up to 1/64 in off, and pendulums with a tolerance of ±&lt;1/64 drift more than %1 deg a cycle if set by them: set those from the decimals of --format csv, or close, and tune them by their timings</source>
        <translation>le lunghezze in frazioni sono al 1/32 in più vicino, fino a 1/64 in di scarto, e i pendoli con tolleranza ±&lt;1/64 derivano più di %1 deg a ciclo se regolati così: regolali dai decimali di --format csv, o circa, e accordali coi loro tempi</translation>
    </message>
    <message>
        <source>to tune with a stopwatch whose timing may be off by %1 s (--timing-error): time %2 for the tolerance, or film the row for a minute and measure it with veltaro-measure</source>
        <translation>per accordare con un cronometro che può sbagliare di %1 s (--timing-error): cronometra %2 per la tolleranza, oppure filma la fila per un minuto e misurala con veltaro-measure</translation>
    </message>
    <message>
        <source>measured (s)</source>
        <translation>misurato (s)</translation>
    </message>
    <message>
        <source>target (s)</source>
        <translation>obiettivo (s)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>modifica</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>ogni filo</translation>
    </message>
    <message>
        <source>drift now</source>
        <translation>deriva ora</translation>
    </message>
    <message>
        <source>after</source>
        <translation>dopo</translation>
    </message>
    <message>
        <source>, then time %1 swings</source>
        <translation>, poi cronometra %1 oscillazioni</translation>
    </message>
    <message>
        <source>time %1 swings</source>
        <translation>cronometra %1 oscillazioni</translation>
    </message>
    <message>
        <source>tuning against the sheet of veltaro-lengths %1
%2
</source>
        <translation>accordatura secondo la scheda di veltaro-lengths %1
%2
</translation>
    </message>
    <message>
        <source>(its defaults)</source>
        <translation>(i suoi valori predefiniti)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, ± one standard deviation for timings off by %1 s (--timing-error); leave it: within the tolerance; time N swings: too few timed to tell; drift: degrees of its swing a cycle against the row, + ahead (too fast), - behind; after: once the change is made as printed
</source>
        <translation>modifica: alla lunghezza, dalla linea di sospensione al centro della sfera, ± una deviazione standard per tempi sbagliati di %1 s (--timing-error); lasciarlo: entro la tolleranza; cronometra N oscillazioni: troppo poche per dirlo; deriva: gradi della sua oscillazione a ciclo rispetto alla fila, + in anticipo (troppo veloce), - in ritardo; dopo: fatta la modifica come indicato
</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 60 (default 15).</source>
        <translation>Pendoli, da 1 a 60 (predefinito 15).</translation>
    </message>
    <message>
        <source>Swings of the longest in one cycle, 1 to 1000 (default 51).</source>
        <translation>Oscillazioni del più lungo in un ciclo, da 1 a 1000 (predefinito 51).</translation>
    </message>
    <message>
        <source>Seconds after which the row lines up again, above 0 and at most 3600 (default 60).</source>
        <translation>Secondi dopo i quali la fila torna allineata, sopra 0 e al massimo 3600 (predefinito 60).</translation>
    </message>
    <message>
        <source>--g: gravity in m/s^2, 1 to 30 (default 9.81).</source>
        <translation>--g: gravità in m/s^2, da 1 a 30 (predefinito 9.81).</translation>
    </message>
    <message>
        <source>Use the normal gravity (WGS-84) at this latitude instead of --g, -90 to 90.</source>
        <translation>Usa la gravità normale (WGS-84) a questa latitudine invece di --g, da -90 a 90.</translation>
    </message>
    <message>
        <source>With --latitude: metres above sea level, -500 to 9000 (default 0).</source>
        <translation>Con --latitude: metri sul livello del mare, da -500 a 9000 (predefinito 0).</translation>
    </message>
    <message>
        <source>Angle the bobs are let go from, 0 to below 90 (default 0: small swings).</source>
        <translation>Angolo da cui si lasciano le masse, da 0 a meno di 90 (predefinito 0: piccole oscillazioni).</translation>
    </message>
    <message>
        <source>Diameter of a solid spherical bob (default 0: a point); it must fit every pendulum.</source>
        <translation>Diametro di una massa sferica piena (predefinito 0: un punto); deve andar bene per ogni pendolo.</translation>
    </message>
    <message>
        <source>Distance along the beam between the two strings of each V, 0 to 10000 mm (default 0: one string).</source>
        <translation>Distanza lungo la trave tra i due fili di ogni V, da 0 a 10000 mm (predefinito 0: un filo).</translation>
    </message>
    <message>
        <source>From the top of the ball to where the strings are tied (an eye or a hook), 0 to 1000 mm (default 0).</source>
        <translation>Dalla cima della sfera a dove sono legati i fili (un occhiello o un gancio), da 0 a 1000 mm (predefinito 0).</translation>
    </message>
    <message>
        <source>The ball is fixed to stiff strings or a rod and swings as one body, not hinged at its tie point.</source>
        <translation>La sfera è fissata a fili rigidi o a un’asta e oscilla come un corpo solo, senza snodarsi nella legatura.</translation>
    </message>
    <message>
        <source>Between neighbouring pivots along the beam, more than the bob&apos;s diameter (default the diameter and 10 mm; 25 mm for a point).</source>
        <translation>Tra punti di sospensione vicini lungo la trave, più del diametro della massa (predefinito il diametro più 10 mm; 25 mm per un punto).</translation>
    </message>
    <message>
        <source>Phase error allowed over one cycle, for the tolerance, 0.1 to 90 degrees (default 10).</source>
        <translation>Errore di fase ammesso in un ciclo, per la tolleranza, da 0.1 a 90 gradi (predefinito 10).</translation>
    </message>
    <message>
        <source>mm, cm or in, for every length read and printed (default mm); lengths in inches are printed to 1/32 in as fractions in text and PDF.</source>
        <translation>mm, cm o in, per ogni lunghezza letta e stampata (predefinito mm); le lunghezze in pollici si stampano a 1/32 in come frazioni nel testo e nel PDF.</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2</source>
        <translation>--%1 deve essere un numero decimale %2</translation>
    </message>
    <message>
        <source>of %1 or more</source>
        <translation>di %1 o più</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>sopra %1 e al massimo %2</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2%3</source>
        <translation>--%1 deve essere un numero decimale %2%3</translation>
    </message>
    <message>
        <source>or a fraction </source>
        <translation>o una frazione </translation>
    </message>
    <message>
        <source>above 0 and at most 3600</source>
        <translation>sopra 0 e al massimo 3600</translation>
    </message>
    <message>
        <source>from 1 to 30</source>
        <translation>da 1 a 30</translation>
    </message>
    <message>
        <source>from -90 to 90</source>
        <translation>da -90 a 90</translation>
    </message>
    <message>
        <source>from -500 to 9000</source>
        <translation>da -500 a 9000</translation>
    </message>
    <message>
        <source>--g and --latitude cannot be used together</source>
        <translation>--g e --latitude non possono stare insieme</translation>
    </message>
    <message>
        <source>--altitude needs --latitude</source>
        <translation>--altitude richiede --latitude</translation>
    </message>
    <message>
        <source>from 0 to below 90</source>
        <translation>da 0 a meno di 90</translation>
    </message>
    <message>
        <source>from 0.1 to 90</source>
        <translation>da 0.1 a 90</translation>
    </message>
    <message>
        <source>--spacing %1 %2 is not more than the bob&apos;s diameter, %3: neighbouring balls would touch</source>
        <translation>--spacing %1 %2 non supera il diametro della massa, %3: sfere vicine si toccherebbero</translation>
    </message>
    <message>
        <source>pendulum %1 (%2 swings)</source>
        <translation>il pendolo %1 (%2 oscillazioni)</translation>
    </message>
    <message>
        <source>--eye %1 is too long for %2: its tie point would be above the beam</source>
        <translation>--eye %1 è troppo lungo per %2: il suo punto di legatura sarebbe sopra la trave</translation>
    </message>
    <message>
        <source>--bob-diameter %1 does not fit %2; every pendulum takes a bob below %3 %4</source>
        <translation>--bob-diameter %1 non va bene per %2; ogni pendolo accetta una massa sotto %3 %4</translation>
    </message>
    <message>
        <source>beam (pivot line)</source>
        <translation>trave (linea di sospensione)</translation>
    </message>
    <message>
        <source>tie point</source>
        <translation>punto di legatura</translation>
    </message>
    <message>
        <source>ball centre</source>
        <translation>centro della sfera</translation>
    </message>
    <message>
        <source>mm: if this ruler is not 100 mm long, print at 100 % (&quot;actual size&quot;), not fitted to the page</source>
        <translation>mm: se questo righello non è lungo 100 mm, stampa al 100 % («dimensioni effettive»), senza adattare alla pagina</translation>
    </message>
    <message>
        <source>Beam template %1 of %2, full size: %3 to %4 %5 from the beam&apos;s left end</source>
        <translation>Dima della trave %1 di %2, a grandezza naturale: da %3 a %4 %5 dal capo sinistro della trave</translation>
    </message>
    <message>
        <source>%1, and prick each hole&apos;s centre through the paper. Holes are named by their pendulum, 1 the longest%2.</source>
        <translation>%1, e segna il centro di ogni foro forando la carta. I fori portano il nome del loro pendolo, 1 il più lungo%2.</translation>
    </message>
    <message>
        <source>Tape the pages end to end with their marks laid over each other, lay them along the beam with its left end at 0</source>
        <translation>Unisci le pagine con il nastro, una dopo l’altra con i segni sovrapposti, e posale lungo la trave col suo capo sinistro a 0</translation>
    </message>
    <message>
        <source>Lay the page along the beam with its left end at 0</source>
        <translation>Posa la pagina lungo la trave col suo capo sinistro a 0</translation>
    </message>
    <message>
        <source>, and a for the left string of its V, b for the right</source>
        <translation>, e a per il filo sinistro della sua V, b per il destro</translation>
    </message>
    <message>
        <source>beam end</source>
        <translation>capo della trave</translation>
    </message>
    <message>
        <source>trim here to join page %1</source>
        <translation>rifila qui per unire la pagina %1</translation>
    </message>
    <message>
        <source>page %1 joins here</source>
        <translation>qui si unisce la pagina %1</translation>
    </message>
    <message>
        <source>Pendulum wave build sheet</source>
        <translation>Scheda di costruzione di un’onda di pendoli</translation>
    </message>
    <message>
        <source>could not start the PDF</source>
        <translation>impossibile avviare il PDF</translation>
    </message>
    <message>
        <source>no font to print with: install fonts-dejavu-core</source>
        <translation>nessun carattere per stampare: installa fonts-dejavu-core</translation>
    </message>
    <message>
        <source>To tune: let each pendulum go from %1. Film the row from below for a minute and measure it with veltaro-measure and the options below; or, with a stopwatch whose timing may be off by %2 s, time %3, write index,swings,seconds a line into FILE, and the change to make is then given by:</source>
        <translation>Per accordare: lascia ogni pendolo da %1. Filma la fila dal basso per un minuto e misurala con veltaro-measure e le opzioni qui sotto; oppure, con un cronometro che può sbagliare di %2 s, cronometra %3, scrivi index,swings,seconds una riga per pendolo in FILE, e la modifica da fare la dà:</translation>
    </message>
    <message>
        <source>%1 deg, the angle the sheet is made for</source>
        <translation>%1 deg, l’angolo per cui è fatta la scheda</translation>
    </message>
    <message>
        <source>a small angle</source>
        <translation>un piccolo angolo</translation>
    </message>
    <message>
        <source>veltaro-lengths %1 --tune FILE</source>
        <translation>veltaro-lengths %1 --tune FILE</translation>
    </message>
    <message>
        <source>could not finish the PDF</source>
        <translation>impossibile completare il PDF</translation>
    </message>
    <message>
        <source>the index</source>
        <translation>il numero</translation>
    </message>
    <message numerus="yes">
        <source>pendulum %1 (%n swing(s) in %2 s) would be %3 long; every pendulum must be from 10 mm to 100 m</source>
        <translation>
            <numerusform>il pendolo %1 (%n oscillazione in %2 s) sarebbe lungo %3; ogni pendolo deve essere da 10 mm a 100 m</numerusform>
            <numerusform>il pendolo %1 (%n oscillazioni in %2 s) sarebbe lungo %3; ogni pendolo deve essere da 10 mm a 100 m</numerusform>
        </translation>
    </message>
    <message>
        <source>within %1</source>
        <translation>entro %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>sopra %1</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>occhiello</translation>
    </message>
    <message>
        <source>bob</source>
        <translation>massa</translation>
    </message>
    <message>
        <source>-o %1 would replace the timings of --tune</source>
        <translation>-o %1 sostituirebbe i tempi di --tune</translation>
    </message>
</context>
<context>
    <name>MeasureText</name>
    <message>
        <source>%1: %2 frames in %3 s, the longest at %4 of the picture
</source>
        <translation>%1: %2 fotogrammi in %3 s, il più lungo %4 nell’immagine
</translation>
    </message>
    <message>
        <source>swing (deg)</source>
        <translation>ampiezza (deg)</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>ogni filo</translation>
    </message>
    <message>
        <source>drift a cycle (deg)</source>
        <translation>deriva a ciclo (deg)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, for the period brought to a release of %1 deg; leave it: within the tolerance, the change that moves a pendulum by %2 deg a cycle; drift: + ahead (too fast), - behind; ± one standard deviation
</source>
        <translation>modifica: alla lunghezza, dalla linea di sospensione al centro della sfera, per il periodo riportato a un rilascio di %1 deg; lasciarlo: entro la tolleranza, la modifica che sposta un pendolo di %2 deg a ciclo; deriva: + in anticipo (troppo veloce), - in ritardo; ± una deviazione standard
</translation>
    </message>
    <message>
        <source>could not draw the overlay</source>
        <translation>impossibile disegnare la sovrapposizione</translation>
    </message>
    <message>
        <source>the left</source>
        <translation>a sinistra</translation>
    </message>
    <message>
        <source>the right</source>
        <translation>a destra</translation>
    </message>
    <message>
        <source>the top</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>the bottom</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source> holds no frames</source>
        <translation> non contiene fotogrammi</translation>
    </message>
    <message>
        <source>: see --overlay</source>
        <translation>: vedi --overlay</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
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
        <translation>Misura una vera onda di pendoli da un video, girato dal basso (il telefono a terra sotto la
fila, rivolto in alto) o dall’alto, tutta la fila nell’inquadratura, per un minuto: il periodo
e l’ampiezza di ogni pendolo, e la modifica della sua lunghezza che lo riporta alla scheda che
veltaro-lengths stampa per le stesse opzioni.

periodo    la durata di un’oscillazione, andata e ritorno, con la sua deviazione standard
ampiezza   l’angolo dell’oscillazione da ogni lato, all’inizio e alla fine del video
modifica   alla lunghezza, dalla linea di sospensione al centro della sfera, per il periodo
           riportato al --release della scheda con la legge delle grandi oscillazioni;
           «lasciarlo» entro la tolleranza
deriva     gradi della sua oscillazione a ciclo rispetto alla fila, + in anticipo,
           - in ritardo

La scala dell’immagine viene dal passo delle masse (--spacing, o quello della scheda).</translation>
    </message>
    <message>
        <source>text (an aligned table), csv or json (default text).</source>
        <translation>text (una tabella allineata), csv o json (predefinito text).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole result is made.</source>
        <translation>Scrivere in FILE (- per lo standard output, il predefinito); viene sostituito solo quando l’intero risultato è pronto.</translation>
    </message>
    <message>
        <source>Draw what was tracked over the clip&apos;s first frame into FILE.png: each bob&apos;s swing and its number, to check that the right bobs were found in the right order. Written also when fewer bobs are found than --count.</source>
        <translation>Disegnare ciò che è stato seguito sul primo fotogramma del video in FILE.png: l’oscillazione di ogni massa e il suo numero, per controllare che siano state trovate le masse giuste nell’ordine giusto. Scritto anche quando se ne trovano meno di --count.</translation>
    </message>
    <message>
        <source>The clip: MP4, MOV, MKV or WebM, as a phone films.</source>
        <translation>Il video: MP4, MOV, MKV o WebM, come filma un telefono.</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o richiede un nome di file</translation>
    </message>
    <message>
        <source>--overlay needs a file name</source>
        <translation>--overlay richiede un nome di file</translation>
    </message>
    <message>
        <source>no clip given: veltaro-measure [options] VIDEO</source>
        <translation>nessun video indicato: veltaro-measure [opzioni] VIDEO</translation>
    </message>
    <message>
        <source>one clip at a time, not &apos;%1&apos; as well</source>
        <translation>un video alla volta, non anche «%1»</translation>
    </message>
    <message>
        <source>the clip&apos;s name is empty</source>
        <translation>il nome del video è vuoto</translation>
    </message>
    <message>
        <source>%1 %2 would replace the clip</source>
        <translation>%1 %2 sostituirebbe il video</translation>
    </message>
    <message>
        <source>-o and --overlay name the same file</source>
        <translation>-o e --overlay indicano lo stesso file</translation>
    </message>
    <message>
        <source>lower the bob %1</source>
        <translation>abbassare la massa di %1</translation>
    </message>
    <message>
        <source>raise the bob %1</source>
        <translation>alzare la massa di %1</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>lasciarlo</translation>
    </message>
    <message>
        <source>longer by %1</source>
        <translation>più lungo di %1</translation>
    </message>
    <message>
        <source>shorter by %1</source>
        <translation>più corto di %1</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>com’è</translation>
    </message>
    <message>
        <source>%1: see %2</source>
        <translation>%1: vedi %2</translation>
    </message>
    <message>
        <source>one pendulum has no spacing to scale the picture by: its swing is taken as small</source>
        <translation>un solo pendolo non ha un passo con cui scalare l’immagine: la sua oscillazione è presa come piccola</translation>
    </message>
    <message>
        <source>pendulum %1 was hidden for %2 s of the clip; it is measured from the rest</source>
        <translation>il pendolo %1 è rimasto nascosto per %2 s del video; si misura dal resto</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>index</source>
        <translation>n.</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>periodo (s)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>modifica</translation>
    </message>
    <message>
        <source>%1: reading, %2 s of %3 s</source>
        <translation>%1: lettura, %2 s di %3 s</translation>
    </message>
    <message>
        <source>%1: reading, %2 s</source>
        <translation>%1: lettura, %2 s</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too narrow to hold a row</source>
        <translation>%1 ha fotogrammi di %2 x %3 pixel, troppo stretti per contenere una fila</translation>
    </message>
    <message>
        <source>the frames of %1 carry times that go backwards or stand still, so its swings cannot be timed</source>
        <translation>i fotogrammi di %1 hanno tempi che vanno all’indietro o restano fermi, quindi le sue oscillazioni non si possono cronometrare</translation>
    </message>
    <message>
        <source>%1 is a stream with no end in sight: it is measured over its first %2 s</source>
        <translation>%1 è un flusso senza fine in vista: viene misurato sui suoi primi %2 s</translation>
    </message>
    <message>
        <source>%1 holds no more video in the %2 MB after its last frame: it is measured to there</source>
        <translation>%1 non contiene altro video nei %2 MB dopo l’ultimo fotogramma: viene misurato fin lì</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too large to measure in bounded memory: scale it down first, as ffmpeg -vf scale=1920:-2 does</source>
        <translation>%1 ha fotogrammi di %2 x %3 pixel, troppo grandi per misurarli con memoria limitata: riducilo prima, come fa ffmpeg -vf scale=1920:-2</translation>
    </message>
    <message>
        <source>%1 cannot be read past %2 s (%3): it is measured to there</source>
        <translation>%1 non si può leggere oltre %2 s (%3): viene misurato fin lì</translation>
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
        <translation>Questo campo contiene al massimo %1 caratteri; il resto è stato tralasciato.</translation>
    </message>
</context>
<context>
    <name>RenderText</name>
    <message>
        <source>cannot start a thread: </source>
        <translation>impossibile avviare un thread: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot write the picture: it could not be encoded</source>
        <translation>impossibile scrivere l’immagine: non è stato possibile codificarla</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>cannot write %1: the picture could not be encoded</source>
        <translation>impossibile scrivere %1: non è stato possibile codificare l’immagine</translation>
    </message>
    <message>
        <source>-o - writes a PNG: give -o FILE, or send it to a pipe</source>
        <translation>-o - scrive un PNG: indica -o FILE, o mandalo in una pipe</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>--error must be I:MM, a pendulum from 1 to %1 and millimetres from -50 to 50, such as 3:-1.5, not &apos;%2&apos;</source>
        <translation>--error deve essere I:MM, un pendolo da 1 a %1 e millimetri da -50 a 50, come 3:-1.5, non «%2»</translation>
    </message>
    <message>
        <source>--error gives pendulum %1 more than once</source>
        <translation>--error indica il pendolo %1 più di una volta</translation>
    </message>
    <message>
        <source>--swing must be degrees from 1 to 60, such as 12, not &apos;%1&apos;</source>
        <translation>--swing deve essere in gradi da 1 a 60, come 12, non «%1»</translation>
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
        <translation>Esegue il rendering di una simulazione dell’onda di pendoli, fotogramma per fotogramma
come la disegna la finestra, in un video o in file immagine a 50 fotogrammi al secondo
(vedi --fps). L’estensione di -o sceglie il formato:

.mkv   H.264 su RGB, senza perdita: ogni pixel esattamente quello della finestra
.mp4   H.264 (yuv420p), per presentazioni e browser
.webm  VP9
.gif   una GIF animata con i colori esatti del disegno
.png   il fotogramma a --from; oppure, con un numero nel nome (frame-%05d.png),
       un’immagine per fotogramma, numerata dal suo indice</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 20 (default 15).</source>
        <translation>Pendoli, da 1 a 20 (predefinito 15).</translation>
    </message>
    <message>
        <source>Swings per minute of the longest, 1 to 60 (default 51).</source>
        <translation>Oscillazioni al minuto del più lungo, da 1 a 60 (predefinito 51).</translation>
    </message>
    <message>
        <source>0.01 s of model time a frame, as the window&apos;s half speed (24 000 frames); otherwise 0.02 s (12 000 frames).</source>
        <translation>0.01 s di tempo del modello a fotogramma, come la metà velocità della finestra (24 000 fotogrammi); altrimenti 0.02 s (12 000 fotogrammi).</translation>
    </message>
    <message>
        <source>First frame&apos;s model time in seconds, on the frame grid (default 0), or a moment of interest: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; or &quot;four groups&quot;, the first of them.</source>
        <translation>Tempo del modello del primo fotogramma in secondi, sulla griglia dei fotogrammi (predefinito 0), o un momento notevole: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; o &quot;four groups&quot;, il primo di essi.</translation>
    </message>
    <message>
        <source>Last frame&apos;s model time in seconds, included (default the run&apos;s last frame, 239.98; 239.99 at half speed), or a moment&apos;s name: the first such moment after --from.</source>
        <translation>Tempo del modello dell’ultimo fotogramma in secondi, incluso (predefinito l’ultimo fotogramma, 239.98; 239.99 a metà velocità), o il nome di un momento: il primo tale momento dopo --from.</translation>
    </message>
    <message>
        <source>Device pixels per pixel, 1 to 4, as on a high-density screen (473K x 315K; default 1).</source>
        <translation>Pixel del dispositivo per pixel, da 1 a 4, come su uno schermo ad alta densità (473K x 315K; predefinito 1).</translation>
    </message>
    <message>
        <source>The file to write; its extension picks the format.</source>
        <translation>Il file da scrivere; la sua estensione sceglie il formato.</translation>
    </message>
    <message>
        <source>Frames per second of video, 1 to 60 (default 50; 25 for a GIF, at most 50). Each frame is the speed over N of model time, and --from and --to lie on that grid.</source>
        <translation>Fotogrammi al secondo di video, da 1 a 60 (predefinito 50; 25 per una GIF, al massimo 50). Ogni fotogramma vale la velocità diviso N di tempo del modello, e --from e --to stanno su quella griglia.</translation>
    </message>
    <message>
        <source>end (end on, as the window shows it), top (from above the beam, where the waves read at a glance) or both side by side (default end).</source>
        <translation>end (d’infilata, come la mostra la finestra), top (dall’alto sopra la trave, dove le onde si leggono a colpo d’occhio) o both affiancate (predefinito end).</translation>
    </message>
    <message>
        <source>time (the window&apos;s label), seconds (the label with its unit, &quot;30.7 s&quot;) or none (default time).</source>
        <translation>time (l’etichetta della finestra), seconds (l’etichetta con l’unità, &quot;30.7 s&quot;) o none (predefinito time).</translation>
    </message>
    <message>
        <source>The frame&apos;s size in pixels, WIDTHxHEIGHT from 16x16 to 3840x2160 (even for .mp4 and .webm), such as 1920x1080: the drawing at that size, crisp, as large as its aspect allows and centred. Not with --scale.</source>
        <translation>Dimensione del fotogramma in pixel, LARGHEZZAxALTEZZA da 16x16 a 3840x2160 (pari per .mp4 e .webm), come 1920x1080: il disegno a quella dimensione, nitido, grande quanto consentono le proporzioni e centrato. Non con --scale.</translation>
    </message>
    <message>
        <source>A line of text across the top of every frame, in the label&apos;s colour.</source>
        <translation>Una riga di testo in cima a ogni fotogramma, nel colore dell’etichetta.</translation>
    </message>
    <message>
        <source>draft (fast), good or best (smaller files for the same quality, slower) for .mp4 and .webm (default good).</source>
        <translation>draft (veloce), good o best (file più piccoli a pari qualità, più lento) per .mp4 e .webm (predefinito good).</translation>
    </message>
    <message>
        <source>The swing keeps its starting amplitude instead of dying away, so that one whole cycle (--to 59.98) loops seamlessly.</source>
        <translation>L’oscillazione mantiene l’ampiezza iniziale invece di smorzarsi, così che un ciclo intero (--to 59.98) si ripete senza stacchi.</translation>
    </message>
    <message>
        <source>The angle the bobs start from, either side of the vertical, 1 to 60 degrees (default 30, as in the window).</source>
        <translation>L’angolo da cui partono le masse, da una parte e dall’altra della verticale, da 1 a 60 gradi (predefinito 30, come nella finestra).</translation>
    </message>
    <message>
        <source>A sound track: each pendulum chimes as its bob passes the middle, pitched by its place in the row and as loud as its swing (AAC in .mp4, Opus in .webm, FLAC in .mkv).</source>
        <translation>Una traccia audio: ogni pendolo suona quando la sua massa passa per il centro, intonato secondo il posto nella fila e forte quanto la sua oscillazione (AAC in .mp4, Opus in .webm, FLAC in .mkv).</translation>
    </message>
    <message>
        <source>Draws the row as a build whose pendulum I (1 the longest) is MM millimetres longer than designed (negative: shorter), -50 to 50; once for each such pendulum. To test a measurement, or to show a class what a millimetre does.</source>
        <translation>Disegna la fila come una costruzione il cui pendolo I (1 il più lungo) è MM millimetri più lungo del previsto (negativo: più corto), da -50 a 50; una volta per ogni pendolo così. Per provare una misura, o mostrare a una classe che cosa fa un millimetro.</translation>
    </message>
    <message>
        <source>The most memory the render may take, such as 800M or 4G (powers of 1024); by default half of what the machine, or the control group it runs in, has free when it starts. More lets more parts be encoded side by side.</source>
        <translation>La memoria massima che il rendering può prendere, come 800M o 4G (potenze di 1024); se manca, la metà di quella che la macchina, o il suo gruppo di controllo, ha libera all’avvio. Di più permette di codificare più parti in parallelo.</translation>
    </message>
    <message>
        <source>No progress line.</source>
        <translation>Nessuna riga di avanzamento.</translation>
    </message>
    <message>
        <source>--memory must be a size such as 800M or 4G, not &apos;%1&apos;</source>
        <translation>--memory deve essere una dimensione come 800M o 4G, non «%1»</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, from 16x16 to 3840x2160</source>
        <translation>--size deve essere LARGHEZZAxALTEZZA, da 16x16 a 3840x2160</translation>
    </message>
    <message>
        <source>--size and --scale cannot both be given</source>
        <translation>--size e --scale non possono essere dati entrambi</translation>
    </message>
    <message>
        <source>--title must not be empty</source>
        <translation>--title non deve essere vuoto</translation>
    </message>
    <message>
        <source>a multiple of %1 s from 0 to %2</source>
        <translation>un multiplo di %1 s da 0 a %2</translation>
    </message>
    <message>
        <source>a multiple of 1/%1 s from 0 to below 240</source>
        <translation>un multiplo di 1/%1 s da 0 a meno di 240</translation>
    </message>
    <message>
        <source>, or a moment: in line, two rows, three groups or four groups (--to: the first after --from)</source>
        <translation>, o un momento: in line, two rows, three groups o four groups (--to: il primo dopo --from)</translation>
    </message>
    <message>
        <source>--from must be a model time on the frame grid: </source>
        <translation>--from deve essere un tempo del modello sulla griglia dei fotogrammi: </translation>
    </message>
    <message>
        <source>--to must be a model time on the frame grid: </source>
        <translation>--to deve essere un tempo del modello sulla griglia dei fotogrammi: </translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 viene dopo --to %2</translation>
    </message>
    <message>
        <source>-o FILE is required</source>
        <translation>-o FILE è obbligatorio</translation>
    </message>
    <message>
        <source>standard output takes one .png frame, the one at --from; a video or a sequence needs -o FILE</source>
        <translation>lo standard output accetta un fotogramma .png, quello a --from; un video o una sequenza richiede -o FILE</translation>
    </message>
    <message>
        <source>-o %1: the name must end in .mkv, .mp4, .webm, .gif or .png</source>
        <translation>-o %1: il nome deve finire in .mkv, .mp4, .webm, .gif o .png</translation>
    </message>
    <message>
        <source>a single .png holds the frame at --from; put a number field in its name (frame-%05d.png) for a range</source>
        <translation>un solo .png contiene il fotogramma a --from; metti un campo numerico nel nome (frame-%05d.png) per un intervallo</translation>
    </message>
    <message>
        <source>--sound is for .mp4, .webm and .mkv: a .%1 has no sound</source>
        <translation>--sound è per .mp4, .webm e .mkv: un .%1 non ha suono</translation>
    </message>
    <message>
        <source>--quality is for .mp4 and .webm: a .%1 is made one way only</source>
        <translation>--quality è per .mp4 e .webm: un .%1 si fa in un solo modo</translation>
    </message>
    <message>
        <source>--fps %1: a .gif shows at most %2 frames a second</source>
        <translation>--fps %1: una .gif mostra al massimo %2 fotogrammi al secondo</translation>
    </message>
    <message>
        <source>--size %1: .mp4 and .webm need an even width and height</source>
        <translation>--size %1: .mp4 e .webm richiedono larghezza e altezza pari</translation>
    </message>
    <message>
        <source>--memory %1 is too little for %2, which needs at least %3</source>
        <translation>--memory %1 è troppo poco per %2, che richiede almeno %3</translation>
    </message>
    <message>
        <source>%1 of memory (half of what is free now, or a quarter of ulimit -v) is too little for %2, which needs at least %3: free some, or give --memory %3</source>
        <translation>%1 di memoria (la metà di quella libera ora, o un quarto di ulimit -v) è troppo poco per %2, che richiede almeno %3: liberane un po’, o indica --memory %3</translation>
    </message>
    <message>
        <source>%1 of %2 frames, %3%, %4 s</source>
        <translation>%1 di %2 fotogrammi, %3%, %4 s</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, mancano %1 s</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>wrote %1: %2, %3, %4 s, %5x real time</source>
        <translation>scritto %1: %2, %3, %4 s, %5x il tempo reale</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n fotogramma</numerusform>
            <numerusform>%n fotogrammi</numerusform>
        </translation>
    </message>
    <message>
        <source>-o %1: a name may hold one number field, %d or %05d, and only in a .png name; %% stands for a % of its own</source>
        <translation>-o %1: un nome può contenere un campo numerico, %d o %05d, e solo in un nome .png; %% sta per un % vero e proprio</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>What the model shows and where it comes from</source>
        <translation>Che cosa mostra il modello e da dove viene</translation>
    </message>
    <message>
        <source>Pendulum wave drawing</source>
        <translation>Disegno dell’onda di pendoli</translation>
    </message>
    <message>
        <source>The pendulums seen end on, all hanging from one pivot at the top; during a run the model time in seconds is shown at the bottom</source>
        <translation>I pendoli visti d’infilata, tutti appesi a un punto in alto; durante una simulazione, in basso compare il tempo del modello in secondi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>How many pendulums?</source>
        <translation>Quanti pendoli?</translation>
    </message>
    <message>
        <source>A whole number from 1 to 20</source>
        <translation>Un numero intero da 1 a 20</translation>
    </message>
    <message>
        <source>Frequency of longest (Swings/minute)</source>
        <translation>Frequenza del più lungo (oscillazioni/minuto)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 60</source>
        <translation>Un numero intero da 1 a 60</translation>
    </message>
    <message>
        <source>Picture of the physical model</source>
        <translation>Foto del modello reale</translation>
    </message>
    <message>
        <source>Opens a video of the real model in your browser</source>
        <translation>Apre un video del modello reale nel browser</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Velocità normale</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Metà velocità</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing</source>
        <translation>Ogni pendolo suona quando la sua massa passa per il centro dell’oscillazione</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Veltaro home page</source>
        <translation>Sito di Veltaro</translation>
    </message>
    <message>
        <source>Opens the makers&apos; home page in your browser</source>
        <translation>Apre il sito degli autori nel browser</translation>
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
        <translation>%1 – in pausa</translation>
    </message>
    <message>
        <source>%1 – stopped</source>
        <translation>%1 – fermato</translation>
    </message>
    <message>
        <source>%1 – half speed</source>
        <translation>%1 – metà velocità</translation>
    </message>
    <message>
        <source>%1 – quarter speed</source>
        <translation>%1 – un quarto di velocità</translation>
    </message>
    <message>
        <source>%1 – eighth speed</source>
        <translation>%1 – un ottavo di velocità</translation>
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
        <translation>Uso: veltaro [--help] [--version] [--language CODICE]
Mostra in una finestra un modello animato di un’onda di pendoli.

Opzioni:
  -h, --help   mostra questo aiuto ed esce
  --version    mostra la versione ed esce
  --language CODICE  mostra i testi in quella lingua (de, fr, es, pt_BR, it, pl, tr, ar);
               se manca, quella del desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
Ogni altro argomento è lasciato a Qt (per esempio -platform) o ignorato.

Tasti nella finestra:
  Tab          passa per la descrizione, Avvia, i due campi numerici, la velocità e Suono
  Spazio       sul pulsante avvia una simulazione e, premuto di nuovo, la ferma
  Su, Giù      scelgono la velocità
  Pausa        mette in pausa e riprende una simulazione da qualsiasi comando (come un tasto
               multimediale play/pausa); il menu contestuale del disegno avanza passo passo,
               salta (mettendo prima in pausa) e trova i momenti in cui la fila forma da uno
               a quattro gruppi
  M            suono sì o no (come la casella Suono): ogni massa suona quando passa per il
               centro, tramite il server audio del desktop (PipeWire o PulseAudio)
  F11          solo il disegno, a schermo intero (come un doppio clic su di esso)

Tasti a schermo intero:
  Spazio       pausa o riprendi; fermato, prosegui; prima di ogni simulazione, avviane una
  Destra, Sinistra  un fotogramma avanti o indietro; con Maiusc, un secondo
  Pag giù, Pag su  il momento successivo o precedente (il telecomando di chi presenta)
  Home         torna a 0 s
  S            Avvia o Ferma
  H, Maiusc+H  più lento o più veloce: normale, metà, un quarto, un ottavo
  L            un’oscillazione che continua, o una che si smorza
  K            colori chiari per una stanza luminosa, o quelli scuri
  B            la barra e il suo ciclo sempre, o quando si muove il mouse
  C            un colore per ogni massa, l’onda dall’alto, frecce nei momenti
  V            d’infilata, dall’alto, o entrambe
  M            suono sì o no
  F1, ?        questi tasti;  F11, Esc  torna alla finestra

Il manuale: man veltaro. Accanto: veltaro-lengths (una scheda di costruzione per un modello
reale) e veltaro-render (una simulazione in video o in immagini).
</translation>
    </message>
</context>
<context>
    <name>veltaro::app::CycleBar</name>
    <message>
        <source>in line</source>
        <translation>allineati</translation>
    </message>
    <message>
        <source>2 rows</source>
        <translation>2 file</translation>
    </message>
    <message>
        <source>Time in the cycle</source>
        <translation>Tempo nel ciclo</translation>
    </message>
    <message>
        <source>One cycle, its moments marked: in line, four groups, three, two rows, three, four (Page Down, Page Up)</source>
        <translation>Un ciclo con i suoi momenti segnati: allineati, quattro gruppi, tre, due file, tre, quattro (Pag giù, Pag su)</translation>
    </message>
    <message>
        <source>cycle %1, %2 s</source>
        <translation>ciclo %1, %2 s</translation>
    </message>
    <message>
        <source>cycle %1 of %2, %3 s</source>
        <translation>ciclo %1 di %2, %3 s</translation>
    </message>
</context>
<context>
    <name>veltaro::app::PresenterView</name>
    <message>
        <source>Space pause · Right, Left a frame · Page Down, Up the moments · S start or stop · H speed · V view · F1 all keys · Esc back</source>
        <translation>Spazio pausa · Destra, Sinistra un fotogramma · Pag giù, su i momenti · S avvia o ferma · H velocità · V vista · F1 tutti i tasti · Esc indietro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;, a click</source>
        <translation>&lt;b&gt;Spazio&lt;/b&gt;, un clic</translation>
    </message>
    <message>
        <source>pause or resume; stopped, go on</source>
        <translation>pausa o riprendi; fermato, prosegui</translation>
    </message>
    <message>
        <source>&lt;b&gt;Right&lt;/b&gt; / &lt;b&gt;Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destra&lt;/b&gt; / &lt;b&gt;Sinistra&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one frame on or back</source>
        <translation>un fotogramma avanti o indietro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift+Right&lt;/b&gt; / &lt;b&gt;Shift+Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Maiusc+Destra&lt;/b&gt; / &lt;b&gt;Maiusc+Sinistra&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one second on or back</source>
        <translation>un secondo avanti o indietro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pag giù&lt;/b&gt; / &lt;b&gt;Pag su&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the next or previous moment</source>
        <translation>il momento successivo o precedente</translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt;</source>
        <translation>&lt;b&gt;Home&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to 0 s</source>
        <translation>torna a 0 s</translation>
    </message>
    <message>
        <source>Start or Stop</source>
        <translation>Avvia o Ferma</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Maiusc+H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>slower or faster: full, half, a quarter, an eighth of the speed</source>
        <translation>più lento o più veloce: velocità normale, metà, un quarto, un ottavo</translation>
    </message>
    <message>
        <source>a steady swing that goes on, or one that dies away</source>
        <translation>un’oscillazione che continua, o una che si smorza</translation>
    </message>
    <message>
        <source>light colours for a bright room, or the dark ones</source>
        <translation>colori chiari per una stanza luminosa, o quelli scuri</translation>
    </message>
    <message>
        <source>the bar and its cycle always, or as the mouse moves</source>
        <translation>la barra e il suo ciclo sempre, o quando si muove il mouse</translation>
    </message>
    <message>
        <source>a colour for each bob, the wave from above, arrows at the moments</source>
        <translation>un colore per ogni massa, l’onda dall’alto, frecce nei momenti</translation>
    </message>
    <message>
        <source>end on, from above, or both</source>
        <translation>d’infilata, dall’alto, o entrambe</translation>
    </message>
    <message>
        <source>sound on or off: each bob chimes as it passes the middle</source>
        <translation>suono sì o no: ogni massa suona quando passa per il centro</translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt;</source>
        <translation>&lt;b&gt;F1&lt;/b&gt; o &lt;b&gt;?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>these keys</source>
        <translation>questi tasti</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt; or &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt; o &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>torna alla finestra</translation>
    </message>
    <message>
        <source>View: end on</source>
        <translation>Vista: d’infilata</translation>
    </message>
    <message>
        <source>View: from above</source>
        <translation>Vista: dall’alto</translation>
    </message>
    <message>
        <source>View: both</source>
        <translation>Vista: entrambe</translation>
    </message>
    <message>
        <source>Speed: full</source>
        <translation>Velocità: normale</translation>
    </message>
    <message>
        <source>Speed: half</source>
        <translation>Velocità: metà</translation>
    </message>
    <message>
        <source>Speed: quarter</source>
        <translation>Velocità: un quarto</translation>
    </message>
    <message>
        <source>Speed: eighth</source>
        <translation>Velocità: un ottavo</translation>
    </message>
    <message>
        <source>Pendulum wave, full screen</source>
        <translation>Onda di pendoli, schermo intero</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause or resume (Space)</source>
        <translation>Pausa o riprendi (Spazio)</translation>
    </message>
    <message>
        <source>Slower: full, half, a quarter, an eighth (H; faster: Shift+H)</source>
        <translation>Più lento: normale, metà, un quarto, un ottavo (H; più veloce: Maiusc+H)</translation>
    </message>
    <message>
        <source>End on, from above, or both (V)</source>
        <translation>D’infilata, dall’alto, o entrambe (V)</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Suono: no</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Back to the window (Esc)</source>
        <translation>Torna alla finestra (Esc)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Suono: sì</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>end on</source>
        <translation>d’infilata</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>dall’alto</translation>
    </message>
    <message>
        <source>Start a run (Space or S)</source>
        <translation>Avvia una simulazione (Spazio o S)</translation>
    </message>
    <message>
        <source>Chimes as each bob passes the middle (M)</source>
        <translation>Un suono quando ogni massa passa per il centro (M)</translation>
    </message>
    <message>
        <source>no run yet</source>
        <translation>nessuna simulazione</translation>
    </message>
    <message>
        <source>running</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>fermato</translation>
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
        <translation>Già a piena velocità</translation>
    </message>
    <message>
        <source>Already at an eighth of the speed</source>
        <translation>Già a un ottavo della velocità</translation>
    </message>
</context>
<context>
    <name>veltaro::app::RunSound</name>
    <message>
        <source>Looking for the desktop&apos;s sound server…</source>
        <translation>Ricerca del server audio del desktop…</translation>
    </message>
    <message>
        <source>No sound: %1. Sound needs the desktop&apos;s sound server (PipeWire or PulseAudio).</source>
        <translation>Nessun suono: %1. Il suono richiede il server audio del desktop (PipeWire o PulseAudio).</translation>
    </message>
</context>
<context>
    <name>veltaro::app::SoundServer</name>
    <message>
        <source>no sound server answered (%1)</source>
        <translation>nessun server audio ha risposto (%1)</translation>
    </message>
    <message>
        <source>the sound library could not start</source>
        <translation>la libreria audio non è potuta partire</translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation>il server audio non c’è più</translation>
    </message>
</context>
<context>
    <name>veltaro::app::TForm1</name>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Go to a time</source>
        <translation>Vai a un istante</translation>
    </message>
    <message>
        <source>Model time, in seconds:</source>
        <translation>Tempo del modello, in secondi:</translation>
    </message>
    <message>
        <source>Pause or resume the run (the Pause key)</source>
        <translation>Metti in pausa o riprendi la simulazione (tasto Pausa)</translation>
    </message>
    <message>
        <source>Forward one frame</source>
        <translation>Un fotogramma avanti</translation>
    </message>
    <message>
        <source>Back one frame</source>
        <translation>Un fotogramma indietro</translation>
    </message>
    <message>
        <source>Forward one second</source>
        <translation>Un secondo avanti</translation>
    </message>
    <message>
        <source>Back one second</source>
        <translation>Un secondo indietro</translation>
    </message>
    <message>
        <source>To the next moment</source>
        <translation>Al momento successivo</translation>
    </message>
    <message>
        <source>To the previous moment</source>
        <translation>Al momento precedente</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>All’inizio</translation>
    </message>
    <message>
        <source>Go to a time…</source>
        <translation>Vai a un istante…</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>Steady swing</source>
        <translation>Oscillazione costante</translation>
    </message>
    <message>
        <source>Colours for a bright room</source>
        <translation>Colori per una stanza luminosa</translation>
    </message>
    <message>
        <source>Follow each pendulum</source>
        <translation>Segui ogni pendolo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing (M)</source>
        <translation>Ogni pendolo suona quando la sua massa passa per il centro dell’oscillazione (M)</translation>
    </message>
</context>
<context>
    <name>veltaro::languages</name>
    <message>
        <source>no translation into &quot;%1&quot;; the texts stay in English</source>
        <translation>nessuna traduzione in «%1»; i testi restano in inglese</translation>
    </message>
</context>
<context>
    <name>veltaro::model</name>
    <message>
        <source>Number of pendulms must be between 1 and 20</source>
        <translation>Il numero di pendoli deve essere compreso tra 1 e 20</translation>
    </message>
    <message>
        <source>Frequency of longest pendulum must be integer between 1 and 60 beats per minute</source>
        <translation>La frequenza del pendolo più lungo deve essere un intero tra 1 e 60 oscillazioni al minuto</translation>
    </message>
    <message>
        <source>in line</source>
        <translation>allineati</translation>
    </message>
    <message>
        <source>two rows</source>
        <translation>due file</translation>
    </message>
    <message>
        <source>three groups</source>
        <translation>tre gruppi</translation>
    </message>
    <message>
        <source>four groups</source>
        <translation>quattro gruppi</translation>
    </message>
    <message>
        <source>two of them swing past each other</source>
        <translation>due di essi si incrociano</translation>
    </message>
    <message>
        <source>two of them pass the middle together, one each way</source>
        <translation>due di essi passano insieme per il centro, in versi opposti</translation>
    </message>
</context>
</TS>
