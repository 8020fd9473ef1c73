/*
 * Indexes a profile text in one forward pass: sections_ and keys_ hold offsets of header and key
 * lines in file order, so a section's keys are the run of keys_ from its firstKey to the next
 * section's. table_ hashes only the first section of each name, so FindSection returns that one
 * and Find scans its run. Extend, AddHeader and AddKey each set indexedTo_ to the text's end,
 * where the next Extend starts.
 */
#include "files/profile_index.h"

#include "files/profile_lines.h"

#include <algorithm>

using profile_lines::EqualNoCase;

// FNV-1a over the name in lower case, so equal names in any case meet.
std::uint32_t ProfileIndex::Hash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (char ch : name) {
        hash ^= profile_lines::kLower.of[static_cast<unsigned char>(ch)];
        hash *= 16777619u;
    }
    return hash;
}

// A board file's lines run about 15 bytes and its sections about 50; a
// guess too small only costs a few more allocations.
void ProfileIndex::Reserve(std::size_t textBytes)
{
    // E.g. 4800 bytes give 101 sections and 301 keys, and the table grows from 64 to 256, the
    // first power of two at least twice 101.
    const std::size_t sections = std::min<std::size_t>(textBytes / 48 + 1, 1024);
    sections_.reserve(sections);
    keys_.reserve(std::min<std::size_t>(textBytes / 16 + 1, 4096));
    // A table in use keeps its size, since assign would drop the entries already placed.
    if (table_.empty()) {
        std::size_t size = 64;
        while (size < 2 * sections)
            size *= 2;
        table_.assign(size, 0);
    }
}

void ProfileIndex::Extend(std::string_view text)
{
    std::size_t from = indexedTo_;
    if (from == 0)
        Reserve(text.size());
    if (from == 0 && text.substr(0, profile_lines::kByteOrderMark.size()) == profile_lines::kByteOrderMark)
        from = profile_lines::kByteOrderMark.size();
    profile_lines::LineScanner lines(text, from);
    for (profile_lines::Line at; lines.Next(at);) {
        const profile_lines::LineKind line = profile_lines::Classify(at);
        if (line.kind == profile_lines::LineKind::Other)
            continue;
        const std::size_t nameBegin = static_cast<std::size_t>(line.name.data() - text.data());
        if (line.kind == profile_lines::LineKind::Header) {
            // A second header of a name only ends the section before it;
            // reading never finds it.
            const std::uint32_t hash = Hash(line.name);
            const bool first = FindSection(text, line.name, hash) == kNone;
            sections_.push_back({hash, nameBegin, line.name.size(), keys_.size()});
            if (first)
                AddToTable(sections_.size() - 1);
        } else if (!sections_.empty()) {
            const auto valueBegin = static_cast<std::size_t>(line.rest.data() - text.data());
            // valueBegin is just past '=', untrimmed; Find trims and unquotes it when asked.
            keys_.push_back({nameBegin, line.name.size(), valueBegin, at.end});
        }
    }
    indexedTo_ = text.size();
}

void ProfileIndex::AddHeader(std::string_view text, std::size_t nameBegin, std::size_t nameLength)
{
    // No duplicate check: the caller vouches that the name is new.
    sections_.push_back({Hash(text.substr(nameBegin, nameLength)), nameBegin, nameLength, keys_.size()});
    AddToTable(sections_.size() - 1);
    indexedTo_ = text.size();
}

void ProfileIndex::AddKey(std::string_view text, std::size_t nameBegin, std::size_t nameLength, std::size_t valueBegin,
                          std::size_t lineEnd)
{
    keys_.push_back({nameBegin, nameLength, valueBegin, lineEnd});
    indexedTo_ = text.size();
}

void ProfileIndex::AddToTable(std::size_t section)
{
    // sections_ already holds the new section, so this keeps the table at most half full; the size
    // stays a power of two, which the mask needs.
    if (2 * sections_.size() > table_.size()) {
        // Doubles the table and puts back every name it held.
        std::vector<std::size_t> old(table_.empty() ? 64 : 2 * table_.size(), 0);
        old.swap(table_);
        for (std::size_t entry : old)
            if (entry != 0)
                AddToTable(entry - 1);
    }
    const std::size_t mask = table_.size() - 1;
    // Linear probing: with 64 slots, a hash ending in 0x3F starts at slot 63 and, if that is
    // taken, wraps to slot 0.
    std::size_t slot = sections_[section].hash & mask;
    while (table_[slot] != 0)
        slot = (slot + 1) & mask;
    table_[slot] = section + 1;
}

std::size_t ProfileIndex::FindSection(std::string_view text, std::string_view section) const
{
    return FindSection(text, section, Hash(section));
}

std::size_t ProfileIndex::FindSection(std::string_view text, std::string_view section, std::uint32_t hash) const
{
    if (table_.empty())
        return kNone;
    const std::size_t mask = table_.size() - 1;
    // The probe ends at the first free slot, which a table at most half full always has; the
    // stored hash is compared before the name.
    for (std::size_t slot = hash & mask; table_[slot] != 0; slot = (slot + 1) & mask) {
        const Section& candidate = sections_[table_[slot] - 1];
        if (candidate.hash == hash &&
            EqualNoCase(std::string_view(text.data() + candidate.nameBegin, candidate.nameLength), section))
            return table_[slot] - 1;
    }
    return kNone;
}

std::optional<std::string_view> ProfileIndex::Find(std::string_view text, std::size_t section,
                                                   std::string_view key) const
{
    // section must be a place FindSection gave, not kNone; the last section's keys run to the end
    // of keys_.
    const std::size_t end = section + 1 < sections_.size() ? sections_[section + 1].firstKey : keys_.size();
    for (std::size_t k = sections_[section].firstKey; k < end; ++k) {
        const Key& candidate = keys_[k];
        // Lengths are compared first, and the first match in file order wins.
        if (candidate.nameLength == key.size() &&
            EqualNoCase(std::string_view(text.data() + candidate.nameBegin, key.size()), key))
            return profile_lines::ValueAfterEquals(
                std::string_view(text.data() + candidate.valueBegin, candidate.lineEnd - candidate.valueBegin));
    }
    return std::nullopt;
}
