<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Revision %1</source>
        <extracomment>%1 is the version number, such as 1.00</extracomment>
        <translation>Revisión %1</translation>
    </message>
    <message>
        <source>A helper for 9x9 Sudoku</source>
        <translation>Una ayuda para sudokus de 9x9</translation>
    </message>
    <message>
        <source>For support</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Visit our web site at:</source>
        <translation>Visite nuestro sitio web:</translation>
    </message>
    <message>
        <source>or eMail:</source>
        <translation>o escriba a:</translation>
    </message>
    <message>
        <source>or Fax:</source>
        <translation>o envíe un fax al:</translation>
    </message>
    <message>
        <source>About Kadrel</source>
        <translation>Acerca de Kadrel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s button that closes it</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>El portapapeles no contiene texto.</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle. %1</source>
        <extracomment>%1 says why the text is no puzzle</extracomment>
        <translation>El portapapeles no contiene ningún sudoku. %1</translation>
    </message>
    <message>
        <source>Drop</source>
        <extracomment>The title of a message about a text dropped on the window that is no puzzle</extracomment>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>The dropped text holds no text.</source>
        <translation>Lo que se ha soltado no contiene texto.</translation>
    </message>
    <message>
        <source>The dropped text holds no puzzle. %1</source>
        <extracomment>%1 says why the text is no puzzle</extracomment>
        <translation>El texto soltado no contiene ningún sudoku. %1</translation>
    </message>
    <message>
        <source>The Puzzle Book cannot be changed, so no board is saved in it.
Please choose another name, in a folder of your own.</source>
        <translation>El Libro de sudokus no se puede modificar, así que no se guarda ningún tablero en él.
Elija otro nombre, en una carpeta suya.</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The title of the message that the Puzzle Book cannot be saved in</extracomment>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of a message that the board could not be saved</extracomment>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>&quot;%1&quot; is incomplete: %2. It was probably cut short, by a copy or download that stopped or by a full disk.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is missing, such as &quot;it holds 40 of the 81 squares of a board&quot;</extracomment>
        <translation>&quot;%1&quot; está incompleto: %2. Probablemente quedó cortado por una copia o una descarga interrumpida, o por un disco lleno.</translation>
    </message>
    <message>
        <source>it holds %1 of the 81 squares of a board</source>
        <extracomment>%1 is how many squares the board file holds</extracomment>
        <translation>contiene %1 de las 81 casillas de un tablero</translation>
    </message>
    <message>
        <source>its last square, section %1, has no %2 key, which every other square has</source>
        <extracomment>%1 is a section&apos;s name, such as DIGIT(8,8); %2 a key&apos;s name, such as VISIBLE</extracomment>
        <translation>su última casilla, la sección %1, no tiene la clave %2, que tienen todas las demás</translation>
    </message>
    <message>
        <source>the file ends in the VISIBLE value of its last square, section %1, after %2 of its 9 characters</source>
        <extracomment>%1 is a section&apos;s name, such as DIGIT(8,8); %2 how many characters there are; VISIBLE is the key&apos;s name</extracomment>
        <translation>el archivo termina en el valor VISIBLE de su última casilla, la sección %1, tras %2 de sus 9 caracteres</translation>
    </message>
    <message>
        <source>section %1, key %2 has the value %3, which is outside 0 to %4</source>
        <extracomment>%1 is a section&apos;s name, %2 a key&apos;s name, %3 its value, %4 the highest it may be</extracomment>
        <translation>la sección %1, clave %2, tiene el valor %3, que está fuera del intervalo de 0 a %4</translation>
    </message>
    <message>
        <source>it has no GENERAL section and no DIGIT section</source>
        <extracomment>GENERAL and DIGIT are the names of sections in the file</extracomment>
        <translation>no tiene sección GENERAL ni sección DIGIT</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board file: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;it is larger than 1 MiB&quot;</extracomment>
        <translation>&quot;%1&quot; no es un archivo de tablero: %2.</translation>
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
        <translation>ocupa más de %1</translation>
    </message>
</context>
<context>
    <name>BoardPrinter</name>
    <message>
        <source>Kadrel board</source>
        <extracomment>The print job&apos;s name of a board without a file</extracomment>
        <translation>Tablero de Kadrel</translation>
    </message>
    <message>
        <source>The board could not be printed to %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>No se pudo imprimir el tablero en %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Choices on the command line: %1 the first ones, %2 the last</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Choices on the command line, not yet at the last: %1 the first ones, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the board file&apos;s name is empty</source>
        <translation>el nombre del archivo de tablero está vacío</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file</source>
        <extracomment>%1 is an option, such as &apos;--steps&apos;</extracomment>
        <translation>la opción &apos;%1&apos; necesita un archivo</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; goes with %2</source>
        <extracomment>%1 is an option, %2 what it goes with, such as &apos;--print-puzzles&apos;</extracomment>
        <translation>la opción &apos;%1&apos; solo vale con %2</translation>
    </message>
    <message>
        <source>&apos;--generate N&apos; or &apos;--print-puzzles&apos;</source>
        <extracomment>Keep the options as they are typed; N stands for a number</extracomment>
        <translation>&apos;--generate N&apos; o &apos;--print-puzzles&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a level: %2</source>
        <extracomment>%1 is an option, %2 the levels it takes</extracomment>
        <translation>la opción &apos;%1&apos; necesita un nivel: %2</translation>
    </message>
    <message>
        <source>unknown puzzle level &apos;%1&apos;: choose %2</source>
        <extracomment>%1 is the level as typed, %2 the levels there are</extracomment>
        <translation>nivel de sudoku desconocido &apos;%1&apos;: elija %2</translation>
    </message>
    <message>
        <source>the file&apos;s name after &apos;--text&apos; is empty</source>
        <translation>el nombre del archivo tras &apos;--text&apos; está vacío</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of puzzles</source>
        <translation>la opción &apos;--generate&apos; necesita un número de sudokus</translation>
    </message>
    <message>
        <source>the number of puzzles to generate must be a whole number from 1 up, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>el número de sudokus que generar debe ser un número entero a partir de 1, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--index&apos; needs the puzzle&apos;s number</source>
        <translation>la opción &apos;--index&apos; necesita el número del sudoku</translation>
    </message>
    <message>
        <source>the puzzle&apos;s number after &apos;--index&apos; must be a whole number from 1 up, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>el número del sudoku tras &apos;--index&apos; debe ser un número entero a partir de 1, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the number of puzzles to print must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the most there may be, %2 what was typed</extracomment>
        <translation>el número de sudokus que imprimir debe ser un número entero de 1 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>option &apos;--per-page&apos; needs a number: 1, 2, 4 or 6</source>
        <translation>la opción &apos;--per-page&apos; necesita un número: 1, 2, 4 o 6</translation>
    </message>
    <message>
        <source>a page holds 1, 2, 4 or 6 puzzles, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>en una página caben 1, 2, 4 o 6 sudokus, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--puzzle-code&apos; needs the code printed under a puzzle</source>
        <translation>la opción &apos;--puzzle-code&apos; necesita el código impreso bajo un sudoku</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a puzzle code: it has nine letters and digits, as 7K3M-9QX20</source>
        <extracomment>%1 is what was typed; 7K3M-9QX20 is an example of a code</extracomment>
        <translation>&apos;%1&apos; no es un código de sudoku: tiene nueve letras y cifras, como 7K3M-9QX20</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; needs a number</source>
        <translation>la opción &apos;--seed&apos; necesita un número</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest seed, %2 what was typed</extracomment>
        <translation>la semilla debe ser un número entero de 0 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--text&apos; prints the puzzle of one file and opens no window: give it alone</source>
        <translation>la opción &apos;--text&apos; escribe el sudoku de un archivo y no abre ninguna ventana: úsela sola</translation>
    </message>
    <message>
        <source>print the steps for &apos;%1&apos;</source>
        <extracomment>Something asked for on the command line; %1 is a file&apos;s name as typed</extracomment>
        <translation>escribir los pasos de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>rate puzzle files</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>valorar archivos de sudoku</translation>
    </message>
    <message>
        <source>open the board file &apos;%1&apos;</source>
        <extracomment>Something asked for on the command line; %1 is a file&apos;s name as typed</extracomment>
        <translation>abrir el archivo de tablero &apos;%1&apos;</translation>
    </message>
    <message>
        <source>generate puzzles</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>generar sudokus</translation>
    </message>
    <message>
        <source>print new puzzles</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>imprimir sudokus nuevos</translation>
    </message>
    <message>
        <source>make a new puzzle</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>crear un sudoku nuevo</translation>
    </message>
    <message>
        <source>make the puzzle of a code</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>crear el sudoku de un código</translation>
    </message>
    <message>
        <source>%1 or %2, not both</source>
        <extracomment>%1 and %2 are two things asked for, such as &quot;rate puzzle files&quot; and &quot;generate puzzles&quot;</extracomment>
        <translation>%1 o %2, no ambas cosas</translation>
    </message>
    <message>
        <source>only one board file can be opened, not both &apos;%1&apos; and &apos;%2&apos;</source>
        <extracomment>%1 and %2 are files&apos; names as typed</extracomment>
        <translation>solo se puede abrir un archivo de tablero, no &apos;%1&apos; y &apos;%2&apos; a la vez</translation>
    </message>
    <message>
        <source>a file to open or &apos;--text FILE&apos;</source>
        <extracomment>Keep &apos;--text FILE&apos; as it is typed</extracomment>
        <translation>un archivo que abrir o &apos;--text ARCHIVO&apos;</translation>
    </message>
    <message>
        <source>the seed of puzzles to print must be below %1, so that their codes can carry it</source>
        <extracomment>%1 is the first seed too large</extracomment>
        <translation>la semilla de los sudokus que imprimir debe ser menor que %1, para que sus códigos puedan llevarla</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--level LEVEL&apos;: %2</source>
        <extracomment>%1 is an option, %2 the levels there are</extracomment>
        <translation>la opción &apos;%1&apos; necesita &apos;--level NIVEL&apos;: %2</translation>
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
        <translation>Uso: kadrel [ARCHIVO [--index N]]
  o: kadrel --puzzle NIVEL
  o: kadrel --puzzle-code CÓDIGO
  o: kadrel --steps ARCHIVO
  o: kadrel --text ARCHIVO [--index N]
  o: kadrel --rate ARCHIVO...
  o: kadrel --generate N --level NIVEL [--seed S]
  o: kadrel --print-puzzles [N --level NIVEL] [--per-page K] [--solutions]
Le ayuda a resolver sudokus de 9x9. Abre ARCHIVO, si se indica: un archivo
de tablero (.SUD) o un texto de sudoku (81 casillas en una línea, o una
cuadrícula de nueve filas).

      --index N       abre (o, con --text, escribe) el sudoku N de ARCHIVO,
                      una colección de sudokus, contando desde 1
      --puzzle NIVEL  empieza con un sudoku nuevo de NIVEL, creado al
                      momento: simple, easy, intermediate o expert
      --puzzle-code CÓDIGO
                      empieza con el sudoku impreso con CÓDIGO
      --steps ARCHIVO resuelve con lógica los números iniciales de ARCHIVO y
                      escribe cada paso, uno por línea (técnica, efecto,
                      explicación), y al final &apos;solved&apos; o &apos;stuck&apos;; no
                      necesita pantalla
      --text ARCHIVO  escribe los números iniciales del sudoku de ARCHIVO (de
                      una colección, el primero, o el sudoku N con --index)
                      como una línea de 81 caracteres (&apos;.&apos; para una casilla
                      vacía) y termina, o explica por qué no contiene
                      ninguno y termina con el estado 1
      --rate ARCHIVO...
                      valora el sudoku de cada ARCHIVO: una línea por
                      archivo con su nombre, el nivel, la técnica más
                      difícil y el número de números iniciales; no necesita
                      pantalla
      --generate N    escribe N sudokus nuevos, una línea de 81 caracteres
                      cada uno, con &apos;.&apos; para una casilla vacía; no necesita
                      pantalla
      --print-puzzles N
                      imprime N sudokus nuevos (de 1 a 100) para resolver en
                      papel, cada uno con su nivel y su código; sin N,
                      pregunta antes el número y el nivel
      --per-page K    imprime 1, 2, 4 o 6 sudokus por página
      --solutions     imprime sus soluciones en páginas aparte, al final
      --level NIVEL   el nivel de los sudokus que crean --generate o
                      --print-puzzles
      --seed S        crea los sudokus de la semilla S (un número entero),
                      los mismos en cada ejecución; sin ella, otros nuevos
                      cada vez
  -h, --help          muestra esta ayuda y termina
      --version       muestra la versión y termina
</translation>
    </message>
    <message>
        <source>no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>no hay ninguna pantalla en la que mostrar una ventana (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>Playing - %1</source>
        <extracomment>The first part of the status bar while playing; %1 is the time, minutes:seconds</extracomment>
        <translation>Jugando - %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the mode in which the givens are typed</extracomment>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to remove</source>
        <translation>Clic izquierdo para elegir, clic derecho para quitar</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to toggle</source>
        <translation>Clic izquierdo para elegir, clic derecho para ocultar o mostrar</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the clock is stopped and the board hidden</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Press Play to Continue</source>
        <translation>Pulse Jugar para continuar</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the puzzle is solved</extracomment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Press setup to setup a new board</source>
        <translation>Pulse Preparar para preparar un tablero nuevo</translation>
    </message>
    <message>
        <source>You solved it in %1 and %2!</source>
        <extracomment>%1 is a number of minutes, %2 of seconds, each with its word</extracomment>
        <translation>¡Lo ha resuelto en %1 y %2!</translation>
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
        <translation>Terminado</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>the puzzles could not be written</source>
        <translation>no se pudieron escribir los sudokus</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kadrel Help</source>
        <translation>Ayuda de Kadrel</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A button of the help window: the page shown before</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>A button of the help window: the page shown after, once Back was pressed</extracomment>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A button of the help window: the help&apos;s table of contents</extracomment>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ese archivo no existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>No se puede leer: %1.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La ayuda no está disponible</translation>
    </message>
    <message>
        <source>Kadrel looked for its help file here:</source>
        <translation>Kadrel buscó su archivo de ayuda aquí:</translation>
    </message>
    <message>
        <source>Reinstalling Kadrel puts the file back.</source>
        <translation>Si reinstala Kadrel, el archivo vuelve a su sitio.</translation>
    </message>
</context>
<context>
    <name>LevelWords</name>
    <message>
        <source>Simple</source>
        <extracomment>The levels of a puzzle, easiest first: Simple, Easy, Intermediate, Expert</extracomment>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>New</source>
        <extracomment>An item of the Board menu: starts a new, empty board</extracomment>
        <translation>Nuevo</translation>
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
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>An item of the Board menu: ends the program</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Overview</source>
        <extracomment>An item of the Help menu: the help&apos;s first page</extracomment>
        <translation>Descripción general</translation>
    </message>
    <message>
        <source>Topics</source>
        <extracomment>An item of the Help menu: the help&apos;s list of contents</extracomment>
        <translation>Temas</translation>
    </message>
    <message>
        <source>View License</source>
        <extracomment>An item of the Help menu: shows the license&apos;s terms</extracomment>
        <translation>Ver licencia</translation>
    </message>
    <message>
        <source>What New?</source>
        <extracomment>An item of the Help menu: what is new in this version</extracomment>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>An item of the Help menu: shows the About box</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <extracomment>A menu&apos;s title; &amp; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Tablero</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu&apos;s title; &amp; marks the letter that opens it with Alt</extracomment>
        <translation>A&amp;yuda</translation>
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
        <translation>Preparar un sudoku: poner sus números iniciales en el tablero</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A button: the mode in which the puzzle is solved against the clock (a verb: play the game)</extracomment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Solve the puzzle against the clock, or go on after a pause</source>
        <translation>Resolver el sudoku contra el reloj, o continuar tras una pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A button: stops the clock and hides the board</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop the clock and hide the board</source>
        <translation>Detener el reloj y ocultar el tablero</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button: saves the board to its file</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the board to its file</source>
        <translation>Guardar el tablero en su archivo</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>A button: takes back the last change</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button: prints the board</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the board</source>
        <translation>Imprimir el tablero</translation>
    </message>
    <message>
        <source>More buttons</source>
        <extracomment>What a screen reader says of the button that shows the buttons a narrow window has no room for</extracomment>
        <translation>Más botones</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;the file does not exist&quot;</extracomment>
        <translation>No se puede abrir &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>no tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a device or pipe, not an ordinary file</source>
        <translation>es un dispositivo o una tubería, no un archivo normal</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
</context>
<context>
    <name>OpenRefusal</name>
    <message>
        <source>%1

It is not a puzzle text either. %2</source>
        <extracomment>%1 says why the file is no board file, %2 why it holds no puzzle</extracomment>
        <translation>%1

Tampoco es un texto de sudoku. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a puzzle text. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it holds no puzzle</extracomment>
        <translation>&quot;%1&quot; no es un texto de sudoku. %2</translation>
    </message>
    <message>
        <source>%1

It is not a board file either: %2.</source>
        <extracomment>%1 says why the file holds no puzzle (a whole sentence), %2 why it is no board file</extracomment>
        <translation>%1

Tampoco es un archivo de tablero: %2.</translation>
    </message>
    <message>
        <source>%1

It is not a board file either. %2</source>
        <extracomment>%1 says why the file holds no puzzle, %2 why it is no board file (both whole sentences)</extracomment>
        <translation>%1

Tampoco es un archivo de tablero. %2</translation>
    </message>
</context>
<context>
    <name>PrintGuard</name>
    <message>
        <source>The print system could not be reached.</source>
        <translation>No se pudo contactar con el sistema de impresión.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>Print New Puzzles</source>
        <translation>Imprimir sudokus nuevos</translation>
    </message>
    <message>
        <source>As few pages as can be</source>
        <translation>Las menos páginas posibles</translation>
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
        <translation>Imprimir las &amp;soluciones en páginas aparte, al final</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Número de sudokus:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Ni&amp;vel:</translation>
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
        <translation>la impresora</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <extracomment>%1 is the print system&apos;s own message, in its own words</extracomment>
        <translation>El sistema de impresión dice: %1</translation>
    </message>
    <message>
        <source>The page waits in the queue of %1, which is paused</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>La página espera en la cola de %1, que está en pausa</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs now, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>La impresora %1 no acepta trabajos ahora, así que no se imprimió nada.</translation>
    </message>
    <message>
        <source>The print system cannot be reached, so nothing was printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>No se puede contactar con el sistema de impresión, así que no se imprimió nada en %1.</translation>
    </message>
    <message>
        <source>The print system has no printer %1 any more, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>El sistema de impresión ya no tiene la impresora %1, así que no se imprimió nada.</translation>
    </message>
    <message>
        <source>The print system did not take the page for %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>El sistema de impresión no aceptó la página para %1, así que no se imprimió nada.</translation>
    </message>
    <message>
        <source>The print system stopped the job on %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>El sistema de impresión detuvo el trabajo en %1, así que no se imprimió nada.</translation>
    </message>
    <message>
        <source>The page could not be sent to %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>No se pudo enviar la página a %1, así que no se imprimió nada.</translation>
    </message>
    <message>
        <source>It prints once the printer is resumed.</source>
        <translation>Se imprimirá cuando se reanude la impresora.</translation>
    </message>
</context>
<context>
    <name>ProfileEntry</name>
    <message>
        <source>the section name is empty</source>
        <translation>el nombre de la sección está vacío</translation>
    </message>
    <message>
        <source>the section name holds a line break</source>
        <translation>el nombre de la sección contiene un salto de línea</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; holds &apos;]&apos;, which would end it early</source>
        <extracomment>%1 is a section&apos;s name in a board file</extracomment>
        <translation>el nombre de sección &quot;%1&quot; contiene &apos;]&apos;, que lo terminaría antes de tiempo</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; begins or ends with a blank, which reading drops</source>
        <extracomment>%1 is a section&apos;s name in a board file</extracomment>
        <translation>el nombre de sección &quot;%1&quot; empieza o termina con un espacio, que se pierde al leerlo</translation>
    </message>
    <message>
        <source>the key is empty</source>
        <translation>la clave está vacía</translation>
    </message>
    <message>
        <source>the key holds a line break</source>
        <translation>la clave contiene un salto de línea</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins with &apos;;&apos;, which would make its line a comment</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>la clave &quot;%1&quot; empieza por &apos;;&apos;, que convertiría su línea en un comentario</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins with &apos;[&apos;, which could make its line a section header</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>la clave &quot;%1&quot; empieza por &apos;[&apos;, que podría convertir su línea en una cabecera de sección</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; holds &apos;=&apos;, which would end it early</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>la clave &quot;%1&quot; contiene &apos;=&apos;, que la terminaría antes de tiempo</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins or ends with a blank, which reading drops</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>la clave &quot;%1&quot; empieza o termina con un espacio, que se pierde al leerla</translation>
    </message>
    <message>
        <source>the value of the key &quot;%1&quot; holds a line break</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>el valor de la clave &quot;%1&quot; contiene un salto de línea</translation>
    </message>
</context>
<context>
    <name>PuzzleBookPlace</name>
    <message>
        <source>Puzzle Book</source>
        <translation>Libro de sudokus</translation>
    </message>
</context>
<context>
    <name>PuzzleChooser</name>
    <message>
        <source>Choose a Puzzle</source>
        <translation>Elegir un sudoku</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todos los niveles</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Sudokus</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %Ln puzzles found so far…</source>
        <extracomment>%1 is the file&apos;s name; %Ln the number of puzzles, which picks the plural form</extracomment>
        <translation>
            <numerusform>“%1”: %Ln sudoku encontrado hasta ahora…</numerusform>
            <numerusform>“%1”: %Ln sudokus encontrados hasta ahora…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” holds %Ln puzzles.</source>
        <extracomment>%1 is the file&apos;s name; %Ln the number of puzzles, which picks the plural form</extracomment>
        <translation>
            <numerusform>“%1” contiene %Ln sudoku.</numerusform>
            <numerusform>“%1” contiene %Ln sudokus.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 passage that could not be read is left out.</source>
        <translation>Se ha omitido 1 fragmento que no se pudo leer.</translation>
    </message>
    <message numerus="yes">
        <source>%n passages that could not be read are left out.</source>
        <extracomment>%n is how many passages of the file are left out (2 or more)</extracomment>
        <translation>
            <numerusform>Se ha omitido %n fragmento que no se pudo leer.</numerusform>
            <numerusform>Se han omitido %n fragmentos que no se pudieron leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to read to its end.</source>
        <translation>El archivo es demasiado grande para leerlo hasta el final.</translation>
    </message>
    <message>
        <source>Last time you chose puzzle %1.</source>
        <extracomment>%1 is a puzzle&apos;s number in the collection</extracomment>
        <translation>La última vez eligió el sudoku %1.</translation>
    </message>
    <message>
        <source>Rating: %1 of %2 done.</source>
        <extracomment>%1 is how many puzzles are rated so far, %2 how many there are</extracomment>
        <translation>Valorados: %1 de %2.</translation>
    </message>
    <message>
        <source>Every puzzle is rated.</source>
        <translation>Todos los sudokus están valorados.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of this level.</source>
        <extracomment>%Ln is the number of puzzles of the level chosen</extracomment>
        <translation>
            <numerusform>%Ln de este nivel.</numerusform>
            <numerusform>%Ln de este nivel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleListModel</name>
    <message>
        <source>No solution</source>
        <translation>Sin solución</translation>
    </message>
    <message>
        <source>Several solutions</source>
        <translation>Varias soluciones</translation>
    </message>
    <message>
        <source>Trial and error</source>
        <translation>Ensayo y error</translation>
    </message>
    <message>
        <source>Not rated yet</source>
        <translation>Sin valorar</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Número</translation>
    </message>
    <message>
        <source>Givens</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Iniciales</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Hardest technique</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Técnica más difícil</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>PuzzleNumber</name>
    <message>
        <source>&quot;%1&quot; holds 1 puzzle: there is no puzzle %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number asked for</extracomment>
        <translation>&quot;%1&quot; contiene 1 sudoku: no existe el sudoku %2</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n puzzles: there is no puzzle %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number asked for</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; contiene %n sudoku: no existe el sudoku %2</numerusform>
            <numerusform>&quot;%1&quot; contiene %n sudokus: no existe el sudoku %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzlePrinter</name>
    <message>
        <source>%1 puzzle, code %2</source>
        <extracomment>A printed puzzle&apos;s caption: %1 is its level, such as &quot;Expert&quot;, %2 its code</extracomment>
        <translation>Nivel %1, código %2</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <extracomment>A printed solution&apos;s caption: %1 is its puzzle&apos;s caption</extracomment>
        <translation>Solución: %1</translation>
    </message>
    <message>
        <source>Kadrel puzzles</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Sudokus de Kadrel</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>No se pudieron imprimir los sudokus en %1.</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: row %2 already has a %1, in column %4.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 in column %4 of the same row</extracomment>
        <translation>El %1 de la fila %2, columna %3 rompe las reglas: la fila %2 ya tiene un %1, en la columna %4.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: column %3 already has a %1, in row %4.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 in row %4 of the same column</extracomment>
        <translation>El %1 de la fila %2, columna %3 rompe las reglas: la columna %3 ya tiene un %1, en la fila %4.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: its box already has a %1, at row %4, column %5.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 at row %4, column %5 of the same box</extracomment>
        <translation>El %1 de la fila %2, columna %3 rompe las reglas: su caja ya tiene un %1, en la fila %4, columna %5.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules.</source>
        <extracomment>%1 is a digit, %2 and %3 its row and column</extracomment>
        <translation>El %1 de la fila %2, columna %3 rompe las reglas.</translation>
    </message>
    <message>
        <source>Kadrel reads puzzles as plain text: a line of 81 squares, or a grid of nine rows.</source>
        <translation>Kadrel lee los sudokus como texto plano: una línea de 81 casillas o una cuadrícula de nueve filas.</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>El texto está vacío.</translation>
    </message>
    <message>
        <source>The text has no digits and no marks for empty squares.</source>
        <translation>El texto no tiene números ni marcas de casilla vacía.</translation>
    </message>
    <message>
        <source>The text has no line of 81 squares and no grid of nine rows of nine.</source>
        <translation>El texto no tiene ninguna línea de 81 casillas ni ninguna cuadrícula de nueve filas de nueve.</translation>
    </message>
    <message>
        <source>Line %1, column %2 holds %3, which is neither a digit nor a mark for an empty square.</source>
        <extracomment>%3 names the character, such as &quot;x&quot; in quotes or &quot;a control character (0x07)&quot;</extracomment>
        <translation>La línea %1, columna %2 contiene %3, que no es un número ni una marca de casilla vacía.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds only %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>La línea %1 solo tiene %n casilla. Un sudoku tiene 81.</numerusform>
            <numerusform>La línea %1 solo tiene %n casillas. Un sudoku tiene 81.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold only %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>Las líneas %1 a %2 solo tienen %n casilla. Un sudoku tiene 81.</numerusform>
            <numerusform>Las líneas %1 a %2 solo tienen %n casillas. Un sudoku tiene 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 holds more than 81 squares: the 82nd is on line %2, column %3. A puzzle has 81.</source>
        <translation>La línea %1 tiene más de 81 casillas: la 82.ª está en la línea %2, columna %3. Un sudoku tiene 81.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold more than 81 squares: the 82nd is on line %3, column %4. A puzzle has 81.</source>
        <translation>Las líneas %1 a %2 tienen más de 81 casillas: la 82.ª está en la línea %3, columna %4. Un sudoku tiene 81.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n cells, but a row of a grid has 9.</source>
        <extracomment>Cells are those of a spreadsheet&apos;s row, between tabs, commas or semicolons</extracomment>
        <translation>
            <numerusform>La línea %1 tiene %n celda, pero una fila de la cuadrícula tiene 9.</numerusform>
            <numerusform>La línea %1 tiene %n celdas, pero una fila de la cuadrícula tiene 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n squares, but a row of a grid has 9.</source>
        <translation>
            <numerusform>La línea %1 tiene %n casilla, pero una fila de la cuadrícula tiene 9.</numerusform>
            <numerusform>La línea %1 tiene %n casillas, pero una fila de la cuadrícula tiene 9.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 holds a single row of squares. A grid has 9 rows.</source>
        <translation>La línea %1 tiene una sola fila de casillas. Una cuadrícula tiene 9 filas.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold a single row of squares. A grid has 9 rows.</source>
        <translation>Las líneas %1 a %2 tienen una sola fila de casillas. Una cuadrícula tiene 9 filas.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds only %n rows of squares. A grid has 9.</source>
        <translation>
            <numerusform>La línea %1 solo tiene %n fila de casillas. Una cuadrícula tiene 9.</numerusform>
            <numerusform>La línea %1 solo tiene %n filas de casillas. Una cuadrícula tiene 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold only %n rows of squares. A grid has 9.</source>
        <translation>
            <numerusform>Las líneas %1 a %2 solo tienen %n fila de casillas. Una cuadrícula tiene 9.</numerusform>
            <numerusform>Las líneas %1 a %2 solo tienen %n filas de casillas. Una cuadrícula tiene 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n rows of squares, and Kadrel cannot tell which nine are the puzzle.</source>
        <translation>
            <numerusform>La línea %1 tiene %n fila de casillas, y Kadrel no puede saber qué nueve forman el sudoku.</numerusform>
            <numerusform>La línea %1 tiene %n filas de casillas, y Kadrel no puede saber qué nueve forman el sudoku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold %n rows of squares, and Kadrel cannot tell which nine are the puzzle.</source>
        <translation>
            <numerusform>Las líneas %1 a %2 tienen %n fila de casillas, y Kadrel no puede saber qué nueve forman el sudoku.</numerusform>
            <numerusform>Las líneas %1 a %2 tienen %n filas de casillas, y Kadrel no puede saber qué nueve forman el sudoku.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 may be a row of empty squares or a line between boxes, and Kadrel cannot tell which.</source>
        <translation>La línea %1 puede ser una fila de casillas vacías o una línea entre cajas, y Kadrel no puede saber cuál.</translation>
    </message>
    <message>
        <source>Line %1 may be the numbers over the columns or the first row, and Kadrel cannot tell which.</source>
        <translation>La línea %1 puede ser la numeración de las columnas o la primera fila, y Kadrel no puede saber cuál.</translation>
    </message>
    <message>
        <source>This looks like a grid of candidates; Kadrel reads puzzles with one digit or an empty mark per square.</source>
        <translation>Esto parece una cuadrícula de candidatos; Kadrel lee sudokus con un número o una marca de vacía por casilla.</translation>
    </message>
    <message>
        <source>Line %1 holds grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its own.</source>
        <translation>La línea %1 contiene cuadrículas una al lado de otra; Kadrel lee una cuadrícula cada vez, así que copie o guarde el sudoku por separado.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its own.</source>
        <translation>Las líneas %1 a %2 contienen cuadrículas una al lado de otra; Kadrel lee una cuadrícula cada vez, así que copie o guarde el sudoku por separado.</translation>
    </message>
    <message numerus="yes">
        <source>The web address on line %1 carries %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>La dirección web de la línea %1 lleva %n casilla. Un sudoku tiene 81.</numerusform>
            <numerusform>La dirección web de la línea %1 lleva %n casillas. Un sudoku tiene 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The web address on line %1 carries more than one puzzle.</source>
        <translation>La dirección web de la línea %1 lleva más de un sudoku.</translation>
    </message>
    <message>
        <source>The web address on line %1 carries no puzzle.</source>
        <translation>La dirección web de la línea %1 no lleva ningún sudoku.</translation>
    </message>
    <message>
        <source>The text writes its digits as full-width characters, such as &quot;%1&quot;; Kadrel reads puzzles written with the digits 0 to 9.</source>
        <extracomment>%1 is a few of the text&apos;s own full-width characters</extracomment>
        <translation>El texto escribe sus números con caracteres de ancho completo, como &quot;%1&quot;; Kadrel lee sudokus escritos con las cifras del 0 al 9.</translation>
    </message>
    <message>
        <source>This looks like a JSON array; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>Esto parece una matriz JSON; %1</translation>
    </message>
    <message>
        <source>This looks like JSON data; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>Esto parece un conjunto de datos JSON; %1</translation>
    </message>
    <message>
        <source>This looks like a game identifier of another program; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>Esto parece un identificador de partida de otro programa; %1</translation>
    </message>
    <message>
        <source>The text holds NUL bytes: it is not plain text, or it is UTF-16 without a byte order mark, which Kadrel cannot tell from other data.</source>
        <translation>El texto contiene bytes NUL: no es texto plano, o es UTF-16 sin marca de orden de bytes, que Kadrel no puede distinguir de otros datos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>%1 is the character itself</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>a control character (%1)</source>
        <extracomment>%1 is the byte&apos;s value, such as 0x07 Fills a message about a character of no meaning; %1 is the character&apos;s code in hexadecimal, such as 0x07</extracomment>
        <translation>un carácter de control (%1)</translation>
    </message>
    <message>
        <source>a byte that is not text (%1)</source>
        <extracomment>Fills a message about a character of no meaning; %1 is the byte in hexadecimal, such as 0xC3</extracomment>
        <translation>un byte que no es texto (%1)</translation>
    </message>
    <message>
        <source>a double quote</source>
        <extracomment>Names the character &quot; where a message tells of a character of no meaning</extracomment>
        <translation>unas comillas dobles</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>Sudoku Files (%1)</source>
        <extracomment>A file type in the Open and Save dialogs; %1 is the file patterns, kept as they are</extracomment>
        <translation>Archivos de Sudoku (%1)</translation>
    </message>
    <message>
        <source>Puzzle Text (%1)</source>
        <extracomment>A file type in the Open dialog; %1 is the file patterns, kept as they are</extracomment>
        <translation>Texto de sudoku (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <extracomment>A file type in the Open dialog; %1 is the file pattern, kept as it is</extracomment>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the question whether to save the board first</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Shall I save this board first</source>
        <extracomment>The question before a command replaces a board that has changes; Yes, No and Cancel answer it</extracomment>
        <translation>¿Guardo antes este tablero?</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The title of the question whether to restore a board from the recovery copy</extracomment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Kadrel ended while a board had changes that were not saved. Shall I restore it?</source>
        <translation>Kadrel se cerró mientras un tablero tenía cambios sin guardar. ¿Lo restauro?</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>A hidden button; only its meaning matters: ask again at the next start</extracomment>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the Open dialog</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The title of a warning shown when Play is pressed with givens that have no solution or several</extracomment>
        <translation>Jugar</translation>
    </message>
</context>
<context>
    <name>RateCommand</name>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>El sudoku no tiene solución.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>El sudoku tiene más de una solución.</translation>
    </message>
    <message>
        <source>the ratings could not be written</source>
        <translation>no se pudieron escribir las valoraciones</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it was cut off</source>
        <translation>quedó cortada</translation>
    </message>
    <message>
        <source>it was written by a newer version of Kadrel</source>
        <translation>la escribió una versión más reciente de Kadrel</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañada</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The title of a message about a recovery copy that could not be restored</extracomment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be restored: %2.</source>
        <extracomment>%1 is the copy&apos;s path, %2 the reason, such as &quot;it is damaged&quot;</extracomment>
        <translation>La copia de recuperación &quot;%1&quot; no se puede restaurar: %2.</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be restored: %2; it was moved aside to &quot;%3&quot;.</source>
        <extracomment>%1 is the copy&apos;s path, %2 the reason, such as &quot;it is damaged&quot;, %3 the path it was moved to</extracomment>
        <translation>La copia de recuperación &quot;%1&quot; no se puede restaurar: %2; se ha apartado a &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Kadrel cannot keep a recovery copy of this board: %1. The board works as before; save it to keep your changes.</source>
        <extracomment>%1 is the reason, such as &quot;cannot write in &quot;/home/ann/.local/state/kadrel&quot;: the disk is full&quot;</extracomment>
        <translation>Kadrel no puede guardar una copia de recuperación de este tablero: %1. El tablero funciona como antes; guárdelo para conservar sus cambios.</translation>
    </message>
    <message>
        <source>Recovery Copy</source>
        <translation>Copia de recuperación</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>cannot write in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the reason, such as &quot;the disk is full&quot;</extracomment>
        <translation>no se puede escribir en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>there is no home folder to keep it in</source>
        <translation>no hay ninguna carpeta personal en la que guardarla</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a device or pipe, not an ordinary file</source>
        <translation>es un dispositivo o una tubería, no un archivo normal</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>you are not allowed to write in its folder</source>
        <translation>no tiene permiso para escribir en su carpeta</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;the disk is full&quot;</extracomment>
        <translation>No se puede guardar &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>La carpeta &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is on a disk that cannot be written.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>La carpeta &quot;%1&quot; está en un disco en el que no se puede escribir.</translation>
    </message>
    <message>
        <source>You are not allowed to save in the folder &quot;%1&quot;.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>No tiene permiso para guardar en la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Please choose another folder.</source>
        <translation>Elija otra carpeta.</translation>
    </message>
</context>
<context>
    <name>SquareAccessible</name>
    <message>
        <source>Place %1</source>
        <extracomment>What a screen reader offers to do to a square: %1 is a digit, 1 to 9</extracomment>
        <translation>Colocar el %1</translation>
    </message>
    <message>
        <source>Hide or show %1</source>
        <extracomment>What a screen reader offers to do to a square: hide the candidate %1, a digit, or show it again</extracomment>
        <translation>Ocultar o mostrar el %1</translation>
    </message>
    <message>
        <source>Empty the square</source>
        <extracomment>What a screen reader offers to do to a square: take its digit away</extracomment>
        <translation>Vaciar la casilla</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>hidden</source>
        <extracomment>What a screen reader says of a square while the game is paused and the board hidden</extracomment>
        <translation>oculta</translation>
    </message>
    <message>
        <source>%1, given</source>
        <extracomment>%1 is the square&apos;s digit</extracomment>
        <translation>%1, inicial</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>vacía, sin candidatos</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <extracomment>%1 is the candidates, digits separated by spaces, such as &quot;2 5 7&quot;</extracomment>
        <translation>vacía, candidatos %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>What a screen reader says of a square: %1 is its row, %2 its column, each 1 to 9</extracomment>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>Paused, the board is hidden</source>
        <translation>En pausa, el tablero está oculto</translation>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <comment>a square by row and column, short</comment>
        <translation>f%1c%2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <extracomment>In a hint: %1 is a list of row numbers, such as &apos;2 and 6&apos;</extracomment>
        <translation>las filas %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <extracomment>In a hint: %1 is a list of column numbers, such as &apos;3, 5 and 8&apos;</extracomment>
        <translation>las columnas %1</translation>
    </message>
    <message>
        <source>Full house</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Última casilla libre</translation>
    </message>
    <message>
        <source>Naked single</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Solitario desnudo</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Solitario oculto</translation>
    </message>
    <message>
        <source>Locked candidates (pointing)</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Candidatos bloqueados (apuntador)</translation>
    </message>
    <message>
        <source>Locked candidates (claiming)</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Candidatos bloqueados (línea-caja)</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Par desnudo</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Par oculto</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Trío desnudo</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Trío oculto</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Cuarteto desnudo</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Cuarteto oculto</translation>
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
        <translation>Cadena X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Cadena XY</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>In a hint, a square: %1 is its row, %2 its column, each 1 to 9</extracomment>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>In a hint, a row: %1 is its number, 1 to 9</extracomment>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>In a hint, a column: %1 is its number, 1 to 9</extracomment>
        <translation>la columna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <extracomment>In a hint, a box (3x3 block): %1 is its number, 1 to 9, row by row</extracomment>
        <translation>la caja %1</translation>
    </message>
    <message>
        <source>%1 is the last empty square of %2, so it takes %3</source>
        <extracomment>Full house: %1 is a square (&apos;row 4, column 6&apos;), %2 a row, column or box (&apos;box 5&apos;), %3 a digit</extracomment>
        <translation>%1 es la última casilla vacía de %2, así que lleva el %3</translation>
    </message>
    <message>
        <source>%1 is the only candidate left in %2</source>
        <extracomment>Naked single: %1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>el %1 es el único candidato que queda en la %2</translation>
    </message>
    <message>
        <source>%1 can go only in %2 of %3</source>
        <extracomment>Hidden single in a box: %1 is a digit, %2 a square (&apos;row 4, column 6&apos;), %3 a box (&apos;box 5&apos;)</extracomment>
        <translation>el %1 solo puede ir en la %2 de %3</translation>
    </message>
    <message>
        <source>%1 can go only in column %2 of row %3</source>
        <extracomment>Hidden single in a row: %1 is a digit, %2 a column&apos;s number, %3 a row&apos;s number</extracomment>
        <translation>el %1 solo puede ir en la columna %2 de la fila %3</translation>
    </message>
    <message>
        <source>%1 can go only in row %2 of column %3</source>
        <extracomment>Hidden single in a column: %1 is a digit, %2 a row&apos;s number, %3 a column&apos;s number</extracomment>
        <translation>el %1 solo puede ir en la fila %2 de la columna %3</translation>
    </message>
    <message>
        <source>in %1, %2 can go only in %3, so %2 leaves the rest of %3</source>
        <extracomment>Locked candidates, X-Wing, Swordfish, Jellyfish: %1 is a house or a list of lines (&apos;box 5&apos;, &apos;rows 2 and 6&apos;), %2 a digit, %3 the house or lines it is confined to</extracomment>
        <translation>en %1, el %2 solo puede ir en %3, así que el %2 sale del resto de %3</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so %2 leave the rest of %3</source>
        <extracomment>Naked pair, triple or quad: %1 is a list of squares in short form (&apos;r1c2 and r1c7&apos;), %2 a list of digits (&apos;3 and 8&apos;), %3 a list of houses (&apos;row 1 and box 1&apos;)</extracomment>
        <translation>%1 solo tienen los números %2 entre ellas, así que %2 salen del resto de %3</translation>
    </message>
    <message>
        <source>in %1, the digits %2 can go only in %3, so those squares keep only %2</source>
        <extracomment>Hidden pair, triple or quad: %1 is a house (&apos;box 5&apos;), %2 a list of digits, %3 a list of squares in short form</extracomment>
        <translation>en %1, los números %2 solo pueden ir en %3, así que esas casillas se quedan solo con %2</translation>
    </message>
    <message>
        <source>%1 is %2 or %3; if %2, %4 is %6, and if %3, %5 is %6; so %6 leaves every square that sees both %4 and %5</source>
        <extracomment>XY-Wing: %1, %4 and %5 are squares in short form (&apos;r4c6&apos;), %2, %3 and %6 digits</extracomment>
        <translation>%1 es %2 o %3; si es %2, %4 es %6, y si es %3, %5 es %6; así que el %6 sale de toda casilla que ve a la vez %4 y %5</translation>
    </message>
    <message>
        <source>%1 is %2, %3 or %4, %5 is %2 or %4, and %6 is %3 or %4; one of the three is %4, so %4 leaves every square that sees all three</source>
        <extracomment>XYZ-Wing: %1, %5 and %6 are squares in short form (&apos;r4c6&apos;), %2, %3 and %4 digits</extracomment>
        <translation>%1 es %2, %3 o %4, %5 es %2 o %4, y %6 es %3 o %4; una de las tres es %4, así que el %4 sale de toda casilla que ve a las tres</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3 and %4, and in %5, %4 can go only in %6, which sees %1, or %7, which sees %2; so they are not both %4, one of them is %3, and %3 leaves every square that sees both</source>
        <extracomment>W-Wing: %1, %2, %6 and %7 are squares in short form (&apos;r4c6&apos;), %3 and %4 digits, %5 a house (&apos;row 3&apos;)</extracomment>
        <translation>%1 y %2 solo tienen el %3 y el %4, y en %5, el %4 solo puede ir en %6, que ve %1, o en %7, que ve %2; así que no son ambas %4, una de ellas es %3, y el %3 sale de toda casilla que ve a las dos</translation>
    </message>
    <message>
        <source>%1 is</source>
        <extracomment>A link of an X-chain: %1 is a square in short form (&apos;r4c6&apos;) that holds the chain&apos;s digit; the links are listed in &apos;if %1 is not %2, then %3&apos;</extracomment>
        <translation>%1 sí</translation>
    </message>
    <message>
        <source>%1 is not</source>
        <extracomment>A link of an X-chain: %1 is a square in short form (&apos;r4c6&apos;) that does not hold the chain&apos;s digit</extracomment>
        <translation>%1 no</translation>
    </message>
    <message>
        <source>if %1 is not %2, then %3; so one end is %2, and %2 leaves every square that sees both %1 and %4</source>
        <extracomment>X-chain: %1 and %4 are the chain&apos;s end squares in short form (&apos;r4c6&apos;), %2 a digit, %3 the list of links (&apos;r4c8 is, r2c8 is not&apos;)</extracomment>
        <translation>si %1 no es %2, entonces %3; así que un extremo es %2, y el %2 sale de toda casilla que ve a la vez %1 y %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A link of an XY-chain: %1 is a square in short form (&apos;r4c6&apos;), %2 a digit</extracomment>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>if %1 is not %2, it is %3, then %4; so one end is %2, and %2 leaves every square that sees both %1 and %5</source>
        <extracomment>XY-chain: %1 and %5 are the chain&apos;s end squares in short form (&apos;r4c6&apos;), %2 and %3 digits, %4 the list of links (&apos;r4c8 is 5, r2c8 is 7&apos;)</extracomment>
        <translation>si %1 no es %2, es %3; entonces %4; así que un extremo es %2, y el %2 sale de toda casilla que ve a la vez %1 y %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a technique&apos;s name and what it found</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The %1 in %2 is not part of the solution</source>
        <extracomment>%1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>El %1 de la %2 no forma parte de la solución</translation>
    </message>
    <message>
        <source>The candidate %1 was hidden in %2, but it is the digit that belongs there</source>
        <extracomment>%1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>El candidato %1 se ocultó en la %2, pero es el número que corresponde a esa casilla</translation>
    </message>
    <message>
        <source>No logical step found: the next step needs trial and error</source>
        <translation>No se encontró ningún paso lógico: el siguiente paso requiere ensayo y error</translation>
    </message>
    <message>
        <source>Every square holds its digit: the puzzle is solved</source>
        <translation>Cada casilla tiene su número: el sudoku está resuelto</translation>
    </message>
    <message>
        <source>These givens have no solution. Check the digits you typed.</source>
        <translation>Estos números iniciales no tienen solución. Revise los números que ha escrito.</translation>
    </message>
    <message>
        <source>These givens have more than one solution, so logic alone will not finish this puzzle.</source>
        <translation>Estos números iniciales tienen más de una solución, así que la lógica sola no terminará este sudoku.</translation>
    </message>
    <message>
        <source>These givens have one solution. It is %1: logic alone will not reach it, so it needs trial and error.</source>
        <extracomment>%1 is a puzzle&apos;s level with its article, such as &apos;an Expert puzzle&apos;</extracomment>
        <translation>Estos números iniciales tienen una sola solución. Es %1: la lógica sola no llega a ella, así que requiere ensayo y error.</translation>
    </message>
    <message>
        <source>These givens have one solution. It is %1: the hardest technique it needs is %2.</source>
        <extracomment>%1 is a puzzle&apos;s level with its article, such as &apos;an Easy puzzle&apos;; %2 a technique&apos;s name, such as &apos;Naked pair&apos;</extracomment>
        <translation>Estos números iniciales tienen una sola solución. Es %1: la técnica más difícil que necesita es %2.</translation>
    </message>
    <message>
        <source>a Simple puzzle</source>
        <extracomment>Fills the %1 of &apos;These givens have one solution. It is %1: ...&apos;</extracomment>
        <translation>un sudoku sencillo</translation>
    </message>
    <message>
        <source>an Easy puzzle</source>
        <translation>un sudoku fácil</translation>
    </message>
    <message>
        <source>an Intermediate puzzle</source>
        <translation>un sudoku intermedio</translation>
    </message>
    <message>
        <source>an Expert puzzle</source>
        <translation>un sudoku experto</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the folder or file does not exist</source>
        <translation>la carpeta o el archivo no existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>you are not allowed to do this there</source>
        <translation>no tiene permiso para hacer eso ahí</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>se ha agotado su cuota de disco</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>es un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco informó de un error de entrada/salida</translation>
    </message>
    <message>
        <source>the file is on another disk than its folder</source>
        <translation>el archivo está en un disco distinto del de su carpeta</translation>
    </message>
</context>
</TS>
