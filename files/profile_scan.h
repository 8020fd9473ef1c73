#pragma once

#include <cstddef>
#include <string_view>

// Reading many keys of a profile at once, in one pass over its text, for a
// reader that knows which sections and keys it wants: the values found are
// those ReadString finds (the first of two equal sections, and the first of
// two equal keys in it, count), whole, before any cut to 127 characters.
class ProfileScan {
public:
    static constexpr int kUnwanted = -1;

    virtual ~ProfileScan() = default;

    // How many sections are wanted; WhichSection answers below it.
    virtual int SectionCount() const = 0;
    // Which wanted section a header names, or kUnwanted.
    virtual int WhichSection(std::string_view name) const = 0;
    // Which wanted key of that section a key line names, below 64, or
    // kUnwanted.
    virtual int WhichKey(int section, std::string_view name) const = 0;

    // The first header of a wanted section, and where it stands among all
    // the text's headers (the first being 0).
    virtual void FoundSection(int section, std::size_t position) = 0;
    // A wanted key's value.
    virtual void FoundKey(int section, int key, std::string_view value) = 0;
};

// Runs the scan over a profile's text.
void ScanProfile(std::string_view text, ProfileScan& scan);
