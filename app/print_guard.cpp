#include "app/print_guard.h"

namespace {

PrintVerdict Verdict(PrintVerdict::Kind kind, Message detail = Message())
{
    return PrintVerdict{kind, std::move(detail)};
}

// What the print system said of its queue, in its own words.
Message Said(const std::string& words)
{
    return words.empty() ? Message() : Message::Verbatim(words);
}

std::optional<PrintVerdict> Unreachable(const PrintQueues::Queue& state)
{
    switch (state.reach) {
    case PrintQueues::Queue::Reach::NoServer:
        return Verdict(PrintVerdict::Kind::NoServer);
    case PrintQueues::Queue::Reach::NoQueue:
        return Verdict(PrintVerdict::Kind::NoQueue);
    case PrintQueues::Queue::Reach::Answered:
        break;
    }
    return std::nullopt;
}

}  // namespace

PrintVerdict PrintThroughQueue(PrintQueues& queues, const std::string& queue, const std::function<bool()>& send)
{
    // The dialog may have listed the queue long ago: it is asked again now.
    const PrintQueues::Queue before = queues.Ask(queue);
    if (const std::optional<PrintVerdict> gone = Unreachable(before))
        return *gone;
    if (!before.accepting)
        return Verdict(PrintVerdict::Kind::Refused, Said(before.message));
    const std::optional<PrintQueues::Job> earlier = queues.NewestJob(queue);

    if (!send())
        return Verdict(PrintVerdict::Kind::SendFailed);

    // Handing the page over says nothing of whether the print system took
    // it: only a new job on the queue does.
    const PrintQueues::Queue after = queues.Ask(queue);
    const std::optional<PrintQueues::Job> job = queues.NewestJob(queue);
    if (!job || (earlier && job->id <= earlier->id)) {
        if (after.reach == PrintQueues::Queue::Reach::NoServer)
            return Verdict(PrintVerdict::Kind::NotTaken,
                           KADREL_TEXT("PrintGuard", "The print system could not be reached."));
        if (after.reach == PrintQueues::Queue::Reach::Answered && !after.accepting)
            return Verdict(PrintVerdict::Kind::NotTaken, Said(after.message));
        return Verdict(PrintVerdict::Kind::NotTaken);
    }
    if (job->state == PrintQueues::Job::State::Stopped)
        return Verdict(PrintVerdict::Kind::JobStopped, Said(after.message));
    if (after.paused && job->state == PrintQueues::Job::State::Waiting)
        return Verdict(PrintVerdict::Kind::Waiting, Said(after.message));
    return Verdict(PrintVerdict::Kind::Printed);
}
