<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>Quindle 百分率の練習</translation>
    </message>
    <message>
        <source>Basic arithmetic operations with percentages.</source>
        <extracomment>The bold heading at the top of the window, one line of 418 pixels.</extracomment>
        <translation>百分率の基本の計算。</translation>
    </message>
    <message>
        <source>Heading</source>
        <extracomment>Read by screen readers: names the heading at the top of the window.</extracomment>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Test title</source>
        <extracomment>Read by screen readers: names the label that shows the chosen test&apos;s title.</extracomment>
        <translation>練習の名前</translation>
    </message>
    <message>
        <source>Test description</source>
        <translation>練習の説明</translation>
    </message>
    <message>
        <source>What the test asks for, with an example</source>
        <translation>練習の内容と例題</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>問題番号</translation>
    </message>
    <message>
        <source>Exercise</source>
        <extracomment>Read by screen readers: names the field that shows the exercise to work out.</extracomment>
        <translation>問題</translation>
    </message>
    <message>
        <source>The exercise to work out</source>
        <translation>解く問題</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>あなたの答え</translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>Caption of the button that checks the typed answer and shows the verdict: it means &quot;check my answer&quot;, not &quot;solve it for me&quot;. It must fit in 61 pixels of text (a 75-pixel button).</extracomment>
        <translation>確認</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>Read by screen readers: names the field that shows whether the answer is right, or the score of the series.</extracomment>
        <translation>判定</translation>
    </message>
    <message>
        <source>Verdict on the answer, or the score of the series</source>
        <translation>答えの判定、またはこの回の成績</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <extracomment>Caption of the button that scores the series and starts a new one; it must fit in 86 pixels of text (a 100-pixel button).</extracomment>
        <translation>成績</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Menu title: the menu that picks one of the three tests. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>練習</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Menu title: the menu that limits the numbers and percentages. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title: the menu with the About item. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <extracomment>Test menu item; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>百分率を求める</translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <extracomment>Test menu item for increasing and decreasing a number by a percentage; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>百分率で増やす・減らす</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <extracomment>Test menu item for converting percentages into fractions and back; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>百分率と分数の変換</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Test menu item that closes the trainer.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Limit numbers to 100</source>
        <extracomment>Settings menu item, checked or not: numbers up to and including 100.</extracomment>
        <translation>数を100までにする</translation>
    </message>
    <message>
        <source>Limit percentages to 100</source>
        <extracomment>Settings menu item, checked or not: percentages up to and including 100.</extracomment>
        <translation>百分率を100%までにする</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu item that opens the box about the trainer, its version and what it does.</extracomment>
        <translation>Quindle について</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Name:</source>
        <extracomment>A worksheet&apos;s line where the pupil writes their name.</extracomment>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Class:</source>
        <extracomment>A worksheet&apos;s line for the pupil&apos;s class (form, grade) at school.</extracomment>
        <translation>組：</translation>
    </message>
    <message>
        <source>Date:</source>
        <extracomment>A worksheet&apos;s line for the date.</extracomment>
        <translation>日付：</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>The heading of the worksheet&apos;s answers with their worked steps, for the teacher.</extracomment>
        <translation>解答</translation>
    </message>
    <message>
        <source>Seed %1 · %2 · numbers up to %3, percentages up to %4 · Quindle %5</source>
        <extracomment>Every page&apos;s footer. %1 is the seed that brings the sheet back, %2 the test&apos;s title, %3 and %4 the numbers and percentages limits, %5 the version.</extracomment>
        <translation>番号%1 · %2 · 数は%3まで、百分率は%4%まで · Quindle %5</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <extracomment>%1 is the page&apos;s number, %2 the number of pages of the sheet.</extracomment>
        <translation>%1／%2ページ</translation>
    </message>
    <message>
        <source>Quindle Worksheets</source>
        <extracomment>The worksheet dialog&apos;s window title and the name of its desktop entry.</extracomment>
        <translation>Quindle 百分率プリント</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>練習(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <extracomment>How many exercises the sheet has.</extracomment>
        <translation>問題数(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Numbers up to:</source>
        <translation>数の上限(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Percentages up to:</source>
        <translation>百分率の上限(&amp;P)：</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>タイトル(&amp;I)：</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size, 8.5 by 11 inches.</extracomment>
        <translation>レター（米国）</translation>
    </message>
    <message>
        <source>&amp;Answer key with worked steps</source>
        <translation>解答と解き方を付ける(&amp;K)</translation>
    </message>
    <message>
        <source>Preview of the first page</source>
        <extracomment>What a screen reader calls the picture of the sheet in the dialog.</extracomment>
        <translation>1ページ目のプレビュー</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>プリントを保存</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep (*.pdf) as it is.</extracomment>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <extracomment>A file type in the save dialog; keep (*.html) as it is.</extracomment>
        <translation>Web ページ (*.html)</translation>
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
        <translation>（分母と分子を%1でわる）</translation>
    </message>
    <message>
        <source>(both multiplied by %1)</source>
        <extracomment>After expanding a fraction such as 1/20 to 5/100; %1 is the factor (5).</extracomment>
        <translation>（分母と分子に%1をかける）</translation>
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
        <translation>%2の%1%</translation>
    </message>
    <message>
        <source>a tenth of %1</source>
        <extracomment>The mental route for 10%; %1 is the number.</extracomment>
        <translation>%1の十分の一</translation>
    </message>
    <message>
        <source>a quarter of %1</source>
        <extracomment>The mental route for 25%; %1 is the number.</extracomment>
        <translation>%1の四分の一</translation>
    </message>
    <message>
        <source>half of %1</source>
        <extracomment>The mental route for 50%; %1 is the number.</extracomment>
        <translation>%1の半分</translation>
    </message>
    <message>
        <source>number classes</source>
        <extracomment>Only for a language that changes a word beside a number with the number, such as the Italian article in &quot;il 5%&quot; and &quot;l&apos;8%&quot;; leave it untranslated otherwise. The translation lists the language&apos;s classes of numbers as &quot;name=REGEX&quot; entries separated by &quot;;&quot;: a number belongs to the first class whose regular expression matches all of its digits (Italian: &quot;vowel=1|8|11|8[0-9]{1,3}|11[0-9]{3}&quot;). A sentence then picks its words by the class of a placeholder&apos;s number with &quot;{%1|vowel:l&apos;%1%|il %1%}&quot;: the alternative of the number&apos;s class, or the last one, which names no class.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <translation>百分率で増やす・減らす</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <translation>百分率と分数の変換</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <translation>百分率を求める</translation>
    </message>
    <message>
        <source>Add/subtract a given percentage to/from a given number.</source>
        <translation>ある数を、決められた百分率だけ増やしたり減らしたりします。</translation>
    </message>
    <message>
        <source>Convert a percentage into a fraction or vice-versa. Reduce the fraction as much as possible.</source>
        <translation>百分率を分数に、分数を百分率に直します。分数はできるだけ約分します。</translation>
    </message>
    <message>
        <source>Calculate a given percentage of a given number.</source>
        <translation>ある数の、決められた百分率にあたる数を求めます。</translation>
    </message>
    <message>
        <source>Ex: Subtract 5% from 60; result = 57.</source>
        <extracomment>Word the example exactly as the subtraction exercise &quot;Subtract %1% from %2&quot; with 5 and 60, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>例：60の5%引きを求めなさい。答え：57</translation>
    </message>
    <message>
        <source>Ex: Convert 5% to a fraction; result = 1/20.</source>
        <extracomment>Word the example exactly as the exercise &quot;Convert %1% into a fraction&quot; with 5, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>例：5%を分数で表しなさい。答え：1/20</translation>
    </message>
    <message>
        <source>Ex: Calculate 5% of 60; result = 3.</source>
        <extracomment>Word the example exactly as the exercise &quot;Calculate %1% of %2&quot; with 5 and 60, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>例：60の5%を求めなさい。答え：3</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the exercise before a series starts, naming what follows: the question (the exercise) to answer. It grows to the right.</extracomment>
        <translation>問題</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>The label above the exercise; %1 is the number of the question in the series. It grows to the right.</extracomment>
        <translation>第%1問</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Caption of the button that starts a series; it must fit in 61 pixels of text (a 75-pixel button). The same button then reads &quot;Next&quot;.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Caption of the button that shows the next question; it must fit in 61 pixels of text (a 75-pixel button).</extracomment>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Calculate %1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %1 percent of %2.</extracomment>
        <translation>%2の%1%を求めなさい。</translation>
    </message>
    <message>
        <source>Add %1% to %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 increased by %1 percent. Word it so that it cannot be read as adding %1 to %2.</extracomment>
        <translation>%2の%1%増しを求めなさい。</translation>
    </message>
    <message>
        <source>Subtract %1% from %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent. Word it so that it cannot be read as taking %1 from %2.</extracomment>
        <translation>%2の%1%引きを求めなさい。</translation>
    </message>
    <message>
        <source>Convert %1% into a fraction</source>
        <extracomment>%1 is the percentage; the answer is a common fraction such as 1/20, never a decimal. Where the language&apos;s word for a fraction also names a decimal fraction (Russian &quot;дробь&quot;, Polish &quot;ułamek&quot;), name the common one (&quot;простой дробью&quot;, &quot;ułamek zwykły&quot;).</extracomment>
        <translation>%1%を分数で表しなさい。</translation>
    </message>
    <message>
        <source>Convert %1 into a percentage</source>
        <extracomment>%1 is a fraction such as 1/20; the answer is a percentage such as 5%.</extracomment>
        <translation>%1を百分率で表しなさい。</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>正解です！</translation>
    </message>
    <message>
        <source>False! Correct answer is: %1</source>
        <extracomment>%1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).</extracomment>
        <translation>不正解！正しい答え：%1</translation>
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
            <numerusform>%1問中%n問正解、正答率%2%</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the answer here, then press %1</source>
        <extracomment>Read by screen readers for the empty answer field; %1 is the caption of the button that checks the answer (Solve), as the button shows it.</extracomment>
        <translation>ここに答えを入力して、「%1」を押してください</translation>
    </message>
    <message>
        <source>Shows the score of the series and starts a new one. Shortcut: %1</source>
        <extracomment>Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.</extracomment>
        <translation>この回の成績を表示して、新しい回を始めます。ショートカット：%1</translation>
    </message>
    <message>
        <source>About &quot;Quindle&quot;</source>
        <extracomment>Title of the box the Help menu&apos;s About item opens.</extracomment>
        <translation>Quindle について</translation>
    </message>
    <message>
        <source>Mathematics trainer: Generation of arithmetic exercises concerning percentages.</source>
        <translation>算数・数学の練習ソフト：百分率の計算問題を作ります。</translation>
    </message>
    <message>
        <source>Version %1, February 2019.</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>バージョン %1（2019年2月）</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <extracomment>The number that draws the sheet&apos;s exercises; the same seed gives the same sheet.</extracomment>
        <translation>番号(&amp;D)：</translation>
    </message>
    <message>
        <source>Ne&amp;w seed</source>
        <translation>新しい番号(&amp;W)</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>用紙(&amp;R)：</translation>
    </message>
    <message>
        <source>worksheet</source>
        <extracomment>The name the save dialog proposes for a new sheet, before &quot;.pdf&quot;: a file name, so no &quot;/&quot; or &quot;:&quot;.</extracomment>
        <translation>プリント</translation>
    </message>
    <message>
        <source>Pre&amp;vious page</source>
        <extracomment>Shows the page before in the dialog&apos;s preview.</extracomment>
        <translation>前のページ(&amp;V)</translation>
    </message>
    <message>
        <source>Ne&amp;xt page</source>
        <extracomment>Shows the page after in the dialog&apos;s preview.</extracomment>
        <translation>次のページ(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the sheet just saved in the desktop&apos;s viewer.</extracomment>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open the &amp;folder</source>
        <extracomment>Opens the folder the sheet was saved in.</extracomment>
        <translation>フォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the saved file&apos;s path.</extracomment>
        <translation>%1として保存しました</translation>
    </message>
    <message>
        <source>Enter a seed from 0 to 4294967295, or draw a new one.</source>
        <translation>0から4294967295までの番号を入力するか、新しい番号を出してください。</translation>
    </message>
    <message>
        <source>This test makes at most %1 different exercises.</source>
        <extracomment>%1 is how many different exercises the chosen test and limits make.</extracomment>
        <translation>この練習で作れる異なる問題は最大%1問です。</translation>
    </message>
    <message>
        <source>The title can have at most %1 characters.</source>
        <extracomment>%1 is the most characters a title may have (200).</extracomment>
        <translation>タイトルは%1文字までです。</translation>
    </message>
    <message>
        <source>The title must be one line, without tabs.</source>
        <translation>タイトルはタブを含まない1行にしてください。</translation>
    </message>
    <message>
        <source>Choose a file name ending in .pdf or .html.</source>
        <translation>ファイル名は.pdfか.htmlで終わるようにしてください。</translation>
    </message>
    <message>
        <source>The file needs a name before .pdf or .html.</source>
        <translation>ファイル名には.pdfや.htmlの前に名前が必要です。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>%1 is the folder, as the system writes its path.</extracomment>
        <translation>フォルダー%1がありません。</translation>
    </message>
    <message>
        <source>The worksheet cannot be saved there. Choose another folder or name.</source>
        <translation>そこにはプリントを保存できません。別のフォルダーか名前を選んでください。</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>プリントを%1として保存できませんでした：%2</translation>
    </message>
    <message>
        <source>Mixed percentage exercises</source>
        <extracomment>A worksheet&apos;s title where it mixes exercises of several tests.</extracomment>
        <translation>百分率のまとめ問題</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The box on a worksheet&apos;s first page where the teacher writes the pupil&apos;s score, followed by a line and &quot;/ 20&quot;.</extracomment>
        <translation>得点：</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <extracomment>One of several versions of a worksheet, so that neighbours cannot copy. %1 is the version&apos;s number, %2 how many versions the class set has.</extracomment>
        <translation>%1種類目（全%2種類）</translation>
    </message>
    <message>
        <source>Version %1 of %2 · seed %3</source>
        <extracomment>A version&apos;s heading in the answer key. %1 is the version&apos;s number, %2 how many versions there are, %3 the seed that makes that version alone.</extracomment>
        <translation>%1種類目（全%2種類） · 番号%3</translation>
    </message>
    <message>
        <source>%1 · numbers up to %2, percentages up to %3</source>
        <extracomment>The footer of a pupil&apos;s pages. %1 is the test&apos;s title (or the mixed tests&apos; titles), %2 and %3 the numbers and percentages limits.</extracomment>
        <translation>%1 · 数は%2まで、百分率は%3%まで</translation>
    </message>
    <message>
        <source>Versions for the c&amp;lass:</source>
        <extracomment>How many versions of the sheet, each with its own exercises, so that neighbours in the class cannot copy.</extracomment>
        <translation>クラス用の種類数(&amp;L)：</translation>
    </message>
    <message>
        <source>Roo&amp;m to work:</source>
        <extracomment>How much space the sheet leaves under each exercise for working it out.</extracomment>
        <translation>計算スペース(&amp;M)：</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Answer &amp;key in a file of its own</source>
        <extracomment>The answer key goes to a file of its own, so that the pupils&apos; copies hold none.</extracomment>
        <translation>解答を別のファイルにする(&amp;Y)</translation>
    </message>
    <message>
        <source>Ke&amp;y&apos;s file name:</source>
        <extracomment>The name of the answer key&apos;s file, saved in the worksheet&apos;s folder.</extracomment>
        <translation>解答のファイル名(&amp;A)：</translation>
    </message>
    <message>
        <source>answer key</source>
        <extracomment>The name proposed for the answer key&apos;s own file, before &quot;.pdf&quot;: a file name, so no &quot;/&quot; or &quot;:&quot;.</extracomment>
        <translation>解答</translation>
    </message>
    <message>
        <source>Print t&amp;he sheets…</source>
        <extracomment>Opens the print dialog to print the sheets on one of the system&apos;s printers.</extracomment>
        <translation>印刷(&amp;H)…</translation>
    </message>
    <message>
        <source>Saved as %1, the answer key as %2</source>
        <extracomment>%1 is the pupils&apos; file&apos;s path, %2 the answer key&apos;s.</extracomment>
        <translation>%1として保存しました。解答は%2です。</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>プリントを%1で印刷できませんでした。</translation>
    </message>
    <message>
        <source>The answer key needs a file of its own, beside the worksheet.</source>
        <translation>解答は、プリントとは別のファイルに保存してください。</translation>
    </message>
</context>
</TS>
