#pragma once

#include "app/print_queues.h"

// The print system's answers from CUPS, through libcups, at the server the
// user's settings name (CUPS_SERVER, client.conf, or the local one).
class CupsPrintQueues : public PrintQueues {
public:
    Queue Ask(const std::string& queue) override;
    std::optional<Job> NewestJob(const std::string& queue) override;
};
