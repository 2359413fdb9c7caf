<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Este é o modelo de uma fileira de pêndulos simples de comprimentos diferentes, vistos “de frente”: a fileira de pontos de suspensão fica perpendicular ao observador, e os pêndulos oscilam paralelamente a ele. Ele se baseia em um modelo real publicado num site da Universidade Harvard. Há um vídeo do modelo real em %1: clique na imagem no canto inferior direito.</translation>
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
        <translation>Os pêndulos vistos de frente, todos pendurados num ponto no alto; durante uma simulação, o tempo do modelo em segundos aparece embaixo</translation>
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
  V            de frente, de cima, ou ambas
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
        <translation>de frente, de cima, ou ambas</translation>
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
        <translation>Vista: de frente</translation>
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
        <translation>De frente, de cima, ou ambas (V)</translation>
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
        <translation>de frente</translation>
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
