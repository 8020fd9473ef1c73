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

std::string Named(const char* what, std::string_view name)
{
    return std::string(what) + " \"" + std::string(name) + "\"";
}

// The name is quoted only in a refusal: a save checks 245 entries that pass.
std::string SectionProblem(std::string_view section)
{
    if (section.empty())
        return "the section name is empty";
    if (HasLineBreak(section))
        return "the section name holds a line break";
    if (section.find(']') != std::string_view::npos)
        return Named("the section name", section) + " holds ']', which would end it early";
    if (HasOuterBlank(section))
        return Named("the section name", section) + " begins or ends with a blank, which reading drops";
    return {};
}

std::string KeyProblem(std::string_view key)
{
    if (key.empty())
        return "the key is empty";
    if (HasLineBreak(key))
        return "the key holds a line break";
    if (key.front() == ';')
        return Named("the key", key) + " begins with ';', which would make its line a comment";
    if (key.front() == '[')
        return Named("the key", key) + " begins with '[', which could make its line a section header";
    if (key.find('=') != std::string_view::npos)
        return Named("the key", key) + " holds '=', which would end it early";
    if (HasOuterBlank(key))
        return Named("the key", key) + " begins or ends with a blank, which reading drops";
    return {};
}

}  // namespace

std::string FindEntryProblem(std::string_view section, std::string_view key, std::string_view value)
{
    if (std::string problem = SectionProblem(section); !problem.empty())
        return problem;
    if (std::string problem = KeyProblem(key); !problem.empty())
        return problem;
    if (HasLineBreak(value))
        return "the value of the key \"" + std::string(key) + "\" holds a line break";
    return {};
}
