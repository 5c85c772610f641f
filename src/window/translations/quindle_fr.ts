<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>TfQuindle</name>
    <message>
        <source>Quindle Trainer</source>
        <translation>Exerciseur Quindle</translation>
    </message>
    <message>
        <source>Basic arithmetic operations with percentages.</source>
        <translation>Opérations de base avec les pourcentages.</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Nom du test</translation>
    </message>
    <message>
        <source>Test description</source>
        <translation>Description du test</translation>
    </message>
    <message>
        <source>What the test asks for, with an example</source>
        <translation>Ce que demande le test, avec un exemple</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Numéro de la question</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>The exercise to work out</source>
        <translation>L’exercice à résoudre</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Verdict on the answer, or the score of the series</source>
        <translation>Résultat de ta réponse, ou score de la série</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <translation>Calcul de pourcentages</translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <translation>Hausses et baisses en pourcentage</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <translation>Conversion de pourcentages</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Limit numbers to 100</source>
        <translation>Nombres jusqu’à 100</translation>
    </message>
    <message>
        <source>Limit percentages to 100</source>
        <translation>Pourcentages jusqu’à 100</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Add/subtract a given percentage to/from a given number.</source>
        <translation>Augmente ou diminue un nombre d’un pourcentage donné.</translation>
    </message>
    <message>
        <source>Convert a percentage into a fraction or vice-versa. Reduce the fraction as much as possible.</source>
        <translation>Convertis un pourcentage en fraction ou inversement. Simplifie la fraction au maximum.</translation>
    </message>
    <message>
        <source>Calculate a given percentage of a given number.</source>
        <translation>Calcule un pourcentage donné d’un nombre donné.</translation>
    </message>
    <message>
        <source>Ex: Subtract 5% from 60; result = 57.</source>
        <extracomment>The example must be worded as the operation exercises are.</extracomment>
        <translation>Ex.&#xa0;: Diminue 60 de 5&#xa0;%&#xa0;; résultat = 57.</translation>
    </message>
    <message>
        <source>Ex: Convert 5% to a fraction; result = 1/20.</source>
        <extracomment>The example must be worded as the conversion exercises are.</extracomment>
        <translation>Ex.&#xa0;: Convertis 5&#xa0;% en fraction&#xa0;; résultat = 1/20.</translation>
    </message>
    <message>
        <source>Ex: Calculate 5% of 60; result = 3.</source>
        <extracomment>The example must be worded as the calculation exercises are.</extracomment>
        <translation>Ex.&#xa0;: Calcule 5&#xa0;% de 60&#xa0;; résultat = 3.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>%1 is the number of the question in the series.</extracomment>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Calculate %1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %1 percent of %2.</extracomment>
        <translation>Calcule %1&#xa0;% de %2</translation>
    </message>
    <message>
        <source>Add %1% to %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 increased by %1 percent.</extracomment>
        <translation>Augmente %2 de %1&#xa0;%</translation>
    </message>
    <message>
        <source>Subtract %1% from %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent.</extracomment>
        <translation>Diminue %2 de %1&#xa0;%</translation>
    </message>
    <message>
        <source>Convert %1% into a fraction</source>
        <extracomment>%1 is the percentage; the answer is a fraction such as 1/20.</extracomment>
        <translation>Convertis %1&#xa0;% en fraction</translation>
    </message>
    <message>
        <source>Convert %1 into a percentage</source>
        <extracomment>%1 is a fraction such as 1/20; the answer is a percentage such as 5%.</extracomment>
        <translation>Convertis %1 en pourcentage</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>Ta réponse est juste&#xa0;!</translation>
    </message>
    <message>
        <source>False! Correct answer is: %1</source>
        <extracomment>%1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).</extracomment>
        <translation>Faux&#xa0;! La bonne réponse est&#xa0;: %1</translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 questions; %3 is the success percentage.</extracomment>
        <translation>Réponses justes = %1 / %2&#xa0;; réussite = %3&#xa0;%</translation>
    </message>
    <message>
        <source>Type the answer here, then press Solve</source>
        <translation>Tape la réponse ici, puis appuie sur «&#xa0;Valider&#xa0;»</translation>
    </message>
    <message>
        <source>Shows the score of the series and starts a new one. Shortcut: %1</source>
        <extracomment>Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.</extracomment>
        <translation>Affiche le score de la série et en commence une nouvelle. Raccourci&#xa0;: %1</translation>
    </message>
    <message>
        <source>About &quot;Quindle&quot;</source>
        <translation>À propos de «&#xa0;Quindle&#xa0;»</translation>
    </message>
    <message>
        <source>Mathematics trainer: Generation of arithmetic exercises concerning percentages.</source>
        <translation>Exerciseur de mathématiques&#xa0;: création d’exercices de calcul sur les pourcentages.</translation>
    </message>
    <message>
        <source>Version %1, February 2019.</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Version %1, février 2019.</translation>
    </message>
</context>
</TS>
