#pragma once

#include "files/atomic_file_writer.h"
#include "files/recovery_folder.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Writes this Kadrel's recovery copy on a thread of its own, so a slow or
// stuck disk never holds up the board. Requests are done in order, but one
// still waiting is replaced by the next: only the newest state of the copy
// matters. The thread starts with the first request.
class RecoveryWriter {
public:
    explicit RecoveryWriter(std::string folder) : copy_(std::move(folder)) {}
    // Finishes the request in hand and those waiting; the copy stays as it
    // then is on disk.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // Called on the writer's thread when a write has failed, so the owner
    // can come back for TakeFailure on its own thread. Set before the first
    // request.
    void SetFailureWake(std::function<void()> wake) { wake_ = std::move(wake); }
    // A seam for tests, handed to the atomic writer. Set before the first request.
    void SetFaultHook(WriteFaultHook fault) { fault_ = std::move(fault); }

    // The copy becomes this body, framed. After a failed write no more are
    // tried in this run; removals still are.
    void Write(std::string body);
    void Remove();
    // The copy and its lock go: a normal end.
    void Release();
    // Waits until every request so far is done.
    void Finish();
    // Why the first failed write failed, in words, once.
    std::optional<Message> TakeFailure();

private:
    enum class Kind { Write, Remove, Release };
    struct Request {
        Kind kind;
        std::string body;
    };

    void Post(Request request);
    void Run();
    void Apply(const Request& request);

    OwnRecoveryCopy copy_;  // used on the writer's thread only
    std::function<void()> wake_;
    WriteFaultHook fault_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Request> waiting_;
    bool busy_ = false;
    bool stop_ = false;
    bool failed_ = false;
    std::optional<Message> failure_;
    std::thread thread_;
};
