<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
        <translation>هذا نموذج لصفّ من البندولات البسيطة المختلفة الأطوال، يُرى «من طرفه»: أي أن صفّ نقاط التعليق عمودي على الناظر، وتتأرجح البندولات موازيةً له. وهو مبني على نموذج حقيقي منشور على موقع لجامعة هارفارد. يمكنك مشاهدة فيديو النموذج الحقيقي على ⁦%1⁩ بالنقر على الصورة في أسفل اليسار.</translation>
    </message>
    <message>
        <source>The lengths of the pendulums are such that each one 
has a frequency that is 1 swing per minute faster 
than the longer one in front of it (and one swing per
minute slower than the shorter one behind it).  The
result is some surprising optical effects as the 
penduliums move in and out of phase with each 
other.</source>
        <translation>أطوال البندولات مختارة بحيث يتأرجح كلٌّ منها تأرجحةً واحدة في الدقيقة أكثر من البندول الأطول الذي أمامه (وتأرجحةً أقل من الأقصر الذي خلفه). والنتيجة تأثيرات بصرية مدهشة، إذ تخرج البندولات عن الطور فيما بينها ثم تعود إليه.</translation>
    </message>
    <message>
        <source>The effect is more dramatic when viewing the video 
of real model , but it was an interesting programming 
exercise to reproduce and verify the effect.</source>
        <translation>يبدو التأثير أقوى في فيديو النموذج الحقيقي، لكن إعادة إنتاجه والتحقق منه كانا تمرينًا برمجيًا ممتعًا.</translation>
    </message>
    <message>
        <source>Here, you can vary the number of pendulums from 1 
to 20 and the frequency of the longest one from 1 to 
60 beats per minute.  The initial default parameters 
match the real-world version in the video. </source>
        <translation>يمكنك هنا اختيار عدد البندولات من 1 إلى 20، وتردد أطولها من 1 إلى 60 تأرجحة في الدقيقة. والقيم الابتدائية هي قيم النموذج الحقيقي في الفيديو.</translation>
    </message>
    <message>
        <source>Veltaro — pendulum wave model — %1</source>
        <translation>Veltaro — نموذج موجة البندولات — %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>This box holds at most %1 characters; the rest was left out.</source>
        <translation>لا يتسع هذا الحقل لأكثر من %1 حرف؛ وقد أُهمل الباقي.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Controls</source>
        <translation>عناصر التحكم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>What the model shows and where it comes from</source>
        <translation>ما يعرضه النموذج ومن أين أتى</translation>
    </message>
    <message>
        <source>Pendulum wave drawing</source>
        <translation>رسم موجة البندولات</translation>
    </message>
    <message>
        <source>The pendulums seen end on, all hanging from one pivot at the top; during a run the model time in seconds is shown at the bottom</source>
        <translation>البندولات كما تُرى من طرف الصف، معلّقة كلها من نقطة واحدة في الأعلى؛ وفي أثناء التشغيل يظهر زمن النموذج بالثواني في الأسفل</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>How many pendulums?</source>
        <translation>كم عدد البندولات؟</translation>
    </message>
    <message>
        <source>A whole number from 1 to 20</source>
        <translation>عدد صحيح من 1 إلى 20</translation>
    </message>
    <message>
        <source>Frequency of longest (Swings/minute)</source>
        <translation>تردد الأطول (تأرجحة/دقيقة)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 60</source>
        <translation>عدد صحيح من 1 إلى 60</translation>
    </message>
    <message>
        <source>Picture of the physical model</source>
        <translation>صورة النموذج الحقيقي</translation>
    </message>
    <message>
        <source>Opens a video of the real model in your browser</source>
        <translation>يفتح فيديو النموذج الحقيقي في المتصفح</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>السرعة الكاملة</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>نصف السرعة</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing</source>
        <translation>يرنّ كل بندول حين يمر ثقله بمنتصف تأرجحه</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Veltaro home page</source>
        <translation>موقع Veltaro</translation>
    </message>
    <message>
        <source>Opens the makers&apos; home page in your browser</source>
        <translation>يفتح موقع صانعي البرنامج في المتصفح</translation>
    </message>
</context>
<context>
    <name>TimeLabelText</name>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 – paused</source>
        <translation>%1 – متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>%1 – stopped</source>
        <translation>%1 – متوقف</translation>
    </message>
    <message>
        <source>%1 – half speed</source>
        <translation>%1 – نصف السرعة</translation>
    </message>
    <message>
        <source>%1 – quarter speed</source>
        <translation>%1 – ربع السرعة</translation>
    </message>
    <message>
        <source>%1 – eighth speed</source>
        <translation>%1 – ثُمن السرعة</translation>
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
        <translation>الاستخدام: veltaro [--help] [--version] [--language CODE]
يعرض في نافذة نموذجًا متحركًا لموجة البندولات.

الخيارات:
  -h, --help   اطبع هذه المساعدة واخرج
  --version    اطبع الإصدار واخرج
  --language CODE  اعرض النصوص بتلك اللغة (de, fr, es, pt_BR, it, pl, tr, ar)؛
               وإلا فبلغة سطح المكتب (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
أي وسيط آخر يُترك لـ Qt (مثل ‎-platform) أو يُتجاهل.

المفاتيح في النافذة:
  Tab          يتنقل بين الوصف وابدأ وحقلَي العدد والسرعة والصوت
  مسافة        على الزر تبدأ تشغيلًا، وإذا ضُغطت ثانيةً أوقفته
  أعلى، أسفل   تختار السرعة
  Pause        يوقف التشغيل مؤقتًا ويستأنفه من أي عنصر تحكم (وكذلك مفتاح الوسائط تشغيل/إيقاف
               مؤقت)؛ وقائمة الرسم السياقية تتقدم خطوة، وتقفز (بعد إيقاف مؤقت)، وتجد اللحظات
               التي يشكّل فيها الصف من مجموعة إلى أربع مجموعات
  M            تشغيل الصوت أو إيقافه (وكذلك مربع الصوت): يرنّ كل ثقل حين يمر بالمنتصف، عبر
               خادم الصوت في سطح المكتب (PipeWire أو PulseAudio)
  F11          الرسم وحده بملء الشاشة (وكذلك النقر المزدوج عليه)

المفاتيح في ملء الشاشة:
  مسافة        إيقاف مؤقت أو استئناف؛ وبعد الإيقاف متابعة؛ وقبل أي تشغيل، ابدأ تشغيلًا
  يمين، يسار   إطار إلى الأمام أو إلى الخلف؛ ومع Shift ثانية
  Page Down، Page Up  اللحظة التالية أو السابقة (جهاز تحكم العرض)
  Home         العودة إلى 0 ث
  S            ابدأ أو أوقف
  H، Shift+H   أبطأ أو أسرع: كاملة، النصف، الربع، الثُّمن
  L            تأرجح ثابت يستمر، أو تأرجح يخمد
  K            ألوان فاتحة لغرفة مضيئة، أو الداكنة
  B            الشريط ودورته دائمًا، أو عند تحريك الفأرة
  C            لون لكل ثقل، والموجة من الأعلى، وأسهم عند اللحظات
  V            من الطرف، من الأعلى، أو كلاهما
  M            تشغيل الصوت أو إيقافه
  F1، ?        هذه المفاتيح؛  F11، Esc  العودة إلى النافذة

الدليل: man veltaro. وبجانبه: veltaro-lengths (ورقة بناء لنموذج حقيقي) و
veltaro-render (تشغيل إلى فيديو أو صور).
</translation>
    </message>
</context>
<context>
    <name>veltaro::app::CycleBar</name>
    <message>
        <source>in line</source>
        <translation>على خط</translation>
    </message>
    <message>
        <source>2 rows</source>
        <translation>صفّان</translation>
    </message>
    <message>
        <source>Time in the cycle</source>
        <translation>الزمن في الدورة</translation>
    </message>
    <message>
        <source>One cycle, its moments marked: in line, four groups, three, two rows, three, four (Page Down, Page Up)</source>
        <translation>دورة واحدة مع لحظاتها المعلَّمة: على خط، أربع مجموعات، ثلاث، صفّان، ثلاث، أربع (Page Down، Page Up)</translation>
    </message>
    <message>
        <source>cycle %1, %2 s</source>
        <translation>الدورة %1، %2 ث</translation>
    </message>
    <message>
        <source>cycle %1 of %2, %3 s</source>
        <translation>الدورة %1 من %2، %3 ث</translation>
    </message>
</context>
<context>
    <name>veltaro::app::PresenterView</name>
    <message>
        <source>Space pause · Right, Left a frame · Page Down, Up the moments · S start or stop · H speed · V view · F1 all keys · Esc back</source>
        <translation>مسافة إيقاف مؤقت · يمين، يسار إطار · Page Down، Up اللحظات · S ابدأ أو أوقف · H السرعة · V العرض · F1 كل المفاتيح · Esc رجوع</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;, a click</source>
        <translation>&lt;b&gt;مسافة&lt;/b&gt;، نقرة</translation>
    </message>
    <message>
        <source>pause or resume; stopped, go on</source>
        <translation>إيقاف مؤقت أو استئناف؛ وبعد الإيقاف متابعة</translation>
    </message>
    <message>
        <source>&lt;b&gt;Right&lt;/b&gt; / &lt;b&gt;Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;يمين&lt;/b&gt; / &lt;b&gt;يسار&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one frame on or back</source>
        <translation>إطار واحد إلى الأمام أو إلى الخلف</translation>
    </message>
    <message>
        <source>&lt;b&gt;Shift+Right&lt;/b&gt; / &lt;b&gt;Shift+Left&lt;/b&gt;</source>
        <translation>&lt;b&gt;Shift+يمين&lt;/b&gt; / &lt;b&gt;Shift+يسار&lt;/b&gt;</translation>
    </message>
    <message>
        <source>one second on or back</source>
        <translation>ثانية واحدة إلى الأمام أو إلى الخلف</translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Page Down&lt;/b&gt; / &lt;b&gt;Page Up&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the next or previous moment</source>
        <translation>اللحظة التالية أو السابقة</translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt;</source>
        <translation>&lt;b&gt;Home&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to 0 s</source>
        <translation>العودة إلى 0 ث</translation>
    </message>
    <message>
        <source>Start or Stop</source>
        <translation>ابدأ أو أوقف</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt; / &lt;b&gt;Shift+H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>slower or faster: full, half, a quarter, an eighth of the speed</source>
        <translation>أبطأ أو أسرع: السرعة الكاملة، النصف، الربع، الثُّمن</translation>
    </message>
    <message>
        <source>a steady swing that goes on, or one that dies away</source>
        <translation>تأرجح ثابت يستمر، أو تأرجح يخمد</translation>
    </message>
    <message>
        <source>light colours for a bright room, or the dark ones</source>
        <translation>ألوان فاتحة لغرفة مضيئة، أو الداكنة</translation>
    </message>
    <message>
        <source>the bar and its cycle always, or as the mouse moves</source>
        <translation>الشريط ودورته دائمًا، أو عند تحريك الفأرة</translation>
    </message>
    <message>
        <source>a colour for each bob, the wave from above, arrows at the moments</source>
        <translation>لون لكل ثقل، والموجة من الأعلى، وأسهم عند اللحظات</translation>
    </message>
    <message>
        <source>end on, from above, or both</source>
        <translation>من الطرف، من الأعلى، أو كلاهما</translation>
    </message>
    <message>
        <source>sound on or off: each bob chimes as it passes the middle</source>
        <translation>تشغيل الصوت أو إيقافه: يرنّ كل ثقل حين يمر بالمنتصف</translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt;</source>
        <translation>&lt;b&gt;F1&lt;/b&gt; أو &lt;b&gt;?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>these keys</source>
        <translation>هذه المفاتيح</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt; or &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt; أو &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>العودة إلى النافذة</translation>
    </message>
    <message>
        <source>View: end on</source>
        <translation>العرض: من الطرف</translation>
    </message>
    <message>
        <source>View: from above</source>
        <translation>العرض: من الأعلى</translation>
    </message>
    <message>
        <source>View: both</source>
        <translation>العرض: كلاهما</translation>
    </message>
    <message>
        <source>Speed: full</source>
        <translation>السرعة: كاملة</translation>
    </message>
    <message>
        <source>Speed: half</source>
        <translation>السرعة: النصف</translation>
    </message>
    <message>
        <source>Speed: quarter</source>
        <translation>السرعة: الربع</translation>
    </message>
    <message>
        <source>Speed: eighth</source>
        <translation>السرعة: الثُّمن</translation>
    </message>
    <message>
        <source>Pendulum wave, full screen</source>
        <translation>موجة البندولات، ملء الشاشة</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>عناصر التحكم</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Pause or resume (Space)</source>
        <translation>إيقاف مؤقت أو استئناف (مسافة)</translation>
    </message>
    <message>
        <source>Slower: full, half, a quarter, an eighth (H; faster: Shift+H)</source>
        <translation>أبطأ: كاملة، النصف، الربع، الثُّمن (H؛ أسرع: Shift+H)</translation>
    </message>
    <message>
        <source>End on, from above, or both (V)</source>
        <translation>من الطرف، من الأعلى، أو كلاهما (V)</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>الصوت: متوقف</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message>
        <source>Back to the window (Esc)</source>
        <translation>العودة إلى النافذة (Esc)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>الصوت: يعمل</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>end on</source>
        <translation>من الطرف</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>من الأعلى</translation>
    </message>
    <message>
        <source>Start a run (Space or S)</source>
        <translation>ابدأ تشغيلًا (مسافة أو S)</translation>
    </message>
    <message>
        <source>Chimes as each bob passes the middle (M)</source>
        <translation>رنين حين يمر كل ثقل بالمنتصف (M)</translation>
    </message>
    <message>
        <source>no run yet</source>
        <translation>لا تشغيل بعد</translation>
    </message>
    <message>
        <source>running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>veltaro::app::RunPlayer</name>
    <message>
        <source>%1 s: %2</source>
        <translation>%1 ث: %2</translation>
    </message>
    <message>
        <source>%1 s: %2 (%3)</source>
        <translation>%1 ث: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>veltaro::app::RunSound</name>
    <message>
        <source>Looking for the desktop&apos;s sound server…</source>
        <translation>جارٍ البحث عن خادم الصوت في سطح المكتب…</translation>
    </message>
    <message>
        <source>No sound: %1. Sound needs the desktop&apos;s sound server (PipeWire or PulseAudio).</source>
        <translation>لا صوت: %1. يحتاج الصوت إلى خادم الصوت في سطح المكتب (PipeWire أو PulseAudio).</translation>
    </message>
</context>
<context>
    <name>veltaro::app::SoundServer</name>
    <message>
        <source>no sound server answered (%1)</source>
        <translation>لم يستجب أي خادم صوت (%1)</translation>
    </message>
    <message>
        <source>the sound library could not start</source>
        <translation>تعذّر تشغيل مكتبة الصوت</translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation>اختفى خادم الصوت</translation>
    </message>
</context>
<context>
    <name>veltaro::app::TForm1</name>
    <message>
        <source>Stop</source>
        <translation>أوقف</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Go to a time</source>
        <translation>الانتقال إلى زمن</translation>
    </message>
    <message>
        <source>Model time, in seconds:</source>
        <translation>زمن النموذج بالثواني:</translation>
    </message>
    <message>
        <source>Pause or resume the run (the Pause key)</source>
        <translation>إيقاف التشغيل مؤقتًا أو استئنافه (مفتاح Pause)</translation>
    </message>
    <message>
        <source>Forward one frame</source>
        <translation>إطار إلى الأمام</translation>
    </message>
    <message>
        <source>Back one frame</source>
        <translation>إطار إلى الخلف</translation>
    </message>
    <message>
        <source>Forward one second</source>
        <translation>ثانية إلى الأمام</translation>
    </message>
    <message>
        <source>Back one second</source>
        <translation>ثانية إلى الخلف</translation>
    </message>
    <message>
        <source>To the next moment</source>
        <translation>إلى اللحظة التالية</translation>
    </message>
    <message>
        <source>To the previous moment</source>
        <translation>إلى اللحظة السابقة</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <source>Go to a time…</source>
        <translation>الانتقال إلى زمن…</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>أبطأ</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>أسرع</translation>
    </message>
    <message>
        <source>Steady swing</source>
        <translation>تأرجح ثابت</translation>
    </message>
    <message>
        <source>Colours for a bright room</source>
        <translation>ألوان لغرفة مضيئة</translation>
    </message>
    <message>
        <source>Follow each pendulum</source>
        <translation>تتبّع كل بندول</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Each pendulum chimes as its bob passes the middle of its swing (M)</source>
        <translation>يرنّ كل بندول حين يمر ثقله بمنتصف تأرجحه (M)</translation>
    </message>
</context>
<context>
    <name>veltaro::languages</name>
    <message>
        <source>no translation into &quot;%1&quot;; the texts stay in English</source>
        <translation>لا توجد ترجمة إلى «%1»؛ تبقى النصوص بالإنجليزية</translation>
    </message>
</context>
<context>
    <name>veltaro::model</name>
    <message>
        <source>Number of pendulms must be between 1 and 20</source>
        <translation>يجب أن يكون عدد البندولات بين 1 و20</translation>
    </message>
    <message>
        <source>Frequency of longest pendulum must be integer between 1 and 60 beats per minute</source>
        <translation>يجب أن يكون تردد أطول بندول عددًا صحيحًا بين 1 و60 تأرجحة في الدقيقة</translation>
    </message>
    <message>
        <source>in line</source>
        <translation>على خط واحد</translation>
    </message>
    <message>
        <source>two rows</source>
        <translation>صفّان</translation>
    </message>
    <message>
        <source>three groups</source>
        <translation>ثلاث مجموعات</translation>
    </message>
    <message>
        <source>four groups</source>
        <translation>أربع مجموعات</translation>
    </message>
    <message>
        <source>two of them swing past each other</source>
        <translation>اثنتان منها تتجاوز إحداهما الأخرى</translation>
    </message>
    <message>
        <source>two of them pass the middle together, one each way</source>
        <translation>اثنتان منها تمرّان بالمنتصف معًا، كلٌّ في اتجاه</translation>
    </message>
</context>
</TS>
