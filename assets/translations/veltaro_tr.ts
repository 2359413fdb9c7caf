<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Displays this help.</source>
        <translation>Bu yardımı gösterir.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see --help</source>
        <translation>bilinmeyen seçenek “%1”; --help’e bakın</translation>
    </message>
    <message>
        <source>%1 needs a value; see --help</source>
        <translation>%1 bir değer ister; --help’e bakın</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 birden çok kez verilmiş</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; options start with --</source>
        <translation>beklenmeyen bağımsız değişken “%1”; seçenekler -- ile başlar</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <translation>--%1, %2 ile %3 arasında bir tam sayı olmalıdır</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>%1 diye bir klasör yok</translation>
    </message>
    <message>
        <source>it leads through a link another user made in a shared folder</source>
        <translation>yol, başka bir kullanıcının paylaşılan bir klasörde oluşturduğu bir bağlantıdan geçiyor</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>standart çıktıya yazılamadı</translation>
    </message>
    <message>
        <source>Shows the texts in that language: de, fr, es, pt_BR, it, pl, tr or ar (default: the desktop&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; English where none is).</source>
        <translation>Metinleri o dilde gösterir: de, fr, es, pt_BR, it, pl, tr ya da ar (varsayılan: masaüstününki, LANGUAGE, LC_ALL, LC_MESSAGES ya da LANG’den; hiçbiri yoksa İngilizce).</translation>
    </message>
    <message>
        <source>it leads through a link that %1 can change</source>
        <translation>yol, %1 kullanıcısının değiştirebileceği bir bağlantıdan geçiyor</translation>
    </message>
    <message>
        <source>it belongs to %1, in a shared folder</source>
        <translation>dosya, paylaşılan bir klasörde %1 kullanıcısına ait</translation>
    </message>
    <message>
        <source>it leads into another folder than the first file</source>
        <translation>yol, ilk dosyanınkinden başka bir klasöre çıkıyor</translation>
    </message>
    <message>
        <source>waiting for %1 to be written to</source>
        <translation>%1 dosyasına yazılması bekleniyor</translation>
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
    <name>LengthsText</name>
    <message>
        <source>--format pdf writes a file: give -o FILE</source>
        <translation>--format pdf bir dosya yazar: -o DOSYA verin</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>bellek yetersiz</translation>
    </message>
    <message>
        <source>cannot read it: </source>
        <translation>okunamıyor: </translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>%1 satırdan uzun</translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes</source>
        <translation>%1. satır: %2 bayttan uzun</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1, %2 ile %3 arasında bir tam sayı olmalı, “%4” değil</translation>
    </message>
    <message>
        <source>seconds must be a decimal number, such as 11.765, not &quot;%1&quot;</source>
        <translation>saniye, 11.765 gibi ondalık bir sayı olmalı, “%1” değil</translation>
    </message>
    <message>
        <source>seconds must be above 0, not %1</source>
        <translation>saniye 0’dan büyük olmalı, %1 değil</translation>
    </message>
    <message>
        <source>seconds must be at most %1, not %2</source>
        <translation>saniye en çok %1 olmalı, %2 değil</translation>
    </message>
    <message>
        <source>--tune %1, line %2: </source>
        <translation>--tune %1, %2. satır: </translation>
    </message>
    <message>
        <source>expected index,swings,seconds, such as 1,10,11.765</source>
        <translation>index,swings,seconds bekleniyordu, örneğin 1,10,11.765</translation>
    </message>
    <message>
        <source>pendulum %1 is timed twice</source>
        <translation>%1. sarkaç iki kez ölçülmüş</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % slower than pendulum %5&apos;s %6 s</source>
        <translation>%2 sn’de %1 salınım, salınım başına %3 sn eder; %5. sarkacın %6 sn’sinden %%4 daha yavaş</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % faster than pendulum %5&apos;s %6 s</source>
        <translation>%2 sn’de %1 salınım, salınım başına %3 sn eder; %5. sarkacın %6 sn’sinden %%4 daha hızlı</translation>
    </message>
    <message>
        <source>: a miscount? %1 swings would fit</source>
        <translation>: yanlış sayım mı? %1 salınım uyardı</translation>
    </message>
    <message>
        <source>: check the timing and the pendulum&apos;s number</source>
        <translation>: zamanlamayı ve sarkacın numarasını denetleyin</translation>
    </message>
    <message>
        <source>--tune %1: no timings in it</source>
        <translation>--tune %1: içinde ölçüm yok</translation>
    </message>
    <message>
        <source>of grams above 0 and at most 100000</source>
        <translation>0’dan büyük ve en çok 100000 gram</translation>
    </message>
    <message>
        <source>--ball-material and --ball-mass cannot be used together</source>
        <translation>--ball-material ve --ball-mass birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>--ball-material needs --bob-diameter, or give --ball-mass</source>
        <translation>--ball-material için --bob-diameter gerekir ya da --ball-mass verin</translation>
    </message>
    <message>
        <source>--string-diameter needs --ball-material or --ball-mass</source>
        <translation>--string-diameter için --ball-material ya da --ball-mass gerekir</translation>
    </message>
    <message>
        <source>--%1 is for --string-diameter</source>
        <translation>--%1, --string-diameter içindir</translation>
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
        <translation>Gerçek bir sarkaç dalgası yapmak için uzunlukları yazdırır: her sarkaç için bir satır, 1 en
uzunu, her biri döngü başına bir öncekinden bir salınım daha fazla yapar.

10 salınım on salınımın süresi, gidip gelme, kronometreyle denetlemek için
uzunluk    asılma çizgisinden topun merkezine düşey uzaklık
ip         V’nin her ipi, kirişten topa bağlandığı yere kadar
tolerans   bir uzunluğun (ve bir ipin) artı ya da eksi ne kadar sapabileceği; öte yandan
           sarkaç bir döngüde salınımının --drift derecesi kadar kayar
yer        asılma noktasının kiriş boyunca yeri, 1. sarkacınkinden itibaren

Esnek iplerdeki bir top, bağlandığı yerde eklem gibi davranır: top ve ipler bağlı iki
cisim olarak, iki salınım biçiminden yavaş olanının periyoduyla salınır (sert iplere
sabitlenmiş top için --rigid).

--release dereceden bırakılan bir salınım küçük bir salınımdan uzun sürer; uzunluklar
bunu bırakma açısında giderir. Gerçek bir sarkacın salınımı söner; yani bu bırakma
anındaki düzeltmedir: küçük salınımlar için kesin uzunluklar için --release’i 0 bırakın.</translation>
    </message>
    <message>
        <source>Beam beyond the end holes, at each end, 0 to 1000 mm (default 30 mm, or 1 in with --units in).</source>
        <translation>Uç deliklerin ötesindeki kiriş payı, her uçta, 0 ile 1000 mm (varsayılan 30 mm, --units in ile 1 in).</translation>
    </message>
    <message>
        <source>Added to each string to cut, for its knots, 0 to 1000 mm (default 50 mm, or 2 in with --units in).</source>
        <translation>Kesilecek her ipe düğümleri için eklenen pay, 0 ile 1000 mm (varsayılan 50 mm, --units in ile 2 in).</translation>
    </message>
    <message>
        <source>The strings&apos; diameter, above 0 and at most 10 mm: estimates how far the ball stretches them and what their own mass does, which the lengths leave out; needs --ball-material or --ball-mass.</source>
        <translation>İplerin çapı, 0’dan büyük ve en çok 10 mm: topun onları ne kadar uzattığını ve uzunlukların hesaba katmadığı kendi kütlelerinin etkisini kestirir; --ball-material ya da --ball-mass gerekir.</translation>
    </message>
    <message>
        <source>With --string-diameter: nylon, polyester, dyneema or steel (default nylon).</source>
        <translation>--string-diameter ile: nylon, polyester, dyneema ya da steel (varsayılan nylon).</translation>
    </message>
    <message>
        <source>With --string-diameter: steel, brass, glass, wood or plastic, for the ball&apos;s mass from its diameter.</source>
        <translation>--string-diameter ile: steel, brass, glass, wood ya da plastic; topun kütlesi çapından hesaplanır.</translation>
    </message>
    <message>
        <source>With --string-diameter: the ball&apos;s mass in grams, above 0 and at most 100000, instead of --ball-material.</source>
        <translation>--string-diameter ile: --ball-material yerine topun gram cinsinden kütlesi, 0’dan büyük ve en çok 100000.</translation>
    </message>
    <message>
        <source>Timings of the build as CSV lines index,swings,seconds (a header line allowed; - for standard input): prints, for each pendulum timed, the change to make and its drift now and after.</source>
        <translation>Yapının ölçümleri, index,swings,seconds CSV satırları olarak (bir başlık satırına izin verilir; standart girdi için -): ölçülen her sarkaç için yapılacak değişikliği ve şimdiki ile sonraki kaymasını yazdırır.</translation>
    </message>
    <message>
        <source>Seconds a stopwatch&apos;s timing may be off (one standard deviation), 0.01 to 5 (default 0.2: a hand on the button): how sure each change of --tune is, and how many swings the sheet says to time.</source>
        <translation>Bir kronometre ölçümünün sapabileceği saniye (bir standart sapma), 0.01 ile 5 (varsayılan 0.2: düğmede bir el): --tune’un her değişikliğinin ne kadar kesin olduğu ve föyün kaç salınım ölçülmesini söylediği.</translation>
    </message>
    <message>
        <source>text (an aligned table), csv, json, or pdf (a page to print, with a drawing of what each length is measured between and a box to tick for each pendulum tuned) (default text).</source>
        <translation>text (hizalı bir tablo), csv, json ya da pdf (her uzunluğun neyle ne arasında ölçüldüğünü gösteren bir çizim ve ayarlanan her sarkaç için işaretlenecek bir kutuyla yazdırılacak bir sayfa) (varsayılan text).</translation>
    </message>
    <message>
        <source>With --format pdf: a4 or letter (default a4).</source>
        <translation>--format pdf ile: a4 ya da letter (varsayılan a4).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole sheet is made.</source>
        <translation>DOSYA’ya yaz (standart çıktı için -, varsayılan); ancak föyün tamamı hazır olunca değiştirilir.</translation>
    </message>
    <message>
        <source>from 0.01 to 5</source>
        <translation>0.01 ile 5 arasında</translation>
    </message>
    <message>
        <source>--paper is for --format pdf</source>
        <translation>--paper, --format pdf içindir</translation>
    </message>
    <message>
        <source>--tune prints text, csv or json, not pdf</source>
        <translation>--tune text, csv ya da json yazdırır, pdf değil</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o bir dosya adı ister</translation>
    </message>
    <message>
        <source>given</source>
        <translation>verilen</translation>
    </message>
    <message>
        <source>WGS-84 at latitude %1 deg, altitude %2 m</source>
        <translation>WGS-84, enlem %1 deg, yükselti %2 m</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>olduğu gibi bırak</translation>
    </message>
    <message>
        <source>lower the bob %1 %2</source>
        <translation>topu %1 %2 indir</translation>
    </message>
    <message>
        <source>raise the bob %1 %2</source>
        <translation>topu %1 %2 yükselt</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>olduğu gibi</translation>
    </message>
    <message>
        <source>longer by %1 %2</source>
        <translation>%1 %2 daha uzun</translation>
    </message>
    <message>
        <source>shorter by %1 %2</source>
        <translation>%1 %2 daha kısa</translation>
    </message>
    <message>
        <source>point bob</source>
        <translation>noktasal top</translation>
    </message>
    <message>
        <source>rigid ball</source>
        <translation>katı top</translation>
    </message>
    <message>
        <source>ball hinged at its tie point</source>
        <translation>bağlama noktasında eklemli top</translation>
    </message>
    <message>
        <source>%1, longest %2 per %3 s cycle, g %4 m/s^2 (%5), release %6 deg, bob diameter %7 %8, eye %9 %8, V spread %10 %8, spacing %11 %8, drift %12 deg, %13</source>
        <translation>%1, en uzunu %3 sn’lik döngüde %2, g %4 m/s^2 (%5), bırakma %6 deg, top çapı %7 %8, halka %9 %8, V açıklığı %10 %8, aralık %11 %8, kayma %12 deg, %13</translation>
    </message>
    <message numerus="yes">
        <source>%n pendulum(s)</source>
        <translation>
            <numerusform>%n sarkaç</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing(s)</source>
        <translation>
            <numerusform>%n salınım</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 swings of pendulum 1</source>
        <translation>1. sarkacın %1 salınımı</translation>
    </message>
    <message>
        <source> to %1 of pendulum %2</source>
        <translation> ile %2. sarkacın %1 salınımı</translation>
    </message>
    <message>
        <source>the strings of pendulums %1 and %2 cross %3 below the beam</source>
        <translation>%1 ve %2. sarkaçların ipleri kirişin %3 altında kesişir</translation>
    </message>
    <message>
        <source>neighbouring V strings cross, %1 below the beam for pendulums %2 and %3</source>
        <translation>komşu V ipleri kesişir; %2 ve %3. sarkaçlarda kirişin %1 altında</translation>
    </message>
    <message>
        <source> to %1 for %2 and %3</source>
        <translation>, %2 ve %3’te %1 altına kadar</translation>
    </message>
    <message>
        <source>, and so do those of pendulums up to %1 apart</source>
        <translation>, %1 kadar uzaktaki sarkaçlarınkiler de öyle</translation>
    </message>
    <message>
        <source>; or odd and even pendulums from two rails at least %1 apart, for swings of up to %2 deg (closer, strings of neighbours still meet as they swing apart)</source>
        <translation>; ya da tek ve çift sarkaçlar en az %1 aralıklı iki rayda, %2 deg’ye kadar salınımlar için (daha yakında komşuların ipleri ayrılırken yine de buluşur)</translation>
    </message>
    <message>
        <source>; two rails would not do: a rail&apos;s own pendulums, %1 apart, still cross</source>
        <translation>; iki ray işe yaramaz: bir rayın kendi sarkaçları, %1 aralıkla, yine kesişir</translation>
    </message>
    <message>
        <source>warning: %1: crossed, they are caught on each other, and whenever one swings ahead of the other its strings press on the other&apos;s. Remedies: a V of at most %2 at this spacing; or a spacing of at least %3, on a beam of %4%5</source>
        <translation>uyarı: %1: kesişen ipler birbirine takılır ve biri ötekinin önünde salındıkça ipleri ötekininkilere bastırır. Çareler: bu aralıkta en çok %2’lik bir V; ya da %4’lik bir kirişte en az %3 aralık%5</translation>
    </message>
    <message>
        <source>the %1 deg allowed</source>
        <translation>izin verilen %1 deg</translation>
    </message>
    <message>
        <source>more than %1: %2</source>
        <translation>%1’den fazla: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 strings (E %4 to %5 GPa) under a %6 g ball</source>
        <translation>%6 g’lık bir topun altındaki %1 %2’lik %3 ipler (E %4 ile %5 GPa)</translation>
    </message>
    <message>
        <source>stretch, estimated for %1: each string stretches by up to %2 (stiff) to %3 (stretchy); with the lengths set before the balls hang, the pendulums run %4 to %5 deg a cycle slow. What is common to all only lengthens the cycle, by %6 to %7 s; what differs between them, up to %8 to %9 deg, is %10</source>
        <translation>uzama, %1 için kestirildi: her ip %2 (sert) ile %3 (esnek) arasına kadar uzar; uzunluklar toplar asılmadan ayarlanırsa sarkaçlar döngü başına %4 ile %5 deg geri kalır. Hepsinde ortak olan yalnızca döngüyü %6 ile %7 sn uzatır; aralarında farklı olan, %8 ile %9 deg’ye kadar, %10</translation>
    </message>
    <message>
        <source>set and check every length with its ball hanging</source>
        <translation>her uzunluğu topu asılıyken ayarlayıp denetleyin</translation>
    </message>
    <message>
        <source>the strings&apos; own mass, up to %1 g a pendulum, which the lengths leave out, makes the pendulums up to %2 deg a cycle fast; common to all, that shortens the cycle by %3 s, and what differs between them, up to %4 deg, is %5</source>
        <translation>uzunlukların hesaba katmadığı iplerin kendi kütlesi, sarkaç başına %1 g’a kadar, sarkaçları döngü başına %2 deg’ye kadar hızlandırır; hepsinde ortak olan döngüyü %3 sn kısaltır, aralarında farklı olan ise, %4 deg’ye kadar, %5</translation>
    </message>
    <message>
        <source>a heavier ball or a finer string would shrink it, or tune the build by its timings</source>
        <translation>daha ağır bir top ya da daha ince bir ip bunu küçültür; ya da yapıyı ölçümlerine göre ayarlayın</translation>
    </message>
    <message>
        <source>; but the strings weigh %1 % of the ball, too much for this estimate, which takes them as light: a sign, not a figure</source>
        <translation>; ama ipler topun %%1’i kadar ağır; onları hafif sayan bu kestirim için fazla: bir işaret, bir sayı değil</translation>
    </message>
    <message>
        <source>index</source>
        <translation>no</translation>
    </message>
    <message>
        <source>swings</source>
        <translation>salınım</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>periyot (sn)</translation>
    </message>
    <message>
        <source>10 swings (s)</source>
        <translation>10 salınım (sn)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>uzunluk</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerans</translation>
    </message>
    <message>
        <source>string</source>
        <translation>ip</translation>
    </message>
    <message>
        <source>string tol.</source>
        <translation>ip tol.</translation>
    </message>
    <message>
        <source>place</source>
        <translation>yer</translation>
    </message>
    <message>
        <source>to bottom</source>
        <translation>alta kadar</translation>
    </message>
    <message>
        <source>holes</source>
        <translation>delikler</translation>
    </message>
    <message>
        <source>length: vertical, from the pivot line to the ball&apos;s centre; string: each string of the V, from the beam to where it is tied; tolerance: the error that moves a pendulum by %1 deg in one cycle; place: along the beam from pendulum 1&apos;s pivot; to bottom: from the pivot line to the bottom of the ball; holes: to drill, from the beam&apos;s left end</source>
        <translation>uzunluk: düşey, asılma çizgisinden topun merkezine; ip: V’nin her ipi, kirişten bağlandığı yere; tolerans: bir sarkacı bir döngüde %1 deg kaydıran hata; yer: kiriş boyunca 1. sarkacın asılma noktasından; alta kadar: asılma çizgisinden topun altına; delikler: delinecek, kirişin sol ucundan</translation>
    </message>
    <message>
        <source>beam: %1 between the end pivots; cut it %2 long, holes %3 from each end (--beam-margin); height: %4 from the beam to the bottom of the longest ball; frame: the pivot line %5 above the base, for %6 under the longest ball</source>
        <translation>kiriş: uç asılma noktaları arasında %1; %2 uzunlukta kesin, delikler her uçtan %3 (--beam-margin); yükseklik: kirişten en uzun topun altına %4; çerçeve: asılma çizgisi tabanın %5 üstünde, en uzun topun altında %6 için</translation>
    </message>
    <message>
        <source>%1, %2 in all (%3 hanging and %4 a string for knots, --knot-allowance), each cut to its string and %4</source>
        <translation>%1, toplam %2 (%3 asılı ve düğümler için ip başına %4, --knot-allowance), her biri kendi ipine ve %4’e kesilir</translation>
    </message>
    <message numerus="yes">
        <source>%n string(s)</source>
        <translation>
            <numerusform>%n ip</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s) of %1</source>
        <translation>
            <numerusform>%1’lik %n top</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bob(s)</source>
        <translation>
            <numerusform>%n top</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n eye(s) of %1</source>
        <translation>
            <numerusform>%1’lik %n halka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s), some shared by two strings</source>
        <translation>
            <numerusform>%n delikli %1’lik bir kiriş, bazı delikler iki ipe ortak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s)</source>
        <translation>
            <numerusform>%n delikli %1’lik bir kiriş</numerusform>
        </translation>
    </message>
    <message>
        <source>to buy: </source>
        <translation>alınacaklar: </translation>
    </message>
    <message>
        <source>lengths in fractions are to the nearest 1/32 in, up to 1/64 in off, and pendulums with a tolerance of ±&lt;1/64 drift more than %1 deg a cycle if set by them: set those from the decimals of --format csv, or close, and tune them by their timings</source>
        <translation>kesirli uzunluklar en yakın 1/32 in’e yuvarlanır, 1/64 in’e kadar sapar; ±&lt;1/64 toleranslı sarkaçlar bunlara göre ayarlanırsa döngü başına %1 deg’den fazla kayar: onları --format csv’nin ondalıklarına göre ayarlayın ya da yaklaşık ayarlayıp ölçümlerine göre düzeltin</translation>
    </message>
    <message>
        <source>to tune with a stopwatch whose timing may be off by %1 s (--timing-error): time %2 for the tolerance, or film the row for a minute and measure it with veltaro-measure</source>
        <translation>ölçümü %1 sn sapabilen bir kronometreyle ayarlamak için (--timing-error): tolerans için %2 ölçün ya da sırayı bir dakika filme alıp veltaro-measure ile ölçün</translation>
    </message>
    <message>
        <source>measured (s)</source>
        <translation>ölçülen (sn)</translation>
    </message>
    <message>
        <source>target (s)</source>
        <translation>hedef (sn)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>değişiklik</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>her ip</translation>
    </message>
    <message>
        <source>drift now</source>
        <translation>şimdiki kayma</translation>
    </message>
    <message>
        <source>after</source>
        <translation>sonra</translation>
    </message>
    <message>
        <source>, then time %1 swings</source>
        <translation>, sonra %1 salınım ölçün</translation>
    </message>
    <message>
        <source>time %1 swings</source>
        <translation>%1 salınım ölçün</translation>
    </message>
    <message>
        <source>tuning against the sheet of veltaro-lengths %1
%2
</source>
        <translation>veltaro-lengths %1 föyüne göre ayar
%2
</translation>
    </message>
    <message>
        <source>(its defaults)</source>
        <translation>(varsayılanları)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, ± one standard deviation for timings off by %1 s (--timing-error); leave it: within the tolerance; time N swings: too few timed to tell; drift: degrees of its swing a cycle against the row, + ahead (too fast), - behind; after: once the change is made as printed
</source>
        <translation>değişiklik: uzunlukta, asılma çizgisinden top merkezine, %1 sn sapan ölçümler için ± bir standart sapma (--timing-error); olduğu gibi bırak: tolerans içinde; N salınım ölçün: karar vermek için çok az ölçülmüş; kayma: sıraya göre döngü başına salınım derecesi, + önde (çok hızlı), - geride; sonra: değişiklik yazıldığı gibi yapılınca
</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 60 (default 15).</source>
        <translation>Sarkaçlar, 1 ile 60 (varsayılan 15).</translation>
    </message>
    <message>
        <source>Swings of the longest in one cycle, 1 to 1000 (default 51).</source>
        <translation>En uzunun bir döngüdeki salınımı, 1 ile 1000 (varsayılan 51).</translation>
    </message>
    <message>
        <source>Seconds after which the row lines up again, above 0 and at most 3600 (default 60).</source>
        <translation>Sıranın yeniden hizalandığı saniye, 0’dan büyük ve en çok 3600 (varsayılan 60).</translation>
    </message>
    <message>
        <source>--g: gravity in m/s^2, 1 to 30 (default 9.81).</source>
        <translation>--g: m/s^2 cinsinden yerçekimi, 1 ile 30 (varsayılan 9.81).</translation>
    </message>
    <message>
        <source>Use the normal gravity (WGS-84) at this latitude instead of --g, -90 to 90.</source>
        <translation>--g yerine bu enlemdeki normal yerçekimini (WGS-84) kullan, -90 ile 90.</translation>
    </message>
    <message>
        <source>With --latitude: metres above sea level, -500 to 9000 (default 0).</source>
        <translation>--latitude ile: deniz seviyesinden yükseklik metre olarak, -500 ile 9000 (varsayılan 0).</translation>
    </message>
    <message>
        <source>Angle the bobs are let go from, 0 to below 90 (default 0: small swings).</source>
        <translation>Topların bırakıldığı açı, 0 ile 90’ın altı (varsayılan 0: küçük salınımlar).</translation>
    </message>
    <message>
        <source>Diameter of a solid spherical bob (default 0: a point); it must fit every pendulum.</source>
        <translation>Dolu küresel topun çapı (varsayılan 0: bir nokta); her sarkaca uymalıdır.</translation>
    </message>
    <message>
        <source>Distance along the beam between the two strings of each V, 0 to 10000 mm (default 0: one string).</source>
        <translation>Her V’nin iki ipi arasındaki kiriş boyunca uzaklık, 0 ile 10000 mm (varsayılan 0: tek ip).</translation>
    </message>
    <message>
        <source>From the top of the ball to where the strings are tied (an eye or a hook), 0 to 1000 mm (default 0).</source>
        <translation>Topun tepesinden iplerin bağlandığı yere (bir halka ya da kanca), 0 ile 1000 mm (varsayılan 0).</translation>
    </message>
    <message>
        <source>The ball is fixed to stiff strings or a rod and swings as one body, not hinged at its tie point.</source>
        <translation>Top sert iplere ya da bir çubuğa sabittir ve bağlama noktasında eklemli değil, tek bir cisim olarak salınır.</translation>
    </message>
    <message>
        <source>Between neighbouring pivots along the beam, more than the bob&apos;s diameter (default the diameter and 10 mm; 25 mm for a point).</source>
        <translation>Kiriş boyunca komşu asılma noktaları arası, top çapından fazla (varsayılan çap artı 10 mm; nokta için 25 mm).</translation>
    </message>
    <message>
        <source>Phase error allowed over one cycle, for the tolerance, 0.1 to 90 degrees (default 10).</source>
        <translation>Tolerans için bir döngüde izin verilen faz hatası, 0.1 ile 90 derece (varsayılan 10).</translation>
    </message>
    <message>
        <source>mm, cm or in, for every length read and printed (default mm); lengths in inches are printed to 1/32 in as fractions in text and PDF.</source>
        <translation>Okunan ve yazdırılan her uzunluk için mm, cm ya da in (varsayılan mm); inç cinsinden uzunluklar metin ve PDF’te 1/32 in’e kadar kesir olarak yazdırılır.</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2</source>
        <translation>--%1, %2 ondalık bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>of %1 or more</source>
        <translation>%1 ya da daha büyük</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>%1 ile %2 arasında</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>%1’den büyük ve en çok %2</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2%3</source>
        <translation>--%1, %2%3 ondalık bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>or a fraction </source>
        <translation>ya da kesir </translation>
    </message>
    <message>
        <source>above 0 and at most 3600</source>
        <translation>0’dan büyük ve en çok 3600</translation>
    </message>
    <message>
        <source>from 1 to 30</source>
        <translation>1 ile 30 arasında</translation>
    </message>
    <message>
        <source>from -90 to 90</source>
        <translation>-90 ile 90 arasında</translation>
    </message>
    <message>
        <source>from -500 to 9000</source>
        <translation>-500 ile 9000 arasında</translation>
    </message>
    <message>
        <source>--g and --latitude cannot be used together</source>
        <translation>--g ve --latitude birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>--altitude needs --latitude</source>
        <translation>--altitude için --latitude gerekir</translation>
    </message>
    <message>
        <source>from 0 to below 90</source>
        <translation>0 ile 90’ın altı arasında</translation>
    </message>
    <message>
        <source>from 0.1 to 90</source>
        <translation>0.1 ile 90 arasında</translation>
    </message>
    <message>
        <source>--spacing %1 %2 is not more than the bob&apos;s diameter, %3: neighbouring balls would touch</source>
        <translation>--spacing %1 %2, top çapı %3’ten büyük değil: komşu toplar birbirine değerdi</translation>
    </message>
    <message>
        <source>pendulum %1 (%2 swings)</source>
        <translation>%1. sarkaç (%2 salınım)</translation>
    </message>
    <message>
        <source>--eye %1 is too long for %2: its tie point would be above the beam</source>
        <translation>--eye %1, %2 için çok uzun: bağlama noktası kirişin üstünde kalırdı</translation>
    </message>
    <message>
        <source>--bob-diameter %1 does not fit %2; every pendulum takes a bob below %3 %4</source>
        <translation>--bob-diameter %1, %2 için uygun değil; her sarkaç %3 %4’ten küçük bir top alır</translation>
    </message>
    <message>
        <source>beam (pivot line)</source>
        <translation>kiriş (asılma çizgisi)</translation>
    </message>
    <message>
        <source>tie point</source>
        <translation>bağlama noktası</translation>
    </message>
    <message>
        <source>ball centre</source>
        <translation>top merkezi</translation>
    </message>
    <message>
        <source>mm: if this ruler is not 100 mm long, print at 100 % (&quot;actual size&quot;), not fitted to the page</source>
        <translation>mm: bu cetvel 100 mm değilse sayfaya sığdırmadan %100 (“gerçek boyut”) yazdırın</translation>
    </message>
    <message>
        <source>Beam template %1 of %2, full size: %3 to %4 %5 from the beam&apos;s left end</source>
        <translation>Kiriş şablonu %1/%2, gerçek boyut: kirişin sol ucundan %3 ile %4 %5 arası</translation>
    </message>
    <message>
        <source>%1, and prick each hole&apos;s centre through the paper. Holes are named by their pendulum, 1 the longest%2.</source>
        <translation>%1 ve her deliğin merkezini kâğıdın içinden işaretleyin. Delikler sarkaçlarına göre adlandırılır, 1 en uzunu%2.</translation>
    </message>
    <message>
        <source>Tape the pages end to end with their marks laid over each other, lay them along the beam with its left end at 0</source>
        <translation>Sayfaları işaretleri üst üste gelecek biçimde uç uca bantlayın, kiriş boyunca sol ucu 0’da olacak şekilde yerleştirin</translation>
    </message>
    <message>
        <source>Lay the page along the beam with its left end at 0</source>
        <translation>Sayfayı kiriş boyunca sol ucu 0’da olacak şekilde yerleştirin</translation>
    </message>
    <message>
        <source>, and a for the left string of its V, b for the right</source>
        <translation>, V’sinin sol ipi için a, sağı için b</translation>
    </message>
    <message>
        <source>beam end</source>
        <translation>kiriş ucu</translation>
    </message>
    <message>
        <source>trim here to join page %1</source>
        <translation>%1. sayfayı eklemek için buradan kesin</translation>
    </message>
    <message>
        <source>page %1 joins here</source>
        <translation>%1. sayfa buraya eklenir</translation>
    </message>
    <message>
        <source>Pendulum wave build sheet</source>
        <translation>Sarkaç dalgası yapım föyü</translation>
    </message>
    <message>
        <source>could not start the PDF</source>
        <translation>PDF başlatılamadı</translation>
    </message>
    <message>
        <source>no font to print with: install fonts-dejavu-core</source>
        <translation>yazdırmak için yazı tipi yok: fonts-dejavu-core kurun</translation>
    </message>
    <message>
        <source>To tune: let each pendulum go from %1. Film the row from below for a minute and measure it with veltaro-measure and the options below; or, with a stopwatch whose timing may be off by %2 s, time %3, write index,swings,seconds a line into FILE, and the change to make is then given by:</source>
        <translation>Ayar için: her sarkacı %1 açıdan bırakın. Sırayı bir dakika alttan filme alıp veltaro-measure ve aşağıdaki seçeneklerle ölçün; ya da ölçümü %2 sn sapabilen bir kronometreyle %3 ölçün, her satıra index,swings,seconds yazıp DOSYA’ya kaydedin; yapılacak değişikliği şu verir:</translation>
    </message>
    <message>
        <source>%1 deg, the angle the sheet is made for</source>
        <translation>%1 deg (föyün hazırlandığı açı)</translation>
    </message>
    <message>
        <source>a small angle</source>
        <translation>küçük bir açı</translation>
    </message>
    <message>
        <source>veltaro-lengths %1 --tune FILE</source>
        <translation>veltaro-lengths %1 --tune DOSYA</translation>
    </message>
    <message>
        <source>could not finish the PDF</source>
        <translation>PDF tamamlanamadı</translation>
    </message>
    <message>
        <source>the index</source>
        <translation>numara</translation>
    </message>
    <message numerus="yes">
        <source>pendulum %1 (%n swing(s) in %2 s) would be %3 long; every pendulum must be from 10 mm to 100 m</source>
        <translation>
            <numerusform>%1. sarkaç (%2 sn’de %n salınım) %3 uzunluğunda olurdu; her sarkaç 10 mm ile 100 m arasında olmalıdır</numerusform>
        </translation>
    </message>
    <message>
        <source>within %1</source>
        <translation>%1 içinde</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>%1’den büyük</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>halka</translation>
    </message>
    <message>
        <source>bob</source>
        <translation>top</translation>
    </message>
    <message>
        <source>-o %1 would replace the timings of --tune</source>
        <translation>-o %1, --tune zamanlamalarının yerine geçerdi</translation>
    </message>
</context>
<context>
    <name>MeasureText</name>
    <message>
        <source>%1: %2 frames in %3 s, the longest at %4 of the picture
</source>
        <translation>%1: %3 sn’de %2 kare, en uzunu resmin %4 tarafında
</translation>
    </message>
    <message>
        <source>swing (deg)</source>
        <translation>genlik (deg)</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>her ip</translation>
    </message>
    <message>
        <source>drift a cycle (deg)</source>
        <translation>döngü başına kayma (deg)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, for the period brought to a release of %1 deg; leave it: within the tolerance, the change that moves a pendulum by %2 deg a cycle; drift: + ahead (too fast), - behind; ± one standard deviation
</source>
        <translation>değişiklik: uzunlukta, asılma çizgisinden top merkezine, %1 deg bırakmaya indirgenmiş periyot için; olduğu gibi bırak: tolerans içinde, yani bir sarkacı döngü başına %2 deg kaydıran değişiklik; kayma: + önde (çok hızlı), - geride; ± bir standart sapma
</translation>
    </message>
    <message>
        <source>could not draw the overlay</source>
        <translation>kaplama çizilemedi</translation>
    </message>
    <message>
        <source>the left</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>the right</source>
        <translation>sağ</translation>
    </message>
    <message>
        <source>the top</source>
        <translation>üst</translation>
    </message>
    <message>
        <source>the bottom</source>
        <translation>alt</translation>
    </message>
    <message>
        <source> holds no frames</source>
        <translation> hiç kare içermiyor</translation>
    </message>
    <message>
        <source>: see --overlay</source>
        <translation>: --overlay’e bakın</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>bellek yetersiz</translation>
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
        <translation>Gerçek bir sarkaç dalgasını bir video klipten ölçer; klip alttan (telefon sıranın altında
yerde, yukarı bakarak) ya da üstten, sıranın tamamı görüntüde, bir dakika çekilir: her
sarkacın periyodu ve salınımı, ve onu veltaro-lengths’in aynı seçenekler için yazdırdığı
föye getiren uzunluk değişikliği.

periyot    bir salınımın, gidip gelme, süresi ve standart sapması
salınım    klibin başında ve sonunda salınımın her iki yandaki açısı
değişiklik uzunlukta, asılma çizgisinden top merkezine, geniş salınım yasasıyla föyün
           --release değerine indirgenmiş periyot için; tolerans içinde “olduğu gibi bırak”
kayma      şimdi sıraya göre döngü başına salınım derecesi, + önde, - geride

Resmin ölçeği topların aralığından gelir (--spacing ya da föyünki).</translation>
    </message>
    <message>
        <source>text (an aligned table), csv or json (default text).</source>
        <translation>text (hizalı bir tablo), csv ya da json (varsayılan text).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole result is made.</source>
        <translation>DOSYA’ya yaz (standart çıktı için -, varsayılan); ancak sonucun tamamı hazır olunca değiştirilir.</translation>
    </message>
    <message>
        <source>Draw what was tracked over the clip&apos;s first frame into FILE.png: each bob&apos;s swing and its number, to check that the right bobs were found in the right order. Written also when fewer bobs are found than --count.</source>
        <translation>Klibin ilk karesi üzerine izleneni DOSYA.png’ye çiz: her topun salınımı ve numarası; doğru topların doğru sırada bulunduğunu denetlemek için. --count’tan az top bulunduğunda da yazılır.</translation>
    </message>
    <message>
        <source>The clip: MP4, MOV, MKV or WebM, as a phone films.</source>
        <translation>Klip: MP4, MOV, MKV ya da WebM, bir telefonun çektiği gibi.</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o bir dosya adı ister</translation>
    </message>
    <message>
        <source>--overlay needs a file name</source>
        <translation>--overlay bir dosya adı ister</translation>
    </message>
    <message>
        <source>no clip given: veltaro-measure [options] VIDEO</source>
        <translation>klip verilmedi: veltaro-measure [seçenekler] VIDEO</translation>
    </message>
    <message>
        <source>one clip at a time, not &apos;%1&apos; as well</source>
        <translation>bir seferde bir klip, “%1” de değil</translation>
    </message>
    <message>
        <source>the clip&apos;s name is empty</source>
        <translation>klibin adı boş</translation>
    </message>
    <message>
        <source>%1 %2 would replace the clip</source>
        <translation>%1 %2 klibin yerine geçerdi</translation>
    </message>
    <message>
        <source>-o and --overlay name the same file</source>
        <translation>-o ve --overlay aynı dosyayı gösteriyor</translation>
    </message>
    <message>
        <source>lower the bob %1</source>
        <translation>topu %1 indir</translation>
    </message>
    <message>
        <source>raise the bob %1</source>
        <translation>topu %1 yükselt</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>olduğu gibi bırak</translation>
    </message>
    <message>
        <source>longer by %1</source>
        <translation>%1 daha uzun</translation>
    </message>
    <message>
        <source>shorter by %1</source>
        <translation>%1 daha kısa</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>olduğu gibi</translation>
    </message>
    <message>
        <source>%1: see %2</source>
        <translation>%1: %2’ye bakın</translation>
    </message>
    <message>
        <source>one pendulum has no spacing to scale the picture by: its swing is taken as small</source>
        <translation>tek bir sarkacın resmi ölçeklemeye yarayacak aralığı yok: salınımı küçük kabul edilir</translation>
    </message>
    <message>
        <source>pendulum %1 was hidden for %2 s of the clip; it is measured from the rest</source>
        <translation>%1. sarkaç klibin %2 sn’sinde gizliydi; geri kalanından ölçülür</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ile %2</translation>
    </message>
    <message>
        <source>index</source>
        <translation>no</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>periyot (sn)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>değişiklik</translation>
    </message>
    <message>
        <source>%1: reading, %2 s of %3 s</source>
        <translation>%1: okunuyor, %3 sn&apos;nin %2 sn&apos;si</translation>
    </message>
    <message>
        <source>%1: reading, %2 s</source>
        <translation>%1: okunuyor, %2 sn</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too narrow to hold a row</source>
        <translation>%1 karelerinde %2 x %3 piksel var, bir sırayı alamayacak kadar dar</translation>
    </message>
    <message>
        <source>the frames of %1 carry times that go backwards or stand still, so its swings cannot be timed</source>
        <translation>%1 karelerinin zamanları geri gidiyor ya da ilerlemiyor, bu yüzden salınımları zamanlanamaz</translation>
    </message>
    <message>
        <source>%1 is a stream with no end in sight: it is measured over its first %2 s</source>
        <translation>%1 sonu görünmeyen bir akış: ilk %2 sn&apos;si ölçülüyor</translation>
    </message>
    <message>
        <source>%1 holds no more video in the %2 MB after its last frame: it is measured to there</source>
        <translation>%1 son karesinden sonraki %2 MB içinde başka video içermiyor: oraya kadar ölçülüyor</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too large to measure in bounded memory: scale it down first, as ffmpeg -vf scale=1920:-2 does</source>
        <translation>%1 karelerinde %2 x %3 piksel var, sınırlı bellekte ölçülemeyecek kadar büyük: önce ffmpeg -vf scale=1920:-2 gibi küçültün</translation>
    </message>
    <message>
        <source>%1 cannot be read past %2 s (%3): it is measured to there</source>
        <translation>%1 %2 sn&apos;den öteye okunamıyor (%3): oraya kadar ölçülüyor</translation>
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
    <name>RenderText</name>
    <message>
        <source>cannot start a thread: </source>
        <translation>iş parçacığı başlatılamıyor: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>bellek yetersiz</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot write the picture: it could not be encoded</source>
        <translation>resim yazılamıyor: kodlanamadı</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>standart çıktıya yazılamıyor</translation>
    </message>
    <message>
        <source>cannot write %1: the picture could not be encoded</source>
        <translation>%1 yazılamıyor: resim kodlanamadı</translation>
    </message>
    <message>
        <source>-o - writes a PNG: give -o FILE, or send it to a pipe</source>
        <translation>-o - bir PNG yazar: -o DOSYA verin ya da bir boruya gönderin</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standart çıktı</translation>
    </message>
    <message>
        <source>--error must be I:MM, a pendulum from 1 to %1 and millimetres from -50 to 50, such as 3:-1.5, not &apos;%2&apos;</source>
        <translation>--error I:MM olmalı; 1 ile %1 arasında bir sarkaç ve -50 ile 50 arasında milimetre, örneğin 3:-1.5; “%2” değil</translation>
    </message>
    <message>
        <source>--error gives pendulum %1 more than once</source>
        <translation>--error %1. sarkacı birden çok kez veriyor</translation>
    </message>
    <message>
        <source>--swing must be degrees from 1 to 60, such as 12, not &apos;%1&apos;</source>
        <translation>--swing 1 ile 60 arasında derece olmalı, örneğin 12; “%1” değil</translation>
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
        <translation>Sarkaç dalgasının bir çalışmasını, pencerenin çizdiği gibi kare kare, saniyede 50 karelik
bir videoya ya da resim dosyalarına dönüştürür (bkz. --fps). -o’nun uzantısı biçimi
seçer:

.mkv   RGB üzerinde H.264, kayıpsız: her piksel tam olarak pencerenin karesi
.mp4   H.264 (yuv420p), sunumlar ve tarayıcılar için
.webm  VP9
.gif   çizimin tam renkleriyle hareketli bir GIF
.png   --from’daki kare; ya da adında bir sayı varsa (frame-%05d.png), her kare
       için bir resim, sırasına göre numaralı</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 20 (default 15).</source>
        <translation>Sarkaçlar, 1 ile 20 (varsayılan 15).</translation>
    </message>
    <message>
        <source>Swings per minute of the longest, 1 to 60 (default 51).</source>
        <translation>En uzunun dakikadaki salınımı, 1 ile 60 (varsayılan 51).</translation>
    </message>
    <message>
        <source>0.01 s of model time a frame, as the window&apos;s half speed (24 000 frames); otherwise 0.02 s (12 000 frames).</source>
        <translation>Kare başına 0.01 sn model zamanı, pencerenin yarım hızı gibi (24 000 kare); yoksa 0.02 sn (12 000 kare).</translation>
    </message>
    <message>
        <source>First frame&apos;s model time in seconds, on the frame grid (default 0), or a moment of interest: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; or &quot;four groups&quot;, the first of them.</source>
        <translation>İlk karenin saniye cinsinden model zamanı, kare ızgarasında (varsayılan 0), ya da ilginç bir an: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; ya da &quot;four groups&quot;; bunların ilki.</translation>
    </message>
    <message>
        <source>Last frame&apos;s model time in seconds, included (default the run&apos;s last frame, 239.98; 239.99 at half speed), or a moment&apos;s name: the first such moment after --from.</source>
        <translation>Son karenin saniye cinsinden model zamanı, dahil (varsayılan çalışmanın son karesi, 239.98; yarım hızda 239.99), ya da bir anın adı: --from’dan sonraki ilk böyle an.</translation>
    </message>
    <message>
        <source>Device pixels per pixel, 1 to 4, as on a high-density screen (473K x 315K; default 1).</source>
        <translation>Piksel başına aygıt pikseli, 1 ile 4, yüksek yoğunluklu bir ekrandaki gibi (473K x 315K; varsayılan 1).</translation>
    </message>
    <message>
        <source>The file to write; its extension picks the format.</source>
        <translation>Yazılacak dosya; uzantısı biçimi seçer.</translation>
    </message>
    <message>
        <source>Frames per second of video, 1 to 60 (default 50; 25 for a GIF, at most 50). Each frame is the speed over N of model time, and --from and --to lie on that grid.</source>
        <translation>Videonun saniyedeki karesi, 1 ile 60 (varsayılan 50; GIF için 25, en çok 50). Her kare, hız bölü N kadar model zamanıdır; --from ve --to bu ızgaraya düşer.</translation>
    </message>
    <message>
        <source>end (end on, as the window shows it), top (from above the beam, where the waves read at a glance) or both side by side (default end).</source>
        <translation>end (uçtan, pencerenin gösterdiği gibi), top (kirişin üstünden, dalgaların bir bakışta okunduğu yer) ya da both yan yana (varsayılan end).</translation>
    </message>
    <message>
        <source>time (the window&apos;s label), seconds (the label with its unit, &quot;30.7 s&quot;) or none (default time).</source>
        <translation>time (pencerenin etiketi), seconds (birimli etiket, &quot;30.7 s&quot;) ya da none (varsayılan time).</translation>
    </message>
    <message>
        <source>The frame&apos;s size in pixels, WIDTHxHEIGHT from 16x16 to 3840x2160 (even for .mp4 and .webm), such as 1920x1080: the drawing at that size, crisp, as large as its aspect allows and centred. Not with --scale.</source>
        <translation>Karenin piksel cinsinden boyutu, GENİŞLİKxYÜKSEKLİK 16x16 ile 3840x2160 (.mp4 ve .webm için çift), örneğin 1920x1080: çizim o boyutta, keskin, en-boy oranının izin verdiği kadar büyük ve ortalı. --scale ile birlikte değil.</translation>
    </message>
    <message>
        <source>A line of text across the top of every frame, in the label&apos;s colour.</source>
        <translation>Her karenin üstünde, etiketin renginde bir metin satırı.</translation>
    </message>
    <message>
        <source>draft (fast), good or best (smaller files for the same quality, slower) for .mp4 and .webm (default good).</source>
        <translation>.mp4 ve .webm için draft (hızlı), good ya da best (aynı kalitede daha küçük dosyalar, daha yavaş) (varsayılan good).</translation>
    </message>
    <message>
        <source>The swing keeps its starting amplitude instead of dying away, so that one whole cycle (--to 59.98) loops seamlessly.</source>
        <translation>Salınım sönmek yerine başlangıç genliğini korur; böylece tam bir döngü (--to 59.98) kesintisiz döngüye girer.</translation>
    </message>
    <message>
        <source>The angle the bobs start from, either side of the vertical, 1 to 60 degrees (default 30, as in the window).</source>
        <translation>Topların düşeyin iki yanında başladığı açı, 1 ile 60 derece (varsayılan 30, penceredeki gibi).</translation>
    </message>
    <message>
        <source>A sound track: each pendulum chimes as its bob passes the middle, pitched by its place in the row and as loud as its swing (AAC in .mp4, Opus in .webm, FLAC in .mkv).</source>
        <translation>Bir ses izi: her sarkaç, topu ortadan geçerken sıradaki yerine göre perdeli ve salınımı kadar yüksek çalar (.mp4’te AAC, .webm’de Opus, .mkv’de FLAC).</translation>
    </message>
    <message>
        <source>Draws the row as a build whose pendulum I (1 the longest) is MM millimetres longer than designed (negative: shorter), -50 to 50; once for each such pendulum. To test a measurement, or to show a class what a millimetre does.</source>
        <translation>Sırayı, I numaralı sarkacı (1 en uzunu) tasarlanandan MM milimetre uzun (eksi: kısa) bir yapı olarak çizer, -50 ile 50; her böyle sarkaç için bir kez. Bir ölçümü sınamak ya da bir sınıfa bir milimetrenin ne yaptığını göstermek için.</translation>
    </message>
    <message>
        <source>The most memory the render may take, such as 800M or 4G (powers of 1024); by default half of what the machine, or the control group it runs in, has free when it starts. More lets more parts be encoded side by side.</source>
        <translation>İşlemenin alabileceği en çok bellek, örneğin 800M ya da 4G (1024’ün kuvvetleri); varsayılan olarak makinenin ya da içinde çalıştığı denetim grubunun başlarken boş olanının yarısı. Daha fazlası daha çok parçanın yan yana kodlanmasını sağlar.</translation>
    </message>
    <message>
        <source>No progress line.</source>
        <translation>İlerleme satırı yok.</translation>
    </message>
    <message>
        <source>--memory must be a size such as 800M or 4G, not &apos;%1&apos;</source>
        <translation>--memory 800M ya da 4G gibi bir boyut olmalı, “%1” değil</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, from 16x16 to 3840x2160</source>
        <translation>--size GENİŞLİKxYÜKSEKLİK olmalı, 16x16 ile 3840x2160 arası</translation>
    </message>
    <message>
        <source>--size and --scale cannot both be given</source>
        <translation>--size ve --scale birlikte verilemez</translation>
    </message>
    <message>
        <source>--title must not be empty</source>
        <translation>--title boş olmamalı</translation>
    </message>
    <message>
        <source>a multiple of %1 s from 0 to %2</source>
        <translation>0 ile %2 arasında %1 sn’nin bir katı</translation>
    </message>
    <message>
        <source>a multiple of 1/%1 s from 0 to below 240</source>
        <translation>0 ile 240’ın altı arasında 1/%1 sn’nin bir katı</translation>
    </message>
    <message>
        <source>, or a moment: in line, two rows, three groups or four groups (--to: the first after --from)</source>
        <translation>, ya da bir an: in line, two rows, three groups ya da four groups (--to: --from’dan sonraki ilki)</translation>
    </message>
    <message>
        <source>--from must be a model time on the frame grid: </source>
        <translation>--from kare ızgarasında bir model zamanı olmalı: </translation>
    </message>
    <message>
        <source>--to must be a model time on the frame grid: </source>
        <translation>--to kare ızgarasında bir model zamanı olmalı: </translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1, --to %2’den sonra</translation>
    </message>
    <message>
        <source>-o FILE is required</source>
        <translation>-o DOSYA gereklidir</translation>
    </message>
    <message>
        <source>standard output takes one .png frame, the one at --from; a video or a sequence needs -o FILE</source>
        <translation>standart çıktı bir .png kare alır, --from’dakini; video ya da dizi için -o DOSYA gerekir</translation>
    </message>
    <message>
        <source>-o %1: the name must end in .mkv, .mp4, .webm, .gif or .png</source>
        <translation>-o %1: ad .mkv, .mp4, .webm, .gif ya da .png ile bitmeli</translation>
    </message>
    <message>
        <source>a single .png holds the frame at --from; put a number field in its name (frame-%05d.png) for a range</source>
        <translation>tek bir .png --from’daki kareyi tutar; bir aralık için adına bir sayı alanı koyun (frame-%05d.png)</translation>
    </message>
    <message>
        <source>--sound is for .mp4, .webm and .mkv: a .%1 has no sound</source>
        <translation>--sound .mp4, .webm ve .mkv içindir: bir .%1 dosyasında ses yoktur</translation>
    </message>
    <message>
        <source>--quality is for .mp4 and .webm: a .%1 is made one way only</source>
        <translation>--quality .mp4 ve .webm içindir: bir .%1 tek bir yolla yapılır</translation>
    </message>
    <message>
        <source>--fps %1: a .gif shows at most %2 frames a second</source>
        <translation>--fps %1: bir .gif saniyede en çok %2 kare gösterir</translation>
    </message>
    <message>
        <source>--size %1: .mp4 and .webm need an even width and height</source>
        <translation>--size %1: .mp4 ve .webm çift genişlik ve yükseklik ister</translation>
    </message>
    <message>
        <source>--memory %1 is too little for %2, which needs at least %3</source>
        <translation>--memory %1, en az %3 isteyen %2 için çok az</translation>
    </message>
    <message>
        <source>%1 of memory (half of what is free now, or a quarter of ulimit -v) is too little for %2, which needs at least %3: free some, or give --memory %3</source>
        <translation>%1 bellek (şu an boş olanın yarısı ya da ulimit -v’nin dörtte biri), en az %3 isteyen %2 için çok az: biraz boşaltın ya da --memory %3 verin</translation>
    </message>
    <message>
        <source>%1 of %2 frames, %3%, %4 s</source>
        <translation>%1/%2 kare, %%3, %4 sn</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, %1 sn kaldı</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>kesildi</translation>
    </message>
    <message>
        <source>wrote %1: %2, %3, %4 s, %5x real time</source>
        <translation>%1 yazıldı: %2, %3, %4 sn, gerçek zamanın %5 katı</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n kare</numerusform>
        </translation>
    </message>
    <message>
        <source>-o %1: a name may hold one number field, %d or %05d, and only in a .png name; %% stands for a % of its own</source>
        <translation>-o %1: bir ad bir sayı alanı, %d ya da %05d, içerebilir ve yalnızca .png adında; %% tek başına bir % yerine geçer</translation>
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
    <message>
        <source>Already at full speed</source>
        <translation>Zaten tam hızda</translation>
    </message>
    <message>
        <source>Already at an eighth of the speed</source>
        <translation>Zaten hızın sekizde birinde</translation>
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
