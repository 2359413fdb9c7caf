<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lengths of the pendulums are such that each one 
has a frequency that is 1 swing per minute faster 
than the longer one in front of it (and one swing per
minute slower than the shorter one behind it).  The
result is some surprising optical effects as the 
penduliums move in and out of phase with each 
other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The effect is more dramatic when viewing the video 
of real model , but it was an interesting programming 
exercise to reproduce and verify the effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here, you can vary the number of pendulums from 1 
to 20 and the frequency of the longest one from 1 to 
60 beats per minute.  The initial default parameters 
match the real-world version in the video. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltaro — pendulum wave model — %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>This box holds at most %1 characters; the rest was left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the model shows and where it comes from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendulum wave drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pendulums seen end on, all hanging from one pivot at the top; during a run the model time in seconds is shown at the bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many pendulums?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A whole number from 1 to 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of longest (Swings/minute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A whole number from 1 to 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the physical model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a video of the real model in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltaro home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the makers&apos; home page in your browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeLabelText</name>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – half speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – quarter speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – eighth speed</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltaro::app::CycleBar</name>
    <message>
        <source>in line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time in the cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One cycle, its moments marked: in line, four groups, three, two rows, three, four (Page Down, Page Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cycle %1, %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cycle %1 of %2, %3 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltaro::app::PresenterView</name>
    <message>
        <source>Space pause · Right, Left a frame · Page Down, Up the moments · S start or stop · H speed · V view · F1 all keys · Esc back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;, a click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause or resume; stopped, go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Right&lt;/b&gt; / &lt;b&gt;Left&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one frame on or back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift+Right&lt;/b&gt; / &lt;b&gt;Shift+Left&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one second on or back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the next or previous moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back to 0 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slower or faster: full, half, a quarter, an eighth of the speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a steady swing that goes on, or one that dies away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light colours for a bright room, or the dark ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bar and its cycle always, or as the mouse moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a colour for each bob, the wave from above, arrows at the moments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end on, from above, or both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound on or off: each bob chimes as it passes the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>these keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt; or &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View: end on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View: from above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View: both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: eighth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendulum wave, full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause or resume (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower: full, half, a quarter, an eighth (H; faster: Shift+H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End on, from above, or both (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the window (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a run (Space or S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chimes as each bob passes the middle (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltaro::app::RunPlayer</name>
    <message>
        <source>%1 s: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s: %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltaro::app::RunSound</name>
    <message>
        <source>Looking for the desktop&apos;s sound server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: %1. Sound needs the desktop&apos;s sound server (PipeWire or PulseAudio).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltaro::app::SoundServer</name>
    <message>
        <source>no sound server answered (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound library could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltaro::app::TForm1</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model time, in seconds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause or resume the run (the Pause key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward one frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back one frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward one second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back one second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the next moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the previous moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to a time…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady swing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours for a bright room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow each pendulum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing (M)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltaro::languages</name>
    <message>
        <source>no translation into &quot;%1&quot;; the texts stay in English</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltaro::model</name>
    <message>
        <source>Number of pendulms must be between 1 and 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of longest pendulum must be integer between 1 and 60 beats per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two of them swing past each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two of them pass the middle together, one each way</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
