<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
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
        <translation>Quindle Luyện tập phần trăm</translation>
    </message>
    <message>
        <source>Basic arithmetic operations with percentages.</source>
        <extracomment>The bold heading at the top of the window, one line of 418 pixels.</extracomment>
        <translation>Các phép tính cơ bản với tỉ số phần trăm.</translation>
    </message>
    <message>
        <source>Heading</source>
        <extracomment>Read by screen readers: names the heading at the top of the window.</extracomment>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Test title</source>
        <extracomment>Read by screen readers: names the label that shows the chosen test&apos;s title.</extracomment>
        <translation>Tên bài luyện tập</translation>
    </message>
    <message>
        <source>Test description</source>
        <translation>Mô tả bài luyện tập</translation>
    </message>
    <message>
        <source>What the test asks for, with an example</source>
        <translation>Yêu cầu của bài, kèm ví dụ</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Số thứ tự câu hỏi</translation>
    </message>
    <message>
        <source>Exercise</source>
        <extracomment>Read by screen readers: names the field that shows the exercise to work out.</extracomment>
        <translation>Bài toán</translation>
    </message>
    <message>
        <source>The exercise to work out</source>
        <translation>Bài toán cần giải</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Câu trả lời của em</translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>Caption of the button that checks the typed answer and shows the verdict: it means &quot;check my answer&quot;, not &quot;solve it for me&quot;. It must fit in 61 pixels of text (a 75-pixel button).</extracomment>
        <translation>Chấm</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>Read by screen readers: names the field that shows whether the answer is right, or the score of the series.</extracomment>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Verdict on the answer, or the score of the series</source>
        <translation>Kết quả chấm câu trả lời, hoặc điểm của lượt này</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <extracomment>Caption of the button that scores the series and starts a new one; it must fit in 86 pixels of text (a 100-pixel button).</extracomment>
        <translation>Tổng kết</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Menu title: the menu that picks one of the three tests. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>Bài tập</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Menu title: the menu that limits the numbers and percentages. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title: the menu with the About item. The three titles share a menu bar of 528 pixels.</extracomment>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <extracomment>Test menu item; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>Tính phần trăm</translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <extracomment>Test menu item for increasing and decreasing a number by a percentage; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>Tăng, giảm theo phần trăm</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <extracomment>Test menu item for converting percentages into fractions and back; also the test&apos;s title above its description, in a label that must stay inside the 528-pixel window. The metainfo names the test by this text too.</extracomment>
        <translation>Đổi phần trăm và phân số</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Test menu item that closes the trainer.</extracomment>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Limit numbers to 100</source>
        <extracomment>Settings menu item, checked or not: numbers up to and including 100.</extracomment>
        <translation>Số không quá 100</translation>
    </message>
    <message>
        <source>Limit percentages to 100</source>
        <extracomment>Settings menu item, checked or not: percentages up to and including 100.</extracomment>
        <translation>Phần trăm không quá 100%</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu item that opens the box about the trainer, its version and what it does.</extracomment>
        <translation>Giới thiệu</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Name:</source>
        <extracomment>A worksheet&apos;s line where the pupil writes their name.</extracomment>
        <translation>Họ và tên:</translation>
    </message>
    <message>
        <source>Class:</source>
        <extracomment>A worksheet&apos;s line for the pupil&apos;s class (form, grade) at school.</extracomment>
        <translation>Lớp:</translation>
    </message>
    <message>
        <source>Date:</source>
        <extracomment>A worksheet&apos;s line for the date.</extracomment>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Bài tập</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>The heading of the worksheet&apos;s answers with their worked steps, for the teacher.</extracomment>
        <translation>Đáp án</translation>
    </message>
    <message>
        <source>Seed %1 · %2 · numbers up to %3, percentages up to %4 · Quindle %5</source>
        <extracomment>Every page&apos;s footer. %1 is the seed that brings the sheet back, %2 the test&apos;s title, %3 and %4 the numbers and percentages limits, %5 the version.</extracomment>
        <translation>Mã đề %1 · %2 · số đến %3, phần trăm đến %4% · Quindle %5</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <extracomment>%1 is the page&apos;s number, %2 the number of pages of the sheet.</extracomment>
        <translation>trang %1/%2</translation>
    </message>
    <message>
        <source>Quindle Worksheets</source>
        <extracomment>The worksheet dialog&apos;s window title and the name of its desktop entry.</extracomment>
        <translation>Quindle Phiếu bài tập</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Bài tập:</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <extracomment>How many exercises the sheet has.</extracomment>
        <translation>Số &amp;câu:</translation>
    </message>
    <message>
        <source>&amp;Numbers up to:</source>
        <translation>Số &amp;lớn nhất:</translation>
    </message>
    <message>
        <source>&amp;Percentages up to:</source>
        <translation>&amp;Phần trăm lớn nhất:</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>&amp;Tiêu đề:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size, 8.5 by 11 inches.</extracomment>
        <translation>Letter (Mỹ)</translation>
    </message>
    <message>
        <source>&amp;Answer key with worked steps</source>
        <translation>Đáp án kèm lời &amp;giải</translation>
    </message>
    <message>
        <source>Preview of the first page</source>
        <extracomment>What a screen reader calls the picture of the sheet in the dialog.</extracomment>
        <translation>Xem trước trang đầu</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>Lưu phiếu bài tập</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep (*.pdf) as it is.</extracomment>
        <translation>Tài liệu PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <extracomment>A file type in the save dialog; keep (*.html) as it is.</extracomment>
        <translation>Trang web (*.html)</translation>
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
        <translation>(chia cả tử và mẫu cho %1)</translation>
    </message>
    <message>
        <source>(both multiplied by %1)</source>
        <extracomment>After expanding a fraction such as 1/20 to 5/100; %1 is the factor (5).</extracomment>
        <translation>(nhân cả tử và mẫu với %1)</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>The multiplication sign as the language&apos;s school books write it.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>The division sign as the language&apos;s school books write it.</extracomment>
        <translation>:</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number, as in &quot;5% of 60&quot;.</extracomment>
        <translation>%1% của %2</translation>
    </message>
    <message>
        <source>a tenth of %1</source>
        <extracomment>The mental route for 10%; %1 is the number.</extracomment>
        <translation>một phần mười của %1</translation>
    </message>
    <message>
        <source>a quarter of %1</source>
        <extracomment>The mental route for 25%; %1 is the number.</extracomment>
        <translation>một phần tư của %1</translation>
    </message>
    <message>
        <source>half of %1</source>
        <extracomment>The mental route for 50%; %1 is the number.</extracomment>
        <translation>một nửa của %1</translation>
    </message>
    <message>
        <source>number classes</source>
        <extracomment>Only for a language that changes a word beside a number with the number, such as the Italian article in &quot;il 5%&quot; and &quot;l&apos;8%&quot;; leave it untranslated otherwise. The translation lists the language&apos;s classes of numbers as &quot;name=REGEX&quot; entries separated by &quot;;&quot;: a number belongs to the first class whose regular expression matches all of its digits (Italian: &quot;vowel=1|8|11|8[0-9]{1,3}|11[0-9]{3}&quot;). A sentence then picks its words by the class of a placeholder&apos;s number with &quot;{%1|vowel:l&apos;%1%|il %1%}&quot;: the alternative of the number&apos;s class, or the last one, which names no class.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <translation>Tăng, giảm theo phần trăm</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <translation>Đổi phần trăm và phân số</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <translation>Tính phần trăm</translation>
    </message>
    <message>
        <source>Add/subtract a given percentage to/from a given number.</source>
        <translation>Tăng hoặc giảm một số theo tỉ số phần trăm cho trước.</translation>
    </message>
    <message>
        <source>Convert a percentage into a fraction or vice-versa. Reduce the fraction as much as possible.</source>
        <translation>Đổi tỉ số phần trăm thành phân số hoặc ngược lại. Rút gọn đến phân số tối giản.</translation>
    </message>
    <message>
        <source>Calculate a given percentage of a given number.</source>
        <translation>Tìm giá trị phần trăm của một số cho trước.</translation>
    </message>
    <message>
        <source>Ex: Subtract 5% from 60; result = 57.</source>
        <extracomment>Word the example exactly as the subtraction exercise &quot;Subtract %1% from %2&quot; with 5 and 60, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>Ví dụ: giảm 60 đi 5%; kết quả = 57.</translation>
    </message>
    <message>
        <source>Ex: Convert 5% to a fraction; result = 1/20.</source>
        <extracomment>Word the example exactly as the exercise &quot;Convert %1% into a fraction&quot; with 5, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>Ví dụ: đổi 5% thành phân số; kết quả = 1/20.</translation>
    </message>
    <message>
        <source>Ex: Calculate 5% of 60; result = 3.</source>
        <extracomment>Word the example exactly as the exercise &quot;Calculate %1% of %2&quot; with 5 and 60, after &quot;Ex:&quot; and in the case your language writes after a colon.</extracomment>
        <translation>Ví dụ: tìm 5% của 60; kết quả = 3.</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the exercise before a series starts, naming what follows: the question (the exercise) to answer. It grows to the right.</extracomment>
        <translation>Câu hỏi</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>The label above the exercise; %1 is the number of the question in the series. It grows to the right.</extracomment>
        <translation>Câu %1</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Caption of the button that starts a series; it must fit in 61 pixels of text (a 75-pixel button). The same button then reads &quot;Next&quot;.</extracomment>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Caption of the button that shows the next question; it must fit in 61 pixels of text (a 75-pixel button).</extracomment>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Calculate %1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %1 percent of %2.</extracomment>
        <translation>Tìm %1% của %2</translation>
    </message>
    <message>
        <source>Add %1% to %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 increased by %1 percent. Word it so that it cannot be read as adding %1 to %2.</extracomment>
        <translation>Tăng %2 thêm %1%</translation>
    </message>
    <message>
        <source>Subtract %1% from %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent. Word it so that it cannot be read as taking %1 from %2.</extracomment>
        <translation>Giảm %2 đi %1%</translation>
    </message>
    <message>
        <source>Convert %1% into a fraction</source>
        <extracomment>%1 is the percentage; the answer is a common fraction such as 1/20, never a decimal. Where the language&apos;s word for a fraction also names a decimal fraction (Russian &quot;дробь&quot;, Polish &quot;ułamek&quot;), name the common one (&quot;простой дробью&quot;, &quot;ułamek zwykły&quot;).</extracomment>
        <translation>Đổi %1% thành phân số</translation>
    </message>
    <message>
        <source>Convert %1 into a percentage</source>
        <extracomment>%1 is a fraction such as 1/20; the answer is a percentage such as 5%.</extracomment>
        <translation>Đổi %1 thành tỉ số phần trăm</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>Em trả lời đúng rồi!</translation>
    </message>
    <message>
        <source>False! Correct answer is: %1</source>
        <extracomment>%1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).</extracomment>
        <translation>Sai rồi! Đáp án đúng là: %1</translation>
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
            <numerusform>Số câu đúng = %n / %1; tỉ lệ đúng = %2%</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the answer here, then press %1</source>
        <extracomment>Read by screen readers for the empty answer field; %1 is the caption of the button that checks the answer (Solve), as the button shows it.</extracomment>
        <translation>Nhập câu trả lời vào đây, rồi nhấn “%1”</translation>
    </message>
    <message>
        <source>Shows the score of the series and starts a new one. Shortcut: %1</source>
        <extracomment>Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.</extracomment>
        <translation>Hiện điểm của lượt này và bắt đầu lượt mới. Phím tắt: %1</translation>
    </message>
    <message>
        <source>About &quot;Quindle&quot;</source>
        <extracomment>Title of the box the Help menu&apos;s About item opens.</extracomment>
        <translation>Giới thiệu về Quindle</translation>
    </message>
    <message>
        <source>Mathematics trainer: Generation of arithmetic exercises concerning percentages.</source>
        <translation>Phần mềm luyện toán: tạo bài tập tính phần trăm.</translation>
    </message>
    <message>
        <source>Version %1, February 2019.</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Phiên bản %1, tháng 2 năm 2019.</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <extracomment>The number that draws the sheet&apos;s exercises; the same seed gives the same sheet.</extracomment>
        <translation>&amp;Mã đề:</translation>
    </message>
    <message>
        <source>Ne&amp;w seed</source>
        <translation>Mã đề mớ&amp;i</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>&amp;Khổ giấy:</translation>
    </message>
    <message>
        <source>worksheet</source>
        <extracomment>The name the save dialog proposes for a new sheet, before &quot;.pdf&quot;: a file name, so no &quot;/&quot; or &quot;:&quot;.</extracomment>
        <translation>phiếu bài tập</translation>
    </message>
    <message>
        <source>Pre&amp;vious page</source>
        <extracomment>Shows the page before in the dialog&apos;s preview.</extracomment>
        <translation>Trang t&amp;rước</translation>
    </message>
    <message>
        <source>Ne&amp;xt page</source>
        <extracomment>Shows the page after in the dialog&apos;s preview.</extracomment>
        <translation>Trang &amp;sau</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Lư&amp;u</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Đó&amp;ng</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the sheet just saved in the desktop&apos;s viewer.</extracomment>
        <translation>&amp;Xem phiếu</translation>
    </message>
    <message>
        <source>Open the &amp;folder</source>
        <extracomment>Opens the folder the sheet was saved in.</extracomment>
        <translation>Mở t&amp;hư mục</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the saved file&apos;s path.</extracomment>
        <translation>Đã lưu thành %1</translation>
    </message>
    <message>
        <source>Enter a seed from 0 to 4294967295, or draw a new one.</source>
        <translation>Hãy nhập mã đề từ 0 đến 4294967295, hoặc lấy mã đề mới.</translation>
    </message>
    <message>
        <source>This test makes at most %1 different exercises.</source>
        <extracomment>%1 is how many different exercises the chosen test and limits make.</extracomment>
        <translation>Bài này tạo được nhiều nhất %1 câu khác nhau.</translation>
    </message>
    <message>
        <source>The title can have at most %1 characters.</source>
        <extracomment>%1 is the most characters a title may have (200).</extracomment>
        <translation>Tiêu đề dài tối đa %1 ký tự.</translation>
    </message>
    <message>
        <source>The title must be one line, without tabs.</source>
        <translation>Tiêu đề phải nằm trên một dòng, không có tab.</translation>
    </message>
    <message>
        <source>Choose a file name ending in .pdf or .html.</source>
        <translation>Hãy chọn tên tệp có đuôi .pdf hoặc .html.</translation>
    </message>
    <message>
        <source>The file needs a name before .pdf or .html.</source>
        <translation>Tệp cần có tên trước .pdf hoặc .html.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>%1 is the folder, as the system writes its path.</extracomment>
        <translation>Thư mục %1 không tồn tại.</translation>
    </message>
    <message>
        <source>The worksheet cannot be saved there. Choose another folder or name.</source>
        <translation>Không thể lưu phiếu bài tập vào đó. Hãy chọn thư mục hoặc tên khác.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Không thể lưu phiếu bài tập thành %1: %2</translation>
    </message>
    <message>
        <source>Mixed percentage exercises</source>
        <extracomment>A worksheet&apos;s title where it mixes exercises of several tests.</extracomment>
        <translation>Bài tập phần trăm tổng hợp</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The box on a worksheet&apos;s first page where the teacher writes the pupil&apos;s score, followed by a line and &quot;/ 20&quot;.</extracomment>
        <translation>Điểm:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <extracomment>One of several versions of a worksheet, so that neighbours cannot copy. %1 is the version&apos;s number, %2 how many versions the class set has.</extracomment>
        <translation>Đề %1 (trong %2 đề)</translation>
    </message>
    <message>
        <source>Version %1 of %2 · seed %3</source>
        <extracomment>A version&apos;s heading in the answer key. %1 is the version&apos;s number, %2 how many versions there are, %3 the seed that makes that version alone.</extracomment>
        <translation>Đề %1 (trong %2 đề) · mã đề %3</translation>
    </message>
    <message>
        <source>%1 · numbers up to %2, percentages up to %3</source>
        <extracomment>The footer of a pupil&apos;s pages. %1 is the test&apos;s title (or the mixed tests&apos; titles), %2 and %3 the numbers and percentages limits.</extracomment>
        <translation>%1 · số đến %2, phần trăm đến %3%</translation>
    </message>
    <message>
        <source>Versions for the c&amp;lass:</source>
        <extracomment>How many versions of the sheet, each with its own exercises, so that neighbours in the class cannot copy.</extracomment>
        <translation>Số đề ch&amp;o lớp:</translation>
    </message>
    <message>
        <source>Roo&amp;m to work:</source>
        <extracomment>How much space the sheet leaves under each exercise for working it out.</extracomment>
        <translation>Chỗ trống &amp;dưới mỗi câu:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Ít</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Vừa</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Nhiều</translation>
    </message>
    <message>
        <source>Answer &amp;key in a file of its own</source>
        <extracomment>The answer key goes to a file of its own, so that the pupils&apos; copies hold none.</extracomment>
        <translation>Tách đáp án r&amp;a tệp riêng</translation>
    </message>
    <message>
        <source>Ke&amp;y&apos;s file name:</source>
        <extracomment>The name of the answer key&apos;s file, saved in the worksheet&apos;s folder.</extracomment>
        <translation>Lưu đáp án &amp;với tên:</translation>
    </message>
    <message>
        <source>answer key</source>
        <extracomment>The name proposed for the answer key&apos;s own file, before &quot;.pdf&quot;: a file name, so no &quot;/&quot; or &quot;:&quot;.</extracomment>
        <translation>đáp án</translation>
    </message>
    <message>
        <source>Print t&amp;he sheets…</source>
        <extracomment>Opens the print dialog to print the sheets on one of the system&apos;s printers.</extracomment>
        <translation>In phiếu qua má&amp;y in…</translation>
    </message>
    <message>
        <source>Saved as %1, the answer key as %2</source>
        <extracomment>%1 is the pupils&apos; file&apos;s path, %2 the answer key&apos;s.</extracomment>
        <translation>Đã lưu thành %1, đáp án thành %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Không in được phiếu bài tập trên %1.</translation>
    </message>
    <message>
        <source>The answer key needs a file of its own, beside the worksheet.</source>
        <translation>Đáp án cần một tệp riêng, bên cạnh phiếu bài tập.</translation>
    </message>
</context>
</TS>
