<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see --help</source>
        <translation>opção desconhecida “%1”; veja --help</translation>
    </message>
    <message>
        <source>%1 needs a value; see --help</source>
        <translation>%1 precisa de um valor; veja --help</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 foi dado mais de uma vez</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; options start with --</source>
        <translation>argumento inesperado “%1”; as opções começam com --</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <translation>--%1 deve ser um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>não existe a pasta %1</translation>
    </message>
    <message>
        <source>it leads through a link another user made in a shared folder</source>
        <translation>o caminho passa por um link que outro usuário criou numa pasta compartilhada</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>não foi possível gravar na saída padrão</translation>
    </message>
    <message>
        <source>Shows the texts in that language: de, fr, es, pt_BR, it, pl, tr or ar (default: the desktop&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; English where none is).</source>
        <translation>Mostra os textos nesse idioma: de, fr, es, pt_BR, it, pl, tr ou ar (padrão: o da área de trabalho, de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG; inglês quando não houver).</translation>
    </message>
    <message>
        <source>it leads through a link that %1 can change</source>
        <translation>o caminho passa por um link que %1 pode alterar</translation>
    </message>
    <message>
        <source>it belongs to %1, in a shared folder</source>
        <translation>o arquivo pertence a %1, numa pasta compartilhada</translation>
    </message>
    <message>
        <source>it leads into another folder than the first file</source>
        <translation>o caminho leva a outra pasta que não a do primeiro arquivo</translation>
    </message>
    <message>
        <source>waiting for %1 to be written to</source>
        <translation>esperando que algo seja escrito em %1</translation>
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
        <translation>Este é o modelo de uma fileira de pêndulos simples de comprimentos diferentes, vistos “pela ponta”: a fileira de pontos de suspensão fica perpendicular ao observador, e os pêndulos oscilam paralelamente a ele. Ele se baseia em um modelo real publicado num site da Universidade Harvard. Há um vídeo do modelo real em %1: clique na imagem no canto inferior direito.</translation>
    </message>
    <message>
        <source>The lengths of the pendulums are such that each one 
has a frequency that is 1 swing per minute faster 
than the longer one in front of it (and one swing per
minute slower than the shorter one behind it).  The
result is some surprising optical effects as the 
penduliums move in and out of phase with each 
other.</source>
        <translation>Os comprimentos dos pêndulos são tais que cada um faz uma oscilação por minuto a mais que o pêndulo mais longo à sua frente (e uma a menos que o mais curto atrás dele). O resultado são efeitos ópticos surpreendentes, à medida que os pêndulos entram e saem de fase uns com os outros.</translation>
    </message>
    <message>
        <source>The effect is more dramatic when viewing the video 
of real model , but it was an interesting programming 
exercise to reproduce and verify the effect.</source>
        <translation>O efeito é mais impressionante no vídeo do modelo real, mas reproduzi-lo e verificá-lo foi um exercício de programação interessante.</translation>
    </message>
    <message>
        <source>Here, you can vary the number of pendulums from 1 
to 20 and the frequency of the longest one from 1 to 
60 beats per minute.  The initial default parameters 
match the real-world version in the video. </source>
        <translation>Aqui você pode escolher de 1 a 20 pêndulos e uma frequência do mais longo de 1 a 60 oscilações por minuto. Os valores iniciais são os do modelo real do vídeo.</translation>
    </message>
    <message>
        <source>Veltaro — pendulum wave model — %1</source>
        <translation>Veltaro — modelo de onda de pêndulos — %1</translation>
    </message>
</context>
<context>
    <name>LengthsText</name>
    <message>
        <source>--format pdf writes a file: give -o FILE</source>
        <translation>--format pdf grava um arquivo: informe -o ARQUIVO</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>cannot read it: </source>
        <translation>não foi possível lê-lo: </translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>tem mais de %1 linhas</translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes</source>
        <translation>linha %1: mais de %2 bytes</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 deve ser um número inteiro de %2 a %3, não “%4”</translation>
    </message>
    <message>
        <source>seconds must be a decimal number, such as 11.765, not &quot;%1&quot;</source>
        <translation>os segundos devem ser um número decimal, como 11.765, não “%1”</translation>
    </message>
    <message>
        <source>seconds must be above 0, not %1</source>
        <translation>os segundos devem ser maiores que 0, não %1</translation>
    </message>
    <message>
        <source>seconds must be at most %1, not %2</source>
        <translation>os segundos devem ser no máximo %1, não %2</translation>
    </message>
    <message>
        <source>--tune %1, line %2: </source>
        <translation>--tune %1, linha %2: </translation>
    </message>
    <message>
        <source>expected index,swings,seconds, such as 1,10,11.765</source>
        <translation>esperado index,swings,seconds, como 1,10,11.765</translation>
    </message>
    <message>
        <source>pendulum %1 is timed twice</source>
        <translation>o pêndulo %1 foi cronometrado duas vezes</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % slower than pendulum %5&apos;s %6 s</source>
        <translation>%1 oscilações em %2 s dão %3 s por oscilação, %4% mais lento que os %6 s do pêndulo %5</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % faster than pendulum %5&apos;s %6 s</source>
        <translation>%1 oscilações em %2 s dão %3 s por oscilação, %4% mais rápido que os %6 s do pêndulo %5</translation>
    </message>
    <message>
        <source>: a miscount? %1 swings would fit</source>
        <translation>: contagem errada? %1 oscilações se encaixariam</translation>
    </message>
    <message>
        <source>: check the timing and the pendulum&apos;s number</source>
        <translation>: confira a cronometragem e o número do pêndulo</translation>
    </message>
    <message>
        <source>--tune %1: no timings in it</source>
        <translation>--tune %1: não contém tempos</translation>
    </message>
    <message>
        <source>of grams above 0 and at most 100000</source>
        <translation>de gramas maior que 0 e no máximo 100000</translation>
    </message>
    <message>
        <source>--ball-material and --ball-mass cannot be used together</source>
        <translation>--ball-material e --ball-mass não podem ser usados juntos</translation>
    </message>
    <message>
        <source>--ball-material needs --bob-diameter, or give --ball-mass</source>
        <translation>--ball-material precisa de --bob-diameter, ou informe --ball-mass</translation>
    </message>
    <message>
        <source>--string-diameter needs --ball-material or --ball-mass</source>
        <translation>--string-diameter precisa de --ball-material ou --ball-mass</translation>
    </message>
    <message>
        <source>--%1 is for --string-diameter</source>
        <translation>--%1 é para --string-diameter</translation>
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
        <translation>Mostra os comprimentos para construir uma onda de pêndulos real: uma linha por pêndulo, 1
o mais longo, cada um fazendo uma oscilação a mais por ciclo que o anterior.

10 osc.    o tempo de dez oscilações, ida e volta, para conferir com um cronômetro
compr.     distância vertical da linha de suspensão ao centro da massa
fio        cada fio do V, da viga até onde é amarrado à bola
tolerância quanto um comprimento (e um fio) pode errar, para mais ou para menos, antes que
           o pêndulo se desvie --drift graus de sua oscilação em um ciclo
posição    a posição do ponto de suspensão ao longo da viga, a partir do pêndulo 1

Uma bola em fios flexíveis se articula onde eles são amarrados: bola e fios oscilam como
dois corpos ligados, com o período do mais lento de seus dois modos de oscilar (--rigid
para uma bola presa a fios rígidos).

Uma oscilação a partir de --release graus demora mais que uma pequena; os comprimentos
compensam isso no ângulo de soltura. A oscilação de um pêndulo real se amortece, então
esta é a correção na soltura: deixe --release em 0 para comprimentos exatos em
oscilações pequenas.</translation>
    </message>
    <message>
        <source>Beam beyond the end holes, at each end, 0 to 1000 mm (default 30 mm, or 1 in with --units in).</source>
        <translation>Viga além dos furos das pontas, em cada ponta, de 0 a 1000 mm (padrão 30 mm, ou 1 in com --units in).</translation>
    </message>
    <message>
        <source>Added to each string to cut, for its knots, 0 to 1000 mm (default 50 mm, or 2 in with --units in).</source>
        <translation>Somado a cada fio a cortar, para os nós, de 0 a 1000 mm (padrão 50 mm, ou 2 in com --units in).</translation>
    </message>
    <message>
        <source>The strings&apos; diameter, above 0 and at most 10 mm: estimates how far the ball stretches them and what their own mass does, which the lengths leave out; needs --ball-material or --ball-mass.</source>
        <translation>Diâmetro dos fios, maior que 0 e no máximo 10 mm: estima quanto a bola os estica e o efeito de sua própria massa, que os comprimentos desconsideram; precisa de --ball-material ou --ball-mass.</translation>
    </message>
    <message>
        <source>With --string-diameter: nylon, polyester, dyneema or steel (default nylon).</source>
        <translation>Com --string-diameter: nylon, polyester, dyneema ou steel (padrão nylon).</translation>
    </message>
    <message>
        <source>With --string-diameter: steel, brass, glass, wood or plastic, for the ball&apos;s mass from its diameter.</source>
        <translation>Com --string-diameter: steel, brass, glass, wood ou plastic, para a massa da bola a partir do diâmetro.</translation>
    </message>
    <message>
        <source>With --string-diameter: the ball&apos;s mass in grams, above 0 and at most 100000, instead of --ball-material.</source>
        <translation>Com --string-diameter: a massa da bola em gramas, maior que 0 e no máximo 100000, em vez de --ball-material.</translation>
    </message>
    <message>
        <source>Timings of the build as CSV lines index,swings,seconds (a header line allowed; - for standard input): prints, for each pendulum timed, the change to make and its drift now and after.</source>
        <translation>Tempos da montagem como linhas CSV index,swings,seconds (uma linha de cabeçalho é permitida; - para a entrada padrão): mostra, para cada pêndulo cronometrado, a mudança a fazer e seu desvio antes e depois.</translation>
    </message>
    <message>
        <source>Seconds a stopwatch&apos;s timing may be off (one standard deviation), 0.01 to 5 (default 0.2: a hand on the button): how sure each change of --tune is, and how many swings the sheet says to time.</source>
        <translation>Segundos que a cronometragem pode errar (um desvio padrão), de 0.01 a 5 (padrão 0.2: uma mão no botão): quão certa é cada mudança de --tune e quantas oscilações a folha manda cronometrar.</translation>
    </message>
    <message>
        <source>text (an aligned table), csv, json, or pdf (a page to print, with a drawing of what each length is measured between and a box to tick for each pendulum tuned) (default text).</source>
        <translation>text (uma tabela alinhada), csv, json ou pdf (uma página para imprimir, com um desenho de entre quais pontos cada comprimento é medido e uma caixa para marcar cada pêndulo ajustado) (padrão text).</translation>
    </message>
    <message>
        <source>With --format pdf: a4 or letter (default a4).</source>
        <translation>Com --format pdf: a4 ou letter (padrão a4).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole sheet is made.</source>
        <translation>Gravar em ARQUIVO (- para a saída padrão, o padrão); ele só é substituído quando a folha inteira estiver pronta.</translation>
    </message>
    <message>
        <source>from 0.01 to 5</source>
        <translation>de 0.01 a 5</translation>
    </message>
    <message>
        <source>--paper is for --format pdf</source>
        <translation>--paper é para --format pdf</translation>
    </message>
    <message>
        <source>--tune prints text, csv or json, not pdf</source>
        <translation>--tune produz text, csv ou json, não pdf</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>given</source>
        <translation>dada</translation>
    </message>
    <message>
        <source>WGS-84 at latitude %1 deg, altitude %2 m</source>
        <translation>WGS-84 na latitude %1 deg, altitude %2 m</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>deixar como está</translation>
    </message>
    <message>
        <source>lower the bob %1 %2</source>
        <translation>baixar a massa %1 %2</translation>
    </message>
    <message>
        <source>raise the bob %1 %2</source>
        <translation>subir a massa %1 %2</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>como está</translation>
    </message>
    <message>
        <source>longer by %1 %2</source>
        <translation>mais longo em %1 %2</translation>
    </message>
    <message>
        <source>shorter by %1 %2</source>
        <translation>mais curto em %1 %2</translation>
    </message>
    <message>
        <source>point bob</source>
        <translation>massa pontual</translation>
    </message>
    <message>
        <source>rigid ball</source>
        <translation>bola rígida</translation>
    </message>
    <message>
        <source>ball hinged at its tie point</source>
        <translation>bola articulada no ponto de amarração</translation>
    </message>
    <message>
        <source>%1, longest %2 per %3 s cycle, g %4 m/s^2 (%5), release %6 deg, bob diameter %7 %8, eye %9 %8, V spread %10 %8, spacing %11 %8, drift %12 deg, %13</source>
        <translation>%1, o mais longo %2 por ciclo de %3 s, g %4 m/s^2 (%5), soltura %6 deg, diâmetro da massa %7 %8, olhal %9 %8, abertura do V %10 %8, espaçamento %11 %8, defasagem %12 deg, %13</translation>
    </message>
    <message numerus="yes">
        <source>%n pendulum(s)</source>
        <translation>
            <numerusform>%n pêndulo</numerusform>
            <numerusform>%n pêndulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing(s)</source>
        <translation>
            <numerusform>%n oscilação</numerusform>
            <numerusform>%n oscilações</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 swings of pendulum 1</source>
        <translation>%1 oscilações do pêndulo 1</translation>
    </message>
    <message>
        <source> to %1 of pendulum %2</source>
        <translation> a %1 do pêndulo %2</translation>
    </message>
    <message>
        <source>the strings of pendulums %1 and %2 cross %3 below the beam</source>
        <translation>os fios dos pêndulos %1 e %2 se cruzam %3 abaixo da viga</translation>
    </message>
    <message>
        <source>neighbouring V strings cross, %1 below the beam for pendulums %2 and %3</source>
        <translation>os fios em V vizinhos se cruzam, %1 abaixo da viga nos pêndulos %2 e %3</translation>
    </message>
    <message>
        <source> to %1 for %2 and %3</source>
        <translation> a %1 em %2 e %3</translation>
    </message>
    <message>
        <source>, and so do those of pendulums up to %1 apart</source>
        <translation>, e também os de pêndulos a até %1 de distância</translation>
    </message>
    <message>
        <source>; or odd and even pendulums from two rails at least %1 apart, for swings of up to %2 deg (closer, strings of neighbours still meet as they swing apart)</source>
        <translation>; ou pêndulos pares e ímpares em dois trilhos a pelo menos %1 de distância, para oscilações de até %2 deg (mais perto, os fios de vizinhos ainda se tocam ao se afastarem)</translation>
    </message>
    <message>
        <source>; two rails would not do: a rail&apos;s own pendulums, %1 apart, still cross</source>
        <translation>; dois trilhos não bastariam: os pêndulos de um mesmo trilho, a %1 de distância, ainda se cruzam</translation>
    </message>
    <message>
        <source>warning: %1: crossed, they are caught on each other, and whenever one swings ahead of the other its strings press on the other&apos;s. Remedies: a V of at most %2 at this spacing; or a spacing of at least %3, on a beam of %4%5</source>
        <translation>aviso: %1: cruzados, eles se prendem um no outro, e sempre que um oscila à frente do outro seus fios pressionam os do outro. Soluções: um V de no máximo %2 neste espaçamento; ou um espaçamento de pelo menos %3, numa viga de %4%5</translation>
    </message>
    <message>
        <source>the %1 deg allowed</source>
        <translation>%1 deg permitidos</translation>
    </message>
    <message>
        <source>more than %1: %2</source>
        <translation>mais que %1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 strings (E %4 to %5 GPa) under a %6 g ball</source>
        <translation>fios de %3 de %1 %2 (E %4 a %5 GPa) sob uma bola de %6 g</translation>
    </message>
    <message>
        <source>stretch, estimated for %1: each string stretches by up to %2 (stiff) to %3 (stretchy); with the lengths set before the balls hang, the pendulums run %4 to %5 deg a cycle slow. What is common to all only lengthens the cycle, by %6 to %7 s; what differs between them, up to %8 to %9 deg, is %10</source>
        <translation>estiramento, estimado para %1: cada fio estica até %2 (rígido) a %3 (elástico); com os comprimentos ajustados antes de pendurar as bolas, os pêndulos atrasam de %4 a %5 deg por ciclo. O que é comum a todos só alonga o ciclo, de %6 a %7 s; o que difere entre eles, até %8 a %9 deg, é %10</translation>
    </message>
    <message>
        <source>set and check every length with its ball hanging</source>
        <translation>ajuste e confira cada comprimento com a bola pendurada</translation>
    </message>
    <message>
        <source>the strings&apos; own mass, up to %1 g a pendulum, which the lengths leave out, makes the pendulums up to %2 deg a cycle fast; common to all, that shortens the cycle by %3 s, and what differs between them, up to %4 deg, is %5</source>
        <translation>a massa própria dos fios, até %1 g por pêndulo, que os comprimentos desconsideram, adianta os pêndulos até %2 deg por ciclo; o comum a todos encurta o ciclo em %3 s, e o que difere entre eles, até %4 deg, é %5</translation>
    </message>
    <message>
        <source>a heavier ball or a finer string would shrink it, or tune the build by its timings</source>
        <translation>uma bola mais pesada ou um fio mais fino o reduziria, ou ajuste a montagem pelos tempos</translation>
    </message>
    <message>
        <source>; but the strings weigh %1 % of the ball, too much for this estimate, which takes them as light: a sign, not a figure</source>
        <translation>; mas os fios pesam %1% da bola, demais para esta estimativa, que os supõe leves: um sinal, não um número</translation>
    </message>
    <message>
        <source>index</source>
        <translation>n.º</translation>
    </message>
    <message>
        <source>swings</source>
        <translation>oscilações</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>período (s)</translation>
    </message>
    <message>
        <source>10 swings (s)</source>
        <translation>10 oscilações (s)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>comprimento</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerância</translation>
    </message>
    <message>
        <source>string</source>
        <translation>fio</translation>
    </message>
    <message>
        <source>string tol.</source>
        <translation>tol. do fio</translation>
    </message>
    <message>
        <source>place</source>
        <translation>posição</translation>
    </message>
    <message>
        <source>to bottom</source>
        <translation>até embaixo</translation>
    </message>
    <message>
        <source>holes</source>
        <translation>furos</translation>
    </message>
    <message>
        <source>length: vertical, from the pivot line to the ball&apos;s centre; string: each string of the V, from the beam to where it is tied; tolerance: the error that moves a pendulum by %1 deg in one cycle; place: along the beam from pendulum 1&apos;s pivot; to bottom: from the pivot line to the bottom of the ball; holes: to drill, from the beam&apos;s left end</source>
        <translation>comprimento: vertical, da linha de suspensão ao centro da bola; fio: cada fio do V, da viga até onde é amarrado; tolerância: o erro que desloca um pêndulo %1 deg em um ciclo; posição: ao longo da viga a partir do ponto de suspensão do pêndulo 1; até embaixo: da linha de suspensão à parte de baixo da bola; furos: para furar, a partir da ponta esquerda da viga</translation>
    </message>
    <message>
        <source>beam: %1 between the end pivots; cut it %2 long, holes %3 from each end (--beam-margin); height: %4 from the beam to the bottom of the longest ball; frame: the pivot line %5 above the base, for %6 under the longest ball</source>
        <translation>viga: %1 entre os pontos de suspensão das pontas; corte-a com %2, furos a %3 de cada ponta (--beam-margin); altura: %4 da viga até a parte de baixo da bola mais longa; estrutura: a linha de suspensão %5 acima da base, para %6 sob a bola mais longa</translation>
    </message>
    <message>
        <source>%1, %2 in all (%3 hanging and %4 a string for knots, --knot-allowance), each cut to its string and %4</source>
        <translation>%1, %2 no total (%3 pendurados e %4 por fio para os nós, --knot-allowance), cada um cortado no seu fio e %4</translation>
    </message>
    <message numerus="yes">
        <source>%n string(s)</source>
        <translation>
            <numerusform>%n fio</numerusform>
            <numerusform>%n fios</numerusform>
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
            <numerusform>%n massa</numerusform>
            <numerusform>%n massas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n eye(s) of %1</source>
        <translation>
            <numerusform>%n olhal de %1</numerusform>
            <numerusform>%n olhais de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s), some shared by two strings</source>
        <translation>
            <numerusform>uma viga de %1 com %n furo, alguns compartilhados por dois fios</numerusform>
            <numerusform>uma viga de %1 com %n furos, alguns compartilhados por dois fios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s)</source>
        <translation>
            <numerusform>uma viga de %1 com %n furo</numerusform>
            <numerusform>uma viga de %1 com %n furos</numerusform>
        </translation>
    </message>
    <message>
        <source>to buy: </source>
        <translation>para comprar: </translation>
    </message>
    <message>
        <source>lengths in fractions are to the nearest 1/32 in, up to 1/64 in off, and pendulums with a tolerance of ±&lt;1/64 drift more than %1 deg a cycle if set by them: set those from the decimals of --format csv, or close, and tune them by their timings</source>
        <translation>os comprimentos em frações são arredondados a 1/32 in, até 1/64 in de erro, e pêndulos com tolerância de ±&lt;1/64 desviam mais de %1 deg por ciclo se ajustados por elas: ajuste-os pelas casas decimais de --format csv, ou aproximadamente, e afine-os pelos tempos</translation>
    </message>
    <message>
        <source>to tune with a stopwatch whose timing may be off by %1 s (--timing-error): time %2 for the tolerance, or film the row for a minute and measure it with veltaro-measure</source>
        <translation>para ajustar com um cronômetro que pode errar %1 s (--timing-error): cronometre %2 para a tolerância, ou filme a fileira por um minuto e meça-a com veltaro-measure</translation>
    </message>
    <message>
        <source>measured (s)</source>
        <translation>medido (s)</translation>
    </message>
    <message>
        <source>target (s)</source>
        <translation>alvo (s)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>mudança</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>cada fio</translation>
    </message>
    <message>
        <source>drift now</source>
        <translation>defasagem agora</translation>
    </message>
    <message>
        <source>after</source>
        <translation>depois</translation>
    </message>
    <message>
        <source>, then time %1 swings</source>
        <translation>, depois cronometre %1 oscilações</translation>
    </message>
    <message>
        <source>time %1 swings</source>
        <translation>cronometre %1 oscilações</translation>
    </message>
    <message>
        <source>tuning against the sheet of veltaro-lengths %1
%2
</source>
        <translation>ajuste pela folha de veltaro-lengths %1
%2
</translation>
    </message>
    <message>
        <source>(its defaults)</source>
        <translation>(seus valores padrão)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, ± one standard deviation for timings off by %1 s (--timing-error); leave it: within the tolerance; time N swings: too few timed to tell; drift: degrees of its swing a cycle against the row, + ahead (too fast), - behind; after: once the change is made as printed
</source>
        <translation>mudança: no comprimento, da linha de suspensão ao centro da bola, ± um desvio padrão para tempos com erro de %1 s (--timing-error); deixar como está: dentro da tolerância; cronometre N oscilações: poucas demais para dizer; defasagem: graus de sua oscilação por ciclo em relação à fileira, + adiantado (rápido demais), - atrasado; depois: feita a mudança como indicado
</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 60 (default 15).</source>
        <translation>Pêndulos, de 1 a 60 (padrão 15).</translation>
    </message>
    <message>
        <source>Swings of the longest in one cycle, 1 to 1000 (default 51).</source>
        <translation>Oscilações do mais longo em um ciclo, de 1 a 1000 (padrão 51).</translation>
    </message>
    <message>
        <source>Seconds after which the row lines up again, above 0 and at most 3600 (default 60).</source>
        <translation>Segundos após os quais a fileira volta a se alinhar, maior que 0 e no máximo 3600 (padrão 60).</translation>
    </message>
    <message>
        <source>--g: gravity in m/s^2, 1 to 30 (default 9.81).</source>
        <translation>--g: gravidade em m/s^2, de 1 a 30 (padrão 9.81).</translation>
    </message>
    <message>
        <source>Use the normal gravity (WGS-84) at this latitude instead of --g, -90 to 90.</source>
        <translation>Usar a gravidade normal (WGS-84) nesta latitude em vez de --g, de -90 a 90.</translation>
    </message>
    <message>
        <source>With --latitude: metres above sea level, -500 to 9000 (default 0).</source>
        <translation>Com --latitude: metros acima do nível do mar, de -500 a 9000 (padrão 0).</translation>
    </message>
    <message>
        <source>Angle the bobs are let go from, 0 to below 90 (default 0: small swings).</source>
        <translation>Ângulo de onde as massas são soltas, de 0 a menos de 90 (padrão 0: oscilações pequenas).</translation>
    </message>
    <message>
        <source>Diameter of a solid spherical bob (default 0: a point); it must fit every pendulum.</source>
        <translation>Diâmetro de uma massa esférica maciça (padrão 0: um ponto); deve caber em cada pêndulo.</translation>
    </message>
    <message>
        <source>Distance along the beam between the two strings of each V, 0 to 10000 mm (default 0: one string).</source>
        <translation>Distância ao longo da viga entre os dois fios de cada V, de 0 a 10000 mm (padrão 0: um fio).</translation>
    </message>
    <message>
        <source>From the top of the ball to where the strings are tied (an eye or a hook), 0 to 1000 mm (default 0).</source>
        <translation>Do topo da bola até onde os fios são amarrados (um olhal ou um gancho), de 0 a 1000 mm (padrão 0).</translation>
    </message>
    <message>
        <source>The ball is fixed to stiff strings or a rod and swings as one body, not hinged at its tie point.</source>
        <translation>A bola é presa a fios rígidos ou a uma haste e oscila como um só corpo, sem se articular na amarração.</translation>
    </message>
    <message>
        <source>Between neighbouring pivots along the beam, more than the bob&apos;s diameter (default the diameter and 10 mm; 25 mm for a point).</source>
        <translation>Entre pontos de suspensão vizinhos ao longo da viga, mais que o diâmetro da massa (padrão o diâmetro mais 10 mm; 25 mm para um ponto).</translation>
    </message>
    <message>
        <source>Phase error allowed over one cycle, for the tolerance, 0.1 to 90 degrees (default 10).</source>
        <translation>Erro de fase permitido em um ciclo, para a tolerância, de 0.1 a 90 graus (padrão 10).</translation>
    </message>
    <message>
        <source>mm, cm or in, for every length read and printed (default mm); lengths in inches are printed to 1/32 in as fractions in text and PDF.</source>
        <translation>mm, cm ou in, para todo comprimento lido e mostrado (padrão mm); comprimentos em polegadas saem a 1/32 in como frações no texto e no PDF.</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2</source>
        <translation>--%1 deve ser um número decimal %2</translation>
    </message>
    <message>
        <source>of %1 or more</source>
        <translation>de %1 ou mais</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>maior que %1 e no máximo %2</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2%3</source>
        <translation>--%1 deve ser um número decimal %2%3</translation>
    </message>
    <message>
        <source>or a fraction </source>
        <translation>ou uma fração </translation>
    </message>
    <message>
        <source>above 0 and at most 3600</source>
        <translation>maior que 0 e no máximo 3600</translation>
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
        <translation>--g e --latitude não podem ser usados juntos</translation>
    </message>
    <message>
        <source>--altitude needs --latitude</source>
        <translation>--altitude precisa de --latitude</translation>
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
        <translation>--spacing %1 %2 não é maior que o diâmetro da massa, %3: bolas vizinhas se tocariam</translation>
    </message>
    <message>
        <source>pendulum %1 (%2 swings)</source>
        <translation>pêndulo %1 (%2 oscilações)</translation>
    </message>
    <message>
        <source>--eye %1 is too long for %2: its tie point would be above the beam</source>
        <translation>--eye %1 é longo demais para o %2: seu ponto de amarração ficaria acima da viga</translation>
    </message>
    <message>
        <source>--bob-diameter %1 does not fit %2; every pendulum takes a bob below %3 %4</source>
        <translation>--bob-diameter %1 não cabe no %2; cada pêndulo aceita uma massa abaixo de %3 %4</translation>
    </message>
    <message>
        <source>beam (pivot line)</source>
        <translation>viga (linha de suspensão)</translation>
    </message>
    <message>
        <source>tie point</source>
        <translation>ponto de amarração</translation>
    </message>
    <message>
        <source>ball centre</source>
        <translation>centro da bola</translation>
    </message>
    <message>
        <source>mm: if this ruler is not 100 mm long, print at 100 % (&quot;actual size&quot;), not fitted to the page</source>
        <translation>mm: se esta régua não tiver 100 mm, imprima em 100% (“tamanho real”), sem ajustar à página</translation>
    </message>
    <message>
        <source>Beam template %1 of %2, full size: %3 to %4 %5 from the beam&apos;s left end</source>
        <translation>Gabarito da viga %1 de %2, em tamanho real: de %3 a %4 %5 a partir da ponta esquerda da viga</translation>
    </message>
    <message>
        <source>%1, and prick each hole&apos;s centre through the paper. Holes are named by their pendulum, 1 the longest%2.</source>
        <translation>%1, e marque o centro de cada furo furando o papel. Os furos levam o nome de seu pêndulo, 1 o mais longo%2.</translation>
    </message>
    <message>
        <source>Tape the pages end to end with their marks laid over each other, lay them along the beam with its left end at 0</source>
        <translation>Cole as páginas uma após a outra com as marcas sobrepostas e coloque-as ao longo da viga, com a ponta esquerda no 0</translation>
    </message>
    <message>
        <source>Lay the page along the beam with its left end at 0</source>
        <translation>Coloque a página ao longo da viga, com a ponta esquerda no 0</translation>
    </message>
    <message>
        <source>, and a for the left string of its V, b for the right</source>
        <translation>, e a para o fio esquerdo do seu V, b para o direito</translation>
    </message>
    <message>
        <source>beam end</source>
        <translation>ponta da viga</translation>
    </message>
    <message>
        <source>trim here to join page %1</source>
        <translation>corte aqui para juntar a página %1</translation>
    </message>
    <message>
        <source>page %1 joins here</source>
        <translation>a página %1 se junta aqui</translation>
    </message>
    <message>
        <source>Pendulum wave build sheet</source>
        <translation>Folha de montagem de uma onda de pêndulos</translation>
    </message>
    <message>
        <source>could not start the PDF</source>
        <translation>não foi possível iniciar o PDF</translation>
    </message>
    <message>
        <source>no font to print with: install fonts-dejavu-core</source>
        <translation>não há fonte para imprimir: instale fonts-dejavu-core</translation>
    </message>
    <message>
        <source>To tune: let each pendulum go from %1. Film the row from below for a minute and measure it with veltaro-measure and the options below; or, with a stopwatch whose timing may be off by %2 s, time %3, write index,swings,seconds a line into FILE, and the change to make is then given by:</source>
        <translation>Para ajustar: solte cada pêndulo de %1. Filme a fileira de baixo por um minuto e meça-a com veltaro-measure e as opções abaixo; ou, com um cronômetro que pode errar %2 s, cronometre %3, escreva index,swings,seconds uma linha por pêndulo em ARQUIVO, e a mudança a fazer é dada por:</translation>
    </message>
    <message>
        <source>%1 deg, the angle the sheet is made for</source>
        <translation>%1 deg, o ângulo para o qual a folha foi feita</translation>
    </message>
    <message>
        <source>a small angle</source>
        <translation>um ângulo pequeno</translation>
    </message>
    <message>
        <source>veltaro-lengths %1 --tune FILE</source>
        <translation>veltaro-lengths %1 --tune ARQUIVO</translation>
    </message>
    <message>
        <source>could not finish the PDF</source>
        <translation>não foi possível terminar o PDF</translation>
    </message>
    <message>
        <source>the index</source>
        <translation>o número</translation>
    </message>
    <message numerus="yes">
        <source>pendulum %1 (%n swing(s) in %2 s) would be %3 long; every pendulum must be from 10 mm to 100 m</source>
        <translation>
            <numerusform>o pêndulo %1 (%n oscilação em %2 s) teria %3; cada pêndulo deve ter de 10 mm a 100 m</numerusform>
            <numerusform>o pêndulo %1 (%n oscilações em %2 s) teria %3; cada pêndulo deve ter de 10 mm a 100 m</numerusform>
        </translation>
    </message>
    <message>
        <source>within %1</source>
        <translation>dentro do limite de %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>maior que %1</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>olhal</translation>
    </message>
    <message>
        <source>bob</source>
        <translation>massa</translation>
    </message>
    <message>
        <source>-o %1 would replace the timings of --tune</source>
        <translation>-o %1 substituiria as cronometragens de --tune</translation>
    </message>
</context>
<context>
    <name>MeasureText</name>
    <message>
        <source>%1: %2 frames in %3 s, the longest at %4 of the picture
</source>
        <translation>%1: %2 quadros em %3 s, o mais longo %4 da imagem
</translation>
    </message>
    <message>
        <source>swing (deg)</source>
        <translation>amplitude (deg)</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>cada fio</translation>
    </message>
    <message>
        <source>drift a cycle (deg)</source>
        <translation>defasagem por ciclo (deg)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, for the period brought to a release of %1 deg; leave it: within the tolerance, the change that moves a pendulum by %2 deg a cycle; drift: + ahead (too fast), - behind; ± one standard deviation
</source>
        <translation>mudança: no comprimento, da linha de suspensão ao centro da bola, para o período levado a uma soltura de %1 deg; deixar como está: dentro da tolerância, a mudança que desloca um pêndulo %2 deg por ciclo; desvio: + adiantado (rápido demais), - atrasado; ± um desvio padrão
</translation>
    </message>
    <message>
        <source>could not draw the overlay</source>
        <translation>não foi possível desenhar a sobreposição</translation>
    </message>
    <message>
        <source>the left</source>
        <translation>à esquerda</translation>
    </message>
    <message>
        <source>the right</source>
        <translation>à direita</translation>
    </message>
    <message>
        <source>the top</source>
        <translation>no alto</translation>
    </message>
    <message>
        <source>the bottom</source>
        <translation>embaixo</translation>
    </message>
    <message>
        <source> holds no frames</source>
        <translation> não contém quadros</translation>
    </message>
    <message>
        <source>: see --overlay</source>
        <translation>: veja --overlay</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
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
        <translation>Mede uma onda de pêndulos real a partir de um vídeo, filmado de baixo (o celular no chão
sob a fileira, virado para cima) ou de cima, a fileira inteira na imagem, por um minuto: o
período e a amplitude de cada pêndulo, e a mudança de comprimento que o leva à folha que o
veltaro-lengths mostra para as mesmas opções.

período    o tempo de uma oscilação, ida e volta, com seu desvio padrão
amplitude  o ângulo da oscilação para cada lado, no início e no fim do vídeo
mudança    no comprimento, da linha de suspensão ao centro da bola, para o período
           levado ao --release da folha pela lei das oscilações amplas; “deixar como
           está” dentro da tolerância
desvio     graus de sua oscilação por ciclo em relação à fileira, + adiantado, - atrasado

A escala da imagem vem do espaçamento das massas (--spacing, ou o da folha).</translation>
    </message>
    <message>
        <source>text (an aligned table), csv or json (default text).</source>
        <translation>text (uma tabela alinhada), csv ou json (padrão text).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole result is made.</source>
        <translation>Gravar em ARQUIVO (- para a saída padrão, o padrão); ele só é substituído quando o resultado inteiro estiver pronto.</translation>
    </message>
    <message>
        <source>Draw what was tracked over the clip&apos;s first frame into FILE.png: each bob&apos;s swing and its number, to check that the right bobs were found in the right order. Written also when fewer bobs are found than --count.</source>
        <translation>Desenhar o que foi rastreado sobre o primeiro quadro do vídeo em ARQUIVO.png: a oscilação de cada massa e seu número, para conferir que as massas certas foram achadas na ordem certa. Gravado também quando são achadas menos massas que --count.</translation>
    </message>
    <message>
        <source>The clip: MP4, MOV, MKV or WebM, as a phone films.</source>
        <translation>O vídeo: MP4, MOV, MKV ou WebM, como um celular filma.</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>--overlay needs a file name</source>
        <translation>--overlay precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>no clip given: veltaro-measure [options] VIDEO</source>
        <translation>nenhum vídeo informado: veltaro-measure [opções] VIDEO</translation>
    </message>
    <message>
        <source>one clip at a time, not &apos;%1&apos; as well</source>
        <translation>um vídeo de cada vez, não também “%1”</translation>
    </message>
    <message>
        <source>the clip&apos;s name is empty</source>
        <translation>o nome do vídeo está vazio</translation>
    </message>
    <message>
        <source>%1 %2 would replace the clip</source>
        <translation>%1 %2 substituiria o vídeo</translation>
    </message>
    <message>
        <source>-o and --overlay name the same file</source>
        <translation>-o e --overlay apontam o mesmo arquivo</translation>
    </message>
    <message>
        <source>lower the bob %1</source>
        <translation>baixar a massa %1</translation>
    </message>
    <message>
        <source>raise the bob %1</source>
        <translation>subir a massa %1</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>deixar como está</translation>
    </message>
    <message>
        <source>longer by %1</source>
        <translation>mais longo em %1</translation>
    </message>
    <message>
        <source>shorter by %1</source>
        <translation>mais curto em %1</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>como está</translation>
    </message>
    <message>
        <source>%1: see %2</source>
        <translation>%1: veja %2</translation>
    </message>
    <message>
        <source>one pendulum has no spacing to scale the picture by: its swing is taken as small</source>
        <translation>um único pêndulo não tem espaçamento para dar escala à imagem: sua oscilação é tomada como pequena</translation>
    </message>
    <message>
        <source>pendulum %1 was hidden for %2 s of the clip; it is measured from the rest</source>
        <translation>o pêndulo %1 ficou oculto por %2 s do vídeo; ele é medido pelo restante</translation>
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
        <translation>mudança</translation>
    </message>
    <message>
        <source>%1: reading, %2 s of %3 s</source>
        <translation>%1: lendo, %2 s de %3 s</translation>
    </message>
    <message>
        <source>%1: reading, %2 s</source>
        <translation>%1: lendo, %2 s</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too narrow to hold a row</source>
        <translation>%1 tem quadros de %2 x %3 pixels, estreitos demais para caber uma fileira</translation>
    </message>
    <message>
        <source>the frames of %1 carry times that go backwards or stand still, so its swings cannot be timed</source>
        <translation>os quadros de %1 trazem tempos que voltam ou ficam parados, então suas oscilações não podem ser cronometradas</translation>
    </message>
    <message>
        <source>%1 is a stream with no end in sight: it is measured over its first %2 s</source>
        <translation>%1 é um fluxo sem fim à vista: ele é medido nos seus primeiros %2 s</translation>
    </message>
    <message>
        <source>%1 holds no more video in the %2 MB after its last frame: it is measured to there</source>
        <translation>%1 não tem mais vídeo nos %2 MB após seu último quadro: ele é medido até ali</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too large to measure in bounded memory: scale it down first, as ffmpeg -vf scale=1920:-2 does</source>
        <translation>%1 tem quadros de %2 x %3 pixels, grandes demais para medir com memória limitada: reduza-o antes, como faz ffmpeg -vf scale=1920:-2</translation>
    </message>
    <message>
        <source>%1 cannot be read past %2 s (%3): it is measured to there</source>
        <translation>%1 não pode ser lido além de %2 s (%3): ele é medido até ali</translation>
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
        <translation>Este campo aceita no máximo %1 caracteres; o restante foi descartado.</translation>
    </message>
</context>
<context>
    <name>RenderText</name>
    <message>
        <source>cannot start a thread: </source>
        <translation>não foi possível iniciar uma thread: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot write the picture: it could not be encoded</source>
        <translation>não foi possível gravar a imagem: ela não pôde ser codificada</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>não foi possível gravar na saída padrão</translation>
    </message>
    <message>
        <source>cannot write %1: the picture could not be encoded</source>
        <translation>não foi possível gravar %1: a imagem não pôde ser codificada</translation>
    </message>
    <message>
        <source>-o - writes a PNG: give -o FILE, or send it to a pipe</source>
        <translation>-o - grava um PNG: informe -o ARQUIVO, ou mande-o para um pipe</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>saída padrão</translation>
    </message>
    <message>
        <source>--error must be I:MM, a pendulum from 1 to %1 and millimetres from -50 to 50, such as 3:-1.5, not &apos;%2&apos;</source>
        <translation>--error deve ser I:MM, um pêndulo de 1 a %1 e milímetros de -50 a 50, como 3:-1.5, não “%2”</translation>
    </message>
    <message>
        <source>--error gives pendulum %1 more than once</source>
        <translation>--error dá o pêndulo %1 mais de uma vez</translation>
    </message>
    <message>
        <source>--swing must be degrees from 1 to 60, such as 12, not &apos;%1&apos;</source>
        <translation>--swing deve ser em graus de 1 a 60, como 12, não “%1”</translation>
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
        <translation>Renderiza uma simulação da onda de pêndulos, quadro a quadro como a janela a desenha,
em um vídeo ou em arquivos de imagem a 50 quadros por segundo (veja --fps). A extensão
de -o escolhe o formato:

.mkv   H.264 em RGB, sem perdas: cada pixel exatamente o da janela
.mp4   H.264 (yuv420p), para slides e navegadores
.webm  VP9
.gif   um GIF animado com as cores exatas do desenho
.png   o quadro em --from; ou, com um número no nome (frame-%05d.png), uma
       imagem por quadro, numerada pelo índice</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 20 (default 15).</source>
        <translation>Pêndulos, de 1 a 20 (padrão 15).</translation>
    </message>
    <message>
        <source>Swings per minute of the longest, 1 to 60 (default 51).</source>
        <translation>Oscilações por minuto do mais longo, de 1 a 60 (padrão 51).</translation>
    </message>
    <message>
        <source>0.01 s of model time a frame, as the window&apos;s half speed (24 000 frames); otherwise 0.02 s (12 000 frames).</source>
        <translation>0.01 s de tempo do modelo por quadro, como a meia velocidade da janela (24 000 quadros); senão 0.02 s (12 000 quadros).</translation>
    </message>
    <message>
        <source>First frame&apos;s model time in seconds, on the frame grid (default 0), or a moment of interest: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; or &quot;four groups&quot;, the first of them.</source>
        <translation>Tempo do modelo do primeiro quadro em segundos, na grade de quadros (padrão 0), ou um momento marcado: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; ou &quot;four groups&quot;, o primeiro deles.</translation>
    </message>
    <message>
        <source>Last frame&apos;s model time in seconds, included (default the run&apos;s last frame, 239.98; 239.99 at half speed), or a moment&apos;s name: the first such moment after --from.</source>
        <translation>Tempo do modelo do último quadro em segundos, incluído (padrão o último quadro, 239.98; 239.99 em meia velocidade), ou o nome de um momento: o primeiro deles depois de --from.</translation>
    </message>
    <message>
        <source>Device pixels per pixel, 1 to 4, as on a high-density screen (473K x 315K; default 1).</source>
        <translation>Pixels do dispositivo por pixel, de 1 a 4, como numa tela de alta densidade (473K x 315K; padrão 1).</translation>
    </message>
    <message>
        <source>The file to write; its extension picks the format.</source>
        <translation>O arquivo a gravar; sua extensão escolhe o formato.</translation>
    </message>
    <message>
        <source>Frames per second of video, 1 to 60 (default 50; 25 for a GIF, at most 50). Each frame is the speed over N of model time, and --from and --to lie on that grid.</source>
        <translation>Quadros por segundo de vídeo, de 1 a 60 (padrão 50; 25 para um GIF, no máximo 50). Cada quadro é a velocidade dividida por N em tempo do modelo, e --from e --to ficam nessa grade.</translation>
    </message>
    <message>
        <source>end (end on, as the window shows it), top (from above the beam, where the waves read at a glance) or both side by side (default end).</source>
        <translation>end (ao longo da fileira, como a janela mostra), top (de cima da viga, onde as ondas se leem num relance) ou both lado a lado (padrão end).</translation>
    </message>
    <message>
        <source>time (the window&apos;s label), seconds (the label with its unit, &quot;30.7 s&quot;) or none (default time).</source>
        <translation>time (o rótulo da janela), seconds (o rótulo com a unidade, &quot;30.7 s&quot;) ou none (padrão time).</translation>
    </message>
    <message>
        <source>The frame&apos;s size in pixels, WIDTHxHEIGHT from 16x16 to 3840x2160 (even for .mp4 and .webm), such as 1920x1080: the drawing at that size, crisp, as large as its aspect allows and centred. Not with --scale.</source>
        <translation>Tamanho do quadro em pixels, LARGURAxALTURA de 16x16 a 3840x2160 (par para .mp4 e .webm), como 1920x1080: o desenho nesse tamanho, nítido, tão grande quanto a proporção permite e centralizado. Não com --scale.</translation>
    </message>
    <message>
        <source>A line of text across the top of every frame, in the label&apos;s colour.</source>
        <translation>Uma linha de texto no alto de cada quadro, na cor do rótulo.</translation>
    </message>
    <message>
        <source>draft (fast), good or best (smaller files for the same quality, slower) for .mp4 and .webm (default good).</source>
        <translation>draft (rápido), good ou best (arquivos menores com a mesma qualidade, mais lento) para .mp4 e .webm (padrão good).</translation>
    </message>
    <message>
        <source>The swing keeps its starting amplitude instead of dying away, so that one whole cycle (--to 59.98) loops seamlessly.</source>
        <translation>A oscilação mantém a amplitude inicial em vez de se amortecer, para que um ciclo inteiro (--to 59.98) se repita sem emendas.</translation>
    </message>
    <message>
        <source>The angle the bobs start from, either side of the vertical, 1 to 60 degrees (default 30, as in the window).</source>
        <translation>O ângulo de onde as massas partem, de cada lado da vertical, de 1 a 60 graus (padrão 30, como na janela).</translation>
    </message>
    <message>
        <source>A sound track: each pendulum chimes as its bob passes the middle, pitched by its place in the row and as loud as its swing (AAC in .mp4, Opus in .webm, FLAC in .mkv).</source>
        <translation>Uma trilha sonora: cada pêndulo soa quando sua massa passa pelo meio, com a altura dada pela posição na fileira e tão forte quanto sua oscilação (AAC em .mp4, Opus em .webm, FLAC em .mkv).</translation>
    </message>
    <message>
        <source>Draws the row as a build whose pendulum I (1 the longest) is MM millimetres longer than designed (negative: shorter), -50 to 50; once for each such pendulum. To test a measurement, or to show a class what a millimetre does.</source>
        <translation>Desenha a fileira como uma montagem cujo pêndulo I (1 o mais longo) tem MM milímetros a mais que o projetado (negativo: a menos), de -50 a 50; uma vez para cada pêndulo assim. Para testar uma medição, ou mostrar a uma turma o que um milímetro faz.</translation>
    </message>
    <message>
        <source>The most memory the render may take, such as 800M or 4G (powers of 1024); by default half of what the machine, or the control group it runs in, has free when it starts. More lets more parts be encoded side by side.</source>
        <translation>A memória máxima que a renderização pode ocupar, como 800M ou 4G (potências de 1024); por padrão, metade do que a máquina, ou seu grupo de controle, tem livre ao começar. Mais permite codificar mais partes lado a lado.</translation>
    </message>
    <message>
        <source>No progress line.</source>
        <translation>Sem linha de progresso.</translation>
    </message>
    <message>
        <source>--memory must be a size such as 800M or 4G, not &apos;%1&apos;</source>
        <translation>--memory deve ser um tamanho como 800M ou 4G, não “%1”</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, from 16x16 to 3840x2160</source>
        <translation>--size deve ser LARGURAxALTURA, de 16x16 a 3840x2160</translation>
    </message>
    <message>
        <source>--size and --scale cannot both be given</source>
        <translation>--size e --scale não podem ser dados juntos</translation>
    </message>
    <message>
        <source>--title must not be empty</source>
        <translation>--title não deve estar vazio</translation>
    </message>
    <message>
        <source>a multiple of %1 s from 0 to %2</source>
        <translation>um múltiplo de %1 s de 0 a %2</translation>
    </message>
    <message>
        <source>a multiple of 1/%1 s from 0 to below 240</source>
        <translation>um múltiplo de 1/%1 s de 0 a menos de 240</translation>
    </message>
    <message>
        <source>, or a moment: in line, two rows, three groups or four groups (--to: the first after --from)</source>
        <translation>, ou um momento: in line, two rows, three groups ou four groups (--to: o primeiro depois de --from)</translation>
    </message>
    <message>
        <source>--from must be a model time on the frame grid: </source>
        <translation>--from deve ser um tempo do modelo na grade de quadros: </translation>
    </message>
    <message>
        <source>--to must be a model time on the frame grid: </source>
        <translation>--to deve ser um tempo do modelo na grade de quadros: </translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 é depois de --to %2</translation>
    </message>
    <message>
        <source>-o FILE is required</source>
        <translation>-o ARQUIVO é obrigatório</translation>
    </message>
    <message>
        <source>standard output takes one .png frame, the one at --from; a video or a sequence needs -o FILE</source>
        <translation>a saída padrão aceita um quadro .png, o de --from; um vídeo ou uma sequência precisa de -o ARQUIVO</translation>
    </message>
    <message>
        <source>-o %1: the name must end in .mkv, .mp4, .webm, .gif or .png</source>
        <translation>-o %1: o nome deve terminar em .mkv, .mp4, .webm, .gif ou .png</translation>
    </message>
    <message>
        <source>a single .png holds the frame at --from; put a number field in its name (frame-%05d.png) for a range</source>
        <translation>um único .png contém o quadro de --from; ponha um campo numérico no nome (frame-%05d.png) para um intervalo</translation>
    </message>
    <message>
        <source>--sound is for .mp4, .webm and .mkv: a .%1 has no sound</source>
        <translation>--sound é para .mp4, .webm e .mkv: um .%1 não tem som</translation>
    </message>
    <message>
        <source>--quality is for .mp4 and .webm: a .%1 is made one way only</source>
        <translation>--quality é para .mp4 e .webm: um .%1 é feito de um só jeito</translation>
    </message>
    <message>
        <source>--fps %1: a .gif shows at most %2 frames a second</source>
        <translation>--fps %1: um .gif mostra no máximo %2 quadros por segundo</translation>
    </message>
    <message>
        <source>--size %1: .mp4 and .webm need an even width and height</source>
        <translation>--size %1: .mp4 e .webm precisam de largura e altura pares</translation>
    </message>
    <message>
        <source>--memory %1 is too little for %2, which needs at least %3</source>
        <translation>--memory %1 é pouco para %2, que precisa de pelo menos %3</translation>
    </message>
    <message>
        <source>%1 of memory (half of what is free now, or a quarter of ulimit -v) is too little for %2, which needs at least %3: free some, or give --memory %3</source>
        <translation>%1 de memória (metade do que está livre agora, ou um quarto de ulimit -v) é pouco para %2, que precisa de pelo menos %3: libere um pouco, ou informe --memory %3</translation>
    </message>
    <message>
        <source>%1 of %2 frames, %3%, %4 s</source>
        <translation>%1 de %2 quadros, %3%, %4 s</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, faltam %1 s</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>wrote %1: %2, %3, %4 s, %5x real time</source>
        <translation>gravado %1: %2, %3, %4 s, %5x o tempo real</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n quadro</numerusform>
            <numerusform>%n quadros</numerusform>
        </translation>
    </message>
    <message>
        <source>-o %1: a name may hold one number field, %d or %05d, and only in a .png name; %% stands for a % of its own</source>
        <translation>-o %1: um nome pode ter um campo numérico, %d ou %05d, e só num nome .png; %% representa um % literal</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>What the model shows and where it comes from</source>
        <translation>O que o modelo mostra e de onde ele vem</translation>
    </message>
    <message>
        <source>Pendulum wave drawing</source>
        <translation>Desenho da onda de pêndulos</translation>
    </message>
    <message>
        <source>The pendulums seen end on, all hanging from one pivot at the top; during a run the model time in seconds is shown at the bottom</source>
        <translation>Os pêndulos vistos ao longo da fileira, todos pendurados num ponto no alto; durante uma simulação, o tempo do modelo em segundos aparece embaixo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>How many pendulums?</source>
        <translation>Quantos pêndulos?</translation>
    </message>
    <message>
        <source>A whole number from 1 to 20</source>
        <translation>Um número inteiro de 1 a 20</translation>
    </message>
    <message>
        <source>Frequency of longest (Swings/minute)</source>
        <translation>Frequência do mais longo (oscilações/minuto)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 60</source>
        <translation>Um número inteiro de 1 a 60</translation>
    </message>
    <message>
        <source>Picture of the physical model</source>
        <translation>Foto do modelo real</translation>
    </message>
    <message>
        <source>Opens a video of the real model in your browser</source>
        <translation>Abre um vídeo do modelo real no navegador</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Velocidade normal</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Meia velocidade</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing</source>
        <translation>Cada pêndulo soa quando sua massa passa pelo meio da oscilação</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Veltaro home page</source>
        <translation>Site do Veltaro</translation>
    </message>
    <message>
        <source>Opens the makers&apos; home page in your browser</source>
        <translation>Abre o site dos autores no navegador</translation>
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
        <translation>%1 – pausado</translation>
    </message>
    <message>
        <source>%1 – stopped</source>
        <translation>%1 – parado</translation>
    </message>
    <message>
        <source>%1 – half speed</source>
        <translation>%1 – meia velocidade</translation>
    </message>
    <message>
        <source>%1 – quarter speed</source>
        <translation>%1 – um quarto da velocidade</translation>
    </message>
    <message>
        <source>%1 – eighth speed</source>
        <translation>%1 – um oitavo da velocidade</translation>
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
Mostra numa janela um modelo animado de uma onda de pêndulos.

Opções:
  -h, --help   mostra esta ajuda e sai
  --version    mostra a versão e sai
  --language CÓDIGO  mostra os textos nesse idioma (de, fr, es, pt_BR, it, pl, tr, ar);
               por padrão, o da área de trabalho (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
Qualquer outro argumento fica para o Qt (por exemplo -platform) ou é ignorado.

Teclas na janela:
  Tab          percorre a descrição, Iniciar, os dois campos numéricos, a velocidade e Som
  Espaço       no botão inicia uma simulação e, pressionada de novo, a interrompe
  Cima, Baixo  escolhem a velocidade
  Pause        pausa e retoma uma simulação a partir de qualquer controle (assim como uma
               tecla de mídia reproduzir/pausar); o menu de contexto do desenho avança passo a
               passo, salta (pausando antes) e encontra os momentos em que a fileira forma de
               um a quatro grupos
  M            som ligado ou desligado (assim como a caixa Som): cada massa soa ao passar pelo
               meio, pelo servidor de som da área de trabalho (PipeWire ou PulseAudio)
  F11          só o desenho, em tela cheia (assim como um clique duplo nele)

Teclas em tela cheia:
  Espaço       pausar ou continuar; parado, seguir; antes de qualquer simulação, iniciar uma
  Direita, Esquerda  um quadro para a frente ou para trás; com Shift, um segundo
  Page Down, Page Up  o momento seguinte ou anterior (o controle remoto do apresentador)
  Home         voltar a 0 s
  S            Iniciar ou Parar
  H, Shift+H   mais devagar ou mais rápido: normal, metade, um quarto, um oitavo
  L            uma oscilação que se mantém, ou uma que se amortece
  K            cores claras para uma sala iluminada, ou as escuras
  B            a barra e seu ciclo sempre, ou quando o mouse se move
  C            uma cor para cada massa, a onda vista de cima, setas nos momentos
  V            ao longo da fileira, de cima, ou ambas
  M            som ligado ou desligado
  F1, ?        estas teclas;  F11, Esc  voltar à janela

O manual: man veltaro. Ao lado dele: veltaro-lengths (uma folha de montagem para um modelo
real) e veltaro-render (uma simulação em vídeo ou imagens).
</translation>
    </message>
</context>
<context>
    <name>veltaro::app::CycleBar</name>
    <message>
        <source>in line</source>
        <translation>alinhados</translation>
    </message>
    <message>
        <source>2 rows</source>
        <translation>2 fileiras</translation>
    </message>
    <message>
        <source>Time in the cycle</source>
        <translation>Tempo no ciclo</translation>
    </message>
    <message>
        <source>One cycle, its moments marked: in line, four groups, three, two rows, three, four (Page Down, Page Up)</source>
        <translation>Um ciclo com seus momentos marcados: alinhados, quatro grupos, três, duas fileiras, três, quatro (Page Down, Page Up)</translation>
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
        <translation>Espaço pausa · Direita, Esquerda um quadro · Page Down, Up os momentos · S iniciar ou parar · H velocidade · V vista · F1 todas as teclas · Esc voltar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;, a click</source>
        <translation>&lt;b&gt;Espaço&lt;/b&gt;, um clique</translation>
    </message>
    <message>
        <source>pause or resume; stopped, go on</source>
        <translation>pausar ou continuar; parado, seguir</translation>
    </message>
    <message>
        <source>&lt;b&gt;Right&lt;/b&gt; / &lt;b&gt;Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Direita&lt;/b&gt; / &lt;b&gt;Esquerda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one frame on or back</source>
        <translation>um quadro para a frente ou para trás</translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift+Right&lt;/b&gt; / &lt;b&gt;Shift+Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Shift+Direita&lt;/b&gt; / &lt;b&gt;Shift+Esquerda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one second on or back</source>
        <translation>um segundo para a frente ou para trás</translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the next or previous moment</source>
        <translation>o momento seguinte ou anterior</translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt;</source>
        <translation>&lt;b&gt;Home&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to 0 s</source>
        <translation>voltar a 0 s</translation>
    </message>
    <message>
        <source>Start or Stop</source>
        <translation>Iniciar ou Parar</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>slower or faster: full, half, a quarter, an eighth of the speed</source>
        <translation>mais devagar ou mais rápido: velocidade normal, metade, um quarto, um oitavo</translation>
    </message>
    <message>
        <source>a steady swing that goes on, or one that dies away</source>
        <translation>uma oscilação que se mantém, ou uma que se amortece</translation>
    </message>
    <message>
        <source>light colours for a bright room, or the dark ones</source>
        <translation>cores claras para uma sala iluminada, ou as escuras</translation>
    </message>
    <message>
        <source>the bar and its cycle always, or as the mouse moves</source>
        <translation>a barra e seu ciclo sempre, ou quando o mouse se move</translation>
    </message>
    <message>
        <source>a colour for each bob, the wave from above, arrows at the moments</source>
        <translation>uma cor para cada massa, a onda vista de cima, setas nos momentos</translation>
    </message>
    <message>
        <source>end on, from above, or both</source>
        <translation>ao longo da fileira, de cima, ou ambas</translation>
    </message>
    <message>
        <source>sound on or off: each bob chimes as it passes the middle</source>
        <translation>som ligado ou desligado: cada massa soa ao passar pelo meio</translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt;</source>
        <translation>&lt;b&gt;F1&lt;/b&gt; ou &lt;b&gt;?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>these keys</source>
        <translation>estas teclas</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt; or &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt; ou &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>voltar à janela</translation>
    </message>
    <message>
        <source>View: end on</source>
        <translation>Vista: ao longo</translation>
    </message>
    <message>
        <source>View: from above</source>
        <translation>Vista: de cima</translation>
    </message>
    <message>
        <source>View: both</source>
        <translation>Vista: ambas</translation>
    </message>
    <message>
        <source>Speed: full</source>
        <translation>Velocidade: normal</translation>
    </message>
    <message>
        <source>Speed: half</source>
        <translation>Velocidade: metade</translation>
    </message>
    <message>
        <source>Speed: quarter</source>
        <translation>Velocidade: um quarto</translation>
    </message>
    <message>
        <source>Speed: eighth</source>
        <translation>Velocidade: um oitavo</translation>
    </message>
    <message>
        <source>Pendulum wave, full screen</source>
        <translation>Onda de pêndulos, tela cheia</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause or resume (Space)</source>
        <translation>Pausar ou continuar (Espaço)</translation>
    </message>
    <message>
        <source>Slower: full, half, a quarter, an eighth (H; faster: Shift+H)</source>
        <translation>Mais devagar: normal, metade, um quarto, um oitavo (H; mais rápido: Shift+H)</translation>
    </message>
    <message>
        <source>End on, from above, or both (V)</source>
        <translation>Ao longo, de cima, ou ambas (V)</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Som: desligado</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Back to the window (Esc)</source>
        <translation>Voltar à janela (Esc)</translation>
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
        <translation>Som: ligado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>end on</source>
        <translation>ao longo</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>de cima</translation>
    </message>
    <message>
        <source>Start a run (Space or S)</source>
        <translation>Iniciar uma simulação (Espaço ou S)</translation>
    </message>
    <message>
        <source>Chimes as each bob passes the middle (M)</source>
        <translation>Um som quando cada massa passa pelo meio (M)</translation>
    </message>
    <message>
        <source>no run yet</source>
        <translation>ainda sem simulação</translation>
    </message>
    <message>
        <source>running</source>
        <translation>em andamento</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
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
        <translation>Já na velocidade máxima</translation>
    </message>
    <message>
        <source>Already at an eighth of the speed</source>
        <translation>Já a um oitavo da velocidade</translation>
    </message>
</context>
<context>
    <name>veltaro::app::RunSound</name>
    <message>
        <source>Looking for the desktop&apos;s sound server…</source>
        <translation>Procurando o servidor de som da área de trabalho…</translation>
    </message>
    <message>
        <source>No sound: %1. Sound needs the desktop&apos;s sound server (PipeWire or PulseAudio).</source>
        <translation>Sem som: %1. O som precisa do servidor de som da área de trabalho (PipeWire ou PulseAudio).</translation>
    </message>
</context>
<context>
    <name>veltaro::app::SoundServer</name>
    <message>
        <source>no sound server answered (%1)</source>
        <translation>nenhum servidor de som respondeu (%1)</translation>
    </message>
    <message>
        <source>the sound library could not start</source>
        <translation>a biblioteca de som não pôde iniciar</translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation>o servidor de som sumiu</translation>
    </message>
</context>
<context>
    <name>veltaro::app::TForm1</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Go to a time</source>
        <translation>Ir para um instante</translation>
    </message>
    <message>
        <source>Model time, in seconds:</source>
        <translation>Tempo do modelo, em segundos:</translation>
    </message>
    <message>
        <source>Pause or resume the run (the Pause key)</source>
        <translation>Pausar ou continuar a simulação (tecla Pause)</translation>
    </message>
    <message>
        <source>Forward one frame</source>
        <translation>Um quadro para a frente</translation>
    </message>
    <message>
        <source>Back one frame</source>
        <translation>Um quadro para trás</translation>
    </message>
    <message>
        <source>Forward one second</source>
        <translation>Um segundo para a frente</translation>
    </message>
    <message>
        <source>Back one second</source>
        <translation>Um segundo para trás</translation>
    </message>
    <message>
        <source>To the next moment</source>
        <translation>Para o momento seguinte</translation>
    </message>
    <message>
        <source>To the previous moment</source>
        <translation>Para o momento anterior</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Para o início</translation>
    </message>
    <message>
        <source>Go to a time…</source>
        <translation>Ir para um instante…</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mais devagar</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Steady swing</source>
        <translation>Oscilação mantida</translation>
    </message>
    <message>
        <source>Colours for a bright room</source>
        <translation>Cores para uma sala iluminada</translation>
    </message>
    <message>
        <source>Follow each pendulum</source>
        <translation>Seguir cada pêndulo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing (M)</source>
        <translation>Cada pêndulo soa quando sua massa passa pelo meio da oscilação (M)</translation>
    </message>
</context>
<context>
    <name>veltaro::languages</name>
    <message>
        <source>no translation into &quot;%1&quot;; the texts stay in English</source>
        <translation>não há tradução para “%1”; os textos ficam em inglês</translation>
    </message>
</context>
<context>
    <name>veltaro::model</name>
    <message>
        <source>Number of pendulms must be between 1 and 20</source>
        <translation>O número de pêndulos deve estar entre 1 e 20</translation>
    </message>
    <message>
        <source>Frequency of longest pendulum must be integer between 1 and 60 beats per minute</source>
        <translation>A frequência do pêndulo mais longo deve ser um inteiro entre 1 e 60 oscilações por minuto</translation>
    </message>
    <message>
        <source>in line</source>
        <translation>alinhados</translation>
    </message>
    <message>
        <source>two rows</source>
        <translation>duas fileiras</translation>
    </message>
    <message>
        <source>three groups</source>
        <translation>três grupos</translation>
    </message>
    <message>
        <source>four groups</source>
        <translation>quatro grupos</translation>
    </message>
    <message>
        <source>two of them swing past each other</source>
        <translation>dois deles se cruzam</translation>
    </message>
    <message>
        <source>two of them pass the middle together, one each way</source>
        <translation>dois deles passam juntos pelo meio, em sentidos opostos</translation>
    </message>
</context>
</TS>
