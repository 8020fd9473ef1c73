/*
 * Requests from the owner's thread pass through Post into a single waiting slot, where a newer one
 * replaces an older one. The first Post starts Run on its own thread. Run takes the slot under the
 * mutex, applies it with the lock released, then clears busy_ and notifies so that Finish can
 * return. A failed write records its message and calls the wake callback; after that, writes are
 * skipped but removals and release still run.
 */
#include "files/recovery_writer.h"

#include "files/recovery_copy.h"

RecoveryWriter::~RecoveryWriter()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void RecoveryWriter::Write(std::string body)
{
    Post({Kind::Write, std::move(body)});
}

void RecoveryWriter::Remove()
{
    Post({Kind::Remove, {}});
}

void RecoveryWriter::Release()
{
    Post({Kind::Release, {}});
}

void RecoveryWriter::Post(Request request)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A newer request makes a waiting one pointless.
        waiting_ = std::move(request);
        if (!thread_.joinable())
            thread_ = std::thread(&RecoveryWriter::Run, this);
    }
    changed_.notify_all();
}

void RecoveryWriter::Finish()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Both conditions are needed: Run empties waiting_ as soon as it takes a request, so an empty
    // slot alone would let Finish return while Apply is still on disk.
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
}

std::optional<Message> RecoveryWriter::TakeFailure()
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<Message> failure = std::move(failure_);
    failure_.reset();
    return failure;
}

void RecoveryWriter::Run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stop_; });
        // Run returns only when nothing waits, so a request posted before the destructor set stop_
        // is still applied before the thread ends.
        if (!waiting_)
            return;
        const Request request = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        // failed_ is read while the mutex is held. A skipped Write still goes through busy_ and
        // the notify below, so Finish wakes as it does for a request that ran.
        const bool skip = request.kind == Kind::Write && failed_;
        // The lock stays released for the disk work, so Post can keep replacing the waiting
        // request without blocking the board.
        lock.unlock();
        if (!skip)
            Apply(request);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void RecoveryWriter::Apply(const Request& request)
{
    switch (request.kind) {
    case Kind::Write: {
        const FileResult written = copy_.Write(FrameRecoveryCopy(request.body), fault_);
        if (written.ok)
            return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            failed_ = true;
            failure_ = written.message;
        }
        if (wake_)
            wake_();
        return;
    }
    case Kind::Remove:
        copy_.Remove();
        return;
    case Kind::Release:
        copy_.Release();
        return;
    }
}
