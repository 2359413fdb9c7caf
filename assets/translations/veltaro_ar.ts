<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Displays this help.</source>
        <translation>يعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see --help</source>
        <translation>خيار غير معروف «%1»؛ راجع --help</translation>
    </message>
    <message>
        <source>%1 needs a value; see --help</source>
        <translation>يحتاج %1 إلى قيمة؛ راجع --help</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>أُعطي %1 أكثر من مرة</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; options start with --</source>
        <translation>وسيط غير متوقع «%1»؛ تبدأ الخيارات بـ --</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <translation>يجب أن يكون --%1 عددًا صحيحًا من %2 إلى %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>لا يوجد مجلد %1</translation>
    </message>
    <message>
        <source>it leads through a link another user made in a shared folder</source>
        <translation>يمر المسار عبر رابط أنشأه مستخدم آخر في مجلد مشترك</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>تعذّرت الكتابة إلى الخرج القياسي</translation>
    </message>
    <message>
        <source>Shows the texts in that language: de, fr, es, pt_BR, it, pl, tr or ar (default: the desktop&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; English where none is).</source>
        <translation>يعرض النصوص بتلك اللغة: de أو fr أو es أو pt_BR أو it أو pl أو tr أو ar (الافتراضي: لغة سطح المكتب من LANGUAGE أو LC_ALL أو LC_MESSAGES أو LANG؛ والإنجليزية إن لم توجد).</translation>
    </message>
    <message>
        <source>it leads through a link that %1 can change</source>
        <translation>يمر المسار عبر رابط يستطيع %1 تغييره</translation>
    </message>
    <message>
        <source>it belongs to %1, in a shared folder</source>
        <translation>الملف ملك %1، في مجلد مشترك</translation>
    </message>
    <message>
        <source>it leads into another folder than the first file</source>
        <translation>يؤدي المسار إلى مجلد غير مجلد الملف الأول</translation>
    </message>
    <message>
        <source>waiting for %1 to be written to</source>
        <translation>في انتظار الكتابة في %1</translation>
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
        <translation>‏Veltaro — نموذج موجة البندولات — %1</translation>
    </message>
</context>
<context>
    <name>LengthsText</name>
    <message>
        <source>--format pdf writes a file: give -o FILE</source>
        <translation>يكتب --format pdf ملفًا: أعطِ -o FILE</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>cannot read it: </source>
        <translation>تعذّرت قراءته: </translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>فيه أكثر من %1 سطر</translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes</source>
        <translation>السطر %1: أطول من %2 بايت</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>يجب أن يكون %1 عددًا صحيحًا من %2 إلى %3، لا «%4»</translation>
    </message>
    <message>
        <source>seconds must be a decimal number, such as 11.765, not &quot;%1&quot;</source>
        <translation>يجب أن تكون الثواني عددًا عشريًا مثل 11.765، لا «%1»</translation>
    </message>
    <message>
        <source>seconds must be above 0, not %1</source>
        <translation>يجب أن تكون الثواني فوق 0، لا %1</translation>
    </message>
    <message>
        <source>seconds must be at most %1, not %2</source>
        <translation>يجب ألا تزيد الثواني على %1، لا %2</translation>
    </message>
    <message>
        <source>--tune %1, line %2: </source>
        <translation>‏--tune %1، السطر %2: </translation>
    </message>
    <message>
        <source>expected index,swings,seconds, such as 1,10,11.765</source>
        <translation>المتوقع index,swings,seconds، مثل 1,10,11.765</translation>
    </message>
    <message>
        <source>pendulum %1 is timed twice</source>
        <translation>البندول %1 مؤقَّت مرتين</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % slower than pendulum %5&apos;s %6 s</source>
        <translation>%1 تأرجحة في %2 ث تعني %3 ث للتأرجحة، أبطأ بنسبة %4 % من %6 ث للبندول %5</translation>
    </message>
    <message>
        <source>%1 swings in %2 s is %3 s a swing, %4 % faster than pendulum %5&apos;s %6 s</source>
        <translation>%1 تأرجحة في %2 ث تعني %3 ث للتأرجحة، أسرع بنسبة %4 % من %6 ث للبندول %5</translation>
    </message>
    <message>
        <source>: a miscount? %1 swings would fit</source>
        <translation>: خطأ في العد؟ يناسب ذلك %1 تأرجحة</translation>
    </message>
    <message>
        <source>: check the timing and the pendulum&apos;s number</source>
        <translation>: تحقق من التوقيت ومن رقم البندول</translation>
    </message>
    <message>
        <source>--tune %1: no timings in it</source>
        <translation>‏--tune %1: لا توقيتات فيه</translation>
    </message>
    <message>
        <source>of grams above 0 and at most 100000</source>
        <translation>بالغرامات فوق 0 وبحد أقصى 100000</translation>
    </message>
    <message>
        <source>--ball-material and --ball-mass cannot be used together</source>
        <translation>لا يُستعمل --ball-material و--ball-mass معًا</translation>
    </message>
    <message>
        <source>--ball-material needs --bob-diameter, or give --ball-mass</source>
        <translation>يحتاج --ball-material إلى --bob-diameter، أو أعطِ --ball-mass</translation>
    </message>
    <message>
        <source>--string-diameter needs --ball-material or --ball-mass</source>
        <translation>يحتاج --string-diameter إلى --ball-material أو --ball-mass</translation>
    </message>
    <message>
        <source>--%1 is for --string-diameter</source>
        <translation>‏--%1 خاص بـ --string-diameter</translation>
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
        <translation>يطبع الأطوال لبناء موجة بندولات حقيقية: سطر لكل بندول، 1 أطولها، ويتأرجح كلٌّ منها
تأرجحةً أكثر في الدورة من الذي قبله.

10 تأرجحات  زمن عشر تأرجحات ذهابًا وإيابًا، للتحقق بساعة إيقاف
الطول      المسافة الرأسية من خط التعليق إلى مركز الثقل
الخيط      كل خيط من خيطي حرف V، من العارضة إلى موضع ربطه بالكرة
التفاوت    مقدار ما يجوز أن يحيد الطول (والخيط) زيادةً أو نقصًا قبل أن ينحرف البندول
           بمقدار --drift درجة من تأرجحه في دورة واحدة
الموضع     موضع نقطة التعليق على طول العارضة، بدءًا من موضع البندول 1

الكرة المعلّقة بخيوط لينة تتمفصل عند موضع ربطها: فتتأرجح الكرة والخيوط كجسمين
مترابطين، بزمن الأبطأ من نمطي تأرجحهما (--rigid لكرة مثبتة بخيوط صلبة).

التأرجح من --release درجة أطول زمنًا من التأرجح الصغير؛ والأطوال تعوّض ذلك عند زاوية
الإفلات. وتأرجح البندول الحقيقي يخمد، فهذا تصحيح عند الإفلات: اترك --release على 0
لأطوال دقيقة للتأرجحات الصغيرة.</translation>
    </message>
    <message>
        <source>Beam beyond the end holes, at each end, 0 to 1000 mm (default 30 mm, or 1 in with --units in).</source>
        <translation>طول العارضة بعد الثقبين الطرفيين عند كل طرف، من 0 إلى 1000 مم (الافتراضي 30 مم، أو 1 in مع --units in).</translation>
    </message>
    <message>
        <source>Added to each string to cut, for its knots, 0 to 1000 mm (default 50 mm, or 2 in with --units in).</source>
        <translation>يُضاف إلى كل خيط يُقص لعُقَده، من 0 إلى 1000 مم (الافتراضي 50 مم، أو 2 in مع --units in).</translation>
    </message>
    <message>
        <source>The strings&apos; diameter, above 0 and at most 10 mm: estimates how far the ball stretches them and what their own mass does, which the lengths leave out; needs --ball-material or --ball-mass.</source>
        <translation>قطر الخيوط، فوق 0 وحتى 10 مم: يقدّر مقدار ما تمطّها الكرة وأثر كتلتها نفسها، وهو ما تغفله الأطوال؛ ويحتاج إلى --ball-material أو --ball-mass.</translation>
    </message>
    <message>
        <source>With --string-diameter: nylon, polyester, dyneema or steel (default nylon).</source>
        <translation>مع --string-diameter: nylon أو polyester أو dyneema أو steel (الافتراضي nylon).</translation>
    </message>
    <message>
        <source>With --string-diameter: steel, brass, glass, wood or plastic, for the ball&apos;s mass from its diameter.</source>
        <translation>مع --string-diameter: steel أو brass أو glass أو wood أو plastic، لحساب كتلة الكرة من قطرها.</translation>
    </message>
    <message>
        <source>With --string-diameter: the ball&apos;s mass in grams, above 0 and at most 100000, instead of --ball-material.</source>
        <translation>مع --string-diameter: كتلة الكرة بالغرامات، فوق 0 وحتى 100000، بدلًا من --ball-material.</translation>
    </message>
    <message>
        <source>Timings of the build as CSV lines index,swings,seconds (a header line allowed; - for standard input): prints, for each pendulum timed, the change to make and its drift now and after.</source>
        <translation>توقيتات البناء في أسطر CSV بصيغة index,swings,seconds (يُسمح بسطر عناوين؛ و- للدخل القياسي): يطبع لكل بندول مؤقَّت التغيير اللازم وانزياحه الآن وبعده.</translation>
    </message>
    <message>
        <source>Seconds a stopwatch&apos;s timing may be off (one standard deviation), 0.01 to 5 (default 0.2: a hand on the button): how sure each change of --tune is, and how many swings the sheet says to time.</source>
        <translation>الثواني التي قد يخطئ بها توقيت ساعة الإيقاف (انحراف معياري واحد)، من 0.01 إلى 5 (الافتراضي 0.2: يد على الزر): مدى الثقة بكل تغيير من --tune، وعدد التأرجحات التي تطلب الورقة توقيتها.</translation>
    </message>
    <message>
        <source>text (an aligned table), csv, json, or pdf (a page to print, with a drawing of what each length is measured between and a box to tick for each pendulum tuned) (default text).</source>
        <translation>text (جدول مصفوف) أو csv أو json أو pdf (صفحة للطباعة فيها رسم لما يُقاس بينه كل طول، ومربع يُعلَّم لكل بندول ضُبط) (الافتراضي text).</translation>
    </message>
    <message>
        <source>With --format pdf: a4 or letter (default a4).</source>
        <translation>مع --format pdf: a4 أو letter (الافتراضي a4).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole sheet is made.</source>
        <translation>اكتب إلى FILE (و- للخرج القياسي، وهو الافتراضي)؛ ولا يُستبدل إلا بعد اكتمال الورقة كلها.</translation>
    </message>
    <message>
        <source>from 0.01 to 5</source>
        <translation>من 0.01 إلى 5</translation>
    </message>
    <message>
        <source>--paper is for --format pdf</source>
        <translation>‏--paper خاص بـ --format pdf</translation>
    </message>
    <message>
        <source>--tune prints text, csv or json, not pdf</source>
        <translation>يطبع --tune بصيغة text أو csv أو json، لا pdf</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>يحتاج -o إلى اسم ملف</translation>
    </message>
    <message>
        <source>given</source>
        <translation>معطاة</translation>
    </message>
    <message>
        <source>WGS-84 at latitude %1 deg, altitude %2 m</source>
        <translation>WGS-84 عند خط العرض %1 deg والارتفاع %2 م</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>اتركه</translation>
    </message>
    <message>
        <source>lower the bob %1 %2</source>
        <translation>أنزل الثقل %1 %2</translation>
    </message>
    <message>
        <source>raise the bob %1 %2</source>
        <translation>ارفع الثقل %1 %2</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>كما هو</translation>
    </message>
    <message>
        <source>longer by %1 %2</source>
        <translation>أطول بمقدار %1 %2</translation>
    </message>
    <message>
        <source>shorter by %1 %2</source>
        <translation>أقصر بمقدار %1 %2</translation>
    </message>
    <message>
        <source>point bob</source>
        <translation>ثقل نقطي</translation>
    </message>
    <message>
        <source>rigid ball</source>
        <translation>كرة صلبة</translation>
    </message>
    <message>
        <source>ball hinged at its tie point</source>
        <translation>كرة متمفصلة عند نقطة ربطها</translation>
    </message>
    <message>
        <source>%1, longest %2 per %3 s cycle, g %4 m/s^2 (%5), release %6 deg, bob diameter %7 %8, eye %9 %8, V spread %10 %8, spacing %11 %8, drift %12 deg, %13</source>
        <translation>%1، أطولها %2 في دورة من %3 ث، g %4 m/s^2 (%5)، الإفلات %6 deg، قطر الثقل %7 %8، العروة %9 %8، انفراج V %10 %8، التباعد %11 %8، الانزياح %12 deg، %13</translation>
    </message>
    <message numerus="yes">
        <source>%n pendulum(s)</source>
        <translation>
            <numerusform>%Ln بندول</numerusform>
            <numerusform>%Ln بندول</numerusform>
            <numerusform>%Ln بندولان</numerusform>
            <numerusform>%Ln بندولات</numerusform>
            <numerusform>%Ln بندولًا</numerusform>
            <numerusform>%Ln بندول</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing(s)</source>
        <translation>
            <numerusform>%Ln تأرجحة</numerusform>
            <numerusform>%Ln تأرجحة</numerusform>
            <numerusform>%Ln تأرجحتان</numerusform>
            <numerusform>%Ln تأرجحات</numerusform>
            <numerusform>%Ln تأرجحةً</numerusform>
            <numerusform>%Ln تأرجحة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 swings of pendulum 1</source>
        <translation>%1 تأرجحة للبندول 1</translation>
    </message>
    <message>
        <source> to %1 of pendulum %2</source>
        <translation> إلى %1 للبندول %2</translation>
    </message>
    <message>
        <source>the strings of pendulums %1 and %2 cross %3 below the beam</source>
        <translation>تتقاطع خيوط البندولين %1 و%2 على بعد %3 تحت العارضة</translation>
    </message>
    <message>
        <source>neighbouring V strings cross, %1 below the beam for pendulums %2 and %3</source>
        <translation>تتقاطع خيوط V المتجاورة، على بعد %1 تحت العارضة للبندولين %2 و%3</translation>
    </message>
    <message>
        <source> to %1 for %2 and %3</source>
        <translation> إلى %1 للبندولين %2 و%3</translation>
    </message>
    <message>
        <source>, and so do those of pendulums up to %1 apart</source>
        <translation> وكذلك خيوط البندولات المتباعدة حتى %1</translation>
    </message>
    <message>
        <source>; or odd and even pendulums from two rails at least %1 apart, for swings of up to %2 deg (closer, strings of neighbours still meet as they swing apart)</source>
        <translation>؛ أو البندولات الفردية والزوجية على قضيبين متباعدين %1 على الأقل، لتأرجحات حتى %2 deg (وإن تقاربا تلتقي خيوط المتجاورين وهي تتباعد)</translation>
    </message>
    <message>
        <source>; two rails would not do: a rail&apos;s own pendulums, %1 apart, still cross</source>
        <translation>؛ ولن ينفع قضيبان: فبندولات القضيب الواحد، وبينها %1، تتقاطع مع ذلك</translation>
    </message>
    <message>
        <source>warning: %1: crossed, they are caught on each other, and whenever one swings ahead of the other its strings press on the other&apos;s. Remedies: a V of at most %2 at this spacing; or a spacing of at least %3, on a beam of %4%5</source>
        <translation>تحذير: %1: إذا تقاطعت علق بعضها ببعض، وكلما تقدّم أحدها على الآخر في التأرجح ضغطت خيوطه على خيوط الآخر. العلاج: V لا يزيد على %2 بهذا التباعد؛ أو تباعد لا يقل عن %3 على عارضة طولها %4%5</translation>
    </message>
    <message>
        <source>the %1 deg allowed</source>
        <translation>الـ %1 deg المسموح بها</translation>
    </message>
    <message>
        <source>more than %1: %2</source>
        <translation>أكثر من %1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 strings (E %4 to %5 GPa) under a %6 g ball</source>
        <translation>خيوط من %3 بقطر %1 %2 (E من %4 إلى %5 GPa) تحت كرة من %6 غ</translation>
    </message>
    <message>
        <source>stretch, estimated for %1: each string stretches by up to %2 (stiff) to %3 (stretchy); with the lengths set before the balls hang, the pendulums run %4 to %5 deg a cycle slow. What is common to all only lengthens the cycle, by %6 to %7 s; what differs between them, up to %8 to %9 deg, is %10</source>
        <translation>المطّ، مقدَّرًا لـ %1: يمتد كل خيط حتى %2 (صلب) إلى %3 (مرن)؛ وإذا ضُبطت الأطوال قبل تعليق الكرات تأخرت البندولات %4 إلى %5 deg في الدورة. والمشترك بينها كلها يطيل الدورة فحسب، بمقدار %6 إلى %7 ث؛ أما ما يختلف بينها، حتى %8 إلى %9 deg، فهو %10</translation>
    </message>
    <message>
        <source>set and check every length with its ball hanging</source>
        <translation>اضبط كل طول وتحقق منه والكرة معلّقة</translation>
    </message>
    <message>
        <source>the strings&apos; own mass, up to %1 g a pendulum, which the lengths leave out, makes the pendulums up to %2 deg a cycle fast; common to all, that shortens the cycle by %3 s, and what differs between them, up to %4 deg, is %5</source>
        <translation>كتلة الخيوط نفسها، حتى %1 غ للبندول، وهي ما تغفله الأطوال، تجعل البندولات أسرع بما يصل إلى %2 deg في الدورة؛ والمشترك بينها يقصّر الدورة %3 ث، أما ما يختلف بينها، حتى %4 deg، فهو %5</translation>
    </message>
    <message>
        <source>a heavier ball or a finer string would shrink it, or tune the build by its timings</source>
        <translation>كرة أثقل أو خيط أرفع يقلّل ذلك، أو اضبط البناء بتوقيتاته</translation>
    </message>
    <message>
        <source>; but the strings weigh %1 % of the ball, too much for this estimate, which takes them as light: a sign, not a figure</source>
        <translation>؛ لكن الخيوط تزن %1 % من الكرة، وهذا كثير على هذا التقدير الذي يعدّها خفيفة: إشارة لا رقم</translation>
    </message>
    <message>
        <source>index</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>swings</source>
        <translation>التأرجحات</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>الدور (ث)</translation>
    </message>
    <message>
        <source>10 swings (s)</source>
        <translation>10 تأرجحات (ث)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>التفاوت</translation>
    </message>
    <message>
        <source>string</source>
        <translation>الخيط</translation>
    </message>
    <message>
        <source>string tol.</source>
        <translation>تفاوت الخيط</translation>
    </message>
    <message>
        <source>place</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>to bottom</source>
        <translation>حتى الأسفل</translation>
    </message>
    <message>
        <source>holes</source>
        <translation>الثقوب</translation>
    </message>
    <message>
        <source>length: vertical, from the pivot line to the ball&apos;s centre; string: each string of the V, from the beam to where it is tied; tolerance: the error that moves a pendulum by %1 deg in one cycle; place: along the beam from pendulum 1&apos;s pivot; to bottom: from the pivot line to the bottom of the ball; holes: to drill, from the beam&apos;s left end</source>
        <translation>الطول: رأسيًا من خط التعليق إلى مركز الكرة؛ الخيط: كل خيط من V، من العارضة إلى موضع ربطه؛ التفاوت: الخطأ الذي يزيح البندول %1 deg في دورة واحدة؛ الموضع: على طول العارضة من نقطة تعليق البندول 1؛ حتى الأسفل: من خط التعليق إلى أسفل الكرة؛ الثقوب: للحفر، من الطرف الأيسر للعارضة</translation>
    </message>
    <message>
        <source>beam: %1 between the end pivots; cut it %2 long, holes %3 from each end (--beam-margin); height: %4 from the beam to the bottom of the longest ball; frame: the pivot line %5 above the base, for %6 under the longest ball</source>
        <translation>العارضة: %1 بين نقطتي التعليق الطرفيتين؛ اقطعها بطول %2، والثقوب على بعد %3 من كل طرف (--beam-margin)؛ الارتفاع: %4 من العارضة إلى أسفل أطول كرة؛ الإطار: خط التعليق على ارتفاع %5 فوق القاعدة، ليبقى %6 تحت أطول كرة</translation>
    </message>
    <message>
        <source>%1, %2 in all (%3 hanging and %4 a string for knots, --knot-allowance), each cut to its string and %4</source>
        <translation>%1، %2 إجمالًا (%3 معلّقة و%4 لكل خيط للعُقد، --knot-allowance)، يُقص كلٌّ بطول خيطه و%4</translation>
    </message>
    <message numerus="yes">
        <source>%n string(s)</source>
        <translation>
            <numerusform>%Ln خيط</numerusform>
            <numerusform>%Ln خيط</numerusform>
            <numerusform>%Ln خيطان</numerusform>
            <numerusform>%Ln خيوط</numerusform>
            <numerusform>%Ln خيطًا</numerusform>
            <numerusform>%Ln خيط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s) of %1</source>
        <translation>
            <numerusform>%Ln كرة بقطر %1</numerusform>
            <numerusform>%Ln كرة بقطر %1</numerusform>
            <numerusform>%Ln كرتان بقطر %1</numerusform>
            <numerusform>%Ln كرات بقطر %1</numerusform>
            <numerusform>%Ln كرةً بقطر %1</numerusform>
            <numerusform>%Ln كرة بقطر %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bob(s)</source>
        <translation>
            <numerusform>%Ln ثقل</numerusform>
            <numerusform>%Ln ثقل</numerusform>
            <numerusform>%Ln ثقلان</numerusform>
            <numerusform>%Ln أثقال</numerusform>
            <numerusform>%Ln ثقلًا</numerusform>
            <numerusform>%Ln ثقل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n eye(s) of %1</source>
        <translation>
            <numerusform>%Ln عروة بطول %1</numerusform>
            <numerusform>%Ln عروة بطول %1</numerusform>
            <numerusform>%Ln عروتان بطول %1</numerusform>
            <numerusform>%Ln عُرى بطول %1</numerusform>
            <numerusform>%Ln عروةً بطول %1</numerusform>
            <numerusform>%Ln عروة بطول %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s), some shared by two strings</source>
        <translation>
            <numerusform>عارضة بطول %1 فيها %Ln ثقب، بعضها مشترك بين خيطين</numerusform>
            <numerusform>عارضة بطول %1 فيها %Ln ثقب، بعضها مشترك بين خيطين</numerusform>
            <numerusform>عارضة بطول %1 فيها %Ln ثقبان، بعضها مشترك بين خيطين</numerusform>
            <numerusform>عارضة بطول %1 فيها %Ln ثقوب، بعضها مشترك بين خيطين</numerusform>
            <numerusform>عارضة بطول %1 فيها %Ln ثقبًا، بعضها مشترك بين خيطين</numerusform>
            <numerusform>عارضة بطول %1 فيها %Ln ثقب، بعضها مشترك بين خيطين</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s)</source>
        <translation>
            <numerusform>عارضة بطول %1 فيها %Ln ثقب</numerusform>
            <numerusform>عارضة بطول %1 فيها %Ln ثقب</numerusform>
            <numerusform>عارضة بطول %1 فيها %Ln ثقبان</numerusform>
            <numerusform>عارضة بطول %1 فيها %Ln ثقوب</numerusform>
            <numerusform>عارضة بطول %1 فيها %Ln ثقبًا</numerusform>
            <numerusform>عارضة بطول %1 فيها %Ln ثقب</numerusform>
        </translation>
    </message>
    <message>
        <source>to buy: </source>
        <translation>للشراء: </translation>
    </message>
    <message>
        <source>lengths in fractions are to the nearest 1/32 in, up to 1/64 in off, and pendulums with a tolerance of ±&lt;1/64 drift more than %1 deg a cycle if set by them: set those from the decimals of --format csv, or close, and tune them by their timings</source>
        <translation>الأطوال بالكسور مقرّبة إلى أقرب 1/32 in، بخطأ حتى 1/64 in، والبندولات ذات التفاوت ±&lt;1/64 تنحرف أكثر من %1 deg في الدورة إن ضُبطت بها: اضبطها بأرقام --format csv العشرية، أو تقريبًا، ثم بتوقيتاتها</translation>
    </message>
    <message>
        <source>to tune with a stopwatch whose timing may be off by %1 s (--timing-error): time %2 for the tolerance, or film the row for a minute and measure it with veltaro-measure</source>
        <translation>للضبط بساعة إيقاف قد يخطئ توقيتها %1 ث (--timing-error): وقّت %2 للتفاوت، أو صوّر الصف دقيقة وقِسه بـ veltaro-measure</translation>
    </message>
    <message>
        <source>measured (s)</source>
        <translation>المقيس (ث)</translation>
    </message>
    <message>
        <source>target (s)</source>
        <translation>الهدف (ث)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>التغيير</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>كل خيط</translation>
    </message>
    <message>
        <source>drift now</source>
        <translation>الانزياح الآن</translation>
    </message>
    <message>
        <source>after</source>
        <translation>بعده</translation>
    </message>
    <message>
        <source>, then time %1 swings</source>
        <translation>، ثم وقّت %1 تأرجحة</translation>
    </message>
    <message>
        <source>time %1 swings</source>
        <translation>وقّت %1 تأرجحة</translation>
    </message>
    <message>
        <source>tuning against the sheet of veltaro-lengths %1
%2
</source>
        <translation>الضبط وفق ورقة veltaro-lengths %1
%2
</translation>
    </message>
    <message>
        <source>(its defaults)</source>
        <translation>(قيمها الافتراضية)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, ± one standard deviation for timings off by %1 s (--timing-error); leave it: within the tolerance; time N swings: too few timed to tell; drift: degrees of its swing a cycle against the row, + ahead (too fast), - behind; after: once the change is made as printed
</source>
        <translation>التغيير: في الطول، من خط التعليق إلى مركز الكرة، ± انحراف معياري واحد لتوقيتات تخطئ %1 ث (--timing-error)؛ اتركه: ضمن التفاوت؛ وقّت N تأرجحة: المؤقَّت أقل من أن يُحكم به؛ الانزياح: درجات تأرجحه في الدورة مقارنةً بالصف، + متقدم (أسرع مما ينبغي)، - متأخر؛ بعده: بعد إجراء التغيير كما طُبع
</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 60 (default 15).</source>
        <translation>البندولات، من 1 إلى 60 (الافتراضي 15).</translation>
    </message>
    <message>
        <source>Swings of the longest in one cycle, 1 to 1000 (default 51).</source>
        <translation>تأرجحات الأطول في دورة واحدة، من 1 إلى 1000 (الافتراضي 51).</translation>
    </message>
    <message>
        <source>Seconds after which the row lines up again, above 0 and at most 3600 (default 60).</source>
        <translation>الثواني التي يصطف بعدها الصف من جديد، فوق 0 وحتى 3600 (الافتراضي 60).</translation>
    </message>
    <message>
        <source>--g: gravity in m/s^2, 1 to 30 (default 9.81).</source>
        <translation>‏--g: الجاذبية بوحدة m/s^2، من 1 إلى 30 (الافتراضي 9.81).</translation>
    </message>
    <message>
        <source>Use the normal gravity (WGS-84) at this latitude instead of --g, -90 to 90.</source>
        <translation>استعمل الجاذبية العادية (WGS-84) عند خط العرض هذا بدلًا من --g، من -90 إلى 90.</translation>
    </message>
    <message>
        <source>With --latitude: metres above sea level, -500 to 9000 (default 0).</source>
        <translation>مع --latitude: الأمتار فوق سطح البحر، من -500 إلى 9000 (الافتراضي 0).</translation>
    </message>
    <message>
        <source>Angle the bobs are let go from, 0 to below 90 (default 0: small swings).</source>
        <translation>الزاوية التي تُفلت منها الأثقال، من 0 إلى ما دون 90 (الافتراضي 0: تأرجحات صغيرة).</translation>
    </message>
    <message>
        <source>Diameter of a solid spherical bob (default 0: a point); it must fit every pendulum.</source>
        <translation>قطر ثقل كروي مصمت (الافتراضي 0: نقطة)؛ ويجب أن يناسب كل بندول.</translation>
    </message>
    <message>
        <source>Distance along the beam between the two strings of each V, 0 to 10000 mm (default 0: one string).</source>
        <translation>المسافة على طول العارضة بين خيطي كل V، من 0 إلى 10000 مم (الافتراضي 0: خيط واحد).</translation>
    </message>
    <message>
        <source>From the top of the ball to where the strings are tied (an eye or a hook), 0 to 1000 mm (default 0).</source>
        <translation>من أعلى الكرة إلى موضع ربط الخيوط (عروة أو خطّاف)، من 0 إلى 1000 مم (الافتراضي 0).</translation>
    </message>
    <message>
        <source>The ball is fixed to stiff strings or a rod and swings as one body, not hinged at its tie point.</source>
        <translation>الكرة مثبتة بخيوط صلبة أو بقضيب وتتأرجح جسمًا واحدًا، غير متمفصلة عند نقطة ربطها.</translation>
    </message>
    <message>
        <source>Between neighbouring pivots along the beam, more than the bob&apos;s diameter (default the diameter and 10 mm; 25 mm for a point).</source>
        <translation>بين نقطتي تعليق متجاورتين على العارضة، أكثر من قطر الثقل (الافتراضي القطر و10 مم؛ و25 مم للنقطة).</translation>
    </message>
    <message>
        <source>Phase error allowed over one cycle, for the tolerance, 0.1 to 90 degrees (default 10).</source>
        <translation>خطأ الطور المسموح في دورة واحدة، للتفاوت، من 0.1 إلى 90 درجة (الافتراضي 10).</translation>
    </message>
    <message>
        <source>mm, cm or in, for every length read and printed (default mm); lengths in inches are printed to 1/32 in as fractions in text and PDF.</source>
        <translation>mm أو cm أو in لكل طول يُقرأ ويُطبع (الافتراضي mm)؛ وتُطبع الأطوال بالبوصات إلى 1/32 in كسورًا في النص وPDF.</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2</source>
        <translation>يجب أن يكون --%1 عددًا عشريًا %2</translation>
    </message>
    <message>
        <source>of %1 or more</source>
        <translation>قيمته %1 أو أكثر</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>فوق %1 وحتى %2</translation>
    </message>
    <message>
        <source>--%1 must be a decimal number %2%3</source>
        <translation>يجب أن يكون --%1 عددًا عشريًا %2%3</translation>
    </message>
    <message>
        <source>or a fraction </source>
        <translation>أو كسرًا </translation>
    </message>
    <message>
        <source>above 0 and at most 3600</source>
        <translation>فوق 0 وحتى 3600</translation>
    </message>
    <message>
        <source>from 1 to 30</source>
        <translation>من 1 إلى 30</translation>
    </message>
    <message>
        <source>from -90 to 90</source>
        <translation>من -90 إلى 90</translation>
    </message>
    <message>
        <source>from -500 to 9000</source>
        <translation>من -500 إلى 9000</translation>
    </message>
    <message>
        <source>--g and --latitude cannot be used together</source>
        <translation>لا يُستعمل --g و--latitude معًا</translation>
    </message>
    <message>
        <source>--altitude needs --latitude</source>
        <translation>يحتاج --altitude إلى --latitude</translation>
    </message>
    <message>
        <source>from 0 to below 90</source>
        <translation>من 0 إلى ما دون 90</translation>
    </message>
    <message>
        <source>from 0.1 to 90</source>
        <translation>من 0.1 إلى 90</translation>
    </message>
    <message>
        <source>--spacing %1 %2 is not more than the bob&apos;s diameter, %3: neighbouring balls would touch</source>
        <translation>‏--spacing %1 %2 لا يزيد على قطر الثقل %3: ستتلامس الكرات المتجاورة</translation>
    </message>
    <message>
        <source>pendulum %1 (%2 swings)</source>
        <translation>البندول %1 (%2 تأرجحة)</translation>
    </message>
    <message>
        <source>--eye %1 is too long for %2: its tie point would be above the beam</source>
        <translation>‏--eye %1 أطول مما يناسب %2: ستقع نقطة ربطه فوق العارضة</translation>
    </message>
    <message>
        <source>--bob-diameter %1 does not fit %2; every pendulum takes a bob below %3 %4</source>
        <translation>‏--bob-diameter %1 لا يناسب %2؛ يقبل كل بندول ثقلًا دون %3 %4</translation>
    </message>
    <message>
        <source>beam (pivot line)</source>
        <translation>العارضة (خط التعليق)</translation>
    </message>
    <message>
        <source>tie point</source>
        <translation>نقطة الربط</translation>
    </message>
    <message>
        <source>ball centre</source>
        <translation>مركز الكرة</translation>
    </message>
    <message>
        <source>mm: if this ruler is not 100 mm long, print at 100 % (&quot;actual size&quot;), not fitted to the page</source>
        <translation>مم: إن لم تكن هذه المسطرة 100 مم فاطبع بنسبة 100 % («الحجم الفعلي») دون ملاءمة الصفحة</translation>
    </message>
    <message>
        <source>Beam template %1 of %2, full size: %3 to %4 %5 from the beam&apos;s left end</source>
        <translation>قالب العارضة %1 من %2، بالحجم الكامل: من %3 إلى %4 %5 من الطرف الأيسر للعارضة</translation>
    </message>
    <message>
        <source>%1, and prick each hole&apos;s centre through the paper. Holes are named by their pendulum, 1 the longest%2.</source>
        <translation>%1، ثم اثقب مركز كل ثقب عبر الورق. وتُسمّى الثقوب بأرقام بندولاتها، 1 أطولها%2.</translation>
    </message>
    <message>
        <source>Tape the pages end to end with their marks laid over each other, lay them along the beam with its left end at 0</source>
        <translation>ألصق الصفحات طرفًا بطرف وعلاماتها متطابقة، وضعها على طول العارضة وطرفها الأيسر عند 0</translation>
    </message>
    <message>
        <source>Lay the page along the beam with its left end at 0</source>
        <translation>ضع الصفحة على طول العارضة وطرفها الأيسر عند 0</translation>
    </message>
    <message>
        <source>, and a for the left string of its V, b for the right</source>
        <translation>، وa للخيط الأيسر من V، وb للأيمن</translation>
    </message>
    <message>
        <source>beam end</source>
        <translation>طرف العارضة</translation>
    </message>
    <message>
        <source>trim here to join page %1</source>
        <translation>قُصّ هنا لوصل الصفحة %1</translation>
    </message>
    <message>
        <source>page %1 joins here</source>
        <translation>تتصل الصفحة %1 هنا</translation>
    </message>
    <message>
        <source>Pendulum wave build sheet</source>
        <translation>ورقة بناء موجة البندولات</translation>
    </message>
    <message>
        <source>could not start the PDF</source>
        <translation>تعذّر بدء ملف PDF</translation>
    </message>
    <message>
        <source>no font to print with: install fonts-dejavu-core</source>
        <translation>لا خط للطباعة: ثبّت fonts-dejavu-core</translation>
    </message>
    <message>
        <source>To tune: let each pendulum go from %1. Film the row from below for a minute and measure it with veltaro-measure and the options below; or, with a stopwatch whose timing may be off by %2 s, time %3, write index,swings,seconds a line into FILE, and the change to make is then given by:</source>
        <translation>للضبط: أفلت كل بندول من %1. صوّر الصف من الأسفل دقيقة وقِسه بـ veltaro-measure مع الخيارات أدناه؛ أو بساعة إيقاف قد يخطئ توقيتها %2 ث، وقّت %3 واكتب index,swings,seconds سطرًا سطرًا في FILE، فيعطيك التغيير اللازم:</translation>
    </message>
    <message>
        <source>%1 deg, the angle the sheet is made for</source>
        <translation>%1 deg، الزاوية التي أُعدّت لها الورقة</translation>
    </message>
    <message>
        <source>a small angle</source>
        <translation>زاوية صغيرة</translation>
    </message>
    <message>
        <source>veltaro-lengths %1 --tune FILE</source>
        <translation>veltaro-lengths %1 --tune FILE</translation>
    </message>
    <message>
        <source>could not finish the PDF</source>
        <translation>تعذّر إكمال ملف PDF</translation>
    </message>
    <message>
        <source>the index</source>
        <translation>الرقم</translation>
    </message>
    <message numerus="yes">
        <source>pendulum %1 (%n swing(s) in %2 s) would be %3 long; every pendulum must be from 10 mm to 100 m</source>
        <translation>
            <numerusform>البندول %1 (%Ln تأرجحة في %2 ث) سيكون طوله %3؛ ويجب أن يكون طول كل بندول من 10 مم إلى 100 م</numerusform>
            <numerusform>البندول %1 (تأرجحة واحدة في %2 ث) سيكون طوله %3؛ ويجب أن يكون طول كل بندول من 10 مم إلى 100 م</numerusform>
            <numerusform>البندول %1 (%Ln تأرجحتان في %2 ث) سيكون طوله %3؛ ويجب أن يكون طول كل بندول من 10 مم إلى 100 م</numerusform>
            <numerusform>البندول %1 (%Ln تأرجحات في %2 ث) سيكون طوله %3؛ ويجب أن يكون طول كل بندول من 10 مم إلى 100 م</numerusform>
            <numerusform>البندول %1 (%Ln تأرجحةً في %2 ث) سيكون طوله %3؛ ويجب أن يكون طول كل بندول من 10 مم إلى 100 م</numerusform>
            <numerusform>البندول %1 (%Ln تأرجحة في %2 ث) سيكون طوله %3؛ ويجب أن يكون طول كل بندول من 10 مم إلى 100 م</numerusform>
        </translation>
    </message>
    <message>
        <source>within %1</source>
        <translation>ضمن %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>فوق %1</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>العروة</translation>
    </message>
    <message>
        <source>bob</source>
        <translation>الثقل</translation>
    </message>
    <message>
        <source>-o %1 would replace the timings of --tune</source>
        <translation>سيحل -o %1 محل توقيتات --tune</translation>
    </message>
</context>
<context>
    <name>MeasureText</name>
    <message>
        <source>%1: %2 frames in %3 s, the longest at %4 of the picture
</source>
        <translation>%1: %2 إطارًا في %3 ث، وأطولها في %4 من الصورة
</translation>
    </message>
    <message>
        <source>swing (deg)</source>
        <translation>التأرجح (deg)</translation>
    </message>
    <message>
        <source>each string</source>
        <translation>كل خيط</translation>
    </message>
    <message>
        <source>drift a cycle (deg)</source>
        <translation>الانزياح في الدورة (deg)</translation>
    </message>
    <message>
        <source>change: to the length, pivot line to ball centre, for the period brought to a release of %1 deg; leave it: within the tolerance, the change that moves a pendulum by %2 deg a cycle; drift: + ahead (too fast), - behind; ± one standard deviation
</source>
        <translation>التغيير: في الطول، من خط التعليق إلى مركز الكرة، للدور مُعادًا إلى إفلات من %1 deg؛ اتركه: ضمن التفاوت، أي التغيير الذي يزيح البندول %2 deg في الدورة؛ الانزياح: + متقدم (أسرع مما ينبغي)، - متأخر؛ ± انحراف معياري واحد
</translation>
    </message>
    <message>
        <source>could not draw the overlay</source>
        <translation>تعذّر رسم الطبقة</translation>
    </message>
    <message>
        <source>the left</source>
        <translation>اليسار</translation>
    </message>
    <message>
        <source>the right</source>
        <translation>اليمين</translation>
    </message>
    <message>
        <source>the top</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>the bottom</source>
        <translation>الأسفل</translation>
    </message>
    <message>
        <source> holds no frames</source>
        <translation> لا يحوي إطارات</translation>
    </message>
    <message>
        <source>: see --overlay</source>
        <translation>: راجع --overlay</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>نفدت الذاكرة</translation>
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
        <translation>يقيس موجة بندولات حقيقية من مقطع مصوَّر لها، من الأسفل (الهاتف على الأرض تحت الصف متجهًا
إلى الأعلى) أو من الأعلى، والصف كله في الصورة، لمدة دقيقة: دور كل بندول وتأرجحه، والتغيير
في طوله الذي يعيده إلى الورقة التي يطبعها veltaro-lengths للخيارات نفسها.

الدور      زمن التأرجحة ذهابًا وإيابًا، مع انحرافه المعياري
التأرجح    زاوية التأرجح على كل جانب، في بداية المقطع ونهايته
التغيير    في الطول، من خط التعليق إلى مركز الكرة، للدور مُعادًا إلى --release الورقة
           بقانون التأرجحات الواسعة؛ «اتركه» ضمن التفاوت
الانزياح   درجات تأرجحه في الدورة مقارنةً بالصف الآن، + متقدم، - متأخر

مقياس الصورة مأخوذ من تباعد الأثقال (--spacing، أو تباعد الورقة).</translation>
    </message>
    <message>
        <source>text (an aligned table), csv or json (default text).</source>
        <translation>text (جدول مصفوف) أو csv أو json (الافتراضي text).</translation>
    </message>
    <message>
        <source>Write to FILE (- for standard output, the default); it is replaced only once the whole result is made.</source>
        <translation>اكتب إلى FILE (و- للخرج القياسي، وهو الافتراضي)؛ ولا يُستبدل إلا بعد اكتمال النتيجة كلها.</translation>
    </message>
    <message>
        <source>Draw what was tracked over the clip&apos;s first frame into FILE.png: each bob&apos;s swing and its number, to check that the right bobs were found in the right order. Written also when fewer bobs are found than --count.</source>
        <translation>ارسم ما تُتبّع فوق أول إطار من المقطع في FILE.png: تأرجح كل ثقل ورقمه، للتحقق من العثور على الأثقال الصحيحة بالترتيب الصحيح. ويُكتب أيضًا إذا وُجدت أثقال أقل من --count.</translation>
    </message>
    <message>
        <source>The clip: MP4, MOV, MKV or WebM, as a phone films.</source>
        <translation>المقطع: MP4 أو MOV أو MKV أو WebM، كما يصوّر الهاتف.</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>يحتاج -o إلى اسم ملف</translation>
    </message>
    <message>
        <source>--overlay needs a file name</source>
        <translation>يحتاج --overlay إلى اسم ملف</translation>
    </message>
    <message>
        <source>no clip given: veltaro-measure [options] VIDEO</source>
        <translation>لم يُعطَ مقطع: veltaro-measure [خيارات] VIDEO</translation>
    </message>
    <message>
        <source>one clip at a time, not &apos;%1&apos; as well</source>
        <translation>مقطع واحد في كل مرة، لا «%1» أيضًا</translation>
    </message>
    <message>
        <source>the clip&apos;s name is empty</source>
        <translation>اسم المقطع فارغ</translation>
    </message>
    <message>
        <source>%1 %2 would replace the clip</source>
        <translation>سيحل %1 %2 محل المقطع</translation>
    </message>
    <message>
        <source>-o and --overlay name the same file</source>
        <translation>يسمّي -o و--overlay الملف نفسه</translation>
    </message>
    <message>
        <source>lower the bob %1</source>
        <translation>أنزل الثقل %1</translation>
    </message>
    <message>
        <source>raise the bob %1</source>
        <translation>ارفع الثقل %1</translation>
    </message>
    <message>
        <source>leave it</source>
        <translation>اتركه</translation>
    </message>
    <message>
        <source>longer by %1</source>
        <translation>أطول بمقدار %1</translation>
    </message>
    <message>
        <source>shorter by %1</source>
        <translation>أقصر بمقدار %1</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>كما هو</translation>
    </message>
    <message>
        <source>%1: see %2</source>
        <translation>%1: راجع %2</translation>
    </message>
    <message>
        <source>one pendulum has no spacing to scale the picture by: its swing is taken as small</source>
        <translation>ليس لبندول واحد تباعد يُقاس به مقياس الصورة: يُعدّ تأرجحه صغيرًا</translation>
    </message>
    <message>
        <source>pendulum %1 was hidden for %2 s of the clip; it is measured from the rest</source>
        <translation>كان البندول %1 محجوبًا %2 ث من المقطع؛ ويُقاس من الباقي</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 إلى %2</translation>
    </message>
    <message>
        <source>index</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>period (s)</source>
        <translation>الدور (ث)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>التغيير</translation>
    </message>
    <message>
        <source>%1: reading, %2 s of %3 s</source>
        <translation>%1: تجري القراءة، %2 ث من %3 ث</translation>
    </message>
    <message>
        <source>%1: reading, %2 s</source>
        <translation>%1: تجري القراءة، %2 ث</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too narrow to hold a row</source>
        <translation>يحوي %1 إطارات بحجم %2 x %3 بكسل، أضيق من أن تتسع لصف</translation>
    </message>
    <message>
        <source>the frames of %1 carry times that go backwards or stand still, so its swings cannot be timed</source>
        <translation>تحمل إطارات %1 أوقاتًا ترجع إلى الوراء أو لا تتقدم، فلا يمكن توقيت تأرجحاته</translation>
    </message>
    <message>
        <source>%1 is a stream with no end in sight: it is measured over its first %2 s</source>
        <translation>%1 تدفق لا نهاية له في الأفق: يُقاس على أول %2 ث منه</translation>
    </message>
    <message>
        <source>%1 holds no more video in the %2 MB after its last frame: it is measured to there</source>
        <translation>لا يحوي %1 فيديو آخر في الـ %2 MB بعد آخر إطار له: يُقاس حتى هناك</translation>
    </message>
    <message>
        <source>%1 holds frames of %2 x %3 pixels, too large to measure in bounded memory: scale it down first, as ffmpeg -vf scale=1920:-2 does</source>
        <translation>يحوي %1 إطارات بحجم %2 x %3 بكسل، أكبر من أن تُقاس ضمن ذاكرة محدودة: صغّره أولًا كما يفعل ffmpeg -vf scale=1920:-2</translation>
    </message>
    <message>
        <source>%1 cannot be read past %2 s (%3): it is measured to there</source>
        <translation>لا يمكن قراءة %1 بعد %2 ث (%3): يُقاس حتى هناك</translation>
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
    <name>RenderText</name>
    <message>
        <source>cannot start a thread: </source>
        <translation>تعذّر بدء خيط تنفيذ: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>cannot write the picture: it could not be encoded</source>
        <translation>تعذّرت كتابة الصورة: لم يمكن ترميزها</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>تعذّرت الكتابة إلى الخرج القياسي</translation>
    </message>
    <message>
        <source>cannot write %1: the picture could not be encoded</source>
        <translation>تعذّرت كتابة %1: لم يمكن ترميز الصورة</translation>
    </message>
    <message>
        <source>-o - writes a PNG: give -o FILE, or send it to a pipe</source>
        <translation>يكتب -o - ملف PNG: أعطِ -o FILE، أو أرسله إلى أنبوب</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>الخرج القياسي</translation>
    </message>
    <message>
        <source>--error must be I:MM, a pendulum from 1 to %1 and millimetres from -50 to 50, such as 3:-1.5, not &apos;%2&apos;</source>
        <translation>يجب أن يكون --error بالصيغة I:MM، بندولًا من 1 إلى %1 وملّيمترات من -50 إلى 50، مثل 3:-1.5، لا «%2»</translation>
    </message>
    <message>
        <source>--error gives pendulum %1 more than once</source>
        <translation>يعطي --error البندول %1 أكثر من مرة</translation>
    </message>
    <message>
        <source>--swing must be degrees from 1 to 60, such as 12, not &apos;%1&apos;</source>
        <translation>يجب أن يكون --swing بالدرجات من 1 إلى 60، مثل 12، لا «%1»</translation>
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
        <translation>يصيّر تشغيلًا لموجة البندولات، إطارًا إطارًا كما ترسمه النافذة، إلى فيديو أو ملفات صور
بمعدل 50 إطارًا في الثانية (انظر --fps). امتداد -o يختار الصيغة:

.mkv   H.264 على RGB، بلا فقد: كل بكسل مطابق لإطار النافذة
.mp4   H.264 (yuv420p)، للشرائح والمتصفحات
.webm  VP9
.gif   GIF متحرك بألوان الرسم الدقيقة
.png   الإطار عند --from؛ أو، مع رقم في الاسم (frame-%05d.png)، صورة لكل
       إطار مرقّمة بترتيبه</translation>
    </message>
    <message>
        <source>Pendulums, 1 to 20 (default 15).</source>
        <translation>البندولات، من 1 إلى 20 (الافتراضي 15).</translation>
    </message>
    <message>
        <source>Swings per minute of the longest, 1 to 60 (default 51).</source>
        <translation>تأرجحات الأطول في الدقيقة، من 1 إلى 60 (الافتراضي 51).</translation>
    </message>
    <message>
        <source>0.01 s of model time a frame, as the window&apos;s half speed (24 000 frames); otherwise 0.02 s (12 000 frames).</source>
        <translation>0.01 ث من زمن النموذج لكل إطار، كنصف سرعة النافذة (24 000 إطار)؛ وإلا 0.02 ث (12 000 إطار).</translation>
    </message>
    <message>
        <source>First frame&apos;s model time in seconds, on the frame grid (default 0), or a moment of interest: &quot;in line&quot;, &quot;two rows&quot;, &quot;three groups&quot; or &quot;four groups&quot;, the first of them.</source>
        <translation>زمن النموذج لأول إطار بالثواني، على شبكة الإطارات (الافتراضي 0)، أو لحظة مميزة: &quot;in line&quot; أو &quot;two rows&quot; أو &quot;three groups&quot; أو &quot;four groups&quot;، أولاها.</translation>
    </message>
    <message>
        <source>Last frame&apos;s model time in seconds, included (default the run&apos;s last frame, 239.98; 239.99 at half speed), or a moment&apos;s name: the first such moment after --from.</source>
        <translation>زمن النموذج لآخر إطار بالثواني، مشمولًا (الافتراضي آخر إطار، 239.98؛ و239.99 بنصف السرعة)، أو اسم لحظة: أول لحظة كهذه بعد --from.</translation>
    </message>
    <message>
        <source>Device pixels per pixel, 1 to 4, as on a high-density screen (473K x 315K; default 1).</source>
        <translation>بكسلات الجهاز لكل بكسل، من 1 إلى 4، كما في شاشة عالية الكثافة (473K x 315K؛ الافتراضي 1).</translation>
    </message>
    <message>
        <source>The file to write; its extension picks the format.</source>
        <translation>الملف المراد كتابته؛ ويختار امتداده الصيغة.</translation>
    </message>
    <message>
        <source>Frames per second of video, 1 to 60 (default 50; 25 for a GIF, at most 50). Each frame is the speed over N of model time, and --from and --to lie on that grid.</source>
        <translation>إطارات الفيديو في الثانية، من 1 إلى 60 (الافتراضي 50؛ و25 لـ GIF، بحد أقصى 50). كل إطار يساوي السرعة مقسومة على N من زمن النموذج، ويقع --from و--to على تلك الشبكة.</translation>
    </message>
    <message>
        <source>end (end on, as the window shows it), top (from above the beam, where the waves read at a glance) or both side by side (default end).</source>
        <translation>end (من الطرف، كما تعرضه النافذة) أو top (من فوق العارضة، حيث تُقرأ الموجات بنظرة) أو both جنبًا إلى جنب (الافتراضي end).</translation>
    </message>
    <message>
        <source>time (the window&apos;s label), seconds (the label with its unit, &quot;30.7 s&quot;) or none (default time).</source>
        <translation>time (تسمية النافذة) أو seconds (التسمية مع وحدتها، &quot;30.7 s&quot;) أو none (الافتراضي time).</translation>
    </message>
    <message>
        <source>The frame&apos;s size in pixels, WIDTHxHEIGHT from 16x16 to 3840x2160 (even for .mp4 and .webm), such as 1920x1080: the drawing at that size, crisp, as large as its aspect allows and centred. Not with --scale.</source>
        <translation>حجم الإطار بالبكسل، WIDTHxHEIGHT من 16x16 إلى 3840x2160 (زوجي لـ .mp4 و.webm)، مثل 1920x1080: الرسم بذلك الحجم، حادًّا، بأكبر ما تسمح نسبته، وفي الوسط. لا مع --scale.</translation>
    </message>
    <message>
        <source>A line of text across the top of every frame, in the label&apos;s colour.</source>
        <translation>سطر نص أعلى كل إطار، بلون التسمية.</translation>
    </message>
    <message>
        <source>draft (fast), good or best (smaller files for the same quality, slower) for .mp4 and .webm (default good).</source>
        <translation>draft (سريع) أو good أو best (ملفات أصغر بالجودة نفسها، أبطأ) لـ .mp4 و.webm (الافتراضي good).</translation>
    </message>
    <message>
        <source>The swing keeps its starting amplitude instead of dying away, so that one whole cycle (--to 59.98) loops seamlessly.</source>
        <translation>يحتفظ التأرجح بسعته الأولى بدل أن يخمد، فتتكرر دورة كاملة (--to 59.98) بلا انقطاع.</translation>
    </message>
    <message>
        <source>The angle the bobs start from, either side of the vertical, 1 to 60 degrees (default 30, as in the window).</source>
        <translation>الزاوية التي تبدأ منها الأثقال على جانبي الرأسي، من 1 إلى 60 درجة (الافتراضي 30، كما في النافذة).</translation>
    </message>
    <message>
        <source>A sound track: each pendulum chimes as its bob passes the middle, pitched by its place in the row and as loud as its swing (AAC in .mp4, Opus in .webm, FLAC in .mkv).</source>
        <translation>مسار صوتي: يرنّ كل بندول حين يمر ثقله بالمنتصف، بنغمة بحسب موضعه في الصف وبعلوّ يوافق تأرجحه (AAC في .mp4، وOpus في .webm، وFLAC في .mkv).</translation>
    </message>
    <message>
        <source>Draws the row as a build whose pendulum I (1 the longest) is MM millimetres longer than designed (negative: shorter), -50 to 50; once for each such pendulum. To test a measurement, or to show a class what a millimetre does.</source>
        <translation>يرسم الصف كبناء بندولُه I (1 أطولها) أطول مما صُمّم بـ MM ملّيمترًا (السالب: أقصر)، من -50 إلى 50؛ مرة لكل بندول كهذا. لاختبار قياس، أو لتُري الطلاب ما يفعله ملّيمتر واحد.</translation>
    </message>
    <message>
        <source>The most memory the render may take, such as 800M or 4G (powers of 1024); by default half of what the machine, or the control group it runs in, has free when it starts. More lets more parts be encoded side by side.</source>
        <translation>أقصى ذاكرة قد يأخذها التصيير، مثل 800M أو 4G (قوى 1024)؛ والافتراضي نصف ما يتاح للجهاز، أو لمجموعة التحكم التي يعمل فيها، عند البدء. والمزيد يتيح ترميز أجزاء أكثر جنبًا إلى جنب.</translation>
    </message>
    <message>
        <source>No progress line.</source>
        <translation>بلا سطر تقدّم.</translation>
    </message>
    <message>
        <source>--memory must be a size such as 800M or 4G, not &apos;%1&apos;</source>
        <translation>يجب أن يكون --memory حجمًا مثل 800M أو 4G، لا «%1»</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, from 16x16 to 3840x2160</source>
        <translation>يجب أن يكون --size بالصيغة WIDTHxHEIGHT، من 16x16 إلى 3840x2160</translation>
    </message>
    <message>
        <source>--size and --scale cannot both be given</source>
        <translation>لا يُعطى --size و--scale معًا</translation>
    </message>
    <message>
        <source>--title must not be empty</source>
        <translation>يجب ألا يكون --title فارغًا</translation>
    </message>
    <message>
        <source>a multiple of %1 s from 0 to %2</source>
        <translation>مضاعفًا لـ %1 ث من 0 إلى %2</translation>
    </message>
    <message>
        <source>a multiple of 1/%1 s from 0 to below 240</source>
        <translation>مضاعفًا لـ 1/%1 ث من 0 إلى ما دون 240</translation>
    </message>
    <message>
        <source>, or a moment: in line, two rows, three groups or four groups (--to: the first after --from)</source>
        <translation>، أو لحظة: in line أو two rows أو three groups أو four groups (--to: أولاها بعد --from)</translation>
    </message>
    <message>
        <source>--from must be a model time on the frame grid: </source>
        <translation>يجب أن يكون --from زمن نموذج على شبكة الإطارات: </translation>
    </message>
    <message>
        <source>--to must be a model time on the frame grid: </source>
        <translation>يجب أن يكون --to زمن نموذج على شبكة الإطارات: </translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>‏--from %1 بعد --to %2</translation>
    </message>
    <message>
        <source>-o FILE is required</source>
        <translation>‏-o FILE مطلوب</translation>
    </message>
    <message>
        <source>standard output takes one .png frame, the one at --from; a video or a sequence needs -o FILE</source>
        <translation>يأخذ الخرج القياسي إطار .png واحدًا، الذي عند --from؛ ويحتاج الفيديو أو التسلسل إلى -o FILE</translation>
    </message>
    <message>
        <source>-o %1: the name must end in .mkv, .mp4, .webm, .gif or .png</source>
        <translation>‏-o %1: يجب أن ينتهي الاسم بـ .mkv أو .mp4 أو .webm أو .gif أو .png</translation>
    </message>
    <message>
        <source>a single .png holds the frame at --from; put a number field in its name (frame-%05d.png) for a range</source>
        <translation>يحوي ملف .png واحد الإطار عند --from؛ ضع حقل رقم في اسمه (frame-%05d.png) لمدى من الإطارات</translation>
    </message>
    <message>
        <source>--sound is for .mp4, .webm and .mkv: a .%1 has no sound</source>
        <translation>‏--sound خاص بـ .mp4 و.webm و.mkv: لا صوت في .%1</translation>
    </message>
    <message>
        <source>--quality is for .mp4 and .webm: a .%1 is made one way only</source>
        <translation>‏--quality خاص بـ .mp4 و.webm: يُصنع .%1 بطريقة واحدة فقط</translation>
    </message>
    <message>
        <source>--fps %1: a .gif shows at most %2 frames a second</source>
        <translation>‏--fps %1: يعرض .gif بحد أقصى %2 إطارًا في الثانية</translation>
    </message>
    <message>
        <source>--size %1: .mp4 and .webm need an even width and height</source>
        <translation>‏--size %1: يحتاج .mp4 و.webm إلى عرض وارتفاع زوجيين</translation>
    </message>
    <message>
        <source>--memory %1 is too little for %2, which needs at least %3</source>
        <translation>‏--memory %1 أقل مما يلزم لـ %2، الذي يحتاج إلى %3 على الأقل</translation>
    </message>
    <message>
        <source>%1 of memory (half of what is free now, or a quarter of ulimit -v) is too little for %2, which needs at least %3: free some, or give --memory %3</source>
        <translation>%1 من الذاكرة (نصف المتاح الآن، أو ربع ulimit -v) أقل مما يلزم لـ %2، الذي يحتاج إلى %3 على الأقل: حرّر بعضها، أو أعطِ --memory %3</translation>
    </message>
    <message>
        <source>%1 of %2 frames, %3%, %4 s</source>
        <translation>%1 من %2 إطارًا، %3٪، %4 ث</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>، يتبقى %1 ث</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>أُوقف قبل اكتماله</translation>
    </message>
    <message>
        <source>wrote %1: %2, %3, %4 s, %5x real time</source>
        <translation>كُتب %1: %2، %3، %4 ث، %5 ضعف الزمن الحقيقي</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%Ln إطار</numerusform>
            <numerusform>%Ln إطار</numerusform>
            <numerusform>%Ln إطاران</numerusform>
            <numerusform>%Ln إطارات</numerusform>
            <numerusform>%Ln إطارًا</numerusform>
            <numerusform>%Ln إطار</numerusform>
        </translation>
    </message>
    <message>
        <source>-o %1: a name may hold one number field, %d or %05d, and only in a .png name; %% stands for a % of its own</source>
        <translation>‏-o %1: قد يحوي الاسم حقل رقم واحدًا، %d أو %05d، وفي اسم .png فقط؛ و%% تعني علامة % نفسها</translation>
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
        <translation>على خط واحد</translation>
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
    <message>
        <source>Already at full speed</source>
        <translation>السرعة كاملة بالفعل</translation>
    </message>
    <message>
        <source>Already at an eighth of the speed</source>
        <translation>السرعة عند الثُّمن بالفعل</translation>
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
