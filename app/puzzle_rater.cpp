/*
 * Runs worker threads that take rating jobs from two queues under one mutex, waking on a condition
 * variable. Each result is sent back, queued to the rater's own thread, as Rated. The destructor
 * sets stopping_ and joins every thread, so no worker outlives the object.
 */
#include "app/puzzle_rater.h"

#include "logic/solver.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>

PuzzleRater::PuzzleRater(QObject* parent) : QObject(parent)
{
    // Registered so that ListRating can travel in a queued signal.
    qRegisterMetaType<ListRating>();
    // One core stays with the window.
    const int threads = std::max(1, QThread::idealThreadCount() - 1);
    for (int k = 0; k < threads; ++k)
        threads_.emplace_back([this] { Work(); });
}

PuzzleRater::~PuzzleRater()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void PuzzleRater::RateSoon(int row, const PuzzleGrid& givens)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        soon_.push_back({row, givens});
    }
    wake_.notify_one();
}

void PuzzleRater::RateLater(int row, const PuzzleGrid& givens)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        later_.push_back({row, givens});
    }
    wake_.notify_one();
}

std::size_t PuzzleRater::Waiting() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return soon_.size() + later_.size();
}

ListRating PuzzleRater::Rate(const PuzzleGrid& givens)
{
    ListRating result;
    // Counting stops at two, which is enough to tell none, one or several; only a puzzle with one
    // solution is rated.
    switch (CountSolutions(givens, 2).count) {
    case 0:
        result.kind = ListRating::Kind::NoSolution;
        return result;
    case 1:
        result.rating = RatePuzzle(givens);
        return result;
    default:
        result.kind = ListRating::Kind::SeveralSolutions;
        return result;
    }
}

void PuzzleRater::Work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !soon_.empty() || !later_.empty(); });
            // Stopping wins over queued jobs, which are left undone.
            if (stopping_)
                return;
            if (!soon_.empty()) {
                // Soon jobs are taken from the back, newest first; later ones from the front, in
                // order.
                job = soon_.back();
                soon_.pop_back();
            } else {
                job = later_.front();
                later_.pop_front();
            }
        }
        const ListRating rating = Rate(job.givens);
        // Queued to this object's own thread; dropped if it is gone by then.
        QMetaObject::invokeMethod(this, [this, row = job.row, rating] { emit Rated(row, rating); },
                                  Qt::QueuedConnection);
    }
}
