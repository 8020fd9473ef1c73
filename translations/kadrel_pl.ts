<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Revision %1</source>
        <extracomment>%1 is the version number, such as 1.00</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>A helper for 9x9 Sudoku</source>
        <translation>Pomocnik do sudoku 9×9</translation>
    </message>
    <message>
        <source>For support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>Visit our web site at:</source>
        <translation>Odwiedź naszą stronę:</translation>
    </message>
    <message>
        <source>or eMail:</source>
        <translation>lub e-mail:</translation>
    </message>
    <message>
        <source>or Fax:</source>
        <translation>lub faks:</translation>
    </message>
    <message>
        <source>About Kadrel</source>
        <translation>O programie Kadrel</translation>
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
        <translation>Plansza</translation>
    </message>
</context>
<context>
    <name>BoardCommands</name>
    <message>
        <source>Open</source>
        <extracomment>The title of a message about a file that Open refused</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>The title of a message about a pasted text that is no puzzle</extracomment>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Schowek nie zawiera tekstu.</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle. %1</source>
        <extracomment>%1 says why the text is no puzzle</extracomment>
        <translation>Schowek nie zawiera łamigłówki. %1</translation>
    </message>
    <message>
        <source>Drop</source>
        <extracomment>The title of a message about a text dropped on the window that is no puzzle</extracomment>
        <translation>Upuszczenie</translation>
    </message>
    <message>
        <source>The dropped text holds no text.</source>
        <translation>Upuszczony tekst jest pusty.</translation>
    </message>
    <message>
        <source>The dropped text holds no puzzle. %1</source>
        <extracomment>%1 says why the text is no puzzle</extracomment>
        <translation>Upuszczony tekst nie zawiera łamigłówki. %1</translation>
    </message>
    <message>
        <source>The Puzzle Book cannot be changed, so no board is saved in it.
Please choose another name, in a folder of your own.</source>
        <translation>Księgi łamigłówek nie można zmieniać, więc nie można w niej zapisać planszy.
Wybierz inną nazwę, w swoim własnym folderze.</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The title of the message that the Puzzle Book cannot be saved in</extracomment>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of a message that the board could not be saved</extracomment>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>&quot;%1&quot; is incomplete: %2. It was probably cut short, by a copy or download that stopped or by a full disk.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is missing, such as &quot;it holds 40 of the 81 squares of a board&quot;</extracomment>
        <translation>Plik „%1” jest niekompletny: %2. Prawdopodobnie został ucięty przez przerwane kopiowanie lub pobieranie albo przez pełny dysk.</translation>
    </message>
    <message>
        <source>it holds %1 of the 81 squares of a board</source>
        <extracomment>%1 is how many squares the board file holds</extracomment>
        <translation>zawiera %1 z 81 pól planszy</translation>
    </message>
    <message>
        <source>its last square, section %1, has no %2 key, which every other square has</source>
        <extracomment>%1 is a section&apos;s name, such as DIGIT(8,8); %2 a key&apos;s name, such as VISIBLE</extracomment>
        <translation>jego ostatnie pole, sekcja %1, nie ma klucza %2, który ma każde inne pole</translation>
    </message>
    <message>
        <source>the file ends in the VISIBLE value of its last square, section %1, after %2 of its 9 characters</source>
        <extracomment>%1 is a section&apos;s name, such as DIGIT(8,8); %2 how many characters there are; VISIBLE is the key&apos;s name</extracomment>
        <translation>plik kończy się w wartości VISIBLE ostatniego pola, sekcja %1, po %2 z 9 znaków</translation>
    </message>
    <message>
        <source>section %1, key %2 has the value %3, which is outside 0 to %4</source>
        <extracomment>%1 is a section&apos;s name, %2 a key&apos;s name, %3 its value, %4 the highest it may be</extracomment>
        <translation>sekcja %1, klucz %2 ma wartość %3, spoza zakresu od 0 do %4</translation>
    </message>
    <message>
        <source>it has no GENERAL section and no DIGIT section</source>
        <extracomment>GENERAL and DIGIT are the names of sections in the file</extracomment>
        <translation>nie ma sekcji GENERAL ani sekcji DIGIT</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board file: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;it is larger than 1 MiB&quot;</extracomment>
        <translation>„%1” nie jest plikiem planszy: %2.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A file&apos;s largest size: %1 is a number of mebibytes</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A file&apos;s largest size: %1 is a number of bytes</extracomment>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <extracomment>%1 is the largest size, such as &quot;1 MiB&quot;</extracomment>
        <translation>jest większy niż %1</translation>
    </message>
</context>
<context>
    <name>BoardPrinter</name>
    <message>
        <source>Kadrel board</source>
        <extracomment>The print job&apos;s name of a board without a file</extracomment>
        <translation>Plansza Kadrel</translation>
    </message>
    <message>
        <source>The board could not be printed to %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>Nie udało się wydrukować planszy do %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Choices on the command line: %1 the first ones, %2 the last</extracomment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Choices on the command line, not yet at the last: %1 the first ones, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the board file&apos;s name is empty</source>
        <translation>nazwa pliku planszy jest pusta</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file</source>
        <extracomment>%1 is an option, such as &apos;--steps&apos;</extracomment>
        <translation>opcja &apos;%1&apos; wymaga pliku</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; goes with %2</source>
        <extracomment>%1 is an option, %2 what it goes with, such as &apos;--print-puzzles&apos;</extracomment>
        <translation>opcja &apos;%1&apos; wymaga %2</translation>
    </message>
    <message>
        <source>&apos;--generate N&apos; or &apos;--print-puzzles&apos;</source>
        <extracomment>Keep the options as they are typed; N stands for a number</extracomment>
        <translation>&apos;--generate N&apos; lub &apos;--print-puzzles&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a level: %2</source>
        <extracomment>%1 is an option, %2 the levels it takes</extracomment>
        <translation>opcja &apos;%1&apos; wymaga poziomu: %2</translation>
    </message>
    <message>
        <source>unknown puzzle level &apos;%1&apos;: choose %2</source>
        <extracomment>%1 is the level as typed, %2 the levels there are</extracomment>
        <translation>nieznany poziom łamigłówki &apos;%1&apos;: wybierz %2</translation>
    </message>
    <message>
        <source>the file&apos;s name after &apos;--text&apos; is empty</source>
        <translation>nazwa pliku po &apos;--text&apos; jest pusta</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of puzzles</source>
        <translation>opcja &apos;--generate&apos; wymaga liczby łamigłówek</translation>
    </message>
    <message>
        <source>the number of puzzles to generate must be a whole number from 1 up, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>liczba łamigłówek do utworzenia musi być liczbą całkowitą od 1 wzwyż, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--index&apos; needs the puzzle&apos;s number</source>
        <translation>opcja &apos;--index&apos; wymaga numeru łamigłówki</translation>
    </message>
    <message>
        <source>the puzzle&apos;s number after &apos;--index&apos; must be a whole number from 1 up, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>numer łamigłówki po &apos;--index&apos; musi być liczbą całkowitą od 1 wzwyż, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the number of puzzles to print must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the most there may be, %2 what was typed</extracomment>
        <translation>liczba łamigłówek do wydrukowania musi być liczbą całkowitą od 1 do %1, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>option &apos;--per-page&apos; needs a number: 1, 2, 4 or 6</source>
        <translation>opcja &apos;--per-page&apos; wymaga liczby: 1, 2, 4 lub 6</translation>
    </message>
    <message>
        <source>a page holds 1, 2, 4 or 6 puzzles, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>strona mieści 1, 2, 4 lub 6 łamigłówek, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--puzzle-code&apos; needs the code printed under a puzzle</source>
        <translation>opcja &apos;--puzzle-code&apos; wymaga kodu wydrukowanego pod łamigłówką</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a puzzle code: it has nine letters and digits, as 7K3M-9QX20</source>
        <extracomment>%1 is what was typed; 7K3M-9QX20 is an example of a code</extracomment>
        <translation>&apos;%1&apos; nie jest kodem łamigłówki: kod ma dziewięć liter i cyfr, np. 7K3M-9QX20</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; needs a number</source>
        <translation>opcja &apos;--seed&apos; wymaga liczby</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest seed, %2 what was typed</extracomment>
        <translation>ziarno musi być liczbą całkowitą od 0 do %1, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--text&apos; prints the puzzle of one file and opens no window: give it alone</source>
        <translation>opcja &apos;--text&apos; wypisuje łamigłówkę z jednego pliku i nie otwiera okna: podaj ją bez innych poleceń</translation>
    </message>
    <message>
        <source>print the steps for &apos;%1&apos;</source>
        <extracomment>Something asked for on the command line; %1 is a file&apos;s name as typed</extracomment>
        <translation>wypisanie kroków dla &apos;%1&apos;</translation>
    </message>
    <message>
        <source>rate puzzle files</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>ocena plików łamigłówek</translation>
    </message>
    <message>
        <source>open the board file &apos;%1&apos;</source>
        <extracomment>Something asked for on the command line; %1 is a file&apos;s name as typed</extracomment>
        <translation>otwarcie pliku planszy &apos;%1&apos;</translation>
    </message>
    <message>
        <source>generate puzzles</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>tworzenie łamigłówek</translation>
    </message>
    <message>
        <source>print new puzzles</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>drukowanie nowych łamigłówek</translation>
    </message>
    <message>
        <source>make a new puzzle</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>utworzenie nowej łamigłówki</translation>
    </message>
    <message>
        <source>make the puzzle of a code</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>utworzenie łamigłówki z kodu</translation>
    </message>
    <message>
        <source>%1 or %2, not both</source>
        <extracomment>%1 and %2 are two things asked for, such as &quot;rate puzzle files&quot; and &quot;generate puzzles&quot;</extracomment>
        <translation>%1 albo %2 – tylko jedno z nich</translation>
    </message>
    <message>
        <source>only one board file can be opened, not both &apos;%1&apos; and &apos;%2&apos;</source>
        <extracomment>%1 and %2 are files&apos; names as typed</extracomment>
        <translation>można otworzyć tylko jeden plik planszy, nie oba: &apos;%1&apos; i &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a file to open or &apos;--text FILE&apos;</source>
        <extracomment>Keep &apos;--text FILE&apos; as it is typed</extracomment>
        <translation>pliku do otwarcia lub &apos;--text PLIK&apos;</translation>
    </message>
    <message>
        <source>the seed of puzzles to print must be below %1, so that their codes can carry it</source>
        <extracomment>%1 is the first seed too large</extracomment>
        <translation>ziarno łamigłówek do wydrukowania musi być mniejsze niż %1, aby zmieściło się w ich kodach</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--level LEVEL&apos;: %2</source>
        <extracomment>%1 is an option, %2 the levels there are</extracomment>
        <translation>opcja &apos;%1&apos; wymaga &apos;--level POZIOM&apos;: %2</translation>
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
        <translation>Użycie: kadrel [PLIK [--index N]]
   lub: kadrel --puzzle POZIOM
   lub: kadrel --puzzle-code KOD
   lub: kadrel --steps PLIK
   lub: kadrel --text PLIK [--index N]
   lub: kadrel --rate PLIK...
   lub: kadrel --generate N --level POZIOM [--seed S]
   lub: kadrel --print-puzzles [N --level POZIOM] [--per-page K] [--solutions]
Pomaga rozwiązywać sudoku 9x9. Otwiera PLIK, jeśli go podano: plik planszy
(.SUD) lub tekst łamigłówki (81 pól w jednej linii albo siatka 9 wierszy).

      --index N       otwiera (a z --text wypisuje) łamigłówkę nr N z PLIKU,
                      który jest zbiorem łamigłówek; numeracja od 1
      --puzzle POZIOM  zaczyna od nowej łamigłówki o podanym POZIOMIE,
                      tworzonej od razu: simple, easy, intermediate
                      lub expert
      --puzzle-code KOD  zaczyna od łamigłówki wydrukowanej z tym KODEM
      --steps PLIK    rozwiązuje logicznie cyfry początkowe z PLIKU
                      i wypisuje każdy krok w osobnej linii (technika,
                      efekt, wyjaśnienie), a na końcu &apos;solved&apos; lub &apos;stuck&apos;;
                      działa bez ekranu
      --text PLIK     wypisuje cyfry początkowe łamigłówki z PLIKU (ze
                      zbioru: pierwszej albo N-tej z --index) jako jedną
                      linię 81 znaków (&apos;.&apos; to puste pole) i kończy
                      działanie albo podaje, dlaczego plik jej nie
                      zawiera, i kończy działanie z kodem 1
      --rate PLIK...  ocenia łamigłówkę w każdym PLIKU: po jednej linii
                      z nazwą pliku, poziomem, najtrudniejszą techniką
                      i liczbą cyfr początkowych; działa bez ekranu
      --generate N    wypisuje N nowych łamigłówek, każdą w jednej linii
                      81 znaków, z &apos;.&apos; w miejscu pustego pola; działa bez
                      ekranu
      --print-puzzles N  drukuje N nowych łamigłówek (od 1 do 100) do
                      rozwiązania na papierze, każdą z poziomem i kodem;
                      bez N najpierw pyta o liczbę i poziom
      --per-page K    drukuje 1, 2, 4 lub 6 łamigłówek na stronie
      --solutions     drukuje ich rozwiązania na kolejnych stronach
      --level POZIOM  poziom łamigłówek tworzonych przez --generate
                      lub --print-puzzles
      --seed S        tworzy łamigłówki z ziarna S (liczby całkowitej),
                      takie same przy każdym uruchomieniu; bez tej opcji
                      za każdym razem nowe
  -h, --help          wyświetla tę pomoc i kończy działanie
      --version       wyświetla wersję i kończy działanie
</translation>
    </message>
    <message>
        <source>no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>brak ekranu, na którym można pokazać okno (nie ustawiono DISPLAY ani WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>Playing - %1</source>
        <extracomment>The first part of the status bar while playing; %1 is the time, minutes:seconds</extracomment>
        <translation>Gra – %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the mode in which the givens are typed</extracomment>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to remove</source>
        <translation>Lewy przycisk: wybierz, prawy: usuń</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to toggle</source>
        <translation>Lewy przycisk: wybierz, prawy: ukryj/pokaż</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the clock is stopped and the board hidden</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Press Play to Continue</source>
        <translation>Naciśnij Graj, aby kontynuować</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the puzzle is solved</extracomment>
        <translation>Rozwiązana</translation>
    </message>
    <message>
        <source>Press setup to setup a new board</source>
        <translation>Naciśnij Przygotuj, aby przygotować nową planszę</translation>
    </message>
    <message>
        <source>You solved it in %1 and %2!</source>
        <extracomment>%1 is a number of minutes, %2 of seconds, each with its word</extracomment>
        <translation>Łamigłówka rozwiązana w %1 i %2!</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Fills the %1 of &apos;You solved it in %1 and %2!&apos;; %n is the number of minutes</extracomment>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Fills the %2 of &apos;You solved it in %1 and %2!&apos;; %n is the number of seconds</extracomment>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The title of the message that the puzzle is solved</extracomment>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>the puzzles could not be written</source>
        <translation>nie udało się zapisać łamigłówek</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kadrel Help</source>
        <translation>Pomoc programu Kadrel</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A button of the help window: the page shown before</extracomment>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>A button of the help window: the page shown after, once Back was pressed</extracomment>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A button of the help window: the help&apos;s table of contents</extracomment>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Nie można go odczytać: %1.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Pomoc jest niedostępna</translation>
    </message>
    <message>
        <source>Kadrel looked for its help file here:</source>
        <translation>Kadrel szukał pliku pomocy tutaj:</translation>
    </message>
    <message>
        <source>Reinstalling Kadrel puts the file back.</source>
        <translation>Ponowna instalacja programu Kadrel przywróci ten plik.</translation>
    </message>
</context>
<context>
    <name>LevelWords</name>
    <message>
        <source>Simple</source>
        <extracomment>The levels of a puzzle, easiest first: Simple, Easy, Intermediate, Expert</extracomment>
        <translation>Bardzo łatwy</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>New</source>
        <extracomment>An item of the Board menu: starts a new, empty board</extracomment>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Restart play</source>
        <extracomment>An item of the Board menu: clears what was played and starts the clock again</extracomment>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>An item of the Board menu: ends the program</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Overview</source>
        <extracomment>An item of the Help menu: the help&apos;s first page</extracomment>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Topics</source>
        <extracomment>An item of the Help menu: the help&apos;s list of contents</extracomment>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>View License</source>
        <extracomment>An item of the Help menu: shows the license&apos;s terms</extracomment>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>What New?</source>
        <extracomment>An item of the Help menu: what is new in this version</extracomment>
        <translation>Co nowego?</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>An item of the Help menu: shows the About box</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <extracomment>A menu&apos;s title; &amp; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Plansza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu&apos;s title; &amp; marks the letter that opens it with Alt</extracomment>
        <translation>Pomo&amp;c</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Setup</source>
        <extracomment>A button: the mode in which a puzzle&apos;s givens are typed. Every label of the tool bar must fit its button at the window&apos;s narrowest; keep it one short word</extracomment>
        <translation>Przygotuj</translation>
    </message>
    <message>
        <source>Set up a puzzle: put its givens on the board</source>
        <translation>Przygotuj łamigłówkę: wpisz jej cyfry początkowe na planszę</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A button: the mode in which the puzzle is solved against the clock (a verb: play the game)</extracomment>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Solve the puzzle against the clock, or go on after a pause</source>
        <translation>Rozwiązuj łamigłówkę na czas albo wznów grę po pauzie</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A button: stops the clock and hides the board</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop the clock and hide the board</source>
        <translation>Zatrzymaj zegar i ukryj planszę</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button: saves the board to its file</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save the board to its file</source>
        <translation>Zapisz planszę do jej pliku</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>A button: takes back the last change</extracomment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button: prints the board</extracomment>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print the board</source>
        <translation>Wydrukuj planszę</translation>
    </message>
    <message>
        <source>More buttons</source>
        <extracomment>What a screen reader says of the button that shows the buttons a narrow window has no room for</extracomment>
        <translation>Więcej przycisków</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;the file does not exist&quot;</extracomment>
        <translation>Nie można otworzyć „%1”: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>brak uprawnień do jego odczytu</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a device or pipe, not an ordinary file</source>
        <translation>to urządzenie lub potok, a nie zwykły plik</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nie podano nazwy pliku</translation>
    </message>
</context>
<context>
    <name>OpenRefusal</name>
    <message>
        <source>%1

It is not a puzzle text either. %2</source>
        <extracomment>%1 says why the file is no board file, %2 why it holds no puzzle</extracomment>
        <translation>%1

Nie jest to też tekst łamigłówki. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a puzzle text. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it holds no puzzle</extracomment>
        <translation>„%1” nie jest tekstem łamigłówki. %2</translation>
    </message>
    <message>
        <source>%1

It is not a board file either: %2.</source>
        <extracomment>%1 says why the file holds no puzzle (a whole sentence), %2 why it is no board file</extracomment>
        <translation>%1

Nie jest to też plik planszy: %2.</translation>
    </message>
    <message>
        <source>%1

It is not a board file either. %2</source>
        <extracomment>%1 says why the file holds no puzzle, %2 why it is no board file (both whole sentences)</extracomment>
        <translation>%1

Nie jest to też plik planszy. %2</translation>
    </message>
</context>
<context>
    <name>PrintGuard</name>
    <message>
        <source>The print system could not be reached.</source>
        <translation>Nie można połączyć się z systemem drukowania.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>Print New Puzzles</source>
        <translation>Drukuj nowe łamigłówki</translation>
    </message>
    <message>
        <source>As few pages as can be</source>
        <translation>Jak najmniej stron</translation>
    </message>
    <message>
        <source>1 puzzle a page</source>
        <translation>1 łamigłówka na stronie</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles a page</source>
        <extracomment>A choice in a list: %n is 2, 4 or 6</extracomment>
        <translation>
            <numerusform>%n łamigłówka na stronie</numerusform>
            <numerusform>%n łamigłówki na stronie</numerusform>
            <numerusform>%n łamigłówek na stronie</numerusform>
        </translation>
    </message>
    <message>
        <source>Print the &amp;solutions on pages after them</source>
        <translation>Drukuj &amp;rozwiązania na kolejnych stronach</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Liczba łamigłówek:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Poziom:</translation>
    </message>
    <message>
        <source>&amp;Pages:</source>
        <translation>&amp;Strony:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
</context>
<context>
    <name>PrintWithDialog</name>
    <message>
        <source>the printer</source>
        <extracomment>Stands in for a printer&apos;s name where there is none, as in &apos;The page could not be sent to %1&apos;</extracomment>
        <translation>drukarki</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <extracomment>%1 is the print system&apos;s own message, in its own words</extracomment>
        <translation>System drukowania zgłasza: %1</translation>
    </message>
    <message>
        <source>The page waits in the queue of %1, which is paused</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Strona czeka w kolejce drukarki %1, która jest wstrzymana.</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs now, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Drukarka %1 nie przyjmuje teraz zadań, więc nic nie wydrukowano.</translation>
    </message>
    <message>
        <source>The print system cannot be reached, so nothing was printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Nie można połączyć się z systemem drukowania, więc nic nie wydrukowano na drukarce %1.</translation>
    </message>
    <message>
        <source>The print system has no printer %1 any more, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>System drukowania nie ma już drukarki %1, więc nic nie wydrukowano.</translation>
    </message>
    <message>
        <source>The print system did not take the page for %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>System drukowania nie przyjął strony dla drukarki %1, więc nic nie wydrukowano.</translation>
    </message>
    <message>
        <source>The print system stopped the job on %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>System drukowania zatrzymał zadanie na drukarce %1, więc nic nie wydrukowano.</translation>
    </message>
    <message>
        <source>The page could not be sent to %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>Nie udało się wysłać strony do drukarki %1, więc nic nie wydrukowano.</translation>
    </message>
    <message>
        <source>It prints once the printer is resumed.</source>
        <translation>Zostanie wydrukowana, gdy drukarka zostanie wznowiona.</translation>
    </message>
</context>
<context>
    <name>ProfileEntry</name>
    <message>
        <source>the section name is empty</source>
        <translation>nazwa sekcji jest pusta</translation>
    </message>
    <message>
        <source>the section name holds a line break</source>
        <translation>nazwa sekcji zawiera znak końca wiersza</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; holds &apos;]&apos;, which would end it early</source>
        <extracomment>%1 is a section&apos;s name in a board file</extracomment>
        <translation>nazwa sekcji „%1” zawiera &apos;]&apos;, który zakończyłby ją przedwcześnie</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; begins or ends with a blank, which reading drops</source>
        <extracomment>%1 is a section&apos;s name in a board file</extracomment>
        <translation>nazwa sekcji „%1” zaczyna się lub kończy odstępem, który przy odczycie zostanie pominięty</translation>
    </message>
    <message>
        <source>the key is empty</source>
        <translation>klucz jest pusty</translation>
    </message>
    <message>
        <source>the key holds a line break</source>
        <translation>klucz zawiera znak końca wiersza</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins with &apos;;&apos;, which would make its line a comment</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>klucz „%1” zaczyna się od &apos;;&apos;, przez co jego wiersz stałby się komentarzem</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins with &apos;[&apos;, which could make its line a section header</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>klucz „%1” zaczyna się od &apos;[&apos;, przez co jego wiersz mógłby stać się nagłówkiem sekcji</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; holds &apos;=&apos;, which would end it early</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>klucz „%1” zawiera &apos;=&apos;, który zakończyłby go przedwcześnie</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins or ends with a blank, which reading drops</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>klucz „%1” zaczyna się lub kończy odstępem, który przy odczycie zostanie pominięty</translation>
    </message>
    <message>
        <source>the value of the key &quot;%1&quot; holds a line break</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>wartość klucza „%1” zawiera znak końca wiersza</translation>
    </message>
</context>
<context>
    <name>PuzzleBookPlace</name>
    <message>
        <source>Puzzle Book</source>
        <translation>Księga łamigłówek</translation>
    </message>
</context>
<context>
    <name>PuzzleChooser</name>
    <message>
        <source>Choose a Puzzle</source>
        <translation>Wybierz łamigłówkę</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Wszystkie poziomy</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Poziom:</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Łamigłówki</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %Ln puzzles found so far…</source>
        <extracomment>%1 is the file&apos;s name; %Ln the number of puzzles, which picks the plural form</extracomment>
        <translation>
            <numerusform>„%1”: dotąd znaleziono %Ln łamigłówkę…</numerusform>
            <numerusform>„%1”: dotąd znaleziono %Ln łamigłówki…</numerusform>
            <numerusform>„%1”: dotąd znaleziono %Ln łamigłówek…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” holds %Ln puzzles.</source>
        <extracomment>%1 is the file&apos;s name; %Ln the number of puzzles, which picks the plural form</extracomment>
        <translation>
            <numerusform>„%1” zawiera %Ln łamigłówkę.</numerusform>
            <numerusform>„%1” zawiera %Ln łamigłówki.</numerusform>
            <numerusform>„%1” zawiera %Ln łamigłówek.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 passage that could not be read is left out.</source>
        <translation>Pominięto 1 fragment, którego nie udało się odczytać.</translation>
    </message>
    <message numerus="yes">
        <source>%n passages that could not be read are left out.</source>
        <extracomment>%n is how many passages of the file are left out (2 or more)</extracomment>
        <translation>
            <numerusform>Pominięto %n fragment, którego nie udało się odczytać.</numerusform>
            <numerusform>Pominięto %n fragmenty, których nie udało się odczytać.</numerusform>
            <numerusform>Pominięto %n fragmentów, których nie udało się odczytać.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to read to its end.</source>
        <translation>Plik jest zbyt duży, by odczytać go do końca.</translation>
    </message>
    <message>
        <source>Last time you chose puzzle %1.</source>
        <extracomment>%1 is a puzzle&apos;s number in the collection</extracomment>
        <translation>Ostatnio wybrano łamigłówkę nr %1.</translation>
    </message>
    <message>
        <source>Rating: %1 of %2 done.</source>
        <extracomment>%1 is how many puzzles are rated so far, %2 how many there are</extracomment>
        <translation>Ocenianie: gotowe %1 z %2.</translation>
    </message>
    <message>
        <source>Every puzzle is rated.</source>
        <translation>Wszystkie łamigłówki są ocenione.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of this level.</source>
        <extracomment>%Ln is the number of puzzles of the level chosen</extracomment>
        <translation>
            <numerusform>%Ln łamigłówka na tym poziomie.</numerusform>
            <numerusform>%Ln łamigłówki na tym poziomie.</numerusform>
            <numerusform>%Ln łamigłówek na tym poziomie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleListModel</name>
    <message>
        <source>No solution</source>
        <translation>Brak rozwiązania</translation>
    </message>
    <message>
        <source>Several solutions</source>
        <translation>Wiele rozwiązań</translation>
    </message>
    <message>
        <source>Trial and error</source>
        <translation>Próby i błędy</translation>
    </message>
    <message>
        <source>Not rated yet</source>
        <translation>Jeszcze nieoceniona</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Givens</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Cyfry początkowe</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Hardest technique</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Najtrudniejsza technika</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Komentarz</translation>
    </message>
</context>
<context>
    <name>PuzzleNumber</name>
    <message>
        <source>&quot;%1&quot; holds 1 puzzle: there is no puzzle %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number asked for</extracomment>
        <translation>„%1” zawiera 1 łamigłówkę: nie ma łamigłówki nr %2</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n puzzles: there is no puzzle %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number asked for</extracomment>
        <translation>
            <numerusform>„%1” zawiera %n łamigłówkę: nie ma łamigłówki nr %2</numerusform>
            <numerusform>„%1” zawiera %n łamigłówki: nie ma łamigłówki nr %2</numerusform>
            <numerusform>„%1” zawiera %n łamigłówek: nie ma łamigłówki nr %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzlePrinter</name>
    <message>
        <source>%1 puzzle, code %2</source>
        <extracomment>A printed puzzle&apos;s caption: %1 is its level, such as &quot;Expert&quot;, %2 its code</extracomment>
        <translation>Poziom: %1, kod %2</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <extracomment>A printed solution&apos;s caption: %1 is its puzzle&apos;s caption</extracomment>
        <translation>Rozwiązanie – %1</translation>
    </message>
    <message>
        <source>Kadrel puzzles</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Łamigłówki Kadrel</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>Nie udało się wydrukować łamigłówek do %1.</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: row %2 already has a %1, in column %4.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 in column %4 of the same row</extracomment>
        <translation>Cyfra %1 w wierszu %2, kolumnie %3 łamie zasady: w wierszu %2 jest już %1, w kolumnie %4.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: column %3 already has a %1, in row %4.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 in row %4 of the same column</extracomment>
        <translation>Cyfra %1 w wierszu %2, kolumnie %3 łamie zasady: w kolumnie %3 jest już %1, w wierszu %4.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: its box already has a %1, at row %4, column %5.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 at row %4, column %5 of the same box</extracomment>
        <translation>Cyfra %1 w wierszu %2, kolumnie %3 łamie zasady: w tym samym bloku jest już %1, w wierszu %4, kolumnie %5.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules.</source>
        <extracomment>%1 is a digit, %2 and %3 its row and column</extracomment>
        <translation>Cyfra %1 w wierszu %2, kolumnie %3 łamie zasady.</translation>
    </message>
    <message>
        <source>Kadrel reads puzzles as plain text: a line of 81 squares, or a grid of nine rows.</source>
        <translation>Kadrel czyta łamigłówki jako zwykły tekst: linię 81 pól albo siatkę dziewięciu wierszy.</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>Tekst jest pusty.</translation>
    </message>
    <message>
        <source>The text has no digits and no marks for empty squares.</source>
        <translation>Tekst nie zawiera cyfr ani znaczników pustych pól.</translation>
    </message>
    <message>
        <source>The text has no line of 81 squares and no grid of nine rows of nine.</source>
        <translation>Tekst nie zawiera linii 81 pól ani siatki dziewięciu wierszy po dziewięć pól.</translation>
    </message>
    <message>
        <source>Line %1, column %2 holds %3, which is neither a digit nor a mark for an empty square.</source>
        <extracomment>%3 names the character, such as &quot;x&quot; in quotes or &quot;a control character (0x07)&quot;</extracomment>
        <translation>W linii %1 na pozycji %2 jest %3 – ani cyfra, ani znacznik pustego pola.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds only %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>Linia %1 zawiera tylko %n pole. Łamigłówka ma 81.</numerusform>
            <numerusform>Linia %1 zawiera tylko %n pola. Łamigłówka ma 81.</numerusform>
            <numerusform>Linia %1 zawiera tylko %n pól. Łamigłówka ma 81.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold only %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>Linie od %1 do %2 zawierają tylko %n pole. Łamigłówka ma 81.</numerusform>
            <numerusform>Linie od %1 do %2 zawierają tylko %n pola. Łamigłówka ma 81.</numerusform>
            <numerusform>Linie od %1 do %2 zawierają tylko %n pól. Łamigłówka ma 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 holds more than 81 squares: the 82nd is on line %2, column %3. A puzzle has 81.</source>
        <translation>Linia %1 zawiera ponad 81 pól: 82. pole jest w linii %2 na pozycji %3. Łamigłówka ma 81.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold more than 81 squares: the 82nd is on line %3, column %4. A puzzle has 81.</source>
        <translation>Linie od %1 do %2 zawierają ponad 81 pól: 82. pole jest w linii %3 na pozycji %4. Łamigłówka ma 81.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n cells, but a row of a grid has 9.</source>
        <extracomment>Cells are those of a spreadsheet&apos;s row, between tabs, commas or semicolons</extracomment>
        <translation>
            <numerusform>Linia %1 zawiera %n komórkę, a wiersz siatki ma 9.</numerusform>
            <numerusform>Linia %1 zawiera %n komórki, a wiersz siatki ma 9.</numerusform>
            <numerusform>Linia %1 zawiera %n komórek, a wiersz siatki ma 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n squares, but a row of a grid has 9.</source>
        <translation>
            <numerusform>Linia %1 zawiera %n pole, a wiersz siatki ma 9.</numerusform>
            <numerusform>Linia %1 zawiera %n pola, a wiersz siatki ma 9.</numerusform>
            <numerusform>Linia %1 zawiera %n pól, a wiersz siatki ma 9.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 holds a single row of squares. A grid has 9 rows.</source>
        <translation>Linia %1 zawiera tylko jeden wiersz pól. Siatka ma 9 wierszy.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold a single row of squares. A grid has 9 rows.</source>
        <translation>Linie od %1 do %2 zawierają tylko jeden wiersz pól. Siatka ma 9 wierszy.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds only %n rows of squares. A grid has 9.</source>
        <translation>
            <numerusform>Linia %1 zawiera tylko %n wiersz pól. Siatka ma 9.</numerusform>
            <numerusform>Linia %1 zawiera tylko %n wiersze pól. Siatka ma 9.</numerusform>
            <numerusform>Linia %1 zawiera tylko %n wierszy pól. Siatka ma 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold only %n rows of squares. A grid has 9.</source>
        <translation>
            <numerusform>Linie od %1 do %2 zawierają tylko %n wiersz pól. Siatka ma 9.</numerusform>
            <numerusform>Linie od %1 do %2 zawierają tylko %n wiersze pól. Siatka ma 9.</numerusform>
            <numerusform>Linie od %1 do %2 zawierają tylko %n wierszy pól. Siatka ma 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n rows of squares, and Kadrel cannot tell which nine are the puzzle.</source>
        <translation>
            <numerusform>Linia %1 zawiera %n wiersz pól i Kadrel nie wie, które dziewięć z nich to łamigłówka.</numerusform>
            <numerusform>Linia %1 zawiera %n wiersze pól i Kadrel nie wie, które dziewięć z nich to łamigłówka.</numerusform>
            <numerusform>Linia %1 zawiera %n wierszy pól i Kadrel nie wie, które dziewięć z nich to łamigłówka.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold %n rows of squares, and Kadrel cannot tell which nine are the puzzle.</source>
        <translation>
            <numerusform>Linie od %1 do %2 zawierają %n wiersz pól i Kadrel nie wie, które dziewięć z nich to łamigłówka.</numerusform>
            <numerusform>Linie od %1 do %2 zawierają %n wiersze pól i Kadrel nie wie, które dziewięć z nich to łamigłówka.</numerusform>
            <numerusform>Linie od %1 do %2 zawierają %n wierszy pól i Kadrel nie wie, które dziewięć z nich to łamigłówka.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 may be a row of empty squares or a line between boxes, and Kadrel cannot tell which.</source>
        <translation>Linia %1 może być wierszem pustych pól albo linią między blokami i Kadrel nie wie, czym jest.</translation>
    </message>
    <message>
        <source>Line %1 may be the numbers over the columns or the first row, and Kadrel cannot tell which.</source>
        <translation>Linia %1 może być numeracją kolumn albo pierwszym wierszem i Kadrel nie wie, czym jest.</translation>
    </message>
    <message>
        <source>This looks like a grid of candidates; Kadrel reads puzzles with one digit or an empty mark per square.</source>
        <translation>To wygląda na siatkę kandydatów; Kadrel czyta łamigłówki, w których każde pole ma jedną cyfrę lub znacznik pustego pola.</translation>
    </message>
    <message>
        <source>Line %1 holds grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its own.</source>
        <translation>Linia %1 zawiera siatki obok siebie; Kadrel czyta po jednej siatce, więc skopiuj lub zapisz łamigłówkę osobno.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its own.</source>
        <translation>Linie od %1 do %2 zawierają siatki obok siebie; Kadrel czyta po jednej siatce, więc skopiuj lub zapisz łamigłówkę osobno.</translation>
    </message>
    <message numerus="yes">
        <source>The web address on line %1 carries %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>Adres internetowy w linii %1 zawiera %n pole. Łamigłówka ma 81.</numerusform>
            <numerusform>Adres internetowy w linii %1 zawiera %n pola. Łamigłówka ma 81.</numerusform>
            <numerusform>Adres internetowy w linii %1 zawiera %n pól. Łamigłówka ma 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The web address on line %1 carries more than one puzzle.</source>
        <translation>Adres internetowy w linii %1 zawiera więcej niż jedną łamigłówkę.</translation>
    </message>
    <message>
        <source>The web address on line %1 carries no puzzle.</source>
        <translation>Adres internetowy w linii %1 nie zawiera łamigłówki.</translation>
    </message>
    <message>
        <source>The text writes its digits as full-width characters, such as &quot;%1&quot;; Kadrel reads puzzles written with the digits 0 to 9.</source>
        <extracomment>%1 is a few of the text&apos;s own full-width characters</extracomment>
        <translation>Tekst zapisuje cyfry znakami o pełnej szerokości, np. „%1”; Kadrel czyta łamigłówki zapisane cyframi od 0 do 9.</translation>
    </message>
    <message>
        <source>This looks like a JSON array; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>To wygląda na tablicę JSON; %1</translation>
    </message>
    <message>
        <source>This looks like JSON data; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>To wygląda na dane JSON; %1</translation>
    </message>
    <message>
        <source>This looks like a game identifier of another program; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>To wygląda na identyfikator gry z innego programu; %1</translation>
    </message>
    <message>
        <source>The text holds NUL bytes: it is not plain text, or it is UTF-16 without a byte order mark, which Kadrel cannot tell from other data.</source>
        <translation>Tekst zawiera bajty NUL: nie jest zwykłym tekstem albo jest w UTF-16 bez znacznika kolejności bajtów, którego Kadrel nie odróżni od innych danych.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>%1 is the character itself</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>a control character (%1)</source>
        <extracomment>%1 is the byte&apos;s value, such as 0x07 Fills a message about a character of no meaning; %1 is the character&apos;s code in hexadecimal, such as 0x07</extracomment>
        <translation>znak sterujący (%1)</translation>
    </message>
    <message>
        <source>a byte that is not text (%1)</source>
        <extracomment>Fills a message about a character of no meaning; %1 is the byte in hexadecimal, such as 0xC3</extracomment>
        <translation>bajt, który nie jest tekstem (%1)</translation>
    </message>
    <message>
        <source>a double quote</source>
        <extracomment>Names the character &quot; where a message tells of a character of no meaning</extracomment>
        <translation>cudzysłów</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>Sudoku Files (%1)</source>
        <extracomment>A file type in the Open and Save dialogs; %1 is the file patterns, kept as they are</extracomment>
        <translation>Pliki sudoku (%1)</translation>
    </message>
    <message>
        <source>Puzzle Text (%1)</source>
        <extracomment>A file type in the Open dialog; %1 is the file patterns, kept as they are</extracomment>
        <translation>Tekst łamigłówki (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <extracomment>A file type in the Open dialog; %1 is the file pattern, kept as it is</extracomment>
        <translation>Wszystkie pliki (%1)</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the question whether to save the board first</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Shall I save this board first</source>
        <extracomment>The question before a command replaces a board that has changes; Yes, No and Cancel answer it</extracomment>
        <translation>Czy najpierw zapisać tę planszę?</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The title of the question whether to restore a board from the recovery copy</extracomment>
        <translation>Przywracanie</translation>
    </message>
    <message>
        <source>Kadrel ended while a board had changes that were not saved. Shall I restore it?</source>
        <translation>Kadrel zakończył działanie, gdy plansza miała niezapisane zmiany. Czy ją przywrócić?</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>A hidden button; only its meaning matters: ask again at the next start</extracomment>
        <translation>Później</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the Open dialog</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The title of a warning shown when Play is pressed with givens that have no solution or several</extracomment>
        <translation>Graj</translation>
    </message>
</context>
<context>
    <name>RateCommand</name>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>Łamigłówka nie ma rozwiązania.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>Łamigłówka ma więcej niż jedno rozwiązanie.</translation>
    </message>
    <message>
        <source>the ratings could not be written</source>
        <translation>nie udało się zapisać ocen</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it was cut off</source>
        <translation>jest ucięta</translation>
    </message>
    <message>
        <source>it was written by a newer version of Kadrel</source>
        <translation>została zapisana przez nowszą wersję programu Kadrel</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzona</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The title of a message about a recovery copy that could not be restored</extracomment>
        <translation>Przywracanie</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be restored: %2.</source>
        <extracomment>%1 is the copy&apos;s path, %2 the reason, such as &quot;it is damaged&quot;</extracomment>
        <translation>Nie można przywrócić kopii zapasowej „%1”: %2.</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be restored: %2; it was moved aside to &quot;%3&quot;.</source>
        <extracomment>%1 is the copy&apos;s path, %2 the reason, such as &quot;it is damaged&quot;, %3 the path it was moved to</extracomment>
        <translation>Nie można przywrócić kopii zapasowej „%1”: %2; przeniesiono ją do „%3”.</translation>
    </message>
    <message>
        <source>Kadrel cannot keep a recovery copy of this board: %1. The board works as before; save it to keep your changes.</source>
        <extracomment>%1 is the reason, such as &quot;cannot write in &quot;/home/ann/.local/state/kadrel&quot;: the disk is full&quot;</extracomment>
        <translation>Kadrel nie może prowadzić kopii zapasowej tej planszy: %1. Plansza działa jak dotąd; zapisz ją, aby zachować zmiany.</translation>
    </message>
    <message>
        <source>Recovery Copy</source>
        <translation>Kopia zapasowa</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>cannot write in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the reason, such as &quot;the disk is full&quot;</extracomment>
        <translation>nie można zapisywać w „%1”: %2</translation>
    </message>
    <message>
        <source>there is no home folder to keep it in</source>
        <translation>nie ma folderu domowego, w którym można by ją przechowywać</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>no file name was given</source>
        <translation>nie podano nazwy pliku</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a device or pipe, not an ordinary file</source>
        <translation>to urządzenie lub potok, a nie zwykły plik</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>folder nie istnieje</translation>
    </message>
    <message>
        <source>you are not allowed to write in its folder</source>
        <translation>brak uprawnień do zapisu w jego folderze</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;the disk is full&quot;</extracomment>
        <translation>Nie można zapisać „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>Folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is on a disk that cannot be written.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>Folder „%1” jest na dysku, na którym nie można zapisywać.</translation>
    </message>
    <message>
        <source>You are not allowed to save in the folder &quot;%1&quot;.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>Brak uprawnień do zapisu w folderze „%1”.</translation>
    </message>
    <message>
        <source>Please choose another folder.</source>
        <translation>Wybierz inny folder.</translation>
    </message>
</context>
<context>
    <name>SquareAccessible</name>
    <message>
        <source>Place %1</source>
        <extracomment>What a screen reader offers to do to a square: %1 is a digit, 1 to 9</extracomment>
        <translation>Wstaw %1</translation>
    </message>
    <message>
        <source>Hide or show %1</source>
        <extracomment>What a screen reader offers to do to a square: hide the candidate %1, a digit, or show it again</extracomment>
        <translation>Ukryj lub pokaż %1</translation>
    </message>
    <message>
        <source>Empty the square</source>
        <extracomment>What a screen reader offers to do to a square: take its digit away</extracomment>
        <translation>Wyczyść pole</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>hidden</source>
        <extracomment>What a screen reader says of a square while the game is paused and the board hidden</extracomment>
        <translation>ukryte</translation>
    </message>
    <message>
        <source>%1, given</source>
        <extracomment>%1 is the square&apos;s digit</extracomment>
        <translation>%1, cyfra początkowa</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>puste, brak kandydatów</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <extracomment>%1 is the candidates, digits separated by spaces, such as &quot;2 5 7&quot;</extracomment>
        <translation>puste, kandydaci %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>What a screen reader says of a square: %1 is its row, %2 its column, each 1 to 9</extracomment>
        <translation>Wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Paused, the board is hidden</source>
        <translation>Pauza, plansza jest ukryta</translation>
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
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <comment>a square by row and column, short</comment>
        <translation>r%1c%2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <extracomment>In a hint: %1 is a list of row numbers, such as &apos;2 and 6&apos;</extracomment>
        <translation>wierszy %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <extracomment>In a hint: %1 is a list of column numbers, such as &apos;3, 5 and 8&apos;</extracomment>
        <translation>kolumn %1</translation>
    </message>
    <message>
        <source>Full house</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Ostatnie wolne pole</translation>
    </message>
    <message>
        <source>Naked single</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Nagi singiel</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Ukryty singiel</translation>
    </message>
    <message>
        <source>Locked candidates (pointing)</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Zablokowani kandydaci (wskazywanie)</translation>
    </message>
    <message>
        <source>Locked candidates (claiming)</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Zablokowani kandydaci (redukcja linia–blok)</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Naga para</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Ukryta para</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Naga trójka</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Ukryta trójka</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Naga czwórka</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Ukryta czwórka</translation>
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
        <translation>X-łańcuch</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>XY-łańcuch</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>In a hint, a square: %1 is its row, %2 its column, each 1 to 9</extracomment>
        <translation>wierszu %1, kolumnie %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>In a hint, a row: %1 is its number, 1 to 9</extracomment>
        <translation>wiersza %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>In a hint, a column: %1 is its number, 1 to 9</extracomment>
        <translation>kolumny %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <extracomment>In a hint, a box (3x3 block): %1 is its number, 1 to 9, row by row</extracomment>
        <translation>bloku %1</translation>
    </message>
    <message>
        <source>%1 is the last empty square of %2, so it takes %3</source>
        <extracomment>Full house: %1 is a square (&apos;row 4, column 6&apos;), %2 a row, column or box (&apos;box 5&apos;), %3 a digit</extracomment>
        <translation>pole w %1 jest ostatnim pustym polem %2, więc stoi w nim %3</translation>
    </message>
    <message>
        <source>%1 is the only candidate left in %2</source>
        <extracomment>Naked single: %1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>%1 to jedyny kandydat, który został w %2</translation>
    </message>
    <message>
        <source>%1 can go only in %2 of %3</source>
        <extracomment>Hidden single in a box: %1 is a digit, %2 a square (&apos;row 4, column 6&apos;), %3 a box (&apos;box 5&apos;)</extracomment>
        <translation>%1 może stać tylko w %2 %3</translation>
    </message>
    <message>
        <source>%1 can go only in column %2 of row %3</source>
        <extracomment>Hidden single in a row: %1 is a digit, %2 a column&apos;s number, %3 a row&apos;s number</extracomment>
        <translation>%1 może stać tylko w kolumnie %2 wiersza %3</translation>
    </message>
    <message>
        <source>%1 can go only in row %2 of column %3</source>
        <extracomment>Hidden single in a column: %1 is a digit, %2 a row&apos;s number, %3 a column&apos;s number</extracomment>
        <translation>%1 może stać tylko w wierszu %2 kolumny %3</translation>
    </message>
    <message>
        <source>in %1, %2 can go only in %3, so %2 leaves the rest of %3</source>
        <extracomment>Locked candidates, X-Wing, Swordfish, Jellyfish: %1 is a house or a list of lines (&apos;box 5&apos;, &apos;rows 2 and 6&apos;), %2 a digit, %3 the house or lines it is confined to</extracomment>
        <translation>w obrębie %1 cyfra %2 może stać tylko w polach %3, więc %2 znika z reszty %3</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so %2 leave the rest of %3</source>
        <extracomment>Naked pair, triple or quad: %1 is a list of squares in short form (&apos;r1c2 and r1c7&apos;), %2 a list of digits (&apos;3 and 8&apos;), %3 a list of houses (&apos;row 1 and box 1&apos;)</extracomment>
        <translation>%1 mają razem tylko kandydatów %2, więc %2 znikają z reszty %3</translation>
    </message>
    <message>
        <source>in %1, the digits %2 can go only in %3, so those squares keep only %2</source>
        <extracomment>Hidden pair, triple or quad: %1 is a house (&apos;box 5&apos;), %2 a list of digits, %3 a list of squares in short form</extracomment>
        <translation>w obrębie %1 cyfry %2 mogą stać tylko w %3, więc w tych polach zostają tylko %2</translation>
    </message>
    <message>
        <source>%1 is %2 or %3; if %2, %4 is %6, and if %3, %5 is %6; so %6 leaves every square that sees both %4 and %5</source>
        <extracomment>XY-Wing: %1, %4 and %5 are squares in short form (&apos;r4c6&apos;), %2, %3 and %6 digits</extracomment>
        <translation>%1 to %2 lub %3; jeśli %2, to %4 to %6, a jeśli %3, to %5 to %6; więc %6 znika z każdego pola, które widzi zarówno %4, jak i %5</translation>
    </message>
    <message>
        <source>%1 is %2, %3 or %4, %5 is %2 or %4, and %6 is %3 or %4; one of the three is %4, so %4 leaves every square that sees all three</source>
        <extracomment>XYZ-Wing: %1, %5 and %6 are squares in short form (&apos;r4c6&apos;), %2, %3 and %4 digits</extracomment>
        <translation>%1 to %2, %3 lub %4, %5 to %2 lub %4, a %6 to %3 lub %4; jedno z tych trzech pól to %4, więc %4 znika z każdego pola, które widzi wszystkie trzy</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3 and %4, and in %5, %4 can go only in %6, which sees %1, or %7, which sees %2; so they are not both %4, one of them is %3, and %3 leaves every square that sees both</source>
        <extracomment>W-Wing: %1, %2, %6 and %7 are squares in short form (&apos;r4c6&apos;), %3 and %4 digits, %5 a house (&apos;row 3&apos;)</extracomment>
        <translation>%1 i %2 mają tylko kandydatów %3 i %4, a w obrębie %5 cyfra %4 może stać tylko w %6, które widzi %1, albo w %7, które widzi %2; więc %4 nie może stać w obu, jedno z nich to %3, a %3 znika z każdego pola, które widzi oba</translation>
    </message>
    <message>
        <source>%1 is</source>
        <extracomment>A link of an X-chain: %1 is a square in short form (&apos;r4c6&apos;) that holds the chain&apos;s digit; the links are listed in &apos;if %1 is not %2, then %3&apos;</extracomment>
        <translation>jest w %1</translation>
    </message>
    <message>
        <source>%1 is not</source>
        <extracomment>A link of an X-chain: %1 is a square in short form (&apos;r4c6&apos;) that does not hold the chain&apos;s digit</extracomment>
        <translation>nie ma w %1</translation>
    </message>
    <message>
        <source>if %1 is not %2, then %3; so one end is %2, and %2 leaves every square that sees both %1 and %4</source>
        <extracomment>X-chain: %1 and %4 are the chain&apos;s end squares in short form (&apos;r4c6&apos;), %2 a digit, %3 the list of links (&apos;r4c8 is, r2c8 is not&apos;)</extracomment>
        <translation>jeśli w %1 nie ma %2, to %3; więc %2 jest na jednym z końców, a %2 znika z każdego pola, które widzi zarówno %1, jak i %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A link of an XY-chain: %1 is a square in short form (&apos;r4c6&apos;), %2 a digit</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>if %1 is not %2, it is %3, then %4; so one end is %2, and %2 leaves every square that sees both %1 and %5</source>
        <extracomment>XY-chain: %1 and %5 are the chain&apos;s end squares in short form (&apos;r4c6&apos;), %2 and %3 digits, %4 the list of links (&apos;r4c8 is 5, r2c8 is 7&apos;)</extracomment>
        <translation>jeśli %1 to nie %2, to jest to %3, wtedy %4; więc %2 jest na jednym z końców, a %2 znika z każdego pola, które widzi zarówno %1, jak i %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a technique&apos;s name and what it found</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The %1 in %2 is not part of the solution</source>
        <extracomment>%1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>%1 w %2 nie należy do rozwiązania</translation>
    </message>
    <message>
        <source>The candidate %1 was hidden in %2, but it is the digit that belongs there</source>
        <extracomment>%1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>Kandydat %1 został ukryty w %2, a to właśnie ta cyfra powinna tam stać</translation>
    </message>
    <message>
        <source>No logical step found: the next step needs trial and error</source>
        <translation>Nie znaleziono logicznego kroku: następny krok wymaga metody prób i błędów</translation>
    </message>
    <message>
        <source>Every square holds its digit: the puzzle is solved</source>
        <translation>Każde pole ma swoją cyfrę: łamigłówka jest rozwiązana</translation>
    </message>
    <message>
        <source>These givens have no solution. Check the digits you typed.</source>
        <translation>Te cyfry początkowe nie mają rozwiązania. Sprawdź wpisane cyfry.</translation>
    </message>
    <message>
        <source>These givens have more than one solution, so logic alone will not finish this puzzle.</source>
        <translation>Te cyfry początkowe mają więcej niż jedno rozwiązanie, więc sama logika nie wystarczy do rozwiązania tej łamigłówki.</translation>
    </message>
    <message>
        <source>These givens have one solution. It is %1: logic alone will not reach it, so it needs trial and error.</source>
        <extracomment>%1 is a puzzle&apos;s level with its article, such as &apos;an Expert puzzle&apos;</extracomment>
        <translation>Te cyfry początkowe mają jedno rozwiązanie. To %1: sama logika do niego nie doprowadzi, więc potrzebna jest metoda prób i błędów.</translation>
    </message>
    <message>
        <source>These givens have one solution. It is %1: the hardest technique it needs is %2.</source>
        <extracomment>%1 is a puzzle&apos;s level with its article, such as &apos;an Easy puzzle&apos;; %2 a technique&apos;s name, such as &apos;Naked pair&apos;</extracomment>
        <translation>Te cyfry początkowe mają jedno rozwiązanie. To %1: najtrudniejsza potrzebna technika to %2.</translation>
    </message>
    <message>
        <source>a Simple puzzle</source>
        <extracomment>Fills the %1 of &apos;These givens have one solution. It is %1: ...&apos;</extracomment>
        <translation>bardzo łatwa łamigłówka</translation>
    </message>
    <message>
        <source>an Easy puzzle</source>
        <translation>łatwa łamigłówka</translation>
    </message>
    <message>
        <source>an Intermediate puzzle</source>
        <translation>średnio trudna łamigłówka</translation>
    </message>
    <message>
        <source>an Expert puzzle</source>
        <translation>łamigłówka dla eksperta</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the folder or file does not exist</source>
        <translation>folder lub plik nie istnieje</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <source>you are not allowed to do this there</source>
        <translation>brak uprawnień do tej operacji w tym miejscu</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>wyczerpano przydział miejsca na dysku</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>to pętla dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>dysk zgłosił błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>the file is on another disk than its folder</source>
        <translation>plik jest na innym dysku niż jego folder</translation>
    </message>
</context>
</TS>
