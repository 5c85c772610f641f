<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TfQuindle</name>
    <message>
        <source>Quindle Trainer</source>
        <translation>Treinador Quindle</translation>
    </message>
    <message>
        <source>Basic arithmetic operations with percentages.</source>
        <translation>Operações básicas com porcentagens.</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Título do teste</translation>
    </message>
    <message>
        <source>Test description</source>
        <translation>Descrição do teste</translation>
    </message>
    <message>
        <source>What the test asks for, with an example</source>
        <translation>O que o teste pede, com um exemplo</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Número da questão</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>The exercise to work out</source>
        <translation>O exercício a resolver</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Corrigir</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>Verdict on the answer, or the score of the series</source>
        <translation>Correção da resposta ou pontuação da série</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Avaliar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Percentage calculation</source>
        <translation>Cálculo de porcentagem</translation>
    </message>
    <message>
        <source>Percentage operations</source>
        <translation>Operações com porcentagem</translation>
    </message>
    <message>
        <source>Percentage conversion</source>
        <translation>Conversão de porcentagem</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Limit numbers to 100</source>
        <translation>Limitar os números a 100</translation>
    </message>
    <message>
        <source>Limit percentages to 100</source>
        <translation>Limitar as porcentagens a 100</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Add/subtract a given percentage to/from a given number.</source>
        <translation>Aumente ou diminua um número em uma porcentagem dada.</translation>
    </message>
    <message>
        <source>Convert a percentage into a fraction or vice-versa. Reduce the fraction as much as possible.</source>
        <translation>Converta uma porcentagem em fração ou vice-versa. Simplifique a fração ao máximo.</translation>
    </message>
    <message>
        <source>Calculate a given percentage of a given number.</source>
        <translation>Calcule uma porcentagem dada de um número dado.</translation>
    </message>
    <message>
        <source>Ex: Subtract 5% from 60; result = 57.</source>
        <extracomment>The example must be worded as the operation exercises are.</extracomment>
        <translation>Ex.: Subtraia 5% de 60; resultado = 57.</translation>
    </message>
    <message>
        <source>Ex: Convert 5% to a fraction; result = 1/20.</source>
        <extracomment>The example must be worded as the conversion exercises are.</extracomment>
        <translation>Ex.: Converta 5% em fração; resultado = 1/20.</translation>
    </message>
    <message>
        <source>Ex: Calculate 5% of 60; result = 3.</source>
        <extracomment>The example must be worded as the calculation exercises are.</extracomment>
        <translation>Ex.: Calcule 5% de 60; resultado = 3.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Questão</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>%1 is the number of the question in the series.</extracomment>
        <translation>Questão %1</translation>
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
        <translation>Calcule %1% de %2</translation>
    </message>
    <message>
        <source>Add %1% to %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 increased by %1 percent.</extracomment>
        <translation>Acrescente %1% a %2</translation>
    </message>
    <message>
        <source>Subtract %1% from %2</source>
        <extracomment>%1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent.</extracomment>
        <translation>Subtraia %1% de %2</translation>
    </message>
    <message>
        <source>Convert %1% into a fraction</source>
        <extracomment>%1 is the percentage; the answer is a fraction such as 1/20.</extracomment>
        <translation>Converta %1% em fração</translation>
    </message>
    <message>
        <source>Convert %1 into a percentage</source>
        <extracomment>%1 is a fraction such as 1/20; the answer is a percentage such as 5%.</extracomment>
        <translation>Converta %1 em porcentagem</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>Sua resposta está certa!</translation>
    </message>
    <message>
        <source>False! Correct answer is: %1</source>
        <extracomment>%1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).</extracomment>
        <translation>Errado! A resposta certa é: %1</translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 questions; %3 is the success percentage.</extracomment>
        <translation>Acertos = %1 / %2; aproveitamento = %3%</translation>
    </message>
    <message>
        <source>Type the answer here, then press Solve</source>
        <translation>Digite a resposta aqui e depois clique em Corrigir</translation>
    </message>
    <message>
        <source>Shows the score of the series and starts a new one. Shortcut: %1</source>
        <extracomment>Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.</extracomment>
        <translation>Mostra a pontuação da série e começa uma nova. Atalho: %1</translation>
    </message>
    <message>
        <source>About &quot;Quindle&quot;</source>
        <translation>Sobre o “Quindle”</translation>
    </message>
    <message>
        <source>Mathematics trainer: Generation of arithmetic exercises concerning percentages.</source>
        <translation>Treinador de matemática: geração de exercícios de aritmética com porcentagens.</translation>
    </message>
    <message>
        <source>Version %1, February 2019.</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Versão %1, fevereiro de 2019.</translation>
    </message>
</context>
</TS>
