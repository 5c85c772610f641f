<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>TfQuindle</name>
    <message>
        <source>Quindle Trainer</source>
        <translation>Entrenador Quindle</translation>
    </message>
    <message>
        <source>Basic arithmetic operations with percentages.</source>
        <translation>Operaciones básicas con porcentajes.</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Título de la prueba</translation>
    </message>
    <message>
        <source>Test description</source>
        <translation>Descripción de la prueba</translation>
    </message>
    <message>
        <source>What the test asks for, with an example</source>
        <translation>Qué pide la prueba, con un ejemplo</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Número de la pregunta</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>The exercise to work out</source>
        <translation>El ejercicio que hay que resolver</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Verdict on the answer, or the score of the series</source>
        <translation>Corrección de la respuesta o puntuación de la serie</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Evaluar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <translation>Cálculo de porcentajes</translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <translation>Operaciones con porcentajes</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <translation>Conversión de porcentajes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Limit numbers to 100</source>
        <translation>Limitar los números a 100</translation>
    </message>
    <message>
        <source>Limit percentages to 100</source>
        <translation>Limitar los porcentajes a 100</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Add/subtract a given percentage to/from a given number.</source>
        <translation>Suma o resta a un número dado un porcentaje dado.</translation>
    </message>
    <message>
        <source>Convert a percentage into a fraction or vice-versa. Reduce the fraction as much as possible.</source>
        <translation>Convierte un porcentaje en fracción o al revés. Simplifica la fracción todo lo posible.</translation>
    </message>
    <message>
        <source>Calculate a given percentage of a given number.</source>
        <translation>Calcula un porcentaje dado de un número dado.</translation>
    </message>
    <message>
        <source>Ex: Subtract 5% from 60; result = 57.</source>
        <extracomment>The example must be worded as the operation exercises are.</extracomment>
        <translation>Ej.: Resta el 5&#xa0;% a 60; resultado = 57.</translation>
    </message>
    <message>
        <source>Ex: Convert 5% to a fraction; result = 1/20.</source>
        <extracomment>The example must be worded as the conversion exercises are.</extracomment>
        <translation>Ej.: Convierte el 5&#xa0;% en fracción; resultado = 1/20.</translation>
    </message>
    <message>
        <source>Ex: Calculate 5% of 60; result = 3.</source>
        <extracomment>The example must be worded as the calculation exercises are.</extracomment>
        <translation>Ej.: Calcula el 5&#xa0;% de 60; resultado = 3.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>%1 is the number of the question in the series.</extracomment>
        <translation>Pregunta %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Calculate %1% of %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %1 percent of %2.</extracomment>
        <translation>Calcula el %1&#xa0;% de %2</translation>
    </message>
    <message>
        <source>Add %1% to %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 increased by %1 percent.</extracomment>
        <translation>Suma el %1&#xa0;% a %2</translation>
    </message>
    <message>
        <source>Subtract %1% from %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent.</extracomment>
        <translation>Resta el %1&#xa0;% a %2</translation>
    </message>
    <message>
        <source>Convert %1% into a fraction</source>
        <extracomment>%1 is the percentage; the answer is a fraction such as 1/20.</extracomment>
        <translation>Convierte el %1&#xa0;% en fracción</translation>
    </message>
    <message>
        <source>Convert %1 into a percentage</source>
        <extracomment>%1 is a fraction such as 1/20; the answer is a percentage such as 5%.</extracomment>
        <translation>Convierte %1 en porcentaje</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>¡Tu respuesta es correcta!</translation>
    </message>
    <message>
        <source>False! Correct answer is: %1</source>
        <extracomment>%1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).</extracomment>
        <translation>¡Incorrecto! La respuesta correcta es: %1</translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 questions; %3 is the success percentage.</extracomment>
        <translation>Aciertos = %1 / %2; porcentaje de aciertos = %3&#xa0;%</translation>
    </message>
    <message>
        <source>Type the answer here, then press Solve</source>
        <translation>Escribe aquí la respuesta y pulsa Validar</translation>
    </message>
    <message>
        <source>Shows the score of the series and starts a new one. Shortcut: %1</source>
        <extracomment>Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.</extracomment>
        <translation>Muestra la puntuación de la serie y empieza una nueva. Atajo: %1</translation>
    </message>
    <message>
        <source>About &quot;Quindle&quot;</source>
        <translation>Acerca de «Quindle»</translation>
    </message>
    <message>
        <source>Mathematics trainer: Generation of arithmetic exercises concerning percentages.</source>
        <translation>Entrenador de matemáticas: genera ejercicios de cálculo con porcentajes.</translation>
    </message>
    <message>
        <source>Version %1, February 2019.</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Versión %1, febrero de 2019.</translation>
    </message>
</context>
</TS>
