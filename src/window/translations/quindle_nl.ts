<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>TfQuindle</name>
    <message>
        <source>Quindle Trainer</source>
        <translation>Quindle-trainer</translation>
    </message>
    <message>
        <source>Basic arithmetic operations with percentages.</source>
        <translation>Basisbewerkingen met procenten.</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Kop</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Naam van de toets</translation>
    </message>
    <message>
        <source>Test description</source>
        <translation>Beschrijving van de toets</translation>
    </message>
    <message>
        <source>What the test asks for, with an example</source>
        <translation>Wat de toets vraagt, met een voorbeeld</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Nummer van de vraag</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>The exercise to work out</source>
        <translation>De opgave die je moet uitrekenen</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Jouw antwoord</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Verdict on the answer, or the score of the series</source>
        <translation>Beoordeling van je antwoord, of de score van de reeks</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <translation>Procenten berekenen</translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <translation>Procenten erbij en eraf</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <translation>Procenten omzetten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Limit numbers to 100</source>
        <translation>Getallen tot 100</translation>
    </message>
    <message>
        <source>Limit percentages to 100</source>
        <translation>Percentages tot 100</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Add/subtract a given percentage to/from a given number.</source>
        <translation>Verhoog of verlaag een getal met een gegeven percentage.</translation>
    </message>
    <message>
        <source>Convert a percentage into a fraction or vice-versa. Reduce the fraction as much as possible.</source>
        <translation>Schrijf een percentage als breuk of andersom. Vereenvoudig de breuk zo ver mogelijk.</translation>
    </message>
    <message>
        <source>Calculate a given percentage of a given number.</source>
        <translation>Bereken een gegeven percentage van een gegeven getal.</translation>
    </message>
    <message>
        <source>Ex: Subtract 5% from 60; result = 57.</source>
        <extracomment>The example must be worded as the operation exercises are.</extracomment>
        <translation>Voorbeeld: Verlaag 60 met 5%; uitkomst = 57.</translation>
    </message>
    <message>
        <source>Ex: Convert 5% to a fraction; result = 1/20.</source>
        <extracomment>The example must be worded as the conversion exercises are.</extracomment>
        <translation>Voorbeeld: Schrijf 5% als breuk; uitkomst = 1/20.</translation>
    </message>
    <message>
        <source>Ex: Calculate 5% of 60; result = 3.</source>
        <extracomment>The example must be worded as the calculation exercises are.</extracomment>
        <translation>Voorbeeld: Bereken 5% van 60; uitkomst = 3.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>%1 is the number of the question in the series.</extracomment>
        <translation>Vraag %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Calculate %1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %1 percent of %2.</extracomment>
        <translation>Bereken %1% van %2</translation>
    </message>
    <message>
        <source>Add %1% to %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 increased by %1 percent.</extracomment>
        <translation>Verhoog %2 met %1%</translation>
    </message>
    <message>
        <source>Subtract %1% from %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent.</extracomment>
        <translation>Verlaag %2 met %1%</translation>
    </message>
    <message>
        <source>Convert %1% into a fraction</source>
        <extracomment>%1 is the percentage; the answer is a fraction such as 1/20.</extracomment>
        <translation>Schrijf %1% als breuk</translation>
    </message>
    <message>
        <source>Convert %1 into a percentage</source>
        <extracomment>%1 is a fraction such as 1/20; the answer is a percentage such as 5%.</extracomment>
        <translation>Schrijf %1 als percentage</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>Je antwoord is goed!</translation>
    </message>
    <message>
        <source>False! Correct answer is: %1</source>
        <extracomment>%1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).</extracomment>
        <translation>Fout! Het goede antwoord is: %1</translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 questions; %3 is the success percentage.</extracomment>
        <translation>Goede antwoorden = %1 / %2; score = %3%</translation>
    </message>
    <message>
        <source>Type the answer here, then press Solve</source>
        <translation>Typ hier het antwoord en klik dan op ‘Klaar’</translation>
    </message>
    <message>
        <source>Shows the score of the series and starts a new one. Shortcut: %1</source>
        <extracomment>Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.</extracomment>
        <translation>Toont de score van de reeks en begint een nieuwe. Sneltoets: %1</translation>
    </message>
    <message>
        <source>About &quot;Quindle&quot;</source>
        <translation>Over ‘Quindle’</translation>
    </message>
    <message>
        <source>Mathematics trainer: Generation of arithmetic exercises concerning percentages.</source>
        <translation>Wiskundetrainer: maakt rekenopgaven over procenten.</translation>
    </message>
    <message>
        <source>Version %1, February 2019.</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Versie %1, februari 2019.</translation>
    </message>
</context>
</TS>
