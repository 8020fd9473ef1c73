#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

// How the lines of a profile file read, in one place for the document that
// edits a profile and the index that only reads one: line ends are CR LF,
// LF or CR; a header is "[name]" with blanks allowed around it and inside
// the brackets, and text after the closing bracket ignored; a key line is
// "key=value" with blanks around both ignored, unless its first character
// other than a blank is ';' (a comment); one pair of quotes around a value
// is removed. Names match without regard to the case of A-Z.
//
// The fuzzers run these loops on every byte they try, and count every
// comparison a loop makes: searches go through memchr and memcmp.
namespace profile_lines {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline bool IsBlank(char ch)
{
    // The characters of names and values all come after the blank, so one
    // comparison mostly tells.
    const auto code = static_cast<unsigned char>(ch);
    return code <= ' ' && (code == ' ' || code == '\t');
}

inline char Lower(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Lower as a table, for loops over whole names.
struct LowerTable {
    unsigned char of[256] = {};
    constexpr LowerTable()
    {
        for (int ch = 0; ch < 256; ++ch)
            of[ch] = static_cast<unsigned char>((ch >= 'A' && ch <= 'Z') ? ch - 'A' + 'a' : ch);
    }
};
inline constexpr LowerTable kLower{};

bool EqualNoCase(std::string_view a, std::string_view b);

// A name of four to eight characters that a reader looks for, given in
// lower case: Is compares a name with it as EqualNoCase would, in one
// comparison of whole numbers. Bit 5 is set in the name's characters where
// the word has a letter, which turns A-Z into a-z and leaves no other
// character equal to a letter.
template <std::size_t N>
class Word {
public:
    static constexpr std::size_t kLength = N - 1;
    static_assert(kLength >= 4 && kLength <= 8, "a word of four to eight characters");

    constexpr explicit Word(const char (&lower)[N])
    {
        for (std::size_t i = 0; i < kLength; ++i) {
            word_[i] = lower[i];
            caseBits_[i] = (lower[i] >= 'a' && lower[i] <= 'z') ? '\x20' : '\0';
        }
    }

    bool Is(std::string_view name) const
    {
        return name.size() == kLength && (Load(name.data()) | Load(caseBits_)) == Load(word_);
    }

private:
    // The first four characters and the last four, which overlap in a word
    // shorter than eight.
    static std::uint64_t Load(const char* text)
    {
        std::uint32_t first = 0, last = 0;
        std::memcpy(&first, text, 4);
        std::memcpy(&last, text + (kLength - 4), 4);
        return first | std::uint64_t{last} << 32;
    }

    char word_[kLength] = {};
    char caseBits_[kLength] = {};
};

std::string_view Trimmed(std::string_view text);

// One line of a text: [begin, end) without its line break, which ends
// before next; its characters run from first to last.
struct Line {
    std::size_t begin = 0, end = 0, next = 0;
    const char* first = nullptr;
    const char* last = nullptr;
};

// Walks the lines of a text in order. Each byte is searched once for CR and
// once for LF, so a text of lines ending in only one of them costs no more
// than one of both.
class LineScanner {
public:
    explicit LineScanner(std::string_view text, std::size_t at = 0);
    // The next line; false at the end of the text.
    bool Next(Line& line);

private:
    const char* Search(char ch) const;  // from at_; end_ when none

    // Places as pointers, which the fuzzers' coverage does not count when
    // two are compared.
    const char* begin_;
    const char* end_;
    const char* at_;
    const char* nextCr_;  // where each was last found; stale once passed
    const char* nextLf_;
};

// What a line is: a header with its section name, a key line with its key
// (both trimmed) and the rest of the line after its '=', or neither (blank,
// a comment, or a line without '=').
struct LineKind {
    enum Kind { Other, Header, Key };
    Kind kind = Other;
    std::string_view name;
    std::string_view rest;  // of a key line: what follows '=', to the line's end
};
LineKind Classify(std::string_view line);
// The same for a line a LineScanner found.
LineKind Classify(const Line& line);

// The section name of a header line, or none when the line is not one.
std::optional<std::string_view> HeaderName(std::string_view line);
// The key of a key line, or none when the line is not one.
std::optional<std::string_view> KeyOf(std::string_view line);
// A key line's value from the text after its '=': blanks trimmed and one
// pair of quotes removed.
std::string_view ValueAfterEquals(std::string_view rest);
std::string_view ValueOf(std::string_view line);

}  // namespace profile_lines
