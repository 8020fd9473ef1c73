#pragma once

#include <optional>
#include <string>

// What the print system says of a printer's queue and its jobs: the little
// the program asks before and after sending a page. Made with libcups for
// the program (CupsPrintQueues) and scripted in tests.
class PrintQueues {
public:
    struct Queue {
        enum class Reach { Answered, NoServer, NoQueue };
        Reach reach = Reach::Answered;
        bool accepting = true;  // printer-is-accepting-jobs
        bool paused = false;    // printer-state "stopped": jobs wait
        std::string message;    // printer-state-message, often empty
    };

    struct Job {
        enum class State { Waiting, Printing, Done, Stopped };
        int id = 0;
        State state = State::Waiting;
    };

    virtual ~PrintQueues() = default;
    virtual Queue Ask(const std::string& queue) = 0;
    // The newest job of this user's on the queue, finished ones too;
    // nothing when there is none or the server cannot tell.
    virtual std::optional<Job> NewestJob(const std::string& queue) = 0;
};
