<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Revision %1</source>
        <extracomment>%1 is the version number, such as 1.00</extracomment>
        <translation>Revisão %1</translation>
    </message>
    <message>
        <source>A helper for 9x9 Sudoku</source>
        <translation>Um ajudante para sudokus 9x9</translation>
    </message>
    <message>
        <source>For support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Visit our web site at:</source>
        <translation>Visite nosso site:</translation>
    </message>
    <message>
        <source>or eMail:</source>
        <translation>ou envie um e-mail para:</translation>
    </message>
    <message>
        <source>or Fax:</source>
        <translation>ou um fax para:</translation>
    </message>
    <message>
        <source>About Kadrel</source>
        <translation>Sobre o Kadrel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s button that closes it</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
</context>
<context>
    <name>BoardCommands</name>
    <message>
        <source>Open</source>
        <extracomment>The title of a message about a file that Open refused</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>The title of a message about a pasted text that is no puzzle</extracomment>
        <translation>Colar</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>A área de transferência não contém texto.</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle. %1</source>
        <extracomment>%1 says why the text is no puzzle</extracomment>
        <translation>A área de transferência não contém nenhum sudoku. %1</translation>
    </message>
    <message>
        <source>Drop</source>
        <extracomment>The title of a message about a text dropped on the window that is no puzzle</extracomment>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>The dropped text holds no text.</source>
        <translation>O que foi solto não contém texto.</translation>
    </message>
    <message>
        <source>The dropped text holds no puzzle. %1</source>
        <extracomment>%1 says why the text is no puzzle</extracomment>
        <translation>O texto solto não contém nenhum sudoku. %1</translation>
    </message>
    <message>
        <source>The Puzzle Book cannot be changed, so no board is saved in it.
Please choose another name, in a folder of your own.</source>
        <translation>O Livro de sudokus não pode ser alterado, então nenhum tabuleiro é salvo nele.
Escolha outro nome, numa pasta sua.</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The title of the message that the Puzzle Book cannot be saved in</extracomment>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of a message that the board could not be saved</extracomment>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>&quot;%1&quot; is incomplete: %2. It was probably cut short, by a copy or download that stopped or by a full disk.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is missing, such as &quot;it holds 40 of the 81 squares of a board&quot;</extracomment>
        <translation>&quot;%1&quot; está incompleto: %2. Provavelmente foi cortado por uma cópia ou um download interrompido, ou por um disco cheio.</translation>
    </message>
    <message>
        <source>it holds %1 of the 81 squares of a board</source>
        <extracomment>%1 is how many squares the board file holds</extracomment>
        <translation>ele contém %1 das 81 casas de um tabuleiro</translation>
    </message>
    <message>
        <source>its last square, section %1, has no %2 key, which every other square has</source>
        <extracomment>%1 is a section&apos;s name, such as DIGIT(8,8); %2 a key&apos;s name, such as VISIBLE</extracomment>
        <translation>sua última casa, a seção %1, não tem a chave %2, que todas as outras casas têm</translation>
    </message>
    <message>
        <source>the file ends in the VISIBLE value of its last square, section %1, after %2 of its 9 characters</source>
        <extracomment>%1 is a section&apos;s name, such as DIGIT(8,8); %2 how many characters there are; VISIBLE is the key&apos;s name</extracomment>
        <translation>o arquivo termina no valor VISIBLE da sua última casa, a seção %1, após %2 dos seus 9 caracteres</translation>
    </message>
    <message>
        <source>section %1, key %2 has the value %3, which is outside 0 to %4</source>
        <extracomment>%1 is a section&apos;s name, %2 a key&apos;s name, %3 its value, %4 the highest it may be</extracomment>
        <translation>a seção %1, chave %2, tem o valor %3, que está fora do intervalo de 0 a %4</translation>
    </message>
    <message>
        <source>it has no GENERAL section and no DIGIT section</source>
        <extracomment>GENERAL and DIGIT are the names of sections in the file</extracomment>
        <translation>ele não tem seção GENERAL nem seção DIGIT</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board file: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;it is larger than 1 MiB&quot;</extracomment>
        <translation>&quot;%1&quot; não é um arquivo de tabuleiro: %2.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A file&apos;s largest size: %1 is a number of mebibytes</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A file&apos;s largest size: %1 is a number of bytes</extracomment>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <extracomment>%1 is the largest size, such as &quot;1 MiB&quot;</extracomment>
        <translation>ele tem mais de %1</translation>
    </message>
</context>
<context>
    <name>BoardPrinter</name>
    <message>
        <source>Kadrel board</source>
        <extracomment>The print job&apos;s name of a board without a file</extracomment>
        <translation>Tabuleiro do Kadrel</translation>
    </message>
    <message>
        <source>The board could not be printed to %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>Não foi possível imprimir o tabuleiro em %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Choices on the command line: %1 the first ones, %2 the last</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Choices on the command line, not yet at the last: %1 the first ones, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the board file&apos;s name is empty</source>
        <translation>o nome do arquivo de tabuleiro está vazio</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file</source>
        <extracomment>%1 is an option, such as &apos;--steps&apos;</extracomment>
        <translation>a opção &apos;%1&apos; precisa de um arquivo</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; goes with %2</source>
        <extracomment>%1 is an option, %2 what it goes with, such as &apos;--print-puzzles&apos;</extracomment>
        <translation>a opção &apos;%1&apos; só funciona com %2</translation>
    </message>
    <message>
        <source>&apos;--generate N&apos; or &apos;--print-puzzles&apos;</source>
        <extracomment>Keep the options as they are typed; N stands for a number</extracomment>
        <translation>&apos;--generate N&apos; ou &apos;--print-puzzles&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a level: %2</source>
        <extracomment>%1 is an option, %2 the levels it takes</extracomment>
        <translation>a opção &apos;%1&apos; precisa de um nível: %2</translation>
    </message>
    <message>
        <source>unknown puzzle level &apos;%1&apos;: choose %2</source>
        <extracomment>%1 is the level as typed, %2 the levels there are</extracomment>
        <translation>nível de sudoku desconhecido &apos;%1&apos;: escolha %2</translation>
    </message>
    <message>
        <source>the file&apos;s name after &apos;--text&apos; is empty</source>
        <translation>o nome do arquivo após &apos;--text&apos; está vazio</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of puzzles</source>
        <translation>a opção &apos;--generate&apos; precisa de uma quantidade de sudokus</translation>
    </message>
    <message>
        <source>the number of puzzles to generate must be a whole number from 1 up, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>a quantidade de sudokus a gerar deve ser um número inteiro a partir de 1, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--index&apos; needs the puzzle&apos;s number</source>
        <translation>a opção &apos;--index&apos; precisa do número do sudoku</translation>
    </message>
    <message>
        <source>the puzzle&apos;s number after &apos;--index&apos; must be a whole number from 1 up, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>o número do sudoku após &apos;--index&apos; deve ser um número inteiro a partir de 1, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the number of puzzles to print must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the most there may be, %2 what was typed</extracomment>
        <translation>a quantidade de sudokus a imprimir deve ser um número inteiro de 1 a %1, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>option &apos;--per-page&apos; needs a number: 1, 2, 4 or 6</source>
        <translation>a opção &apos;--per-page&apos; precisa de um número: 1, 2, 4 ou 6</translation>
    </message>
    <message>
        <source>a page holds 1, 2, 4 or 6 puzzles, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>uma página comporta 1, 2, 4 ou 6 sudokus, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--puzzle-code&apos; needs the code printed under a puzzle</source>
        <translation>a opção &apos;--puzzle-code&apos; precisa do código impresso abaixo de um sudoku</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a puzzle code: it has nine letters and digits, as 7K3M-9QX20</source>
        <extracomment>%1 is what was typed; 7K3M-9QX20 is an example of a code</extracomment>
        <translation>&apos;%1&apos; não é um código de sudoku: ele tem nove letras e algarismos, como 7K3M-9QX20</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; needs a number</source>
        <translation>a opção &apos;--seed&apos; precisa de um número</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest seed, %2 what was typed</extracomment>
        <translation>a semente deve ser um número inteiro de 0 a %1, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--text&apos; prints the puzzle of one file and opens no window: give it alone</source>
        <translation>a opção &apos;--text&apos; mostra o sudoku de um arquivo e não abre janela: use-a sozinha</translation>
    </message>
    <message>
        <source>print the steps for &apos;%1&apos;</source>
        <extracomment>Something asked for on the command line; %1 is a file&apos;s name as typed</extracomment>
        <translation>mostrar os passos de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>rate puzzle files</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>classificar arquivos de sudoku</translation>
    </message>
    <message>
        <source>open the board file &apos;%1&apos;</source>
        <extracomment>Something asked for on the command line; %1 is a file&apos;s name as typed</extracomment>
        <translation>abrir o arquivo de tabuleiro &apos;%1&apos;</translation>
    </message>
    <message>
        <source>generate puzzles</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>gerar sudokus</translation>
    </message>
    <message>
        <source>print new puzzles</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>imprimir novos sudokus</translation>
    </message>
    <message>
        <source>make a new puzzle</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>criar um novo sudoku</translation>
    </message>
    <message>
        <source>make the puzzle of a code</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>criar o sudoku de um código</translation>
    </message>
    <message>
        <source>%1 or %2, not both</source>
        <extracomment>%1 and %2 are two things asked for, such as &quot;rate puzzle files&quot; and &quot;generate puzzles&quot;</extracomment>
        <translation>%1 ou %2, não os dois</translation>
    </message>
    <message>
        <source>only one board file can be opened, not both &apos;%1&apos; and &apos;%2&apos;</source>
        <extracomment>%1 and %2 are files&apos; names as typed</extracomment>
        <translation>só é possível abrir um arquivo de tabuleiro, não &apos;%1&apos; e &apos;%2&apos; ao mesmo tempo</translation>
    </message>
    <message>
        <source>a file to open or &apos;--text FILE&apos;</source>
        <extracomment>Keep &apos;--text FILE&apos; as it is typed</extracomment>
        <translation>um arquivo para abrir ou &apos;--text ARQUIVO&apos;</translation>
    </message>
    <message>
        <source>the seed of puzzles to print must be below %1, so that their codes can carry it</source>
        <extracomment>%1 is the first seed too large</extracomment>
        <translation>a semente dos sudokus a imprimir deve ser menor que %1, para que os códigos deles possam levá-la</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--level LEVEL&apos;: %2</source>
        <extracomment>%1 is an option, %2 the levels there are</extracomment>
        <translation>a opção &apos;%1&apos; precisa de &apos;--level NÍVEL&apos;: %2</translation>
    </message>
    <message>
        <source>Usage: kadrel [FILE [--index N]]
  or:  kadrel --puzzle LEVEL
  or:  kadrel --puzzle-code CODE
  or:  kadrel --steps FILE
  or:  kadrel --text FILE [--index N]
  or:  kadrel --rate FILE...
  or:  kadrel --generate N --level LEVEL [--seed S]
  or:  kadrel --print-puzzles [N --level LEVEL] [--per-page K] [--solutions]
Helps you solve 9x9 Sudoku puzzles. Opens FILE, a board file (.SUD) or a
puzzle text (81 squares on one line, or a grid of nine rows), if given.

      --index N       open (or with --text, print) puzzle N of FILE, a
                      collection of puzzles, counting from 1
      --puzzle LEVEL  start with a new puzzle of LEVEL, made on the spot:
                      simple, easy, intermediate or expert
      --puzzle-code CODE  start with the puzzle printed with CODE
      --steps FILE    solve the givens of FILE by logic and print each step,
                      one a line (technique, effect, explanation), then
                      &apos;solved&apos; or &apos;stuck&apos;; needs no display
      --text FILE     print the givens of FILE&apos;s puzzle (of a collection, the
                      first, or puzzle N with --index) as one line of 81
                      characters (&apos;.&apos; for an empty square) and exit, or
                      say why it holds none and exit with status 1
      --rate FILE...  rate the puzzle in each FILE: a line each with the
                      file&apos;s name, the level, the hardest technique and
                      the number of givens; needs no display
      --generate N    print N new puzzles, one line of 81 characters each,
                      with &apos;.&apos; for an empty square; needs no display
      --print-puzzles N  print N new puzzles (1 to 100) to solve on paper,
                      each with its level and code; without N, ask for
                      the number and level first
      --per-page K    print 1, 2, 4 or 6 puzzles a page
      --solutions     print their solutions on pages after them
      --level LEVEL   the level of the puzzles --generate or --print-puzzles
                      makes
      --seed S        make the puzzles of seed S (a whole number), the same
                      on every run; without it, new ones each time
  -h, --help          show this help and exit
      --version       show the version and exit
</source>
        <extracomment>The whole of --help. Keep the options (--puzzle, --steps ...), the levels (simple, easy, intermediate, expert) and &apos;solved&apos;, &apos;stuck&apos; and &apos;.&apos; as they are: they are typed or printed so. The words in capitals (FILE, LEVEL, N) may be translated. Keep each line within 79 characters, the descriptions in one column.</extracomment>
        <translation>Uso:  kadrel [ARQUIVO [--index N]]
  ou: kadrel --puzzle NÍVEL
  ou: kadrel --puzzle-code CÓDIGO
  ou: kadrel --steps ARQUIVO
  ou: kadrel --text ARQUIVO [--index N]
  ou: kadrel --rate ARQUIVO...
  ou: kadrel --generate N --level NÍVEL [--seed S]
  ou: kadrel --print-puzzles [N --level NÍVEL] [--per-page K] [--solutions]
Ajuda você a resolver sudokus 9x9. Abre ARQUIVO, se informado: um arquivo de
tabuleiro (.SUD) ou um texto de sudoku (81 casas numa linha, ou uma grade de
nove linhas).

      --index N       abre (ou, com --text, mostra) o sudoku N de ARQUIVO,
                      uma coleção de sudokus, contando a partir de 1
      --puzzle NÍVEL  começa com um novo sudoku de NÍVEL, criado na hora:
                      simple, easy, intermediate ou expert
      --puzzle-code CÓDIGO
                      começa com o sudoku impresso com CÓDIGO
      --steps ARQUIVO resolve por lógica os números iniciais de ARQUIVO e
                      mostra cada passo, um por linha (técnica, efeito,
                      explicação), e no fim &apos;solved&apos; ou &apos;stuck&apos;; não
                      precisa de tela
      --text ARQUIVO  mostra os números iniciais do sudoku de ARQUIVO (de uma
                      coleção, o primeiro, ou o sudoku N com --index) como
                      uma linha de 81 caracteres (&apos;.&apos; para uma casa vazia)
                      e sai, ou diz por que ele não contém nenhum e sai com
                      o status 1
      --rate ARQUIVO...
                      classifica o sudoku de cada ARQUIVO: uma linha para
                      cada um com o nome do arquivo, o nível, a técnica
                      mais difícil e a quantidade de números iniciais; não
                      precisa de tela
      --generate N    mostra N novos sudokus, uma linha de 81 caracteres
                      para cada, com &apos;.&apos; para uma casa vazia; não precisa
                      de tela
      --print-puzzles N
                      imprime N novos sudokus (de 1 a 100) para resolver no
                      papel, cada um com seu nível e código; sem N, pergunta
                      antes a quantidade e o nível
      --per-page K    imprime 1, 2, 4 ou 6 sudokus por página
      --solutions     imprime as soluções em páginas depois deles
      --level NÍVEL   o nível dos sudokus que --generate ou --print-puzzles
                      cria
      --seed S        cria os sudokus da semente S (um número inteiro), os
                      mesmos a cada execução; sem ela, novos a cada vez
  -h, --help          mostra esta ajuda e sai
      --version       mostra a versão e sai
</translation>
    </message>
    <message>
        <source>no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>não há tela onde mostrar uma janela (DISPLAY e WAYLAND_DISPLAY não estão definidas)</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>Playing - %1</source>
        <extracomment>The first part of the status bar while playing; %1 is the time, minutes:seconds</extracomment>
        <translation>Jogando - %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the mode in which the givens are typed</extracomment>
        <translation>Preparação</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to remove</source>
        <translation>Clique esquerdo para escolher, clique direito para remover</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to toggle</source>
        <translation>Clique esquerdo para escolher, clique direito para esconder ou mostrar</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the clock is stopped and the board hidden</extracomment>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Press Play to Continue</source>
        <translation>Pressione Jogar para continuar</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the puzzle is solved</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Press setup to setup a new board</source>
        <translation>Pressione Preparar para preparar um novo tabuleiro</translation>
    </message>
    <message>
        <source>You solved it in %1 and %2!</source>
        <extracomment>%1 is a number of minutes, %2 of seconds, each with its word</extracomment>
        <translation>Você resolveu em %1 e %2!</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Fills the %1 of &apos;You solved it in %1 and %2!&apos;; %n is the number of minutes</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Fills the %2 of &apos;You solved it in %1 and %2!&apos;; %n is the number of seconds</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The title of the message that the puzzle is solved</extracomment>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>the puzzles could not be written</source>
        <translation>não foi possível gravar os sudokus</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kadrel Help</source>
        <translation>Ajuda do Kadrel</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A button of the help window: the page shown before</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>A button of the help window: the page shown after, once Back was pressed</extracomment>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A button of the help window: the help&apos;s table of contents</extracomment>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Esse arquivo não existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Não é possível lê-lo: %1.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>A ajuda não está disponível</translation>
    </message>
    <message>
        <source>Kadrel looked for its help file here:</source>
        <translation>O Kadrel procurou o arquivo de ajuda aqui:</translation>
    </message>
    <message>
        <source>Reinstalling Kadrel puts the file back.</source>
        <translation>Reinstalar o Kadrel devolve o arquivo.</translation>
    </message>
</context>
<context>
    <name>LevelWords</name>
    <message>
        <source>Simple</source>
        <extracomment>The levels of a puzzle, easiest first: Simple, Easy, Intermediate, Expert</extracomment>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermediário</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>New</source>
        <extracomment>An item of the Board menu: starts a new, empty board</extracomment>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Restart play</source>
        <extracomment>An item of the Board menu: clears what was played and starts the clock again</extracomment>
        <translation>Reiniciar partida</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>An item of the Board menu: ends the program</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Overview</source>
        <extracomment>An item of the Help menu: the help&apos;s first page</extracomment>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Topics</source>
        <extracomment>An item of the Help menu: the help&apos;s list of contents</extracomment>
        <translation>Tópicos</translation>
    </message>
    <message>
        <source>View License</source>
        <extracomment>An item of the Help menu: shows the license&apos;s terms</extracomment>
        <translation>Ver licença</translation>
    </message>
    <message>
        <source>What New?</source>
        <extracomment>An item of the Help menu: what is new in this version</extracomment>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>An item of the Help menu: shows the About box</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <extracomment>A menu&apos;s title; &amp; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu&apos;s title; &amp; marks the letter that opens it with Alt</extracomment>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Setup</source>
        <extracomment>A button: the mode in which a puzzle&apos;s givens are typed. Every label of the tool bar must fit its button at the window&apos;s narrowest; keep it one short word</extracomment>
        <translation>Preparar</translation>
    </message>
    <message>
        <source>Set up a puzzle: put its givens on the board</source>
        <translation>Preparar um sudoku: colocar os números iniciais no tabuleiro</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A button: the mode in which the puzzle is solved against the clock (a verb: play the game)</extracomment>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Solve the puzzle against the clock, or go on after a pause</source>
        <translation>Resolver o sudoku contra o relógio, ou continuar após uma pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A button: stops the clock and hides the board</extracomment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop the clock and hide the board</source>
        <translation>Parar o relógio e esconder o tabuleiro</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button: saves the board to its file</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save the board to its file</source>
        <translation>Salvar o tabuleiro no seu arquivo</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>A button: takes back the last change</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Desfazer a última alteração</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button: prints the board</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the board</source>
        <translation>Imprimir o tabuleiro</translation>
    </message>
    <message>
        <source>More buttons</source>
        <extracomment>What a screen reader says of the button that shows the buttons a narrow window has no room for</extracomment>
        <translation>Mais botões</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;the file does not exist&quot;</extracomment>
        <translation>Não é possível abrir &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>você não tem permissão para lê-lo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device or pipe, not an ordinary file</source>
        <translation>é um dispositivo ou um pipe, não um arquivo comum</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nenhum nome de arquivo foi informado</translation>
    </message>
</context>
<context>
    <name>OpenRefusal</name>
    <message>
        <source>%1

It is not a puzzle text either. %2</source>
        <extracomment>%1 says why the file is no board file, %2 why it holds no puzzle</extracomment>
        <translation>%1

Também não é um texto de sudoku. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a puzzle text. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it holds no puzzle</extracomment>
        <translation>&quot;%1&quot; não é um texto de sudoku. %2</translation>
    </message>
    <message>
        <source>%1

It is not a board file either: %2.</source>
        <extracomment>%1 says why the file holds no puzzle (a whole sentence), %2 why it is no board file</extracomment>
        <translation>%1

Também não é um arquivo de tabuleiro: %2.</translation>
    </message>
    <message>
        <source>%1

It is not a board file either. %2</source>
        <extracomment>%1 says why the file holds no puzzle, %2 why it is no board file (both whole sentences)</extracomment>
        <translation>%1

Também não é um arquivo de tabuleiro. %2</translation>
    </message>
</context>
<context>
    <name>PrintGuard</name>
    <message>
        <source>The print system could not be reached.</source>
        <translation>Não foi possível contatar o sistema de impressão.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>Print New Puzzles</source>
        <translation>Imprimir novos sudokus</translation>
    </message>
    <message>
        <source>As few pages as can be</source>
        <translation>O mínimo de páginas possível</translation>
    </message>
    <message>
        <source>1 puzzle a page</source>
        <translation>1 sudoku por página</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles a page</source>
        <extracomment>A choice in a list: %n is 2, 4 or 6</extracomment>
        <translation>
            <numerusform>%n sudoku por página</numerusform>
            <numerusform>%n sudokus por página</numerusform>
        </translation>
    </message>
    <message>
        <source>Print the &amp;solutions on pages after them</source>
        <translation>Imprimir as &amp;soluções em páginas no final</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Número de sudokus:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Ní&amp;vel:</translation>
    </message>
    <message>
        <source>&amp;Pages:</source>
        <translation>&amp;Páginas:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
</context>
<context>
    <name>PrintWithDialog</name>
    <message>
        <source>the printer</source>
        <extracomment>Stands in for a printer&apos;s name where there is none, as in &apos;The page could not be sent to %1&apos;</extracomment>
        <translation>a impressora</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <extracomment>%1 is the print system&apos;s own message, in its own words</extracomment>
        <translation>O sistema de impressão diz: %1</translation>
    </message>
    <message>
        <source>The page waits in the queue of %1, which is paused</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>A página aguarda na fila, e %1 está pausada</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs now, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>A impressora %1 não está aceitando trabalhos agora, então nada foi impresso.</translation>
    </message>
    <message>
        <source>The print system cannot be reached, so nothing was printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Não é possível contatar o sistema de impressão, então nada foi impresso em %1.</translation>
    </message>
    <message>
        <source>The print system has no printer %1 any more, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>O sistema de impressão não tem mais a impressora %1, então nada foi impresso.</translation>
    </message>
    <message>
        <source>The print system did not take the page for %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>O sistema de impressão não aceitou a página para %1, então nada foi impresso.</translation>
    </message>
    <message>
        <source>The print system stopped the job on %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>O sistema de impressão interrompeu o trabalho em %1, então nada foi impresso.</translation>
    </message>
    <message>
        <source>The page could not be sent to %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>Não foi possível enviar a página para %1, então nada foi impresso.</translation>
    </message>
    <message>
        <source>It prints once the printer is resumed.</source>
        <translation>Ela será impressa quando a impressora for retomada.</translation>
    </message>
</context>
<context>
    <name>ProfileEntry</name>
    <message>
        <source>the section name is empty</source>
        <translation>o nome da seção está vazio</translation>
    </message>
    <message>
        <source>the section name holds a line break</source>
        <translation>o nome da seção contém uma quebra de linha</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; holds &apos;]&apos;, which would end it early</source>
        <extracomment>%1 is a section&apos;s name in a board file</extracomment>
        <translation>o nome de seção &quot;%1&quot; contém &apos;]&apos;, que o encerraria antes da hora</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; begins or ends with a blank, which reading drops</source>
        <extracomment>%1 is a section&apos;s name in a board file</extracomment>
        <translation>o nome de seção &quot;%1&quot; começa ou termina com um espaço, que se perde na leitura</translation>
    </message>
    <message>
        <source>the key is empty</source>
        <translation>a chave está vazia</translation>
    </message>
    <message>
        <source>the key holds a line break</source>
        <translation>a chave contém uma quebra de linha</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins with &apos;;&apos;, which would make its line a comment</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>a chave &quot;%1&quot; começa com &apos;;&apos;, que transformaria a linha dela em um comentário</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins with &apos;[&apos;, which could make its line a section header</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>a chave &quot;%1&quot; começa com &apos;[&apos;, que poderia transformar a linha dela em um cabeçalho de seção</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; holds &apos;=&apos;, which would end it early</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>a chave &quot;%1&quot; contém &apos;=&apos;, que a encerraria antes da hora</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins or ends with a blank, which reading drops</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>a chave &quot;%1&quot; começa ou termina com um espaço, que se perde na leitura</translation>
    </message>
    <message>
        <source>the value of the key &quot;%1&quot; holds a line break</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>o valor da chave &quot;%1&quot; contém uma quebra de linha</translation>
    </message>
</context>
<context>
    <name>PuzzleBookPlace</name>
    <message>
        <source>Puzzle Book</source>
        <translation>Livro de sudokus</translation>
    </message>
</context>
<context>
    <name>PuzzleChooser</name>
    <message>
        <source>Choose a Puzzle</source>
        <translation>Escolher um sudoku</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todos os níveis</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nível:</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Sudokus</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %Ln puzzles found so far…</source>
        <extracomment>%1 is the file&apos;s name; %Ln the number of puzzles, which picks the plural form</extracomment>
        <translation>
            <numerusform>“%1”: %Ln sudoku encontrado até agora…</numerusform>
            <numerusform>“%1”: %Ln sudokus encontrados até agora…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” holds %Ln puzzles.</source>
        <extracomment>%1 is the file&apos;s name; %Ln the number of puzzles, which picks the plural form</extracomment>
        <translation>
            <numerusform>“%1” contém %Ln sudoku.</numerusform>
            <numerusform>“%1” contém %Ln sudokus.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 passage that could not be read is left out.</source>
        <translation>1 trecho que não pôde ser lido foi omitido.</translation>
    </message>
    <message numerus="yes">
        <source>%n passages that could not be read are left out.</source>
        <extracomment>%n is how many passages of the file are left out (2 or more)</extracomment>
        <translation>
            <numerusform>%n trecho que não pôde ser lido foi omitido.</numerusform>
            <numerusform>%n trechos que não puderam ser lidos foram omitidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to read to its end.</source>
        <translation>O arquivo é grande demais para ser lido até o fim.</translation>
    </message>
    <message>
        <source>Last time you chose puzzle %1.</source>
        <extracomment>%1 is a puzzle&apos;s number in the collection</extracomment>
        <translation>Da última vez, você escolheu o sudoku %1.</translation>
    </message>
    <message>
        <source>Rating: %1 of %2 done.</source>
        <extracomment>%1 is how many puzzles are rated so far, %2 how many there are</extracomment>
        <translation>Classificados: %1 de %2.</translation>
    </message>
    <message>
        <source>Every puzzle is rated.</source>
        <translation>Todos os sudokus estão classificados.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of this level.</source>
        <extracomment>%Ln is the number of puzzles of the level chosen</extracomment>
        <translation>
            <numerusform>%Ln deste nível.</numerusform>
            <numerusform>%Ln deste nível.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleListModel</name>
    <message>
        <source>No solution</source>
        <translation>Sem solução</translation>
    </message>
    <message>
        <source>Several solutions</source>
        <translation>Várias soluções</translation>
    </message>
    <message>
        <source>Trial and error</source>
        <translation>Tentativa e erro</translation>
    </message>
    <message>
        <source>Not rated yet</source>
        <translation>Ainda não classificado</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Número</translation>
    </message>
    <message>
        <source>Givens</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Iniciais</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Hardest technique</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Técnica mais difícil</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Comentário</translation>
    </message>
</context>
<context>
    <name>PuzzleNumber</name>
    <message>
        <source>&quot;%1&quot; holds 1 puzzle: there is no puzzle %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number asked for</extracomment>
        <translation>&quot;%1&quot; contém 1 sudoku: não existe o sudoku %2</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n puzzles: there is no puzzle %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number asked for</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; contém %n sudoku: não existe o sudoku %2</numerusform>
            <numerusform>&quot;%1&quot; contém %n sudokus: não existe o sudoku %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzlePrinter</name>
    <message>
        <source>%1 puzzle, code %2</source>
        <extracomment>A printed puzzle&apos;s caption: %1 is its level, such as &quot;Expert&quot;, %2 its code</extracomment>
        <translation>Nível %1, código %2</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <extracomment>A printed solution&apos;s caption: %1 is its puzzle&apos;s caption</extracomment>
        <translation>Solução: %1</translation>
    </message>
    <message>
        <source>Kadrel puzzles</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Sudokus do Kadrel</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>Não foi possível imprimir os sudokus em %1.</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: row %2 already has a %1, in column %4.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 in column %4 of the same row</extracomment>
        <translation>O %1 na linha %2, coluna %3 quebra as regras: a linha %2 já tem um %1, na coluna %4.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: column %3 already has a %1, in row %4.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 in row %4 of the same column</extracomment>
        <translation>O %1 na linha %2, coluna %3 quebra as regras: a coluna %3 já tem um %1, na linha %4.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: its box already has a %1, at row %4, column %5.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 at row %4, column %5 of the same box</extracomment>
        <translation>O %1 na linha %2, coluna %3 quebra as regras: o bloco dele já tem um %1, na linha %4, coluna %5.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules.</source>
        <extracomment>%1 is a digit, %2 and %3 its row and column</extracomment>
        <translation>O %1 na linha %2, coluna %3 quebra as regras.</translation>
    </message>
    <message>
        <source>Kadrel reads puzzles as plain text: a line of 81 squares, or a grid of nine rows.</source>
        <translation>O Kadrel lê sudokus como texto simples: uma linha de texto com 81 casas ou uma grade de nove linhas.</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>O texto está vazio.</translation>
    </message>
    <message>
        <source>The text has no digits and no marks for empty squares.</source>
        <translation>O texto não tem números nem marcas de casa vazia.</translation>
    </message>
    <message>
        <source>The text has no line of 81 squares and no grid of nine rows of nine.</source>
        <translation>O texto não tem nenhuma linha de 81 casas nem uma grade de nove linhas de nove.</translation>
    </message>
    <message>
        <source>Line %1, column %2 holds %3, which is neither a digit nor a mark for an empty square.</source>
        <extracomment>%3 names the character, such as &quot;x&quot; in quotes or &quot;a control character (0x07)&quot;</extracomment>
        <translation>A linha %1, coluna %2 do texto contém %3, que não é um número nem uma marca de casa vazia.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds only %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>A linha %1 só tem %n casa. Um sudoku tem 81.</numerusform>
            <numerusform>A linha %1 só tem %n casas. Um sudoku tem 81.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold only %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>As linhas %1 a %2 só têm %n casa. Um sudoku tem 81.</numerusform>
            <numerusform>As linhas %1 a %2 só têm %n casas. Um sudoku tem 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 holds more than 81 squares: the 82nd is on line %2, column %3. A puzzle has 81.</source>
        <translation>A linha %1 tem mais de 81 casas: a 82ª está na linha %2, coluna %3. Um sudoku tem 81.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold more than 81 squares: the 82nd is on line %3, column %4. A puzzle has 81.</source>
        <translation>As linhas %1 a %2 têm mais de 81 casas: a 82ª está na linha %3, coluna %4. Um sudoku tem 81.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n cells, but a row of a grid has 9.</source>
        <extracomment>Cells are those of a spreadsheet&apos;s row, between tabs, commas or semicolons</extracomment>
        <translation>
            <numerusform>A linha %1 tem %n célula, mas uma linha da grade tem 9.</numerusform>
            <numerusform>A linha %1 tem %n células, mas uma linha da grade tem 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n squares, but a row of a grid has 9.</source>
        <translation>
            <numerusform>A linha %1 tem %n casa, mas uma linha da grade tem 9.</numerusform>
            <numerusform>A linha %1 tem %n casas, mas uma linha da grade tem 9.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 holds a single row of squares. A grid has 9 rows.</source>
        <translation>A linha %1 tem uma única linha de casas. Uma grade tem 9 linhas.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold a single row of squares. A grid has 9 rows.</source>
        <translation>As linhas %1 a %2 têm uma única linha de casas. Uma grade tem 9 linhas.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds only %n rows of squares. A grid has 9.</source>
        <translation>
            <numerusform>A linha %1 só tem %n linha de casas. Uma grade tem 9.</numerusform>
            <numerusform>A linha %1 só tem %n linhas de casas. Uma grade tem 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold only %n rows of squares. A grid has 9.</source>
        <translation>
            <numerusform>As linhas %1 a %2 só têm %n linha de casas. Uma grade tem 9.</numerusform>
            <numerusform>As linhas %1 a %2 só têm %n linhas de casas. Uma grade tem 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n rows of squares, and Kadrel cannot tell which nine are the puzzle.</source>
        <translation>
            <numerusform>A linha %1 tem %n linha de casas, e o Kadrel não consegue saber quais nove formam o sudoku.</numerusform>
            <numerusform>A linha %1 tem %n linhas de casas, e o Kadrel não consegue saber quais nove formam o sudoku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold %n rows of squares, and Kadrel cannot tell which nine are the puzzle.</source>
        <translation>
            <numerusform>As linhas %1 a %2 têm %n linha de casas, e o Kadrel não consegue saber quais nove formam o sudoku.</numerusform>
            <numerusform>As linhas %1 a %2 têm %n linhas de casas, e o Kadrel não consegue saber quais nove formam o sudoku.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 may be a row of empty squares or a line between boxes, and Kadrel cannot tell which.</source>
        <translation>A linha %1 pode ser uma linha de casas vazias ou uma divisória entre blocos, e o Kadrel não consegue saber qual.</translation>
    </message>
    <message>
        <source>Line %1 may be the numbers over the columns or the first row, and Kadrel cannot tell which.</source>
        <translation>A linha %1 pode ser a numeração das colunas ou a primeira linha, e o Kadrel não consegue saber qual.</translation>
    </message>
    <message>
        <source>This looks like a grid of candidates; Kadrel reads puzzles with one digit or an empty mark per square.</source>
        <translation>Isto parece uma grade de candidatos; o Kadrel lê sudokus com um número ou uma marca de vazio por casa.</translation>
    </message>
    <message>
        <source>Line %1 holds grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its own.</source>
        <translation>A linha %1 contém grades lado a lado; o Kadrel lê uma grade por vez, então copie ou salve o sudoku separadamente.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its own.</source>
        <translation>As linhas %1 a %2 contêm grades lado a lado; o Kadrel lê uma grade por vez, então copie ou salve o sudoku separadamente.</translation>
    </message>
    <message numerus="yes">
        <source>The web address on line %1 carries %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>O endereço web na linha %1 traz %n casa. Um sudoku tem 81.</numerusform>
            <numerusform>O endereço web na linha %1 traz %n casas. Um sudoku tem 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The web address on line %1 carries more than one puzzle.</source>
        <translation>O endereço web na linha %1 traz mais de um sudoku.</translation>
    </message>
    <message>
        <source>The web address on line %1 carries no puzzle.</source>
        <translation>O endereço web na linha %1 não traz nenhum sudoku.</translation>
    </message>
    <message>
        <source>The text writes its digits as full-width characters, such as &quot;%1&quot;; Kadrel reads puzzles written with the digits 0 to 9.</source>
        <extracomment>%1 is a few of the text&apos;s own full-width characters</extracomment>
        <translation>O texto escreve os números com caracteres de largura total, como &quot;%1&quot;; o Kadrel lê sudokus escritos com os algarismos de 0 a 9.</translation>
    </message>
    <message>
        <source>This looks like a JSON array; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>Isto parece um array JSON; %1</translation>
    </message>
    <message>
        <source>This looks like JSON data; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>Isto parece um conjunto de dados JSON; %1</translation>
    </message>
    <message>
        <source>This looks like a game identifier of another program; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>Isto parece um identificador de jogo de outro programa; %1</translation>
    </message>
    <message>
        <source>The text holds NUL bytes: it is not plain text, or it is UTF-16 without a byte order mark, which Kadrel cannot tell from other data.</source>
        <translation>O texto contém bytes NUL: não é texto simples, ou é UTF-16 sem marca de ordem de bytes, que o Kadrel não consegue distinguir de outros dados.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>%1 is the character itself</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>a control character (%1)</source>
        <extracomment>%1 is the byte&apos;s value, such as 0x07 Fills a message about a character of no meaning; %1 is the character&apos;s code in hexadecimal, such as 0x07</extracomment>
        <translation>um caractere de controle (%1)</translation>
    </message>
    <message>
        <source>a byte that is not text (%1)</source>
        <extracomment>Fills a message about a character of no meaning; %1 is the byte in hexadecimal, such as 0xC3</extracomment>
        <translation>um byte que não é texto (%1)</translation>
    </message>
    <message>
        <source>a double quote</source>
        <extracomment>Names the character &quot; where a message tells of a character of no meaning</extracomment>
        <translation>aspas duplas</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>Sudoku Files (%1)</source>
        <extracomment>A file type in the Open and Save dialogs; %1 is the file patterns, kept as they are</extracomment>
        <translation>Arquivos de Sudoku (%1)</translation>
    </message>
    <message>
        <source>Puzzle Text (%1)</source>
        <extracomment>A file type in the Open dialog; %1 is the file patterns, kept as they are</extracomment>
        <translation>Texto de sudoku (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <extracomment>A file type in the Open dialog; %1 is the file pattern, kept as it is</extracomment>
        <translation>Todos os arquivos (%1)</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the question whether to save the board first</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Shall I save this board first</source>
        <extracomment>The question before a command replaces a board that has changes; Yes, No and Cancel answer it</extracomment>
        <translation>Salvar este tabuleiro antes?</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The title of the question whether to restore a board from the recovery copy</extracomment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Kadrel ended while a board had changes that were not saved. Shall I restore it?</source>
        <translation>O Kadrel foi encerrado enquanto um tabuleiro tinha alterações não salvas. Deseja restaurá-lo?</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>A hidden button; only its meaning matters: ask again at the next start</extracomment>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the Open dialog</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The title of a warning shown when Play is pressed with givens that have no solution or several</extracomment>
        <translation>Jogar</translation>
    </message>
</context>
<context>
    <name>RateCommand</name>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>O sudoku não tem solução.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>O sudoku tem mais de uma solução.</translation>
    </message>
    <message>
        <source>the ratings could not be written</source>
        <translation>não foi possível gravar as classificações</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it was cut off</source>
        <translation>ela foi cortada</translation>
    </message>
    <message>
        <source>it was written by a newer version of Kadrel</source>
        <translation>ela foi gravada por uma versão mais nova do Kadrel</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>ela está danificada</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The title of a message about a recovery copy that could not be restored</extracomment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be restored: %2.</source>
        <extracomment>%1 is the copy&apos;s path, %2 the reason, such as &quot;it is damaged&quot;</extracomment>
        <translation>A cópia de recuperação &quot;%1&quot; não pode ser restaurada: %2.</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be restored: %2; it was moved aside to &quot;%3&quot;.</source>
        <extracomment>%1 is the copy&apos;s path, %2 the reason, such as &quot;it is damaged&quot;, %3 the path it was moved to</extracomment>
        <translation>A cópia de recuperação &quot;%1&quot; não pode ser restaurada: %2; ela foi movida para &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Kadrel cannot keep a recovery copy of this board: %1. The board works as before; save it to keep your changes.</source>
        <extracomment>%1 is the reason, such as &quot;cannot write in &quot;/home/ann/.local/state/kadrel&quot;: the disk is full&quot;</extracomment>
        <translation>O Kadrel não consegue manter uma cópia de recuperação deste tabuleiro: %1. O tabuleiro funciona como antes; salve-o para manter suas alterações.</translation>
    </message>
    <message>
        <source>Recovery Copy</source>
        <translation>Cópia de recuperação</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>cannot write in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the reason, such as &quot;the disk is full&quot;</extracomment>
        <translation>não é possível gravar em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>there is no home folder to keep it in</source>
        <translation>não há pasta pessoal onde mantê-la</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>no file name was given</source>
        <translation>nenhum nome de arquivo foi informado</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device or pipe, not an ordinary file</source>
        <translation>é um dispositivo ou um pipe, não um arquivo comum</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>you are not allowed to write in its folder</source>
        <translation>você não tem permissão para gravar na pasta dele</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;the disk is full&quot;</extracomment>
        <translation>Não é possível salvar &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>A pasta &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is on a disk that cannot be written.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>A pasta &quot;%1&quot; está num disco em que não é possível gravar.</translation>
    </message>
    <message>
        <source>You are not allowed to save in the folder &quot;%1&quot;.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>Você não tem permissão para salvar na pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Please choose another folder.</source>
        <translation>Escolha outra pasta.</translation>
    </message>
</context>
<context>
    <name>SquareAccessible</name>
    <message>
        <source>Place %1</source>
        <extracomment>What a screen reader offers to do to a square: %1 is a digit, 1 to 9</extracomment>
        <translation>Colocar o %1</translation>
    </message>
    <message>
        <source>Hide or show %1</source>
        <extracomment>What a screen reader offers to do to a square: hide the candidate %1, a digit, or show it again</extracomment>
        <translation>Esconder ou mostrar o %1</translation>
    </message>
    <message>
        <source>Empty the square</source>
        <extracomment>What a screen reader offers to do to a square: take its digit away</extracomment>
        <translation>Esvaziar a casa</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>hidden</source>
        <extracomment>What a screen reader says of a square while the game is paused and the board hidden</extracomment>
        <translation>escondida</translation>
    </message>
    <message>
        <source>%1, given</source>
        <extracomment>%1 is the square&apos;s digit</extracomment>
        <translation>%1, inicial</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>vazia, sem candidatos</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <extracomment>%1 is the candidates, digits separated by spaces, such as &quot;2 5 7&quot;</extracomment>
        <translation>vazia, candidatos %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>What a screen reader says of a square: %1 is its row, %2 its column, each 1 to 9</extracomment>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Paused, the board is hidden</source>
        <translation>Pausado, o tabuleiro está escondido</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the square&apos;s place, such as &quot;Row 4, column 6&quot;, %2 what it shows, such as &quot;empty, candidates 2 5 7&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>StepWords</name>
    <message>
        <source>%1, %2</source>
        <comment>a list, not yet at its last item</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list and its last item</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <comment>a square by row and column, short</comment>
        <translation>l%1c%2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <extracomment>In a hint: %1 is a list of row numbers, such as &apos;2 and 6&apos;</extracomment>
        <translation>nas linhas %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <extracomment>In a hint: %1 is a list of column numbers, such as &apos;3, 5 and 8&apos;</extracomment>
        <translation>nas colunas %1</translation>
    </message>
    <message>
        <source>Full house</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Última casa livre</translation>
    </message>
    <message>
        <source>Naked single</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Solitário nu</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Solitário oculto</translation>
    </message>
    <message>
        <source>Locked candidates (pointing)</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Candidatos bloqueados (apontador)</translation>
    </message>
    <message>
        <source>Locked candidates (claiming)</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Candidatos bloqueados (linha-bloco)</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Par nu</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Par oculto</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Trio nu</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Trio oculto</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Quarteto nu</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Quarteto oculto</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>W-Wing</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>X-chain</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Cadeia X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Cadeia XY</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>In a hint, a square: %1 is its row, %2 its column, each 1 to 9</extracomment>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>In a hint, a row: %1 is its number, 1 to 9</extracomment>
        <translation>na linha %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>In a hint, a column: %1 is its number, 1 to 9</extracomment>
        <translation>na coluna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <extracomment>In a hint, a box (3x3 block): %1 is its number, 1 to 9, row by row</extracomment>
        <translation>no bloco %1</translation>
    </message>
    <message>
        <source>%1 is the last empty square of %2, so it takes %3</source>
        <extracomment>Full house: %1 is a square (&apos;row 4, column 6&apos;), %2 a row, column or box (&apos;box 5&apos;), %3 a digit</extracomment>
        <translation>%1 é a última casa vazia %2, então leva o %3</translation>
    </message>
    <message>
        <source>%1 is the only candidate left in %2</source>
        <extracomment>Naked single: %1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>o %1 é o único candidato que resta na %2</translation>
    </message>
    <message>
        <source>%1 can go only in %2 of %3</source>
        <extracomment>Hidden single in a box: %1 is a digit, %2 a square (&apos;row 4, column 6&apos;), %3 a box (&apos;box 5&apos;)</extracomment>
        <translation>%3, o %1 só pode ir na %2</translation>
    </message>
    <message>
        <source>%1 can go only in column %2 of row %3</source>
        <extracomment>Hidden single in a row: %1 is a digit, %2 a column&apos;s number, %3 a row&apos;s number</extracomment>
        <translation>o %1 só pode ir na coluna %2 da linha %3</translation>
    </message>
    <message>
        <source>%1 can go only in row %2 of column %3</source>
        <extracomment>Hidden single in a column: %1 is a digit, %2 a row&apos;s number, %3 a column&apos;s number</extracomment>
        <translation>o %1 só pode ir na linha %2 da coluna %3</translation>
    </message>
    <message>
        <source>in %1, %2 can go only in %3, so %2 leaves the rest of %3</source>
        <extracomment>Locked candidates, X-Wing, Swordfish, Jellyfish: %1 is a house or a list of lines (&apos;box 5&apos;, &apos;rows 2 and 6&apos;), %2 a digit, %3 the house or lines it is confined to</extracomment>
        <translation>%1, o %2 só pode ir %3, então o %2 sai das outras casas %3</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so %2 leave the rest of %3</source>
        <extracomment>Naked pair, triple or quad: %1 is a list of squares in short form (&apos;r1c2 and r1c7&apos;), %2 a list of digits (&apos;3 and 8&apos;), %3 a list of houses (&apos;row 1 and box 1&apos;)</extracomment>
        <translation>%1 têm só os números %2 entre elas, então %2 saem das outras casas %3</translation>
    </message>
    <message>
        <source>in %1, the digits %2 can go only in %3, so those squares keep only %2</source>
        <extracomment>Hidden pair, triple or quad: %1 is a house (&apos;box 5&apos;), %2 a list of digits, %3 a list of squares in short form</extracomment>
        <translation>%1, os números %2 só podem ir em %3, então essas casas ficam só com %2</translation>
    </message>
    <message>
        <source>%1 is %2 or %3; if %2, %4 is %6, and if %3, %5 is %6; so %6 leaves every square that sees both %4 and %5</source>
        <extracomment>XY-Wing: %1, %4 and %5 are squares in short form (&apos;r4c6&apos;), %2, %3 and %6 digits</extracomment>
        <translation>%1 é %2 ou %3; se for %2, %4 é %6, e se for %3, %5 é %6; então o %6 sai de toda casa que vê tanto %4 quanto %5</translation>
    </message>
    <message>
        <source>%1 is %2, %3 or %4, %5 is %2 or %4, and %6 is %3 or %4; one of the three is %4, so %4 leaves every square that sees all three</source>
        <extracomment>XYZ-Wing: %1, %5 and %6 are squares in short form (&apos;r4c6&apos;), %2, %3 and %4 digits</extracomment>
        <translation>%1 é %2, %3 ou %4, %5 é %2 ou %4, e %6 é %3 ou %4; uma das três é %4, então o %4 sai de toda casa que vê as três</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3 and %4, and in %5, %4 can go only in %6, which sees %1, or %7, which sees %2; so they are not both %4, one of them is %3, and %3 leaves every square that sees both</source>
        <extracomment>W-Wing: %1, %2, %6 and %7 are squares in short form (&apos;r4c6&apos;), %3 and %4 digits, %5 a house (&apos;row 3&apos;)</extracomment>
        <translation>%1 e %2 têm só o %3 e o %4, e %5, o %4 só pode ir em %6, que vê %1, ou em %7, que vê %2; então elas não são ambas %4, uma delas é %3, e o %3 sai de toda casa que vê as duas</translation>
    </message>
    <message>
        <source>%1 is</source>
        <extracomment>A link of an X-chain: %1 is a square in short form (&apos;r4c6&apos;) that holds the chain&apos;s digit; the links are listed in &apos;if %1 is not %2, then %3&apos;</extracomment>
        <translation>%1 é</translation>
    </message>
    <message>
        <source>%1 is not</source>
        <extracomment>A link of an X-chain: %1 is a square in short form (&apos;r4c6&apos;) that does not hold the chain&apos;s digit</extracomment>
        <translation>%1 não é</translation>
    </message>
    <message>
        <source>if %1 is not %2, then %3; so one end is %2, and %2 leaves every square that sees both %1 and %4</source>
        <extracomment>X-chain: %1 and %4 are the chain&apos;s end squares in short form (&apos;r4c6&apos;), %2 a digit, %3 the list of links (&apos;r4c8 is, r2c8 is not&apos;)</extracomment>
        <translation>se %1 não é %2, então %3; logo uma das pontas é %2, e o %2 sai de toda casa que vê tanto %1 quanto %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A link of an XY-chain: %1 is a square in short form (&apos;r4c6&apos;), %2 a digit</extracomment>
        <translation>%1 é %2</translation>
    </message>
    <message>
        <source>if %1 is not %2, it is %3, then %4; so one end is %2, and %2 leaves every square that sees both %1 and %5</source>
        <extracomment>XY-chain: %1 and %5 are the chain&apos;s end squares in short form (&apos;r4c6&apos;), %2 and %3 digits, %4 the list of links (&apos;r4c8 is 5, r2c8 is 7&apos;)</extracomment>
        <translation>se %1 não é %2, é %3; então %4; logo uma das pontas é %2, e o %2 sai de toda casa que vê tanto %1 quanto %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a technique&apos;s name and what it found</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The %1 in %2 is not part of the solution</source>
        <extracomment>%1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>O %1 na %2 não faz parte da solução</translation>
    </message>
    <message>
        <source>The candidate %1 was hidden in %2, but it is the digit that belongs there</source>
        <extracomment>%1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>O candidato %1 foi escondido na %2, mas é o número certo dessa casa</translation>
    </message>
    <message>
        <source>No logical step found: the next step needs trial and error</source>
        <translation>Nenhum passo lógico encontrado: o próximo passo exige tentativa e erro</translation>
    </message>
    <message>
        <source>Every square holds its digit: the puzzle is solved</source>
        <translation>Todas as casas têm seu número: o sudoku está resolvido</translation>
    </message>
    <message>
        <source>These givens have no solution. Check the digits you typed.</source>
        <translation>Estes números iniciais não têm solução. Confira os números que você digitou.</translation>
    </message>
    <message>
        <source>These givens have more than one solution, so logic alone will not finish this puzzle.</source>
        <translation>Estes números iniciais têm mais de uma solução, então só a lógica não vai terminar este sudoku.</translation>
    </message>
    <message>
        <source>These givens have one solution. It is %1: logic alone will not reach it, so it needs trial and error.</source>
        <extracomment>%1 is a puzzle&apos;s level with its article, such as &apos;an Expert puzzle&apos;</extracomment>
        <translation>Estes números iniciais têm uma única solução. É %1: só a lógica não chega a ela, então ele exige tentativa e erro.</translation>
    </message>
    <message>
        <source>These givens have one solution. It is %1: the hardest technique it needs is %2.</source>
        <extracomment>%1 is a puzzle&apos;s level with its article, such as &apos;an Easy puzzle&apos;; %2 a technique&apos;s name, such as &apos;Naked pair&apos;</extracomment>
        <translation>Estes números iniciais têm uma única solução. É %1: a técnica mais difícil de que ele precisa é %2.</translation>
    </message>
    <message>
        <source>a Simple puzzle</source>
        <extracomment>Fills the %1 of &apos;These givens have one solution. It is %1: ...&apos;</extracomment>
        <translation>um sudoku simples</translation>
    </message>
    <message>
        <source>an Easy puzzle</source>
        <translation>um sudoku fácil</translation>
    </message>
    <message>
        <source>an Intermediate puzzle</source>
        <translation>um sudoku intermediário</translation>
    </message>
    <message>
        <source>an Expert puzzle</source>
        <translation>um sudoku de especialista</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the folder or file does not exist</source>
        <translation>a pasta ou o arquivo não existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>you are not allowed to do this there</source>
        <translation>você não tem permissão para fazer isso aí</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>sua cota de disco se esgotou</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>é um laço de links simbólicos</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>o disco relatou um erro de entrada/saída</translation>
    </message>
    <message>
        <source>the file is on another disk than its folder</source>
        <translation>o arquivo está em um disco diferente do da pasta</translation>
    </message>
</context>
</TS>
