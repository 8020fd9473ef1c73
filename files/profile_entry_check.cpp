#include "files/profile_entry_check.h"

#include <cstring>

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool HasLineBreak(std::string_view text)
{
    return std::memchr(text.data(), '\r', text.size()) || std::memchr(text.data(), '\n', text.size());
}

// Reading trims blanks around names, so such a name would come back shorter.
bool HasOuterBlank(std::string_view text)
{
    return !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()));
}

// The name is quoted only in a refusal: a save checks 245 entries that pass.
// Each fits after "Cannot save "PATH": "; %1 is the name.
Message SectionProblem(std::string_view section)
{
    if (section.empty())
        return KADREL_TEXT("ProfileEntry", "the section name is empty");
    if (HasLineBreak(section))
        return KADREL_TEXT("ProfileEntry", "the section name holds a line break");
    if (section.find(']') != std::string_view::npos)
        //: %1 is a section's name in a board file
        return KADREL_TEXT("ProfileEntry", "the section name \"%1\" holds ']', which would end it early").Arg(section);
    if (HasOuterBlank(section))
        //: %1 is a section's name in a board file
        return KADREL_TEXT("ProfileEntry", "the section name \"%1\" begins or ends with a blank, which reading drops")
            .Arg(section);
    return {};
}

Message KeyProblem(std::string_view key)
{
    if (key.empty())
        return KADREL_TEXT("ProfileEntry", "the key is empty");
    if (HasLineBreak(key))
        return KADREL_TEXT("ProfileEntry", "the key holds a line break");
    if (key.front() == ';')
        //: %1 is a key's name in a board file
        return KADREL_TEXT("ProfileEntry", "the key \"%1\" begins with ';', which would make its line a comment")
            .Arg(key);
    if (key.front() == '[')
        //: %1 is a key's name in a board file
        return KADREL_TEXT("ProfileEntry", "the key \"%1\" begins with '[', which could make its line a section header")
            .Arg(key);
    if (key.find('=') != std::string_view::npos)
        //: %1 is a key's name in a board file
        return KADREL_TEXT("ProfileEntry", "the key \"%1\" holds '=', which would end it early").Arg(key);
    if (HasOuterBlank(key))
        //: %1 is a key's name in a board file
        return KADREL_TEXT("ProfileEntry", "the key \"%1\" begins or ends with a blank, which reading drops").Arg(key);
    return {};
}

}  // namespace

Message FindEntryProblem(std::string_view section, std::string_view key, std::string_view value)
{
    if (Message problem = SectionProblem(section); !problem.empty())
        return problem;
    if (Message problem = KeyProblem(key); !problem.empty())
        return problem;
    if (HasLineBreak(value))
        //: %1 is a key's name in a board file
        return KADREL_TEXT("ProfileEntry", "the value of the key \"%1\" holds a line break").Arg(key);
    return {};
}
