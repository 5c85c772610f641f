<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>TfQuindle</name>
    <message>
        <source>Quindle Trainer</source>
        <translation>Quindle – Allenamento</translation>
    </message>
    <message>
        <source>Basic arithmetic operations with percentages.</source>
        <translation>Operazioni di base con le percentuali.</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Titolo della prova</translation>
    </message>
    <message>
        <source>Test description</source>
        <translation>Descrizione della prova</translation>
    </message>
    <message>
        <source>What the test asks for, with an example</source>
        <translation>Che cosa chiede la prova, con un esempio</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Numero della domanda</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>The exercise to work out</source>
        <translation>L&apos;esercizio da risolvere</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Verdict on the answer, or the score of the series</source>
        <translation>Esito della risposta o punteggio della serie</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <translation>Calcolo delle percentuali</translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <translation>Operazioni con le percentuali</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <translation>Conversione delle percentuali</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Limit numbers to 100</source>
        <translation>Limita i numeri a 100</translation>
    </message>
    <message>
        <source>Limit percentages to 100</source>
        <translation>Limita le percentuali a 100</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Add/subtract a given percentage to/from a given number.</source>
        <translation>Aumenta o diminuisci un numero dato di una percentuale data.</translation>
    </message>
    <message>
        <source>Convert a percentage into a fraction or vice-versa. Reduce the fraction as much as possible.</source>
        <translation>Trasforma una percentuale in frazione o viceversa. Riduci la frazione ai minimi termini.</translation>
    </message>
    <message>
        <source>Calculate a given percentage of a given number.</source>
        <translation>Calcola una percentuale data di un numero dato.</translation>
    </message>
    <message>
        <source>Ex: Subtract 5% from 60; result = 57.</source>
        <extracomment>The example must be worded as the operation exercises are.</extracomment>
        <translation>Es.: Sottrai 5% da 60; risultato = 57.</translation>
    </message>
    <message>
        <source>Ex: Convert 5% to a fraction; result = 1/20.</source>
        <extracomment>The example must be worded as the conversion exercises are.</extracomment>
        <translation>Es.: Trasforma 5% in frazione; risultato = 1/20.</translation>
    </message>
    <message>
        <source>Ex: Calculate 5% of 60; result = 3.</source>
        <extracomment>The example must be worded as the calculation exercises are.</extracomment>
        <translation>Es.: Calcola 5% di 60; risultato = 3.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>%1 is the number of the question in the series.</extracomment>
        <translation>Domanda %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Calculate %1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %1 percent of %2.</extracomment>
        <translation>Calcola %1% di %2</translation>
    </message>
    <message>
        <source>Add %1% to %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 increased by %1 percent.</extracomment>
        <translation>Aggiungi %1% a %2</translation>
    </message>
    <message>
        <source>Subtract %1% from %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent.</extracomment>
        <translation>Sottrai %1% da %2</translation>
    </message>
    <message>
        <source>Convert %1% into a fraction</source>
        <extracomment>%1 is the percentage; the answer is a fraction such as 1/20.</extracomment>
        <translation>Trasforma %1% in frazione</translation>
    </message>
    <message>
        <source>Convert %1 into a percentage</source>
        <extracomment>%1 is a fraction such as 1/20; the answer is a percentage such as 5%.</extracomment>
        <translation>Trasforma %1 in percentuale</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>La tua risposta è giusta!</translation>
    </message>
    <message>
        <source>False! Correct answer is: %1</source>
        <extracomment>%1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).</extracomment>
        <translation>Sbagliato! La risposta giusta è: %1</translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 questions; %3 is the success percentage.</extracomment>
        <translation>Risposte giuste = %1 / %2; successo = %3%</translation>
    </message>
    <message>
        <source>Type the answer here, then press Solve</source>
        <translation>Scrivi qui la risposta, poi premi Verifica</translation>
    </message>
    <message>
        <source>Shows the score of the series and starts a new one. Shortcut: %1</source>
        <extracomment>Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.</extracomment>
        <translation>Mostra il punteggio della serie e ne inizia una nuova. Scorciatoia: %1</translation>
    </message>
    <message>
        <source>About &quot;Quindle&quot;</source>
        <translation>Informazioni su «Quindle»</translation>
    </message>
    <message>
        <source>Mathematics trainer: Generation of arithmetic exercises concerning percentages.</source>
        <translation>Allenamento di matematica: genera esercizi di aritmetica con le percentuali.</translation>
    </message>
    <message>
        <source>Version %1, February 2019.</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Versione %1, febbraio 2019.</translation>
    </message>
</context>
</TS>
