#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A folder of its own under the system's temporary folder, on the disk a
// user's files would be on, removed when the benchmark ends.
class BenchFolder {
public:
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kadrel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    bool Ok() const { return !path_.empty(); }
    std::string Path(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
