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
        <translation>Voici le modèle d&apos;une rangée de pendules simples de longueurs différentes, vus «&#xa0;dans l&apos;axe&#xa0;»&#xa0;: la rangée des points de suspension est perpendiculaire à l&apos;observateur, et les pendules oscillent parallèlement à lui. Il s&apos;inspire d&apos;un modèle réel présenté sur un site de l&apos;université Harvard. Une vidéo du modèle réel est disponible à l&apos;adresse %1&#xa0;: cliquez sur l&apos;image en bas à droite.</translation>
    </message>
    <message>
        <source>The lengths of the pendulums are such that each one 
has a frequency that is 1 swing per minute faster 
than the longer one in front of it (and one swing per
minute slower than the shorter one behind it).  The
result is some surprising optical effects as the 
penduliums move in and out of phase with each 
other.</source>
        <translation>Les longueurs des pendules sont choisies pour que chacun fasse une oscillation par minute de plus que le pendule plus long placé devant lui (et une de moins que le plus court placé derrière). Il en résulte de surprenants effets d&apos;optique, à mesure que les pendules se déphasent puis se remettent en phase.</translation>
    </message>
    <message>
        <source>The effect is more dramatic when viewing the video 
of real model , but it was an interesting programming 
exercise to reproduce and verify the effect.</source>
        <translation>L&apos;effet est plus spectaculaire dans la vidéo du modèle réel, mais le reproduire et le vérifier fut un exercice de programmation intéressant.</translation>
    </message>
    <message>
        <source>Here, you can vary the number of pendulums from 1 
to 20 and the frequency of the longest one from 1 to 
60 beats per minute.  The initial default parameters 
match the real-world version in the video. </source>
        <translation>Ici, vous pouvez choisir de 1 à 20 pendules, et une fréquence du plus long de 1 à 60 oscillations par minute. Les valeurs initiales sont celles du modèle réel de la vidéo.</translation>
    </message>
    <message>
        <source>Veltaro — pendulum wave model — %1</source>
        <translation>Veltaro — modèle d’onde de pendules — %1</translation>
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
        <translation>Ce champ contient au plus %1 caractères&#xa0;; le reste a été ignoré.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>What the model shows and where it comes from</source>
        <translation>Ce que montre le modèle et d’où il vient</translation>
    </message>
    <message>
        <source>Pendulum wave drawing</source>
        <translation>Dessin de l’onde de pendules</translation>
    </message>
    <message>
        <source>The pendulums seen end on, all hanging from one pivot at the top; during a run the model time in seconds is shown at the bottom</source>
        <translation>Les pendules vus dans l’axe, tous suspendus à un même point en haut ; pendant une simulation, le temps du modèle en secondes s’affiche en bas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>How many pendulums?</source>
        <translation>Combien de pendules&#xa0;?</translation>
    </message>
    <message>
        <source>A whole number from 1 to 20</source>
        <translation>Un nombre entier de 1 à 20</translation>
    </message>
    <message>
        <source>Frequency of longest (Swings/minute)</source>
        <translation>Fréquence du plus long (oscillations/minute)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 60</source>
        <translation>Un nombre entier de 1 à 60</translation>
    </message>
    <message>
        <source>Picture of the physical model</source>
        <translation>Photo du modèle réel</translation>
    </message>
    <message>
        <source>Opens a video of the real model in your browser</source>
        <translation>Ouvre une vidéo du modèle réel dans le navigateur</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Demi-vitesse</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing</source>
        <translation>Chaque pendule tinte quand sa masse passe au milieu de son oscillation</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Veltaro home page</source>
        <translation>Site web de Veltaro</translation>
    </message>
    <message>
        <source>Opens the makers&apos; home page in your browser</source>
        <translation>Ouvre le site des auteurs dans le navigateur</translation>
    </message>
</context>
<context>
    <name>TimeLabelText</name>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 – paused</source>
        <translation>%1 – en pause</translation>
    </message>
    <message>
        <source>%1 – stopped</source>
        <translation>%1 – arrêté</translation>
    </message>
    <message>
        <source>%1 – half speed</source>
        <translation>%1 – demi-vitesse</translation>
    </message>
    <message>
        <source>%1 – quarter speed</source>
        <translation>%1 – quart de vitesse</translation>
    </message>
    <message>
        <source>%1 – eighth speed</source>
        <translation>%1 – huitième de vitesse</translation>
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
        <translation>Usage : veltaro [--help] [--version] [--language CODE]
Affiche dans une fenêtre un modèle animé d’onde de pendules.

Options :
  -h, --help   afficher cette aide et quitter
  --version    afficher la version et quitter
  --language CODE  afficher les textes dans cette langue (de, fr, es, pt_BR, it, pl, tr, ar) ;
               par défaut, celle du bureau (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
Tout autre argument est laissé à Qt (par exemple -platform) ou ignoré.

Touches dans la fenêtre :
  Tab          parcourt la description, Démarrer, les deux champs numériques, la vitesse
               et Son
  Espace       sur le bouton, lance une simulation et, pressée de nouveau, l’arrête
  Haut, Bas    choisissent la vitesse
  Pause        met en pause et reprend une simulation, depuis n’importe quelle commande (de
               même qu’une touche multimédia lecture/pause) ; le menu contextuel du dessin
               avance pas à pas, saute (après une pause) et trouve les moments où la rangée
               forme d’un à quatre groupes
  M            son activé ou coupé (de même que la case Son) : chaque masse tinte en passant
               au milieu, par le serveur de son du bureau (PipeWire ou PulseAudio)
  F11          le dessin seul, en plein écran (de même qu’un double-clic dessus)

Touches en plein écran :
  Espace       pause ou reprise ; arrêté, continuer ; avant toute simulation, en lancer une
  Droite, Gauche  une image en avant ou en arrière ; avec Maj, une seconde
  Page suivante, Page précédente  le moment suivant ou précédent (télécommande de présentation)
  Début        retour à 0 s
  S            Démarrer ou Arrêter
  H, Maj+H     plus lent ou plus vite : normale, moitié, quart, huitième
  L            une oscillation entretenue, ou une qui s’amortit
  K            des couleurs claires pour une salle lumineuse, ou les sombres
  B            la barre et son cycle toujours, ou quand la souris bouge
  C            une couleur par masse, l’onde vue de dessus, des flèches aux moments
  V            dans l’axe, de dessus, ou les deux
  M            son activé ou coupé
  F1, ?        ces touches ;  F11, Échap  retour à la fenêtre

Le manuel : man veltaro. À côté : veltaro-lengths (une fiche de construction pour un modèle
réel) et veltaro-render (une simulation en vidéo ou en images).
</translation>
    </message>
</context>
<context>
    <name>veltaro::app::CycleBar</name>
    <message>
        <source>in line</source>
        <translation>alignés</translation>
    </message>
    <message>
        <source>2 rows</source>
        <translation>2 rangées</translation>
    </message>
    <message>
        <source>Time in the cycle</source>
        <translation>Temps dans le cycle</translation>
    </message>
    <message>
        <source>One cycle, its moments marked: in line, four groups, three, two rows, three, four (Page Down, Page Up)</source>
        <translation>Un cycle et ses moments remarquables : alignés, quatre groupes, trois, deux rangées, trois, quatre (Page suivante, Page précédente)</translation>
    </message>
    <message>
        <source>cycle %1, %2 s</source>
        <translation>cycle %1, %2&#xa0;s</translation>
    </message>
    <message>
        <source>cycle %1 of %2, %3 s</source>
        <translation>cycle %1 sur %2, %3&#xa0;s</translation>
    </message>
</context>
<context>
    <name>veltaro::app::PresenterView</name>
    <message>
        <source>Space pause · Right, Left a frame · Page Down, Up the moments · S start or stop · H speed · V view · F1 all keys · Esc back</source>
        <translation>Espace pause · Droite, Gauche une image · Page suiv., préc. les moments · S démarrer ou arrêter · H vitesse · V vue · F1 toutes les touches · Échap retour</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;, a click</source>
        <translation>&lt;b&gt;Espace&lt;/b&gt;, un clic</translation>
    </message>
    <message>
        <source>pause or resume; stopped, go on</source>
        <translation>pause ou reprise&#xa0;; arrêté, continuer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Right&lt;/b&gt; / &lt;b&gt;Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Droite&lt;/b&gt; / &lt;b&gt;Gauche&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one frame on or back</source>
        <translation>une image en avant ou en arrière</translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift+Right&lt;/b&gt; / &lt;b&gt;Shift+Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Maj+Droite&lt;/b&gt; / &lt;b&gt;Maj+Gauche&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one second on or back</source>
        <translation>une seconde en avant ou en arrière</translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Page suivante&lt;/b&gt; / &lt;b&gt;Page précédente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the next or previous moment</source>
        <translation>le moment suivant ou précédent</translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt;</source>
        <translation>&lt;b&gt;Début&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to 0 s</source>
        <translation>retour à 0&#xa0;s</translation>
    </message>
    <message>
        <source>Start or Stop</source>
        <translation>Démarrer ou Arrêter</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Maj+H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>slower or faster: full, half, a quarter, an eighth of the speed</source>
        <translation>plus lent ou plus vite&#xa0;: vitesse normale, moitié, quart, huitième</translation>
    </message>
    <message>
        <source>a steady swing that goes on, or one that dies away</source>
        <translation>une oscillation entretenue, ou une qui s’amortit</translation>
    </message>
    <message>
        <source>light colours for a bright room, or the dark ones</source>
        <translation>des couleurs claires pour une salle lumineuse, ou les sombres</translation>
    </message>
    <message>
        <source>the bar and its cycle always, or as the mouse moves</source>
        <translation>la barre et son cycle toujours, ou quand la souris bouge</translation>
    </message>
    <message>
        <source>a colour for each bob, the wave from above, arrows at the moments</source>
        <translation>une couleur par masse, l’onde vue de dessus, des flèches aux moments</translation>
    </message>
    <message>
        <source>end on, from above, or both</source>
        <translation>dans l’axe, de dessus, ou les deux</translation>
    </message>
    <message>
        <source>sound on or off: each bob chimes as it passes the middle</source>
        <translation>son activé ou coupé&#xa0;: chaque masse tinte en passant au milieu</translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt;</source>
        <translation>&lt;b&gt;F1&lt;/b&gt; ou &lt;b&gt;?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>these keys</source>
        <translation>ces touches</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt; or &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt; ou &lt;b&gt;Échap&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>retour à la fenêtre</translation>
    </message>
    <message>
        <source>View: end on</source>
        <translation>Vue&#xa0;: dans l’axe</translation>
    </message>
    <message>
        <source>View: from above</source>
        <translation>Vue&#xa0;: de dessus</translation>
    </message>
    <message>
        <source>View: both</source>
        <translation>Vue&#xa0;: les deux</translation>
    </message>
    <message>
        <source>Speed: full</source>
        <translation>Vitesse&#xa0;: normale</translation>
    </message>
    <message>
        <source>Speed: half</source>
        <translation>Vitesse&#xa0;: moitié</translation>
    </message>
    <message>
        <source>Speed: quarter</source>
        <translation>Vitesse&#xa0;: quart</translation>
    </message>
    <message>
        <source>Speed: eighth</source>
        <translation>Vitesse&#xa0;: huitième</translation>
    </message>
    <message>
        <source>Pendulum wave, full screen</source>
        <translation>Onde de pendules, plein écran</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause or resume (Space)</source>
        <translation>Pause ou reprise (Espace)</translation>
    </message>
    <message>
        <source>Slower: full, half, a quarter, an eighth (H; faster: Shift+H)</source>
        <translation>Plus lent&#xa0;: normale, moitié, quart, huitième (H&#xa0;; plus vite&#xa0;: Maj+H)</translation>
    </message>
    <message>
        <source>End on, from above, or both (V)</source>
        <translation>Dans l’axe, de dessus, ou les deux (V)</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Son&#xa0;: coupé</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Back to the window (Esc)</source>
        <translation>Retour à la fenêtre (Échap)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Son&#xa0;: activé</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>end on</source>
        <translation>dans l’axe</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>de dessus</translation>
    </message>
    <message>
        <source>Start a run (Space or S)</source>
        <translation>Lancer une simulation (Espace ou S)</translation>
    </message>
    <message>
        <source>Chimes as each bob passes the middle (M)</source>
        <translation>Un tintement quand chaque masse passe au milieu (M)</translation>
    </message>
    <message>
        <source>no run yet</source>
        <translation>pas encore de simulation</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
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
        <translation>%1&#xa0;s&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 s: %2 (%3)</source>
        <translation>%1&#xa0;s&#xa0;: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>veltaro::app::RunSound</name>
    <message>
        <source>Looking for the desktop&apos;s sound server…</source>
        <translation>Recherche du serveur de son du bureau…</translation>
    </message>
    <message>
        <source>No sound: %1. Sound needs the desktop&apos;s sound server (PipeWire or PulseAudio).</source>
        <translation>Pas de son&#xa0;: %1. Le son passe par le serveur de son du bureau (PipeWire ou PulseAudio).</translation>
    </message>
</context>
<context>
    <name>veltaro::app::SoundServer</name>
    <message>
        <source>no sound server answered (%1)</source>
        <translation>aucun serveur de son n’a répondu (%1)</translation>
    </message>
    <message>
        <source>the sound library could not start</source>
        <translation>la bibliothèque de son n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation>le serveur de son a disparu</translation>
    </message>
</context>
<context>
    <name>veltaro::app::TForm1</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Go to a time</source>
        <translation>Aller à un instant</translation>
    </message>
    <message>
        <source>Model time, in seconds:</source>
        <translation>Temps du modèle, en secondes&#xa0;:</translation>
    </message>
    <message>
        <source>Pause or resume the run (the Pause key)</source>
        <translation>Mettre en pause ou reprendre la simulation (touche Pause)</translation>
    </message>
    <message>
        <source>Forward one frame</source>
        <translation>Une image en avant</translation>
    </message>
    <message>
        <source>Back one frame</source>
        <translation>Une image en arrière</translation>
    </message>
    <message>
        <source>Forward one second</source>
        <translation>Une seconde en avant</translation>
    </message>
    <message>
        <source>Back one second</source>
        <translation>Une seconde en arrière</translation>
    </message>
    <message>
        <source>To the next moment</source>
        <translation>Au moment suivant</translation>
    </message>
    <message>
        <source>To the previous moment</source>
        <translation>Au moment précédent</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Go to a time…</source>
        <translation>Aller à un instant…</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Steady swing</source>
        <translation>Oscillation entretenue</translation>
    </message>
    <message>
        <source>Colours for a bright room</source>
        <translation>Couleurs pour une salle lumineuse</translation>
    </message>
    <message>
        <source>Follow each pendulum</source>
        <translation>Suivre chaque pendule</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing (M)</source>
        <translation>Chaque pendule tinte quand sa masse passe au milieu de son oscillation (M)</translation>
    </message>
</context>
<context>
    <name>veltaro::languages</name>
    <message>
        <source>no translation into &quot;%1&quot;; the texts stay in English</source>
        <translation>pas de traduction en «&#xa0;%1&#xa0;»&#xa0;; les textes restent en anglais</translation>
    </message>
</context>
<context>
    <name>veltaro::model</name>
    <message>
        <source>Number of pendulms must be between 1 and 20</source>
        <translation>Le nombre de pendules doit être compris entre 1 et 20</translation>
    </message>
    <message>
        <source>Frequency of longest pendulum must be integer between 1 and 60 beats per minute</source>
        <translation>La fréquence du pendule le plus long doit être un entier entre 1 et 60 oscillations par minute</translation>
    </message>
    <message>
        <source>in line</source>
        <translation>alignés</translation>
    </message>
    <message>
        <source>two rows</source>
        <translation>deux rangées</translation>
    </message>
    <message>
        <source>three groups</source>
        <translation>trois groupes</translation>
    </message>
    <message>
        <source>four groups</source>
        <translation>quatre groupes</translation>
    </message>
    <message>
        <source>two of them swing past each other</source>
        <translation>deux d’entre eux se croisent</translation>
    </message>
    <message>
        <source>two of them pass the middle together, one each way</source>
        <translation>deux d’entre eux passent ensemble au milieu, en sens opposés</translation>
    </message>
</context>
</TS>
