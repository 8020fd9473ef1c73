#include "files/recovery_writer.h"

#include "files/recovery_copy.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <vector>

namespace {

class RecoveryWriterTest : public ::testing::Test {
protected:
    std::string Folder() const { return temp.Path("kadrel"); }
    // The copy's path, or empty when there is none.
    std::string CopyPath() const
    {
        for (const std::string& name : FolderEntries(Folder()))
            if (name.size() > 9 && name.substr(name.size() - 9) == ".recovery")
                return Folder() + "/" + name;
        return {};
    }

    TempFolder temp;
};

}  // namespace

// Requests are done in order, and Finish waits for them: the copy holds
// the last body, framed, a removal takes it away and a release its lock too.
TEST_F(RecoveryWriterTest, TheCopyIsTheLastBodyAskedFor)
{
    RecoveryWriter writer(Folder());
    writer.Finish();  // nothing asked yet
    for (int n = 0; n < 50; ++n)
        writer.Write("body " + std::to_string(n));
    writer.Finish();
    ASSERT_FALSE(CopyPath().empty());
    EXPECT_EQ(ReadBytes(CopyPath()), FrameRecoveryCopy("body 49"));

    writer.Remove();
    writer.Finish();
    EXPECT_TRUE(CopyPath().empty());
    EXPECT_EQ(FolderEntries(Folder()).size(), 1u) << "the lock stays";
    writer.Write("again");
    writer.Release();
    writer.Finish();
    EXPECT_TRUE(FolderEntries(Folder()).empty());
}

// A failed write is told once, by a wake from the writer's thread, and no
// later write is tried in this run; a removal still is, so a copy from
// before the failure does not outlive a save.
TEST_F(RecoveryWriterTest, AFailedWriteIsToldOnceAndStopsTheWritesButNotTheRemovals)
{
    std::atomic<int> wakes{0};
    std::atomic<int> writes{0};
    RecoveryWriter writer(Folder());
    writer.SetFailureWake([&] { ++wakes; });
    writer.SetFaultHook([&](WriteStep step) { return step == WriteStep::Write && ++writes > 1 ? EIO : 0; });

    writer.Write("kept");
    writer.Finish();
    EXPECT_FALSE(writer.TakeFailure());
    writer.Write("fails");
    writer.Finish();
    EXPECT_EQ(wakes, 1);
    const std::optional<Message> failure = writer.TakeFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, "cannot write in \"" + Folder() + "\": the disk reported an input/output error");
    EXPECT_FALSE(writer.TakeFailure());
    EXPECT_EQ(ReadBytes(CopyPath()), FrameRecoveryCopy("kept"));

    writer.Write("not tried");
    writer.Finish();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(wakes, 1);
    writer.Remove();
    writer.Finish();
    EXPECT_TRUE(CopyPath().empty());
}
