/*
 * Turns a Hint into what the window shows. HintSentence picks the StepWords sentence for the
 * hint's kind. HintMarks fills the board's marks, but only for a step or a mistake. The two key
 * tests let the window pick out the hint key, and a modifier pressed alone, from every other key.
 */
#include "app/hint_view.h"

#include "app/step_words.h"

QString HintSentence(const Hint& hint)
{
    switch (hint.kind) {
    case Hint::Kind::Mistake:
        return StepWords::MistakeSentence(hint.mistake);
    case Hint::Kind::Step:
        return StepWords::Sentence(hint.step);
    case Hint::Kind::NoStep:
        return StepWords::NoStepSentence();
    case Hint::Kind::Filled:
        return StepWords::FilledSentence();
    case Hint::Kind::Verdict:
        return StepWords::VerdictSentence(hint.verdict);
    }
    // Reached only for a kind value outside the enum.
    return QString();
}

BoardMarks HintMarks(const Hint& hint)
{
    BoardMarks marks;
    switch (hint.kind) {
    case Hint::Kind::Step:
        // The proof's key candidates are marked first, so a removal or placement on the same
        // candidate overwrites them below.
        for (const int square : hint.step.squares) {
            marks.squares[square].square = SquareMark::Proof;
            // Candidates are indexed from 0 for digits 1 to 9: digit 7 marks index 6.
            for (const int digit : hint.step.digits)
                marks.squares[square].candidates[digit - 1] = CandidateMark::Key;
        }
        for (const SquareDigit& removal : hint.step.removals)
            marks.squares[removal.square].candidates[removal.digit - 1] = CandidateMark::Removed;
        for (const SquareDigit& placement : hint.step.placements)
            marks.squares[placement.square].candidates[placement.digit - 1] = CandidateMark::Placed;
        break;
    case Hint::Kind::Mistake:
        marks.squares[hint.mistake.square].square = SquareMark::Mistake;
        if (hint.mistake.kind == Mistake::Kind::HiddenCandidate)
            marks.squares[hint.mistake.square].candidates[hint.mistake.digit - 1] = CandidateMark::Placed;
        break;
    case Hint::Kind::NoStep:
    case Hint::Kind::Filled:
    case Hint::Kind::Verdict:
        break;
    }
    return marks;
}

bool IsHintKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Shift is masked out, so Shift+H still counts, while Ctrl+H or Alt+H does not.
    const Qt::KeyboardModifiers chord = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return key == Qt::Key_H && chord == Qt::NoModifier;
}

bool IsModifierKey(int key)
{
    // The lock keys count too, so pressing them alone is not taken as a key of its own.
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}
