<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Ecco il modello di una fila di pendoli semplici di lunghezze diverse, visti «di fronte»: la fila dei punti di sospensione è perpendicolare all’osservatore e i pendoli oscillano parallelamente a lui. Si basa su un modello reale pubblicato su un sito dell’Università di Harvard. Un video del modello reale è disponibile su %1: basta fare clic sull’immagine in basso a destra.</translation>
    </message>
    <message>
        <source>The lengths of the pendulums are such that each one 
has a frequency that is 1 swing per minute faster 
than the longer one in front of it (and one swing per
minute slower than the shorter one behind it).  The
result is some surprising optical effects as the 
penduliums move in and out of phase with each 
other.</source>
        <translation>Le lunghezze dei pendoli sono tali che ciascuno compie un’oscillazione al minuto in più del pendolo più lungo che ha davanti (e una in meno di quello più corto che ha dietro). Ne nascono sorprendenti effetti ottici, man mano che i pendoli entrano e escono di fase tra loro.</translation>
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
        <translation>I pendoli visti di fronte, tutti appesi a un punto in alto; durante una simulazione, in basso compare il tempo del modello in secondi</translation>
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
  V            di fronte, dall’alto, o entrambe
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
        <translation>di fronte, dall’alto, o entrambe</translation>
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
        <translation>Vista: di fronte</translation>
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
        <translation>Di fronte, dall’alto, o entrambe (V)</translation>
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
        <translation>di fronte</translation>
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
