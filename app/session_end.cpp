#include "app/session_end.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// What the signal handler may touch: plain values only.
int pipeEnds[2] = {-1, -1};
volatile std::sig_atomic_t signalsSeen = 0;

void OnSignal(int number)
{
    if (signalsSeen++ > 0) {
        // Asked again while the first is handled: the window thread may be
        // stuck, so the signal does what it would have done.
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> onEnd, QObject* parent) : QObject(parent), onEnd_(std::move(onEnd))
{
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) == 0) {
        signalsSeen = 0;
        notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::OnPipe);
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int number : kSignals) {
            // A signal the program was started to ignore (nohup) stays ignored.
            struct sigaction before {};
            if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
                continue;
            ::sigaction(number, &action, nullptr);
            handled_.push_back(number);
        }
    }
#if QT_CONFIG(sessionmanager)
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { End(); });
#endif
}

SessionEnd::~SessionEnd()
{
    if (!notifier_)
        return;
    for (const int number : handled_)
        std::signal(number, SIG_DFL);
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void SessionEnd::OnPipe()
{
    unsigned char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1)
        if (signal_ == 0)
            signal_ = byte;
    End();
}

void SessionEnd::End()
{
    if (ended_)
        return;
    ended_ = true;
    onEnd_();
}
