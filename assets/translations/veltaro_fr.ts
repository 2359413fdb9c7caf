<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see --help</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»&#xa0;; voir --help</translation>
    </message>
    <message>
        <source>%1 needs a value; see --help</source>
        <translation>%1 demande une valeur&#xa0;; voir --help</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est donné plus d’une fois</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; options start with --</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;; les options commencent par --</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <translation>--%1 doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>il n’y a pas de dossier %1</translation>
    </message>
    <message>
        <source>it leads through a link another user made in a shared folder</source>
        <translation>le chemin passe par un lien qu’un autre utilisateur a créé dans un dossier partagé</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>Shows the texts in that language: de, fr, es, pt_BR, it, pl, tr or ar (default: the desktop&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; English where none is).</source>
        <translation>Affiche les textes dans cette langue&#xa0;: de, fr, es, pt_BR, it, pl, tr ou ar (par défaut celle du bureau, d’après LANGUAGE, LC_ALL, LC_MESSAGES ou LANG&#xa0;; l’anglais à défaut).</translation>
    </message>
    <message>
        <source>it leads through a link that %1 can change</source>
        <translation>le chemin passe par un lien que %1 peut modifier</translation>
    </message>
    <message>
        <source>it belongs to %1, in a shared folder</source>
        <translation>le fichier appartient à %1, dans un dossier partagé</translation>
    </message>
    <message>
        <source>it leads into another folder than the first file</source>
        <translation>le chemin mène à un autre dossier que celui du premier fichier</translation>
    </message>
    <message>
        <source>waiting for %1 to be written to</source>
        <translation>en attente d’une écriture dans %1</translation>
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
    <name>LengthsText</name>
    <message>
        <source>--format pdf writes a file: give -o FILE</source>
        <translation>--format pdf écrit un fichier&#xa0;: donnez -o FICHIER</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>cannot read it: </source>
        <translation>impossible de le lire&#xa0;: </translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>il a plus de %1 lignes</translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes</source>
        <translation>ligne %1&#xa0;: plus de %2 octets</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 doit être un nombre entier de %2 à %3, pas «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>seconds must be a decimal number, such as 11.765, not &quot;%1&quot;</source>
        <translation>les secondes doivent être un nombre décimal, comme 11.765, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>seconds must be above 0, not %1</source>
        <translation>les secondes doivent être au-dessus de 0, pas %1</translation>
    </message>
    <message>
        <source>seconds must be at most %1, not %2</source>
        <translation>les secondes doivent valoir au plus %1, pas %2</translation>
    </message>
    <message>
        <source>--tune %1, line %2: </source>
        <translation>--tune %1, ligne %2&#xa0;: </translation>
    </message>
    <message>
        <source>expected index,swings,seconds, such as 1,10,11.765</source>
        <translation>attendu index,swings,seconds, comme 1,10,11.765</translation>
    </message>
    <message>
        <source>pendulum %1 is timed twice</source>
        <translation>le pendule %1 est chronométré deux fois</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % slower than pendulum %5&apos;s %6 s</source>
        <translation>%1 oscillations en %2&#xa0;s font %3&#xa0;s par oscillation, %4&#xa0;% plus lent que les %6&#xa0;s du pendule %5</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % faster than pendulum %5&apos;s %6 s</source>
        <translation>%1 oscillations en %2&#xa0;s font %3&#xa0;s par oscillation, %4&#xa0;% plus rapide que les %6&#xa0;s du pendule %5</translation>
    </message>
    <message>
        <source>: a miscount? %1 swings would fit</source>
        <translation>&#xa0;: une erreur de comptage&#xa0;? %1 oscillations conviendraient</translation>
    </message>
    <message>
        <source>: check the timing and the pendulum&apos;s number</source>
        <translation>&#xa0;: vérifiez le chronométrage et le numéro du pendule</translation>
    </message>
    <message>
        <source>--tune %1: no timings in it</source>
        <translation>--tune %1&#xa0;: aucun chronométrage dedans</translation>
    </message>
    <message>
        <source>of grams above 0 and at most 100000</source>
        <translation>en grammes au-dessus de 0 et d’au plus 100000</translation>
    </message>
    <message>
        <source>--ball-material and --ball-mass cannot be used together</source>
        <translation>--ball-material et --ball-mass ne peuvent pas aller ensemble</translation>
    </message>
    <message>
        <source>--ball-material needs --bob-diameter, or give --ball-mass</source>
        <translation>--ball-material demande --bob-diameter, ou donnez --ball-mass</translation>
    </message>
    <message>
        <source>--string-diameter needs --ball-material or --ball-mass</source>
        <translation>--string-diameter demande --ball-material ou --ball-mass</translation>
    </message>
    <message>
        <source>--%1 is for --string-diameter</source>
        <translation>--%1 va avec --string-diameter</translation>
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
        <translation>Affiche les longueurs pour construire une véritable onde de pendules&#xa0;: une ligne par
pendule, 1 le plus long, chacun faisant une oscillation de plus par cycle que le précédent.

10 osc.    la durée de dix oscillations, aller et retour, à vérifier au chronomètre
longueur   distance verticale de la ligne de suspension au centre de la masse
fil        chaque fil du V, de la poutre à l’endroit où il est attaché à la boule
tolérance  l’écart permis d’une longueur (et d’un fil), en plus ou en moins, avant que
           le pendule dérive de --drift degrés de son oscillation sur un cycle
place      la place du point de suspension le long de la poutre, depuis celui du pendule 1

Une boule sur des fils souples s’articule là où ils sont attachés&#xa0;: boule et fils oscillent
comme deux corps liés, avec la période du plus lent de leurs deux modes (--rigid pour
une boule fixée à des fils rigides).

Une oscillation lâchée à --release degrés dure plus longtemps qu’une petite&#xa0;; les
longueurs le compensent à l’angle de lâcher. L’oscillation d’un vrai pendule s’amortit&#xa0;:
c’est donc la correction au lâcher. Laissez --release à 0 pour des longueurs exactes
pour les petites oscillations.</translation>
    </message>
    <message>
        <source>Beam beyond the end holes, at each end, 0 to 1000 mm (default 30 mm, or 1 in with --units in).</source>
        <translation>Poutre au-delà des trous extrêmes, à chaque bout, de 0 à 1000 mm (30 mm par défaut, ou 1 in avec --units in).</translation>
    </message>
    <message>
        <source>Added to each string to cut, for its knots, 0 to 1000 mm (default 50 mm, or 2 in with --units in).</source>
        <translation>Ajouté à chaque fil à couper, pour ses nœuds, de 0 à 1000 mm (50 mm par défaut, ou 2 in avec --units in).</translation>
    </message>
    <message>
        <source>The strings&apos; diameter, above 0 and at most 10 mm: estimates how far the ball stretches them and what their own mass does, which the lengths leave out; needs --ball-material or --ball-mass.</source>
        <translation>Diamètre des fils, au-dessus de 0 et d’au plus 10 mm&#xa0;: estime de combien la boule les allonge et l’effet de leur propre masse, que les longueurs négligent&#xa0;; demande --ball-material ou --ball-mass.</translation>
    </message>
    <message>
        <source>With --string-diameter: nylon, polyester, dyneema or steel (default nylon).</source>
        <translation>Avec --string-diameter&#xa0;: nylon, polyester, dyneema ou steel (nylon par défaut).</translation>
    </message>
    <message>
        <source>With --string-diameter: steel, brass, glass, wood or plastic, for the ball&apos;s mass from its diameter.</source>
        <translation>Avec --string-diameter&#xa0;: steel, brass, glass, wood ou plastic, pour la masse de la boule d’après son diamètre.</translation>
    </message>
    <message>
        <source>With --string-diameter: the ball&apos;s mass in grams, above 0 and at most 100000, instead of --ball-material.</source>
        <translation>Avec --string-diameter&#xa0;: la masse de la boule en grammes, au-dessus de 0 et d’au plus 100000, au lieu de --ball-material.</translation>
    </message>
    <message>
        <source>Timings of the build as CSV lines index,swings,seconds (a header line allowed; - for standard input): prints, for each pendulum timed, the change to make and its drift now and after.</source>
        <translation>Chronométrages de la construction en lignes CSV index,swings,seconds (une ligne d’en-tête permise&#xa0;; - pour l’entrée standard)&#xa0;: affiche, pour chaque pendule chronométré, le changement à faire et sa dérive avant et après.</translation>
    </message>
    <message>
        <source>Seconds a stopwatch&apos;s timing may be off (one standard deviation), 0.01 to 5 (default 0.2: a hand on the button): how sure each change of --tune is, and how many swings the sheet says to time.</source>
        <translation>Secondes d’erreur possible d’un chronométrage (un écart type), de 0.01 à 5 (0.2 par défaut&#xa0;: une main sur le bouton)&#xa0;: la sûreté de chaque changement de --tune, et le nombre d’oscillations que la fiche conseille de chronométrer.</translation>
    </message>
    <message>
        <source>text (an aligned table), csv, json, or pdf (a page to print, with a drawing of what each length is measured between and a box to tick for each pendulum tuned) (default text).</source>
        <translation>text (un tableau aligné), csv, json ou pdf (une page à imprimer, avec un dessin de ce entre quoi chaque longueur se mesure et une case à cocher par pendule réglé) (text par défaut).</translation>
    </message>
    <message>
        <source>With --format pdf: a4 or letter (default a4).</source>
        <translation>Avec --format pdf&#xa0;: a4 ou letter (a4 par défaut).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole sheet is made.</source>
        <translation>Écrire dans FICHIER (- pour la sortie standard, par défaut)&#xa0;; il n’est remplacé qu’une fois toute la fiche faite.</translation>
    </message>
    <message>
        <source>from 0.01 to 5</source>
        <translation>de 0.01 à 5</translation>
    </message>
    <message>
        <source>--paper is for --format pdf</source>
        <translation>--paper va avec --format pdf</translation>
    </message>
    <message>
        <source>--tune prints text, csv or json, not pdf</source>
        <translation>--tune produit du text, csv ou json, pas de pdf</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o demande un nom de fichier</translation>
    </message>
    <message>
        <source>given</source>
        <translation>donnée</translation>
    </message>
    <message>
        <source>WGS-84 at latitude %1 deg, altitude %2 m</source>
        <translation>WGS-84 à la latitude %1 deg, altitude %2&#xa0;m</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>laisser tel quel</translation>
    </message>
    <message>
        <source>lower the bob %1 %2</source>
        <translation>descendre la masse de %1 %2</translation>
    </message>
    <message>
        <source>raise the bob %1 %2</source>
        <translation>monter la masse de %1 %2</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>tel quel</translation>
    </message>
    <message>
        <source>longer by %1 %2</source>
        <translation>plus long de %1 %2</translation>
    </message>
    <message>
        <source>shorter by %1 %2</source>
        <translation>plus court de %1 %2</translation>
    </message>
    <message>
        <source>point bob</source>
        <translation>masse ponctuelle</translation>
    </message>
    <message>
        <source>rigid ball</source>
        <translation>boule rigide</translation>
    </message>
    <message>
        <source>ball hinged at its tie point</source>
        <translation>boule articulée à son point d’attache</translation>
    </message>
    <message>
        <source>%1, longest %2 per %3 s cycle, g %4 m/s^2 (%5), release %6 deg, bob diameter %7 %8, eye %9 %8, V spread %10 %8, spacing %11 %8, drift %12 deg, %13</source>
        <translation>%1, le plus long %2 par cycle de %3&#xa0;s, g %4 m/s^2 (%5), lâcher %6 deg, diamètre de la masse %7 %8, œillet %9 %8, écart du V %10 %8, espacement %11 %8, dérive %12 deg, %13</translation>
    </message>
    <message numerus="yes">
        <source>%n pendulum(s)</source>
        <translation>
            <numerusform>%n pendule</numerusform>
            <numerusform>%n pendules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing(s)</source>
        <translation>
            <numerusform>%n oscillation</numerusform>
            <numerusform>%n oscillations</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 swings of pendulum 1</source>
        <translation>%1 oscillations du pendule 1</translation>
    </message>
    <message>
        <source> to %1 of pendulum %2</source>
        <translation> à %1 du pendule %2</translation>
    </message>
    <message>
        <source>the strings of pendulums %1 and %2 cross %3 below the beam</source>
        <translation>les fils des pendules %1 et %2 se croisent %3 sous la poutre</translation>
    </message>
    <message>
        <source>neighbouring V strings cross, %1 below the beam for pendulums %2 and %3</source>
        <translation>les fils en V voisins se croisent, %1 sous la poutre pour les pendules %2 et %3</translation>
    </message>
    <message>
        <source> to %1 for %2 and %3</source>
        <translation> à %1 pour %2 et %3</translation>
    </message>
    <message>
        <source>, and so do those of pendulums up to %1 apart</source>
        <translation>, de même que ceux de pendules distants de jusqu’à %1</translation>
    </message>
    <message>
        <source>; or odd and even pendulums from two rails at least %1 apart, for swings of up to %2 deg (closer, strings of neighbours still meet as they swing apart)</source>
        <translation>&#xa0;; ou les pendules pairs et impairs sur deux rails distants d’au moins %1, pour des oscillations jusqu’à %2 deg (plus près, les fils de voisins se touchent encore en s’écartant)</translation>
    </message>
    <message>
        <source>; two rails would not do: a rail&apos;s own pendulums, %1 apart, still cross</source>
        <translation>&#xa0;; deux rails ne suffiraient pas&#xa0;: les pendules d’un même rail, distants de %1, se croisent encore</translation>
    </message>
    <message>
        <source>warning: %1: crossed, they are caught on each other, and whenever one swings ahead of the other its strings press on the other&apos;s. Remedies: a V of at most %2 at this spacing; or a spacing of at least %3, on a beam of %4%5</source>
        <translation>attention&#xa0;: %1&#xa0;: croisés, ils s’accrochent l’un à l’autre, et chaque fois que l’un oscille en avance sur l’autre, ses fils appuient sur ceux de l’autre. Remèdes&#xa0;: un V d’au plus %2 à cet espacement&#xa0;; ou un espacement d’au moins %3, sur une poutre de %4%5</translation>
    </message>
    <message>
        <source>the %1 deg allowed</source>
        <translation>la limite de %1 deg</translation>
    </message>
    <message>
        <source>more than %1: %2</source>
        <translation>au-delà de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 strings (E %4 to %5 GPa) under a %6 g ball</source>
        <translation>des fils en %3 de %1 %2 (E %4 à %5 GPa) sous une boule de %6 g</translation>
    </message>
    <message>
        <source>stretch, estimated for %1: each string stretches by up to %2 (stiff) to %3 (stretchy); with the lengths set before the balls hang, the pendulums run %4 to %5 deg a cycle slow. What is common to all only lengthens the cycle, by %6 to %7 s; what differs between them, up to %8 to %9 deg, is %10</source>
        <translation>allongement, estimé pour %1&#xa0;: chaque fil s’allonge de %2 (raide) à %3 (élastique) au plus&#xa0;; les longueurs réglées avant d’accrocher les boules, les pendules prennent %4 à %5 deg de retard par cycle. Ce qui est commun à tous ne fait qu’allonger le cycle, de %6 à %7&#xa0;s&#xa0;; ce qui diffère entre eux, jusqu’à %8 à %9 deg, est %10</translation>
    </message>
    <message>
        <source>set and check every length with its ball hanging</source>
        <translation>réglez et vérifiez chaque longueur la boule accrochée</translation>
    </message>
    <message>
        <source>the strings&apos; own mass, up to %1 g a pendulum, which the lengths leave out, makes the pendulums up to %2 deg a cycle fast; common to all, that shortens the cycle by %3 s, and what differs between them, up to %4 deg, is %5</source>
        <translation>la masse propre des fils, jusqu’à %1&#xa0;g par pendule, que les longueurs négligent, fait avancer les pendules de %2 deg par cycle au plus&#xa0;; commune à tous, elle raccourcit le cycle de %3&#xa0;s, et ce qui diffère entre eux, jusqu’à %4 deg, est %5</translation>
    </message>
    <message>
        <source>a heavier ball or a finer string would shrink it, or tune the build by its timings</source>
        <translation>une boule plus lourde ou un fil plus fin le réduirait, ou bien réglez la construction d’après ses chronométrages</translation>
    </message>
    <message>
        <source>; but the strings weigh %1 % of the ball, too much for this estimate, which takes them as light: a sign, not a figure</source>
        <translation>&#xa0;; mais les fils pèsent %1&#xa0;% de la boule, trop pour cette estimation, qui les suppose légers&#xa0;: un signe, pas un chiffre</translation>
    </message>
    <message>
        <source>index</source>
        <translation>n°</translation>
    </message>
    <message>
        <source>swings</source>
        <translation>oscillations</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>période (s)</translation>
    </message>
    <message>
        <source>10 swings (s)</source>
        <translation>10 oscillations (s)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>longueur</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolérance</translation>
    </message>
    <message>
        <source>string</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>string tol.</source>
        <translation>tol. du fil</translation>
    </message>
    <message>
        <source>place</source>
        <translation>place</translation>
    </message>
    <message>
        <source>to bottom</source>
        <translation>jusqu’en bas</translation>
    </message>
    <message>
        <source>holes</source>
        <translation>trous</translation>
    </message>
    <message>
        <source>length: vertical, from the pivot line to the ball&apos;s centre; string: each string of the V, from the beam to where it is tied; tolerance: the error that moves a pendulum by %1 deg in one cycle; place: along the beam from pendulum 1&apos;s pivot; to bottom: from the pivot line to the bottom of the ball; holes: to drill, from the beam&apos;s left end</source>
        <translation>longueur&#xa0;: verticale, de la ligne de suspension au centre de la boule&#xa0;; fil&#xa0;: chaque fil du V, de la poutre à son attache&#xa0;; tolérance&#xa0;: l’erreur qui décale un pendule de %1 deg en un cycle&#xa0;; place&#xa0;: le long de la poutre depuis le point de suspension du pendule 1&#xa0;; jusqu’en bas&#xa0;: de la ligne de suspension au bas de la boule&#xa0;; trous&#xa0;: à percer, depuis le bout gauche de la poutre</translation>
    </message>
    <message>
        <source>beam: %1 between the end pivots; cut it %2 long, holes %3 from each end (--beam-margin); height: %4 from the beam to the bottom of the longest ball; frame: the pivot line %5 above the base, for %6 under the longest ball</source>
        <translation>poutre&#xa0;: %1 entre les points de suspension extrêmes&#xa0;; coupez-la à %2, trous à %3 de chaque bout (--beam-margin)&#xa0;; hauteur&#xa0;: %4 de la poutre au bas de la boule la plus longue&#xa0;; cadre&#xa0;: la ligne de suspension à %5 au-dessus de la base, pour %6 sous la boule la plus longue</translation>
    </message>
    <message>
        <source>%1, %2 in all (%3 hanging and %4 a string for knots, --knot-allowance), each cut to its string and %4</source>
        <translation>%1, %2 en tout (%3 pendants et %4 par fil pour les nœuds, --knot-allowance), chacun coupé à son fil et %4</translation>
    </message>
    <message numerus="yes">
        <source>%n string(s)</source>
        <translation>
            <numerusform>%n fil</numerusform>
            <numerusform>%n fils</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s) of %1</source>
        <translation>
            <numerusform>%n boule de %1</numerusform>
            <numerusform>%n boules de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bob(s)</source>
        <translation>
            <numerusform>%n masse</numerusform>
            <numerusform>%n masses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n eye(s) of %1</source>
        <translation>
            <numerusform>%n œillet de %1</numerusform>
            <numerusform>%n œillets de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s), some shared by two strings</source>
        <translation>
            <numerusform>une poutre de %1 avec %n trou, certains partagés par deux fils</numerusform>
            <numerusform>une poutre de %1 avec %n trous, certains partagés par deux fils</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s)</source>
        <translation>
            <numerusform>une poutre de %1 avec %n trou</numerusform>
            <numerusform>une poutre de %1 avec %n trous</numerusform>
        </translation>
    </message>
    <message>
        <source>to buy: </source>
        <translation>à acheter&#xa0;: </translation>
    </message>
    <message>
        <source>lengths in fractions are to the nearest 1/32 in, up to 1/64 in off, and pendulums with a tolerance of ±&lt;1/64 drift more than %1 deg a cycle if set by them: set those from the decimals of --format csv, or close, and tune them by their timings</source>
        <translation>les longueurs en fractions sont au 1/32 in près, jusqu’à 1/64 in d’écart, et les pendules de tolérance ±&lt;1/64 dérivent de plus de %1 deg par cycle s’ils sont réglés ainsi&#xa0;: réglez-les d’après les décimales de --format csv, ou à peu près, puis d’après leurs chronométrages</translation>
    </message>
    <message>
        <source>to tune with a stopwatch whose timing may be off by %1 s (--timing-error): time %2 for the tolerance, or film the row for a minute and measure it with veltaro-measure</source>
        <translation>pour régler avec un chronomètre dont la mesure peut s’écarter de %1&#xa0;s (--timing-error)&#xa0;: chronométrez %2 pour la tolérance, ou filmez la rangée une minute et mesurez-la avec veltaro-measure</translation>
    </message>
    <message>
        <source>measured (s)</source>
        <translation>mesuré (s)</translation>
    </message>
    <message>
        <source>target (s)</source>
        <translation>visé (s)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>changement</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>chaque fil</translation>
    </message>
    <message>
        <source>drift now</source>
        <translation>dérive actuelle</translation>
    </message>
    <message>
        <source>after</source>
        <translation>après</translation>
    </message>
    <message>
        <source>, then time %1 swings</source>
        <translation>, puis chronométrez %1 oscillations</translation>
    </message>
    <message>
        <source>time %1 swings</source>
        <translation>chronométrez %1 oscillations</translation>
    </message>
    <message>
        <source>tuning against the sheet of veltaro-lengths %1
%2
</source>
        <translation>réglage d’après la fiche de veltaro-lengths %1
%2
</translation>
    </message>
    <message>
        <source>(its defaults)</source>
        <translation>(ses valeurs par défaut)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, ± one standard deviation for timings off by %1 s (--timing-error); leave it: within the tolerance; time N swings: too few timed to tell; drift: degrees of its swing a cycle against the row, + ahead (too fast), - behind; after: once the change is made as printed
</source>
        <translation>changement&#xa0;: de la longueur, ligne de suspension à centre de la boule, ± un écart type pour des chronométrages faux de %1&#xa0;s (--timing-error)&#xa0;; laisser tel quel&#xa0;: dans la tolérance&#xa0;; chronométrez N oscillations&#xa0;: trop peu chronométrées pour conclure&#xa0;; dérive&#xa0;: degrés de son oscillation par cycle par rapport à la rangée, + en avance (trop rapide), - en retard&#xa0;; après&#xa0;: une fois le changement fait comme indiqué
</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 60 (default 15).</source>
        <translation>Pendules, de 1 à 60 (15 par défaut).</translation>
    </message>
    <message>
        <source>Swings of the longest in one cycle, 1 to 1000 (default 51).</source>
        <translation>Oscillations du plus long en un cycle, de 1 à 1000 (51 par défaut).</translation>
    </message>
    <message>
        <source>Seconds after which the row lines up again, above 0 and at most 3600 (default 60).</source>
        <translation>Secondes après lesquelles la rangée se réaligne, au-dessus de 0 et d’au plus 3600 (60 par défaut).</translation>
    </message>
    <message>
        <source>--g: gravity in m/s^2, 1 to 30 (default 9.81).</source>
        <translation>--g&#xa0;: pesanteur en m/s^2, de 1 à 30 (9.81 par défaut).</translation>
    </message>
    <message>
        <source>Use the normal gravity (WGS-84) at this latitude instead of --g, -90 to 90.</source>
        <translation>Prendre la pesanteur normale (WGS-84) à cette latitude au lieu de --g, de -90 à 90.</translation>
    </message>
    <message>
        <source>With --latitude: metres above sea level, -500 to 9000 (default 0).</source>
        <translation>Avec --latitude&#xa0;: mètres au-dessus du niveau de la mer, de -500 à 9000 (0 par défaut).</translation>
    </message>
    <message>
        <source>Angle the bobs are let go from, 0 to below 90 (default 0: small swings).</source>
        <translation>Angle d’où l’on lâche les masses, de 0 à moins de 90 (0 par défaut&#xa0;: petites oscillations).</translation>
    </message>
    <message>
        <source>Diameter of a solid spherical bob (default 0: a point); it must fit every pendulum.</source>
        <translation>Diamètre d’une masse sphérique pleine (0 par défaut&#xa0;: un point)&#xa0;; il doit convenir à chaque pendule.</translation>
    </message>
    <message>
        <source>Distance along the beam between the two strings of each V, 0 to 10000 mm (default 0: one string).</source>
        <translation>Distance le long de la poutre entre les deux fils de chaque V, de 0 à 10000 mm (0 par défaut&#xa0;: un seul fil).</translation>
    </message>
    <message>
        <source>From the top of the ball to where the strings are tied (an eye or a hook), 0 to 1000 mm (default 0).</source>
        <translation>Du haut de la boule à l’attache des fils (un œillet ou un crochet), de 0 à 1000 mm (0 par défaut).</translation>
    </message>
    <message>
        <source>The ball is fixed to stiff strings or a rod and swings as one body, not hinged at its tie point.</source>
        <translation>La boule est fixée à des fils rigides ou à une tige et oscille d’un seul bloc, sans articulation à son attache.</translation>
    </message>
    <message>
        <source>Between neighbouring pivots along the beam, more than the bob&apos;s diameter (default the diameter and 10 mm; 25 mm for a point).</source>
        <translation>Entre points de suspension voisins le long de la poutre, plus que le diamètre de la masse (par défaut le diamètre et 10 mm&#xa0;; 25 mm pour un point).</translation>
    </message>
    <message>
        <source>Phase error allowed over one cycle, for the tolerance, 0.1 to 90 degrees (default 10).</source>
        <translation>Erreur de phase permise sur un cycle, pour la tolérance, de 0.1 à 90 degrés (10 par défaut).</translation>
    </message>
    <message>
        <source>mm, cm or in, for every length read and printed (default mm); lengths in inches are printed to 1/32 in as fractions in text and PDF.</source>
        <translation>mm, cm ou in, pour toute longueur lue et affichée (mm par défaut)&#xa0;; les longueurs en pouces s’affichent au 1/32 in, en fractions, dans le texte et le PDF.</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2</source>
        <translation>--%1 doit être un nombre décimal %2</translation>
    </message>
    <message>
        <source>of %1 or more</source>
        <translation>d’au moins %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>au-dessus de %1 et d’au plus %2</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2%3</source>
        <translation>--%1 doit être un nombre décimal %2%3</translation>
    </message>
    <message>
        <source>or a fraction </source>
        <translation>ou une fraction </translation>
    </message>
    <message>
        <source>above 0 and at most 3600</source>
        <translation>au-dessus de 0 et d’au plus 3600</translation>
    </message>
    <message>
        <source>from 1 to 30</source>
        <translation>de 1 à 30</translation>
    </message>
    <message>
        <source>from -90 to 90</source>
        <translation>de -90 à 90</translation>
    </message>
    <message>
        <source>from -500 to 9000</source>
        <translation>de -500 à 9000</translation>
    </message>
    <message>
        <source>--g and --latitude cannot be used together</source>
        <translation>--g et --latitude ne peuvent pas aller ensemble</translation>
    </message>
    <message>
        <source>--altitude needs --latitude</source>
        <translation>--altitude demande --latitude</translation>
    </message>
    <message>
        <source>from 0 to below 90</source>
        <translation>de 0 à moins de 90</translation>
    </message>
    <message>
        <source>from 0.1 to 90</source>
        <translation>de 0.1 à 90</translation>
    </message>
    <message>
        <source>--spacing %1 %2 is not more than the bob&apos;s diameter, %3: neighbouring balls would touch</source>
        <translation>--spacing %1 %2 ne dépasse pas le diamètre de la masse, %3&#xa0;: des boules voisines se toucheraient</translation>
    </message>
    <message>
        <source>pendulum %1 (%2 swings)</source>
        <translation>le pendule %1 (%2 oscillations)</translation>
    </message>
    <message>
        <source>--eye %1 is too long for %2: its tie point would be above the beam</source>
        <translation>--eye %1 est trop long pour %2&#xa0;: son point d’attache serait au-dessus de la poutre</translation>
    </message>
    <message>
        <source>--bob-diameter %1 does not fit %2; every pendulum takes a bob below %3 %4</source>
        <translation>--bob-diameter %1 est trop grand pour %2&#xa0;; chaque pendule admet une masse de moins de %3 %4</translation>
    </message>
    <message>
        <source>beam (pivot line)</source>
        <translation>poutre (ligne de suspension)</translation>
    </message>
    <message>
        <source>tie point</source>
        <translation>point d’attache</translation>
    </message>
    <message>
        <source>ball centre</source>
        <translation>centre de la boule</translation>
    </message>
    <message>
        <source>mm: if this ruler is not 100 mm long, print at 100 % (&quot;actual size&quot;), not fitted to the page</source>
        <translation>mm&#xa0;: si cette règle ne mesure pas 100 mm, imprimez à 100&#xa0;% («&#xa0;taille réelle&#xa0;»), sans ajuster à la page</translation>
    </message>
    <message>
        <source>Beam template %1 of %2, full size: %3 to %4 %5 from the beam&apos;s left end</source>
        <translation>Gabarit de poutre %1 sur %2, grandeur nature&#xa0;: de %3 à %4 %5 depuis le bout gauche de la poutre</translation>
    </message>
    <message>
        <source>%1, and prick each hole&apos;s centre through the paper. Holes are named by their pendulum, 1 the longest%2.</source>
        <translation>%1, et piquez le centre de chaque trou à travers le papier. Les trous portent le nom de leur pendule, 1 le plus long%2.</translation>
    </message>
    <message>
        <source>Tape the pages end to end with their marks laid over each other, lay them along the beam with its left end at 0</source>
        <translation>Scotchez les pages bout à bout, leurs repères superposés, posez-les le long de la poutre, son bout gauche à 0</translation>
    </message>
    <message>
        <source>Lay the page along the beam with its left end at 0</source>
        <translation>Posez la page le long de la poutre, son bout gauche à 0</translation>
    </message>
    <message>
        <source>, and a for the left string of its V, b for the right</source>
        <translation>, et a pour le fil gauche de son V, b pour le droit</translation>
    </message>
    <message>
        <source>beam end</source>
        <translation>bout de la poutre</translation>
    </message>
    <message>
        <source>trim here to join page %1</source>
        <translation>coupez ici pour joindre la page %1</translation>
    </message>
    <message>
        <source>page %1 joins here</source>
        <translation>la page %1 se joint ici</translation>
    </message>
    <message>
        <source>Pendulum wave build sheet</source>
        <translation>Fiche de construction d’une onde de pendules</translation>
    </message>
    <message>
        <source>could not start the PDF</source>
        <translation>impossible de commencer le PDF</translation>
    </message>
    <message>
        <source>no font to print with: install fonts-dejavu-core</source>
        <translation>aucune police pour imprimer&#xa0;: installez fonts-dejavu-core</translation>
    </message>
    <message>
        <source>To tune: let each pendulum go from %1. Film the row from below for a minute and measure it with veltaro-measure and the options below; or, with a stopwatch whose timing may be off by %2 s, time %3, write index,swings,seconds a line into FILE, and the change to make is then given by:</source>
        <translation>Pour régler&#xa0;: lâchez chaque pendule depuis %1. Filmez la rangée par-dessous une minute et mesurez-la avec veltaro-measure et les options ci-dessous&#xa0;; ou, avec un chronomètre pouvant s’écarter de %2&#xa0;s, chronométrez %3, écrivez index,swings,seconds une ligne par pendule dans FICHIER, et le changement à faire est alors donné par&#xa0;:</translation>
    </message>
    <message>
        <source>%1 deg, the angle the sheet is made for</source>
        <translation>%1 deg, l’angle pour lequel la fiche est faite</translation>
    </message>
    <message>
        <source>a small angle</source>
        <translation>un petit angle</translation>
    </message>
    <message>
        <source>veltaro-lengths %1 --tune FILE</source>
        <translation>veltaro-lengths %1 --tune FICHIER</translation>
    </message>
    <message>
        <source>could not finish the PDF</source>
        <translation>impossible de terminer le PDF</translation>
    </message>
    <message>
        <source>the index</source>
        <translation>le numéro</translation>
    </message>
    <message numerus="yes">
        <source>pendulum %1 (%n swing(s) in %2 s) would be %3 long; every pendulum must be from 10 mm to 100 m</source>
        <translation>
            <numerusform>le pendule %1 (%n oscillation en %2&#xa0;s) mesurerait %3&#xa0;; chaque pendule doit mesurer de 10 mm à 100 m</numerusform>
            <numerusform>le pendule %1 (%n oscillations en %2&#xa0;s) mesurerait %3&#xa0;; chaque pendule doit mesurer de 10 mm à 100 m</numerusform>
        </translation>
    </message>
    <message>
        <source>within %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>au-dessus de %1</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>œillet</translation>
    </message>
    <message>
        <source>bob</source>
        <translation>masse</translation>
    </message>
    <message>
        <source>-o %1 would replace the timings of --tune</source>
        <translation>-o %1 remplacerait les chronométrages de --tune</translation>
    </message>
</context>
<context>
    <name>MeasureText</name>
    <message>
        <source>%1: %2 frames in %3 s, the longest at %4 of the picture
</source>
        <translation>%1&#xa0;: %2 images en %3&#xa0;s, le plus long %4 de l’image
</translation>
    </message>
    <message>
        <source>swing (deg)</source>
        <translation>amplitude (deg)</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>chaque fil</translation>
    </message>
    <message>
        <source>drift a cycle (deg)</source>
        <translation>dérive par cycle (deg)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, for the period brought to a release of %1 deg; leave it: within the tolerance, the change that moves a pendulum by %2 deg a cycle; drift: + ahead (too fast), - behind; ± one standard deviation
</source>
        <translation>changement&#xa0;: de la longueur, ligne de suspension à centre de la boule, pour la période ramenée à un lâcher de %1 deg&#xa0;; laisser tel quel&#xa0;: dans la tolérance, le changement qui décale un pendule de %2 deg par cycle&#xa0;; dérive&#xa0;: + en avance (trop rapide), - en retard&#xa0;; ± un écart type
</translation>
    </message>
    <message>
        <source>could not draw the overlay</source>
        <translation>impossible de dessiner la superposition</translation>
    </message>
    <message>
        <source>the left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>the right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>the top</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>the bottom</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source> holds no frames</source>
        <translation> ne contient aucune image</translation>
    </message>
    <message>
        <source>: see --overlay</source>
        <translation>&#xa0;: voir --overlay</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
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
        <translation>Mesure une véritable onde de pendules à partir d’une vidéo, filmée par-dessous (le téléphone
au sol sous la rangée, tourné vers le haut) ou par-dessus, toute la rangée dans l’image,
pendant une minute&#xa0;: la période et l’amplitude de chaque pendule, et le changement de sa
longueur qui le ramène à la fiche que veltaro-lengths affiche pour les mêmes options.

période    la durée d’une oscillation, aller et retour, avec son écart type
amplitude  l’angle de l’oscillation de chaque côté, au début et à la fin de la vidéo
changement de la longueur, ligne de suspension à centre de la boule, pour la période
           ramenée au --release de la fiche par la loi des grandes oscillations&#xa0;;
           «&#xa0;laisser tel quel&#xa0;» dans la tolérance
dérive     degrés de son oscillation par cycle par rapport à la rangée, + en avance,
           - en retard

L’échelle de l’image vient de l’espacement des masses (--spacing, ou celui de la fiche).</translation>
    </message>
    <message>
        <source>text (an aligned table), csv or json (default text).</source>
        <translation>text (un tableau aligné), csv ou json (text par défaut).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole result is made.</source>
        <translation>Écrire dans FICHIER (- pour la sortie standard, par défaut)&#xa0;; il n’est remplacé qu’une fois tout le résultat fait.</translation>
    </message>
    <message>
        <source>Draw what was tracked over the clip&apos;s first frame into FILE.png: each bob&apos;s swing and its number, to check that the right bobs were found in the right order. Written also when fewer bobs are found than --count.</source>
        <translation>Dessiner ce qui a été suivi sur la première image de la vidéo dans FICHIER.png&#xa0;: l’oscillation de chaque masse et son numéro, pour vérifier que les bonnes masses ont été trouvées dans le bon ordre. Écrit aussi quand on trouve moins de masses que --count.</translation>
    </message>
    <message>
        <source>The clip: MP4, MOV, MKV or WebM, as a phone films.</source>
        <translation>La vidéo&#xa0;: MP4, MOV, MKV ou WebM, comme filme un téléphone.</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o demande un nom de fichier</translation>
    </message>
    <message>
        <source>--overlay needs a file name</source>
        <translation>--overlay demande un nom de fichier</translation>
    </message>
    <message>
        <source>no clip given: veltaro-measure [options] VIDEO</source>
        <translation>aucune vidéo donnée&#xa0;: veltaro-measure [options] VIDEO</translation>
    </message>
    <message>
        <source>one clip at a time, not &apos;%1&apos; as well</source>
        <translation>une vidéo à la fois, pas aussi «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the clip&apos;s name is empty</source>
        <translation>le nom de la vidéo est vide</translation>
    </message>
    <message>
        <source>%1 %2 would replace the clip</source>
        <translation>%1 %2 remplacerait la vidéo</translation>
    </message>
    <message>
        <source>-o and --overlay name the same file</source>
        <translation>-o et --overlay nomment le même fichier</translation>
    </message>
    <message>
        <source>lower the bob %1</source>
        <translation>descendre la masse de %1</translation>
    </message>
    <message>
        <source>raise the bob %1</source>
        <translation>monter la masse de %1</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>laisser tel quel</translation>
    </message>
    <message>
        <source>longer by %1</source>
        <translation>plus long de %1</translation>
    </message>
    <message>
        <source>shorter by %1</source>
        <translation>plus court de %1</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>tel quel</translation>
    </message>
    <message>
        <source>%1: see %2</source>
        <translation>%1&#xa0;: voir %2</translation>
    </message>
    <message>
        <source>one pendulum has no spacing to scale the picture by: its swing is taken as small</source>
        <translation>un seul pendule n’a pas d’espacement pour mettre l’image à l’échelle&#xa0;: son oscillation est supposée petite</translation>
    </message>
    <message>
        <source>pendulum %1 was hidden for %2 s of the clip; it is measured from the rest</source>
        <translation>le pendule %1 était caché pendant %2&#xa0;s de la vidéo&#xa0;; il est mesuré sur le reste</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>index</source>
        <translation>n°</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>période (s)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>changement</translation>
    </message>
    <message>
        <source>%1: reading, %2 s of %3 s</source>
        <translation>%1&#xa0;: lecture, %2&#xa0;s sur %3&#xa0;s</translation>
    </message>
    <message>
        <source>%1: reading, %2 s</source>
        <translation>%1&#xa0;: lecture, %2&#xa0;s</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too narrow to hold a row</source>
        <translation>%1 a des images de %2 x %3 pixels, trop étroites pour contenir une rangée</translation>
    </message>
    <message>
        <source>the frames of %1 carry times that go backwards or stand still, so its swings cannot be timed</source>
        <translation>les images de %1 portent des temps qui reculent ou restent figés&#xa0;: ses oscillations ne peuvent pas être chronométrées</translation>
    </message>
    <message>
        <source>%1 is a stream with no end in sight: it is measured over its first %2 s</source>
        <translation>%1 est un flux sans fin en vue&#xa0;: il est mesuré sur ses %2 premières secondes</translation>
    </message>
    <message>
        <source>%1 holds no more video in the %2 MB after its last frame: it is measured to there</source>
        <translation>%1 ne contient plus de vidéo dans les %2&#xa0;Mo après sa dernière image&#xa0;: elle est mesurée jusque-là</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too large to measure in bounded memory: scale it down first, as ffmpeg -vf scale=1920:-2 does</source>
        <translation>%1 a des images de %2 x %3 pixels, trop grandes pour être mesurées en mémoire bornée&#xa0;: réduisez-la d’abord, comme le fait ffmpeg -vf scale=1920:-2</translation>
    </message>
    <message>
        <source>%1 cannot be read past %2 s (%3): it is measured to there</source>
        <translation>%1 ne peut pas être lue au-delà de %2&#xa0;s (%3)&#xa0;: elle est mesurée jusque-là</translation>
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
    <name>RenderText</name>
    <message>
        <source>cannot start a thread: </source>
        <translation>impossible de lancer un fil d’exécution&#xa0;: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write the picture: it could not be encoded</source>
        <translation>impossible d’écrire l’image&#xa0;: elle n’a pas pu être encodée</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>cannot write %1: the picture could not be encoded</source>
        <translation>impossible d’écrire %1&#xa0;: l’image n’a pas pu être encodée</translation>
    </message>
    <message>
        <source>-o - writes a PNG: give -o FILE, or send it to a pipe</source>
        <translation>-o - écrit un PNG&#xa0;: donnez -o FICHIER, ou envoyez-le dans un tube</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>--error must be I:MM, a pendulum from 1 to %1 and millimetres from -50 to 50, such as 3:-1.5, not &apos;%2&apos;</source>
        <translation>--error doit être I:MM, un pendule de 1 à %1 et des millimètres de -50 à 50, comme 3:-1.5, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--error gives pendulum %1 more than once</source>
        <translation>--error donne le pendule %1 plus d’une fois</translation>
    </message>
    <message>
        <source>--swing must be degrees from 1 to 60, such as 12, not &apos;%1&apos;</source>
        <translation>--swing doit être en degrés de 1 à 60, comme 12, pas «&#xa0;%1&#xa0;»</translation>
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
        <translation>Rend une simulation de l’onde de pendules, image par image comme la fenêtre la dessine,
en vidéo ou en fichiers image à 50 images par seconde (voir --fps). L’extension de -o
choisit le format&#xa0;:

.mkv   H.264 en RGB, sans perte&#xa0;: chaque pixel exactement celui de la fenêtre
.mp4   H.264 (yuv420p), pour les diapositives et les navigateurs
.webm  VP9
.gif   un GIF animé aux couleurs exactes du dessin
.png   l’image à --from&#xa0;; ou, avec un nombre dans le nom (frame-%05d.png), une
       image par trame, numérotée par son indice</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 20 (default 15).</source>
        <translation>Pendules, de 1 à 20 (15 par défaut).</translation>
    </message>
    <message>
        <source>Swings per minute of the longest, 1 to 60 (default 51).</source>
        <translation>Oscillations par minute du plus long, de 1 à 60 (51 par défaut).</translation>
    </message>
    <message>
        <source>0.01 s of model time a frame, as the window&apos;s half speed (24 000 frames); otherwise 0.02 s (12 000 frames).</source>
        <translation>0.01&#xa0;s de temps du modèle par image, comme la demi-vitesse de la fenêtre (24 000 images)&#xa0;; sinon 0.02&#xa0;s (12 000 images).</translation>
    </message>
    <message>
        <source>First frame&apos;s model time in seconds, on the frame grid (default 0), or a moment of interest: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; or &quot;four groups&quot;, the first of them.</source>
        <translation>Temps du modèle de la première image en secondes, sur la grille des images (0 par défaut), ou un moment remarquable&#xa0;: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; ou &quot;four groups&quot;, le premier d’entre eux.</translation>
    </message>
    <message>
        <source>Last frame&apos;s model time in seconds, included (default the run&apos;s last frame, 239.98; 239.99 at half speed), or a moment&apos;s name: the first such moment after --from.</source>
        <translation>Temps du modèle de la dernière image en secondes, incluse (par défaut la dernière image, 239.98&#xa0;; 239.99 à demi-vitesse), ou le nom d’un moment&#xa0;: le premier tel moment après --from.</translation>
    </message>
    <message>
        <source>Device pixels per pixel, 1 to 4, as on a high-density screen (473K x 315K; default 1).</source>
        <translation>Pixels physiques par pixel, de 1 à 4, comme sur un écran haute densité (473K x 315K&#xa0;; 1 par défaut).</translation>
    </message>
    <message>
        <source>The file to write; its extension picks the format.</source>
        <translation>Le fichier à écrire&#xa0;; son extension choisit le format.</translation>
    </message>
    <message>
        <source>Frames per second of video, 1 to 60 (default 50; 25 for a GIF, at most 50). Each frame is the speed over N of model time, and --from and --to lie on that grid.</source>
        <translation>Images par seconde de vidéo, de 1 à 60 (50 par défaut&#xa0;; 25 pour un GIF, au plus 50). Chaque image vaut la vitesse divisée par N en temps du modèle, et --from et --to tombent sur cette grille.</translation>
    </message>
    <message>
        <source>end (end on, as the window shows it), top (from above the beam, where the waves read at a glance) or both side by side (default end).</source>
        <translation>end (dans l’axe, comme la fenêtre le montre), top (au-dessus de la poutre, où les ondes se lisent d’un coup d’œil) ou both côte à côte (end par défaut).</translation>
    </message>
    <message>
        <source>time (the window&apos;s label), seconds (the label with its unit, &quot;30.7 s&quot;) or none (default time).</source>
        <translation>time (l’étiquette de la fenêtre), seconds (l’étiquette avec son unité, &quot;30.7 s&quot;) ou none (time par défaut).</translation>
    </message>
    <message>
        <source>The frame&apos;s size in pixels, WIDTHxHEIGHT from 16x16 to 3840x2160 (even for .mp4 and .webm), such as 1920x1080: the drawing at that size, crisp, as large as its aspect allows and centred. Not with --scale.</source>
        <translation>Taille de l’image en pixels, LARGEURxHAUTEUR de 16x16 à 3840x2160 (paire pour .mp4 et .webm), comme 1920x1080&#xa0;: le dessin à cette taille, net, aussi grand que ses proportions le permettent, et centré. Pas avec --scale.</translation>
    </message>
    <message>
        <source>A line of text across the top of every frame, in the label&apos;s colour.</source>
        <translation>Une ligne de texte en haut de chaque image, de la couleur de l’étiquette.</translation>
    </message>
    <message>
        <source>draft (fast), good or best (smaller files for the same quality, slower) for .mp4 and .webm (default good).</source>
        <translation>draft (rapide), good ou best (fichiers plus petits à qualité égale, plus lent) pour .mp4 et .webm (good par défaut).</translation>
    </message>
    <message>
        <source>The swing keeps its starting amplitude instead of dying away, so that one whole cycle (--to 59.98) loops seamlessly.</source>
        <translation>L’oscillation garde son amplitude de départ au lieu de s’amortir, pour qu’un cycle entier (--to 59.98) boucle sans raccord visible.</translation>
    </message>
    <message>
        <source>The angle the bobs start from, either side of the vertical, 1 to 60 degrees (default 30, as in the window).</source>
        <translation>L’angle de départ des masses, de part et d’autre de la verticale, de 1 à 60 degrés (30 par défaut, comme dans la fenêtre).</translation>
    </message>
    <message>
        <source>A sound track: each pendulum chimes as its bob passes the middle, pitched by its place in the row and as loud as its swing (AAC in .mp4, Opus in .webm, FLAC in .mkv).</source>
        <translation>Une piste sonore&#xa0;: chaque pendule tinte quand sa masse passe au milieu, à une hauteur fixée par sa place dans la rangée et aussi fort que son oscillation (AAC en .mp4, Opus en .webm, FLAC en .mkv).</translation>
    </message>
    <message>
        <source>Draws the row as a build whose pendulum I (1 the longest) is MM millimetres longer than designed (negative: shorter), -50 to 50; once for each such pendulum. To test a measurement, or to show a class what a millimetre does.</source>
        <translation>Dessine la rangée comme une construction dont le pendule I (1 le plus long) fait MM millimètres de plus que prévu (négatif&#xa0;: de moins), de -50 à 50&#xa0;; une fois par tel pendule. Pour tester une mesure, ou montrer à une classe ce que fait un millimètre.</translation>
    </message>
    <message>
        <source>The most memory the render may take, such as 800M or 4G (powers of 1024); by default half of what the machine, or the control group it runs in, has free when it starts. More lets more parts be encoded side by side.</source>
        <translation>La mémoire maximale que le rendu peut prendre, comme 800M ou 4G (puissances de 1024)&#xa0;; par défaut la moitié de ce que la machine, ou son groupe de contrôle, a de libre au départ. Davantage permet d’encoder plus de parties en parallèle.</translation>
    </message>
    <message>
        <source>No progress line.</source>
        <translation>Pas de ligne de progression.</translation>
    </message>
    <message>
        <source>--memory must be a size such as 800M or 4G, not &apos;%1&apos;</source>
        <translation>--memory doit être une taille comme 800M ou 4G, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, from 16x16 to 3840x2160</source>
        <translation>--size doit être LARGEURxHAUTEUR, de 16x16 à 3840x2160</translation>
    </message>
    <message>
        <source>--size and --scale cannot both be given</source>
        <translation>--size et --scale ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>--title must not be empty</source>
        <translation>--title ne doit pas être vide</translation>
    </message>
    <message>
        <source>a multiple of %1 s from 0 to %2</source>
        <translation>un multiple de %1&#xa0;s de 0 à %2</translation>
    </message>
    <message>
        <source>a multiple of 1/%1 s from 0 to below 240</source>
        <translation>un multiple de 1/%1&#xa0;s de 0 à moins de 240</translation>
    </message>
    <message>
        <source>, or a moment: in line, two rows, three groups or four groups (--to: the first after --from)</source>
        <translation>, ou un moment&#xa0;: in line, two rows, three groups ou four groups (--to&#xa0;: le premier après --from)</translation>
    </message>
    <message>
        <source>--from must be a model time on the frame grid: </source>
        <translation>--from doit être un temps du modèle sur la grille des images&#xa0;: </translation>
    </message>
    <message>
        <source>--to must be a model time on the frame grid: </source>
        <translation>--to doit être un temps du modèle sur la grille des images&#xa0;: </translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 est après --to %2</translation>
    </message>
    <message>
        <source>-o FILE is required</source>
        <translation>-o FICHIER est requis</translation>
    </message>
    <message>
        <source>standard output takes one .png frame, the one at --from; a video or a sequence needs -o FILE</source>
        <translation>la sortie standard prend une image .png, celle à --from&#xa0;; une vidéo ou une suite demande -o FICHIER</translation>
    </message>
    <message>
        <source>-o %1: the name must end in .mkv, .mp4, .webm, .gif or .png</source>
        <translation>-o %1&#xa0;: le nom doit finir par .mkv, .mp4, .webm, .gif ou .png</translation>
    </message>
    <message>
        <source>a single .png holds the frame at --from; put a number field in its name (frame-%05d.png) for a range</source>
        <translation>un seul .png contient l’image à --from&#xa0;; mettez un champ numérique dans son nom (frame-%05d.png) pour une plage</translation>
    </message>
    <message>
        <source>--sound is for .mp4, .webm and .mkv: a .%1 has no sound</source>
        <translation>--sound va avec .mp4, .webm et .mkv&#xa0;: un .%1 n’a pas de son</translation>
    </message>
    <message>
        <source>--quality is for .mp4 and .webm: a .%1 is made one way only</source>
        <translation>--quality va avec .mp4 et .webm&#xa0;: un .%1 se fait d’une seule façon</translation>
    </message>
    <message>
        <source>--fps %1: a .gif shows at most %2 frames a second</source>
        <translation>--fps %1&#xa0;: un .gif montre au plus %2 images par seconde</translation>
    </message>
    <message>
        <source>--size %1: .mp4 and .webm need an even width and height</source>
        <translation>--size %1&#xa0;: .mp4 et .webm demandent une largeur et une hauteur paires</translation>
    </message>
    <message>
        <source>--memory %1 is too little for %2, which needs at least %3</source>
        <translation>--memory %1 est trop peu pour %2, qui demande au moins %3</translation>
    </message>
    <message>
        <source>%1 of memory (half of what is free now, or a quarter of ulimit -v) is too little for %2, which needs at least %3: free some, or give --memory %3</source>
        <translation>%1 de mémoire (la moitié de ce qui est libre, ou un quart de ulimit -v) est trop peu pour %2, qui demande au moins %3&#xa0;: libérez-en, ou donnez --memory %3</translation>
    </message>
    <message>
        <source>%1 of %2 frames, %3%, %4 s</source>
        <translation>%1 images sur %2, %3&#xa0;%, %4&#xa0;s</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, reste %1&#xa0;s</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>wrote %1: %2, %3, %4 s, %5x real time</source>
        <translation>%1 écrit : %2, %3, %4 s, %5x le temps réel</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>-o %1: a name may hold one number field, %d or %05d, and only in a .png name; %% stands for a % of its own</source>
        <translation>-o %1&#xa0;: un nom peut contenir un champ numérique, %d ou %05d, et seulement dans un nom .png&#xa0;; %% représente un % tel quel</translation>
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
    <message>
        <source>Already at full speed</source>
        <translation>Déjà à pleine vitesse</translation>
    </message>
    <message>
        <source>Already at an eighth of the speed</source>
        <translation>Déjà au huitième de la vitesse</translation>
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
