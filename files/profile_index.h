#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The sections and keys of a profile's text, found in one pass, for reading
// it without copying a line: what ProfileDocument reads from the same text
// (the first of two equal sections or keys wins, names match without regard
// to case). It holds places in the text, not the text: every call is given
// the text it was built over, which may since have grown at its end.
class ProfileIndex {
public:
    static constexpr std::size_t kNone = SIZE_MAX;

    ProfileIndex() = default;
    explicit ProfileIndex(std::string_view text) { Extend(text); }

    // Takes in the lines added at the end of text since the last call. The
    // text before must be unchanged, and end with a line break.
    void Extend(std::string_view text);
    // Keeps room for the sections and keys of a text of about this size.
    void Reserve(std::size_t textBytes);
    // Takes in one line just added at the end of text, which the caller
    // already knows: a header of a section the text does not hold yet, or a
    // key line of the last section, with the names as Classify gives them.
    void AddHeader(std::string_view text, std::size_t nameBegin, std::size_t nameLength);
    void AddKey(std::string_view text, std::size_t nameBegin, std::size_t nameLength, std::size_t valueBegin,
                std::size_t lineEnd);

    // The section's place among the headers, first 0, or kNone.
    std::size_t FindSection(std::string_view text, std::string_view section) const;
    std::size_t SectionCount() const { return sections_.size(); }
    // The key's value in the section at that place, or none.
    std::optional<std::string_view> Find(std::string_view text, std::size_t section, std::string_view key) const;

private:
    struct Section {
        std::uint32_t hash;
        std::size_t nameBegin, nameLength;
        std::size_t firstKey;  // in keys_; its keys run to the next section's
    };
    struct Key {
        std::size_t nameBegin, nameLength;
        std::size_t valueBegin, lineEnd;  // the text after '=', to the line's end
    };

    static std::uint32_t Hash(std::string_view name);
    std::size_t FindSection(std::string_view text, std::string_view section, std::uint32_t hash) const;
    void AddToTable(std::size_t section);

    std::vector<Section> sections_;
    std::vector<Key> keys_;
    // Open addressing over the first of each name: place + 1, 0 when free.
    std::vector<std::size_t> table_;
    std::size_t indexedTo_ = 0;
};
