// Any text as a profile: parsing keeps every byte, and a write that is
// taken reads back, both at once and after the text is parsed again; a
// write that is refused changes nothing. The store's other readers (its
// index, and the one-pass scan a board is read with) read what the
// document reads, and a cleared store writes what a document writes.

#include "files/profile_document.h"
#include "files/profile_index.h"
#include "files/profile_lines.h"
#include "files/profile_scan.h"
#include "files/profile_store.h"
#include "fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// One key of one section, read in one pass.
class OneKeyScan : public ProfileScan {
public:
    OneKeyScan(std::string_view section, std::string_view key) : section_(section), key_(key) {}
    int SectionCount() const override { return 1; }
    int WhichSection(std::string_view name) const override
    {
        return profile_lines::EqualNoCase(name, section_) ? 0 : kUnwanted;
    }
    int WhichKey(int, std::string_view name) const override
    {
        return profile_lines::EqualNoCase(name, key_) ? 0 : kUnwanted;
    }
    void FoundSection(int, std::size_t) override { sectionFound = true; }
    void FoundKey(int, int, std::string_view value) override { found = value; }

    bool sectionFound = false;
    std::optional<std::string_view> found;

private:
    std::string_view section_, key_;
};

// The index a store reads single keys through, and the scan a board is
// read with, find what the document finds.
void CheckReadersAgree(const std::string& text, const ProfileDocument& document, const std::string& section,
                       const std::string& key)
{
    const std::optional<std::string_view> expected = document.Find(section, key);
    const ProfileIndex index(text);
    const std::size_t place = index.FindSection(text, section);
    FUZZ_CHECK((place != ProfileIndex::kNone) == document.HasSection(section),
               "the index finds the sections the document finds");
    if (place != ProfileIndex::kNone)
        FUZZ_CHECK(index.Find(text, place, key) == expected, "the index reads what the document reads");
    OneKeyScan scan(section, key);
    ScanProfile(text, scan);
    FUZZ_CHECK(scan.sectionFound == document.HasSection(section), "a scan finds the sections the document finds");
    FUZZ_CHECK(scan.found == expected, "a scan reads what the document reads");
}

// A cleared store adds at the end what it can, and hands the rest to a
// document: either way the text is what a document alone would write.
void CheckAppendsAsTheDocumentWrites(const std::string& section, const std::string& key, const std::string& value)
{
    ProfileStore store("/fuzz/profile.ini");
    store.Clear();
    ProfileDocument document;
    const std::string writes[][3] = {
        {section, key, value}, {key, section, value}, {section, value, key}, {section, key, "again"}};
    for (const auto& write : writes) {
        store.WriteString(write[0], write[1], write[2]);
        document.Set(write[0], write[1], write[2]);
    }
    std::string stored;
    if (store.Text(stored).ok)
        FUZZ_CHECK(stored == document.Text(), "a cleared store writes what a document writes");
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
    CheckReadersAgree(text, document, section, key);
    CheckAppendsAsTheDocumentWrites(section, key, value);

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
