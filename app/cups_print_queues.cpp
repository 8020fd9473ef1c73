/*
 * Answers the print-queue questions through libcups. Ask looks up the named destination and reads
 * whether it accepts jobs, whether it is stopped, and its message; when there is no such
 * destination, a test connection tells a missing queue from a server that does not answer.
 * NewestJob lists the user's jobs on the queue and turns the one with the highest id into a coarse
 * state. Both cut a "printer/instance" name down to the printer part before asking.
 */
#include "app/cups_print_queues.h"

#include <cups/cups.h>


namespace {

// "printer/instance", as Qt names a queue with an instance.
std::string QueueName(const std::string& queue)
{
    // For "office/duplex" this gives "office"; with no slash, find gives npos and the whole name
    // is kept.
    return queue.substr(0, queue.find('/'));
}

// libcups tells a missing queue from a server that is down only by trying
// to reach the server.
bool ServerAnswers()
{
    // Blocking, with a wait of at most 5000 ms, so a dead server costs up to five seconds here.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

std::string OptionOf(const cups_dest_t& dest, const char* name)
{
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

}  // namespace

PrintQueues::Queue CupsPrintQueues::Ask(const std::string& queue)
{
    Queue state;
    const std::string name = QueueName(queue);
    const std::size_t slash = queue.find('/');
    const std::string instance = slash == std::string::npos ? std::string() : queue.substr(slash + 1);
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str());
    if (!dest) {
        // Reached only after the lookup failed, so a server that answers means the queue itself is
        // missing.
        state.reach = ServerAnswers() ? Queue::Reach::NoQueue : Queue::Reach::NoServer;
        return state;
    }
    // A queue that does not say is taken to accept, as CUPS's own tools do.
    state.accepting = OptionOf(*dest, "printer-is-accepting-jobs") != "false";
    // The option holds the IPP state number as decimal text, so it is compared with the stopped
    // state written the same way.
    state.paused = OptionOf(*dest, "printer-state") == std::to_string(IPP_PSTATE_STOPPED);
    state.message = OptionOf(*dest, "printer-state-message");
    cupsFreeDests(1, dest);
    return state;
}

std::optional<PrintQueues::Job> CupsPrintQueues::NewestJob(const std::string& queue)
{
    cups_job_t* jobs = nullptr;
    // The 1 limits the list to the user's own jobs; CUPS_WHICHJOBS_ALL keeps finished ones too.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, QueueName(queue).c_str(), 1, CUPS_WHICHJOBS_ALL);
    if (count <= 0) {
        // A negative count means the request failed, and the list is freed as empty.
        cupsFreeJobs(count < 0 ? 0 : count, jobs);
        return std::nullopt;
    }
    const cups_job_t* newest = &jobs[0];
    // Job ids grow with each new job, so the highest id is the newest.
    for (int k = 1; k < count; ++k)
        if (jobs[k].id > newest->id)
            newest = &jobs[k];
    Job job;
    job.id = newest->id;
    switch (newest->state) {
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
        job.state = Job::State::Waiting;
        break;
    case IPP_JSTATE_PROCESSING:
        job.state = Job::State::Printing;
        break;
    case IPP_JSTATE_COMPLETED:
        job.state = Job::State::Done;
        break;
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        job.state = Job::State::Stopped;
        break;
    }
    cupsFreeJobs(count, jobs);
    return job;
}
