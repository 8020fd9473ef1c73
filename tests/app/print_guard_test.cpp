// A page sent to a printer's queue, with the print system scripted: what
// each state of the queue before and after gives, and what the user reads.
// Nothing the print system did not take is ever taken for printed.

#include "app/print_guard.h"
#include "app/print_with_dialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using Queue = PrintQueues::Queue;
using Job = PrintQueues::Job;

// Answers Ask and NewestJob from scripts, before the page is sent and after.
class ScriptedQueues : public PrintQueues {
public:
    // Answers from before until the send callback sets sent, then from after, so one object plays
    // the queue both before and after the page. Each call is logged as "ask <queue>" so the test
    // can check the order of the questions.
    Queue Ask(const std::string& queue) override
    {
        asked.push_back("ask " + queue);
        return sent ? after : before;
    }
    // Follows the same switch on sent as Ask, and logs "jobs <queue>". The two logs together show
    // that the job was checked after the queue each time.
    std::optional<Job> NewestJob(const std::string& queue) override
    {
        asked.push_back("jobs " + queue);
        return sent ? jobAfter : jobBefore;
    }

    // Answers the tests leave unset stay as a default-constructed Queue or an empty optional.
    Queue before, after;
    std::optional<Job> jobBefore, jobAfter;
    bool sent = false;
    // Every question asked of the print system, in order, across the runs before and after the
    // page.
    std::vector<std::string> asked;
};

// A queue that answered, with its reach left at Queue's default. The message is the queue's own
// words, which the verdict can carry in detail.
Queue Answered(bool accepting, bool paused, std::string message = std::string())
{
    Queue queue;
    queue.accepting = accepting;
    queue.paused = paused;
    queue.message = std::move(message);
    return queue;
}

// A queue that could not be reached. Only reach is set, and every other field keeps its default.
Queue Reach(Queue::Reach reach)
{
    Queue queue;
    queue.reach = reach;
    return queue;
}

TEST(PrintGuardTest, EachStateOfTheQueueGivesItsVerdictAndWords)
{
    // earlier, job 41 already done, is the newest job before the page. A newest job of 42
    // afterwards counts as taken. If the newest job afterwards is still earlier, no job was made,
    // which gives NotTaken.
    const Queue idle = Answered(true, false);
    const Job earlier{41, Job::State::Done};
    struct Case {
        const char* name;
        Queue before;
        std::optional<Job> jobBefore;
        bool handedOver;
        Queue after;
        std::optional<Job> jobAfter;
        bool sent;  // whether the page was sent at all
        PrintVerdict::Kind kind;
        std::string words;
    };
    // Refused, NoServer and NoQueue have sent false: a queue that refuses or cannot be reached
    // before the page stops it from ever being sent. The first-job case has no job before, so any
    // job afterwards counts as new.
    const Case cases[] = {
        {"taken and printing", idle, earlier, true, idle, Job{42, Job::State::Printing}, true,
         PrintVerdict::Kind::Printed, ""},
        {"taken and done, the first job ever", idle, std::nullopt, true, idle, Job{1, Job::State::Done}, true,
         PrintVerdict::Kind::Printed, ""},
        {"a paused queue", Answered(true, true), earlier, true, Answered(true, true), Job{42, Job::State::Waiting},
         true, PrintVerdict::Kind::Waiting, "The page waits in the queue of Office, which is paused"},
        {"a queue that does not accept jobs", Answered(false, false, "Rejecting Jobs"), earlier, true, idle,
         std::nullopt, false, PrintVerdict::Kind::Refused,
         "The printer Office does not accept jobs now, so nothing was printed."},
        {"no print server", Reach(Queue::Reach::NoServer), std::nullopt, true, idle, std::nullopt, false,
         PrintVerdict::Kind::NoServer, "The print system cannot be reached, so nothing was printed on Office."},
        {"the queue is gone", Reach(Queue::Reach::NoQueue), std::nullopt, true, idle, std::nullopt, false,
         PrintVerdict::Kind::NoQueue, "The print system has no printer Office any more, so nothing was printed."},
        {"the server stopped as the page went", idle, earlier, true, Reach(Queue::Reach::NoServer), std::nullopt,
         true, PrintVerdict::Kind::NotTaken,
         "The print system did not take the page for Office, so nothing was printed."},
        {"no new job: the newest is the one before", idle, earlier, true, idle, earlier, true,
         PrintVerdict::Kind::NotTaken, "The print system did not take the page for Office, so nothing was printed."},
        {"taken, then aborted", idle, earlier, true, idle, Job{42, Job::State::Stopped}, true,
         PrintVerdict::Kind::JobStopped, "The print system stopped the job on Office, so nothing was printed."},
        {"the page could not be made", idle, earlier, false, idle, std::nullopt, true, PrintVerdict::Kind::SendFailed,
         "The page could not be sent to Office, so nothing was printed."},
    };
    // Each case gets fresh queues, so its log and its sent flag start empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedQueues queues;
        queues.before = c.before;
        queues.jobBefore = c.jobBefore;
        queues.after = c.after;
        queues.jobAfter = c.jobAfter;
        bool sent = false;
        // The callback marks the local flag, which is checked against c.sent. It also flips
        // queues.sent, so later questions get the after answers. It returns whether the page was
        // handed over.
        const PrintVerdict verdict = PrintThroughQueue(queues, "Office", [&] {
            sent = true;
            queues.sent = true;
            return c.handedOver;
        });
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(PrintVerdictText(verdict, QStringLiteral("Office")).toStdString(), c.words);
        // Only a page that was sent and handed over leads to the full order ask, jobs, ask, jobs.
        // When handing over fails, no questions need to follow the send.
        if (c.sent && c.handedOver) {
            EXPECT_EQ(queues.asked, (std::vector<std::string>{"ask Office", "jobs Office", "ask Office", "jobs Office"}))
                << "asked before and after";
        }
    }
}

// detail passes text through unchanged. In the first run it is the refusing queue's message, word
// for word. In the second, the queue is unreachable after the page, so detail is a fixed sentence
// because no queue was there to speak.
TEST(PrintGuardTest, TheQueuesOwnWordsComeAlong)
{
    ScriptedQueues queues;
    queues.before = Answered(false, false, "Out of paper, said the office");
    EXPECT_EQ(PrintThroughQueue(queues, "Office", [] { return true; }).detail, "Out of paper, said the office");

    ScriptedQueues gone;
    gone.after = Reach(Queue::Reach::NoServer);
    EXPECT_EQ(PrintThroughQueue(gone, "Office",
                                [&] {
                                    gone.sent = true;
                                    return true;
                                })
                  .detail,
              "The print system could not be reached.");
}

}  // namespace
