<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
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
        <translation>Quindle प्रतिशत अभ्यास</translation>
    </message>
    <message>
        <source>Basic arithmetic operations with percentages.</source>
        <extracomment>The bold heading at the top of the window, one line of 418 pixels.</extracomment>
        <translation>प्रतिशत की मूल गणनाएँ।</translation>
    </message>
    <message>
        <source>Heading</source>
        <extracomment>Read by screen readers: names the heading at the top of the window.</extracomment>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Test title</source>
        <extracomment>Read by screen readers: names the label that shows the chosen test&apos;s title.</extracomment>
        <translation>अभ्यास का नाम</translation>
    </message>
    <message>
        <source>Test description</source>
        <translation>अभ्यास का विवरण</translation>
    </message>
    <message>
        <source>What the test asks for, with an example</source>
        <translation>अभ्यास में क्या करना है, एक उदाहरण के साथ</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>प्रश्न संख्या</translation>
    </message>
    <message>
        <source>Exercise</source>
        <extracomment>Read by screen readers: names the field that shows the exercise to work out.</extracomment>
        <translation>प्रश्न</translation>
    </message>
    <message>
        <source>The exercise to work out</source>
        <translation>हल करने के लिए प्रश्न</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>आपका उत्तर</translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>Caption of the button that checks the typed answer and shows the verdict: it means &quot;check my answer&quot;, not &quot;solve it for me&quot;. It must fit in 61 pixels of text (a 75-pixel button).</extracomment>
        <translation>जाँचें</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>Read by screen readers: names the field that shows whether the answer is right, or the score of the series.</extracomment>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Verdict on the answer, or the score of the series</source>
        <translation>उत्तर का परिणाम, या इस दौर के अंक</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <extracomment>Caption of the button that scores the series and starts a new one; it must fit in 86 pixels of text (a 100-pixel button).</extracomment>
        <translation>मूल्यांकन</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Menu title: the menu that picks one of the three tests. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>अभ्यास</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Menu title: the menu that limits the numbers and percentages. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title: the menu with the About item. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <extracomment>Test menu item; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>प्रतिशत ज्ञात करना</translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <extracomment>Test menu item for increasing and decreasing a number by a percentage; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>प्रतिशत वृद्धि और कमी</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <extracomment>Test menu item for converting percentages into fractions and back; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>प्रतिशत और भिन्न का रूपांतरण</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Test menu item that closes the trainer.</extracomment>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Limit numbers to 100</source>
        <extracomment>Settings menu item, checked or not: numbers up to and including 100.</extracomment>
        <translation>संख्याएँ 100 तक</translation>
    </message>
    <message>
        <source>Limit percentages to 100</source>
        <extracomment>Settings menu item, checked or not: percentages up to and including 100.</extracomment>
        <translation>प्रतिशत 100% तक</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu item that opens the box about the trainer, its version and what it does.</extracomment>
        <translation>परिचय</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Name:</source>
        <extracomment>A worksheet&apos;s line where the pupil writes their name.</extracomment>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>Class:</source>
        <extracomment>A worksheet&apos;s line for the pupil&apos;s class (form, grade) at school.</extracomment>
        <translation>कक्षा:</translation>
    </message>
    <message>
        <source>Date:</source>
        <extracomment>A worksheet&apos;s line for the date.</extracomment>
        <translation>दिनांक:</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>प्रश्नावली</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>The heading of the worksheet&apos;s answers with their worked steps, for the teacher.</extracomment>
        <translation>उत्तर कुंजी</translation>
    </message>
    <message>
        <source>Seed %1 · %2 · numbers up to %3, percentages up to %4 · Quindle %5</source>
        <extracomment>Every page&apos;s footer. %1 is the seed that brings the sheet back, %2 the test&apos;s title, %3 and %4 the numbers and percentages limits, %5 the version.</extracomment>
        <translation>कोड %1 · %2 · संख्याएँ %3 तक, प्रतिशत %4% तक · Quindle %5</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <extracomment>%1 is the page&apos;s number, %2 the number of pages of the sheet.</extracomment>
        <translation>%2 में से पृष्ठ %1</translation>
    </message>
    <message>
        <source>Quindle Worksheets</source>
        <extracomment>The worksheet dialog&apos;s window title and the name of its desktop entry.</extracomment>
        <translation>Quindle अभ्यास पत्र</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>अभ्यास (&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <extracomment>How many exercises the sheet has.</extracomment>
        <translation>प्रश्नों की संख्या (&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Numbers up to:</source>
        <translation>अधिकतम संख्या (&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Percentages up to:</source>
        <translation>अधिकतम प्रतिशत (&amp;P):</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>शीर्षक (&amp;I):</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size, 8.5 by 11 inches.</extracomment>
        <translation>Letter (अमेरिकी)</translation>
    </message>
    <message>
        <source>&amp;Answer key with worked steps</source>
        <translation>हल सहित उत्तर कुंजी (&amp;K)</translation>
    </message>
    <message>
        <source>Preview of the first page</source>
        <extracomment>What a screen reader calls the picture of the sheet in the dialog.</extracomment>
        <translation>पहले पृष्ठ का पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>अभ्यास पत्र सहेजें</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep (*.pdf) as it is.</extracomment>
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <extracomment>A file type in the save dialog; keep (*.html) as it is.</extracomment>
        <translation>वेब पेज (*.html)</translation>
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
        <translation>(अंश और हर दोनों को %1 से भाग दिया)</translation>
    </message>
    <message>
        <source>(both multiplied by %1)</source>
        <extracomment>After expanding a fraction such as 1/20 to 5/100; %1 is the factor (5).</extracomment>
        <translation>(अंश और हर दोनों को %1 से गुणा किया)</translation>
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
        <translation>%2 का %1%</translation>
    </message>
    <message>
        <source>a tenth of %1</source>
        <extracomment>The mental route for 10%; %1 is the number.</extracomment>
        <translation>%1 का दसवाँ भाग</translation>
    </message>
    <message>
        <source>a quarter of %1</source>
        <extracomment>The mental route for 25%; %1 is the number.</extracomment>
        <translation>%1 का चौथाई</translation>
    </message>
    <message>
        <source>half of %1</source>
        <extracomment>The mental route for 50%; %1 is the number.</extracomment>
        <translation>%1 का आधा</translation>
    </message>
    <message>
        <source>number classes</source>
        <extracomment>Only for a language that changes a word beside a number with the number, such as the Italian article in &quot;il 5%&quot; and &quot;l&apos;8%&quot;; leave it untranslated otherwise. The translation lists the language&apos;s classes of numbers as &quot;name=REGEX&quot; entries separated by &quot;;&quot;: a number belongs to the first class whose regular expression matches all of its digits (Italian: &quot;vowel=1|8|11|8[0-9]{1,3}|11[0-9]{3}&quot;). A sentence then picks its words by the class of a placeholder&apos;s number with &quot;{%1|vowel:l&apos;%1%|il %1%}&quot;: the alternative of the number&apos;s class, or the last one, which names no class.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <translation>प्रतिशत वृद्धि और कमी</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <translation>प्रतिशत और भिन्न का रूपांतरण</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <translation>प्रतिशत ज्ञात करना</translation>
    </message>
    <message>
        <source>Add/subtract a given percentage to/from a given number.</source>
        <translation>किसी संख्या को दिए गए प्रतिशत से बढ़ाइए या घटाइए।</translation>
    </message>
    <message>
        <source>Convert a percentage into a fraction or vice-versa. Reduce the fraction as much as possible.</source>
        <translation>प्रतिशत को भिन्न में या भिन्न को प्रतिशत में बदलिए। भिन्न को सरलतम रूप में लिखिए।</translation>
    </message>
    <message>
        <source>Calculate a given percentage of a given number.</source>
        <translation>किसी संख्या का दिया गया प्रतिशत ज्ञात कीजिए।</translation>
    </message>
    <message>
        <source>Ex: Subtract 5% from 60; result = 57.</source>
        <extracomment>Word the example exactly as the subtraction exercise &quot;Subtract %1% from %2&quot; with 5 and 60, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>उदाहरण: 60 को 5% घटाइए; उत्तर = 57।</translation>
    </message>
    <message>
        <source>Ex: Convert 5% to a fraction; result = 1/20.</source>
        <extracomment>Word the example exactly as the exercise &quot;Convert %1% into a fraction&quot; with 5, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>उदाहरण: 5% को भिन्न में बदलिए; उत्तर = 1/20।</translation>
    </message>
    <message>
        <source>Ex: Calculate 5% of 60; result = 3.</source>
        <extracomment>Word the example exactly as the exercise &quot;Calculate %1% of %2&quot; with 5 and 60, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>उदाहरण: 60 का 5% ज्ञात कीजिए; उत्तर = 3।</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the exercise before a series starts, naming what follows: the question (the exercise) to answer. It grows to the right.</extracomment>
        <translation>प्रश्न</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>The label above the exercise; %1 is the number of the question in the series. It grows to the right.</extracomment>
        <translation>प्रश्न %1</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Caption of the button that starts a series; it must fit in 61 pixels of text (a 75-pixel button). The same button then reads &quot;Next&quot;.</extracomment>
        <translation>शुरू करें</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Caption of the button that shows the next question; it must fit in 61 pixels of text (a 75-pixel button).</extracomment>
        <translation>अगला</translation>
    </message>
    <message>
        <source>Calculate %1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %1 percent of %2.</extracomment>
        <translation>%2 का %1% ज्ञात कीजिए</translation>
    </message>
    <message>
        <source>Add %1% to %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 increased by %1 percent. Word it so that it cannot be read as adding %1 to %2.</extracomment>
        <translation>%2 को %1% बढ़ाइए</translation>
    </message>
    <message>
        <source>Subtract %1% from %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent. Word it so that it cannot be read as taking %1 from %2.</extracomment>
        <translation>%2 को %1% घटाइए</translation>
    </message>
    <message>
        <source>Convert %1% into a fraction</source>
        <extracomment>%1 is the percentage; the answer is a common fraction such as 1/20, never a decimal. Where the language&apos;s word for a fraction also names a decimal fraction (Russian &quot;дробь&quot;, Polish &quot;ułamek&quot;), name the common one (&quot;простой дробью&quot;, &quot;ułamek zwykły&quot;).</extracomment>
        <translation>%1% को भिन्न में बदलिए</translation>
    </message>
    <message>
        <source>Convert %1 into a percentage</source>
        <extracomment>%1 is a fraction such as 1/20; the answer is a percentage such as 5%.</extracomment>
        <translation>%1 को प्रतिशत में बदलिए</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>आपका उत्तर सही है!</translation>
    </message>
    <message>
        <source>False! Correct answer is: %1</source>
        <extracomment>%1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).</extracomment>
        <translation>गलत! सही उत्तर है: %1</translation>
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
            <numerusform>%1 में से %n उत्तर सही; सफलता: %2%</numerusform>
            <numerusform>%1 में से %n उत्तर सही; सफलता: %2%</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the answer here, then press %1</source>
        <extracomment>Read by screen readers for the empty answer field; %1 is the caption of the button that checks the answer (Solve), as the button shows it.</extracomment>
        <translation>यहाँ उत्तर लिखिए, फिर “%1” दबाइए</translation>
    </message>
    <message>
        <source>Shows the score of the series and starts a new one. Shortcut: %1</source>
        <extracomment>Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.</extracomment>
        <translation>इस दौर के अंक दिखाता है और नया दौर शुरू करता है। शॉर्टकट: %1</translation>
    </message>
    <message>
        <source>About &quot;Quindle&quot;</source>
        <extracomment>Title of the box the Help menu&apos;s About item opens.</extracomment>
        <translation>Quindle का परिचय</translation>
    </message>
    <message>
        <source>Mathematics trainer: Generation of arithmetic exercises concerning percentages.</source>
        <translation>गणित अभ्यास प्रोग्राम: प्रतिशत पर अंकगणित के प्रश्न बनाता है।</translation>
    </message>
    <message>
        <source>Version %1, February 2019.</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>संस्करण %1, फ़रवरी 2019।</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <extracomment>The number that draws the sheet&apos;s exercises; the same seed gives the same sheet.</extracomment>
        <translation>कोड (&amp;D):</translation>
    </message>
    <message>
        <source>Ne&amp;w seed</source>
        <translation>नया कोड (&amp;W)</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>कागज़ (&amp;R):</translation>
    </message>
    <message>
        <source>worksheet</source>
        <extracomment>The name the save dialog proposes for a new sheet, before &quot;.pdf&quot;: a file name, so no &quot;/&quot; or &quot;:&quot;.</extracomment>
        <translation>अभ्यास पत्र</translation>
    </message>
    <message>
        <source>Pre&amp;vious page</source>
        <extracomment>Shows the page before in the dialog&apos;s preview.</extracomment>
        <translation>पिछला पृष्ठ (&amp;V)</translation>
    </message>
    <message>
        <source>Ne&amp;xt page</source>
        <extracomment>Shows the page after in the dialog&apos;s preview.</extracomment>
        <translation>अगला पृष्ठ (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the sheet just saved in the desktop&apos;s viewer.</extracomment>
        <translation>खोलें (&amp;O)</translation>
    </message>
    <message>
        <source>Open the &amp;folder</source>
        <extracomment>Opens the folder the sheet was saved in.</extracomment>
        <translation>फ़ोल्डर खोलें (&amp;F)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the saved file&apos;s path.</extracomment>
        <translation>%1 के रूप में सहेजा गया</translation>
    </message>
    <message>
        <source>Enter a seed from 0 to 4294967295, or draw a new one.</source>
        <translation>0 से 4294967295 तक का कोड लिखें, या नया कोड बनाएँ।</translation>
    </message>
    <message>
        <source>This test makes at most %1 different exercises.</source>
        <extracomment>%1 is how many different exercises the chosen test and limits make.</extracomment>
        <translation>इस अभ्यास में अधिकतम %1 अलग-अलग प्रश्न बन सकते हैं।</translation>
    </message>
    <message>
        <source>The title can have at most %1 characters.</source>
        <extracomment>%1 is the most characters a title may have (200).</extracomment>
        <translation>शीर्षक में अधिकतम %1 अक्षर हो सकते हैं।</translation>
    </message>
    <message>
        <source>The title must be one line, without tabs.</source>
        <translation>शीर्षक एक ही पंक्ति में हो, टैब के बिना।</translation>
    </message>
    <message>
        <source>Choose a file name ending in .pdf or .html.</source>
        <translation>ऐसा फ़ाइल नाम चुनें जो .pdf या .html पर समाप्त हो।</translation>
    </message>
    <message>
        <source>The file needs a name before .pdf or .html.</source>
        <translation>फ़ाइल के नाम में .pdf या .html से पहले कुछ होना चाहिए।</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>%1 is the folder, as the system writes its path.</extracomment>
        <translation>फ़ोल्डर %1 मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>The worksheet cannot be saved there. Choose another folder or name.</source>
        <translation>अभ्यास पत्र वहाँ सहेजा नहीं जा सकता। कोई दूसरा फ़ोल्डर या नाम चुनें।</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>अभ्यास पत्र %1 के रूप में सहेजा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Mixed percentage exercises</source>
        <extracomment>A worksheet&apos;s title where it mixes exercises of several tests.</extracomment>
        <translation>प्रतिशत के मिश्रित प्रश्न</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The box on a worksheet&apos;s first page where the teacher writes the pupil&apos;s score, followed by a line and &quot;/ 20&quot;.</extracomment>
        <translation>अंक:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <extracomment>One of several versions of a worksheet, so that neighbours cannot copy. %1 is the version&apos;s number, %2 how many versions the class set has.</extracomment>
        <translation>%2 में से सेट %1</translation>
    </message>
    <message>
        <source>Version %1 of %2 · seed %3</source>
        <extracomment>A version&apos;s heading in the answer key. %1 is the version&apos;s number, %2 how many versions there are, %3 the seed that makes that version alone.</extracomment>
        <translation>%2 में से सेट %1 · कोड %3</translation>
    </message>
    <message>
        <source>%1 · numbers up to %2, percentages up to %3</source>
        <extracomment>The footer of a pupil&apos;s pages. %1 is the test&apos;s title (or the mixed tests&apos; titles), %2 and %3 the numbers and percentages limits.</extracomment>
        <translation>%1 · संख्याएँ %2 तक, प्रतिशत %3% तक</translation>
    </message>
    <message>
        <source>Versions for the c&amp;lass:</source>
        <extracomment>How many versions of the sheet, each with its own exercises, so that neighbours in the class cannot copy.</extracomment>
        <translation>कक्षा के लिए सेट (&amp;L):</translation>
    </message>
    <message>
        <source>Roo&amp;m to work:</source>
        <extracomment>How much space the sheet leaves under each exercise for working it out.</extracomment>
        <translation>हल करने की जगह (&amp;M):</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>कम</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>अधिक</translation>
    </message>
    <message>
        <source>Answer &amp;key in a file of its own</source>
        <extracomment>The answer key goes to a file of its own, so that the pupils&apos; copies hold none.</extracomment>
        <translation>उत्तर कुंजी अलग फ़ाइल में (&amp;Y)</translation>
    </message>
    <message>
        <source>Ke&amp;y&apos;s file name:</source>
        <extracomment>The name of the answer key&apos;s file, saved in the worksheet&apos;s folder.</extracomment>
        <translation>उत्तर कुंजी की फ़ाइल का नाम (&amp;A):</translation>
    </message>
    <message>
        <source>answer key</source>
        <extracomment>The name proposed for the answer key&apos;s own file, before &quot;.pdf&quot;: a file name, so no &quot;/&quot; or &quot;:&quot;.</extracomment>
        <translation>उत्तर कुंजी</translation>
    </message>
    <message>
        <source>Print t&amp;he sheets…</source>
        <extracomment>Opens the print dialog to print the sheets on one of the system&apos;s printers.</extracomment>
        <translation>अभ्यास पत्र छापें (&amp;H)…</translation>
    </message>
    <message>
        <source>Saved as %1, the answer key as %2</source>
        <extracomment>%1 is the pupils&apos; file&apos;s path, %2 the answer key&apos;s.</extracomment>
        <translation>%1 के रूप में सहेजा गया, उत्तर कुंजी %2 के रूप में</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>अभ्यास पत्र %1 पर छापा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The answer key needs a file of its own, beside the worksheet.</source>
        <translation>उत्तर कुंजी के लिए अभ्यास पत्र के साथ एक अलग फ़ाइल चाहिए।</translation>
    </message>
</context>
</TS>
