// Any text as a profile: parsing keeps every byte, and a write that is
// taken reads back, both at once and after the text is parsed again; a
// write that is refused changes nothing.

#include "files/profile_document.h"
#include "fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool HasOuterBlank(const std::string& text)
{
    return !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()));
}

// A value that reads back as written: no blanks at its ends to trim and no
// pair of quotes to take off.
bool ReadsBackAsWritten(const std::string& value)
{
    if (HasOuterBlank(value))
        return false;
    return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string section = provider.ConsumeRandomLengthString(40);
    const std::string key = provider.ConsumeRandomLengthString(40);
    const std::string value = provider.ConsumeRandomLengthString(60);
    const std::string text = provider.ConsumeRemainingBytesAsString();

    ProfileDocument document(text);
    FUZZ_CHECK(document.Text() == text, "an unchanged profile gives back its text byte for byte");

    if (const auto found = document.Find(section, key))
        FUZZ_CHECK(found->size() <= text.size(), "a value found is part of the text");

    const bool wasThere = document.HasSection(section);
    if (!document.Set(section, key, value)) {
        FUZZ_CHECK(document.Text() == text, "a refused write changes nothing");
        return 0;
    }
    FUZZ_CHECK(document.HasSection(section), "a written section is there");
    if (!wasThere)
        FUZZ_CHECK(document.Text().size() > text.size(), "a new section adds text");
    const std::string written = document.Text();
    const ProfileDocument reread(written);
    FUZZ_CHECK(reread.Text() == written, "a written profile parses back to the same text");
    if (!ReadsBackAsWritten(value))
        return 0;
    const auto now = document.Find(section, key);
    FUZZ_CHECK(now && *now == value, "a written value reads back at once");
    const auto later = reread.Find(section, key);
    FUZZ_CHECK(later && *later == value, "a written value reads back from the saved text");
    return 0;
}
