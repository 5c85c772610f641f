<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Translate this to &quot;RTL&quot; in a language written from right to left (Arabic, Hebrew), to &quot;LTR&quot; in every other.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TfQuindle</name>
    <message>
        <source>Quindle Trainer</source>
        <extracomment>The window title: the program&apos;s name and what it is, a program to practise with (not a person).</extracomment>
        <translation>Quindle – تمرین درصد</translation>
    </message>
    <message>
        <source>Basic arithmetic operations with percentages.</source>
        <extracomment>The bold heading at the top of the window, one line of 418 pixels.</extracomment>
        <translation>محاسبه‌های پایه با درصد.</translation>
    </message>
    <message>
        <source>Heading</source>
        <extracomment>Read by screen readers: names the heading at the top of the window.</extracomment>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>Test title</source>
        <extracomment>Read by screen readers: names the label that shows the chosen test&apos;s title.</extracomment>
        <translation>نام تمرین</translation>
    </message>
    <message>
        <source>Test description</source>
        <translation>شرح تمرین</translation>
    </message>
    <message>
        <source>What the test asks for, with an example</source>
        <translation>آنچه تمرین می‌خواهد، همراه با یک مثال</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>شماره سؤال</translation>
    </message>
    <message>
        <source>Exercise</source>
        <extracomment>Read by screen readers: names the field that shows the exercise to work out.</extracomment>
        <translation>مسئله</translation>
    </message>
    <message>
        <source>The exercise to work out</source>
        <translation>مسئله‌ای که باید حل کنید</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>پاسخ شما</translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>Caption of the button that checks the typed answer and shows the verdict: it means &quot;check my answer&quot;, not &quot;solve it for me&quot;. It must fit in 61 pixels of text (a 75-pixel button).</extracomment>
        <translation>بررسی</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>Read by screen readers: names the field that shows whether the answer is right, or the score of the series.</extracomment>
        <translation>نتیجه</translation>
    </message>
    <message>
        <source>Verdict on the answer, or the score of the series</source>
        <translation>نتیجه پاسخ، یا امتیاز این دور</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <extracomment>Caption of the button that scores the series and starts a new one; it must fit in 86 pixels of text (a 100-pixel button).</extracomment>
        <translation>ارزیابی</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Menu title: the menu that picks one of the three tests. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>تمرین</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Menu title: the menu that limits the numbers and percentages. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title: the menu with the About item. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <extracomment>Test menu item; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>محاسبه درصد</translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <extracomment>Test menu item for increasing and decreasing a number by a percentage; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>افزایش و کاهش درصدی</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <extracomment>Test menu item for converting percentages into fractions and back; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>تبدیل درصد و کسر</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Test menu item that closes the trainer.</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Limit numbers to 100</source>
        <extracomment>Settings menu item, checked or not: numbers up to and including 100.</extracomment>
        <translation>عددها حداکثر 100</translation>
    </message>
    <message>
        <source>Limit percentages to 100</source>
        <extracomment>Settings menu item, checked or not: percentages up to and including 100.</extracomment>
        <translation>درصدها حداکثر 100%</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu item that opens the box about the trainer, its version and what it does.</extracomment>
        <translation>درباره</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Name:</source>
        <extracomment>A worksheet&apos;s line where the pupil writes their name.</extracomment>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Class:</source>
        <extracomment>A worksheet&apos;s line for the pupil&apos;s class (form, grade) at school.</extracomment>
        <translation>کلاس:</translation>
    </message>
    <message>
        <source>Date:</source>
        <extracomment>A worksheet&apos;s line for the date.</extracomment>
        <translation>تاریخ:</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>مسئله‌ها</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>The heading of the worksheet&apos;s answers with their worked steps, for the teacher.</extracomment>
        <translation>کلید پاسخ‌ها</translation>
    </message>
    <message>
        <source>Seed %1 · %2 · numbers up to %3, percentages up to %4 · Quindle %5</source>
        <extracomment>Every page&apos;s footer. %1 is the seed that brings the sheet back, %2 the test&apos;s title, %3 and %4 the numbers and percentages limits, %5 the version.</extracomment>
        <translation>کد %1 · %2 · عددها تا %3، درصدها تا %4% · Quindle %5</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <extracomment>%1 is the page&apos;s number, %2 the number of pages of the sheet.</extracomment>
        <translation>صفحه %1 از %2</translation>
    </message>
    <message>
        <source>Quindle Worksheets</source>
        <extracomment>The worksheet dialog&apos;s window title and the name of its desktop entry.</extracomment>
        <translation>برگه‌های تمرین Quindle</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>تم&amp;رین:</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <extracomment>How many exercises the sheet has.</extracomment>
        <translation>تعداد &amp;مسئله‌ها:</translation>
    </message>
    <message>
        <source>&amp;Numbers up to:</source>
        <translation>&amp;عددها تا:</translation>
    </message>
    <message>
        <source>&amp;Percentages up to:</source>
        <translation>&amp;درصدها تا:</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>عنوا&amp;ن:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size, 8.5 by 11 inches.</extracomment>
        <translation>Letter (آمریکایی)</translation>
    </message>
    <message>
        <source>&amp;Answer key with worked steps</source>
        <translation>کلید &amp;پاسخ‌ها با راه‌حل</translation>
    </message>
    <message>
        <source>Preview of the first page</source>
        <extracomment>What a screen reader calls the picture of the sheet in the dialog.</extracomment>
        <translation>پیش‌نمایش صفحه نخست</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>ذخیره برگه تمرین</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep (*.pdf) as it is.</extracomment>
        <translation>سند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <extracomment>A file type in the save dialog; keep (*.html) as it is.</extracomment>
        <translation>صفحه وب (*.html)</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>worked step</comment>
        <extracomment>A percentage written on its own, as in &quot;5% = 5/100&quot;; %1 is the number.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>(both divided by %1)</source>
        <extracomment>After reducing a fraction such as 5/100 to 1/20; %1 is the divisor (5).</extracomment>
        <translation>(تقسیم صورت و مخرج بر %1)</translation>
    </message>
    <message>
        <source>(both multiplied by %1)</source>
        <extracomment>After expanding a fraction such as 1/20 to 5/100; %1 is the factor (5).</extracomment>
        <translation>(ضرب صورت و مخرج در %1)</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>The multiplication sign as the language&apos;s school books write it.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>The division sign as the language&apos;s school books write it.</extracomment>
        <translation>÷</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number, as in &quot;5% of 60&quot;.</extracomment>
        <translation>%1% از %2</translation>
    </message>
    <message>
        <source>a tenth of %1</source>
        <extracomment>The mental route for 10%; %1 is the number.</extracomment>
        <translation>یک‌دهم %1</translation>
    </message>
    <message>
        <source>a quarter of %1</source>
        <extracomment>The mental route for 25%; %1 is the number.</extracomment>
        <translation>یک‌چهارم %1</translation>
    </message>
    <message>
        <source>half of %1</source>
        <extracomment>The mental route for 50%; %1 is the number.</extracomment>
        <translation>نصف %1</translation>
    </message>
    <message>
        <source>number classes</source>
        <extracomment>Only for a language that changes a word beside a number with the number, such as the Italian article in &quot;il 5%&quot; and &quot;l&apos;8%&quot;; leave it untranslated otherwise. The translation lists the language&apos;s classes of numbers as &quot;name=REGEX&quot; entries separated by &quot;;&quot;: a number belongs to the first class whose regular expression matches all of its digits (Italian: &quot;vowel=1|8|11|8[0-9]{1,3}|11[0-9]{3}&quot;). A sentence then picks its words by the class of a placeholder&apos;s number with &quot;{%1|vowel:l&apos;%1%|il %1%}&quot;: the alternative of the number&apos;s class, or the last one, which names no class.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <translation>افزایش و کاهش درصدی</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <translation>تبدیل درصد و کسر</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <translation>محاسبه درصد</translation>
    </message>
    <message>
        <source>Add/subtract a given percentage to/from a given number.</source>
        <translation>عددی را به اندازه درصد داده‌شده افزایش یا کاهش دهید.</translation>
    </message>
    <message>
        <source>Convert a percentage into a fraction or vice-versa. Reduce the fraction as much as possible.</source>
        <translation>درصد را به کسر تبدیل کنید یا برعکس. کسر را تا جای ممکن ساده کنید.</translation>
    </message>
    <message>
        <source>Calculate a given percentage of a given number.</source>
        <translation>درصد داده‌شده‌ای از عدد داده‌شده را حساب کنید.</translation>
    </message>
    <message>
        <source>Ex: Subtract 5% from 60; result = 57.</source>
        <extracomment>Word the example exactly as the subtraction exercise &quot;Subtract %1% from %2&quot; with 5 and 60, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>مثال: 60 را 5% کاهش دهید؛ پاسخ: 57.</translation>
    </message>
    <message>
        <source>Ex: Convert 5% to a fraction; result = 1/20.</source>
        <extracomment>Word the example exactly as the exercise &quot;Convert %1% into a fraction&quot; with 5, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>مثال: کسر برابر با 5% را بنویسید؛ پاسخ: 1/20.</translation>
    </message>
    <message>
        <source>Ex: Calculate 5% of 60; result = 3.</source>
        <extracomment>Word the example exactly as the exercise &quot;Calculate %1% of %2&quot; with 5 and 60, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>مثال: مقدار 5% از 60 را حساب کنید؛ پاسخ: 3.</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the exercise before a series starts, naming what follows: the question (the exercise) to answer. It grows to the right.</extracomment>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>The label above the exercise; %1 is the number of the question in the series. It grows to the right.</extracomment>
        <translation>سؤال %1</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Caption of the button that starts a series; it must fit in 61 pixels of text (a 75-pixel button). The same button then reads &quot;Next&quot;.</extracomment>
        <translation>شروع</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Caption of the button that shows the next question; it must fit in 61 pixels of text (a 75-pixel button).</extracomment>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Calculate %1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %1 percent of %2.</extracomment>
        <translation>مقدار %1% از %2 را حساب کنید</translation>
    </message>
    <message>
        <source>Add %1% to %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 increased by %1 percent. Word it so that it cannot be read as adding %1 to %2.</extracomment>
        <translation>%2 را %1% افزایش دهید</translation>
    </message>
    <message>
        <source>Subtract %1% from %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent. Word it so that it cannot be read as taking %1 from %2.</extracomment>
        <translation>%2 را %1% کاهش دهید</translation>
    </message>
    <message>
        <source>Convert %1% into a fraction</source>
        <extracomment>%1 is the percentage; the answer is a common fraction such as 1/20, never a decimal. Where the language&apos;s word for a fraction also names a decimal fraction (Russian &quot;дробь&quot;, Polish &quot;ułamek&quot;), name the common one (&quot;простой дробью&quot;, &quot;ułamek zwykły&quot;).</extracomment>
        <translation>کسر برابر با %1% را بنویسید</translation>
    </message>
    <message>
        <source>Convert %1 into a percentage</source>
        <extracomment>%1 is a fraction such as 1/20; the answer is a percentage such as 5%.</extracomment>
        <translation>کسر %1 را به صورت درصد بنویسید</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>پاسخ شما درست است!</translation>
    </message>
    <message>
        <source>False! Correct answer is: %1</source>
        <extracomment>%1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).</extracomment>
        <translation>نادرست! پاسخ درست: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How a percentage is written, %1 being its number: 25% in English, %25 in Turkish. Used for the answer a verdict shows; exercises write their own.</extracomment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Correct answers = %n / %1; Success = %2%</source>
        <extracomment>%n answers right out of %1 questions; %2 is the success percentage.</extracomment>
        <translation>
            <numerusform>پاسخ‌های درست: %n از %1؛ درصد موفقیت: %2%</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the answer here, then press %1</source>
        <extracomment>Read by screen readers for the empty answer field; %1 is the caption of the button that checks the answer (Solve), as the button shows it.</extracomment>
        <translation>پاسخ را اینجا بنویسید و سپس «%1» را بزنید</translation>
    </message>
    <message>
        <source>Shows the score of the series and starts a new one. Shortcut: %1</source>
        <extracomment>Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.</extracomment>
        <translation>امتیاز این دور را نشان می‌دهد و دور تازه‌ای را شروع می‌کند. میان‌بر: %1</translation>
    </message>
    <message>
        <source>About &quot;Quindle&quot;</source>
        <extracomment>Title of the box the Help menu&apos;s About item opens.</extracomment>
        <translation>درباره «Quindle»</translation>
    </message>
    <message>
        <source>Mathematics trainer: Generation of arithmetic exercises concerning percentages.</source>
        <translation>برنامه تمرین ریاضی: ساختن مسئله‌های حساب درصد.</translation>
    </message>
    <message>
        <source>Version %1, February 2019.</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>نسخه %1، فوریه 2019.</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <extracomment>The number that draws the sheet&apos;s exercises; the same seed gives the same sheet.</extracomment>
        <translation>&amp;کد:</translation>
    </message>
    <message>
        <source>Ne&amp;w seed</source>
        <translation>کد &amp;جدید</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>کا&amp;غذ:</translation>
    </message>
    <message>
        <source>worksheet</source>
        <extracomment>The name the save dialog proposes for a new sheet, before &quot;.pdf&quot;: a file name, so no &quot;/&quot; or &quot;:&quot;.</extracomment>
        <translation>برگه تمرین</translation>
    </message>
    <message>
        <source>Pre&amp;vious page</source>
        <extracomment>Shows the page before in the dialog&apos;s preview.</extracomment>
        <translation>صفحه &amp;قبل</translation>
    </message>
    <message>
        <source>Ne&amp;xt page</source>
        <extracomment>Shows the page after in the dialog&apos;s preview.</extracomment>
        <translation>صفحه &amp;بعد</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;ذخیره</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ب&amp;ستن</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the sheet just saved in the desktop&apos;s viewer.</extracomment>
        <translation>با&amp;ز کردن</translation>
    </message>
    <message>
        <source>Open the &amp;folder</source>
        <extracomment>Opens the folder the sheet was saved in.</extracomment>
        <translation>باز کردن پو&amp;شه</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the saved file&apos;s path.</extracomment>
        <translation>با نام %1 ذخیره شد</translation>
    </message>
    <message>
        <source>Enter a seed from 0 to 4294967295, or draw a new one.</source>
        <translation>کدی از 0 تا 4294967295 وارد کنید یا یک کد جدید بگیرید.</translation>
    </message>
    <message>
        <source>This test makes at most %1 different exercises.</source>
        <extracomment>%1 is how many different exercises the chosen test and limits make.</extracomment>
        <translation>این تمرین حداکثر %1 مسئله متفاوت می‌سازد.</translation>
    </message>
    <message>
        <source>The title can have at most %1 characters.</source>
        <extracomment>%1 is the most characters a title may have (200).</extracomment>
        <translation>عنوان حداکثر می‌تواند %1 نویسه داشته باشد.</translation>
    </message>
    <message>
        <source>The title must be one line, without tabs.</source>
        <translation>عنوان باید یک سطر و بدون تب باشد.</translation>
    </message>
    <message>
        <source>Choose a file name ending in .pdf or .html.</source>
        <translation>نام فایلی انتخاب کنید که با ‎.pdf یا ‎.html تمام شود.</translation>
    </message>
    <message>
        <source>The file needs a name before .pdf or .html.</source>
        <translation>فایل پیش از ‎.pdf یا ‎.html به یک نام نیاز دارد.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>%1 is the folder, as the system writes its path.</extracomment>
        <translation>پوشه %1 وجود ندارد.</translation>
    </message>
    <message>
        <source>The worksheet cannot be saved there. Choose another folder or name.</source>
        <translation>برگه تمرین را نمی‌توان آنجا ذخیره کرد. پوشه یا نام دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>برگه تمرین با نام %1 ذخیره نشد: %2</translation>
    </message>
    <message>
        <source>Mixed percentage exercises</source>
        <extracomment>A worksheet&apos;s title where it mixes exercises of several tests.</extracomment>
        <translation>مسئله‌های ترکیبی درصد</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The box on a worksheet&apos;s first page where the teacher writes the pupil&apos;s score, followed by a line and &quot;/ 20&quot;.</extracomment>
        <translation>نمره:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <extracomment>One of several versions of a worksheet, so that neighbours cannot copy. %1 is the version&apos;s number, %2 how many versions the class set has.</extracomment>
        <translation>نسخه %1 از %2</translation>
    </message>
    <message>
        <source>Version %1 of %2 · seed %3</source>
        <extracomment>A version&apos;s heading in the answer key. %1 is the version&apos;s number, %2 how many versions there are, %3 the seed that makes that version alone.</extracomment>
        <translation>نسخه %1 از %2 · کد %3</translation>
    </message>
    <message>
        <source>%1 · numbers up to %2, percentages up to %3</source>
        <extracomment>The footer of a pupil&apos;s pages. %1 is the test&apos;s title (or the mixed tests&apos; titles), %2 and %3 the numbers and percentages limits.</extracomment>
        <translation>%1 · عددها تا %2، درصدها تا %3%</translation>
    </message>
    <message>
        <source>Versions for the c&amp;lass:</source>
        <extracomment>How many versions of the sheet, each with its own exercises, so that neighbours in the class cannot copy.</extracomment>
        <translation>نسخه‌ها برا&amp;ی کلاس:</translation>
    </message>
    <message>
        <source>Roo&amp;m to work:</source>
        <extracomment>How much space the sheet leaves under each exercise for working it out.</extracomment>
        <translation>فضای &amp;حل کردن:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>کم</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>زیاد</translation>
    </message>
    <message>
        <source>Answer &amp;key in a file of its own</source>
        <extracomment>The answer key goes to a file of its own, so that the pupils&apos; copies hold none.</extracomment>
        <translation>کلید پاسخ‌ها در فایلی جد&amp;ا</translation>
    </message>
    <message>
        <source>Ke&amp;y&apos;s file name:</source>
        <extracomment>The name of the answer key&apos;s file, saved in the worksheet&apos;s folder.</extracomment>
        <translation>نام فای&amp;ل کلید پاسخ‌ها:</translation>
    </message>
    <message>
        <source>answer key</source>
        <extracomment>The name proposed for the answer key&apos;s own file, before &quot;.pdf&quot;: a file name, so no &quot;/&quot; or &quot;:&quot;.</extracomment>
        <translation>کلید پاسخ‌ها</translation>
    </message>
    <message>
        <source>Print t&amp;he sheets…</source>
        <extracomment>Opens the print dialog to print the sheets on one of the system&apos;s printers.</extracomment>
        <translation>&amp;چاپ برگه‌ها…</translation>
    </message>
    <message>
        <source>Saved as %1, the answer key as %2</source>
        <extracomment>%1 is the pupils&apos; file&apos;s path, %2 the answer key&apos;s.</extracomment>
        <translation>با نام %1 ذخیره شد، کلید پاسخ‌ها با نام %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>برگه تمرین با %1 چاپ نشد.</translation>
    </message>
    <message>
        <source>The answer key needs a file of its own, beside the worksheet.</source>
        <translation>کلید پاسخ‌ها باید در فایلی جدا، کنار برگه تمرین، ذخیره شود.</translation>
    </message>
</context>
</TS>
