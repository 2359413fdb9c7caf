<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see --help</source>
        <translation>unbekannte Option „%1“; siehe --help</translation>
    </message>
    <message>
        <source>%1 needs a value; see --help</source>
        <translation>%1 braucht einen Wert; siehe --help</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; options start with --</source>
        <translation>unerwartetes Argument „%1“; Optionen beginnen mit --</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <translation>--%1 muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>es gibt keinen Ordner %1</translation>
    </message>
    <message>
        <source>it leads through a link another user made in a shared folder</source>
        <translation>der Weg führt über einen Link, den ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>konnte nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>Shows the texts in that language: de, fr, es, pt_BR, it, pl, tr or ar (default: the desktop&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; English where none is).</source>
        <translation>Zeigt die Texte in dieser Sprache: de, fr, es, pt_BR, it, pl, tr oder ar (Vorgabe: die des Desktops, aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG; Englisch, wo keine passt).</translation>
    </message>
    <message>
        <source>it leads through a link that %1 can change</source>
        <translation>der Weg führt über einen Link, den %1 ändern kann</translation>
    </message>
    <message>
        <source>it belongs to %1, in a shared folder</source>
        <translation>die Datei gehört %1, in einem gemeinsamen Ordner</translation>
    </message>
    <message>
        <source>it leads into another folder than the first file</source>
        <translation>der Weg führt in einen anderen Ordner als den der ersten Datei</translation>
    </message>
    <message>
        <source>waiting for %1 to be written to</source>
        <translation>warte darauf, dass in %1 geschrieben wird</translation>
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
    <name>LengthsText</name>
    <message>
        <source>--format pdf writes a file: give -o FILE</source>
        <translation>--format pdf schreibt eine Datei: -o DATEI angeben</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>cannot read it: </source>
        <translation>kann sie nicht lesen: </translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>sie hat mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes</source>
        <translation>Zeile %1: länger als %2 Byte</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“</translation>
    </message>
    <message>
        <source>seconds must be a decimal number, such as 11.765, not &quot;%1&quot;</source>
        <translation>die Sekunden müssen eine Dezimalzahl wie 11.765 sein, nicht „%1“</translation>
    </message>
    <message>
        <source>seconds must be above 0, not %1</source>
        <translation>die Sekunden müssen über 0 liegen, nicht %1</translation>
    </message>
    <message>
        <source>seconds must be at most %1, not %2</source>
        <translation>die Sekunden dürfen höchstens %1 sein, nicht %2</translation>
    </message>
    <message>
        <source>--tune %1, line %2: </source>
        <translation>--tune %1, Zeile %2: </translation>
    </message>
    <message>
        <source>expected index,swings,seconds, such as 1,10,11.765</source>
        <translation>erwartet wird index,swings,seconds, etwa 1,10,11.765</translation>
    </message>
    <message>
        <source>pendulum %1 is timed twice</source>
        <translation>Pendel %1 ist zweimal gestoppt</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % slower than pendulum %5&apos;s %6 s</source>
        <translation>%1 Schwingungen in %2 s sind %3 s je Schwingung, %4 % langsamer als die %6 s von Pendel %5</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % faster than pendulum %5&apos;s %6 s</source>
        <translation>%1 Schwingungen in %2 s sind %3 s je Schwingung, %4 % schneller als die %6 s von Pendel %5</translation>
    </message>
    <message>
        <source>: a miscount? %1 swings would fit</source>
        <translation>: verzählt? %1 Schwingungen würden passen</translation>
    </message>
    <message>
        <source>: check the timing and the pendulum&apos;s number</source>
        <translation>: Zeitmessung und Pendelnummer prüfen</translation>
    </message>
    <message>
        <source>--tune %1: no timings in it</source>
        <translation>--tune %1: keine Zeitmessungen darin</translation>
    </message>
    <message>
        <source>of grams above 0 and at most 100000</source>
        <translation>in Gramm über 0 und höchstens 100000</translation>
    </message>
    <message>
        <source>--ball-material and --ball-mass cannot be used together</source>
        <translation>--ball-material und --ball-mass gehen nicht zusammen</translation>
    </message>
    <message>
        <source>--ball-material needs --bob-diameter, or give --ball-mass</source>
        <translation>--ball-material braucht --bob-diameter, oder --ball-mass angeben</translation>
    </message>
    <message>
        <source>--string-diameter needs --ball-material or --ball-mass</source>
        <translation>--string-diameter braucht --ball-material oder --ball-mass</translation>
    </message>
    <message>
        <source>--%1 is for --string-diameter</source>
        <translation>--%1 gehört zu --string-diameter</translation>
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
        <translation>Gibt die Längen für den Bau einer echten Pendelwelle aus: eine Zeile je Pendel, 1 das
längste, jedes mit einer Schwingung mehr je Zyklus als das vorige.

10 Schw.   die Zeit für zehn Schwingungen, hin und zurück, zum Prüfen mit der Stoppuhr
Länge      senkrechter Abstand von der Aufhängelinie zur Mitte des Pendelkörpers
Faden      jeder Faden des V, vom Balken bis zur Stelle, an der er an der Kugel hängt
Toleranz   wie weit eine Länge (und ein Faden) nach oben oder unten abweichen darf, bevor
           das Pendel in einem Zyklus um --drift Grad seiner Schwingung abdriftet
Ort        der Ort des Aufhängepunkts längs des Balkens, ab dem von Pendel 1

Eine Kugel an biegsamen Fäden ist dort gelenkig, wo sie befestigt sind: Kugel und Fäden
schwingen als zwei gekoppelte Körper, mit der Periode der langsameren ihrer beiden
Schwingungsformen (--rigid für eine Kugel an steifen Fäden).

Eine Schwingung aus --release Grad dauert länger als eine kleine; die Längen gleichen das
beim Auslenkwinkel aus. Die Schwingung eines echten Pendels klingt ab, also ist dies die
Korrektur beim Loslassen: --release auf 0 lassen für Längen, die für kleine Schwingungen
exakt sind.</translation>
    </message>
    <message>
        <source>Beam beyond the end holes, at each end, 0 to 1000 mm (default 30 mm, or 1 in with --units in).</source>
        <translation>Balken über die äußeren Löcher hinaus, an jedem Ende, 0 bis 1000 mm (Vorgabe 30 mm, oder 1 in mit --units in).</translation>
    </message>
    <message>
        <source>Added to each string to cut, for its knots, 0 to 1000 mm (default 50 mm, or 2 in with --units in).</source>
        <translation>Zu jedem zu schneidenden Faden für die Knoten hinzugerechnet, 0 bis 1000 mm (Vorgabe 50 mm, oder 2 in mit --units in).</translation>
    </message>
    <message>
        <source>The strings&apos; diameter, above 0 and at most 10 mm: estimates how far the ball stretches them and what their own mass does, which the lengths leave out; needs --ball-material or --ball-mass.</source>
        <translation>Durchmesser der Fäden, über 0 und höchstens 10 mm: schätzt ab, wie weit die Kugel sie dehnt und was ihre eigene Masse bewirkt, was die Längen außer Acht lassen; braucht --ball-material oder --ball-mass.</translation>
    </message>
    <message>
        <source>With --string-diameter: nylon, polyester, dyneema or steel (default nylon).</source>
        <translation>Mit --string-diameter: nylon, polyester, dyneema oder steel (Vorgabe nylon).</translation>
    </message>
    <message>
        <source>With --string-diameter: steel, brass, glass, wood or plastic, for the ball&apos;s mass from its diameter.</source>
        <translation>Mit --string-diameter: steel, brass, glass, wood oder plastic, für die Masse der Kugel aus ihrem Durchmesser.</translation>
    </message>
    <message>
        <source>With --string-diameter: the ball&apos;s mass in grams, above 0 and at most 100000, instead of --ball-material.</source>
        <translation>Mit --string-diameter: die Masse der Kugel in Gramm, über 0 und höchstens 100000, statt --ball-material.</translation>
    </message>
    <message>
        <source>Timings of the build as CSV lines index,swings,seconds (a header line allowed; - for standard input): prints, for each pendulum timed, the change to make and its drift now and after.</source>
        <translation>Zeitmessungen am Bau als CSV-Zeilen index,swings,seconds (eine Kopfzeile ist erlaubt; - für die Standardeingabe): gibt für jedes gestoppte Pendel die nötige Änderung und seine Drift jetzt und danach aus.</translation>
    </message>
    <message>
        <source>Seconds a stopwatch&apos;s timing may be off (one standard deviation), 0.01 to 5 (default 0.2: a hand on the button): how sure each change of --tune is, and how many swings the sheet says to time.</source>
        <translation>Sekunden, um die eine Stoppuhrmessung danebenliegen kann (eine Standardabweichung), 0.01 bis 5 (Vorgabe 0.2: eine Hand am Knopf): wie sicher jede Änderung von --tune ist und wie viele Schwingungen der Bogen zu stoppen rät.</translation>
    </message>
    <message>
        <source>text (an aligned table), csv, json, or pdf (a page to print, with a drawing of what each length is measured between and a box to tick for each pendulum tuned) (default text).</source>
        <translation>text (eine ausgerichtete Tabelle), csv, json oder pdf (eine Seite zum Drucken, mit einer Zeichnung, zwischen welchen Punkten jede Länge gemessen wird, und einem Kästchen zum Abhaken je gestimmtem Pendel) (Vorgabe text).</translation>
    </message>
    <message>
        <source>With --format pdf: a4 or letter (default a4).</source>
        <translation>Mit --format pdf: a4 oder letter (Vorgabe a4).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole sheet is made.</source>
        <translation>In DATEI schreiben (- für die Standardausgabe, die Vorgabe); sie wird erst ersetzt, wenn der ganze Bogen fertig ist.</translation>
    </message>
    <message>
        <source>from 0.01 to 5</source>
        <translation>von 0.01 bis 5</translation>
    </message>
    <message>
        <source>--paper is for --format pdf</source>
        <translation>--paper gehört zu --format pdf</translation>
    </message>
    <message>
        <source>--tune prints text, csv or json, not pdf</source>
        <translation>--tune gibt text, csv oder json aus, kein pdf</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>given</source>
        <translation>vorgegeben</translation>
    </message>
    <message>
        <source>WGS-84 at latitude %1 deg, altitude %2 m</source>
        <translation>WGS-84 bei %1 Grad Breite, %2 m Höhe</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>so lassen</translation>
    </message>
    <message>
        <source>lower the bob %1 %2</source>
        <translation>den Pendelkörper %1 %2 tiefer</translation>
    </message>
    <message>
        <source>raise the bob %1 %2</source>
        <translation>den Pendelkörper %1 %2 höher</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>wie er ist</translation>
    </message>
    <message>
        <source>longer by %1 %2</source>
        <translation>%1 %2 länger</translation>
    </message>
    <message>
        <source>shorter by %1 %2</source>
        <translation>%1 %2 kürzer</translation>
    </message>
    <message>
        <source>point bob</source>
        <translation>punktförmiger Pendelkörper</translation>
    </message>
    <message>
        <source>rigid ball</source>
        <translation>starre Kugel</translation>
    </message>
    <message>
        <source>ball hinged at its tie point</source>
        <translation>Kugel, gelenkig am Befestigungspunkt</translation>
    </message>
    <message>
        <source>%1, longest %2 per %3 s cycle, g %4 m/s^2 (%5), release %6 deg, bob diameter %7 %8, eye %9 %8, V spread %10 %8, spacing %11 %8, drift %12 deg, %13</source>
        <translation>%1, das längste %2 je Zyklus von %3 s, g %4 m/s^2 (%5), Auslenkung %6 deg, Kugeldurchmesser %7 %8, Öse %9 %8, V-Spreizung %10 %8, Abstand %11 %8, Drift %12 deg, %13</translation>
    </message>
    <message numerus="yes">
        <source>%n pendulum(s)</source>
        <translation>
            <numerusform>%n Pendel</numerusform>
            <numerusform>%n Pendel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing(s)</source>
        <translation>
            <numerusform>%n Schwingung</numerusform>
            <numerusform>%n Schwingungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 swings of pendulum 1</source>
        <translation>%1 Schwingungen von Pendel 1</translation>
    </message>
    <message>
        <source> to %1 of pendulum %2</source>
        <translation> bis %1 von Pendel %2</translation>
    </message>
    <message>
        <source>the strings of pendulums %1 and %2 cross %3 below the beam</source>
        <translation>die Fäden der Pendel %1 und %2 kreuzen sich %3 unter dem Balken</translation>
    </message>
    <message>
        <source>neighbouring V strings cross, %1 below the beam for pendulums %2 and %3</source>
        <translation>benachbarte V-Fäden kreuzen sich, %1 unter dem Balken bei den Pendeln %2 und %3</translation>
    </message>
    <message>
        <source> to %1 for %2 and %3</source>
        <translation> bis %1 bei %2 und %3</translation>
    </message>
    <message>
        <source>, and so do those of pendulums up to %1 apart</source>
        <translation>, ebenso die von Pendeln bis zu %1 auseinander</translation>
    </message>
    <message>
        <source>; or odd and even pendulums from two rails at least %1 apart, for swings of up to %2 deg (closer, strings of neighbours still meet as they swing apart)</source>
        <translation>; oder ungerade und gerade Pendel an zwei Leisten mindestens %1 auseinander, für Schwingungen bis %2 deg (enger treffen sich die Fäden von Nachbarn noch, wenn sie auseinanderschwingen)</translation>
    </message>
    <message>
        <source>; two rails would not do: a rail&apos;s own pendulums, %1 apart, still cross</source>
        <translation>; zwei Leisten helfen nicht: die Pendel einer Leiste, %1 auseinander, kreuzen sich noch</translation>
    </message>
    <message>
        <source>warning: %1: crossed, they are caught on each other, and whenever one swings ahead of the other its strings press on the other&apos;s. Remedies: a V of at most %2 at this spacing; or a spacing of at least %3, on a beam of %4%5</source>
        <translation>Warnung: %1: gekreuzt verhaken sie sich, und sobald eines dem anderen vorausschwingt, drücken seine Fäden auf die des anderen. Abhilfe: ein V von höchstens %2 bei diesem Abstand; oder ein Abstand von mindestens %3, auf einem Balken von %4%5</translation>
    </message>
    <message>
        <source>the %1 deg allowed</source>
        <translation>die erlaubten %1 deg</translation>
    </message>
    <message>
        <source>more than %1: %2</source>
        <translation>mehr als %1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 strings (E %4 to %5 GPa) under a %6 g ball</source>
        <translation>Fäden aus %3 von %1 %2 (E %4 bis %5 GPa) unter einer Kugel von %6 g</translation>
    </message>
    <message>
        <source>stretch, estimated for %1: each string stretches by up to %2 (stiff) to %3 (stretchy); with the lengths set before the balls hang, the pendulums run %4 to %5 deg a cycle slow. What is common to all only lengthens the cycle, by %6 to %7 s; what differs between them, up to %8 to %9 deg, is %10</source>
        <translation>Dehnung, geschätzt für %1: jeder Faden dehnt sich um bis zu %2 (steif) bis %3 (dehnbar); sind die Längen vor dem Anhängen der Kugeln eingestellt, laufen die Pendel %4 bis %5 deg je Zyklus zu langsam. Was allen gemeinsam ist, verlängert nur den Zyklus, um %6 bis %7 s; was zwischen ihnen verschieden ist, bis zu %8 bis %9 deg, ist %10</translation>
    </message>
    <message>
        <source>set and check every length with its ball hanging</source>
        <translation>jede Länge mit hängender Kugel einstellen und prüfen</translation>
    </message>
    <message>
        <source>the strings&apos; own mass, up to %1 g a pendulum, which the lengths leave out, makes the pendulums up to %2 deg a cycle fast; common to all, that shortens the cycle by %3 s, and what differs between them, up to %4 deg, is %5</source>
        <translation>die eigene Masse der Fäden, bis zu %1 g je Pendel, die die Längen außer Acht lassen, macht die Pendel bis zu %2 deg je Zyklus zu schnell; was allen gemeinsam ist, verkürzt den Zyklus um %3 s, und was zwischen ihnen verschieden ist, bis zu %4 deg, ist %5</translation>
    </message>
    <message>
        <source>a heavier ball or a finer string would shrink it, or tune the build by its timings</source>
        <translation>eine schwerere Kugel oder ein feinerer Faden würde das verringern, oder den Bau nach seinen Zeitmessungen stimmen</translation>
    </message>
    <message>
        <source>; but the strings weigh %1 % of the ball, too much for this estimate, which takes them as light: a sign, not a figure</source>
        <translation>; aber die Fäden wiegen %1 % der Kugel, zu viel für diese Schätzung, die sie als leicht annimmt: ein Hinweis, keine Zahl</translation>
    </message>
    <message>
        <source>index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>swings</source>
        <translation>Schwingungen</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>Periode (s)</translation>
    </message>
    <message>
        <source>10 swings (s)</source>
        <translation>10 Schwingungen (s)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>string</source>
        <translation>Faden</translation>
    </message>
    <message>
        <source>string tol.</source>
        <translation>Faden-Tol.</translation>
    </message>
    <message>
        <source>place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>to bottom</source>
        <translation>bis unten</translation>
    </message>
    <message>
        <source>holes</source>
        <translation>Löcher</translation>
    </message>
    <message>
        <source>length: vertical, from the pivot line to the ball&apos;s centre; string: each string of the V, from the beam to where it is tied; tolerance: the error that moves a pendulum by %1 deg in one cycle; place: along the beam from pendulum 1&apos;s pivot; to bottom: from the pivot line to the bottom of the ball; holes: to drill, from the beam&apos;s left end</source>
        <translation>Länge: senkrecht, von der Aufhängelinie zur Kugelmitte; Faden: jeder Faden des V, vom Balken bis zur Befestigung; Toleranz: der Fehler, der ein Pendel in einem Zyklus um %1 deg verschiebt; Ort: längs des Balkens ab dem Aufhängepunkt von Pendel 1; bis unten: von der Aufhängelinie bis zur Unterseite der Kugel; Löcher: zu bohren, ab dem linken Balkenende</translation>
    </message>
    <message>
        <source>beam: %1 between the end pivots; cut it %2 long, holes %3 from each end (--beam-margin); height: %4 from the beam to the bottom of the longest ball; frame: the pivot line %5 above the base, for %6 under the longest ball</source>
        <translation>Balken: %1 zwischen den äußeren Aufhängepunkten; auf %2 zuschneiden, Löcher %3 von jedem Ende (--beam-margin); Höhe: %4 vom Balken bis zur Unterseite der längsten Kugel; Gestell: die Aufhängelinie %5 über dem Boden, für %6 unter der längsten Kugel</translation>
    </message>
    <message>
        <source>%1, %2 in all (%3 hanging and %4 a string for knots, --knot-allowance), each cut to its string and %4</source>
        <translation>%1, %2 insgesamt (%3 hängend und %4 je Faden für Knoten, --knot-allowance), jeder auf seinen Faden und %4 zugeschnitten</translation>
    </message>
    <message numerus="yes">
        <source>%n string(s)</source>
        <translation>
            <numerusform>%n Faden</numerusform>
            <numerusform>%n Fäden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s) of %1</source>
        <translation>
            <numerusform>%n Kugel von %1</numerusform>
            <numerusform>%n Kugeln von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bob(s)</source>
        <translation>
            <numerusform>%n Pendelkörper</numerusform>
            <numerusform>%n Pendelkörper</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n eye(s) of %1</source>
        <translation>
            <numerusform>%n Öse von %1</numerusform>
            <numerusform>%n Ösen von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s), some shared by two strings</source>
        <translation>
            <numerusform>ein Balken von %1 mit %n Loch, einige von zwei Fäden geteilt</numerusform>
            <numerusform>ein Balken von %1 mit %n Löchern, einige von zwei Fäden geteilt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s)</source>
        <translation>
            <numerusform>ein Balken von %1 mit %n Loch</numerusform>
            <numerusform>ein Balken von %1 mit %n Löchern</numerusform>
        </translation>
    </message>
    <message>
        <source>to buy: </source>
        <translation>einzukaufen: </translation>
    </message>
    <message>
        <source>lengths in fractions are to the nearest 1/32 in, up to 1/64 in off, and pendulums with a tolerance of ±&lt;1/64 drift more than %1 deg a cycle if set by them: set those from the decimals of --format csv, or close, and tune them by their timings</source>
        <translation>Längen in Brüchen sind auf 1/32 in gerundet, bis zu 1/64 in daneben, und Pendel mit einer Toleranz von ±&lt;1/64 driften, danach eingestellt, mehr als %1 deg je Zyklus: diese nach den Dezimalstellen von --format csv einstellen, oder ungefähr, und nach ihren Zeitmessungen stimmen</translation>
    </message>
    <message>
        <source>to tune with a stopwatch whose timing may be off by %1 s (--timing-error): time %2 for the tolerance, or film the row for a minute and measure it with veltaro-measure</source>
        <translation>zum Stimmen mit einer Stoppuhr, deren Messung um %1 s danebenliegen kann (--timing-error): %2 für die Toleranz stoppen, oder die Reihe eine Minute lang filmen und mit veltaro-measure vermessen</translation>
    </message>
    <message>
        <source>measured (s)</source>
        <translation>gemessen (s)</translation>
    </message>
    <message>
        <source>target (s)</source>
        <translation>Soll (s)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>jeder Faden</translation>
    </message>
    <message>
        <source>drift now</source>
        <translation>Drift jetzt</translation>
    </message>
    <message>
        <source>after</source>
        <translation>danach</translation>
    </message>
    <message>
        <source>, then time %1 swings</source>
        <translation>, dann %1 Schwingungen stoppen</translation>
    </message>
    <message>
        <source>time %1 swings</source>
        <translation>%1 Schwingungen stoppen</translation>
    </message>
    <message>
        <source>tuning against the sheet of veltaro-lengths %1
%2
</source>
        <translation>Stimmen nach dem Bogen von veltaro-lengths %1
%2
</translation>
    </message>
    <message>
        <source>(its defaults)</source>
        <translation>(seine Vorgaben)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, ± one standard deviation for timings off by %1 s (--timing-error); leave it: within the tolerance; time N swings: too few timed to tell; drift: degrees of its swing a cycle against the row, + ahead (too fast), - behind; after: once the change is made as printed
</source>
        <translation>Änderung: an der Länge, Aufhängelinie bis Kugelmitte, ± eine Standardabweichung für Messungen, die um %1 s danebenliegen (--timing-error); so lassen: innerhalb der Toleranz; N Schwingungen stoppen: zu wenige gestoppt, um es zu sagen; Drift: Grad seiner Schwingung je Zyklus gegenüber der Reihe, + voraus (zu schnell), - zurück; danach: wenn die Änderung wie angegeben gemacht ist
</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 60 (default 15).</source>
        <translation>Pendel, 1 bis 60 (Vorgabe 15).</translation>
    </message>
    <message>
        <source>Swings of the longest in one cycle, 1 to 1000 (default 51).</source>
        <translation>Schwingungen des längsten in einem Zyklus, 1 bis 1000 (Vorgabe 51).</translation>
    </message>
    <message>
        <source>Seconds after which the row lines up again, above 0 and at most 3600 (default 60).</source>
        <translation>Sekunden, nach denen die Reihe wieder in einer Linie steht, über 0 und höchstens 3600 (Vorgabe 60).</translation>
    </message>
    <message>
        <source>--g: gravity in m/s^2, 1 to 30 (default 9.81).</source>
        <translation>--g: Schwerebeschleunigung in m/s^2, 1 bis 30 (Vorgabe 9.81).</translation>
    </message>
    <message>
        <source>Use the normal gravity (WGS-84) at this latitude instead of --g, -90 to 90.</source>
        <translation>Die Normalschwere (WGS-84) bei dieser geografischen Breite statt --g nehmen, -90 bis 90.</translation>
    </message>
    <message>
        <source>With --latitude: metres above sea level, -500 to 9000 (default 0).</source>
        <translation>Mit --latitude: Meter über dem Meer, -500 bis 9000 (Vorgabe 0).</translation>
    </message>
    <message>
        <source>Angle the bobs are let go from, 0 to below 90 (default 0: small swings).</source>
        <translation>Winkel, aus dem die Pendelkörper losgelassen werden, 0 bis unter 90 (Vorgabe 0: kleine Schwingungen).</translation>
    </message>
    <message>
        <source>Diameter of a solid spherical bob (default 0: a point); it must fit every pendulum.</source>
        <translation>Durchmesser eines massiven kugelförmigen Pendelkörpers (Vorgabe 0: ein Punkt); er muss zu jedem Pendel passen.</translation>
    </message>
    <message>
        <source>Distance along the beam between the two strings of each V, 0 to 10000 mm (default 0: one string).</source>
        <translation>Abstand längs des Balkens zwischen den beiden Fäden jedes V, 0 bis 10000 mm (Vorgabe 0: ein Faden).</translation>
    </message>
    <message>
        <source>From the top of the ball to where the strings are tied (an eye or a hook), 0 to 1000 mm (default 0).</source>
        <translation>Von der Oberseite der Kugel bis zur Befestigung der Fäden (eine Öse oder ein Haken), 0 bis 1000 mm (Vorgabe 0).</translation>
    </message>
    <message>
        <source>The ball is fixed to stiff strings or a rod and swings as one body, not hinged at its tie point.</source>
        <translation>Die Kugel sitzt fest an steifen Fäden oder einer Stange und schwingt als ein Körper, nicht gelenkig am Befestigungspunkt.</translation>
    </message>
    <message>
        <source>Between neighbouring pivots along the beam, more than the bob&apos;s diameter (default the diameter and 10 mm; 25 mm for a point).</source>
        <translation>Zwischen benachbarten Aufhängepunkten längs des Balkens, mehr als der Kugeldurchmesser (Vorgabe der Durchmesser plus 10 mm; 25 mm für einen Punkt).</translation>
    </message>
    <message>
        <source>Phase error allowed over one cycle, for the tolerance, 0.1 to 90 degrees (default 10).</source>
        <translation>In einem Zyklus erlaubter Phasenfehler, für die Toleranz, 0.1 bis 90 Grad (Vorgabe 10).</translation>
    </message>
    <message>
        <source>mm, cm or in, for every length read and printed (default mm); lengths in inches are printed to 1/32 in as fractions in text and PDF.</source>
        <translation>mm, cm oder in, für jede gelesene und ausgegebene Länge (Vorgabe mm); Längen in Zoll erscheinen in Text und PDF als Brüche auf 1/32 in.</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2</source>
        <translation>--%1 muss eine Dezimalzahl %2 sein</translation>
    </message>
    <message>
        <source>of %1 or more</source>
        <translation>von %1 oder mehr</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>über %1 und höchstens %2</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2%3</source>
        <translation>--%1 muss eine Dezimalzahl %2%3 sein</translation>
    </message>
    <message>
        <source>or a fraction </source>
        <translation>oder ein Bruch </translation>
    </message>
    <message>
        <source>above 0 and at most 3600</source>
        <translation>über 0 und höchstens 3600</translation>
    </message>
    <message>
        <source>from 1 to 30</source>
        <translation>von 1 bis 30</translation>
    </message>
    <message>
        <source>from -90 to 90</source>
        <translation>von -90 bis 90</translation>
    </message>
    <message>
        <source>from -500 to 9000</source>
        <translation>von -500 bis 9000</translation>
    </message>
    <message>
        <source>--g and --latitude cannot be used together</source>
        <translation>--g und --latitude gehen nicht zusammen</translation>
    </message>
    <message>
        <source>--altitude needs --latitude</source>
        <translation>--altitude braucht --latitude</translation>
    </message>
    <message>
        <source>from 0 to below 90</source>
        <translation>von 0 bis unter 90</translation>
    </message>
    <message>
        <source>from 0.1 to 90</source>
        <translation>von 0.1 bis 90</translation>
    </message>
    <message>
        <source>--spacing %1 %2 is not more than the bob&apos;s diameter, %3: neighbouring balls would touch</source>
        <translation>--spacing %1 %2 ist nicht mehr als der Kugeldurchmesser, %3: benachbarte Kugeln würden sich berühren</translation>
    </message>
    <message>
        <source>pendulum %1 (%2 swings)</source>
        <translation>Pendel %1 (%2 Schwingungen)</translation>
    </message>
    <message>
        <source>--eye %1 is too long for %2: its tie point would be above the beam</source>
        <translation>--eye %1 ist zu lang für %2: sein Befestigungspunkt läge über dem Balken</translation>
    </message>
    <message>
        <source>--bob-diameter %1 does not fit %2; every pendulum takes a bob below %3 %4</source>
        <translation>--bob-diameter %1 passt nicht zu %2; jedes Pendel verträgt einen Pendelkörper unter %3 %4</translation>
    </message>
    <message>
        <source>beam (pivot line)</source>
        <translation>Balken (Aufhängelinie)</translation>
    </message>
    <message>
        <source>tie point</source>
        <translation>Befestigungspunkt</translation>
    </message>
    <message>
        <source>ball centre</source>
        <translation>Kugelmitte</translation>
    </message>
    <message>
        <source>mm: if this ruler is not 100 mm long, print at 100 % (&quot;actual size&quot;), not fitted to the page</source>
        <translation>mm: ist dieses Lineal nicht 100 mm lang, mit 100 % („tatsächliche Größe“) drucken, nicht an die Seite angepasst</translation>
    </message>
    <message>
        <source>Beam template %1 of %2, full size: %3 to %4 %5 from the beam&apos;s left end</source>
        <translation>Balkenschablone %1 von %2, in voller Größe: %3 bis %4 %5 ab dem linken Balkenende</translation>
    </message>
    <message>
        <source>%1, and prick each hole&apos;s centre through the paper. Holes are named by their pendulum, 1 the longest%2.</source>
        <translation>%1, und jede Lochmitte durch das Papier anstechen. Die Löcher sind nach ihrem Pendel benannt, 1 das längste%2.</translation>
    </message>
    <message>
        <source>Tape the pages end to end with their marks laid over each other, lay them along the beam with its left end at 0</source>
        <translation>Die Seiten Ende an Ende mit übereinanderliegenden Marken zusammenkleben, längs des Balkens auflegen, sein linkes Ende bei 0</translation>
    </message>
    <message>
        <source>Lay the page along the beam with its left end at 0</source>
        <translation>Die Seite längs des Balkens auflegen, sein linkes Ende bei 0</translation>
    </message>
    <message>
        <source>, and a for the left string of its V, b for the right</source>
        <translation>, und a für den linken Faden seines V, b für den rechten</translation>
    </message>
    <message>
        <source>beam end</source>
        <translation>Balkenende</translation>
    </message>
    <message>
        <source>trim here to join page %1</source>
        <translation>hier abschneiden, um Seite %1 anzufügen</translation>
    </message>
    <message>
        <source>page %1 joins here</source>
        <translation>hier schließt Seite %1 an</translation>
    </message>
    <message>
        <source>Pendulum wave build sheet</source>
        <translation>Bauplan einer Pendelwelle</translation>
    </message>
    <message>
        <source>could not start the PDF</source>
        <translation>konnte das PDF nicht beginnen</translation>
    </message>
    <message>
        <source>no font to print with: install fonts-dejavu-core</source>
        <translation>keine Schrift zum Drucken: fonts-dejavu-core installieren</translation>
    </message>
    <message>
        <source>To tune: let each pendulum go from %1. Film the row from below for a minute and measure it with veltaro-measure and the options below; or, with a stopwatch whose timing may be off by %2 s, time %3, write index,swings,seconds a line into FILE, and the change to make is then given by:</source>
        <translation>Zum Stimmen: jedes Pendel aus %1 loslassen. Die Reihe eine Minute lang von unten filmen und mit veltaro-measure und den Optionen unten vermessen; oder mit einer Stoppuhr, deren Messung um %2 s danebenliegen kann, %3 stoppen, je Zeile index,swings,seconds in DATEI schreiben; die nötige Änderung gibt dann:</translation>
    </message>
    <message>
        <source>%1 deg, the angle the sheet is made for</source>
        <translation>%1 deg, dem Winkel, für den der Bogen gemacht ist</translation>
    </message>
    <message>
        <source>a small angle</source>
        <translation>einem kleinen Winkel</translation>
    </message>
    <message>
        <source>veltaro-lengths %1 --tune FILE</source>
        <translation>veltaro-lengths %1 --tune DATEI</translation>
    </message>
    <message>
        <source>could not finish the PDF</source>
        <translation>konnte das PDF nicht abschließen</translation>
    </message>
    <message>
        <source>the index</source>
        <translation>die Nummer</translation>
    </message>
    <message numerus="yes">
        <source>pendulum %1 (%n swing(s) in %2 s) would be %3 long; every pendulum must be from 10 mm to 100 m</source>
        <translation>
            <numerusform>Pendel %1 (%n Schwingung in %2 s) wäre %3 lang; jedes Pendel muss zwischen 10 mm und 100 m lang sein</numerusform>
            <numerusform>Pendel %1 (%n Schwingungen in %2 s) wäre %3 lang; jedes Pendel muss zwischen 10 mm und 100 m lang sein</numerusform>
        </translation>
    </message>
    <message>
        <source>within %1</source>
        <translation>nicht mehr als %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>Öse</translation>
    </message>
    <message>
        <source>bob</source>
        <translation>Pendelkörper</translation>
    </message>
    <message>
        <source>-o %1 would replace the timings of --tune</source>
        <translation>-o %1 würde die Zeitmessungen von --tune ersetzen</translation>
    </message>
</context>
<context>
    <name>MeasureText</name>
    <message>
        <source>%1: %2 frames in %3 s, the longest at %4 of the picture
</source>
        <translation>%1: %2 Bilder in %3 s, das längste auf %4 des Bildes
</translation>
    </message>
    <message>
        <source>swing (deg)</source>
        <translation>Ausschlag (deg)</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>jeder Faden</translation>
    </message>
    <message>
        <source>drift a cycle (deg)</source>
        <translation>Drift je Zyklus (deg)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, for the period brought to a release of %1 deg; leave it: within the tolerance, the change that moves a pendulum by %2 deg a cycle; drift: + ahead (too fast), - behind; ± one standard deviation
</source>
        <translation>Änderung: an der Länge, Aufhängelinie bis Kugelmitte, für die auf eine Auslenkung von %1 deg umgerechnete Periode; so lassen: innerhalb der Toleranz, der Änderung, die ein Pendel um %2 deg je Zyklus verschiebt; Drift: + voraus (zu schnell), - zurück; ± eine Standardabweichung
</translation>
    </message>
    <message>
        <source>could not draw the overlay</source>
        <translation>konnte die Überlagerung nicht zeichnen</translation>
    </message>
    <message>
        <source>the left</source>
        <translation>der linken Seite</translation>
    </message>
    <message>
        <source>the right</source>
        <translation>der rechten Seite</translation>
    </message>
    <message>
        <source>the top</source>
        <translation>der Oberseite</translation>
    </message>
    <message>
        <source>the bottom</source>
        <translation>der Unterseite</translation>
    </message>
    <message>
        <source> holds no frames</source>
        <translation> enthält keine Bilder</translation>
    </message>
    <message>
        <source>: see --overlay</source>
        <translation>: siehe --overlay</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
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
        <translation>Vermisst eine echte Pendelwelle aus einem Clip, von unten gefilmt (das Handy auf dem Boden
unter der Reihe, nach oben gerichtet) oder von oben, die ganze Reihe im Bild, eine Minute
lang: Periode und Ausschlag jedes Pendels und die Änderung seiner Länge, die es auf den
Bogen bringt, den veltaro-lengths für dieselben Optionen ausgibt.

Periode    die Dauer einer Schwingung, hin und zurück, mit ihrer Standardabweichung
Ausschlag  der Winkel der Schwingung zu jeder Seite, am Anfang und am Ende des Clips
Änderung   an der Länge, Aufhängelinie bis Kugelmitte, für die Periode, nach dem Gesetz
           großer Schwingungen auf --release des Bogens umgerechnet; „so lassen“ innerhalb
           der Toleranz
Drift      Grad seiner Schwingung je Zyklus gegenüber der Reihe jetzt, + voraus, - zurück

Der Maßstab des Bildes ergibt sich aus dem Abstand der Pendelkörper (--spacing, oder der des
Bogens).</translation>
    </message>
    <message>
        <source>text (an aligned table), csv or json (default text).</source>
        <translation>text (eine ausgerichtete Tabelle), csv oder json (Vorgabe text).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole result is made.</source>
        <translation>In DATEI schreiben (- für die Standardausgabe, die Vorgabe); sie wird erst ersetzt, wenn das ganze Ergebnis fertig ist.</translation>
    </message>
    <message>
        <source>Draw what was tracked over the clip&apos;s first frame into FILE.png: each bob&apos;s swing and its number, to check that the right bobs were found in the right order. Written also when fewer bobs are found than --count.</source>
        <translation>Das Verfolgte über das erste Bild des Clips in DATEI.png zeichnen: Ausschlag und Nummer jedes Pendelkörpers, um zu prüfen, dass die richtigen Pendelkörper in der richtigen Reihenfolge gefunden wurden. Wird auch geschrieben, wenn weniger als --count gefunden werden.</translation>
    </message>
    <message>
        <source>The clip: MP4, MOV, MKV or WebM, as a phone films.</source>
        <translation>Der Clip: MP4, MOV, MKV oder WebM, wie ein Handy filmt.</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--overlay needs a file name</source>
        <translation>--overlay braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>no clip given: veltaro-measure [options] VIDEO</source>
        <translation>kein Clip angegeben: veltaro-measure [Optionen] VIDEO</translation>
    </message>
    <message>
        <source>one clip at a time, not &apos;%1&apos; as well</source>
        <translation>ein Clip auf einmal, nicht auch noch „%1“</translation>
    </message>
    <message>
        <source>the clip&apos;s name is empty</source>
        <translation>der Name des Clips ist leer</translation>
    </message>
    <message>
        <source>%1 %2 would replace the clip</source>
        <translation>%1 %2 würde den Clip ersetzen</translation>
    </message>
    <message>
        <source>-o and --overlay name the same file</source>
        <translation>-o und --overlay nennen dieselbe Datei</translation>
    </message>
    <message>
        <source>lower the bob %1</source>
        <translation>den Pendelkörper %1 tiefer</translation>
    </message>
    <message>
        <source>raise the bob %1</source>
        <translation>den Pendelkörper %1 höher</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>so lassen</translation>
    </message>
    <message>
        <source>longer by %1</source>
        <translation>%1 länger</translation>
    </message>
    <message>
        <source>shorter by %1</source>
        <translation>%1 kürzer</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>wie er ist</translation>
    </message>
    <message>
        <source>%1: see %2</source>
        <translation>%1: siehe %2</translation>
    </message>
    <message>
        <source>one pendulum has no spacing to scale the picture by: its swing is taken as small</source>
        <translation>ein einzelnes Pendel hat keinen Abstand, nach dem sich das Bild skalieren ließe: sein Ausschlag wird als klein angenommen</translation>
    </message>
    <message>
        <source>pendulum %1 was hidden for %2 s of the clip; it is measured from the rest</source>
        <translation>Pendel %1 war %2 s des Clips verdeckt; es wird aus dem Rest vermessen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>Periode (s)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>%1: reading, %2 s of %3 s</source>
        <translation>%1: lese, %2 s von %3 s</translation>
    </message>
    <message>
        <source>%1: reading, %2 s</source>
        <translation>%1: lese, %2 s</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too narrow to hold a row</source>
        <translation>%1 hat Bilder von %2 x %3 Pixeln, zu schmal für eine Reihe</translation>
    </message>
    <message>
        <source>the frames of %1 carry times that go backwards or stand still, so its swings cannot be timed</source>
        <translation>die Bilder von %1 tragen Zeiten, die rückwärts laufen oder stillstehen, daher lassen sich seine Schwingungen nicht stoppen</translation>
    </message>
    <message>
        <source>%1 is a stream with no end in sight: it is measured over its first %2 s</source>
        <translation>%1 ist ein Strom ohne absehbares Ende: vermessen werden seine ersten %2 s</translation>
    </message>
    <message>
        <source>%1 holds no more video in the %2 MB after its last frame: it is measured to there</source>
        <translation>%1 enthält in den %2 MB nach seinem letzten Bild kein Video mehr: vermessen wird bis dorthin</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too large to measure in bounded memory: scale it down first, as ffmpeg -vf scale=1920:-2 does</source>
        <translation>%1 hat Bilder von %2 x %3 Pixeln, zu groß, um sie in begrenztem Speicher zu vermessen: zuerst verkleinern, wie es ffmpeg -vf scale=1920:-2 tut</translation>
    </message>
    <message>
        <source>%1 cannot be read past %2 s (%3): it is measured to there</source>
        <translation>%1 lässt sich nach %2 s nicht weiter lesen (%3): vermessen wird bis dorthin</translation>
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
    <name>RenderText</name>
    <message>
        <source>cannot start a thread: </source>
        <translation>kann keinen Thread starten: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot write the picture: it could not be encoded</source>
        <translation>kann das Bild nicht schreiben: es ließ sich nicht kodieren</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>kann nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>cannot write %1: the picture could not be encoded</source>
        <translation>kann %1 nicht schreiben: das Bild ließ sich nicht kodieren</translation>
    </message>
    <message>
        <source>-o - writes a PNG: give -o FILE, or send it to a pipe</source>
        <translation>-o - schreibt ein PNG: -o DATEI angeben oder in eine Pipe leiten</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>--error must be I:MM, a pendulum from 1 to %1 and millimetres from -50 to 50, such as 3:-1.5, not &apos;%2&apos;</source>
        <translation>--error muss I:MM sein, ein Pendel von 1 bis %1 und Millimeter von -50 bis 50, etwa 3:-1.5, nicht „%2“</translation>
    </message>
    <message>
        <source>--error gives pendulum %1 more than once</source>
        <translation>--error nennt Pendel %1 mehr als einmal</translation>
    </message>
    <message>
        <source>--swing must be degrees from 1 to 60, such as 12, not &apos;%1&apos;</source>
        <translation>--swing muss in Grad von 1 bis 60 sein, etwa 12, nicht „%1“</translation>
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
        <translation>Rendert einen Lauf der Pendelwelle, Bild für Bild, wie das Fenster ihn zeichnet, in ein
Video oder in Bilddateien mit 50 Bildern pro Sekunde (siehe --fps). Die Endung von -o
wählt das Format:

.mkv   H.264 auf RGB, verlustfrei: jedes Pixel genau das Bild des Fensters
.mp4   H.264 (yuv420p), für Folien und Browser
.webm  VP9
.gif   ein animiertes GIF mit den genauen Farben der Zeichnung
.png   das Bild bei --from; oder, mit einer Zahl im Namen (frame-%05d.png), ein
       Bild je Einzelbild, nach seinem Index nummeriert</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 20 (default 15).</source>
        <translation>Pendel, 1 bis 20 (Vorgabe 15).</translation>
    </message>
    <message>
        <source>Swings per minute of the longest, 1 to 60 (default 51).</source>
        <translation>Schwingungen pro Minute des längsten, 1 bis 60 (Vorgabe 51).</translation>
    </message>
    <message>
        <source>0.01 s of model time a frame, as the window&apos;s half speed (24 000 frames); otherwise 0.02 s (12 000 frames).</source>
        <translation>0.01 s Modellzeit je Bild, wie die halbe Geschwindigkeit des Fensters (24 000 Bilder); sonst 0.02 s (12 000 Bilder).</translation>
    </message>
    <message>
        <source>First frame&apos;s model time in seconds, on the frame grid (default 0), or a moment of interest: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; or &quot;four groups&quot;, the first of them.</source>
        <translation>Modellzeit des ersten Bildes in Sekunden, auf dem Bildraster (Vorgabe 0), oder ein markanter Moment: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; oder &quot;four groups&quot;, jeweils der erste.</translation>
    </message>
    <message>
        <source>Last frame&apos;s model time in seconds, included (default the run&apos;s last frame, 239.98; 239.99 at half speed), or a moment&apos;s name: the first such moment after --from.</source>
        <translation>Modellzeit des letzten Bildes in Sekunden, eingeschlossen (Vorgabe das letzte Bild des Laufs, 239.98; 239.99 bei halber Geschwindigkeit), oder der Name eines Moments: der erste solche Moment nach --from.</translation>
    </message>
    <message>
        <source>Device pixels per pixel, 1 to 4, as on a high-density screen (473K x 315K; default 1).</source>
        <translation>Gerätepixel je Pixel, 1 bis 4, wie auf einem Bildschirm hoher Dichte (473K x 315K; Vorgabe 1).</translation>
    </message>
    <message>
        <source>The file to write; its extension picks the format.</source>
        <translation>Die zu schreibende Datei; ihre Endung wählt das Format.</translation>
    </message>
    <message>
        <source>Frames per second of video, 1 to 60 (default 50; 25 for a GIF, at most 50). Each frame is the speed over N of model time, and --from and --to lie on that grid.</source>
        <translation>Bilder pro Sekunde Video, 1 bis 60 (Vorgabe 50; 25 für ein GIF, höchstens 50). Jedes Bild ist die Geschwindigkeit durch N an Modellzeit, und --from und --to liegen auf diesem Raster.</translation>
    </message>
    <message>
        <source>end (end on, as the window shows it), top (from above the beam, where the waves read at a glance) or both side by side (default end).</source>
        <translation>end (in Reihenrichtung, wie das Fenster es zeigt), top (von oben über dem Balken, wo sich die Wellen auf einen Blick lesen lassen) oder both nebeneinander (Vorgabe end).</translation>
    </message>
    <message>
        <source>time (the window&apos;s label), seconds (the label with its unit, &quot;30.7 s&quot;) or none (default time).</source>
        <translation>time (die Beschriftung des Fensters), seconds (die Beschriftung mit Einheit, &quot;30.7 s&quot;) oder none (Vorgabe time).</translation>
    </message>
    <message>
        <source>The frame&apos;s size in pixels, WIDTHxHEIGHT from 16x16 to 3840x2160 (even for .mp4 and .webm), such as 1920x1080: the drawing at that size, crisp, as large as its aspect allows and centred. Not with --scale.</source>
        <translation>Bildgröße in Pixeln, BREITExHÖHE von 16x16 bis 3840x2160 (gerade für .mp4 und .webm), etwa 1920x1080: die Zeichnung in dieser Größe, scharf, so groß, wie ihr Seitenverhältnis erlaubt, und zentriert. Nicht mit --scale.</translation>
    </message>
    <message>
        <source>A line of text across the top of every frame, in the label&apos;s colour.</source>
        <translation>Eine Textzeile oben über jedem Bild, in der Farbe der Beschriftung.</translation>
    </message>
    <message>
        <source>draft (fast), good or best (smaller files for the same quality, slower) for .mp4 and .webm (default good).</source>
        <translation>draft (schnell), good oder best (kleinere Dateien bei gleicher Qualität, langsamer) für .mp4 und .webm (Vorgabe good).</translation>
    </message>
    <message>
        <source>The swing keeps its starting amplitude instead of dying away, so that one whole cycle (--to 59.98) loops seamlessly.</source>
        <translation>Die Schwingung behält ihren Anfangsausschlag, statt abzuklingen, sodass ein ganzer Zyklus (--to 59.98) nahtlos in Schleife läuft.</translation>
    </message>
    <message>
        <source>The angle the bobs start from, either side of the vertical, 1 to 60 degrees (default 30, as in the window).</source>
        <translation>Der Winkel, aus dem die Pendelkörper starten, beiderseits der Senkrechten, 1 bis 60 Grad (Vorgabe 30, wie im Fenster).</translation>
    </message>
    <message>
        <source>A sound track: each pendulum chimes as its bob passes the middle, pitched by its place in the row and as loud as its swing (AAC in .mp4, Opus in .webm, FLAC in .mkv).</source>
        <translation>Eine Tonspur: jedes Pendel erklingt, wenn sein Pendelkörper die Mitte durchläuft, in der Tonhöhe nach seinem Platz in der Reihe und so laut wie sein Ausschlag (AAC in .mp4, Opus in .webm, FLAC in .mkv).</translation>
    </message>
    <message>
        <source>Draws the row as a build whose pendulum I (1 the longest) is MM millimetres longer than designed (negative: shorter), -50 to 50; once for each such pendulum. To test a measurement, or to show a class what a millimetre does.</source>
        <translation>Zeichnet die Reihe als Bau, dessen Pendel I (1 das längste) MM Millimeter länger als geplant ist (negativ: kürzer), -50 bis 50; einmal je solchem Pendel. Um eine Messung zu prüfen oder einer Klasse zu zeigen, was ein Millimeter ausmacht.</translation>
    </message>
    <message>
        <source>The most memory the render may take, such as 800M or 4G (powers of 1024); by default half of what the machine, or the control group it runs in, has free when it starts. More lets more parts be encoded side by side.</source>
        <translation>Der Speicher, den das Rendern höchstens belegen darf, etwa 800M oder 4G (Potenzen von 1024); ohne Angabe die Hälfte dessen, was die Maschine oder ihre Kontrollgruppe beim Start frei hat. Mehr lässt mehr Teile nebeneinander kodieren.</translation>
    </message>
    <message>
        <source>No progress line.</source>
        <translation>Keine Fortschrittszeile.</translation>
    </message>
    <message>
        <source>--memory must be a size such as 800M or 4G, not &apos;%1&apos;</source>
        <translation>--memory muss eine Größe wie 800M oder 4G sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, from 16x16 to 3840x2160</source>
        <translation>--size muss BREITExHÖHE sein, von 16x16 bis 3840x2160</translation>
    </message>
    <message>
        <source>--size and --scale cannot both be given</source>
        <translation>--size und --scale schließen einander aus</translation>
    </message>
    <message>
        <source>--title must not be empty</source>
        <translation>--title darf nicht leer sein</translation>
    </message>
    <message>
        <source>a multiple of %1 s from 0 to %2</source>
        <translation>ein Vielfaches von %1 s von 0 bis %2</translation>
    </message>
    <message>
        <source>a multiple of 1/%1 s from 0 to below 240</source>
        <translation>ein Vielfaches von 1/%1 s von 0 bis unter 240</translation>
    </message>
    <message>
        <source>, or a moment: in line, two rows, three groups or four groups (--to: the first after --from)</source>
        <translation>, oder ein Moment: in line, two rows, three groups oder four groups (--to: der erste nach --from)</translation>
    </message>
    <message>
        <source>--from must be a model time on the frame grid: </source>
        <translation>--from muss eine Modellzeit auf dem Bildraster sein: </translation>
    </message>
    <message>
        <source>--to must be a model time on the frame grid: </source>
        <translation>--to muss eine Modellzeit auf dem Bildraster sein: </translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 liegt nach --to %2</translation>
    </message>
    <message>
        <source>-o FILE is required</source>
        <translation>-o DATEI ist nötig</translation>
    </message>
    <message>
        <source>standard output takes one .png frame, the one at --from; a video or a sequence needs -o FILE</source>
        <translation>die Standardausgabe nimmt ein .png-Bild, das bei --from; ein Video oder eine Folge braucht -o DATEI</translation>
    </message>
    <message>
        <source>-o %1: the name must end in .mkv, .mp4, .webm, .gif or .png</source>
        <translation>-o %1: der Name muss auf .mkv, .mp4, .webm, .gif oder .png enden</translation>
    </message>
    <message>
        <source>a single .png holds the frame at --from; put a number field in its name (frame-%05d.png) for a range</source>
        <translation>ein einzelnes .png enthält das Bild bei --from; für einen Bereich ein Zahlenfeld in den Namen setzen (frame-%05d.png)</translation>
    </message>
    <message>
        <source>--sound is for .mp4, .webm and .mkv: a .%1 has no sound</source>
        <translation>--sound gehört zu .mp4, .webm und .mkv: ein .%1 hat keinen Ton</translation>
    </message>
    <message>
        <source>--quality is for .mp4 and .webm: a .%1 is made one way only</source>
        <translation>--quality gehört zu .mp4 und .webm: ein .%1 entsteht nur auf eine Weise</translation>
    </message>
    <message>
        <source>--fps %1: a .gif shows at most %2 frames a second</source>
        <translation>--fps %1: ein .gif zeigt höchstens %2 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>--size %1: .mp4 and .webm need an even width and height</source>
        <translation>--size %1: .mp4 und .webm brauchen eine gerade Breite und Höhe</translation>
    </message>
    <message>
        <source>--memory %1 is too little for %2, which needs at least %3</source>
        <translation>--memory %1 ist zu wenig für %2, das mindestens %3 braucht</translation>
    </message>
    <message>
        <source>%1 of memory (half of what is free now, or a quarter of ulimit -v) is too little for %2, which needs at least %3: free some, or give --memory %3</source>
        <translation>%1 Speicher (die Hälfte des jetzt freien oder ein Viertel von ulimit -v) ist zu wenig für %2, das mindestens %3 braucht: etwas freigeben oder --memory %3 angeben</translation>
    </message>
    <message>
        <source>%1 of %2 frames, %3%, %4 s</source>
        <translation>%1 von %2 Bildern, %3 %, %4 s</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, noch %1 s</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>wrote %1: %2, %3, %4 s, %5x real time</source>
        <translation>%1 geschrieben: %2, %3, %4 s, %5-fache Echtzeit</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>-o %1: a name may hold one number field, %d or %05d, and only in a .png name; %% stands for a % of its own</source>
        <translation>-o %1: ein Name darf ein Zahlenfeld enthalten, %d oder %05d, und nur in einem .png-Namen; %% steht für ein % selbst</translation>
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
  Leertaste    auf der Schaltfläche startet einen Lauf und beendet ihn, erneut gedrückt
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
        <translation>Ansicht: in Reihenrichtung</translation>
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
        <translation>In Reihenrichtung, von oben oder beides (V)</translation>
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
        <translation>in Reihenrichtung</translation>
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
    <message>
        <source>Already at full speed</source>
        <translation>Schon volle Geschwindigkeit</translation>
    </message>
    <message>
        <source>Already at an eighth of the speed</source>
        <translation>Schon ein Achtel der Geschwindigkeit</translation>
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
