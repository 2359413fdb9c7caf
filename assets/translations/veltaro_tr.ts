<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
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
        <translation>Bu, farklı uzunluklardaki basit sarkaçlardan oluşan bir sıranın “uçtan” görünen modelidir: asılma noktalarının sırası izleyiciye diktir ve sarkaçlar izleyiciye paralel salınır. Harvard Üniversitesi’nin bir web sitesinde yayımlanan gerçek bir modele dayanır. Gerçek modelin videosunu %1 adresinde izleyebilirsiniz: sağ alttaki resme tıklayın.</translation>
    </message>
    <message>
        <source>The lengths of the pendulums are such that each one 
has a frequency that is 1 swing per minute faster 
than the longer one in front of it (and one swing per
minute slower than the shorter one behind it).  The
result is some surprising optical effects as the 
penduliums move in and out of phase with each 
other.</source>
        <translation>Sarkaçların uzunlukları öyle seçilmiştir ki her biri, önündeki daha uzun sarkaçtan dakikada bir salınım daha fazla (ve arkasındaki daha kısa sarkaçtan bir salınım daha az) yapar. Sonuçta sarkaçlar birbirleriyle fazdan çıkıp yeniden faza girdikçe şaşırtıcı görsel etkiler ortaya çıkar.</translation>
    </message>
    <message>
        <source>The effect is more dramatic when viewing the video 
of real model , but it was an interesting programming 
exercise to reproduce and verify the effect.</source>
        <translation>Etki, gerçek modelin videosunda daha çarpıcıdır; ama onu yeniden üretip doğrulamak ilginç bir programlama alıştırması oldu.</translation>
    </message>
    <message>
        <source>Here, you can vary the number of pendulums from 1 
to 20 and the frequency of the longest one from 1 to 
60 beats per minute.  The initial default parameters 
match the real-world version in the video. </source>
        <translation>Burada sarkaç sayısını 1 ile 20 arasında, en uzun sarkacın frekansını da dakikada 1 ile 60 salınım arasında değiştirebilirsiniz. Başlangıç değerleri videodaki gerçek modelinkilerdir.</translation>
    </message>
    <message>
        <source>Veltaro — pendulum wave model — %1</source>
        <translation>Veltaro — sarkaç dalgası modeli — %1</translation>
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
        <translation>Bu kutuya en çok %1 karakter sığar; gerisi alınmadı.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Controls</source>
        <translation>Denetimler</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>What the model shows and where it comes from</source>
        <translation>Modelin ne gösterdiği ve nereden geldiği</translation>
    </message>
    <message>
        <source>Pendulum wave drawing</source>
        <translation>Sarkaç dalgası çizimi</translation>
    </message>
    <message>
        <source>The pendulums seen end on, all hanging from one pivot at the top; during a run the model time in seconds is shown at the bottom</source>
        <translation>Sarkaçlar uçtan görünür, hepsi üstte tek bir noktadan asılıdır; çalışma sırasında altta saniye cinsinden model zamanı gösterilir</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>How many pendulums?</source>
        <translation>Kaç sarkaç?</translation>
    </message>
    <message>
        <source>A whole number from 1 to 20</source>
        <translation>1 ile 20 arasında bir tam sayı</translation>
    </message>
    <message>
        <source>Frequency of longest (Swings/minute)</source>
        <translation>En uzununun frekansı (salınım/dakika)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 60</source>
        <translation>1 ile 60 arasında bir tam sayı</translation>
    </message>
    <message>
        <source>Picture of the physical model</source>
        <translation>Gerçek modelin fotoğrafı</translation>
    </message>
    <message>
        <source>Opens a video of the real model in your browser</source>
        <translation>Gerçek modelin videosunu tarayıcıda açar</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Tam hız</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Yarım hız</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing</source>
        <translation>Her sarkaç, topu salınımının ortasından geçerken çalar</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Veltaro home page</source>
        <translation>Veltaro web sitesi</translation>
    </message>
    <message>
        <source>Opens the makers&apos; home page in your browser</source>
        <translation>Geliştiricilerin web sitesini tarayıcıda açar</translation>
    </message>
</context>
<context>
    <name>TimeLabelText</name>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 – paused</source>
        <translation>%1 – duraklatıldı</translation>
    </message>
    <message>
        <source>%1 – stopped</source>
        <translation>%1 – durduruldu</translation>
    </message>
    <message>
        <source>%1 – half speed</source>
        <translation>%1 – yarım hız</translation>
    </message>
    <message>
        <source>%1 – quarter speed</source>
        <translation>%1 – çeyrek hız</translation>
    </message>
    <message>
        <source>%1 – eighth speed</source>
        <translation>%1 – sekizde bir hız</translation>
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
        <translation>Kullanım: veltaro [--help] [--version] [--language KOD]
Bir pencerede sarkaç dalgasının canlandırılmış bir modelini gösterir.

Seçenekler:
  -h, --help   bu yardımı yazdır ve çık
  --version    sürümü yazdır ve çık
  --language KOD  metinleri o dilde göster (de, fr, es, pt_BR, it, pl, tr, ar);
               verilmezse masaüstünün dilinde (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
Diğer her bağımsız değişken Qt’ye bırakılır (örneğin -platform) ya da yok sayılır.

Penceredeki tuşlar:
  Tab          açıklama, Başlat, iki sayı alanı, hız ve Ses arasında dolaşır
  Boşluk       düğmenin üzerinde bir çalışma başlatır, yeniden basılınca durdurur
  Yukarı, Aşağı  hızı seçer
  Pause        bir çalışmayı her denetimden duraklatır ve sürdürür (oynat/duraklat medya
               tuşu da öyle); çizimin bağlam menüsü adım adım ilerler, atlar (önce
               duraklatarak) ve sıranın bir ile dört grup oluşturduğu anları bulur
  M            ses açık ya da kapalı (Ses kutusu da öyle): her top ortadan geçerken
               masaüstünün ses sunucusu üzerinden çalar (PipeWire ya da PulseAudio)
  F11          yalnızca çizim, tam ekran (üzerine çift tıklamak da öyle)

Tam ekrandaki tuşlar:
  Boşluk       duraklat ya da sürdür; durmuşsa devam et; hiç çalışma yoksa bir tane başlat
  Sağ, Sol     bir kare ileri ya da geri; Shift ile bir saniye
  Page Down, Page Up  sonraki ya da önceki an (sunum kumandası)
  Home         0 sn’ye dön
  S            Başlat ya da Durdur
  H, Shift+H   daha yavaş ya da daha hızlı: tam, yarım, çeyrek, sekizde bir
  L            süren sabit bir salınım ya da sönümlenen bir salınım
  K            aydınlık bir oda için açık renkler ya da koyu olanlar
  B            çubuk ve döngüsü her zaman ya da fare oynadıkça
  C            her top için bir renk, üstten dalga, anlarda oklar
  V            uçtan, üstten ya da ikisi
  M            ses açık ya da kapalı
  F1, ?        bu tuşlar;  F11, Esc  pencereye dön

Kılavuz: man veltaro. Yanında: veltaro-lengths (gerçek bir model için yapım föyü) ve
veltaro-render (bir çalışmayı video ya da resimlere dönüştürür).
</translation>
    </message>
</context>
<context>
    <name>veltaro::app::CycleBar</name>
    <message>
        <source>in line</source>
        <translation>hizada</translation>
    </message>
    <message>
        <source>2 rows</source>
        <translation>2 sıra</translation>
    </message>
    <message>
        <source>Time in the cycle</source>
        <translation>Döngüdeki zaman</translation>
    </message>
    <message>
        <source>One cycle, its moments marked: in line, four groups, three, two rows, three, four (Page Down, Page Up)</source>
        <translation>Bir döngü ve işaretli anları: hizada, dört grup, üç, iki sıra, üç, dört (Page Down, Page Up)</translation>
    </message>
    <message>
        <source>cycle %1, %2 s</source>
        <translation>döngü %1, %2 sn</translation>
    </message>
    <message>
        <source>cycle %1 of %2, %3 s</source>
        <translation>döngü %1/%2, %3 sn</translation>
    </message>
</context>
<context>
    <name>veltaro::app::PresenterView</name>
    <message>
        <source>Space pause · Right, Left a frame · Page Down, Up the moments · S start or stop · H speed · V view · F1 all keys · Esc back</source>
        <translation>Boşluk duraklat · Sağ, Sol bir kare · Page Down, Up anlar · S başlat ya da durdur · H hız · V görünüm · F1 tüm tuşlar · Esc geri</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;, a click</source>
        <translation>&lt;b&gt;Boşluk&lt;/b&gt;, bir tıklama</translation>
    </message>
    <message>
        <source>pause or resume; stopped, go on</source>
        <translation>duraklat ya da sürdür; durmuşsa devam et</translation>
    </message>
    <message>
        <source>&lt;b&gt;Right&lt;/b&gt; / &lt;b&gt;Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sağ&lt;/b&gt; / &lt;b&gt;Sol&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one frame on or back</source>
        <translation>bir kare ileri ya da geri</translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift+Right&lt;/b&gt; / &lt;b&gt;Shift+Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Shift+Sağ&lt;/b&gt; / &lt;b&gt;Shift+Sol&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one second on or back</source>
        <translation>bir saniye ileri ya da geri</translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the next or previous moment</source>
        <translation>sonraki ya da önceki an</translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt;</source>
        <translation>&lt;b&gt;Home&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to 0 s</source>
        <translation>0 sn’ye dön</translation>
    </message>
    <message>
        <source>Start or Stop</source>
        <translation>Başlat ya da Durdur</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>slower or faster: full, half, a quarter, an eighth of the speed</source>
        <translation>daha yavaş ya da daha hızlı: tam, yarım, çeyrek, sekizde bir hız</translation>
    </message>
    <message>
        <source>a steady swing that goes on, or one that dies away</source>
        <translation>süren sabit bir salınım ya da sönümlenen bir salınım</translation>
    </message>
    <message>
        <source>light colours for a bright room, or the dark ones</source>
        <translation>aydınlık bir oda için açık renkler ya da koyu olanlar</translation>
    </message>
    <message>
        <source>the bar and its cycle always, or as the mouse moves</source>
        <translation>çubuk ve döngüsü her zaman ya da fare oynadıkça</translation>
    </message>
    <message>
        <source>a colour for each bob, the wave from above, arrows at the moments</source>
        <translation>her top için bir renk, üstten dalga, anlarda oklar</translation>
    </message>
    <message>
        <source>end on, from above, or both</source>
        <translation>uçtan, üstten ya da ikisi</translation>
    </message>
    <message>
        <source>sound on or off: each bob chimes as it passes the middle</source>
        <translation>ses açık ya da kapalı: her top ortadan geçerken çalar</translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt;</source>
        <translation>&lt;b&gt;F1&lt;/b&gt; ya da &lt;b&gt;?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>these keys</source>
        <translation>bu tuşlar</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt; or &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt; ya da &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>pencereye dön</translation>
    </message>
    <message>
        <source>View: end on</source>
        <translation>Görünüm: uçtan</translation>
    </message>
    <message>
        <source>View: from above</source>
        <translation>Görünüm: üstten</translation>
    </message>
    <message>
        <source>View: both</source>
        <translation>Görünüm: ikisi</translation>
    </message>
    <message>
        <source>Speed: full</source>
        <translation>Hız: tam</translation>
    </message>
    <message>
        <source>Speed: half</source>
        <translation>Hız: yarım</translation>
    </message>
    <message>
        <source>Speed: quarter</source>
        <translation>Hız: çeyrek</translation>
    </message>
    <message>
        <source>Speed: eighth</source>
        <translation>Hız: sekizde bir</translation>
    </message>
    <message>
        <source>Pendulum wave, full screen</source>
        <translation>Sarkaç dalgası, tam ekran</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Denetimler</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Pause or resume (Space)</source>
        <translation>Duraklat ya da sürdür (Boşluk)</translation>
    </message>
    <message>
        <source>Slower: full, half, a quarter, an eighth (H; faster: Shift+H)</source>
        <translation>Daha yavaş: tam, yarım, çeyrek, sekizde bir (H; daha hızlı: Shift+H)</translation>
    </message>
    <message>
        <source>End on, from above, or both (V)</source>
        <translation>Uçtan, üstten ya da ikisi (V)</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Ses: kapalı</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Tam ekrandan çık</translation>
    </message>
    <message>
        <source>Back to the window (Esc)</source>
        <translation>Pencereye dön (Esc)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Ses: açık</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>end on</source>
        <translation>uçtan</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>üstten</translation>
    </message>
    <message>
        <source>Start a run (Space or S)</source>
        <translation>Bir çalışma başlat (Boşluk ya da S)</translation>
    </message>
    <message>
        <source>Chimes as each bob passes the middle (M)</source>
        <translation>Her top ortadan geçerken bir çan sesi (M)</translation>
    </message>
    <message>
        <source>no run yet</source>
        <translation>henüz çalışma yok</translation>
    </message>
    <message>
        <source>running</source>
        <translation>çalışıyor</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>duraklatıldı</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>durduruldu</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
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
        <translation>%1 sn: %2</translation>
    </message>
    <message>
        <source>%1 s: %2 (%3)</source>
        <translation>%1 sn: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>veltaro::app::RunSound</name>
    <message>
        <source>Looking for the desktop&apos;s sound server…</source>
        <translation>Masaüstünün ses sunucusu aranıyor…</translation>
    </message>
    <message>
        <source>No sound: %1. Sound needs the desktop&apos;s sound server (PipeWire or PulseAudio).</source>
        <translation>Ses yok: %1. Ses için masaüstünün ses sunucusu gerekir (PipeWire ya da PulseAudio).</translation>
    </message>
</context>
<context>
    <name>veltaro::app::SoundServer</name>
    <message>
        <source>no sound server answered (%1)</source>
        <translation>hiçbir ses sunucusu yanıt vermedi (%1)</translation>
    </message>
    <message>
        <source>the sound library could not start</source>
        <translation>ses kitaplığı başlatılamadı</translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation>ses sunucusu kayboldu</translation>
    </message>
</context>
<context>
    <name>veltaro::app::TForm1</name>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Go to a time</source>
        <translation>Bir zamana git</translation>
    </message>
    <message>
        <source>Model time, in seconds:</source>
        <translation>Saniye cinsinden model zamanı:</translation>
    </message>
    <message>
        <source>Pause or resume the run (the Pause key)</source>
        <translation>Çalışmayı duraklat ya da sürdür (Pause tuşu)</translation>
    </message>
    <message>
        <source>Forward one frame</source>
        <translation>Bir kare ileri</translation>
    </message>
    <message>
        <source>Back one frame</source>
        <translation>Bir kare geri</translation>
    </message>
    <message>
        <source>Forward one second</source>
        <translation>Bir saniye ileri</translation>
    </message>
    <message>
        <source>Back one second</source>
        <translation>Bir saniye geri</translation>
    </message>
    <message>
        <source>To the next moment</source>
        <translation>Sonraki ana</translation>
    </message>
    <message>
        <source>To the previous moment</source>
        <translation>Önceki ana</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Başa</translation>
    </message>
    <message>
        <source>Go to a time…</source>
        <translation>Bir zamana git…</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Daha yavaş</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Daha hızlı</translation>
    </message>
    <message>
        <source>Steady swing</source>
        <translation>Sabit salınım</translation>
    </message>
    <message>
        <source>Colours for a bright room</source>
        <translation>Aydınlık oda renkleri</translation>
    </message>
    <message>
        <source>Follow each pendulum</source>
        <translation>Her sarkacı izle</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing (M)</source>
        <translation>Her sarkaç, topu salınımının ortasından geçerken çalar (M)</translation>
    </message>
</context>
<context>
    <name>veltaro::languages</name>
    <message>
        <source>no translation into &quot;%1&quot;; the texts stay in English</source>
        <translation>“%1” için çeviri yok; metinler İngilizce kalır</translation>
    </message>
</context>
<context>
    <name>veltaro::model</name>
    <message>
        <source>Number of pendulms must be between 1 and 20</source>
        <translation>Sarkaç sayısı 1 ile 20 arasında olmalıdır</translation>
    </message>
    <message>
        <source>Frequency of longest pendulum must be integer between 1 and 60 beats per minute</source>
        <translation>En uzun sarkacın frekansı dakikada 1 ile 60 salınım arasında bir tam sayı olmalıdır</translation>
    </message>
    <message>
        <source>in line</source>
        <translation>hizada</translation>
    </message>
    <message>
        <source>two rows</source>
        <translation>iki sıra</translation>
    </message>
    <message>
        <source>three groups</source>
        <translation>üç grup</translation>
    </message>
    <message>
        <source>four groups</source>
        <translation>dört grup</translation>
    </message>
    <message>
        <source>two of them swing past each other</source>
        <translation>ikisi birbirinin yanından geçer</translation>
    </message>
    <message>
        <source>two of them pass the middle together, one each way</source>
        <translation>ikisi ortadan birlikte, zıt yönlerde geçer</translation>
    </message>
</context>
</TS>
