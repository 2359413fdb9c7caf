<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Hier sehen Sie das Modell einer Reihe einfacher Pendel unterschiedlicher Länge, in Richtung der Reihe betrachtet: Die Reihe der Aufhängepunkte steht senkrecht zum Betrachter, und die Pendel schwingen parallel zu ihm. Es beruht auf einem realen Modell, das auf einer Website der Harvard University gezeigt wird. Ein Video des echten Modells gibt es unter %1 – klicken Sie dazu auf das Bild unten rechts.</translation>
    </message>
    <message>
        <source>The lengths of the pendulums are such that each one 
has a frequency that is 1 swing per minute faster 
than the longer one in front of it (and one swing per
minute slower than the shorter one behind it).  The
result is some surprising optical effects as the 
penduliums move in and out of phase with each 
other.</source>
        <translation>Die Pendellängen sind so gewählt, dass jedes Pendel pro Minute eine Schwingung mehr ausführt als das längere vor ihm (und eine weniger als das kürzere hinter ihm). So entstehen überraschende optische Effekte, während die Pendel abwechselnd aus der Phase und wieder in Phase geraten.</translation>
    </message>
    <message>
        <source>The effect is more dramatic when viewing the video 
of real model , but it was an interesting programming 
exercise to reproduce and verify the effect.</source>
        <translation>Im Video des echten Modells wirkt der Effekt noch eindrucksvoller, aber ihn nachzubilden und zu überprüfen war eine reizvolle Programmieraufgabe.</translation>
    </message>
    <message>
        <source>Here, you can vary the number of pendulums from 1 
to 20 and the frequency of the longest one from 1 to 
60 beats per minute.  The initial default parameters 
match the real-world version in the video. </source>
        <translation>Hier können Sie die Zahl der Pendel von 1 bis 20 und die Frequenz des längsten von 1 bis 60 Schwingungen pro Minute wählen. Die Anfangswerte entsprechen dem echten Modell im Video.</translation>
    </message>
    <message>
        <source>Veltaro — pendulum wave model — %1</source>
        <translation>Veltaro — Modell einer Pendelwelle — %1</translation>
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
        <translation>Dieses Feld fasst höchstens %1 Zeichen; der Rest wurde weggelassen.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Controls</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>What the model shows and where it comes from</source>
        <translation>Was das Modell zeigt und woher es stammt</translation>
    </message>
    <message>
        <source>Pendulum wave drawing</source>
        <translation>Zeichnung der Pendelwelle</translation>
    </message>
    <message>
        <source>The pendulums seen end on, all hanging from one pivot at the top; during a run the model time in seconds is shown at the bottom</source>
        <translation>Die Pendel in Richtung der Reihe gesehen, alle an einem Aufhängepunkt oben; während eines Laufs steht unten die Modellzeit in Sekunden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>How many pendulums?</source>
        <translation>Wie viele Pendel?</translation>
    </message>
    <message>
        <source>A whole number from 1 to 20</source>
        <translation>Eine ganze Zahl von 1 bis 20</translation>
    </message>
    <message>
        <source>Frequency of longest (Swings/minute)</source>
        <translation>Frequenz des längsten (Schwingungen/Minute)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 60</source>
        <translation>Eine ganze Zahl von 1 bis 60</translation>
    </message>
    <message>
        <source>Picture of the physical model</source>
        <translation>Foto des realen Modells</translation>
    </message>
    <message>
        <source>Opens a video of the real model in your browser</source>
        <translation>Öffnet ein Video des echten Modells im Browser</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Ablaufgeschwindigkeit</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Volle Geschwindigkeit</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Halbe Geschwindigkeit</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing</source>
        <translation>Jedes Pendel erklingt, wenn sein Pendelkörper die Mitte seiner Schwingung durchläuft</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Veltaro home page</source>
        <translation>Veltaro-Website</translation>
    </message>
    <message>
        <source>Opens the makers&apos; home page in your browser</source>
        <translation>Öffnet die Website der Entwickler im Browser</translation>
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
        <translation>%1 – angehalten</translation>
    </message>
    <message>
        <source>%1 – stopped</source>
        <translation>%1 – gestoppt</translation>
    </message>
    <message>
        <source>%1 – half speed</source>
        <translation>%1 – halbe Geschwindigkeit</translation>
    </message>
    <message>
        <source>%1 – quarter speed</source>
        <translation>%1 – Viertelgeschwindigkeit</translation>
    </message>
    <message>
        <source>%1 – eighth speed</source>
        <translation>%1 – Achtelgeschwindigkeit</translation>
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
        <translation>Aufruf: veltaro [--help] [--version] [--language CODE]
Zeigt ein animiertes Modell einer Pendelwelle in einem Fenster.

Optionen:
  -h, --help   diese Hilfe ausgeben und beenden
  --version    die Version ausgeben und beenden
  --language CODE  die Texte in dieser Sprache zeigen (de, fr, es, pt_BR, it, pl, tr, ar);
               ohne die Option in der des Desktops (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
Jedes andere Argument geht an Qt (zum Beispiel -platform) oder wird übergangen.

Tasten im Fenster:
  Tab          wandert durch Beschreibung, Start, die beiden Zahlenfelder, die
               Geschwindigkeit und Ton
  Leertaste    auf der Schaltfläche startet einen Lauf und hält ihn, erneut gedrückt, an
  Hoch, Runter wählen die Geschwindigkeit
  Pause        hält einen Lauf an und setzt ihn fort, aus jedem Bedienelement (ebenso eine
               Medientaste Wiedergabe/Pause); das Kontextmenü der Zeichnung geht schrittweise,
               springt (hält dazu erst an) und findet die Momente, in denen die Reihe eine bis
               vier Gruppen bildet
  M            Ton an oder aus (ebenso das Feld Ton): jeder Pendelkörper erklingt, wenn er die
               Mitte durchläuft, über den Soundserver des Desktops (PipeWire oder PulseAudio)
  F11          die Zeichnung allein im Vollbild (ebenso ein Doppelklick darauf)

Tasten im Vollbild:
  Leertaste    Pause oder weiter; gestoppt: fortsetzen; vor dem ersten Lauf: einen starten
  Pfeil rechts, links  ein Bild vor oder zurück; mit Umschalt eine Sekunde
  Bild ab, Bild auf  der nächste oder vorige Moment (eine Präsentationsfernbedienung)
  Pos1         zurück auf 0 s
  S            Start oder Stopp
  H, Umschalt+H  langsamer oder schneller: voll, halb, ein Viertel, ein Achtel
  L            eine gleichbleibende Schwingung oder eine, die abklingt
  K            helle Farben für einen hellen Raum oder die dunklen
  B            die Leiste mit ihrem Zyklus immer oder nur bei Mausbewegung
  C            eine Farbe je Pendelkörper, die Welle von oben, Pfeile an den Momenten
  V            in Reihenrichtung, von oben oder beides
  M            Ton an oder aus
  F1, ?        diese Tasten;  F11, Esc  zurück zum Fenster

Das Handbuch: man veltaro. Daneben: veltaro-lengths (ein Bauplan für eine echte Pendelwelle)
und veltaro-render (ein Lauf als Video oder Bilder).
</translation>
    </message>
</context>
<context>
    <name>veltaro::app::CycleBar</name>
    <message>
        <source>in line</source>
        <translation>in einer Linie</translation>
    </message>
    <message>
        <source>2 rows</source>
        <translation>2 Reihen</translation>
    </message>
    <message>
        <source>Time in the cycle</source>
        <translation>Zeit im Zyklus</translation>
    </message>
    <message>
        <source>One cycle, its moments marked: in line, four groups, three, two rows, three, four (Page Down, Page Up)</source>
        <translation>Ein Zyklus mit seinen markanten Momenten: in einer Linie, vier Gruppen, drei, zwei Reihen, drei, vier (Bild ab, Bild auf)</translation>
    </message>
    <message>
        <source>cycle %1, %2 s</source>
        <translation>Zyklus %1, %2 s</translation>
    </message>
    <message>
        <source>cycle %1 of %2, %3 s</source>
        <translation>Zyklus %1 von %2, %3 s</translation>
    </message>
</context>
<context>
    <name>veltaro::app::PresenterView</name>
    <message>
        <source>Space pause · Right, Left a frame · Page Down, Up the moments · S start or stop · H speed · V view · F1 all keys · Esc back</source>
        <translation>Leertaste Pause · Pfeil rechts, links ein Bild · Bild ab, auf die Momente · S Start oder Stopp · H Tempo · V Ansicht · F1 alle Tasten · Esc zurück</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;, a click</source>
        <translation>&lt;b&gt;Leertaste&lt;/b&gt;, ein Klick</translation>
    </message>
    <message>
        <source>pause or resume; stopped, go on</source>
        <translation>Pause oder weiter; gestoppt: fortsetzen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Right&lt;/b&gt; / &lt;b&gt;Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pfeil rechts&lt;/b&gt; / &lt;b&gt;Pfeil links&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one frame on or back</source>
        <translation>ein Bild vor oder zurück</translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift+Right&lt;/b&gt; / &lt;b&gt;Shift+Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Umschalt+Pfeil rechts&lt;/b&gt; / &lt;b&gt;Umschalt+Pfeil links&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one second on or back</source>
        <translation>eine Sekunde vor oder zurück</translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bild ab&lt;/b&gt; / &lt;b&gt;Bild auf&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the next or previous moment</source>
        <translation>der nächste oder vorige Moment</translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pos1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to 0 s</source>
        <translation>zurück auf 0 s</translation>
    </message>
    <message>
        <source>Start or Stop</source>
        <translation>Start oder Stopp</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Umschalt+H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>slower or faster: full, half, a quarter, an eighth of the speed</source>
        <translation>langsamer oder schneller: volle, halbe, ein Viertel, ein Achtel der Geschwindigkeit</translation>
    </message>
    <message>
        <source>a steady swing that goes on, or one that dies away</source>
        <translation>eine gleichbleibende Schwingung oder eine, die abklingt</translation>
    </message>
    <message>
        <source>light colours for a bright room, or the dark ones</source>
        <translation>helle Farben für einen hellen Raum oder die dunklen</translation>
    </message>
    <message>
        <source>the bar and its cycle always, or as the mouse moves</source>
        <translation>die Leiste mit ihrem Zyklus immer oder nur bei Mausbewegung</translation>
    </message>
    <message>
        <source>a colour for each bob, the wave from above, arrows at the moments</source>
        <translation>eine Farbe je Pendelkörper, die Welle von oben, Pfeile an den Momenten</translation>
    </message>
    <message>
        <source>end on, from above, or both</source>
        <translation>in Reihenrichtung, von oben oder beides</translation>
    </message>
    <message>
        <source>sound on or off: each bob chimes as it passes the middle</source>
        <translation>Ton an oder aus: Jeder Pendelkörper erklingt, wenn er die Mitte durchläuft</translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt;</source>
        <translation>&lt;b&gt;F1&lt;/b&gt; oder &lt;b&gt;?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>these keys</source>
        <translation>diese Tasten</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt; or &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt; oder &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>zurück zum Fenster</translation>
    </message>
    <message>
        <source>View: end on</source>
        <translation>Ansicht: längs</translation>
    </message>
    <message>
        <source>View: from above</source>
        <translation>Ansicht: von oben</translation>
    </message>
    <message>
        <source>View: both</source>
        <translation>Ansicht: beide</translation>
    </message>
    <message>
        <source>Speed: full</source>
        <translation>Tempo: voll</translation>
    </message>
    <message>
        <source>Speed: half</source>
        <translation>Tempo: halb</translation>
    </message>
    <message>
        <source>Speed: quarter</source>
        <translation>Tempo: Viertel</translation>
    </message>
    <message>
        <source>Speed: eighth</source>
        <translation>Tempo: Achtel</translation>
    </message>
    <message>
        <source>Pendulum wave, full screen</source>
        <translation>Pendelwelle, Vollbild</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause or resume (Space)</source>
        <translation>Pause oder weiter (Leertaste)</translation>
    </message>
    <message>
        <source>Slower: full, half, a quarter, an eighth (H; faster: Shift+H)</source>
        <translation>Langsamer: voll, halb, ein Viertel, ein Achtel (H; schneller: Umschalt+H)</translation>
    </message>
    <message>
        <source>End on, from above, or both (V)</source>
        <translation>Längs, von oben oder beides (V)</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Ton: aus</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Back to the window (Esc)</source>
        <translation>Zurück zum Fenster (Esc)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Ton: an</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>end on</source>
        <translation>längs</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>von oben</translation>
    </message>
    <message>
        <source>Start a run (Space or S)</source>
        <translation>Einen Lauf starten (Leertaste oder S)</translation>
    </message>
    <message>
        <source>Chimes as each bob passes the middle (M)</source>
        <translation>Ein Klang, wenn ein Pendelkörper die Mitte durchläuft (M)</translation>
    </message>
    <message>
        <source>no run yet</source>
        <translation>noch kein Lauf</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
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
        <translation>Suche den Soundserver des Desktops …</translation>
    </message>
    <message>
        <source>No sound: %1. Sound needs the desktop&apos;s sound server (PipeWire or PulseAudio).</source>
        <translation>Kein Ton: %1. Für den Ton braucht es den Soundserver des Desktops (PipeWire oder PulseAudio).</translation>
    </message>
</context>
<context>
    <name>veltaro::app::SoundServer</name>
    <message>
        <source>no sound server answered (%1)</source>
        <translation>kein Soundserver hat geantwortet (%1)</translation>
    </message>
    <message>
        <source>the sound library could not start</source>
        <translation>die Soundbibliothek konnte nicht starten</translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation>der Soundserver ist nicht mehr da</translation>
    </message>
</context>
<context>
    <name>veltaro::app::TForm1</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Go to a time</source>
        <translation>Zu einer Zeit springen</translation>
    </message>
    <message>
        <source>Model time, in seconds:</source>
        <translation>Modellzeit in Sekunden:</translation>
    </message>
    <message>
        <source>Pause or resume the run (the Pause key)</source>
        <translation>Den Lauf anhalten oder fortsetzen (Pause-Taste)</translation>
    </message>
    <message>
        <source>Forward one frame</source>
        <translation>Ein Bild vor</translation>
    </message>
    <message>
        <source>Back one frame</source>
        <translation>Ein Bild zurück</translation>
    </message>
    <message>
        <source>Forward one second</source>
        <translation>Eine Sekunde vor</translation>
    </message>
    <message>
        <source>Back one second</source>
        <translation>Eine Sekunde zurück</translation>
    </message>
    <message>
        <source>To the next moment</source>
        <translation>Zum nächsten Moment</translation>
    </message>
    <message>
        <source>To the previous moment</source>
        <translation>Zum vorigen Moment</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Go to a time…</source>
        <translation>Zu einer Zeit springen …</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Steady swing</source>
        <translation>Gleichbleibende Schwingung</translation>
    </message>
    <message>
        <source>Colours for a bright room</source>
        <translation>Farben für einen hellen Raum</translation>
    </message>
    <message>
        <source>Follow each pendulum</source>
        <translation>Jedes Pendel verfolgen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing (M)</source>
        <translation>Jedes Pendel erklingt, wenn sein Pendelkörper die Mitte seiner Schwingung durchläuft (M)</translation>
    </message>
</context>
<context>
    <name>veltaro::languages</name>
    <message>
        <source>no translation into &quot;%1&quot;; the texts stay in English</source>
        <translation>keine Übersetzung für „%1“; die Texte bleiben englisch</translation>
    </message>
</context>
<context>
    <name>veltaro::model</name>
    <message>
        <source>Number of pendulms must be between 1 and 20</source>
        <translation>Die Zahl der Pendel muss zwischen 1 und 20 liegen</translation>
    </message>
    <message>
        <source>Frequency of longest pendulum must be integer between 1 and 60 beats per minute</source>
        <translation>Die Frequenz des längsten Pendels muss eine ganze Zahl zwischen 1 und 60 Schwingungen pro Minute sein</translation>
    </message>
    <message>
        <source>in line</source>
        <translation>in einer Linie</translation>
    </message>
    <message>
        <source>two rows</source>
        <translation>zwei Reihen</translation>
    </message>
    <message>
        <source>three groups</source>
        <translation>drei Gruppen</translation>
    </message>
    <message>
        <source>four groups</source>
        <translation>vier Gruppen</translation>
    </message>
    <message>
        <source>two of them swing past each other</source>
        <translation>zwei davon schwingen aneinander vorbei</translation>
    </message>
    <message>
        <source>two of them pass the middle together, one each way</source>
        <translation>zwei davon durchlaufen zugleich die Mitte, in entgegengesetzter Richtung</translation>
    </message>
</context>
</TS>
