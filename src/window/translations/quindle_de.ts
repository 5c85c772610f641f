<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TfQuindle</name>
    <message>
        <source>Quindle Trainer</source>
        <translation>Quindle-Trainer</translation>
    </message>
    <message>
        <source>Basic arithmetic operations with percentages.</source>
        <translation>Grundrechenarten mit Prozenten.</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Name des Tests</translation>
    </message>
    <message>
        <source>Test description</source>
        <translation>Beschreibung des Tests</translation>
    </message>
    <message>
        <source>What the test asks for, with an example</source>
        <translation>Was der Test verlangt, mit einem Beispiel</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Nummer der Aufgabe</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>The exercise to work out</source>
        <translation>Die Aufgabe, die du lösen sollst</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Verdict on the answer, or the score of the series</source>
        <translation>Bewertung deiner Antwort oder Ergebnis der Runde</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <translation>Prozente berechnen</translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <translation>Erhöhen und vermindern</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <translation>Prozente umwandeln</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Limit numbers to 100</source>
        <translation>Zahlen nur bis 100</translation>
    </message>
    <message>
        <source>Limit percentages to 100</source>
        <translation>Prozentsätze nur bis 100</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Add/subtract a given percentage to/from a given number.</source>
        <translation>Erhöhe oder vermindere eine Zahl um einen Prozentsatz.</translation>
    </message>
    <message>
        <source>Convert a percentage into a fraction or vice-versa. Reduce the fraction as much as possible.</source>
        <translation>Wandle einen Prozentsatz in einen Bruch um oder umgekehrt. Kürze den Bruch so weit wie möglich.</translation>
    </message>
    <message>
        <source>Calculate a given percentage of a given number.</source>
        <translation>Berechne einen vorgegebenen Prozentsatz von einer Zahl.</translation>
    </message>
    <message>
        <source>Ex: Subtract 5% from 60; result = 57.</source>
        <extracomment>The example must be worded as the operation exercises are.</extracomment>
        <translation>Beispiel: Vermindere 60 um 5&#xa0;%; Ergebnis = 57.</translation>
    </message>
    <message>
        <source>Ex: Convert 5% to a fraction; result = 1/20.</source>
        <extracomment>The example must be worded as the conversion exercises are.</extracomment>
        <translation>Beispiel: Wandle 5&#xa0;% in einen Bruch um; Ergebnis = 1/20.</translation>
    </message>
    <message>
        <source>Ex: Calculate 5% of 60; result = 3.</source>
        <extracomment>The example must be worded as the calculation exercises are.</extracomment>
        <translation>Beispiel: Berechne 5&#xa0;% von 60; Ergebnis = 3.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>%1 is the number of the question in the series.</extracomment>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Calculate %1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %1 percent of %2.</extracomment>
        <translation>Berechne %1&#xa0;% von %2</translation>
    </message>
    <message>
        <source>Add %1% to %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 increased by %1 percent.</extracomment>
        <translation>Erhöhe %2 um %1&#xa0;%</translation>
    </message>
    <message>
        <source>Subtract %1% from %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent.</extracomment>
        <translation>Vermindere %2 um %1&#xa0;%</translation>
    </message>
    <message>
        <source>Convert %1% into a fraction</source>
        <extracomment>%1 is the percentage; the answer is a fraction such as 1/20.</extracomment>
        <translation>Wandle %1&#xa0;% in einen Bruch um</translation>
    </message>
    <message>
        <source>Convert %1 into a percentage</source>
        <extracomment>%1 is a fraction such as 1/20; the answer is a percentage such as 5%.</extracomment>
        <translation>Wandle %1 in Prozent um</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>Deine Antwort ist richtig!</translation>
    </message>
    <message>
        <source>False! Correct answer is: %1</source>
        <extracomment>%1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).</extracomment>
        <translation>Falsch! Die richtige Antwort ist: %1</translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 questions; %3 is the success percentage.</extracomment>
        <translation>Richtige Antworten = %1 / %2; Erfolgsquote = %3&#xa0;%</translation>
    </message>
    <message>
        <source>Type the answer here, then press Solve</source>
        <translation>Gib hier die Antwort ein und drücke dann „Prüfen“</translation>
    </message>
    <message>
        <source>Shows the score of the series and starts a new one. Shortcut: %1</source>
        <extracomment>Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.</extracomment>
        <translation>Zeigt das Ergebnis der Runde und beginnt eine neue. Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>About &quot;Quindle&quot;</source>
        <translation>Über „Quindle“</translation>
    </message>
    <message>
        <source>Mathematics trainer: Generation of arithmetic exercises concerning percentages.</source>
        <translation>Mathematiktrainer: erzeugt Rechenaufgaben zur Prozentrechnung.</translation>
    </message>
    <message>
        <source>Version %1, February 2019.</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Version %1, Februar 2019.</translation>
    </message>
</context>
</TS>
