<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Revision %1</source>
        <extracomment>%1 is the version number, such as 1.00</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A helper for 9x9 Sudoku</source>
        <translation>Un assistant pour le sudoku 9×9</translation>
    </message>
    <message>
        <source>For support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Visit our web site at:</source>
        <translation>Visitez notre site web&#xa0;:</translation>
    </message>
    <message>
        <source>or eMail:</source>
        <translation>ou par courriel&#xa0;:</translation>
    </message>
    <message>
        <source>or Fax:</source>
        <translation>ou par fax&#xa0;:</translation>
    </message>
    <message>
        <source>About Kadrel</source>
        <translation>À propos de Kadrel</translation>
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
        <translation>Grille</translation>
    </message>
</context>
<context>
    <name>BoardCommands</name>
    <message>
        <source>Open</source>
        <extracomment>The title of a message about a file that Open refused</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>The title of a message about a pasted text that is no puzzle</extracomment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Le presse-papiers ne contient aucun texte.</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle. %1</source>
        <extracomment>%1 says why the text is no puzzle</extracomment>
        <translation>Le presse-papiers ne contient aucun sudoku. %1</translation>
    </message>
    <message>
        <source>Drop</source>
        <extracomment>The title of a message about a text dropped on the window that is no puzzle</extracomment>
        <translation>Déposer</translation>
    </message>
    <message>
        <source>The dropped text holds no text.</source>
        <translation>Ce qui a été déposé ne contient aucun texte.</translation>
    </message>
    <message>
        <source>The dropped text holds no puzzle. %1</source>
        <extracomment>%1 says why the text is no puzzle</extracomment>
        <translation>Le texte déposé ne contient aucun sudoku. %1</translation>
    </message>
    <message>
        <source>The Puzzle Book cannot be changed, so no board is saved in it.
Please choose another name, in a folder of your own.</source>
        <translation>Le Recueil de sudokus ne peut pas être modifié&#xa0;: aucune grille n&apos;y est enregistrée.
Veuillez choisir un autre nom, dans un dossier à vous.</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The title of the message that the Puzzle Book cannot be saved in</extracomment>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of a message that the board could not be saved</extracomment>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>&quot;%1&quot; is incomplete: %2. It was probably cut short, by a copy or download that stopped or by a full disk.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is missing, such as &quot;it holds 40 of the 81 squares of a board&quot;</extracomment>
        <translation>«&#xa0;%1&#xa0;» est incomplet&#xa0;: %2. Il a sans doute été tronqué, par une copie ou un téléchargement interrompus, ou par un disque plein.</translation>
    </message>
    <message>
        <source>it holds %1 of the 81 squares of a board</source>
        <extracomment>%1 is how many squares the board file holds</extracomment>
        <translation>il contient %1 des 81 cases d&apos;une grille</translation>
    </message>
    <message>
        <source>its last square, section %1, has no %2 key, which every other square has</source>
        <extracomment>%1 is a section&apos;s name, such as DIGIT(8,8); %2 a key&apos;s name, such as VISIBLE</extracomment>
        <translation>sa dernière case, section %1, n&apos;a pas la clé %2, que toutes les autres cases ont</translation>
    </message>
    <message>
        <source>the file ends in the VISIBLE value of its last square, section %1, after %2 of its 9 characters</source>
        <extracomment>%1 is a section&apos;s name, such as DIGIT(8,8); %2 how many characters there are; VISIBLE is the key&apos;s name</extracomment>
        <translation>le fichier s&apos;arrête dans la valeur VISIBLE de sa dernière case, section %1, après %2 de ses 9 caractères</translation>
    </message>
    <message>
        <source>section %1, key %2 has the value %3, which is outside 0 to %4</source>
        <extracomment>%1 is a section&apos;s name, %2 a key&apos;s name, %3 its value, %4 the highest it may be</extracomment>
        <translation>section %1, la clé %2 a la valeur %3, hors de l&apos;intervalle de 0 à %4</translation>
    </message>
    <message>
        <source>it has no GENERAL section and no DIGIT section</source>
        <extracomment>GENERAL and DIGIT are the names of sections in the file</extracomment>
        <translation>il n&apos;a ni section GENERAL ni section DIGIT</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board file: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;it is larger than 1 MiB&quot;</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de grille&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A file&apos;s largest size: %1 is a number of mebibytes</extracomment>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A file&apos;s largest size: %1 is a number of bytes</extracomment>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <extracomment>%1 is the largest size, such as &quot;1 MiB&quot;</extracomment>
        <translation>il dépasse %1</translation>
    </message>
</context>
<context>
    <name>BoardPrinter</name>
    <message>
        <source>Kadrel board</source>
        <extracomment>The print job&apos;s name of a board without a file</extracomment>
        <translation>Grille Kadrel</translation>
    </message>
    <message>
        <source>The board could not be printed to %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>La grille n&apos;a pas pu être imprimée sur %1.</translation>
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
        <translation>le nom du fichier de grille est vide</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file</source>
        <extracomment>%1 is an option, such as &apos;--steps&apos;</extracomment>
        <translation>l&apos;option «&#xa0;%1&#xa0;» demande un fichier</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; goes with %2</source>
        <extracomment>%1 is an option, %2 what it goes with, such as &apos;--print-puzzles&apos;</extracomment>
        <translation>l&apos;option «&#xa0;%1&#xa0;» va avec %2</translation>
    </message>
    <message>
        <source>&apos;--generate N&apos; or &apos;--print-puzzles&apos;</source>
        <extracomment>Keep the options as they are typed; N stands for a number</extracomment>
        <translation>«&#xa0;--generate N&#xa0;» ou «&#xa0;--print-puzzles&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a level: %2</source>
        <extracomment>%1 is an option, %2 the levels it takes</extracomment>
        <translation>l&apos;option «&#xa0;%1&#xa0;» demande un niveau&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown puzzle level &apos;%1&apos;: choose %2</source>
        <extracomment>%1 is the level as typed, %2 the levels there are</extracomment>
        <translation>niveau de sudoku inconnu «&#xa0;%1&#xa0;»&#xa0;: choisissez %2</translation>
    </message>
    <message>
        <source>the file&apos;s name after &apos;--text&apos; is empty</source>
        <translation>le nom du fichier après «&#xa0;--text&#xa0;» est vide</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of puzzles</source>
        <translation>l&apos;option «&#xa0;--generate&#xa0;» demande un nombre de sudokus</translation>
    </message>
    <message>
        <source>the number of puzzles to generate must be a whole number from 1 up, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>le nombre de sudokus à générer doit être un entier à partir de 1, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;--index&apos; needs the puzzle&apos;s number</source>
        <translation>l&apos;option «&#xa0;--index&#xa0;» demande le numéro du sudoku</translation>
    </message>
    <message>
        <source>the puzzle&apos;s number after &apos;--index&apos; must be a whole number from 1 up, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>le numéro du sudoku après «&#xa0;--index&#xa0;» doit être un entier à partir de 1, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the number of puzzles to print must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the most there may be, %2 what was typed</extracomment>
        <translation>le nombre de sudokus à imprimer doit être un entier de 1 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;--per-page&apos; needs a number: 1, 2, 4 or 6</source>
        <translation>l&apos;option «&#xa0;--per-page&#xa0;» demande un nombre&#xa0;: 1, 2, 4 ou 6</translation>
    </message>
    <message>
        <source>a page holds 1, 2, 4 or 6 puzzles, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>une page contient 1, 2, 4 ou 6 sudokus, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;--puzzle-code&apos; needs the code printed under a puzzle</source>
        <translation>l&apos;option «&#xa0;--puzzle-code&#xa0;» demande le code imprimé sous un sudoku</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a puzzle code: it has nine letters and digits, as 7K3M-9QX20</source>
        <extracomment>%1 is what was typed; 7K3M-9QX20 is an example of a code</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code de sudoku&#xa0;: un code a neuf lettres et chiffres, comme 7K3M-9QX20</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; needs a number</source>
        <translation>l&apos;option «&#xa0;--seed&#xa0;» demande un nombre</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest seed, %2 what was typed</extracomment>
        <translation>la graine doit être un entier de 0 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;--text&apos; prints the puzzle of one file and opens no window: give it alone</source>
        <translation>l&apos;option «&#xa0;--text&#xa0;» affiche le sudoku d&apos;un fichier et n&apos;ouvre aucune fenêtre&#xa0;: donnez-la seule</translation>
    </message>
    <message>
        <source>print the steps for &apos;%1&apos;</source>
        <extracomment>Something asked for on the command line; %1 is a file&apos;s name as typed</extracomment>
        <translation>afficher les étapes de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>rate puzzle files</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>évaluer des fichiers de sudokus</translation>
    </message>
    <message>
        <source>open the board file &apos;%1&apos;</source>
        <extracomment>Something asked for on the command line; %1 is a file&apos;s name as typed</extracomment>
        <translation>ouvrir le fichier de grille «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>generate puzzles</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>générer des sudokus</translation>
    </message>
    <message>
        <source>print new puzzles</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>imprimer de nouveaux sudokus</translation>
    </message>
    <message>
        <source>make a new puzzle</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>créer un nouveau sudoku</translation>
    </message>
    <message>
        <source>make the puzzle of a code</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>créer le sudoku d&apos;un code</translation>
    </message>
    <message>
        <source>%1 or %2, not both</source>
        <extracomment>%1 and %2 are two things asked for, such as &quot;rate puzzle files&quot; and &quot;generate puzzles&quot;</extracomment>
        <translation>%1 ou %2, pas les deux</translation>
    </message>
    <message>
        <source>only one board file can be opened, not both &apos;%1&apos; and &apos;%2&apos;</source>
        <extracomment>%1 and %2 are files&apos; names as typed</extracomment>
        <translation>un seul fichier de grille peut être ouvert, pas à la fois «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>a file to open or &apos;--text FILE&apos;</source>
        <extracomment>Keep &apos;--text FILE&apos; as it is typed</extracomment>
        <translation>un fichier à ouvrir ou «&#xa0;--text FICHIER&#xa0;»</translation>
    </message>
    <message>
        <source>the seed of puzzles to print must be below %1, so that their codes can carry it</source>
        <extracomment>%1 is the first seed too large</extracomment>
        <translation>la graine des sudokus à imprimer doit être inférieure à %1, pour que leurs codes puissent la contenir</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--level LEVEL&apos;: %2</source>
        <extracomment>%1 is an option, %2 the levels there are</extracomment>
        <translation>l&apos;option «&#xa0;%1&#xa0;» demande «&#xa0;--level NIVEAU&#xa0;»&#xa0;: %2</translation>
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
        <translation>Usage&#xa0;: kadrel [FICHIER [--index N]]
  ou&#xa0;: kadrel --puzzle NIVEAU
  ou&#xa0;: kadrel --puzzle-code CODE
  ou&#xa0;: kadrel --steps FICHIER
  ou&#xa0;: kadrel --text FICHIER [--index N]
  ou&#xa0;: kadrel --rate FICHIER...
  ou&#xa0;: kadrel --generate N --level NIVEAU [--seed S]
  ou&#xa0;: kadrel --print-puzzles [N --level NIVEAU] [--per-page K] [--solutions]
Vous aide à résoudre des sudokus 9x9. Ouvre FICHIER, s&apos;il est donné&#xa0;: un
fichier de grille (.SUD) ou un sudoku en texte (81 cases sur une ligne, ou une
grille de neuf lignes).

      --index N       ouvrir (ou, avec --text, afficher) le sudoku N de
                      FICHIER, un recueil de sudokus, en comptant depuis 1
      --puzzle NIVEAU commencer par un nouveau sudoku de NIVEAU, créé sur le
                      moment&#xa0;: simple, easy, intermediate ou expert
      --puzzle-code CODE  commencer par le sudoku imprimé avec CODE
      --steps FICHIER résoudre par la logique les chiffres donnés de FICHIER
                      et afficher chaque étape, une par ligne (technique,
                      effet, explication), puis &apos;solved&apos; ou &apos;stuck&apos;&#xa0;; n&apos;a
                      pas besoin d&apos;écran
      --text FICHIER  afficher les chiffres donnés du sudoku de FICHIER (d&apos;un
                      recueil, le premier, ou le sudoku N avec --index) sur
                      une ligne de 81 caractères (&apos;.&apos; pour une case vide) et
                      quitter, ou dire pourquoi il n&apos;en contient aucun et
                      quitter avec le code de retour 1
      --rate FICHIER...
                      évaluer le sudoku de chaque FICHIER&#xa0;: une ligne pour
                      chacun, avec le nom du fichier, le niveau, la
                      technique la plus difficile et le nombre de chiffres
                      donnés&#xa0;; n&apos;a pas besoin d&apos;écran
      --generate N    afficher N nouveaux sudokus, chacun sur une ligne de 81
                      caractères, avec &apos;.&apos; pour une case vide&#xa0;; n&apos;a pas
                      besoin d&apos;écran
      --print-puzzles N  imprimer N nouveaux sudokus (de 1 à 100) à résoudre
                      sur papier, chacun avec son niveau et son code&#xa0;; sans
                      N, demander d&apos;abord le nombre et le niveau
      --per-page K    imprimer 1, 2, 4 ou 6 sudokus par page
      --solutions     imprimer leurs solutions sur les pages qui suivent
      --level NIVEAU  le niveau des sudokus que crée --generate ou
                      --print-puzzles
      --seed S        créer les sudokus de la graine S (un entier), les mêmes
                      à chaque lancement&#xa0;; sans elle, de nouveaux à chaque fois
  -h, --help          afficher cette aide et quitter
      --version       afficher la version et quitter
</translation>
    </message>
    <message>
        <source>no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>aucun écran où afficher une fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>Playing - %1</source>
        <extracomment>The first part of the status bar while playing; %1 is the time, minutes:seconds</extracomment>
        <translation>En jeu - %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the mode in which the givens are typed</extracomment>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to remove</source>
        <translation>Clic gauche&#xa0;: placer, clic droit&#xa0;: retirer</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to toggle</source>
        <translation>Clic gauche&#xa0;: placer, clic droit&#xa0;: masquer/afficher</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the clock is stopped and the board hidden</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Press Play to Continue</source>
        <translation>Appuyez sur Jouer pour continuer</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the puzzle is solved</extracomment>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Press setup to setup a new board</source>
        <translation>Appuyez sur Saisie pour préparer une nouvelle grille</translation>
    </message>
    <message>
        <source>You solved it in %1 and %2!</source>
        <extracomment>%1 is a number of minutes, %2 of seconds, each with its word</extracomment>
        <translation>Résolu en %1 et %2&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Fills the %1 of &apos;You solved it in %1 and %2!&apos;; %n is the number of minutes</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Fills the %2 of &apos;You solved it in %1 and %2!&apos;; %n is the number of seconds</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The title of the message that the puzzle is solved</extracomment>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>the puzzles could not be written</source>
        <translation>les sudokus n&apos;ont pas pu être écrits</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kadrel Help</source>
        <translation>Aide de Kadrel</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A button of the help window: the page shown before</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>A button of the help window: the page shown after, once Back was pressed</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A button of the help window: the help&apos;s table of contents</extracomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Il ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>L&apos;aide n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Kadrel looked for its help file here:</source>
        <translation>Kadrel a cherché son fichier d&apos;aide ici&#xa0;:</translation>
    </message>
    <message>
        <source>Reinstalling Kadrel puts the file back.</source>
        <translation>Réinstaller Kadrel remet le fichier en place.</translation>
    </message>
</context>
<context>
    <name>LevelWords</name>
    <message>
        <source>Simple</source>
        <extracomment>The levels of a puzzle, easiest first: Simple, Easy, Intermediate, Expert</extracomment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>New</source>
        <extracomment>An item of the Board menu: starts a new, empty board</extracomment>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Restart play</source>
        <extracomment>An item of the Board menu: clears what was played and starts the clock again</extracomment>
        <translation>Recommencer la partie</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>An item of the Board menu: ends the program</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Overview</source>
        <extracomment>An item of the Help menu: the help&apos;s first page</extracomment>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Topics</source>
        <extracomment>An item of the Help menu: the help&apos;s list of contents</extracomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>View License</source>
        <extracomment>An item of the Help menu: shows the license&apos;s terms</extracomment>
        <translation>Licence</translation>
    </message>
    <message>
        <source>What New?</source>
        <extracomment>An item of the Help menu: what is new in this version</extracomment>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>An item of the Help menu: shows the About box</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <extracomment>A menu&apos;s title; &amp; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu&apos;s title; &amp; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Setup</source>
        <extracomment>A button: the mode in which a puzzle&apos;s givens are typed. Every label of the tool bar must fit its button at the window&apos;s narrowest; keep it one short word</extracomment>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Set up a puzzle: put its givens on the board</source>
        <translation>Saisir un sudoku&#xa0;: placer ses chiffres donnés sur la grille</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A button: the mode in which the puzzle is solved against the clock (a verb: play the game)</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Solve the puzzle against the clock, or go on after a pause</source>
        <translation>Résoudre le sudoku contre la montre, ou reprendre après une pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A button: stops the clock and hides the board</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop the clock and hide the board</source>
        <translation>Arrêter le chronomètre et masquer la grille</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button: saves the board to its file</extracomment>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Save the board to its file</source>
        <translation>Enregistrer la grille dans son fichier</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>A button: takes back the last change</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button: prints the board</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the board</source>
        <translation>Imprimer la grille</translation>
    </message>
    <message>
        <source>More buttons</source>
        <extracomment>What a screen reader says of the button that shows the buttons a narrow window has no room for</extracomment>
        <translation>Autres boutons</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;the file does not exist&quot;</extracomment>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>vous n&apos;avez pas le droit de le lire</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device or pipe, not an ordinary file</source>
        <translation>c&apos;est un périphérique ou un tube, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n&apos;a été donné</translation>
    </message>
</context>
<context>
    <name>OpenRefusal</name>
    <message>
        <source>%1

It is not a puzzle text either. %2</source>
        <extracomment>%1 says why the file is no board file, %2 why it holds no puzzle</extracomment>
        <translation>%1

Ce n&apos;est pas non plus un sudoku en texte. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a puzzle text. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it holds no puzzle</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un sudoku en texte. %2</translation>
    </message>
    <message>
        <source>%1

It is not a board file either: %2.</source>
        <extracomment>%1 says why the file holds no puzzle (a whole sentence), %2 why it is no board file</extracomment>
        <translation>%1

Ce n&apos;est pas non plus un fichier de grille&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1

It is not a board file either. %2</source>
        <extracomment>%1 says why the file holds no puzzle, %2 why it is no board file (both whole sentences)</extracomment>
        <translation>%1

Ce n&apos;est pas non plus un fichier de grille. %2</translation>
    </message>
</context>
<context>
    <name>PrintGuard</name>
    <message>
        <source>The print system could not be reached.</source>
        <translation>Le système d&apos;impression est injoignable.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>Print New Puzzles</source>
        <translation>Imprimer de nouveaux sudokus</translation>
    </message>
    <message>
        <source>As few pages as can be</source>
        <translation>Aussi peu de pages que possible</translation>
    </message>
    <message>
        <source>1 puzzle a page</source>
        <translation>1 sudoku par page</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles a page</source>
        <extracomment>A choice in a list: %n is 2, 4 or 6</extracomment>
        <translation>
            <numerusform>%n sudoku par page</numerusform>
            <numerusform>%n sudokus par page</numerusform>
        </translation>
    </message>
    <message>
        <source>Print the &amp;solutions on pages after them</source>
        <translation>Imprimer les &amp;solutions sur les pages qui suivent</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Nombre de sudokus&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Ni&amp;veau&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pages:</source>
        <translation>&amp;Pages&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
</context>
<context>
    <name>PrintWithDialog</name>
    <message>
        <source>the printer</source>
        <extracomment>Stands in for a printer&apos;s name where there is none, as in &apos;The page could not be sent to %1&apos;</extracomment>
        <translation>l&apos;imprimante</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <extracomment>%1 is the print system&apos;s own message, in its own words</extracomment>
        <translation>Le système d&apos;impression dit&#xa0;: %1</translation>
    </message>
    <message>
        <source>The page waits in the queue of %1, which is paused</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>La page attend dans la file d&apos;attente de %1, qui est en pause</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs now, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>L&apos;imprimante %1 n&apos;accepte pas de travaux pour le moment&#xa0;: rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The print system cannot be reached, so nothing was printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Le système d&apos;impression est injoignable&#xa0;: rien n&apos;a été imprimé sur %1.</translation>
    </message>
    <message>
        <source>The print system has no printer %1 any more, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Le système d&apos;impression n&apos;a plus d&apos;imprimante %1&#xa0;: rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The print system did not take the page for %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Le système d&apos;impression n&apos;a pas pris la page pour %1&#xa0;: rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The print system stopped the job on %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Le système d&apos;impression a arrêté le travail sur %1&#xa0;: rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The page could not be sent to %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>La page n&apos;a pas pu être envoyée à %1&#xa0;: rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>It prints once the printer is resumed.</source>
        <translation>Elle s&apos;imprimera dès que l&apos;imprimante sera relancée.</translation>
    </message>
</context>
<context>
    <name>ProfileEntry</name>
    <message>
        <source>the section name is empty</source>
        <translation>le nom de section est vide</translation>
    </message>
    <message>
        <source>the section name holds a line break</source>
        <translation>le nom de section contient un saut de ligne</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; holds &apos;]&apos;, which would end it early</source>
        <extracomment>%1 is a section&apos;s name in a board file</extracomment>
        <translation>le nom de section «&#xa0;%1&#xa0;» contient «&#xa0;]&#xa0;», qui le terminerait trop tôt</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; begins or ends with a blank, which reading drops</source>
        <extracomment>%1 is a section&apos;s name in a board file</extracomment>
        <translation>le nom de section «&#xa0;%1&#xa0;» commence ou finit par un blanc, que la lecture supprime</translation>
    </message>
    <message>
        <source>the key is empty</source>
        <translation>la clé est vide</translation>
    </message>
    <message>
        <source>the key holds a line break</source>
        <translation>la clé contient un saut de ligne</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins with &apos;;&apos;, which would make its line a comment</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>la clé «&#xa0;%1&#xa0;» commence par «&#xa0;;&#xa0;», ce qui ferait de sa ligne un commentaire</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins with &apos;[&apos;, which could make its line a section header</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>la clé «&#xa0;%1&#xa0;» commence par «&#xa0;[&#xa0;», ce qui pourrait faire de sa ligne un en-tête de section</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; holds &apos;=&apos;, which would end it early</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>la clé «&#xa0;%1&#xa0;» contient «&#xa0;=&#xa0;», qui la terminerait trop tôt</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins or ends with a blank, which reading drops</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>la clé «&#xa0;%1&#xa0;» commence ou finit par un blanc, que la lecture supprime</translation>
    </message>
    <message>
        <source>the value of the key &quot;%1&quot; holds a line break</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>la valeur de la clé «&#xa0;%1&#xa0;» contient un saut de ligne</translation>
    </message>
</context>
<context>
    <name>PuzzleBookPlace</name>
    <message>
        <source>Puzzle Book</source>
        <translation>Recueil de sudokus</translation>
    </message>
</context>
<context>
    <name>PuzzleChooser</name>
    <message>
        <source>Choose a Puzzle</source>
        <translation>Choisir un sudoku</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Sudokus</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %Ln puzzles found so far…</source>
        <extracomment>%1 is the file&apos;s name; %Ln the number of puzzles, which picks the plural form</extracomment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;»&#xa0;: %Ln sudoku trouvé jusqu&apos;ici…</numerusform>
            <numerusform>«&#xa0;%1&#xa0;»&#xa0;: %Ln sudokus trouvés jusqu&apos;ici…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” holds %Ln puzzles.</source>
        <extracomment>%1 is the file&apos;s name; %Ln the number of puzzles, which picks the plural form</extracomment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» contient %Ln sudoku.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» contient %Ln sudokus.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 passage that could not be read is left out.</source>
        <translation>1 passage illisible est laissé de côté.</translation>
    </message>
    <message numerus="yes">
        <source>%n passages that could not be read are left out.</source>
        <extracomment>%n is how many passages of the file are left out (2 or more)</extracomment>
        <translation>
            <numerusform>%n passage illisible est laissé de côté.</numerusform>
            <numerusform>%n passages illisibles sont laissés de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to read to its end.</source>
        <translation>Le fichier est trop gros pour être lu jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>Last time you chose puzzle %1.</source>
        <extracomment>%1 is a puzzle&apos;s number in the collection</extracomment>
        <translation>La dernière fois, vous avez choisi le sudoku %1.</translation>
    </message>
    <message>
        <source>Rating: %1 of %2 done.</source>
        <extracomment>%1 is how many puzzles are rated so far, %2 how many there are</extracomment>
        <translation>Évaluation&#xa0;: %1 sur %2 terminés.</translation>
    </message>
    <message>
        <source>Every puzzle is rated.</source>
        <translation>Tous les sudokus sont évalués.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of this level.</source>
        <extracomment>%Ln is the number of puzzles of the level chosen</extracomment>
        <translation>
            <numerusform>%Ln de ce niveau.</numerusform>
            <numerusform>%Ln de ce niveau.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleListModel</name>
    <message>
        <source>No solution</source>
        <translation>Aucune solution</translation>
    </message>
    <message>
        <source>Several solutions</source>
        <translation>Plusieurs solutions</translation>
    </message>
    <message>
        <source>Trial and error</source>
        <translation>Essais et erreurs</translation>
    </message>
    <message>
        <source>Not rated yet</source>
        <translation>Pas encore évalué</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Givens</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Chiffres donnés</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Hardest technique</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Technique la plus difficile</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>Commentaire</translation>
    </message>
</context>
<context>
    <name>PuzzleNumber</name>
    <message>
        <source>&quot;%1&quot; holds 1 puzzle: there is no puzzle %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number asked for</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient 1 sudoku&#xa0;: il n&apos;y a pas de sudoku %2</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n puzzles: there is no puzzle %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number asked for</extracomment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» contient %n sudoku&#xa0;: il n&apos;y a pas de sudoku %2</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» contient %n sudokus&#xa0;: il n&apos;y a pas de sudoku %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzlePrinter</name>
    <message>
        <source>%1 puzzle, code %2</source>
        <extracomment>A printed puzzle&apos;s caption: %1 is its level, such as &quot;Expert&quot;, %2 its code</extracomment>
        <translation>Sudoku %1, code %2</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <extracomment>A printed solution&apos;s caption: %1 is its puzzle&apos;s caption</extracomment>
        <translation>Solution&#xa0;: %1</translation>
    </message>
    <message>
        <source>Kadrel puzzles</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Sudokus Kadrel</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>Les sudokus n&apos;ont pas pu être imprimés sur %1.</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: row %2 already has a %1, in column %4.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 in column %4 of the same row</extracomment>
        <translation>Le %1 en ligne %2, colonne %3 enfreint les règles&#xa0;: la ligne %2 a déjà un %1, en colonne %4.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: column %3 already has a %1, in row %4.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 in row %4 of the same column</extracomment>
        <translation>Le %1 en ligne %2, colonne %3 enfreint les règles&#xa0;: la colonne %3 a déjà un %1, en ligne %4.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: its box already has a %1, at row %4, column %5.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 at row %4, column %5 of the same box</extracomment>
        <translation>Le %1 en ligne %2, colonne %3 enfreint les règles&#xa0;: son bloc a déjà un %1, en ligne %4, colonne %5.</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules.</source>
        <extracomment>%1 is a digit, %2 and %3 its row and column</extracomment>
        <translation>Le %1 en ligne %2, colonne %3 enfreint les règles.</translation>
    </message>
    <message>
        <source>Kadrel reads puzzles as plain text: a line of 81 squares, or a grid of nine rows.</source>
        <translation>Kadrel lit les sudokus en texte brut&#xa0;: une ligne de 81 cases, ou une grille de neuf rangées.</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>Le texte est vide.</translation>
    </message>
    <message>
        <source>The text has no digits and no marks for empty squares.</source>
        <translation>Le texte ne contient ni chiffres ni marques de case vide.</translation>
    </message>
    <message>
        <source>The text has no line of 81 squares and no grid of nine rows of nine.</source>
        <translation>Le texte n&apos;a ni ligne de 81 cases ni grille de neuf rangées de neuf.</translation>
    </message>
    <message>
        <source>Line %1, column %2 holds %3, which is neither a digit nor a mark for an empty square.</source>
        <extracomment>%3 names the character, such as &quot;x&quot; in quotes or &quot;a control character (0x07)&quot;</extracomment>
        <translation>La ligne %1, colonne %2 contient %3, qui n&apos;est ni un chiffre ni une marque de case vide.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds only %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>La ligne %1 ne contient que %n case. Un sudoku en a 81.</numerusform>
            <numerusform>La ligne %1 ne contient que %n cases. Un sudoku en a 81.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold only %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>Les lignes %1 à %2 ne contiennent que %n case. Un sudoku en a 81.</numerusform>
            <numerusform>Les lignes %1 à %2 ne contiennent que %n cases. Un sudoku en a 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 holds more than 81 squares: the 82nd is on line %2, column %3. A puzzle has 81.</source>
        <translation>La ligne %1 contient plus de 81 cases&#xa0;: la 82e est à la ligne %2, colonne %3. Un sudoku en a 81.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold more than 81 squares: the 82nd is on line %3, column %4. A puzzle has 81.</source>
        <translation>Les lignes %1 à %2 contiennent plus de 81 cases&#xa0;: la 82e est à la ligne %3, colonne %4. Un sudoku en a 81.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n cells, but a row of a grid has 9.</source>
        <extracomment>Cells are those of a spreadsheet&apos;s row, between tabs, commas or semicolons</extracomment>
        <translation>
            <numerusform>La ligne %1 contient %n cellule, mais une rangée de grille en a 9.</numerusform>
            <numerusform>La ligne %1 contient %n cellules, mais une rangée de grille en a 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n squares, but a row of a grid has 9.</source>
        <translation>
            <numerusform>La ligne %1 contient %n case, mais une rangée de grille en a 9.</numerusform>
            <numerusform>La ligne %1 contient %n cases, mais une rangée de grille en a 9.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 holds a single row of squares. A grid has 9 rows.</source>
        <translation>La ligne %1 ne contient qu&apos;une seule rangée de cases. Une grille en a 9.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold a single row of squares. A grid has 9 rows.</source>
        <translation>Les lignes %1 à %2 ne contiennent qu&apos;une seule rangée de cases. Une grille en a 9.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds only %n rows of squares. A grid has 9.</source>
        <translation>
            <numerusform>La ligne %1 ne contient que %n rangée de cases. Une grille en a 9.</numerusform>
            <numerusform>La ligne %1 ne contient que %n rangées de cases. Une grille en a 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold only %n rows of squares. A grid has 9.</source>
        <translation>
            <numerusform>Les lignes %1 à %2 ne contiennent que %n rangée de cases. Une grille en a 9.</numerusform>
            <numerusform>Les lignes %1 à %2 ne contiennent que %n rangées de cases. Une grille en a 9.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n rows of squares, and Kadrel cannot tell which nine are the puzzle.</source>
        <translation>
            <numerusform>La ligne %1 contient %n rangée de cases, et Kadrel ne peut pas savoir lesquelles forment le sudoku.</numerusform>
            <numerusform>La ligne %1 contient %n rangées de cases, et Kadrel ne peut pas savoir quelles neuf forment le sudoku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold %n rows of squares, and Kadrel cannot tell which nine are the puzzle.</source>
        <translation>
            <numerusform>Les lignes %1 à %2 contiennent %n rangée de cases, et Kadrel ne peut pas savoir lesquelles forment le sudoku.</numerusform>
            <numerusform>Les lignes %1 à %2 contiennent %n rangées de cases, et Kadrel ne peut pas savoir quelles neuf forment le sudoku.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 may be a row of empty squares or a line between boxes, and Kadrel cannot tell which.</source>
        <translation>La ligne %1 peut être une rangée de cases vides ou un trait entre des blocs, et Kadrel ne peut pas trancher.</translation>
    </message>
    <message>
        <source>Line %1 may be the numbers over the columns or the first row, and Kadrel cannot tell which.</source>
        <translation>La ligne %1 peut être les numéros des colonnes ou la première rangée, et Kadrel ne peut pas trancher.</translation>
    </message>
    <message>
        <source>This looks like a grid of candidates; Kadrel reads puzzles with one digit or an empty mark per square.</source>
        <translation>Cela ressemble à une grille de candidats&#xa0;; Kadrel lit les sudokus qui ont un chiffre ou une marque de case vide par case.</translation>
    </message>
    <message>
        <source>Line %1 holds grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its own.</source>
        <translation>La ligne %1 contient des grilles côte à côte&#xa0;; Kadrel lit une grille à la fois&#xa0;: copiez ou enregistrez le sudoku seul.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its own.</source>
        <translation>Les lignes %1 à %2 contiennent des grilles côte à côte&#xa0;; Kadrel lit une grille à la fois&#xa0;: copiez ou enregistrez le sudoku seul.</translation>
    </message>
    <message numerus="yes">
        <source>The web address on line %1 carries %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>L&apos;adresse web de la ligne %1 porte %n case. Un sudoku en a 81.</numerusform>
            <numerusform>L&apos;adresse web de la ligne %1 porte %n cases. Un sudoku en a 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The web address on line %1 carries more than one puzzle.</source>
        <translation>L&apos;adresse web de la ligne %1 porte plus d&apos;un sudoku.</translation>
    </message>
    <message>
        <source>The web address on line %1 carries no puzzle.</source>
        <translation>L&apos;adresse web de la ligne %1 ne porte aucun sudoku.</translation>
    </message>
    <message>
        <source>The text writes its digits as full-width characters, such as &quot;%1&quot;; Kadrel reads puzzles written with the digits 0 to 9.</source>
        <extracomment>%1 is a few of the text&apos;s own full-width characters</extracomment>
        <translation>Le texte écrit ses chiffres en caractères pleine chasse, comme «&#xa0;%1&#xa0;»&#xa0;; Kadrel lit les sudokus écrits avec les chiffres de 0 à 9.</translation>
    </message>
    <message>
        <source>This looks like a JSON array; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>Cela ressemble à un tableau JSON&#xa0;; %1</translation>
    </message>
    <message>
        <source>This looks like JSON data; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>Cela ressemble à des données JSON&#xa0;; %1</translation>
    </message>
    <message>
        <source>This looks like a game identifier of another program; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>Cela ressemble à un identifiant de partie d&apos;un autre programme&#xa0;; %1</translation>
    </message>
    <message>
        <source>The text holds NUL bytes: it is not plain text, or it is UTF-16 without a byte order mark, which Kadrel cannot tell from other data.</source>
        <translation>Le texte contient des octets NUL&#xa0;: ce n&apos;est pas du texte brut, ou c&apos;est de l&apos;UTF-16 sans indicateur d&apos;ordre des octets, que Kadrel ne peut pas distinguer d&apos;autres données.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>%1 is the character itself</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a control character (%1)</source>
        <extracomment>%1 is the byte&apos;s value, such as 0x07 Fills a message about a character of no meaning; %1 is the character&apos;s code in hexadecimal, such as 0x07</extracomment>
        <translation>un caractère de contrôle (%1)</translation>
    </message>
    <message>
        <source>a byte that is not text (%1)</source>
        <extracomment>Fills a message about a character of no meaning; %1 is the byte in hexadecimal, such as 0xC3</extracomment>
        <translation>un octet qui n&apos;est pas du texte (%1)</translation>
    </message>
    <message>
        <source>a double quote</source>
        <extracomment>Names the character &quot; where a message tells of a character of no meaning</extracomment>
        <translation>un guillemet droit</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>Sudoku Files (%1)</source>
        <extracomment>A file type in the Open and Save dialogs; %1 is the file patterns, kept as they are</extracomment>
        <translation>Fichiers Sudoku (%1)</translation>
    </message>
    <message>
        <source>Puzzle Text (%1)</source>
        <extracomment>A file type in the Open dialog; %1 is the file patterns, kept as they are</extracomment>
        <translation>Sudoku en texte (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <extracomment>A file type in the Open dialog; %1 is the file pattern, kept as it is</extracomment>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the question whether to save the board first</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Shall I save this board first</source>
        <extracomment>The question before a command replaces a board that has changes; Yes, No and Cancel answer it</extracomment>
        <translation>Enregistrer d&apos;abord cette grille&#xa0;?</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The title of the question whether to restore a board from the recovery copy</extracomment>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Kadrel ended while a board had changes that were not saved. Shall I restore it?</source>
        <translation>Kadrel s&apos;est arrêté alors qu&apos;une grille avait des modifications non enregistrées. Voulez-vous la restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>A hidden button; only its meaning matters: ask again at the next start</extracomment>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the Open dialog</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The title of a warning shown when Play is pressed with givens that have no solution or several</extracomment>
        <translation>Jouer</translation>
    </message>
</context>
<context>
    <name>RateCommand</name>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>Le sudoku n&apos;a aucune solution.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>Le sudoku a plus d&apos;une solution.</translation>
    </message>
    <message>
        <source>the ratings could not be written</source>
        <translation>les évaluations n&apos;ont pas pu être écrites</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it was cut off</source>
        <translation>elle a été tronquée</translation>
    </message>
    <message>
        <source>it was written by a newer version of Kadrel</source>
        <translation>elle a été écrite par une version plus récente de Kadrel</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>elle est endommagée</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The title of a message about a recovery copy that could not be restored</extracomment>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be restored: %2.</source>
        <extracomment>%1 is the copy&apos;s path, %2 the reason, such as &quot;it is damaged&quot;</extracomment>
        <translation>La copie de secours «&#xa0;%1&#xa0;» ne peut pas être restaurée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be restored: %2; it was moved aside to &quot;%3&quot;.</source>
        <extracomment>%1 is the copy&apos;s path, %2 the reason, such as &quot;it is damaged&quot;, %3 the path it was moved to</extracomment>
        <translation>La copie de secours «&#xa0;%1&#xa0;» ne peut pas être restaurée&#xa0;: %2&#xa0;; elle a été mise de côté sous «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Kadrel cannot keep a recovery copy of this board: %1. The board works as before; save it to keep your changes.</source>
        <extracomment>%1 is the reason, such as &quot;cannot write in &quot;/home/ann/.local/state/kadrel&quot;: the disk is full&quot;</extracomment>
        <translation>Kadrel ne peut pas garder de copie de secours de cette grille&#xa0;: %1. La grille fonctionne comme avant&#xa0;; enregistrez-la pour garder vos modifications.</translation>
    </message>
    <message>
        <source>Recovery Copy</source>
        <translation>Copie de secours</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>cannot write in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the reason, such as &quot;the disk is full&quot;</extracomment>
        <translation>impossible d&apos;écrire dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no home folder to keep it in</source>
        <translation>il n&apos;y a pas de dossier personnel où la garder</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n&apos;a été donné</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device or pipe, not an ordinary file</source>
        <translation>c&apos;est un périphérique ou un tube, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>you are not allowed to write in its folder</source>
        <translation>vous n&apos;avez pas le droit d&apos;écrire dans son dossier</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;the disk is full&quot;</extracomment>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is on a disk that cannot be written.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>Le dossier «&#xa0;%1&#xa0;» est sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>You are not allowed to save in the folder &quot;%1&quot;.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>Vous n&apos;avez pas le droit d&apos;enregistrer dans le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Please choose another folder.</source>
        <translation>Veuillez choisir un autre dossier.</translation>
    </message>
</context>
<context>
    <name>SquareAccessible</name>
    <message>
        <source>Place %1</source>
        <extracomment>What a screen reader offers to do to a square: %1 is a digit, 1 to 9</extracomment>
        <translation>Placer %1</translation>
    </message>
    <message>
        <source>Hide or show %1</source>
        <extracomment>What a screen reader offers to do to a square: hide the candidate %1, a digit, or show it again</extracomment>
        <translation>Masquer ou afficher %1</translation>
    </message>
    <message>
        <source>Empty the square</source>
        <extracomment>What a screen reader offers to do to a square: take its digit away</extracomment>
        <translation>Vider la case</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>hidden</source>
        <extracomment>What a screen reader says of a square while the game is paused and the board hidden</extracomment>
        <translation>masquée</translation>
    </message>
    <message>
        <source>%1, given</source>
        <extracomment>%1 is the square&apos;s digit</extracomment>
        <translation>%1, donné</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>vide, aucun candidat</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <extracomment>%1 is the candidates, digits separated by spaces, such as &quot;2 5 7&quot;</extracomment>
        <translation>vide, candidats %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>What a screen reader says of a square: %1 is its row, %2 its column, each 1 to 9</extracomment>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Paused, the board is hidden</source>
        <translation>En pause, la grille est masquée</translation>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <comment>a square by row and column, short</comment>
        <translation>L%1C%2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <extracomment>In a hint: %1 is a list of row numbers, such as &apos;2 and 6&apos;</extracomment>
        <translation>dans les lignes %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <extracomment>In a hint: %1 is a list of column numbers, such as &apos;3, 5 and 8&apos;</extracomment>
        <translation>dans les colonnes %1</translation>
    </message>
    <message>
        <source>Full house</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Dernière case libre</translation>
    </message>
    <message>
        <source>Naked single</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Singleton nu</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Singleton caché</translation>
    </message>
    <message>
        <source>Locked candidates (pointing)</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Candidats verrouillés (pointage)</translation>
    </message>
    <message>
        <source>Locked candidates (claiming)</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Candidats verrouillés (réduction ligne-bloc)</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Paire nue</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Paire cachée</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Triplet nu</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Triplet caché</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Quadruplet nu</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Quadruplet caché</translation>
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
        <translation>Chaîne X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>Chaîne XY</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>In a hint, a square: %1 is its row, %2 its column, each 1 to 9</extracomment>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>In a hint, a row: %1 is its number, 1 to 9</extracomment>
        <translation>dans la ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>In a hint, a column: %1 is its number, 1 to 9</extracomment>
        <translation>dans la colonne %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <extracomment>In a hint, a box (3x3 block): %1 is its number, 1 to 9, row by row</extracomment>
        <translation>dans le bloc %1</translation>
    </message>
    <message>
        <source>%1 is the last empty square of %2, so it takes %3</source>
        <extracomment>Full house: %1 is a square (&apos;row 4, column 6&apos;), %2 a row, column or box (&apos;box 5&apos;), %3 a digit</extracomment>
        <translation>la case en %1 est la dernière case vide %2, elle prend donc le %3</translation>
    </message>
    <message>
        <source>%1 is the only candidate left in %2</source>
        <extracomment>Naked single: %1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>%1 est le seul candidat restant en %2</translation>
    </message>
    <message>
        <source>%1 can go only in %2 of %3</source>
        <extracomment>Hidden single in a box: %1 is a digit, %2 a square (&apos;row 4, column 6&apos;), %3 a box (&apos;box 5&apos;)</extracomment>
        <translation>%3, %1 ne peut aller qu&apos;en %2</translation>
    </message>
    <message>
        <source>%1 can go only in column %2 of row %3</source>
        <extracomment>Hidden single in a row: %1 is a digit, %2 a column&apos;s number, %3 a row&apos;s number</extracomment>
        <translation>dans la ligne %3, %1 ne peut aller qu&apos;en colonne %2</translation>
    </message>
    <message>
        <source>%1 can go only in row %2 of column %3</source>
        <extracomment>Hidden single in a column: %1 is a digit, %2 a row&apos;s number, %3 a column&apos;s number</extracomment>
        <translation>dans la colonne %3, %1 ne peut aller qu&apos;en ligne %2</translation>
    </message>
    <message>
        <source>in %1, %2 can go only in %3, so %2 leaves the rest of %3</source>
        <extracomment>Locked candidates, X-Wing, Swordfish, Jellyfish: %1 is a house or a list of lines (&apos;box 5&apos;, &apos;rows 2 and 6&apos;), %2 a digit, %3 the house or lines it is confined to</extracomment>
        <translation>%1, %2 ne peut aller que %3, donc %2 quitte les autres cases %3</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so %2 leave the rest of %3</source>
        <extracomment>Naked pair, triple or quad: %1 is a list of squares in short form (&apos;r1c2 and r1c7&apos;), %2 a list of digits (&apos;3 and 8&apos;), %3 a list of houses (&apos;row 1 and box 1&apos;)</extracomment>
        <translation>%1 ne contiennent à elles deux que %2, donc %2 quittent les autres cases %3</translation>
    </message>
    <message>
        <source>in %1, the digits %2 can go only in %3, so those squares keep only %2</source>
        <extracomment>Hidden pair, triple or quad: %1 is a house (&apos;box 5&apos;), %2 a list of digits, %3 a list of squares in short form</extracomment>
        <translation>%1, les chiffres %2 ne peuvent aller qu&apos;en %3, donc ces cases ne gardent que %2</translation>
    </message>
    <message>
        <source>%1 is %2 or %3; if %2, %4 is %6, and if %3, %5 is %6; so %6 leaves every square that sees both %4 and %5</source>
        <extracomment>XY-Wing: %1, %4 and %5 are squares in short form (&apos;r4c6&apos;), %2, %3 and %6 digits</extracomment>
        <translation>%1 vaut %2 ou %3&#xa0;; si %2, %4 vaut %6, et si %3, %5 vaut %6&#xa0;; donc %6 quitte toute case qui voit à la fois %4 et %5</translation>
    </message>
    <message>
        <source>%1 is %2, %3 or %4, %5 is %2 or %4, and %6 is %3 or %4; one of the three is %4, so %4 leaves every square that sees all three</source>
        <extracomment>XYZ-Wing: %1, %5 and %6 are squares in short form (&apos;r4c6&apos;), %2, %3 and %4 digits</extracomment>
        <translation>%1 vaut %2, %3 ou %4, %5 vaut %2 ou %4, et %6 vaut %3 ou %4&#xa0;; l&apos;une des trois vaut %4, donc %4 quitte toute case qui voit les trois</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3 and %4, and in %5, %4 can go only in %6, which sees %1, or %7, which sees %2; so they are not both %4, one of them is %3, and %3 leaves every square that sees both</source>
        <extracomment>W-Wing: %1, %2, %6 and %7 are squares in short form (&apos;r4c6&apos;), %3 and %4 digits, %5 a house (&apos;row 3&apos;)</extracomment>
        <translation>%1 et %2 ne contiennent toutes deux que %3 et %4, et %5, %4 ne peut aller qu&apos;en %6, qui voit %1, ou en %7, qui voit %2&#xa0;; elles ne valent donc pas toutes deux %4, l&apos;une d&apos;elles vaut %3, et %3 quitte toute case qui voit les deux</translation>
    </message>
    <message>
        <source>%1 is</source>
        <extracomment>A link of an X-chain: %1 is a square in short form (&apos;r4c6&apos;) that holds the chain&apos;s digit; the links are listed in &apos;if %1 is not %2, then %3&apos;</extracomment>
        <translation>%1 le vaut</translation>
    </message>
    <message>
        <source>%1 is not</source>
        <extracomment>A link of an X-chain: %1 is a square in short form (&apos;r4c6&apos;) that does not hold the chain&apos;s digit</extracomment>
        <translation>%1 ne le vaut pas</translation>
    </message>
    <message>
        <source>if %1 is not %2, then %3; so one end is %2, and %2 leaves every square that sees both %1 and %4</source>
        <extracomment>X-chain: %1 and %4 are the chain&apos;s end squares in short form (&apos;r4c6&apos;), %2 a digit, %3 the list of links (&apos;r4c8 is, r2c8 is not&apos;)</extracomment>
        <translation>si %1 ne vaut pas %2, alors %3&#xa0;; une extrémité vaut donc %2, et %2 quitte toute case qui voit à la fois %1 et %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A link of an XY-chain: %1 is a square in short form (&apos;r4c6&apos;), %2 a digit</extracomment>
        <translation>%1 vaut %2</translation>
    </message>
    <message>
        <source>if %1 is not %2, it is %3, then %4; so one end is %2, and %2 leaves every square that sees both %1 and %5</source>
        <extracomment>XY-chain: %1 and %5 are the chain&apos;s end squares in short form (&apos;r4c6&apos;), %2 and %3 digits, %4 the list of links (&apos;r4c8 is 5, r2c8 is 7&apos;)</extracomment>
        <translation>si %1 ne vaut pas %2, elle vaut %3, alors %4&#xa0;; une extrémité vaut donc %2, et %2 quitte toute case qui voit à la fois %1 et %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a technique&apos;s name and what it found</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The %1 in %2 is not part of the solution</source>
        <extracomment>%1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>Le %1 en %2 ne fait pas partie de la solution</translation>
    </message>
    <message>
        <source>The candidate %1 was hidden in %2, but it is the digit that belongs there</source>
        <extracomment>%1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>Le candidat %1 a été masqué en %2, alors que c&apos;est le chiffre qui y va</translation>
    </message>
    <message>
        <source>No logical step found: the next step needs trial and error</source>
        <translation>Aucune étape logique trouvée&#xa0;: l&apos;étape suivante demande des essais et erreurs</translation>
    </message>
    <message>
        <source>Every square holds its digit: the puzzle is solved</source>
        <translation>Chaque case contient son chiffre&#xa0;: le sudoku est résolu</translation>
    </message>
    <message>
        <source>These givens have no solution. Check the digits you typed.</source>
        <translation>Ces chiffres donnés n&apos;ont aucune solution. Vérifiez les chiffres que vous avez tapés.</translation>
    </message>
    <message>
        <source>These givens have more than one solution, so logic alone will not finish this puzzle.</source>
        <translation>Ces chiffres donnés ont plus d&apos;une solution&#xa0;: la logique seule ne terminera pas ce sudoku.</translation>
    </message>
    <message>
        <source>These givens have one solution. It is %1: logic alone will not reach it, so it needs trial and error.</source>
        <extracomment>%1 is a puzzle&apos;s level with its article, such as &apos;an Expert puzzle&apos;</extracomment>
        <translation>Ces chiffres donnés ont une seule solution. C&apos;est %1&#xa0;: la logique seule n&apos;y parvient pas, il demande donc des essais et erreurs.</translation>
    </message>
    <message>
        <source>These givens have one solution. It is %1: the hardest technique it needs is %2.</source>
        <extracomment>%1 is a puzzle&apos;s level with its article, such as &apos;an Easy puzzle&apos;; %2 a technique&apos;s name, such as &apos;Naked pair&apos;</extracomment>
        <translation>Ces chiffres donnés ont une seule solution. C&apos;est %1&#xa0;: la technique la plus difficile qu&apos;il demande est %2.</translation>
    </message>
    <message>
        <source>a Simple puzzle</source>
        <extracomment>Fills the %1 of &apos;These givens have one solution. It is %1: ...&apos;</extracomment>
        <translation>un sudoku Simple</translation>
    </message>
    <message>
        <source>an Easy puzzle</source>
        <translation>un sudoku Facile</translation>
    </message>
    <message>
        <source>an Intermediate puzzle</source>
        <translation>un sudoku Intermédiaire</translation>
    </message>
    <message>
        <source>an Expert puzzle</source>
        <translation>un sudoku Expert</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the folder or file does not exist</source>
        <translation>le dossier ou le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>you are not allowed to do this there</source>
        <translation>vous n&apos;avez pas le droit de faire cela ici</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>votre quota de disque est épuisé</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>c&apos;est une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>the file is on another disk than its folder</source>
        <translation>le fichier est sur un autre disque que son dossier</translation>
    </message>
</context>
</TS>
