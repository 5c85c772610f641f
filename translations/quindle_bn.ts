<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Translate this to &quot;RTL&quot; in a language written from right to left (Arabic, Hebrew), to &quot;LTR&quot; in every other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TfQuindle</name>
    <message>
        <source>Quindle Trainer</source>
        <extracomment>The window title: the program&apos;s name and what it is, a program to practise with (not a person).</extracomment>
        <translation>Quindle শতকরা অনুশীলন</translation>
    </message>
    <message>
        <source>Basic arithmetic operations with percentages.</source>
        <extracomment>The bold heading at the top of the window, one line of 418 pixels.</extracomment>
        <translation>শতকরার মৌলিক হিসাব।</translation>
    </message>
    <message>
        <source>Heading</source>
        <extracomment>Read by screen readers: names the heading at the top of the window.</extracomment>
        <translation>শিরোনাম</translation>
    </message>
    <message>
        <source>Test title</source>
        <extracomment>Read by screen readers: names the label that shows the chosen test&apos;s title.</extracomment>
        <translation>অনুশীলনের নাম</translation>
    </message>
    <message>
        <source>Test description</source>
        <translation>অনুশীলনের বিবরণ</translation>
    </message>
    <message>
        <source>What the test asks for, with an example</source>
        <translation>অনুশীলনে কী করতে হবে, একটি উদাহরণসহ</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>প্রশ্ন নম্বর</translation>
    </message>
    <message>
        <source>Exercise</source>
        <extracomment>Read by screen readers: names the field that shows the exercise to work out.</extracomment>
        <translation>প্রশ্ন</translation>
    </message>
    <message>
        <source>The exercise to work out</source>
        <translation>যে প্রশ্নের সমাধান করতে হবে</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>তোমার উত্তর</translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>Caption of the button that checks the typed answer and shows the verdict: it means &quot;check my answer&quot;, not &quot;solve it for me&quot;. It must fit in 61 pixels of text (a 75-pixel button).</extracomment>
        <translation>যাচাই</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>Read by screen readers: names the field that shows whether the answer is right, or the score of the series.</extracomment>
        <translation>ফলাফল</translation>
    </message>
    <message>
        <source>Verdict on the answer, or the score of the series</source>
        <translation>উত্তরের ফলাফল, অথবা এই পর্বের নম্বর</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <extracomment>Caption of the button that scores the series and starts a new one; it must fit in 86 pixels of text (a 100-pixel button).</extracomment>
        <translation>মূল্যায়ন</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Menu title: the menu that picks one of the three tests. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>অনুশীলন</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Menu title: the menu that limits the numbers and percentages. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title: the menu with the About item. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <extracomment>Test menu item; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>শতকরা নির্ণয়</translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <extracomment>Test menu item for increasing and decreasing a number by a percentage; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>শতকরা বৃদ্ধি ও হ্রাস</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <extracomment>Test menu item for converting percentages into fractions and back; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>শতকরা ও ভগ্নাংশের রূপান্তর</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Test menu item that closes the trainer.</extracomment>
        <translation>প্রস্থান</translation>
    </message>
    <message>
        <source>Limit numbers to 100</source>
        <extracomment>Settings menu item, checked or not: numbers up to and including 100.</extracomment>
        <translation>সংখ্যা 100 পর্যন্ত</translation>
    </message>
    <message>
        <source>Limit percentages to 100</source>
        <extracomment>Settings menu item, checked or not: percentages up to and including 100.</extracomment>
        <translation>শতকরা 100% পর্যন্ত</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu item that opens the box about the trainer, its version and what it does.</extracomment>
        <translation>পরিচিতি</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Name:</source>
        <extracomment>A worksheet&apos;s line where the pupil writes their name.</extracomment>
        <translation>নাম:</translation>
    </message>
    <message>
        <source>Class:</source>
        <extracomment>A worksheet&apos;s line for the pupil&apos;s class (form, grade) at school.</extracomment>
        <translation>শ্রেণি:</translation>
    </message>
    <message>
        <source>Date:</source>
        <extracomment>A worksheet&apos;s line for the date.</extracomment>
        <translation>তারিখ:</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>অনুশীলনী</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>The heading of the worksheet&apos;s answers with their worked steps, for the teacher.</extracomment>
        <translation>উত্তরমালা</translation>
    </message>
    <message>
        <source>Seed %1 · %2 · numbers up to %3, percentages up to %4 · Quindle %5</source>
        <extracomment>Every page&apos;s footer. %1 is the seed that brings the sheet back, %2 the test&apos;s title, %3 and %4 the numbers and percentages limits, %5 the version.</extracomment>
        <translation>কোড %1 · %2 · সংখ্যা %3 পর্যন্ত, শতকরা %4% পর্যন্ত · Quindle %5</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <extracomment>%1 is the page&apos;s number, %2 the number of pages of the sheet.</extracomment>
        <translation>পৃষ্ঠা %1 (মোট %2)</translation>
    </message>
    <message>
        <source>Quindle Worksheets</source>
        <extracomment>The worksheet dialog&apos;s window title and the name of its desktop entry.</extracomment>
        <translation>Quindle অনুশীলনপত্র</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>অনুশীলন (&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <extracomment>How many exercises the sheet has.</extracomment>
        <translation>প্রশ্নের সংখ্যা (&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Numbers up to:</source>
        <translation>সর্বোচ্চ সংখ্যা (&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Percentages up to:</source>
        <translation>সর্বোচ্চ শতকরা (&amp;P):</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>শিরোনাম (&amp;I):</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size, 8.5 by 11 inches.</extracomment>
        <translation>Letter (মার্কিন)</translation>
    </message>
    <message>
        <source>&amp;Answer key with worked steps</source>
        <translation>সমাধানসহ উত্তরমালা (&amp;K)</translation>
    </message>
    <message>
        <source>Preview of the first page</source>
        <extracomment>What a screen reader calls the picture of the sheet in the dialog.</extracomment>
        <translation>প্রথম পৃষ্ঠার প্রাকদর্শন</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>অনুশীলনপত্র সংরক্ষণ</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep (*.pdf) as it is.</extracomment>
        <translation>PDF নথি (*.pdf)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <extracomment>A file type in the save dialog; keep (*.html) as it is.</extracomment>
        <translation>ওয়েব পেজ (*.html)</translation>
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
        <translation>(লব ও হর উভয়কে %1 দিয়ে ভাগ করে)</translation>
    </message>
    <message>
        <source>(both multiplied by %1)</source>
        <extracomment>After expanding a fraction such as 1/20 to 5/100; %1 is the factor (5).</extracomment>
        <translation>(লব ও হর উভয়কে %1 দিয়ে গুণ করে)</translation>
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
        <translation>%2-এর %1%</translation>
    </message>
    <message>
        <source>a tenth of %1</source>
        <extracomment>The mental route for 10%; %1 is the number.</extracomment>
        <translation>%1-এর দশ ভাগের এক ভাগ</translation>
    </message>
    <message>
        <source>a quarter of %1</source>
        <extracomment>The mental route for 25%; %1 is the number.</extracomment>
        <translation>%1-এর চার ভাগের এক ভাগ</translation>
    </message>
    <message>
        <source>half of %1</source>
        <extracomment>The mental route for 50%; %1 is the number.</extracomment>
        <translation>%1-এর অর্ধেক</translation>
    </message>
    <message>
        <source>number classes</source>
        <extracomment>Only for a language that changes a word beside a number with the number, such as the Italian article in &quot;il 5%&quot; and &quot;l&apos;8%&quot;; leave it untranslated otherwise. The translation lists the language&apos;s classes of numbers as &quot;name=REGEX&quot; entries separated by &quot;;&quot;: a number belongs to the first class whose regular expression matches all of its digits (Italian: &quot;vowel=1|8|11|8[0-9]{1,3}|11[0-9]{3}&quot;). A sentence then picks its words by the class of a placeholder&apos;s number with &quot;{%1|vowel:l&apos;%1%|il %1%}&quot;: the alternative of the number&apos;s class, or the last one, which names no class.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <translation>শতকরা বৃদ্ধি ও হ্রাস</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <translation>শতকরা ও ভগ্নাংশের রূপান্তর</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <translation>শতকরা নির্ণয়</translation>
    </message>
    <message>
        <source>Add/subtract a given percentage to/from a given number.</source>
        <translation>কোনো সংখ্যাকে প্রদত্ত শতকরা হারে বৃদ্ধি বা হ্রাস করো।</translation>
    </message>
    <message>
        <source>Convert a percentage into a fraction or vice-versa. Reduce the fraction as much as possible.</source>
        <translation>শতকরাকে ভগ্নাংশে বা ভগ্নাংশকে শতকরায় রূপান্তর করো। ভগ্নাংশটি লঘিষ্ঠ আকারে লেখো।</translation>
    </message>
    <message>
        <source>Calculate a given percentage of a given number.</source>
        <translation>কোনো সংখ্যার প্রদত্ত শতকরা অংশ নির্ণয় করো।</translation>
    </message>
    <message>
        <source>Ex: Subtract 5% from 60; result = 57.</source>
        <extracomment>Word the example exactly as the subtraction exercise &quot;Subtract %1% from %2&quot; with 5 and 60, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>উদাহরণ: 60-কে 5% হ্রাস করো; উত্তর = 57।</translation>
    </message>
    <message>
        <source>Ex: Convert 5% to a fraction; result = 1/20.</source>
        <extracomment>Word the example exactly as the exercise &quot;Convert %1% into a fraction&quot; with 5, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>উদাহরণ: 5%-কে সাধারণ ভগ্নাংশে রূপান্তর করো; উত্তর = 1/20।</translation>
    </message>
    <message>
        <source>Ex: Calculate 5% of 60; result = 3.</source>
        <extracomment>Word the example exactly as the exercise &quot;Calculate %1% of %2&quot; with 5 and 60, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>উদাহরণ: 60-এর 5% নির্ণয় করো; উত্তর = 3।</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the exercise before a series starts, naming what follows: the question (the exercise) to answer. It grows to the right.</extracomment>
        <translation>প্রশ্ন</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>The label above the exercise; %1 is the number of the question in the series. It grows to the right.</extracomment>
        <translation>প্রশ্ন %1</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Caption of the button that starts a series; it must fit in 61 pixels of text (a 75-pixel button). The same button then reads &quot;Next&quot;.</extracomment>
        <translation>শুরু</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Caption of the button that shows the next question; it must fit in 61 pixels of text (a 75-pixel button).</extracomment>
        <translation>পরবর্তী</translation>
    </message>
    <message>
        <source>Calculate %1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %1 percent of %2.</extracomment>
        <translation>%2-এর %1% নির্ণয় করো</translation>
    </message>
    <message>
        <source>Add %1% to %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 increased by %1 percent. Word it so that it cannot be read as adding %1 to %2.</extracomment>
        <translation>%2-কে %1% বৃদ্ধি করো</translation>
    </message>
    <message>
        <source>Subtract %1% from %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent. Word it so that it cannot be read as taking %1 from %2.</extracomment>
        <translation>%2-কে %1% হ্রাস করো</translation>
    </message>
    <message>
        <source>Convert %1% into a fraction</source>
        <extracomment>%1 is the percentage; the answer is a common fraction such as 1/20, never a decimal. Where the language&apos;s word for a fraction also names a decimal fraction (Russian &quot;дробь&quot;, Polish &quot;ułamek&quot;), name the common one (&quot;простой дробью&quot;, &quot;ułamek zwykły&quot;).</extracomment>
        <translation>%1%-কে সাধারণ ভগ্নাংশে রূপান্তর করো</translation>
    </message>
    <message>
        <source>Convert %1 into a percentage</source>
        <extracomment>%1 is a fraction such as 1/20; the answer is a percentage such as 5%.</extracomment>
        <translation>%1-কে শতকরায় রূপান্তর করো</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>তোমার উত্তর সঠিক!</translation>
    </message>
    <message>
        <source>False! Correct answer is: %1</source>
        <extracomment>%1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).</extracomment>
        <translation>ভুল! সঠিক উত্তর: %1</translation>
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
            <numerusform>%1টির মধ্যে %nটি সঠিক; সাফল্য: %2%</numerusform>
            <numerusform>%1টির মধ্যে %nটি সঠিক; সাফল্য: %2%</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the answer here, then press %1</source>
        <extracomment>Read by screen readers for the empty answer field; %1 is the caption of the button that checks the answer (Solve), as the button shows it.</extracomment>
        <translation>এখানে উত্তর লেখো, তারপর “%1” চাপো</translation>
    </message>
    <message>
        <source>Shows the score of the series and starts a new one. Shortcut: %1</source>
        <extracomment>Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.</extracomment>
        <translation>এই পর্বের নম্বর দেখায় এবং নতুন পর্ব শুরু করে। শর্টকাট: %1</translation>
    </message>
    <message>
        <source>About &quot;Quindle&quot;</source>
        <extracomment>Title of the box the Help menu&apos;s About item opens.</extracomment>
        <translation>Quindle পরিচিতি</translation>
    </message>
    <message>
        <source>Mathematics trainer: Generation of arithmetic exercises concerning percentages.</source>
        <translation>গণিত অনুশীলন প্রোগ্রাম: শতকরা বিষয়ে পাটিগণিতের প্রশ্ন তৈরি করে।</translation>
    </message>
    <message>
        <source>Version %1, February 2019.</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>সংস্করণ %1, ফেব্রুয়ারি 2019।</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <extracomment>The number that draws the sheet&apos;s exercises; the same seed gives the same sheet.</extracomment>
        <translation>কোড (&amp;D):</translation>
    </message>
    <message>
        <source>Ne&amp;w seed</source>
        <translation>নতুন কোড (&amp;W)</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>কাগজ (&amp;R):</translation>
    </message>
    <message>
        <source>worksheet</source>
        <extracomment>The name the save dialog proposes for a new sheet, before &quot;.pdf&quot;: a file name, so no &quot;/&quot; or &quot;:&quot;.</extracomment>
        <translation>অনুশীলনপত্র</translation>
    </message>
    <message>
        <source>Pre&amp;vious page</source>
        <extracomment>Shows the page before in the dialog&apos;s preview.</extracomment>
        <translation>আগের পৃষ্ঠা (&amp;V)</translation>
    </message>
    <message>
        <source>Ne&amp;xt page</source>
        <extracomment>Shows the page after in the dialog&apos;s preview.</extracomment>
        <translation>পরের পৃষ্ঠা (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সংরক্ষণ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>বন্ধ করুন (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the sheet just saved in the desktop&apos;s viewer.</extracomment>
        <translation>খুলুন (&amp;O)</translation>
    </message>
    <message>
        <source>Open the &amp;folder</source>
        <extracomment>Opens the folder the sheet was saved in.</extracomment>
        <translation>ফোল্ডার খুলুন (&amp;F)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the saved file&apos;s path.</extracomment>
        <translation>%1 নামে সংরক্ষিত হয়েছে</translation>
    </message>
    <message>
        <source>Enter a seed from 0 to 4294967295, or draw a new one.</source>
        <translation>0 থেকে 4294967295 পর্যন্ত একটি কোড লিখুন, অথবা নতুন কোড নিন।</translation>
    </message>
    <message>
        <source>This test makes at most %1 different exercises.</source>
        <extracomment>%1 is how many different exercises the chosen test and limits make.</extracomment>
        <translation>এই অনুশীলনে সর্বোচ্চ %1টি ভিন্ন প্রশ্ন হতে পারে।</translation>
    </message>
    <message>
        <source>The title can have at most %1 characters.</source>
        <extracomment>%1 is the most characters a title may have (200).</extracomment>
        <translation>শিরোনামে সর্বোচ্চ %1টি অক্ষর থাকতে পারে।</translation>
    </message>
    <message>
        <source>The title must be one line, without tabs.</source>
        <translation>শিরোনাম এক লাইনের হতে হবে, ট্যাব ছাড়া।</translation>
    </message>
    <message>
        <source>Choose a file name ending in .pdf or .html.</source>
        <translation>.pdf বা .html দিয়ে শেষ হয় এমন একটি ফাইলের নাম বেছে নিন।</translation>
    </message>
    <message>
        <source>The file needs a name before .pdf or .html.</source>
        <translation>ফাইলের .pdf বা .html-এর আগে একটি নাম থাকতে হবে।</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>%1 is the folder, as the system writes its path.</extracomment>
        <translation>%1 ফোল্ডারটি নেই।</translation>
    </message>
    <message>
        <source>The worksheet cannot be saved there. Choose another folder or name.</source>
        <translation>অনুশীলনপত্রটি সেখানে সংরক্ষণ করা যাচ্ছে না। অন্য ফোল্ডার বা নাম বেছে নিন।</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>অনুশীলনপত্রটি %1 নামে সংরক্ষণ করা যায়নি: %2</translation>
    </message>
    <message>
        <source>Mixed percentage exercises</source>
        <extracomment>A worksheet&apos;s title where it mixes exercises of several tests.</extracomment>
        <translation>মিশ্র শতকরার অনুশীলনী</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The box on a worksheet&apos;s first page where the teacher writes the pupil&apos;s score, followed by a line and &quot;/ 20&quot;.</extracomment>
        <translation>প্রাপ্ত নম্বর:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <extracomment>One of several versions of a worksheet, so that neighbours cannot copy. %1 is the version&apos;s number, %2 how many versions the class set has.</extracomment>
        <translation>সেট %1 (মোট %2)</translation>
    </message>
    <message>
        <source>Version %1 of %2 · seed %3</source>
        <extracomment>A version&apos;s heading in the answer key. %1 is the version&apos;s number, %2 how many versions there are, %3 the seed that makes that version alone.</extracomment>
        <translation>সেট %1 (মোট %2) · কোড %3</translation>
    </message>
    <message>
        <source>%1 · numbers up to %2, percentages up to %3</source>
        <extracomment>The footer of a pupil&apos;s pages. %1 is the test&apos;s title (or the mixed tests&apos; titles), %2 and %3 the numbers and percentages limits.</extracomment>
        <translation>%1 · সংখ্যা %2 পর্যন্ত, শতকরা %3% পর্যন্ত</translation>
    </message>
    <message>
        <source>Versions for the c&amp;lass:</source>
        <extracomment>How many versions of the sheet, each with its own exercises, so that neighbours in the class cannot copy.</extracomment>
        <translation>শ্রেণির জন্য সেট (&amp;L):</translation>
    </message>
    <message>
        <source>Roo&amp;m to work:</source>
        <extracomment>How much space the sheet leaves under each exercise for working it out.</extracomment>
        <translation>সমাধানের জায়গা (&amp;M):</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>কম</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>মাঝারি</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>বেশি</translation>
    </message>
    <message>
        <source>Answer &amp;key in a file of its own</source>
        <extracomment>The answer key goes to a file of its own, so that the pupils&apos; copies hold none.</extracomment>
        <translation>উত্তরমালা আলাদা ফাইলে (&amp;Y)</translation>
    </message>
    <message>
        <source>Ke&amp;y&apos;s file name:</source>
        <extracomment>The name of the answer key&apos;s file, saved in the worksheet&apos;s folder.</extracomment>
        <translation>উত্তরমালার ফাইলের নাম (&amp;A):</translation>
    </message>
    <message>
        <source>answer key</source>
        <extracomment>The name proposed for the answer key&apos;s own file, before &quot;.pdf&quot;: a file name, so no &quot;/&quot; or &quot;:&quot;.</extracomment>
        <translation>উত্তরমালা</translation>
    </message>
    <message>
        <source>Print t&amp;he sheets…</source>
        <extracomment>Opens the print dialog to print the sheets on one of the system&apos;s printers.</extracomment>
        <translation>অনুশীলনপত্র ছাপুন (&amp;H)…</translation>
    </message>
    <message>
        <source>Saved as %1, the answer key as %2</source>
        <extracomment>%1 is the pupils&apos; file&apos;s path, %2 the answer key&apos;s.</extracomment>
        <translation>%1 নামে সংরক্ষিত হয়েছে, উত্তরমালা %2 নামে</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>অনুশীলনপত্রটি %1-এ ছাপা গেল না।</translation>
    </message>
    <message>
        <source>The answer key needs a file of its own, beside the worksheet.</source>
        <translation>উত্তরমালার জন্য অনুশীলনপত্রের পাশে আলাদা একটি ফাইল দরকার।</translation>
    </message>
</context>
</TS>
