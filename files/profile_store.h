#pragma once

#include "files/atomic_file_writer.h"
#include "files/file_result.h"
#include "files/profile_document.h"
#include "files/profile_index.h"
#include "files/profile_scan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Values read from a profile are cut to this many characters, defaults too.
constexpr std::size_t kMaxProfileValueLength = 127;

// Section/key/value access to one profile file, for the length of one save
// or one load. The file is read at most once, when first needed, and
// written at most once, by Commit; what the store returns and what the file
// finally holds are what a read or write of the file per call would give.
//
// Reading needs no copy of a line: the store keeps the file's bytes and,
// once a single key is asked for, an index of its sections. So does a store
// that was cleared, for as long as every write adds to its end, as
// writing a new file section by section does; any other write turns the
// bytes into a ProfileDocument and goes on there.
class ProfileStore {
public:
    explicit ProfileStore(std::string path);  // touches no file
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    const std::string& GetPath() const { return path_; }

    // Reads the file now. On failure the store reads as an empty profile.
    FileResult Load();
    // Takes bytes already read as the file's content, instead of reading it.
    // They are not copied: they must outlive the store.
    void LoadBytes(std::string_view bytes);
    // Forgets the file's content: Commit then replaces the file whole with
    // what was written after, as if it had been deleted first. expectedBytes
    // is room to keep for what will be written.
    void Clear(std::size_t expectedBytes = 0);

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback);
    void WriteInt(std::string_view section, std::string_view key, int32_t value);
    int32_t ReadInt(std::string_view section, std::string_view key, int32_t fallback);
    // The same 32 bits as the signed pair: 4294967295 is written as -1.
    void WriteUInt(std::string_view section, std::string_view key, uint32_t value);
    uint32_t ReadUInt(std::string_view section, std::string_view key, uint32_t fallback);

    bool HasSection(std::string_view section);
    // The key's whole value, uncut, or none when the key is missing. Valid
    // until the next write.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key);
    // Many keys at once, in one pass over the file: what a whole board
    // needs. The values it is handed are valid until the next write.
    void Scan(ProfileScan& scan);

    // What the file would hold after Commit, or why Commit would refuse.
    FileResult Text(std::string& bytes) const;

    // Writes what was written to the file, atomically; nothing when nothing
    // was written. Fails, leaving the file as it was, when the file could
    // not be read first (other than being missing) or a write was refused.
    FileResult Commit(const WriteFaultHook& fault = {});

private:
    void EnsureLoaded();
    void Use(std::string_view text);
    // Made when first needed: a store that only scans never needs it.
    ProfileIndex& Index();
    // Adds the entry at the end of the bytes when that is what the document
    // would do; false when it is not.
    bool Append(std::string_view section, std::string_view key, std::string_view value);
    void RefuseWrite(std::string_view section, std::string_view key, std::string_view value);
    // The section's place in index_; a board is read and written three
    // keys to a section, so the last answer is kept.
    std::size_t PlaceOf(std::string_view section);

    std::string path_;
    std::string_view text_;    // what is read: the caller's bytes or own_
    std::string own_;          // the file's bytes, or what a cleared store wrote
    ProfileIndex index_;       // over text_, until the document takes over
    bool indexed_ = false;
    ProfileDocument document_;
    std::string edited_;       // the document's text, as last scanned
    bool inDocument_ = false;  // reads and writes go to document_
    bool appending_ = false;   // cleared, and every write so far went at the end
    bool loaded_ = false;
    bool changed_ = false;
    FileResult error_;  // what stops Commit
    std::string lastSection_;
    std::size_t lastPlace_ = ProfileIndex::kNone;
    bool lastValid_ = false;
};

// "%d" as C reads it: blanks skipped, an optional sign, decimal digits up
// to the first other character, wrapping to 32 bits. False when no digit.
bool ParseLeadingInt(std::string_view text, int32_t& value);
