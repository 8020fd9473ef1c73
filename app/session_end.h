#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QSocketNotifier;

// The ends of a run that are not Exit: SIGTERM, SIGHUP and SIGINT (logging
// out, a terminal closed, Ctrl+C) and the desktop session ending. Each
// runs onEnd once, on the window thread, where the recovery copy can be
// written and the run ended without the save prompt. The signal handler
// itself only writes a byte to a pipe, which is all it may safely do; a
// second signal while the first is handled ends the program at once.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(std::function<void()> onEnd, QObject* parent = nullptr);
    // The signals it took get their default handling back.
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // The signal that ended the run, or 0.
    int EndingSignal() const { return signal_; }

private:
    void OnPipe();
    void End();

    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
    std::vector<int> handled_;
    int signal_ = 0;
    bool ended_ = false;
};
