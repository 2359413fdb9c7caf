<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>Długości wahadeł dobrano tak, że każde wykonuje na minutę jedno wahnięcie więcej niż dłuższe wahadło przed nim (i jedno mniej niż krótsze za nim). W efekcie powstają zaskakujące złudzenia optyczne, gdy wahadła na przemian rozchodzą się w fazie i znów się w niej zgrywają.</translation>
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
