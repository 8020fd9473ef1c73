<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Revision %1</source>
        <extracomment>%1 is the version number, such as 1.00</extracomment>
        <translation>リビジョン %1</translation>
    </message>
    <message>
        <source>A helper for 9x9 Sudoku</source>
        <translation>9x9 数独ヘルパー</translation>
    </message>
    <message>
        <source>For support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Visit our web site at:</source>
        <translation>Web サイト:</translation>
    </message>
    <message>
        <source>or eMail:</source>
        <translation>またはメール:</translation>
    </message>
    <message>
        <source>or Fax:</source>
        <translation>または FAX:</translation>
    </message>
    <message>
        <source>About Kadrel</source>
        <translation>Kadrel について</translation>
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
        <translation>盤面</translation>
    </message>
</context>
<context>
    <name>BoardCommands</name>
    <message>
        <source>Open</source>
        <extracomment>The title of a message about a file that Open refused</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>The title of a message about a pasted text that is no puzzle</extracomment>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>クリップボードにテキストがありません。</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle. %1</source>
        <extracomment>%1 says why the text is no puzzle</extracomment>
        <translation>クリップボードに問題がありません。%1</translation>
    </message>
    <message>
        <source>Drop</source>
        <extracomment>The title of a message about a text dropped on the window that is no puzzle</extracomment>
        <translation>ドロップ</translation>
    </message>
    <message>
        <source>The dropped text holds no text.</source>
        <translation>ドロップされたものにテキストがありません。</translation>
    </message>
    <message>
        <source>The dropped text holds no puzzle. %1</source>
        <extracomment>%1 says why the text is no puzzle</extracomment>
        <translation>ドロップされたテキストに問題がありません。%1</translation>
    </message>
    <message>
        <source>The Puzzle Book cannot be changed, so no board is saved in it.
Please choose another name, in a folder of your own.</source>
        <translation>問題ブックは変更できないため、その中に盤面を保存することはできません。
自分のフォルダーで別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The title of the message that the Puzzle Book cannot be saved in</extracomment>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of a message that the board could not be saved</extracomment>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>&quot;%1&quot; is incomplete: %2. It was probably cut short, by a copy or download that stopped or by a full disk.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is missing, such as &quot;it holds 40 of the 81 squares of a board&quot;</extracomment>
        <translation>「%1」は不完全です：%2。コピーやダウンロードが途中で止まったか、ディスクがいっぱいになって、途中で切れたと思われます。</translation>
    </message>
    <message>
        <source>it holds %1 of the 81 squares of a board</source>
        <extracomment>%1 is how many squares the board file holds</extracomment>
        <translation>盤面の 81 マスのうち %1 マスしかありません</translation>
    </message>
    <message>
        <source>its last square, section %1, has no %2 key, which every other square has</source>
        <extracomment>%1 is a section&apos;s name, such as DIGIT(8,8); %2 a key&apos;s name, such as VISIBLE</extracomment>
        <translation>最後のマス（セクション %1）に、ほかのすべてのマスにある %2 キーがありません</translation>
    </message>
    <message>
        <source>the file ends in the VISIBLE value of its last square, section %1, after %2 of its 9 characters</source>
        <extracomment>%1 is a section&apos;s name, such as DIGIT(8,8); %2 how many characters there are; VISIBLE is the key&apos;s name</extracomment>
        <translation>最後のマス（セクション %1）の VISIBLE の値の途中、9 文字中 %2 文字でファイルが終わっています</translation>
    </message>
    <message>
        <source>section %1, key %2 has the value %3, which is outside 0 to %4</source>
        <extracomment>%1 is a section&apos;s name, %2 a key&apos;s name, %3 its value, %4 the highest it may be</extracomment>
        <translation>セクション %1 のキー %2 の値 %3 が 0～%4 の範囲外です</translation>
    </message>
    <message>
        <source>it has no GENERAL section and no DIGIT section</source>
        <extracomment>GENERAL and DIGIT are the names of sections in the file</extracomment>
        <translation>GENERAL セクションも DIGIT セクションもありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board file: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;it is larger than 1 MiB&quot;</extracomment>
        <translation>「%1」は盤面ファイルではありません：%2。</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A file&apos;s largest size: %1 is a number of mebibytes</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A file&apos;s largest size: %1 is a number of bytes</extracomment>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <extracomment>%1 is the largest size, such as &quot;1 MiB&quot;</extracomment>
        <translation>%1 より大きいファイルです</translation>
    </message>
</context>
<context>
    <name>BoardPrinter</name>
    <message>
        <source>Kadrel board</source>
        <extracomment>The print job&apos;s name of a board without a file</extracomment>
        <translation>Kadrel の盤面</translation>
    </message>
    <message>
        <source>The board could not be printed to %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>盤面を %1 に印刷できませんでした。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Choices on the command line: %1 the first ones, %2 the last</extracomment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Choices on the command line, not yet at the last: %1 the first ones, %2 the next</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>the board file&apos;s name is empty</source>
        <translation>盤面ファイルの名前が空です</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file</source>
        <extracomment>%1 is an option, such as &apos;--steps&apos;</extracomment>
        <translation>オプション &apos;%1&apos; にはファイルが必要です</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; goes with %2</source>
        <extracomment>%1 is an option, %2 what it goes with, such as &apos;--print-puzzles&apos;</extracomment>
        <translation>オプション &apos;%1&apos; は %2 と一緒に使います</translation>
    </message>
    <message>
        <source>&apos;--generate N&apos; or &apos;--print-puzzles&apos;</source>
        <extracomment>Keep the options as they are typed; N stands for a number</extracomment>
        <translation>&apos;--generate N&apos; または &apos;--print-puzzles&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a level: %2</source>
        <extracomment>%1 is an option, %2 the levels it takes</extracomment>
        <translation>オプション &apos;%1&apos; にはレベルが必要です：%2</translation>
    </message>
    <message>
        <source>unknown puzzle level &apos;%1&apos;: choose %2</source>
        <extracomment>%1 is the level as typed, %2 the levels there are</extracomment>
        <translation>不明な問題レベル &apos;%1&apos; です：%2 から選んでください</translation>
    </message>
    <message>
        <source>the file&apos;s name after &apos;--text&apos; is empty</source>
        <translation>&apos;--text&apos; の後のファイル名が空です</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of puzzles</source>
        <translation>オプション &apos;--generate&apos; には問題の数が必要です</translation>
    </message>
    <message>
        <source>the number of puzzles to generate must be a whole number from 1 up, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>作る問題の数は 1 以上の整数にしてください（&apos;%1&apos; は使えません）</translation>
    </message>
    <message>
        <source>option &apos;--index&apos; needs the puzzle&apos;s number</source>
        <translation>オプション &apos;--index&apos; には問題の番号が必要です</translation>
    </message>
    <message>
        <source>the puzzle&apos;s number after &apos;--index&apos; must be a whole number from 1 up, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>&apos;--index&apos; の後の問題の番号は 1 以上の整数にしてください（&apos;%1&apos; は使えません）</translation>
    </message>
    <message>
        <source>the number of puzzles to print must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the most there may be, %2 what was typed</extracomment>
        <translation>印刷する問題の数は 1～%1 の整数にしてください（&apos;%2&apos; は使えません）</translation>
    </message>
    <message>
        <source>option &apos;--per-page&apos; needs a number: 1, 2, 4 or 6</source>
        <translation>オプション &apos;--per-page&apos; には数が必要です：1、2、4 または 6</translation>
    </message>
    <message>
        <source>a page holds 1, 2, 4 or 6 puzzles, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed</extracomment>
        <translation>1 ページに入る問題は 1、2、4 または 6 問です（&apos;%1&apos; は使えません）</translation>
    </message>
    <message>
        <source>option &apos;--puzzle-code&apos; needs the code printed under a puzzle</source>
        <translation>オプション &apos;--puzzle-code&apos; には問題の下に印刷されたコードが必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a puzzle code: it has nine letters and digits, as 7K3M-9QX20</source>
        <extracomment>%1 is what was typed; 7K3M-9QX20 is an example of a code</extracomment>
        <translation>&apos;%1&apos; は問題コードではありません：問題コードは 7K3M-9QX20 のような 9 文字の英数字です</translation>
    </message>
    <message>
        <source>option &apos;--seed&apos; needs a number</source>
        <translation>オプション &apos;--seed&apos; には数が必要です</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the largest seed, %2 what was typed</extracomment>
        <translation>シードは 0～%1 の整数にしてください（&apos;%2&apos; は使えません）</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--text&apos; prints the puzzle of one file and opens no window: give it alone</source>
        <translation>オプション &apos;--text&apos; は 1 つのファイルの問題を表示するだけで、ウィンドウを開きません：単独で指定してください</translation>
    </message>
    <message>
        <source>print the steps for &apos;%1&apos;</source>
        <extracomment>Something asked for on the command line; %1 is a file&apos;s name as typed</extracomment>
        <translation>&apos;%1&apos; の手順の表示</translation>
    </message>
    <message>
        <source>rate puzzle files</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>問題ファイルの判定</translation>
    </message>
    <message>
        <source>open the board file &apos;%1&apos;</source>
        <extracomment>Something asked for on the command line; %1 is a file&apos;s name as typed</extracomment>
        <translation>盤面ファイル &apos;%1&apos; を開くこと</translation>
    </message>
    <message>
        <source>generate puzzles</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>問題の生成</translation>
    </message>
    <message>
        <source>print new puzzles</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>新しい問題の印刷</translation>
    </message>
    <message>
        <source>make a new puzzle</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>新しい問題の作成</translation>
    </message>
    <message>
        <source>make the puzzle of a code</source>
        <extracomment>Something asked for on the command line, shown in &apos;%1 or %2, not both&apos;</extracomment>
        <translation>コードからの問題の作成</translation>
    </message>
    <message>
        <source>%1 or %2, not both</source>
        <extracomment>%1 and %2 are two things asked for, such as &quot;rate puzzle files&quot; and &quot;generate puzzles&quot;</extracomment>
        <translation>%1 と %2 は同時に指定できません</translation>
    </message>
    <message>
        <source>only one board file can be opened, not both &apos;%1&apos; and &apos;%2&apos;</source>
        <extracomment>%1 and %2 are files&apos; names as typed</extracomment>
        <translation>開ける盤面ファイルは 1 つだけです：&apos;%1&apos; と &apos;%2&apos; の両方は開けません</translation>
    </message>
    <message>
        <source>a file to open or &apos;--text FILE&apos;</source>
        <extracomment>Keep &apos;--text FILE&apos; as it is typed</extracomment>
        <translation>開くファイルまたは &apos;--text FILE&apos;</translation>
    </message>
    <message>
        <source>the seed of puzzles to print must be below %1, so that their codes can carry it</source>
        <extracomment>%1 is the first seed too large</extracomment>
        <translation>印刷する問題のシードは、コードに収まるよう %1 未満にしてください</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--level LEVEL&apos;: %2</source>
        <extracomment>%1 is an option, %2 the levels there are</extracomment>
        <translation>オプション &apos;%1&apos; には &apos;--level LEVEL&apos; が必要です：%2</translation>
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
        <translation>使い方: kadrel [FILE [--index N]]
または: kadrel --puzzle LEVEL
または: kadrel --puzzle-code CODE
または: kadrel --steps FILE
または: kadrel --text FILE [--index N]
または: kadrel --rate FILE...
または: kadrel --generate N --level LEVEL [--seed S]
または: kadrel --print-puzzles [N --level LEVEL] [--per-page K] [--solutions]
9x9 の数独を解くお手伝いをします。FILE を指定すると、それを開きます。FILE は
盤面ファイル (.SUD) か問題テキスト（1 行に 81 マス、または 9 行の格子）です。

      --index N       問題集 FILE の N 番目の問題を開く（--text と一緒なら
                      表示する）。番号は 1 から数える
      --puzzle LEVEL  その場で作る LEVEL の新しい問題で始める。LEVEL は
                      simple、easy、intermediate、expert のいずれか
      --puzzle-code CODE  コード CODE 付きで印刷された問題で始める
      --steps FILE    FILE の問題数字から論理で解き、各手順を 1 行ずつ
                      （テクニック、効果、説明）表示し、最後に &apos;solved&apos;
                      または &apos;stuck&apos; を表示する。ディスプレイは不要
      --text FILE     FILE の問題（問題集なら最初の問題、または --index の
                      N 番目）の問題数字を 81 文字の 1 行（空きマスは &apos;.&apos;）
                      で表示して終了する。問題がなければその理由を表示し、
                      終了ステータス 1 で終了する
      --rate FILE...  各 FILE の問題を判定し、ファイル名、レベル、最難の
                      テクニック、問題数字の数を 1 行ずつ表示する。
                      ディスプレイは不要
      --generate N    新しい問題を N 問、1 問につき 81 文字の 1 行で表示
                      する（空きマスは &apos;.&apos;）。ディスプレイは不要
      --print-puzzles N  紙で解く新しい問題を N 問（1～100）印刷する。
                      どの問題にもレベルとコードが付く。N を省くと、先に
                      問題の数とレベルを尋ねる
      --per-page K    1 ページに 1、2、4 または 6 問印刷する
      --solutions     問題の後のページに解を印刷する
      --level LEVEL   --generate と --print-puzzles が作る問題のレベル
      --seed S        シード S（整数）の問題を作る。毎回同じ問題になる。
                      省くと毎回新しい問題を作る
  -h, --help          このヘルプを表示して終了する
      --version       バージョンを表示して終了する
</translation>
    </message>
    <message>
        <source>no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>ウィンドウを表示するディスプレイがありません（DISPLAY も WAYLAND_DISPLAY も設定されていません）</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>Playing - %1</source>
        <extracomment>The first part of the status bar while playing; %1 is the time, minutes:seconds</extracomment>
        <translation>プレイ中 - %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the mode in which the givens are typed</extracomment>
        <translation>問題入力</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to remove</source>
        <translation>左クリックで選択、右クリックで削除</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to toggle</source>
        <translation>左クリックで選択、右クリックで切り替え</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the clock is stopped and the board hidden</extracomment>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Press Play to Continue</source>
        <translation>続けるには「プレイ」を押してください</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>The mode, in the status bar&apos;s narrow left part: the puzzle is solved</extracomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Press setup to setup a new board</source>
        <translation>新しい盤面を作るには「問題入力」を押してください</translation>
    </message>
    <message>
        <source>You solved it in %1 and %2!</source>
        <extracomment>%1 is a number of minutes, %2 of seconds, each with its word</extracomment>
        <translation>%1%2で解けました！</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Fills the %1 of &apos;You solved it in %1 and %2!&apos;; %n is the number of minutes</extracomment>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Fills the %2 of &apos;You solved it in %1 and %2!&apos;; %n is the number of seconds</extracomment>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The title of the message that the puzzle is solved</extracomment>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>the puzzles could not be written</source>
        <translation>問題を書き出せませんでした</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kadrel Help</source>
        <translation>Kadrel ヘルプ</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A button of the help window: the page shown before</extracomment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>A button of the help window: the page shown after, once Back was pressed</extracomment>
        <translation>進む</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A button of the help window: the help&apos;s table of contents</extracomment>
        <translation>目次</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>そのようなファイルはありません。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>ファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>読み込めません：%1。</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>ヘルプを表示できません</translation>
    </message>
    <message>
        <source>Kadrel looked for its help file here:</source>
        <translation>Kadrel は次の場所でヘルプファイルを探しました：</translation>
    </message>
    <message>
        <source>Reinstalling Kadrel puts the file back.</source>
        <translation>Kadrel を再インストールすると、ファイルが元に戻ります。</translation>
    </message>
</context>
<context>
    <name>LevelWords</name>
    <message>
        <source>Simple</source>
        <extracomment>The levels of a puzzle, easiest first: Simple, Easy, Intermediate, Expert</extracomment>
        <translation>入門</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>上級</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>New</source>
        <extracomment>An item of the Board menu: starts a new, empty board</extracomment>
        <translation>新規</translation>
    </message>
    <message>
        <source>Restart play</source>
        <extracomment>An item of the Board menu: clears what was played and starts the clock again</extracomment>
        <translation>最初からやり直す</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>An item of the Board menu: ends the program</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Overview</source>
        <extracomment>An item of the Help menu: the help&apos;s first page</extracomment>
        <translation>概要</translation>
    </message>
    <message>
        <source>Topics</source>
        <extracomment>An item of the Help menu: the help&apos;s list of contents</extracomment>
        <translation>目次</translation>
    </message>
    <message>
        <source>View License</source>
        <extracomment>An item of the Help menu: shows the license&apos;s terms</extracomment>
        <translation>ライセンスを表示</translation>
    </message>
    <message>
        <source>What New?</source>
        <extracomment>An item of the Help menu: what is new in this version</extracomment>
        <translation>新機能</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>An item of the Help menu: shows the About box</extracomment>
        <translation>Kadrel について</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <extracomment>A menu&apos;s title; &amp; marks the letter that opens it with Alt</extracomment>
        <translation>盤面(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu&apos;s title; &amp; marks the letter that opens it with Alt</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Setup</source>
        <extracomment>A button: the mode in which a puzzle&apos;s givens are typed. Every label of the tool bar must fit its button at the window&apos;s narrowest; keep it one short word</extracomment>
        <translation>問題入力</translation>
    </message>
    <message>
        <source>Set up a puzzle: put its givens on the board</source>
        <translation>問題を入力します：問題数字を盤面に置きます</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A button: the mode in which the puzzle is solved against the clock (a verb: play the game)</extracomment>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>Solve the puzzle against the clock, or go on after a pause</source>
        <translation>タイムを計りながら問題を解きます。一時停止の後はここから再開します</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A button: stops the clock and hides the board</extracomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop the clock and hide the board</source>
        <translation>タイマーを止めて盤面を隠します</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button: saves the board to its file</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the board to its file</source>
        <translation>盤面をそのファイルに保存します</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>A button: takes back the last change</extracomment>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>最後の変更を取り消します</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button: prints the board</extracomment>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print the board</source>
        <translation>盤面を印刷します</translation>
    </message>
    <message>
        <source>More buttons</source>
        <extracomment>What a screen reader says of the button that shows the buttons a narrow window has no room for</extracomment>
        <translation>その他のボタン</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;the file does not exist&quot;</extracomment>
        <translation>「%1」を開けません：%2。</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>読み取る権限がありません</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is a device or pipe, not an ordinary file</source>
        <translation>通常のファイルではなく、デバイスかパイプです</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>ファイル名が指定されていません</translation>
    </message>
</context>
<context>
    <name>OpenRefusal</name>
    <message>
        <source>%1

It is not a puzzle text either. %2</source>
        <extracomment>%1 says why the file is no board file, %2 why it holds no puzzle</extracomment>
        <translation>%1

問題テキストでもありません。%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a puzzle text. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it holds no puzzle</extracomment>
        <translation>「%1」は問題テキストではありません。%2</translation>
    </message>
    <message>
        <source>%1

It is not a board file either: %2.</source>
        <extracomment>%1 says why the file holds no puzzle (a whole sentence), %2 why it is no board file</extracomment>
        <translation>%1

盤面ファイルでもありません：%2。</translation>
    </message>
    <message>
        <source>%1

It is not a board file either. %2</source>
        <extracomment>%1 says why the file holds no puzzle, %2 why it is no board file (both whole sentences)</extracomment>
        <translation>%1

盤面ファイルでもありません。%2</translation>
    </message>
</context>
<context>
    <name>PrintGuard</name>
    <message>
        <source>The print system could not be reached.</source>
        <translation>印刷システムに接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>Print New Puzzles</source>
        <translation>新しい問題を印刷</translation>
    </message>
    <message>
        <source>As few pages as can be</source>
        <translation>できるだけ少ないページ数</translation>
    </message>
    <message>
        <source>1 puzzle a page</source>
        <translation>1 ページに 1 問</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles a page</source>
        <extracomment>A choice in a list: %n is 2, 4 or 6</extracomment>
        <translation>
            <numerusform>1 ページに %n 問</numerusform>
        </translation>
    </message>
    <message>
        <source>Print the &amp;solutions on pages after them</source>
        <translation>解を後のページに印刷する(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>問題の数(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>レベル(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Pages:</source>
        <translation>ページ(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
</context>
<context>
    <name>PrintWithDialog</name>
    <message>
        <source>the printer</source>
        <extracomment>Stands in for a printer&apos;s name where there is none, as in &apos;The page could not be sent to %1&apos;</extracomment>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <extracomment>%1 is the print system&apos;s own message, in its own words</extracomment>
        <translation>印刷システムからのメッセージ：%1</translation>
    </message>
    <message>
        <source>The page waits in the queue of %1, which is paused</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>ページは %1 のキューで待機しています。このプリンターは一時停止中です</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs now, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>プリンター %1 は現在ジョブを受け付けていないため、何も印刷されませんでした。</translation>
    </message>
    <message>
        <source>The print system cannot be reached, so nothing was printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>印刷システムに接続できないため、%1 には何も印刷されませんでした。</translation>
    </message>
    <message>
        <source>The print system has no printer %1 any more, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>印刷システムにプリンター %1 がなくなったため、何も印刷されませんでした。</translation>
    </message>
    <message>
        <source>The print system did not take the page for %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>印刷システムが %1 向けのページを受け取らなかったため、何も印刷されませんでした。</translation>
    </message>
    <message>
        <source>The print system stopped the job on %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>印刷システムが %1 のジョブを停止したため、何も印刷されませんでした。</translation>
    </message>
    <message>
        <source>The page could not be sent to %1, so nothing was printed.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>ページを %1 に送れなかったため、何も印刷されませんでした。</translation>
    </message>
    <message>
        <source>It prints once the printer is resumed.</source>
        <translation>プリンターが再開されると印刷されます。</translation>
    </message>
</context>
<context>
    <name>ProfileEntry</name>
    <message>
        <source>the section name is empty</source>
        <translation>セクション名が空です</translation>
    </message>
    <message>
        <source>the section name holds a line break</source>
        <translation>セクション名に改行が含まれています</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; holds &apos;]&apos;, which would end it early</source>
        <extracomment>%1 is a section&apos;s name in a board file</extracomment>
        <translation>セクション名「%1」に &apos;]&apos; が含まれており、そこで名前が終わってしまいます</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; begins or ends with a blank, which reading drops</source>
        <extracomment>%1 is a section&apos;s name in a board file</extracomment>
        <translation>セクション名「%1」の先頭か末尾に空白があり、読み込むと失われます</translation>
    </message>
    <message>
        <source>the key is empty</source>
        <translation>キーが空です</translation>
    </message>
    <message>
        <source>the key holds a line break</source>
        <translation>キーに改行が含まれています</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins with &apos;;&apos;, which would make its line a comment</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>キー「%1」が &apos;;&apos; で始まっているため、その行がコメントになってしまいます</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins with &apos;[&apos;, which could make its line a section header</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>キー「%1」が &apos;[&apos; で始まっているため、その行がセクションの見出しになるおそれがあります</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; holds &apos;=&apos;, which would end it early</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>キー「%1」に &apos;=&apos; が含まれており、そこでキーが終わってしまいます</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; begins or ends with a blank, which reading drops</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>キー「%1」の先頭か末尾に空白があり、読み込むと失われます</translation>
    </message>
    <message>
        <source>the value of the key &quot;%1&quot; holds a line break</source>
        <extracomment>%1 is a key&apos;s name in a board file</extracomment>
        <translation>キー「%1」の値に改行が含まれています</translation>
    </message>
</context>
<context>
    <name>PuzzleBookPlace</name>
    <message>
        <source>Puzzle Book</source>
        <translation>問題ブック</translation>
    </message>
</context>
<context>
    <name>PuzzleChooser</name>
    <message>
        <source>Choose a Puzzle</source>
        <translation>問題を選択</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>すべてのレベル</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>レベル(&amp;L):</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>問題</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %Ln puzzles found so far…</source>
        <extracomment>%1 is the file&apos;s name; %Ln the number of puzzles, which picks the plural form</extracomment>
        <translation>
            <numerusform>「%1」：これまでに %Ln 問見つかりました…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” holds %Ln puzzles.</source>
        <extracomment>%1 is the file&apos;s name; %Ln the number of puzzles, which picks the plural form</extracomment>
        <translation>
            <numerusform>「%1」には %Ln 問あります。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 passage that could not be read is left out.</source>
        <translation>読み込めなかった 1 か所を除きました。</translation>
    </message>
    <message numerus="yes">
        <source>%n passages that could not be read are left out.</source>
        <extracomment>%n is how many passages of the file are left out (2 or more)</extracomment>
        <translation>
            <numerusform>読み込めなかった %n か所を除きました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to read to its end.</source>
        <translation>ファイルが大きすぎるため、最後まで読み込めません。</translation>
    </message>
    <message>
        <source>Last time you chose puzzle %1.</source>
        <extracomment>%1 is a puzzle&apos;s number in the collection</extracomment>
        <translation>前回は問題 %1 を選びました。</translation>
    </message>
    <message>
        <source>Rating: %1 of %2 done.</source>
        <extracomment>%1 is how many puzzles are rated so far, %2 how many there are</extracomment>
        <translation>判定中：%2 問中 %1 問完了。</translation>
    </message>
    <message>
        <source>Every puzzle is rated.</source>
        <translation>すべての問題を判定しました。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of this level.</source>
        <extracomment>%Ln is the number of puzzles of the level chosen</extracomment>
        <translation>
            <numerusform>このレベルは %Ln 問です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleListModel</name>
    <message>
        <source>No solution</source>
        <translation>解なし</translation>
    </message>
    <message>
        <source>Several solutions</source>
        <translation>複数の解</translation>
    </message>
    <message>
        <source>Trial and error</source>
        <translation>試行錯誤</translation>
    </message>
    <message>
        <source>Not rated yet</source>
        <translation>未判定</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>番号</translation>
    </message>
    <message>
        <source>Givens</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>問題数字</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Hardest technique</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>最難テクニック</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>A column&apos;s heading in the list of a collection&apos;s puzzles</extracomment>
        <translation>コメント</translation>
    </message>
</context>
<context>
    <name>PuzzleNumber</name>
    <message>
        <source>&quot;%1&quot; holds 1 puzzle: there is no puzzle %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number asked for</extracomment>
        <translation>「%1」には問題が 1 問しかありません：問題 %2 はありません</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n puzzles: there is no puzzle %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number asked for</extracomment>
        <translation>
            <numerusform>「%1」には問題が %n 問しかありません：問題 %2 はありません</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzlePrinter</name>
    <message>
        <source>%1 puzzle, code %2</source>
        <extracomment>A printed puzzle&apos;s caption: %1 is its level, such as &quot;Expert&quot;, %2 its code</extracomment>
        <translation>%1レベルの問題、コード %2</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <extracomment>A printed solution&apos;s caption: %1 is its puzzle&apos;s caption</extracomment>
        <translation>解答：%1</translation>
    </message>
    <message>
        <source>Kadrel puzzles</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Kadrel の問題</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file printed to</extracomment>
        <translation>問題を %1 に印刷できませんでした。</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: row %2 already has a %1, in column %4.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 in column %4 of the same row</extracomment>
        <translation>%2行%3列の%1はルール違反です：%2行目の%4列目にすでに%1があります。</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: column %3 already has a %1, in row %4.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 in row %4 of the same column</extracomment>
        <translation>%2行%3列の%1はルール違反です：%3列目の%4行目にすでに%1があります。</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules: its box already has a %1, at row %4, column %5.</source>
        <extracomment>The given %1 at row %2, column %3 repeats the %1 at row %4, column %5 of the same box</extracomment>
        <translation>%2行%3列の%1はルール違反です：同じブロックの%4行%5列にすでに%1があります。</translation>
    </message>
    <message>
        <source>The %1 at row %2, column %3 breaks the rules.</source>
        <extracomment>%1 is a digit, %2 and %3 its row and column</extracomment>
        <translation>%2行%3列の%1はルール違反です。</translation>
    </message>
    <message>
        <source>Kadrel reads puzzles as plain text: a line of 81 squares, or a grid of nine rows.</source>
        <translation>Kadrel が読み込めるのはプレーンテキストの問題です：81 マスの 1 行か、9 行の格子です。</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>テキストが空です。</translation>
    </message>
    <message>
        <source>The text has no digits and no marks for empty squares.</source>
        <translation>テキストに数字も空きマスの記号もありません。</translation>
    </message>
    <message>
        <source>The text has no line of 81 squares and no grid of nine rows of nine.</source>
        <translation>テキストに 81 マスの行も、9 マス × 9 行の格子もありません。</translation>
    </message>
    <message>
        <source>Line %1, column %2 holds %3, which is neither a digit nor a mark for an empty square.</source>
        <extracomment>%3 names the character, such as &quot;x&quot; in quotes or &quot;a control character (0x07)&quot;</extracomment>
        <translation>%1 行目の %2 文字目にある %3 は、数字でも空きマスの記号でもありません。</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds only %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>%1 行目には %n マスしかありません。問題は 81 マスです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold only %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>%1～%2 行目には %n マスしかありません。問題は 81 マスです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 holds more than 81 squares: the 82nd is on line %2, column %3. A puzzle has 81.</source>
        <translation>%1 行目に 81 を超えるマスがあります：82 番目は %2 行目の %3 文字目です。問題は 81 マスです。</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold more than 81 squares: the 82nd is on line %3, column %4. A puzzle has 81.</source>
        <translation>%1～%2 行目に 81 を超えるマスがあります：82 番目は %3 行目の %4 文字目です。問題は 81 マスです。</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n cells, but a row of a grid has 9.</source>
        <extracomment>Cells are those of a spreadsheet&apos;s row, between tabs, commas or semicolons</extracomment>
        <translation>
            <numerusform>%1 行目にはセルが %n 個ありますが、格子の 1 行は 9 マスです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n squares, but a row of a grid has 9.</source>
        <translation>
            <numerusform>%1 行目には %n マスありますが、格子の 1 行は 9 マスです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 holds a single row of squares. A grid has 9 rows.</source>
        <translation>%1 行目にはマスの行が 1 行しかありません。格子は 9 行です。</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold a single row of squares. A grid has 9 rows.</source>
        <translation>%1～%2 行目にはマスの行が 1 行しかありません。格子は 9 行です。</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds only %n rows of squares. A grid has 9.</source>
        <translation>
            <numerusform>%1 行目にはマスの行が %n 行しかありません。格子は 9 行です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold only %n rows of squares. A grid has 9.</source>
        <translation>
            <numerusform>%1～%2 行目にはマスの行が %n 行しかありません。格子は 9 行です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds %n rows of squares, and Kadrel cannot tell which nine are the puzzle.</source>
        <translation>
            <numerusform>%1 行目にはマスの行が %n 行あり、どの 9 行が問題なのか Kadrel には判断できません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 to %2 hold %n rows of squares, and Kadrel cannot tell which nine are the puzzle.</source>
        <translation>
            <numerusform>%1～%2 行目にはマスの行が %n 行あり、どの 9 行が問題なのか Kadrel には判断できません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 may be a row of empty squares or a line between boxes, and Kadrel cannot tell which.</source>
        <translation>%1 行目は空きマスの行ともブロック間の区切り線とも取れるため、Kadrel にはどちらか判断できません。</translation>
    </message>
    <message>
        <source>Line %1 may be the numbers over the columns or the first row, and Kadrel cannot tell which.</source>
        <translation>%1 行目は列番号の見出しとも最初の行とも取れるため、Kadrel にはどちらか判断できません。</translation>
    </message>
    <message>
        <source>This looks like a grid of candidates; Kadrel reads puzzles with one digit or an empty mark per square.</source>
        <translation>候補の格子のようです。Kadrel が読み込めるのは、1 マスに数字か空きマスの記号が 1 つだけの問題です。</translation>
    </message>
    <message>
        <source>Line %1 holds grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its own.</source>
        <translation>%1 行目には格子が横に並んでいます。Kadrel は格子を 1 つずつ読み込むので、問題を単独でコピーまたは保存してください。</translation>
    </message>
    <message>
        <source>Lines %1 to %2 hold grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its own.</source>
        <translation>%1～%2 行目には格子が横に並んでいます。Kadrel は格子を 1 つずつ読み込むので、問題を単独でコピーまたは保存してください。</translation>
    </message>
    <message numerus="yes">
        <source>The web address on line %1 carries %n squares. A puzzle has 81.</source>
        <translation>
            <numerusform>%1 行目の Web アドレスには %n マスあります。問題は 81 マスです。</numerusform>
        </translation>
    </message>
    <message>
        <source>The web address on line %1 carries more than one puzzle.</source>
        <translation>%1 行目の Web アドレスには複数の問題が含まれています。</translation>
    </message>
    <message>
        <source>The web address on line %1 carries no puzzle.</source>
        <translation>%1 行目の Web アドレスには問題が含まれていません。</translation>
    </message>
    <message>
        <source>The text writes its digits as full-width characters, such as &quot;%1&quot;; Kadrel reads puzzles written with the digits 0 to 9.</source>
        <extracomment>%1 is a few of the text&apos;s own full-width characters</extracomment>
        <translation>テキストの数字が「%1」のような全角文字です。Kadrel が読み込めるのは、半角の数字 0～9 で書かれた問題です。</translation>
    </message>
    <message>
        <source>This looks like a JSON array; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>JSON 配列のようです。%1</translation>
    </message>
    <message>
        <source>This looks like JSON data; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>JSON データのようです。%1</translation>
    </message>
    <message>
        <source>This looks like a game identifier of another program; %1</source>
        <extracomment>%1 says what Kadrel reads instead</extracomment>
        <translation>別のプログラムのゲーム ID のようです。%1</translation>
    </message>
    <message>
        <source>The text holds NUL bytes: it is not plain text, or it is UTF-16 without a byte order mark, which Kadrel cannot tell from other data.</source>
        <translation>テキストに NUL バイトが含まれています：プレーンテキストではないか、バイトオーダーマークのない UTF-16 です。後者は Kadrel にはほかのデータと区別できません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>%1 is the character itself</extracomment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>a control character (%1)</source>
        <extracomment>%1 is the byte&apos;s value, such as 0x07 Fills a message about a character of no meaning; %1 is the character&apos;s code in hexadecimal, such as 0x07</extracomment>
        <translation>制御文字 (%1)</translation>
    </message>
    <message>
        <source>a byte that is not text (%1)</source>
        <extracomment>Fills a message about a character of no meaning; %1 is the byte in hexadecimal, such as 0xC3</extracomment>
        <translation>テキストではないバイト (%1)</translation>
    </message>
    <message>
        <source>a double quote</source>
        <extracomment>Names the character &quot; where a message tells of a character of no meaning</extracomment>
        <translation>二重引用符</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>Sudoku Files (%1)</source>
        <extracomment>A file type in the Open and Save dialogs; %1 is the file patterns, kept as they are</extracomment>
        <translation>数独ファイル (%1)</translation>
    </message>
    <message>
        <source>Puzzle Text (%1)</source>
        <extracomment>A file type in the Open dialog; %1 is the file patterns, kept as they are</extracomment>
        <translation>問題テキスト (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <extracomment>A file type in the Open dialog; %1 is the file pattern, kept as it is</extracomment>
        <translation>すべてのファイル (%1)</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the question whether to save the board first</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Shall I save this board first</source>
        <extracomment>The question before a command replaces a board that has changes; Yes, No and Cancel answer it</extracomment>
        <translation>先にこの盤面を保存しますか？</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The title of the question whether to restore a board from the recovery copy</extracomment>
        <translation>復元</translation>
    </message>
    <message>
        <source>Kadrel ended while a board had changes that were not saved. Shall I restore it?</source>
        <translation>Kadrel は盤面に保存されていない変更があるまま終了しました。復元しますか？</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>A hidden button; only its meaning matters: ask again at the next start</extracomment>
        <translation>後で</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the Open dialog</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The title of a warning shown when Play is pressed with givens that have no solution or several</extracomment>
        <translation>プレイ</translation>
    </message>
</context>
<context>
    <name>RateCommand</name>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>この問題には解がありません。</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>この問題には解が複数あります。</translation>
    </message>
    <message>
        <source>the ratings could not be written</source>
        <translation>判定結果を書き出せませんでした</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it was cut off</source>
        <translation>途中で切れています</translation>
    </message>
    <message>
        <source>it was written by a newer version of Kadrel</source>
        <translation>新しいバージョンの Kadrel で書かれています</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>壊れています</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The title of a message about a recovery copy that could not be restored</extracomment>
        <translation>復元</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be restored: %2.</source>
        <extracomment>%1 is the copy&apos;s path, %2 the reason, such as &quot;it is damaged&quot;</extracomment>
        <translation>復元用コピー「%1」を復元できません：%2。</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be restored: %2; it was moved aside to &quot;%3&quot;.</source>
        <extracomment>%1 is the copy&apos;s path, %2 the reason, such as &quot;it is damaged&quot;, %3 the path it was moved to</extracomment>
        <translation>復元用コピー「%1」を復元できません：%2。コピーは「%3」に移動しました。</translation>
    </message>
    <message>
        <source>Kadrel cannot keep a recovery copy of this board: %1. The board works as before; save it to keep your changes.</source>
        <extracomment>%1 is the reason, such as &quot;cannot write in &quot;/home/ann/.local/state/kadrel&quot;: the disk is full&quot;</extracomment>
        <translation>Kadrel はこの盤面の復元用コピーを保存できません：%1。盤面はこれまでどおり使えます。変更を残すには保存してください。</translation>
    </message>
    <message>
        <source>Recovery Copy</source>
        <translation>復元用コピー</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>cannot write in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the reason, such as &quot;the disk is full&quot;</extracomment>
        <translation>「%1」に書き込めません：%2</translation>
    </message>
    <message>
        <source>there is no home folder to keep it in</source>
        <translation>保存先のホームフォルダーがありません</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>no file name was given</source>
        <translation>ファイル名が指定されていません</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is a device or pipe, not an ordinary file</source>
        <translation>通常のファイルではなく、デバイスかパイプです</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>you are not allowed to write in its folder</source>
        <translation>そのフォルダーに書き込む権限がありません</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;the disk is full&quot;</extracomment>
        <translation>「%1」を保存できません：%2。</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>フォルダー「%1」は存在しません。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is on a disk that cannot be written.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>フォルダー「%1」は書き込みできないディスクにあります。</translation>
    </message>
    <message>
        <source>You are not allowed to save in the folder &quot;%1&quot;.</source>
        <extracomment>%1 is a folder&apos;s path</extracomment>
        <translation>フォルダー「%1」に保存する権限がありません。</translation>
    </message>
    <message>
        <source>Please choose another folder.</source>
        <translation>別のフォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>SquareAccessible</name>
    <message>
        <source>Place %1</source>
        <extracomment>What a screen reader offers to do to a square: %1 is a digit, 1 to 9</extracomment>
        <translation>%1 を置く</translation>
    </message>
    <message>
        <source>Hide or show %1</source>
        <extracomment>What a screen reader offers to do to a square: hide the candidate %1, a digit, or show it again</extracomment>
        <translation>%1 を隠す/表示する</translation>
    </message>
    <message>
        <source>Empty the square</source>
        <extracomment>What a screen reader offers to do to a square: take its digit away</extracomment>
        <translation>マスを空にする</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>hidden</source>
        <extracomment>What a screen reader says of a square while the game is paused and the board hidden</extracomment>
        <translation>隠れています</translation>
    </message>
    <message>
        <source>%1, given</source>
        <extracomment>%1 is the square&apos;s digit</extracomment>
        <translation>%1、問題数字</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>空き、候補なし</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <extracomment>%1 is the candidates, digits separated by spaces, such as &quot;2 5 7&quot;</extracomment>
        <translation>空き、候補 %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>What a screen reader says of a square: %1 is its row, %2 its column, each 1 to 9</extracomment>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>Paused, the board is hidden</source>
        <translation>一時停止中です。盤面は隠れています</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the square&apos;s place, such as &quot;Row 4, column 6&quot;, %2 what it shows, such as &quot;empty, candidates 2 5 7&quot;</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>StepWords</name>
    <message>
        <source>%1, %2</source>
        <comment>a list, not yet at its last item</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list and its last item</comment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <comment>a square by row and column, short</comment>
        <translation>r%1c%2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <extracomment>In a hint: %1 is a list of row numbers, such as &apos;2 and 6&apos;</extracomment>
        <translation>%1行目</translation>
    </message>
    <message>
        <source>columns %1</source>
        <extracomment>In a hint: %1 is a list of column numbers, such as &apos;3, 5 and 8&apos;</extracomment>
        <translation>%1列目</translation>
    </message>
    <message>
        <source>Full house</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>フルハウス</translation>
    </message>
    <message>
        <source>Naked single</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ネイキッドシングル</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ヒドゥンシングル</translation>
    </message>
    <message>
        <source>Locked candidates (pointing)</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ロックされた候補（ポインティング）</translation>
    </message>
    <message>
        <source>Locked candidates (claiming)</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ロックされた候補（クレーミング）</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ネイキッドペア</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ヒドゥンペア</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ネイキッドトリプル</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ヒドゥントリプル</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ネイキッドクアッド</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ヒドゥンクアッド</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ソードフィッシュ</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>ジェリーフィッシュ</translation>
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
        <translation>Xチェーン</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <extracomment>A solving technique&apos;s name: use the name players of Sudoku use in your language</extracomment>
        <translation>XYチェーン</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>In a hint, a square: %1 is its row, %2 its column, each 1 to 9</extracomment>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>In a hint, a row: %1 is its number, 1 to 9</extracomment>
        <translation>%1行目</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>In a hint, a column: %1 is its number, 1 to 9</extracomment>
        <translation>%1列目</translation>
    </message>
    <message>
        <source>box %1</source>
        <extracomment>In a hint, a box (3x3 block): %1 is its number, 1 to 9, row by row</extracomment>
        <translation>ブロック%1</translation>
    </message>
    <message>
        <source>%1 is the last empty square of %2, so it takes %3</source>
        <extracomment>Full house: %1 is a square (&apos;row 4, column 6&apos;), %2 a row, column or box (&apos;box 5&apos;), %3 a digit</extracomment>
        <translation>%1は%2の最後の空きマスなので、%3が入ります</translation>
    </message>
    <message>
        <source>%1 is the only candidate left in %2</source>
        <extracomment>Naked single: %1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>%2に残っている候補は%1だけです</translation>
    </message>
    <message>
        <source>%1 can go only in %2 of %3</source>
        <extracomment>Hidden single in a box: %1 is a digit, %2 a square (&apos;row 4, column 6&apos;), %3 a box (&apos;box 5&apos;)</extracomment>
        <translation>%3で%1が入るのは%2だけです</translation>
    </message>
    <message>
        <source>%1 can go only in column %2 of row %3</source>
        <extracomment>Hidden single in a row: %1 is a digit, %2 a column&apos;s number, %3 a row&apos;s number</extracomment>
        <translation>%3行目で%1が入るのは%2列目だけです</translation>
    </message>
    <message>
        <source>%1 can go only in row %2 of column %3</source>
        <extracomment>Hidden single in a column: %1 is a digit, %2 a row&apos;s number, %3 a column&apos;s number</extracomment>
        <translation>%3列目で%1が入るのは%2行目だけです</translation>
    </message>
    <message>
        <source>in %1, %2 can go only in %3, so %2 leaves the rest of %3</source>
        <extracomment>Locked candidates, X-Wing, Swordfish, Jellyfish: %1 is a house or a list of lines (&apos;box 5&apos;, &apos;rows 2 and 6&apos;), %2 a digit, %3 the house or lines it is confined to</extracomment>
        <translation>%1で%2が入るのは%3だけなので、%3のほかのマスから%2が消えます</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so %2 leave the rest of %3</source>
        <extracomment>Naked pair, triple or quad: %1 is a list of squares in short form (&apos;r1c2 and r1c7&apos;), %2 a list of digits (&apos;3 and 8&apos;), %3 a list of houses (&apos;row 1 and box 1&apos;)</extracomment>
        <translation>%1には%2しか入らないので、%3のほかのマスから%2が消えます</translation>
    </message>
    <message>
        <source>in %1, the digits %2 can go only in %3, so those squares keep only %2</source>
        <extracomment>Hidden pair, triple or quad: %1 is a house (&apos;box 5&apos;), %2 a list of digits, %3 a list of squares in short form</extracomment>
        <translation>%1で数字%2が入るのは%3だけなので、これらのマスには%2だけが残ります</translation>
    </message>
    <message>
        <source>%1 is %2 or %3; if %2, %4 is %6, and if %3, %5 is %6; so %6 leaves every square that sees both %4 and %5</source>
        <extracomment>XY-Wing: %1, %4 and %5 are squares in short form (&apos;r4c6&apos;), %2, %3 and %6 digits</extracomment>
        <translation>%1は%2か%3。%2なら%4が%6、%3なら%5が%6。したがって%4と%5の両方から見えるすべてのマスから%6が消えます</translation>
    </message>
    <message>
        <source>%1 is %2, %3 or %4, %5 is %2 or %4, and %6 is %3 or %4; one of the three is %4, so %4 leaves every square that sees all three</source>
        <extracomment>XYZ-Wing: %1, %5 and %6 are squares in short form (&apos;r4c6&apos;), %2, %3 and %4 digits</extracomment>
        <translation>%1は%2、%3、%4のどれか、%5は%2か%4、%6は%3か%4。3マスのどれかが%4なので、3マスすべてから見えるマスから%4が消えます</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3 and %4, and in %5, %4 can go only in %6, which sees %1, or %7, which sees %2; so they are not both %4, one of them is %3, and %3 leaves every square that sees both</source>
        <extracomment>W-Wing: %1, %2, %6 and %7 are squares in short form (&apos;r4c6&apos;), %3 and %4 digits, %5 a house (&apos;row 3&apos;)</extracomment>
        <translation>%1と%2にはどちらも%3と%4しか入らず、%5で%4が入るのは%1から見える%6か、%2から見える%7だけです。したがって両方が%4になることはなく、どちらかが%3なので、両方から見えるすべてのマスから%3が消えます</translation>
    </message>
    <message>
        <source>%1 is</source>
        <extracomment>A link of an X-chain: %1 is a square in short form (&apos;r4c6&apos;) that holds the chain&apos;s digit; the links are listed in &apos;if %1 is not %2, then %3&apos;</extracomment>
        <translation>%1に入る</translation>
    </message>
    <message>
        <source>%1 is not</source>
        <extracomment>A link of an X-chain: %1 is a square in short form (&apos;r4c6&apos;) that does not hold the chain&apos;s digit</extracomment>
        <translation>%1に入らない</translation>
    </message>
    <message>
        <source>if %1 is not %2, then %3; so one end is %2, and %2 leaves every square that sees both %1 and %4</source>
        <extracomment>X-chain: %1 and %4 are the chain&apos;s end squares in short form (&apos;r4c6&apos;), %2 a digit, %3 the list of links (&apos;r4c8 is, r2c8 is not&apos;)</extracomment>
        <translation>%1が%2でなければ、%3。したがって両端のどちらかが%2なので、%1と%4の両方から見えるすべてのマスから%2が消えます</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A link of an XY-chain: %1 is a square in short form (&apos;r4c6&apos;), %2 a digit</extracomment>
        <translation>%1が%2</translation>
    </message>
    <message>
        <source>if %1 is not %2, it is %3, then %4; so one end is %2, and %2 leaves every square that sees both %1 and %5</source>
        <extracomment>XY-chain: %1 and %5 are the chain&apos;s end squares in short form (&apos;r4c6&apos;), %2 and %3 digits, %4 the list of links (&apos;r4c8 is 5, r2c8 is 7&apos;)</extracomment>
        <translation>%1が%2でなければ%3、すると%4。したがって両端のどちらかが%2なので、%1と%5の両方から見えるすべてのマスから%2が消えます</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a technique&apos;s name and what it found</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The %1 in %2 is not part of the solution</source>
        <extracomment>%1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>%2の%1は解と一致しません</translation>
    </message>
    <message>
        <source>The candidate %1 was hidden in %2, but it is the digit that belongs there</source>
        <extracomment>%1 is a digit, %2 a square (&apos;row 4, column 6&apos;)</extracomment>
        <translation>%2の候補%1が隠されていますが、そのマスに入る数字です</translation>
    </message>
    <message>
        <source>No logical step found: the next step needs trial and error</source>
        <translation>論理的に進める手が見つかりません。次の一手には試行錯誤が必要です</translation>
    </message>
    <message>
        <source>Every square holds its digit: the puzzle is solved</source>
        <translation>すべてのマスに数字が入っています。問題は解けました</translation>
    </message>
    <message>
        <source>These givens have no solution. Check the digits you typed.</source>
        <translation>この問題数字には解がありません。入力した数字を確認してください。</translation>
    </message>
    <message>
        <source>These givens have more than one solution, so logic alone will not finish this puzzle.</source>
        <translation>この問題数字には解が複数あるため、論理だけでは解き終えられません。</translation>
    </message>
    <message>
        <source>These givens have one solution. It is %1: logic alone will not reach it, so it needs trial and error.</source>
        <extracomment>%1 is a puzzle&apos;s level with its article, such as &apos;an Expert puzzle&apos;</extracomment>
        <translation>この問題数字の解は 1 つです。%1で、論理だけでは解けないため、試行錯誤が必要です。</translation>
    </message>
    <message>
        <source>These givens have one solution. It is %1: the hardest technique it needs is %2.</source>
        <extracomment>%1 is a puzzle&apos;s level with its article, such as &apos;an Easy puzzle&apos;; %2 a technique&apos;s name, such as &apos;Naked pair&apos;</extracomment>
        <translation>この問題数字の解は 1 つです。%1で、必要な最難のテクニックは%2です。</translation>
    </message>
    <message>
        <source>a Simple puzzle</source>
        <extracomment>Fills the %1 of &apos;These givens have one solution. It is %1: ...&apos;</extracomment>
        <translation>入門レベルの問題</translation>
    </message>
    <message>
        <source>an Easy puzzle</source>
        <translation>初級レベルの問題</translation>
    </message>
    <message>
        <source>an Intermediate puzzle</source>
        <translation>中級レベルの問題</translation>
    </message>
    <message>
        <source>an Expert puzzle</source>
        <translation>上級レベルの問題</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the folder or file does not exist</source>
        <translation>フォルダーまたはファイルが存在しません</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>パスの一部がフォルダーではありません</translation>
    </message>
    <message>
        <source>you are not allowed to do this there</source>
        <translation>その場所でこの操作を行う権限がありません</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>ディスクのクォータを使い切りました</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>シンボリックリンクがループしています</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>ディスクが入出力エラーを報告しました</translation>
    </message>
    <message>
        <source>the file is on another disk than its folder</source>
        <translation>ファイルがフォルダーとは別のディスクにあります</translation>
    </message>
</context>
</TS>
