#pragma once

#include "app/print_queues.h"
#include "message/message.h"

#include <functional>
#include <string>

// What became of a page sent to a printer's queue.
struct PrintVerdict {
    enum class Kind {
        Printed,      // the print system took it, and the queue prints
        Waiting,      // taken, but the queue is paused: it waits there
        Refused,      // the queue does not accept jobs: nothing was sent
        NoServer,     // the print system could not be reached: nothing was sent
        NoQueue,      // the queue is gone: nothing was sent
        NotTaken,     // sent, but the print system has no job for it
        JobStopped,   // taken, then stopped (cancelled or aborted)
        SendFailed,   // the page could not be made or handed over
    };
    Kind kind = Kind::Printed;
    Message detail;  // the queue's own words, when it has some
};

// Sends a page (send returns whether it was handed over) to a queue,
// asking the print system about the queue before and its newest job after,
// so that a page the print system did not take is never taken for printed.
PrintVerdict PrintThroughQueue(PrintQueues& queues, const std::string& queue, const std::function<bool()>& send);
