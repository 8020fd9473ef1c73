/*
 * Scripted test double for the Shell interface. Each override appends one text line to `calls`
 * and, where it changes something a user would see, also updates a matching public field, so a
 * test can check either the order of calls or the final state. Prompts, file dialogs and the
 * puzzle chooser take their answer from the front of `answers` through NextAnswer, which records a
 * gtest failure and falls back to "Cancel" when the script has run dry. Describe and SolutionsWord
 * turn hints and verdicts into short notation, and CallsOf filters the log by prefix. A test must
 * fill `answers` before the code under test asks, in the order it will ask.
 */
#pragma once

#include "game/hint.h"
#include "game/shell.h"
#include "board/board.h"
#include "files/puzzle_collection.h"
#include "logic/step_notation.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

// A scripted Shell. Prompts and file dialogs take their answers, in order,
// from `answers`: "Yes", "No" or "Cancel" for the save-changes prompt,
// "Yes", "No" or "Later" for the restore question, a path or "" (cancelled)
// for a file dialog, a puzzle's number (from 1) or "" (cancelled) for the
// chooser of a collection. Every call is recorded as a line
// of text, and the resulting state (status texts, pressed and enabled
// buttons and menu items, the clock, the clipboard) is kept for easy checks.
class FakeShell : public Shell {
public:
    // Texts are recorded in English.
    void SetStatusText(int part, const Message& text) override
    {
        // The log and the map keep the same English text; the map holds only the latest text for
        // each part, so a later write replaces an earlier one.
        calls.push_back("status " + std::to_string(part) + " " + EnglishText(text));
        status[part] = EnglishText(text);
    }
    void PressButton(int commandId, bool isPressed) override
    {
        calls.push_back("press " + std::to_string(commandId) + (isPressed ? " 1" : " 0"));
        // Only the latest state per command id is kept; the ordered history stays in `calls`.
        pressed[commandId] = isPressed;
    }
    void EnableButton(int commandId, bool isEnabled) override
    {
        calls.push_back("enable " + std::to_string(commandId) + (isEnabled ? " 1" : " 0"));
        enabled[commandId] = isEnabled;
    }
    void EnableMenuItem(int commandId, bool isEnabled) override
    {
        calls.push_back("menu " + std::to_string(commandId) + (isEnabled ? " 1" : " 0"));
        menuEnabled[commandId] = isEnabled;
    }
    void ShowMessage(const Message& text, const Message& caption) override
    {
        calls.push_back("message " + EnglishText(caption) + ": " + EnglishText(text));
    }
    void ShowError(const Message& text, const Message& caption) override
    {
        calls.push_back("error " + EnglishText(caption) + ": " + EnglishText(text));
    }
    SaveAnswer AskSaveChanges() override
    {
        // The answer is consumed before it is checked, so an unexpected word still uses up its
        // place in the script.
        const std::string answer = NextAnswer("prompt");
        calls.push_back("prompt " + answer);
        if (answer == "Yes")
            return SaveAnswer::Yes;
        if (answer == "No")
            return SaveAnswer::No;
        // EXPECT_EQ does not stop the test: an unknown answer is reported and then treated as
        // Cancel.
        EXPECT_EQ(answer, "Cancel") << "the prompt answers Yes, No or Cancel";
        return SaveAnswer::Cancel;
    }
    RestoreAnswer AskRestoreBoard() override
    {
        const std::string answer = NextAnswer("restore question");
        calls.push_back("restore question " + answer);
        if (answer == "Yes")
            return RestoreAnswer::Yes;
        if (answer == "No")
            return RestoreAnswer::No;
        // As with the save prompt, any other word is reported and then treated as Later.
        EXPECT_EQ(answer, "Later") << "the restore question answers Yes, No or Later";
        return RestoreAnswer::Later;
    }
    std::optional<std::string> ChooseOpenPath(const std::string& startAt) override
    {
        // Both dialogs share Choose and differ only in the label written to the log.
        return Choose("open dialog", startAt);
    }
    std::optional<std::string> ChooseSavePath(const std::string& startAt) override
    {
        return Choose("save dialog", startAt);
    }
    // "chooser of 3 puzzles in PATH at 2 (last 1) -> 3": the numbers from 1.
    std::optional<std::size_t> ChoosePuzzle(PuzzleCollection& collection, const std::string& path,
                                            const PuzzleChoiceStart& start) override
    {
        // The answer is taken first so the log line can end with it; the start indices are
        // zero-based and are logged plus one.
        const std::string answer = NextAnswer("chooser");
        calls.push_back("chooser of " + std::to_string(collection.Count()) + " puzzles in " + path + " at " +
                        std::to_string(start.selected + 1) +
                        (start.lastChosen ? " (last " + std::to_string(*start.lastChosen + 1) + ")" : "") +
                        (answer.empty() ? " cancelled" : " -> " + answer));
        if (answer.empty())
            return std::nullopt;
        // Converts the one-based scripted answer back to a zero-based index, so "3" returns 2.
        return static_cast<std::size_t>(std::stoul(answer)) - 1;
    }
    void BeginWaitCursor() override
    {
        calls.push_back("wait cursor on");
        // Counts nesting rather than setting a flag, so balanced Begin and End pairs bring it back
        // to 0 and a test can check that they pair up.
        ++waitDepth;
    }
    void EndWaitCursor() override
    {
        calls.push_back("wait cursor off");
        --waitDepth;
    }
    void RepaintWindow() override { calls.push_back("repaint window"); }
    void EndRun() override
    {
        calls.push_back("end run");
        ended = true;
    }
    void ShowAbout() override { calls.push_back("about"); }
    void PrintBoard(const Board& board) override
    {
        // Only the board's mode is recorded, as its integer value.
        calls.push_back("print mode " + std::to_string(static_cast<int>(board.GetMode())));
    }
    void OpenHelp(int context) override { calls.push_back("help " + std::to_string(context)); }
    std::string ClipboardText() override
    {
        calls.push_back("clipboard read");
        // Returns whatever the test put into `clipboard`, or what the last SetClipboardText wrote
        // there.
        return clipboard;
    }
    void SetClipboardText(const std::string& text) override
    {
        calls.push_back("clipboard " + text);
        clipboard = text;
    }
    void StartClock() override
    {
        calls.push_back("clock start");
        clockRunning = true;
    }
    void StopClock() override
    {
        calls.push_back("clock stop");
        clockRunning = false;
    }
    void ShowHint(const Hint& hint) override
    {
        calls.push_back("hint " + Describe(hint));
        hintShown = true;
    }
    void ClearHint() override
    {
        calls.push_back("hint cleared");
        hintShown = false;
    }
    void WarnAboutGivens(GivensVerdict::Solutions solutions) override
    {
        calls.push_back(std::string("givens warning ") + SolutionsWord(solutions));
    }

    // A hint in the notation of steps, never in words: "step hidden single
    // r4c6=7", "mistake wrong digit r1c4 2", "verdict one hidden single solved".
    static std::string Describe(const Hint& hint)
    {
        switch (hint.kind) {
        case Hint::Kind::Mistake:
            // Any mistake kind other than WrongDigit is written as "hidden candidate".
            return std::string("mistake ") +
                   (hint.mistake.kind == Mistake::Kind::WrongDigit ? "wrong digit " : "hidden candidate ") +
                   SquareToken(hint.mistake.square) + " " + std::to_string(hint.mistake.digit);
        case Hint::Kind::Step:
            // The technique and its effects come from the step notation helpers, so the text
            // matches the notation that steps use elsewhere.
            return std::string("step ") + TechniqueKey(hint.step.technique) + " " + EffectTokens(hint.step);
        case Hint::Kind::NoStep:
            return "no step";
        case Hint::Kind::Filled:
            return "filled";
        case Hint::Kind::Verdict: {
            std::string verdict = std::string("verdict ") + SolutionsWord(hint.verdict.solutions);
            // Only a single solution carries a hardest technique and whether logic finished; none
            // and several are just the word.
            if (hint.verdict.solutions == GivensVerdict::Solutions::One)
                verdict += std::string(" ") + TechniqueKey(hint.verdict.hardest) +
                           (hint.verdict.solvedByLogic ? " solved" : " stuck");
            return verdict;
        }
        }
        // Reached only for a kind outside the listed enumerators.
        return "?";
    }
    static const char* SolutionsWord(GivensVerdict::Solutions solutions)
    {
        switch (solutions) {
        case GivensVerdict::Solutions::None: return "none";
        case GivensVerdict::Solutions::One: return "one";
        case GivensVerdict::Solutions::Several: return "several";
        }
        return "?";
    }

    // Only the calls that start with one of these words, in order.
    std::vector<std::string> CallsOf(const std::vector<std::string>& words) const
    {
        // Calls keep their recorded order, and each is kept at most once: the break stops after
        // the first word that is a prefix of it.
        std::vector<std::string> kept;
        for (const std::string& call : calls)
            for (const std::string& word : words)
                if (call.compare(0, word.size(), word) == 0) {
                    kept.push_back(call);
                    break;
                }
        return kept;
    }

    // Consumed from the front, one answer for each prompt, dialog or chooser.
    std::deque<std::string> answers;
    // Tests clear this between phases so that only the calls of the phase under test are compared.
    std::vector<std::string> calls;
    // Read through operator[], an id that was never set reads as an empty text, or as false in the
    // bool maps below.
    std::map<int, std::string> status;
    std::map<int, bool> pressed;
    std::map<int, bool> enabled;
    std::map<int, bool> menuEnabled;
    std::string clipboard;  // what ClipboardText gives
    bool clockRunning = false;
    bool hintShown = false;
    bool ended = false;
    // Positive while a wait cursor is shown; Begin and End each change it by one.
    int waitDepth = 0;

private:
    std::string NextAnswer(const char* asker)
    {
        // An empty script is a test failure, not an exception, so the rest of the test still runs.
        if (answers.empty()) {
            ADD_FAILURE() << "no answer scripted for the " << asker;
            return "Cancel";
        }
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> Choose(const std::string& dialog, const std::string& startAt)
    {
        const std::string answer = NextAnswer(dialog.c_str());
        // An empty startAt is left out of the log line, and an empty answer is logged as
        // cancelled.
        calls.push_back(dialog + (startAt.empty() ? "" : " at " + startAt) +
                        (answer.empty() ? " cancelled" : " -> " + answer));
        // An empty answer means the dialog was cancelled; any other answer is returned as the
        // chosen path, unchanged.
        if (answer.empty())
            return std::nullopt;
        return answer;
    }
};
