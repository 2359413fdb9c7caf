<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Displays this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see --help</source>
        <translation>nieznana opcja „%1”; zob. --help</translation>
    </message>
    <message>
        <source>%1 needs a value; see --help</source>
        <translation>%1 wymaga wartości; zob. --help</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; options start with --</source>
        <translation>nieoczekiwany argument „%1”; opcje zaczynają się od --</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <translation>--%1 musi być liczbą całkowitą od %2 do %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>nie ma folderu %1</translation>
    </message>
    <message>
        <source>it leads through a link another user made in a shared folder</source>
        <translation>ścieżka prowadzi przez dowiązanie, które inny użytkownik utworzył we wspólnym folderze</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>nie udało się pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>Shows the texts in that language: de, fr, es, pt_BR, it, pl, tr or ar (default: the desktop&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; English where none is).</source>
        <translation>Pokazuje teksty w tym języku: de, fr, es, pt_BR, it, pl, tr lub ar (domyślnie język pulpitu, z LANGUAGE, LC_ALL, LC_MESSAGES lub LANG; angielski, gdy żadnego nie ma).</translation>
    </message>
    <message>
        <source>it leads through a link that %1 can change</source>
        <translation>ścieżka prowadzi przez dowiązanie, które %1 może zmienić</translation>
    </message>
    <message>
        <source>it belongs to %1, in a shared folder</source>
        <translation>plik należy do użytkownika %1, we wspólnym folderze</translation>
    </message>
    <message>
        <source>it leads into another folder than the first file</source>
        <translation>ścieżka prowadzi do innego folderu niż folder pierwszego pliku</translation>
    </message>
    <message>
        <source>waiting for %1 to be written to</source>
        <translation>czekam, aż coś zostanie zapisane do %1</translation>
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
        <translation>Oto model rzędu wahadeł matematycznych o różnych długościach, oglądanych „wzdłuż rzędu”: rząd punktów zawieszenia jest prostopadły do patrzącego, a wahadła wahają się równolegle do niego. Model powstał na wzór prawdziwego, pokazanego na stronie Uniwersytetu Harvarda. Film z prawdziwym modelem jest dostępny pod adresem %1 – wystarczy kliknąć zdjęcie w prawym dolnym rogu.</translation>
    </message>
    <message>
        <source>The lengths of the pendulums are such that each one 
has a frequency that is 1 swing per minute faster 
than the longer one in front of it (and one swing per
minute slower than the shorter one behind it).  The
result is some surprising optical effects as the 
penduliums move in and out of phase with each 
other.</source>
        <translation>Długości wahadeł dobrano tak, że każde wykonuje na minutę jedno wahnięcie więcej niż dłuższe wahadło przed nim (i jedno mniej niż krótsze za nim). W efekcie powstają zaskakujące złudzenia optyczne, gdy wahadła na przemian wychodzą z fazy i znów w nią wchodzą.</translation>
    </message>
    <message>
        <source>The effect is more dramatic when viewing the video 
of real model , but it was an interesting programming 
exercise to reproduce and verify the effect.</source>
        <translation>Na filmie z prawdziwym modelem efekt robi większe wrażenie, ale odtworzenie go i sprawdzenie było ciekawym ćwiczeniem programistycznym.</translation>
    </message>
    <message>
        <source>Here, you can vary the number of pendulums from 1 
to 20 and the frequency of the longest one from 1 to 
60 beats per minute.  The initial default parameters 
match the real-world version in the video. </source>
        <translation>Tutaj możesz wybrać od 1 do 20 wahadeł i częstość najdłuższego od 1 do 60 wahnięć na minutę. Wartości początkowe odpowiadają prawdziwemu modelowi z filmu.</translation>
    </message>
    <message>
        <source>Veltaro — pendulum wave model — %1</source>
        <translation>Veltaro — model fali wahadeł — %1</translation>
    </message>
</context>
<context>
    <name>LengthsText</name>
    <message>
        <source>--format pdf writes a file: give -o FILE</source>
        <translation>--format pdf zapisuje plik: podaj -o PLIK</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>cannot read it: </source>
        <translation>nie można go odczytać: </translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>ma więcej niż %1 wierszy</translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes</source>
        <translation>wiersz %1: dłuższy niż %2 bajtów</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 musi być liczbą całkowitą od %2 do %3, a nie „%4”</translation>
    </message>
    <message>
        <source>seconds must be a decimal number, such as 11.765, not &quot;%1&quot;</source>
        <translation>sekundy muszą być liczbą dziesiętną, np. 11.765, a nie „%1”</translation>
    </message>
    <message>
        <source>seconds must be above 0, not %1</source>
        <translation>sekundy muszą być większe od 0, a nie %1</translation>
    </message>
    <message>
        <source>seconds must be at most %1, not %2</source>
        <translation>sekundy mogą wynosić najwyżej %1, a nie %2</translation>
    </message>
    <message>
        <source>--tune %1, line %2: </source>
        <translation>--tune %1, wiersz %2: </translation>
    </message>
    <message>
        <source>expected index,swings,seconds, such as 1,10,11.765</source>
        <translation>oczekiwano index,swings,seconds, np. 1,10,11.765</translation>
    </message>
    <message>
        <source>pendulum %1 is timed twice</source>
        <translation>wahadło %1 zmierzono dwa razy</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % slower than pendulum %5&apos;s %6 s</source>
        <translation>%1 wahnięć w %2 s to %3 s na wahnięcie, o %4 % wolniej niż %6 s wahadła %5</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % faster than pendulum %5&apos;s %6 s</source>
        <translation>%1 wahnięć w %2 s to %3 s na wahnięcie, o %4 % szybciej niż %6 s wahadła %5</translation>
    </message>
    <message>
        <source>: a miscount? %1 swings would fit</source>
        <translation>: pomyłka w liczeniu? pasowałoby %1 wahnięć</translation>
    </message>
    <message>
        <source>: check the timing and the pendulum&apos;s number</source>
        <translation>: sprawdź pomiar czasu i numer wahadła</translation>
    </message>
    <message>
        <source>--tune %1: no timings in it</source>
        <translation>--tune %1: brak w nim pomiarów</translation>
    </message>
    <message>
        <source>of grams above 0 and at most 100000</source>
        <translation>gramów, większą od 0 i najwyżej 100000</translation>
    </message>
    <message>
        <source>--ball-material and --ball-mass cannot be used together</source>
        <translation>--ball-material i --ball-mass nie mogą wystąpić razem</translation>
    </message>
    <message>
        <source>--ball-material needs --bob-diameter, or give --ball-mass</source>
        <translation>--ball-material wymaga --bob-diameter albo podaj --ball-mass</translation>
    </message>
    <message>
        <source>--string-diameter needs --ball-material or --ball-mass</source>
        <translation>--string-diameter wymaga --ball-material lub --ball-mass</translation>
    </message>
    <message>
        <source>--%1 is for --string-diameter</source>
        <translation>--%1 dotyczy --string-diameter</translation>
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
        <translation>Wypisuje długości do budowy prawdziwej fali wahadeł: jeden wiersz na wahadło, 1 to
najdłuższe, każde wykonuje na cykl o jedno wahnięcie więcej niż poprzednie.

10 wahn.   czas dziesięciu wahnięć, tam i z powrotem, do sprawdzenia stoperem
długość    odległość w pionie od linii zawieszenia do środka ciężarka
nić        każda nić litery V, od belki do miejsca, gdzie jest przywiązana do kulki
tolerancja o ile długość (i nić) może się różnić w górę lub w dół, zanim wahadło
           odejdzie w fazie o --drift stopni swojego wahnięcia w jednym cyklu
miejsce    miejsce punktu zawieszenia wzdłuż belki, licząc od wahadła 1

Kulka na giętkich niciach jest przegubowa tam, gdzie są przywiązane: kulka i nici wahają się
jak dwa połączone ciała, z okresem wolniejszego z ich dwóch sposobów drgań (--rigid dla
kulki na sztywnych niciach).

Wahnięcie z --release stopni trwa dłużej niż małe; długości to wyrównują przy kącie
puszczenia. Wahania prawdziwego wahadła zanikają, więc to jest poprawka przy puszczeniu:
zostaw --release na 0, by długości były dokładne dla małych wahnięć.</translation>
    </message>
    <message>
        <source>Beam beyond the end holes, at each end, 0 to 1000 mm (default 30 mm, or 1 in with --units in).</source>
        <translation>Belka poza skrajnymi otworami, z każdej strony, 0 do 1000 mm (domyślnie 30 mm lub 1 in z --units in).</translation>
    </message>
    <message>
        <source>Added to each string to cut, for its knots, 0 to 1000 mm (default 50 mm, or 2 in with --units in).</source>
        <translation>Dodawane do każdej nici do ucięcia, na węzły, 0 do 1000 mm (domyślnie 50 mm lub 2 in z --units in).</translation>
    </message>
    <message>
        <source>The strings&apos; diameter, above 0 and at most 10 mm: estimates how far the ball stretches them and what their own mass does, which the lengths leave out; needs --ball-material or --ball-mass.</source>
        <translation>Średnica nici, większa od 0 i najwyżej 10 mm: szacuje, jak bardzo kulka je rozciąga i co robi ich własna masa, której długości nie uwzględniają; wymaga --ball-material lub --ball-mass.</translation>
    </message>
    <message>
        <source>With --string-diameter: nylon, polyester, dyneema or steel (default nylon).</source>
        <translation>Z --string-diameter: nylon, polyester, dyneema lub steel (domyślnie nylon).</translation>
    </message>
    <message>
        <source>With --string-diameter: steel, brass, glass, wood or plastic, for the ball&apos;s mass from its diameter.</source>
        <translation>Z --string-diameter: steel, brass, glass, wood lub plastic, dla masy kulki z jej średnicy.</translation>
    </message>
    <message>
        <source>With --string-diameter: the ball&apos;s mass in grams, above 0 and at most 100000, instead of --ball-material.</source>
        <translation>Z --string-diameter: masa kulki w gramach, większa od 0 i najwyżej 100000, zamiast --ball-material.</translation>
    </message>
    <message>
        <source>Timings of the build as CSV lines index,swings,seconds (a header line allowed; - for standard input): prints, for each pendulum timed, the change to make and its drift now and after.</source>
        <translation>Pomiary czasu budowy jako wiersze CSV index,swings,seconds (dozwolony wiersz nagłówka; - dla standardowego wejścia): wypisuje dla każdego zmierzonego wahadła zmianę do wykonania i jego dryf teraz i potem.</translation>
    </message>
    <message>
        <source>Seconds a stopwatch&apos;s timing may be off (one standard deviation), 0.01 to 5 (default 0.2: a hand on the button): how sure each change of --tune is, and how many swings the sheet says to time.</source>
        <translation>Sekundy, o ile może się mylić pomiar stoperem (jedno odchylenie standardowe), 0.01 do 5 (domyślnie 0.2: ręka na przycisku): jak pewna jest każda zmiana z --tune i ile wahnięć karta każe zmierzyć.</translation>
    </message>
    <message>
        <source>text (an aligned table), csv, json, or pdf (a page to print, with a drawing of what each length is measured between and a box to tick for each pendulum tuned) (default text).</source>
        <translation>text (wyrównana tabela), csv, json lub pdf (strona do druku z rysunkiem, między czym mierzy się każdą długość, i kratką do odhaczenia każdego dostrojonego wahadła) (domyślnie text).</translation>
    </message>
    <message>
        <source>With --format pdf: a4 or letter (default a4).</source>
        <translation>Z --format pdf: a4 lub letter (domyślnie a4).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole sheet is made.</source>
        <translation>Zapisz do PLIKU (- dla standardowego wyjścia, domyślnie); jest zastępowany dopiero, gdy cała karta jest gotowa.</translation>
    </message>
    <message>
        <source>from 0.01 to 5</source>
        <translation>od 0.01 do 5</translation>
    </message>
    <message>
        <source>--paper is for --format pdf</source>
        <translation>--paper dotyczy --format pdf</translation>
    </message>
    <message>
        <source>--tune prints text, csv or json, not pdf</source>
        <translation>--tune wypisuje text, csv lub json, nie pdf</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>given</source>
        <translation>podane</translation>
    </message>
    <message>
        <source>WGS-84 at latitude %1 deg, altitude %2 m</source>
        <translation>WGS-84 na szerokości %1 deg, wysokość %2 m</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>zostaw</translation>
    </message>
    <message>
        <source>lower the bob %1 %2</source>
        <translation>opuść ciężarek o %1 %2</translation>
    </message>
    <message>
        <source>raise the bob %1 %2</source>
        <translation>podnieś ciężarek o %1 %2</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <source>longer by %1 %2</source>
        <translation>dłuższa o %1 %2</translation>
    </message>
    <message>
        <source>shorter by %1 %2</source>
        <translation>krótsza o %1 %2</translation>
    </message>
    <message>
        <source>point bob</source>
        <translation>ciężarek punktowy</translation>
    </message>
    <message>
        <source>rigid ball</source>
        <translation>sztywna kulka</translation>
    </message>
    <message>
        <source>ball hinged at its tie point</source>
        <translation>kulka przegubowa w punkcie przywiązania</translation>
    </message>
    <message>
        <source>%1, longest %2 per %3 s cycle, g %4 m/s^2 (%5), release %6 deg, bob diameter %7 %8, eye %9 %8, V spread %10 %8, spacing %11 %8, drift %12 deg, %13</source>
        <translation>%1, najdłuższe %2 na cykl %3 s, g %4 m/s^2 (%5), puszczenie %6 deg, średnica ciężarka %7 %8, ucho %9 %8, rozstaw V %10 %8, odstęp %11 %8, dryf %12 deg, %13</translation>
    </message>
    <message numerus="yes">
        <source>%n pendulum(s)</source>
        <translation>
            <numerusform>%n wahadło</numerusform>
            <numerusform>%n wahadła</numerusform>
            <numerusform>%n wahadeł</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing(s)</source>
        <translation>
            <numerusform>%n wahnięcie</numerusform>
            <numerusform>%n wahnięcia</numerusform>
            <numerusform>%n wahnięć</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 swings of pendulum 1</source>
        <translation>%1 wahnięć wahadła 1</translation>
    </message>
    <message>
        <source> to %1 of pendulum %2</source>
        <translation> do %1 wahadła %2</translation>
    </message>
    <message>
        <source>the strings of pendulums %1 and %2 cross %3 below the beam</source>
        <translation>nici wahadeł %1 i %2 krzyżują się %3 pod belką</translation>
    </message>
    <message>
        <source>neighbouring V strings cross, %1 below the beam for pendulums %2 and %3</source>
        <translation>sąsiednie nici V krzyżują się, %1 pod belką dla wahadeł %2 i %3</translation>
    </message>
    <message>
        <source> to %1 for %2 and %3</source>
        <translation> do %1 dla %2 i %3</translation>
    </message>
    <message>
        <source>, and so do those of pendulums up to %1 apart</source>
        <translation>, podobnie jak nici wahadeł odległych o nie więcej niż %1</translation>
    </message>
    <message>
        <source>; or odd and even pendulums from two rails at least %1 apart, for swings of up to %2 deg (closer, strings of neighbours still meet as they swing apart)</source>
        <translation>; albo wahadła parzyste i nieparzyste na dwóch listwach odległych co najmniej o %1, dla wahnięć do %2 deg (bliżej nici sąsiadów wciąż się spotykają, gdy się rozchodzą)</translation>
    </message>
    <message>
        <source>; two rails would not do: a rail&apos;s own pendulums, %1 apart, still cross</source>
        <translation>; dwie listwy nie pomogą: wahadła jednej listwy, odległe o %1, nadal się krzyżują</translation>
    </message>
    <message>
        <source>warning: %1: crossed, they are caught on each other, and whenever one swings ahead of the other its strings press on the other&apos;s. Remedies: a V of at most %2 at this spacing; or a spacing of at least %3, on a beam of %4%5</source>
        <translation>uwaga: %1: skrzyżowane zaczepiają się o siebie i za każdym razem, gdy jedno wyprzedza drugie, jego nici naciskają na nici drugiego. Rozwiązania: V o rozstawie najwyżej %2 przy tym odstępie; albo odstęp co najmniej %3, na belce długości %4%5</translation>
    </message>
    <message>
        <source>the %1 deg allowed</source>
        <translation>limitu %1 deg</translation>
    </message>
    <message>
        <source>more than %1: %2</source>
        <translation>powyżej %1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 strings (E %4 to %5 GPa) under a %6 g ball</source>
        <translation>nici z %3 o średnicy %1 %2 (E %4 do %5 GPa) pod kulką %6 g</translation>
    </message>
    <message>
        <source>stretch, estimated for %1: each string stretches by up to %2 (stiff) to %3 (stretchy); with the lengths set before the balls hang, the pendulums run %4 to %5 deg a cycle slow. What is common to all only lengthens the cycle, by %6 to %7 s; what differs between them, up to %8 to %9 deg, is %10</source>
        <translation>rozciąganie, oszacowane dla %1: każda nić wydłuża się o najwyżej %2 (sztywna) do %3 (rozciągliwa); przy długościach ustawionych przed zawieszeniem kulek wahadła spóźniają się o %4 do %5 deg na cykl. To, co wspólne dla wszystkich, tylko wydłuża cykl, o %6 do %7 s; to, co je różni, do %8 do %9 deg, jest %10</translation>
    </message>
    <message>
        <source>set and check every length with its ball hanging</source>
        <translation>ustawiaj i sprawdzaj każdą długość z zawieszoną kulką</translation>
    </message>
    <message>
        <source>the strings&apos; own mass, up to %1 g a pendulum, which the lengths leave out, makes the pendulums up to %2 deg a cycle fast; common to all, that shortens the cycle by %3 s, and what differs between them, up to %4 deg, is %5</source>
        <translation>własna masa nici, do %1 g na wahadło, której długości nie uwzględniają, przyspiesza wahadła o najwyżej %2 deg na cykl; to, co wspólne, skraca cykl o %3 s, a to, co je różni, do %4 deg, jest %5</translation>
    </message>
    <message>
        <source>a heavier ball or a finer string would shrink it, or tune the build by its timings</source>
        <translation>cięższa kulka lub cieńsza nić by to zmniejszyła; albo dostrój budowę według pomiarów czasu</translation>
    </message>
    <message>
        <source>; but the strings weigh %1 % of the ball, too much for this estimate, which takes them as light: a sign, not a figure</source>
        <translation>; ale nici ważą %1 % kulki, za dużo dla tego oszacowania, które zakłada, że są lekkie: to wskazówka, nie liczba</translation>
    </message>
    <message>
        <source>index</source>
        <translation>nr</translation>
    </message>
    <message>
        <source>swings</source>
        <translation>wahnięcia</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>okres (s)</translation>
    </message>
    <message>
        <source>10 swings (s)</source>
        <translation>10 wahnięć (s)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>długość</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerancja</translation>
    </message>
    <message>
        <source>string</source>
        <translation>nić</translation>
    </message>
    <message>
        <source>string tol.</source>
        <translation>tol. nici</translation>
    </message>
    <message>
        <source>place</source>
        <translation>miejsce</translation>
    </message>
    <message>
        <source>to bottom</source>
        <translation>do dołu</translation>
    </message>
    <message>
        <source>holes</source>
        <translation>otwory</translation>
    </message>
    <message>
        <source>length: vertical, from the pivot line to the ball&apos;s centre; string: each string of the V, from the beam to where it is tied; tolerance: the error that moves a pendulum by %1 deg in one cycle; place: along the beam from pendulum 1&apos;s pivot; to bottom: from the pivot line to the bottom of the ball; holes: to drill, from the beam&apos;s left end</source>
        <translation>długość: w pionie, od linii zawieszenia do środka kulki; nić: każda nić V, od belki do miejsca przywiązania; tolerancja: błąd, który przesuwa wahadło o %1 deg w jednym cyklu; miejsce: wzdłuż belki od punktu zawieszenia wahadła 1; do dołu: od linii zawieszenia do spodu kulki; otwory: do wywiercenia, od lewego końca belki</translation>
    </message>
    <message>
        <source>beam: %1 between the end pivots; cut it %2 long, holes %3 from each end (--beam-margin); height: %4 from the beam to the bottom of the longest ball; frame: the pivot line %5 above the base, for %6 under the longest ball</source>
        <translation>belka: %1 między skrajnymi punktami zawieszenia; utnij ją na %2, otwory %3 od każdego końca (--beam-margin); wysokość: %4 od belki do spodu najdłuższej kulki; rama: linia zawieszenia %5 nad podstawą, na %6 pod najdłuższą kulką</translation>
    </message>
    <message>
        <source>%1, %2 in all (%3 hanging and %4 a string for knots, --knot-allowance), each cut to its string and %4</source>
        <translation>%1, razem %2 (%3 wiszących i %4 na nić na węzły, --knot-allowance), każda ucięta na swoją nić i %4</translation>
    </message>
    <message numerus="yes">
        <source>%n string(s)</source>
        <translation>
            <numerusform>%n nić</numerusform>
            <numerusform>%n nici</numerusform>
            <numerusform>%n nici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s) of %1</source>
        <translation>
            <numerusform>%n kulka %1</numerusform>
            <numerusform>%n kulki %1</numerusform>
            <numerusform>%n kulek %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bob(s)</source>
        <translation>
            <numerusform>%n ciężarek</numerusform>
            <numerusform>%n ciężarki</numerusform>
            <numerusform>%n ciężarków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n eye(s) of %1</source>
        <translation>
            <numerusform>%n ucho %1</numerusform>
            <numerusform>%n ucha %1</numerusform>
            <numerusform>%n uch %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s), some shared by two strings</source>
        <translation>
            <numerusform>belka %1 z %n otworem, niektóre wspólne dla dwóch nici</numerusform>
            <numerusform>belka %1 z %n otworami, niektóre wspólne dla dwóch nici</numerusform>
            <numerusform>belka %1 z %n otworami, niektóre wspólne dla dwóch nici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s)</source>
        <translation>
            <numerusform>belka %1 z %n otworem</numerusform>
            <numerusform>belka %1 z %n otworami</numerusform>
            <numerusform>belka %1 z %n otworami</numerusform>
        </translation>
    </message>
    <message>
        <source>to buy: </source>
        <translation>do kupienia: </translation>
    </message>
    <message>
        <source>lengths in fractions are to the nearest 1/32 in, up to 1/64 in off, and pendulums with a tolerance of ±&lt;1/64 drift more than %1 deg a cycle if set by them: set those from the decimals of --format csv, or close, and tune them by their timings</source>
        <translation>długości w ułamkach są zaokrąglone do 1/32 in, z błędem do 1/64 in, a wahadła o tolerancji ±&lt;1/64 ustawione według nich dryfują o ponad %1 deg na cykl: ustaw je według miejsc dziesiętnych z --format csv, w przybliżeniu, i dostrój według pomiarów czasu</translation>
    </message>
    <message>
        <source>to tune with a stopwatch whose timing may be off by %1 s (--timing-error): time %2 for the tolerance, or film the row for a minute and measure it with veltaro-measure</source>
        <translation>do strojenia stoperem, który może się mylić o %1 s (--timing-error): zmierz %2 dla tolerancji albo sfilmuj rząd przez minutę i zmierz go veltaro-measure</translation>
    </message>
    <message>
        <source>measured (s)</source>
        <translation>zmierzone (s)</translation>
    </message>
    <message>
        <source>target (s)</source>
        <translation>cel (s)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>zmiana</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>każda nić</translation>
    </message>
    <message>
        <source>drift now</source>
        <translation>dryf teraz</translation>
    </message>
    <message>
        <source>after</source>
        <translation>potem</translation>
    </message>
    <message>
        <source>, then time %1 swings</source>
        <translation>, potem zmierz %1 wahnięć</translation>
    </message>
    <message>
        <source>time %1 swings</source>
        <translation>zmierz %1 wahnięć</translation>
    </message>
    <message>
        <source>tuning against the sheet of veltaro-lengths %1
%2
</source>
        <translation>strojenie według karty veltaro-lengths %1
%2
</translation>
    </message>
    <message>
        <source>(its defaults)</source>
        <translation>(jej wartości domyślne)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, ± one standard deviation for timings off by %1 s (--timing-error); leave it: within the tolerance; time N swings: too few timed to tell; drift: degrees of its swing a cycle against the row, + ahead (too fast), - behind; after: once the change is made as printed
</source>
        <translation>zmiana: długości, od linii zawieszenia do środka kulki, ± jedno odchylenie standardowe dla pomiarów mylących się o %1 s (--timing-error); zostaw: w granicach tolerancji; zmierz N wahnięć: za mało zmierzono, by stwierdzić; dryf: stopnie wahnięcia na cykl względem rzędu, + do przodu (za szybko), - w tyle; potem: po wykonaniu zmiany jak podano
</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 60 (default 15).</source>
        <translation>Wahadła, 1 do 60 (domyślnie 15).</translation>
    </message>
    <message>
        <source>Swings of the longest in one cycle, 1 to 1000 (default 51).</source>
        <translation>Wahnięcia najdłuższego w jednym cyklu, 1 do 1000 (domyślnie 51).</translation>
    </message>
    <message>
        <source>Seconds after which the row lines up again, above 0 and at most 3600 (default 60).</source>
        <translation>Sekundy, po których rząd znów się ustawia w linii, większe od 0 i najwyżej 3600 (domyślnie 60).</translation>
    </message>
    <message>
        <source>--g: gravity in m/s^2, 1 to 30 (default 9.81).</source>
        <translation>--g: przyspieszenie ziemskie w m/s^2, 1 do 30 (domyślnie 9.81).</translation>
    </message>
    <message>
        <source>Use the normal gravity (WGS-84) at this latitude instead of --g, -90 to 90.</source>
        <translation>Użyj grawitacji normalnej (WGS-84) na tej szerokości zamiast --g, -90 do 90.</translation>
    </message>
    <message>
        <source>With --latitude: metres above sea level, -500 to 9000 (default 0).</source>
        <translation>Z --latitude: metry nad poziomem morza, -500 do 9000 (domyślnie 0).</translation>
    </message>
    <message>
        <source>Angle the bobs are let go from, 0 to below 90 (default 0: small swings).</source>
        <translation>Kąt, z którego puszcza się ciężarki, 0 do poniżej 90 (domyślnie 0: małe wahnięcia).</translation>
    </message>
    <message>
        <source>Diameter of a solid spherical bob (default 0: a point); it must fit every pendulum.</source>
        <translation>Średnica pełnego kulistego ciężarka (domyślnie 0: punkt); musi pasować do każdego wahadła.</translation>
    </message>
    <message>
        <source>Distance along the beam between the two strings of each V, 0 to 10000 mm (default 0: one string).</source>
        <translation>Odległość wzdłuż belki między dwiema nićmi każdego V, 0 do 10000 mm (domyślnie 0: jedna nić).</translation>
    </message>
    <message>
        <source>From the top of the ball to where the strings are tied (an eye or a hook), 0 to 1000 mm (default 0).</source>
        <translation>Od wierzchu kulki do miejsca przywiązania nici (ucho lub haczyk), 0 do 1000 mm (domyślnie 0).</translation>
    </message>
    <message>
        <source>The ball is fixed to stiff strings or a rod and swings as one body, not hinged at its tie point.</source>
        <translation>Kulka jest przymocowana do sztywnych nici lub pręta i waha się jako jedno ciało, bez przegubu w punkcie przywiązania.</translation>
    </message>
    <message>
        <source>Between neighbouring pivots along the beam, more than the bob&apos;s diameter (default the diameter and 10 mm; 25 mm for a point).</source>
        <translation>Między sąsiednimi punktami zawieszenia wzdłuż belki, więcej niż średnica ciężarka (domyślnie średnica i 10 mm; 25 mm dla punktu).</translation>
    </message>
    <message>
        <source>Phase error allowed over one cycle, for the tolerance, 0.1 to 90 degrees (default 10).</source>
        <translation>Dopuszczalny błąd fazy w jednym cyklu, dla tolerancji, 0.1 do 90 stopni (domyślnie 10).</translation>
    </message>
    <message>
        <source>mm, cm or in, for every length read and printed (default mm); lengths in inches are printed to 1/32 in as fractions in text and PDF.</source>
        <translation>mm, cm lub in, dla każdej czytanej i wypisywanej długości (domyślnie mm); długości w calach są wypisywane z dokładnością do 1/32 in jako ułamki w tekście i PDF.</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2</source>
        <translation>--%1 musi być liczbą dziesiętną %2</translation>
    </message>
    <message>
        <source>of %1 or more</source>
        <translation>równą %1 lub większą</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>większą od %1 i najwyżej %2</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2%3</source>
        <translation>--%1 musi być liczbą dziesiętną %2%3</translation>
    </message>
    <message>
        <source>or a fraction </source>
        <translation>lub ułamkiem </translation>
    </message>
    <message>
        <source>above 0 and at most 3600</source>
        <translation>większą od 0 i najwyżej 3600</translation>
    </message>
    <message>
        <source>from 1 to 30</source>
        <translation>od 1 do 30</translation>
    </message>
    <message>
        <source>from -90 to 90</source>
        <translation>od -90 do 90</translation>
    </message>
    <message>
        <source>from -500 to 9000</source>
        <translation>od -500 do 9000</translation>
    </message>
    <message>
        <source>--g and --latitude cannot be used together</source>
        <translation>--g i --latitude nie mogą wystąpić razem</translation>
    </message>
    <message>
        <source>--altitude needs --latitude</source>
        <translation>--altitude wymaga --latitude</translation>
    </message>
    <message>
        <source>from 0 to below 90</source>
        <translation>od 0 do poniżej 90</translation>
    </message>
    <message>
        <source>from 0.1 to 90</source>
        <translation>od 0.1 do 90</translation>
    </message>
    <message>
        <source>--spacing %1 %2 is not more than the bob&apos;s diameter, %3: neighbouring balls would touch</source>
        <translation>--spacing %1 %2 nie przekracza średnicy ciężarka, %3: sąsiednie kulki by się stykały</translation>
    </message>
    <message>
        <source>pendulum %1 (%2 swings)</source>
        <translation>wahadła %1 (%2 wahnięć)</translation>
    </message>
    <message>
        <source>--eye %1 is too long for %2: its tie point would be above the beam</source>
        <translation>--eye %1 jest za długie dla %2: jego punkt przywiązania byłby nad belką</translation>
    </message>
    <message>
        <source>--bob-diameter %1 does not fit %2; every pendulum takes a bob below %3 %4</source>
        <translation>--bob-diameter %1 nie pasuje do %2; każde wahadło przyjmie ciężarek poniżej %3 %4</translation>
    </message>
    <message>
        <source>beam (pivot line)</source>
        <translation>belka (linia zawieszenia)</translation>
    </message>
    <message>
        <source>tie point</source>
        <translation>punkt przywiązania</translation>
    </message>
    <message>
        <source>ball centre</source>
        <translation>środek kulki</translation>
    </message>
    <message>
        <source>mm: if this ruler is not 100 mm long, print at 100 % (&quot;actual size&quot;), not fitted to the page</source>
        <translation>mm: jeśli ta linijka nie ma 100 mm, drukuj w skali 100 % („rzeczywisty rozmiar”), bez dopasowania do strony</translation>
    </message>
    <message>
        <source>Beam template %1 of %2, full size: %3 to %4 %5 from the beam&apos;s left end</source>
        <translation>Szablon belki %1 z %2, w skali 1:1: od %3 do %4 %5 od lewego końca belki</translation>
    </message>
    <message>
        <source>%1, and prick each hole&apos;s centre through the paper. Holes are named by their pendulum, 1 the longest%2.</source>
        <translation>%1 i przekłuj środek każdego otworu przez papier. Otwory są nazwane od swojego wahadła, 1 to najdłuższe%2.</translation>
    </message>
    <message>
        <source>Tape the pages end to end with their marks laid over each other, lay them along the beam with its left end at 0</source>
        <translation>Sklej strony taśmą koniec do końca, z nałożonymi znacznikami, i przyłóż je wzdłuż belki, jej lewy koniec przy 0</translation>
    </message>
    <message>
        <source>Lay the page along the beam with its left end at 0</source>
        <translation>Przyłóż stronę wzdłuż belki, jej lewy koniec przy 0</translation>
    </message>
    <message>
        <source>, and a for the left string of its V, b for the right</source>
        <translation>, a – lewa nić jego V, b – prawa</translation>
    </message>
    <message>
        <source>beam end</source>
        <translation>koniec belki</translation>
    </message>
    <message>
        <source>trim here to join page %1</source>
        <translation>przytnij tu, by dołączyć stronę %1</translation>
    </message>
    <message>
        <source>page %1 joins here</source>
        <translation>tu dołącza strona %1</translation>
    </message>
    <message>
        <source>Pendulum wave build sheet</source>
        <translation>Karta budowy fali wahadeł</translation>
    </message>
    <message>
        <source>could not start the PDF</source>
        <translation>nie udało się rozpocząć PDF</translation>
    </message>
    <message>
        <source>no font to print with: install fonts-dejavu-core</source>
        <translation>brak czcionki do druku: zainstaluj fonts-dejavu-core</translation>
    </message>
    <message>
        <source>To tune: let each pendulum go from %1. Film the row from below for a minute and measure it with veltaro-measure and the options below; or, with a stopwatch whose timing may be off by %2 s, time %3, write index,swings,seconds a line into FILE, and the change to make is then given by:</source>
        <translation>Strojenie: puszczaj każde wahadło z %1. Sfilmuj rząd od dołu przez minutę i zmierz go veltaro-measure z opcjami poniżej; albo stoperem, który może się mylić o %2 s, zmierz %3, wpisz index,swings,seconds po wierszu do PLIKU, a zmianę do wykonania poda wtedy:</translation>
    </message>
    <message>
        <source>%1 deg, the angle the sheet is made for</source>
        <translation>%1 deg, kąta, dla którego powstała karta</translation>
    </message>
    <message>
        <source>a small angle</source>
        <translation>małego kąta</translation>
    </message>
    <message>
        <source>veltaro-lengths %1 --tune FILE</source>
        <translation>veltaro-lengths %1 --tune PLIK</translation>
    </message>
    <message>
        <source>could not finish the PDF</source>
        <translation>nie udało się dokończyć PDF</translation>
    </message>
    <message>
        <source>the index</source>
        <translation>numer</translation>
    </message>
    <message numerus="yes">
        <source>pendulum %1 (%n swing(s) in %2 s) would be %3 long; every pendulum must be from 10 mm to 100 m</source>
        <translation>
            <numerusform>wahadło %1 (%n wahnięcie w %2 s) miałoby %3; każde wahadło musi mieć od 10 mm do 100 m</numerusform>
            <numerusform>wahadło %1 (%n wahnięcia w %2 s) miałoby %3; każde wahadło musi mieć od 10 mm do 100 m</numerusform>
            <numerusform>wahadło %1 (%n wahnięć w %2 s) miałoby %3; każde wahadło musi mieć od 10 mm do 100 m</numerusform>
        </translation>
    </message>
    <message>
        <source>within %1</source>
        <translation>w granicach %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>większą od %1</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>ucho</translation>
    </message>
    <message>
        <source>bob</source>
        <translation>ciężarek</translation>
    </message>
    <message>
        <source>-o %1 would replace the timings of --tune</source>
        <translation>-o %1 zastąpiłoby pomiary czasu z --tune</translation>
    </message>
</context>
<context>
    <name>MeasureText</name>
    <message>
        <source>%1: %2 frames in %3 s, the longest at %4 of the picture
</source>
        <translation>%1: %2 klatek w %3 s, najdłuższe z %4 strony obrazu
</translation>
    </message>
    <message>
        <source>swing (deg)</source>
        <translation>wychylenie (deg)</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>każda nić</translation>
    </message>
    <message>
        <source>drift a cycle (deg)</source>
        <translation>dryf na cykl (deg)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, for the period brought to a release of %1 deg; leave it: within the tolerance, the change that moves a pendulum by %2 deg a cycle; drift: + ahead (too fast), - behind; ± one standard deviation
</source>
        <translation>zmiana: długości, od linii zawieszenia do środka kulki, dla okresu sprowadzonego do puszczenia z %1 deg; zostaw: w granicach tolerancji, zmiany przesuwającej wahadło o %2 deg na cykl; dryf: + do przodu (za szybko), - w tyle; ± jedno odchylenie standardowe
</translation>
    </message>
    <message>
        <source>could not draw the overlay</source>
        <translation>nie udało się narysować nakładki</translation>
    </message>
    <message>
        <source>the left</source>
        <translation>lewej</translation>
    </message>
    <message>
        <source>the right</source>
        <translation>prawej</translation>
    </message>
    <message>
        <source>the top</source>
        <translation>górnej</translation>
    </message>
    <message>
        <source>the bottom</source>
        <translation>dolnej</translation>
    </message>
    <message>
        <source> holds no frames</source>
        <translation> nie zawiera klatek</translation>
    </message>
    <message>
        <source>: see --overlay</source>
        <translation>: zob. --overlay</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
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
        <translation>Mierzy prawdziwą falę wahadeł z nagrania, filmowanego od dołu (telefon na podłodze pod
rzędem, skierowany w górę) lub od góry, cały rząd w kadrze, przez minutę: okres i wychylenie
każdego wahadła oraz zmianę jego długości, która doprowadzi je do karty, jaką veltaro-lengths
wypisuje dla tych samych opcji.

okres      czas wahnięcia, tam i z powrotem, z jego odchyleniem standardowym
wychylenie kąt wahnięcia w każdą stronę, na początku i na końcu nagrania
zmiana     długości, od linii zawieszenia do środka kulki, dla okresu sprowadzonego do
           --release karty prawem dużych wahnięć; „zostaw” w granicach tolerancji
dryf       stopnie wahnięcia na cykl względem rzędu teraz, + do przodu, - w tyle

Skala obrazu wynika z odstępu ciężarków (--spacing lub z karty).</translation>
    </message>
    <message>
        <source>text (an aligned table), csv or json (default text).</source>
        <translation>text (wyrównana tabela), csv lub json (domyślnie text).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole result is made.</source>
        <translation>Zapisz do PLIKU (- dla standardowego wyjścia, domyślnie); jest zastępowany dopiero, gdy cały wynik jest gotowy.</translation>
    </message>
    <message>
        <source>Draw what was tracked over the clip&apos;s first frame into FILE.png: each bob&apos;s swing and its number, to check that the right bobs were found in the right order. Written also when fewer bobs are found than --count.</source>
        <translation>Narysuj śledzone ruchy na pierwszej klatce nagrania do PLIK.png: wahnięcie każdego ciężarka i jego numer, by sprawdzić, że znaleziono właściwe ciężarki we właściwej kolejności. Zapisywane także, gdy znaleziono mniej ciężarków niż --count.</translation>
    </message>
    <message>
        <source>The clip: MP4, MOV, MKV or WebM, as a phone films.</source>
        <translation>Nagranie: MP4, MOV, MKV lub WebM, jak filmuje telefon.</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--overlay needs a file name</source>
        <translation>--overlay wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>no clip given: veltaro-measure [options] VIDEO</source>
        <translation>nie podano nagrania: veltaro-measure [opcje] VIDEO</translation>
    </message>
    <message>
        <source>one clip at a time, not &apos;%1&apos; as well</source>
        <translation>jedno nagranie naraz, nie także „%1”</translation>
    </message>
    <message>
        <source>the clip&apos;s name is empty</source>
        <translation>nazwa nagrania jest pusta</translation>
    </message>
    <message>
        <source>%1 %2 would replace the clip</source>
        <translation>%1 %2 zastąpiłoby nagranie</translation>
    </message>
    <message>
        <source>-o and --overlay name the same file</source>
        <translation>-o i --overlay wskazują ten sam plik</translation>
    </message>
    <message>
        <source>lower the bob %1</source>
        <translation>opuść ciężarek o %1</translation>
    </message>
    <message>
        <source>raise the bob %1</source>
        <translation>podnieś ciężarek o %1</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>zostaw</translation>
    </message>
    <message>
        <source>longer by %1</source>
        <translation>dłuższa o %1</translation>
    </message>
    <message>
        <source>shorter by %1</source>
        <translation>krótsza o %1</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <source>%1: see %2</source>
        <translation>%1: zob. %2</translation>
    </message>
    <message>
        <source>one pendulum has no spacing to scale the picture by: its swing is taken as small</source>
        <translation>jedno wahadło nie ma odstępu, według którego można by ustalić skalę obrazu: jego wahnięcie uznaje się za małe</translation>
    </message>
    <message>
        <source>pendulum %1 was hidden for %2 s of the clip; it is measured from the rest</source>
        <translation>wahadło %1 było zasłonięte przez %2 s nagrania; mierzy się je z reszty</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>index</source>
        <translation>nr</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>okres (s)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>zmiana</translation>
    </message>
    <message>
        <source>%1: reading, %2 s of %3 s</source>
        <translation>%1: odczyt, %2 s z %3 s</translation>
    </message>
    <message>
        <source>%1: reading, %2 s</source>
        <translation>%1: odczyt, %2 s</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too narrow to hold a row</source>
        <translation>%1 ma klatki %2 x %3 pikseli, zbyt wąskie, by zmieścić rząd</translation>
    </message>
    <message>
        <source>the frames of %1 carry times that go backwards or stand still, so its swings cannot be timed</source>
        <translation>klatki %1 mają czasy, które cofają się lub stoją w miejscu, więc jego wahnięć nie da się zmierzyć w czasie</translation>
    </message>
    <message>
        <source>%1 is a stream with no end in sight: it is measured over its first %2 s</source>
        <translation>%1 to strumień bez widocznego końca: mierzone jest jego pierwsze %2 s</translation>
    </message>
    <message>
        <source>%1 holds no more video in the %2 MB after its last frame: it is measured to there</source>
        <translation>%1 nie zawiera już nagrania w %2 MB po ostatniej klatce: jest mierzone do tego miejsca</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too large to measure in bounded memory: scale it down first, as ffmpeg -vf scale=1920:-2 does</source>
        <translation>%1 ma klatki %2 x %3 pikseli, zbyt duże, by zmierzyć je w ograniczonej pamięci: najpierw je zmniejsz, jak robi to ffmpeg -vf scale=1920:-2</translation>
    </message>
    <message>
        <source>%1 cannot be read past %2 s (%3): it is measured to there</source>
        <translation>%1 nie da się czytać dalej niż %2 s (%3): jest mierzone do tego miejsca</translation>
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
        <translation>To pole mieści najwyżej %1 znaków; resztę pominięto.</translation>
    </message>
</context>
<context>
    <name>RenderText</name>
    <message>
        <source>cannot start a thread: </source>
        <translation>nie można uruchomić wątku: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot write the picture: it could not be encoded</source>
        <translation>nie można zapisać obrazu: nie dało się go zakodować</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>nie można pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>cannot write %1: the picture could not be encoded</source>
        <translation>nie można zapisać %1: nie dało się zakodować obrazu</translation>
    </message>
    <message>
        <source>-o - writes a PNG: give -o FILE, or send it to a pipe</source>
        <translation>-o - zapisuje PNG: podaj -o PLIK albo skieruj go do potoku</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
    </message>
    <message>
        <source>--error must be I:MM, a pendulum from 1 to %1 and millimetres from -50 to 50, such as 3:-1.5, not &apos;%2&apos;</source>
        <translation>--error musi mieć postać I:MM, wahadło od 1 do %1 i milimetry od -50 do 50, np. 3:-1.5, a nie „%2”</translation>
    </message>
    <message>
        <source>--error gives pendulum %1 more than once</source>
        <translation>--error podaje wahadło %1 więcej niż raz</translation>
    </message>
    <message>
        <source>--swing must be degrees from 1 to 60, such as 12, not &apos;%1&apos;</source>
        <translation>--swing musi być w stopniach od 1 do 60, np. 12, a nie „%1”</translation>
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
        <translation>Renderuje przebieg fali wahadeł, klatka po klatce tak, jak rysuje go okno, do filmu lub
plików obrazów przy 50 klatkach na sekundę (zob. --fps). Rozszerzenie -o wybiera
format:

.mkv   H.264 na RGB, bezstratnie: każdy piksel dokładnie taki jak w oknie
.mp4   H.264 (yuv420p), do slajdów i przeglądarek
.webm  VP9
.gif   animowany GIF w dokładnych kolorach rysunku
.png   klatka z --from; albo, z liczbą w nazwie (frame-%05d.png), jeden obraz
       na klatkę, numerowany jej indeksem</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 20 (default 15).</source>
        <translation>Wahadła, 1 do 20 (domyślnie 15).</translation>
    </message>
    <message>
        <source>Swings per minute of the longest, 1 to 60 (default 51).</source>
        <translation>Wahnięcia na minutę najdłuższego, 1 do 60 (domyślnie 51).</translation>
    </message>
    <message>
        <source>0.01 s of model time a frame, as the window&apos;s half speed (24 000 frames); otherwise 0.02 s (12 000 frames).</source>
        <translation>0.01 s czasu modelu na klatkę, jak połowa prędkości w oknie (24 000 klatek); inaczej 0.02 s (12 000 klatek).</translation>
    </message>
    <message>
        <source>First frame&apos;s model time in seconds, on the frame grid (default 0), or a moment of interest: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; or &quot;four groups&quot;, the first of them.</source>
        <translation>Czas modelu pierwszej klatki w sekundach, na siatce klatek (domyślnie 0), albo ważna chwila: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; lub &quot;four groups&quot;, pierwsza z nich.</translation>
    </message>
    <message>
        <source>Last frame&apos;s model time in seconds, included (default the run&apos;s last frame, 239.98; 239.99 at half speed), or a moment&apos;s name: the first such moment after --from.</source>
        <translation>Czas modelu ostatniej klatki w sekundach, włącznie (domyślnie ostatnia klatka przebiegu, 239.98; 239.99 przy połowie prędkości), albo nazwa chwili: pierwsza taka chwila po --from.</translation>
    </message>
    <message>
        <source>Device pixels per pixel, 1 to 4, as on a high-density screen (473K x 315K; default 1).</source>
        <translation>Piksele urządzenia na piksel, 1 do 4, jak na ekranie o dużej gęstości (473K x 315K; domyślnie 1).</translation>
    </message>
    <message>
        <source>The file to write; its extension picks the format.</source>
        <translation>Plik do zapisania; jego rozszerzenie wybiera format.</translation>
    </message>
    <message>
        <source>Frames per second of video, 1 to 60 (default 50; 25 for a GIF, at most 50). Each frame is the speed over N of model time, and --from and --to lie on that grid.</source>
        <translation>Klatki filmu na sekundę, 1 do 60 (domyślnie 50; 25 dla GIF, najwyżej 50). Każda klatka to prędkość przez N czasu modelu, a --from i --to leżą na tej siatce.</translation>
    </message>
    <message>
        <source>end (end on, as the window shows it), top (from above the beam, where the waves read at a glance) or both side by side (default end).</source>
        <translation>end (wzdłuż rzędu, jak pokazuje okno), top (z góry nad belką, skąd fale widać na pierwszy rzut oka) lub both obok siebie (domyślnie end).</translation>
    </message>
    <message>
        <source>time (the window&apos;s label), seconds (the label with its unit, &quot;30.7 s&quot;) or none (default time).</source>
        <translation>time (etykieta okna), seconds (etykieta z jednostką, &quot;30.7 s&quot;) lub none (domyślnie time).</translation>
    </message>
    <message>
        <source>The frame&apos;s size in pixels, WIDTHxHEIGHT from 16x16 to 3840x2160 (even for .mp4 and .webm), such as 1920x1080: the drawing at that size, crisp, as large as its aspect allows and centred. Not with --scale.</source>
        <translation>Rozmiar klatki w pikselach, SZEROKOŚĆxWYSOKOŚĆ od 16x16 do 3840x2160 (parzyste dla .mp4 i .webm), np. 1920x1080: rysunek w tym rozmiarze, ostry, tak duży, jak pozwalają proporcje, i wyśrodkowany. Nie z --scale.</translation>
    </message>
    <message>
        <source>A line of text across the top of every frame, in the label&apos;s colour.</source>
        <translation>Wiersz tekstu u góry każdej klatki, w kolorze etykiety.</translation>
    </message>
    <message>
        <source>draft (fast), good or best (smaller files for the same quality, slower) for .mp4 and .webm (default good).</source>
        <translation>draft (szybko), good lub best (mniejsze pliki przy tej samej jakości, wolniej) dla .mp4 i .webm (domyślnie good).</translation>
    </message>
    <message>
        <source>The swing keeps its starting amplitude instead of dying away, so that one whole cycle (--to 59.98) loops seamlessly.</source>
        <translation>Wahania zachowują początkową amplitudę zamiast zanikać, tak by cały cykl (--to 59.98) zapętlał się bez szwu.</translation>
    </message>
    <message>
        <source>The angle the bobs start from, either side of the vertical, 1 to 60 degrees (default 30, as in the window).</source>
        <translation>Kąt startu ciężarków, po obu stronach pionu, 1 do 60 stopni (domyślnie 30, jak w oknie).</translation>
    </message>
    <message>
        <source>A sound track: each pendulum chimes as its bob passes the middle, pitched by its place in the row and as loud as its swing (AAC in .mp4, Opus in .webm, FLAC in .mkv).</source>
        <translation>Ścieżka dźwiękowa: każde wahadło dzwoni, gdy jego ciężarek mija środek, o wysokości zależnej od miejsca w rzędzie i tak głośno, jak duże jest wahnięcie (AAC w .mp4, Opus w .webm, FLAC w .mkv).</translation>
    </message>
    <message>
        <source>Draws the row as a build whose pendulum I (1 the longest) is MM millimetres longer than designed (negative: shorter), -50 to 50; once for each such pendulum. To test a measurement, or to show a class what a millimetre does.</source>
        <translation>Rysuje rząd jako budowę, w której wahadło I (1 to najdłuższe) jest o MM milimetrów dłuższe niż w projekcie (ujemne: krótsze), -50 do 50; raz dla każdego takiego wahadła. Do sprawdzenia pomiaru albo pokazania klasie, co robi milimetr.</translation>
    </message>
    <message>
        <source>The most memory the render may take, such as 800M or 4G (powers of 1024); by default half of what the machine, or the control group it runs in, has free when it starts. More lets more parts be encoded side by side.</source>
        <translation>Najwięcej pamięci, ile może zająć renderowanie, np. 800M lub 4G (potęgi 1024); domyślnie połowa tego, co maszyna lub jej grupa kontrolna ma wolne przy starcie. Więcej pozwala kodować więcej części równolegle.</translation>
    </message>
    <message>
        <source>No progress line.</source>
        <translation>Bez wiersza postępu.</translation>
    </message>
    <message>
        <source>--memory must be a size such as 800M or 4G, not &apos;%1&apos;</source>
        <translation>--memory musi być rozmiarem, np. 800M lub 4G, a nie „%1”</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, from 16x16 to 3840x2160</source>
        <translation>--size musi mieć postać SZEROKOŚĆxWYSOKOŚĆ, od 16x16 do 3840x2160</translation>
    </message>
    <message>
        <source>--size and --scale cannot both be given</source>
        <translation>nie można podać jednocześnie --size i --scale</translation>
    </message>
    <message>
        <source>--title must not be empty</source>
        <translation>--title nie może być pusty</translation>
    </message>
    <message>
        <source>a multiple of %1 s from 0 to %2</source>
        <translation>wielokrotność %1 s od 0 do %2</translation>
    </message>
    <message>
        <source>a multiple of 1/%1 s from 0 to below 240</source>
        <translation>wielokrotność 1/%1 s od 0 do poniżej 240</translation>
    </message>
    <message>
        <source>, or a moment: in line, two rows, three groups or four groups (--to: the first after --from)</source>
        <translation>, albo chwila: in line, two rows, three groups lub four groups (--to: pierwsza po --from)</translation>
    </message>
    <message>
        <source>--from must be a model time on the frame grid: </source>
        <translation>--from musi być czasem modelu na siatce klatek: </translation>
    </message>
    <message>
        <source>--to must be a model time on the frame grid: </source>
        <translation>--to musi być czasem modelu na siatce klatek: </translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 jest po --to %2</translation>
    </message>
    <message>
        <source>-o FILE is required</source>
        <translation>wymagane jest -o PLIK</translation>
    </message>
    <message>
        <source>standard output takes one .png frame, the one at --from; a video or a sequence needs -o FILE</source>
        <translation>standardowe wyjście przyjmie jedną klatkę .png, tę z --from; film lub sekwencja wymaga -o PLIK</translation>
    </message>
    <message>
        <source>-o %1: the name must end in .mkv, .mp4, .webm, .gif or .png</source>
        <translation>-o %1: nazwa musi się kończyć na .mkv, .mp4, .webm, .gif lub .png</translation>
    </message>
    <message>
        <source>a single .png holds the frame at --from; put a number field in its name (frame-%05d.png) for a range</source>
        <translation>pojedynczy .png zawiera klatkę z --from; dla zakresu dodaj do nazwy pole liczbowe (frame-%05d.png)</translation>
    </message>
    <message>
        <source>--sound is for .mp4, .webm and .mkv: a .%1 has no sound</source>
        <translation>--sound dotyczy .mp4, .webm i .mkv: .%1 nie ma dźwięku</translation>
    </message>
    <message>
        <source>--quality is for .mp4 and .webm: a .%1 is made one way only</source>
        <translation>--quality dotyczy .mp4 i .webm: .%1 powstaje tylko w jeden sposób</translation>
    </message>
    <message>
        <source>--fps %1: a .gif shows at most %2 frames a second</source>
        <translation>--fps %1: .gif pokazuje najwyżej %2 klatek na sekundę</translation>
    </message>
    <message>
        <source>--size %1: .mp4 and .webm need an even width and height</source>
        <translation>--size %1: .mp4 i .webm wymagają parzystej szerokości i wysokości</translation>
    </message>
    <message>
        <source>--memory %1 is too little for %2, which needs at least %3</source>
        <translation>--memory %1 to za mało dla %2, które wymaga co najmniej %3</translation>
    </message>
    <message>
        <source>%1 of memory (half of what is free now, or a quarter of ulimit -v) is too little for %2, which needs at least %3: free some, or give --memory %3</source>
        <translation>%1 pamięci (połowa obecnie wolnej lub ćwierć ulimit -v) to za mało dla %2, które wymaga co najmniej %3: zwolnij trochę albo podaj --memory %3</translation>
    </message>
    <message>
        <source>%1 of %2 frames, %3%, %4 s</source>
        <translation>%1 z %2 klatek, %3%, %4 s</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, zostało %1 s</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>wrote %1: %2, %3, %4 s, %5x real time</source>
        <translation>zapisano %1: %2, %3, %4 s, %5x czas rzeczywisty</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n klatka</numerusform>
            <numerusform>%n klatki</numerusform>
            <numerusform>%n klatek</numerusform>
        </translation>
    </message>
    <message>
        <source>-o %1: a name may hold one number field, %d or %05d, and only in a .png name; %% stands for a % of its own</source>
        <translation>-o %1: nazwa może zawierać jedno pole liczbowe, %d lub %05d, i tylko w nazwie .png; %% oznacza sam znak %</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>What the model shows and where it comes from</source>
        <translation>Co pokazuje model i skąd pochodzi</translation>
    </message>
    <message>
        <source>Pendulum wave drawing</source>
        <translation>Rysunek fali wahadeł</translation>
    </message>
    <message>
        <source>The pendulums seen end on, all hanging from one pivot at the top; during a run the model time in seconds is shown at the bottom</source>
        <translation>Wahadła widziane wzdłuż rzędu, wszystkie zawieszone w jednym punkcie u góry; podczas przebiegu na dole widać czas modelu w sekundach</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>How many pendulums?</source>
        <translation>Ile wahadeł?</translation>
    </message>
    <message>
        <source>A whole number from 1 to 20</source>
        <translation>Liczba całkowita od 1 do 20</translation>
    </message>
    <message>
        <source>Frequency of longest (Swings/minute)</source>
        <translation>Częstość najdłuższego (wahnięcia/minutę)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 60</source>
        <translation>Liczba całkowita od 1 do 60</translation>
    </message>
    <message>
        <source>Picture of the physical model</source>
        <translation>Zdjęcie prawdziwego modelu</translation>
    </message>
    <message>
        <source>Opens a video of the real model in your browser</source>
        <translation>Otwiera film z prawdziwym modelem w przeglądarce</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Pełna prędkość</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Połowa prędkości</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing</source>
        <translation>Każde wahadło dzwoni, gdy jego ciężarek mija środek wahnięcia</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Veltaro home page</source>
        <translation>Strona Veltaro</translation>
    </message>
    <message>
        <source>Opens the makers&apos; home page in your browser</source>
        <translation>Otwiera stronę autorów w przeglądarce</translation>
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
        <translation>%1 – wstrzymano</translation>
    </message>
    <message>
        <source>%1 – stopped</source>
        <translation>%1 – zatrzymano</translation>
    </message>
    <message>
        <source>%1 – half speed</source>
        <translation>%1 – połowa prędkości</translation>
    </message>
    <message>
        <source>%1 – quarter speed</source>
        <translation>%1 – ćwierć prędkości</translation>
    </message>
    <message>
        <source>%1 – eighth speed</source>
        <translation>%1 – jedna ósma prędkości</translation>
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
        <translation>Użycie: veltaro [--help] [--version] [--language KOD]
Pokazuje w oknie animowany model fali wahadeł.

Opcje:
  -h, --help   wypisz tę pomoc i zakończ
  --version    wypisz wersję i zakończ
  --language KOD  pokaż teksty w tym języku (de, fr, es, pt_BR, it, pl, tr, ar);
               domyślnie w języku pulpitu (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
Każdy inny argument trafia do Qt (na przykład -platform) albo jest pomijany.

Klawisze w oknie:
  Tab          przechodzi przez opis, Start, dwa pola liczbowe, prędkość i Dźwięk
  Spacja       na przycisku uruchamia przebieg, a naciśnięta ponownie – zatrzymuje go
  Góra, Dół    wybierają prędkość
  Pause        wstrzymuje i wznawia przebieg z dowolnego elementu (podobnie klawisz
               multimedialny odtwarzaj/pauza); menu kontekstowe rysunku przesuwa o krok,
               przeskakuje (najpierw wstrzymując) i znajduje chwile, w których rząd tworzy
               od jednej do czterech grup
  M            dźwięk wł. lub wył. (podobnie pole Dźwięk): każdy ciężarek dzwoni, mijając
               środek, przez serwer dźwięku pulpitu (PipeWire lub PulseAudio)
  F11          sam rysunek na pełnym ekranie (podobnie dwukrotne kliknięcie w niego)

Klawisze na pełnym ekranie:
  Spacja       pauza lub wznowienie; po zatrzymaniu dalej; przed pierwszym przebiegiem start
  W prawo, W lewo  klatka do przodu lub do tyłu; z Shift – sekunda
  Page Down, Page Up  następna lub poprzednia chwila (pilot prezentera)
  Home         powrót do 0 s
  S            Start lub Stop
  H, Shift+H   wolniej lub szybciej: pełna, połowa, ćwierć, jedna ósma
  L            wahania nietłumione albo zanikające
  K            jasne kolory do jasnej sali albo ciemne
  B            pasek z cyklem zawsze albo przy ruchu myszy
  C            kolor dla każdego ciężarka, fala z góry, strzałki w ważnych chwilach
  V            wzdłuż rzędu, z góry albo oba
  M            dźwięk wł. lub wył.
  F1, ?        te klawisze;  F11, Esc  powrót do okna

Podręcznik: man veltaro. Obok: veltaro-lengths (karta budowy prawdziwego modelu)
i veltaro-render (przebieg jako film lub obrazy).
</translation>
    </message>
</context>
<context>
    <name>veltaro::app::CycleBar</name>
    <message>
        <source>in line</source>
        <translation>w linii</translation>
    </message>
    <message>
        <source>2 rows</source>
        <translation>2 rzędy</translation>
    </message>
    <message>
        <source>Time in the cycle</source>
        <translation>Czas w cyklu</translation>
    </message>
    <message>
        <source>One cycle, its moments marked: in line, four groups, three, two rows, three, four (Page Down, Page Up)</source>
        <translation>Jeden cykl z zaznaczonymi chwilami: w linii, cztery grupy, trzy, dwa rzędy, trzy, cztery (Page Down, Page Up)</translation>
    </message>
    <message>
        <source>cycle %1, %2 s</source>
        <translation>cykl %1, %2 s</translation>
    </message>
    <message>
        <source>cycle %1 of %2, %3 s</source>
        <translation>cykl %1 z %2, %3 s</translation>
    </message>
</context>
<context>
    <name>veltaro::app::PresenterView</name>
    <message>
        <source>Space pause · Right, Left a frame · Page Down, Up the moments · S start or stop · H speed · V view · F1 all keys · Esc back</source>
        <translation>Spacja pauza · W prawo, w lewo klatka · Page Down, Up chwile · S start lub stop · H prędkość · V widok · F1 wszystkie klawisze · Esc powrót</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;, a click</source>
        <translation>&lt;b&gt;Spacja&lt;/b&gt;, kliknięcie</translation>
    </message>
    <message>
        <source>pause or resume; stopped, go on</source>
        <translation>pauza lub wznowienie; po zatrzymaniu dalej</translation>
    </message>
    <message>
        <source>&lt;b&gt;Right&lt;/b&gt; / &lt;b&gt;Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;W prawo&lt;/b&gt; / &lt;b&gt;W lewo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one frame on or back</source>
        <translation>klatka do przodu lub do tyłu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift+Right&lt;/b&gt; / &lt;b&gt;Shift+Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Shift+W prawo&lt;/b&gt; / &lt;b&gt;Shift+W lewo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one second on or back</source>
        <translation>sekunda do przodu lub do tyłu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the next or previous moment</source>
        <translation>następna lub poprzednia chwila</translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt;</source>
        <translation>&lt;b&gt;Home&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to 0 s</source>
        <translation>powrót do 0 s</translation>
    </message>
    <message>
        <source>Start or Stop</source>
        <translation>Start lub Stop</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>slower or faster: full, half, a quarter, an eighth of the speed</source>
        <translation>wolniej lub szybciej: pełna prędkość, połowa, ćwierć, jedna ósma</translation>
    </message>
    <message>
        <source>a steady swing that goes on, or one that dies away</source>
        <translation>wahania nietłumione albo zanikające</translation>
    </message>
    <message>
        <source>light colours for a bright room, or the dark ones</source>
        <translation>jasne kolory do jasnej sali albo ciemne</translation>
    </message>
    <message>
        <source>the bar and its cycle always, or as the mouse moves</source>
        <translation>pasek z cyklem zawsze albo przy ruchu myszy</translation>
    </message>
    <message>
        <source>a colour for each bob, the wave from above, arrows at the moments</source>
        <translation>kolor dla każdego ciężarka, fala z góry, strzałki w ważnych chwilach</translation>
    </message>
    <message>
        <source>end on, from above, or both</source>
        <translation>wzdłuż rzędu, z góry albo oba</translation>
    </message>
    <message>
        <source>sound on or off: each bob chimes as it passes the middle</source>
        <translation>dźwięk wł. lub wył.: każdy ciężarek dzwoni, mijając środek</translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt;</source>
        <translation>&lt;b&gt;F1&lt;/b&gt; lub &lt;b&gt;?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>these keys</source>
        <translation>te klawisze</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt; or &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt; lub &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>powrót do okna</translation>
    </message>
    <message>
        <source>View: end on</source>
        <translation>Widok: wzdłuż</translation>
    </message>
    <message>
        <source>View: from above</source>
        <translation>Widok: z góry</translation>
    </message>
    <message>
        <source>View: both</source>
        <translation>Widok: oba</translation>
    </message>
    <message>
        <source>Speed: full</source>
        <translation>Prędkość: pełna</translation>
    </message>
    <message>
        <source>Speed: half</source>
        <translation>Prędkość: połowa</translation>
    </message>
    <message>
        <source>Speed: quarter</source>
        <translation>Prędkość: ćwierć</translation>
    </message>
    <message>
        <source>Speed: eighth</source>
        <translation>Prędkość: jedna ósma</translation>
    </message>
    <message>
        <source>Pendulum wave, full screen</source>
        <translation>Fala wahadeł, pełny ekran</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Pause or resume (Space)</source>
        <translation>Pauza lub wznowienie (Spacja)</translation>
    </message>
    <message>
        <source>Slower: full, half, a quarter, an eighth (H; faster: Shift+H)</source>
        <translation>Wolniej: pełna, połowa, ćwierć, jedna ósma (H; szybciej: Shift+H)</translation>
    </message>
    <message>
        <source>End on, from above, or both (V)</source>
        <translation>Wzdłuż, z góry albo oba (V)</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Dźwięk: wył.</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Zamknij pełny ekran</translation>
    </message>
    <message>
        <source>Back to the window (Esc)</source>
        <translation>Powrót do okna (Esc)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Dźwięk: wł.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>end on</source>
        <translation>wzdłuż</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>z góry</translation>
    </message>
    <message>
        <source>Start a run (Space or S)</source>
        <translation>Uruchom przebieg (Spacja lub S)</translation>
    </message>
    <message>
        <source>Chimes as each bob passes the middle (M)</source>
        <translation>Dzwonek, gdy ciężarek mija środek (M)</translation>
    </message>
    <message>
        <source>no run yet</source>
        <translation>jeszcze bez przebiegu</translation>
    </message>
    <message>
        <source>running</source>
        <translation>trwa</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>wstrzymano</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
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
        <translation>Już pełna prędkość</translation>
    </message>
    <message>
        <source>Already at an eighth of the speed</source>
        <translation>Już jedna ósma prędkości</translation>
    </message>
</context>
<context>
    <name>veltaro::app::RunSound</name>
    <message>
        <source>Looking for the desktop&apos;s sound server…</source>
        <translation>Szukanie serwera dźwięku pulpitu…</translation>
    </message>
    <message>
        <source>No sound: %1. Sound needs the desktop&apos;s sound server (PipeWire or PulseAudio).</source>
        <translation>Brak dźwięku: %1. Dźwięk wymaga serwera dźwięku pulpitu (PipeWire lub PulseAudio).</translation>
    </message>
</context>
<context>
    <name>veltaro::app::SoundServer</name>
    <message>
        <source>no sound server answered (%1)</source>
        <translation>żaden serwer dźwięku nie odpowiedział (%1)</translation>
    </message>
    <message>
        <source>the sound library could not start</source>
        <translation>nie udało się uruchomić biblioteki dźwięku</translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation>serwer dźwięku zniknął</translation>
    </message>
</context>
<context>
    <name>veltaro::app::TForm1</name>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Go to a time</source>
        <translation>Przejdź do chwili</translation>
    </message>
    <message>
        <source>Model time, in seconds:</source>
        <translation>Czas modelu w sekundach:</translation>
    </message>
    <message>
        <source>Pause or resume the run (the Pause key)</source>
        <translation>Wstrzymaj lub wznów przebieg (klawisz Pause)</translation>
    </message>
    <message>
        <source>Forward one frame</source>
        <translation>Klatka do przodu</translation>
    </message>
    <message>
        <source>Back one frame</source>
        <translation>Klatka do tyłu</translation>
    </message>
    <message>
        <source>Forward one second</source>
        <translation>Sekunda do przodu</translation>
    </message>
    <message>
        <source>Back one second</source>
        <translation>Sekunda do tyłu</translation>
    </message>
    <message>
        <source>To the next moment</source>
        <translation>Do następnej chwili</translation>
    </message>
    <message>
        <source>To the previous moment</source>
        <translation>Do poprzedniej chwili</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Na początek</translation>
    </message>
    <message>
        <source>Go to a time…</source>
        <translation>Przejdź do chwili…</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>Steady swing</source>
        <translation>Wahania nietłumione</translation>
    </message>
    <message>
        <source>Colours for a bright room</source>
        <translation>Kolory do jasnej sali</translation>
    </message>
    <message>
        <source>Follow each pendulum</source>
        <translation>Śledź każde wahadło</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing (M)</source>
        <translation>Każde wahadło dzwoni, gdy jego ciężarek mija środek wahnięcia (M)</translation>
    </message>
</context>
<context>
    <name>veltaro::languages</name>
    <message>
        <source>no translation into &quot;%1&quot;; the texts stay in English</source>
        <translation>brak tłumaczenia na „%1”; teksty pozostaną po angielsku</translation>
    </message>
</context>
<context>
    <name>veltaro::model</name>
    <message>
        <source>Number of pendulms must be between 1 and 20</source>
        <translation>Liczba wahadeł musi wynosić od 1 do 20</translation>
    </message>
    <message>
        <source>Frequency of longest pendulum must be integer between 1 and 60 beats per minute</source>
        <translation>Częstość najdłuższego wahadła musi być liczbą całkowitą od 1 do 60 wahnięć na minutę</translation>
    </message>
    <message>
        <source>in line</source>
        <translation>w jednej linii</translation>
    </message>
    <message>
        <source>two rows</source>
        <translation>dwa rzędy</translation>
    </message>
    <message>
        <source>three groups</source>
        <translation>trzy grupy</translation>
    </message>
    <message>
        <source>four groups</source>
        <translation>cztery grupy</translation>
    </message>
    <message>
        <source>two of them swing past each other</source>
        <translation>dwie z nich mijają się</translation>
    </message>
    <message>
        <source>two of them pass the middle together, one each way</source>
        <translation>dwie z nich mijają środek razem, w przeciwnych kierunkach</translation>
    </message>
</context>
</TS>
