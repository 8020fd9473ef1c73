#include "files/profile_store.h"

#include "files/bounded_file_reader.h"
#include "files/profile_entry_check.h"

#include <cstring>

ProfileStore::ProfileStore(std::string path) : path_(std::move(path)) {}

FileResult ProfileStore::Load()
{
    bool missing = false;
    FileResult result = ReadBoundedFile(path_, own_, missing);
    Use(own_);
    // A missing file is an empty profile a write may create; a file that is
    // there but cannot be read must not be overwritten with a part of it.
    error_ = (result.ok || missing) ? FileResult::Success() : result;
    return result;
}

void ProfileStore::LoadBytes(std::string_view bytes)
{
    Use(bytes);
    error_ = FileResult::Success();
}

void ProfileStore::Use(std::string_view text)
{
    text_ = text;
    indexed_ = false;
    document_ = ProfileDocument();
    lastValid_ = false;
    inDocument_ = false;
    appending_ = false;
    loaded_ = true;
}

void ProfileStore::Clear(std::size_t expectedBytes)
{
    own_.clear();
    own_.reserve(expectedBytes);
    Use(own_);
    Index().Reserve(expectedBytes);
    appending_ = true;
    changed_ = true;
    error_ = FileResult::Success();
}

ProfileIndex& ProfileStore::Index()
{
    if (!indexed_) {
        index_ = ProfileIndex(text_);
        indexed_ = true;
    }
    return index_;
}

void ProfileStore::EnsureLoaded()
{
    if (!loaded_)
        Load();
}

void ProfileStore::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    EnsureLoaded();
    if (appending_ && Append(section, key, value))
        return;
    if (!inDocument_) {
        document_ = ProfileDocument(text_);
        inDocument_ = true;
        appending_ = false;
    }
    if (!document_.Set(section, key, value)) {
        RefuseWrite(section, key, value);
        return;
    }
    changed_ = true;
}

std::size_t ProfileStore::PlaceOf(std::string_view section)
{
    if (!lastValid_ || section.size() != lastSection_.size() ||
        std::memcmp(section.data(), lastSection_.data(), section.size()) != 0) {
        lastSection_.assign(section);
        lastPlace_ = Index().FindSection(text_, section);
        lastValid_ = true;
    }
    return lastPlace_;
}

// A cleared store holds only lines it wrote, all ending in CR LF: a new
// section, or a new key of the last section, goes at the end exactly as the
// document would put it there.
bool ProfileStore::Append(std::string_view section, std::string_view key, std::string_view value)
{
    const std::size_t found = PlaceOf(section);
    if (found != ProfileIndex::kNone && (found + 1 != Index().SectionCount() || Index().Find(text_, found, key)))
        return false;
    if (!FindEntryProblem(section, key, value).empty()) {
        RefuseWrite(section, key, value);
        return true;
    }
    // The entry has no name the reader would trim or end early, so each
    // line reads as written: the index takes it in without reading it.
    if (found == ProfileIndex::kNone) {
        own_.append(1, '[').append(section).append("]\r\n");
        index_.AddHeader(own_, own_.size() - section.size() - 3, section.size());
    }
    const std::size_t line = own_.size();
    own_.append(key).append(1, '=').append(value).append("\r\n");
    index_.AddKey(own_, line, key.size(), line + key.size() + 1, own_.size() - 2);
    text_ = own_;
    // The section written to is now the last one, new or not.
    lastSection_.assign(section);
    lastPlace_ = index_.SectionCount() - 1;
    lastValid_ = true;
    changed_ = true;
    return true;
}

// Written as asked, such an entry would read back as another one, or turn
// into a comment or header, so the whole commit is refused.
void ProfileStore::RefuseWrite(std::string_view section, std::string_view key, std::string_view value)
{
    if (error_.ok)
        error_ = FileResult::Failure(CannotSave(path_, FindEntryProblem(section, key, value)));
}

std::optional<std::string_view> ProfileStore::Find(std::string_view section, std::string_view key)
{
    EnsureLoaded();
    if (inDocument_)
        return document_.Find(section, key);
    const std::size_t found = PlaceOf(section);
    if (found == ProfileIndex::kNone)
        return std::nullopt;
    return Index().Find(text_, found, key);
}

std::string ProfileStore::ReadString(std::string_view section, std::string_view key, std::string_view fallback)
{
    const std::string_view value = Find(section, key).value_or(fallback);
    return std::string(value.substr(0, kMaxProfileValueLength));
}

void ProfileStore::WriteInt(std::string_view section, std::string_view key, int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

int32_t ProfileStore::ReadInt(std::string_view section, std::string_view key, int32_t fallback)
{
    const std::optional<std::string_view> text = Find(section, key);
    if (!text)
        return fallback;  // the fallback's own text would parse back to itself
    int32_t value = 0;
    return ParseLeadingInt(text->substr(0, kMaxProfileValueLength), value) ? value : fallback;
}

void ProfileStore::WriteUInt(std::string_view section, std::string_view key, uint32_t value)
{
    WriteInt(section, key, static_cast<int32_t>(value));
}

uint32_t ProfileStore::ReadUInt(std::string_view section, std::string_view key, uint32_t fallback)
{
    return static_cast<uint32_t>(ReadInt(section, key, static_cast<int32_t>(fallback)));
}

bool ProfileStore::HasSection(std::string_view section)
{
    EnsureLoaded();
    if (inDocument_)
        return document_.HasSection(section);
    return PlaceOf(section) != ProfileIndex::kNone;
}

void ProfileStore::Scan(ProfileScan& scan)
{
    EnsureLoaded();
    if (inDocument_) {
        edited_ = document_.Text();
        ScanProfile(edited_, scan);
    } else {
        ScanProfile(text_, scan);
    }
}

FileResult ProfileStore::Text(std::string& bytes) const
{
    if (!error_.ok)
        return error_;
    bytes = inDocument_ ? document_.Text() : std::string(text_);
    return FileResult::Success();
}

FileResult ProfileStore::Commit(const WriteFaultHook& fault)
{
    if (!error_.ok)
        return error_;
    if (!changed_)
        return FileResult::Success();
    const std::string edited = inDocument_ ? document_.Text() : std::string();
    FileResult result = WriteFileAtomically(path_, inDocument_ ? std::string_view(edited) : text_, fault);
    if (result.ok)
        changed_ = false;
    return result;
}

bool ParseLeadingInt(std::string_view text, int32_t& value)
{
    if (text.size() == 1) {
        // Most values are a single digit; a single other character is no number.
        const unsigned digit = static_cast<unsigned char>(text[0]) - static_cast<unsigned>('0');
        if (digit > 9)
            return false;
        value = static_cast<int32_t>(digit);
        return true;
    }
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    if (at >= text.size() || text[at] < '0' || text[at] > '9')
        return false;
    uint32_t magnitude = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        magnitude = magnitude * 10u + static_cast<uint32_t>(text[at] - '0');
    value = static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
    return true;
}
