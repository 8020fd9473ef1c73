#pragma once

#include "board/puzzle_grid.h"
#include "logic/rating.h"

#include <QObject>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// What the rating of one puzzle of a list found.
struct ListRating {
    enum class Kind { Rated, NoSolution, SeveralSolutions };
    Kind kind = Kind::Rated;
    Rating rating;  // when Rated
};
Q_DECLARE_METATYPE(ListRating)

// Rates puzzles on threads of its own, so a list of thousands never holds
// up the window: those asked for soon first, the latest of them first (the
// rows the user is looking at now), then the rest in the order given.
// Each result comes back as Rated on the thread the rater lives on.
class PuzzleRater : public QObject {
    Q_OBJECT

public:
    explicit PuzzleRater(QObject* parent = nullptr);
    ~PuzzleRater() override;  // stops the threads; results not yet delivered are dropped

    void RateSoon(int row, const PuzzleGrid& givens);
    void RateLater(int row, const PuzzleGrid& givens);
    // Puzzles given and not yet taken up by a thread.
    std::size_t Waiting() const;

    // Rating alone, as each thread does it.
    static ListRating Rate(const PuzzleGrid& givens);

signals:
    void Rated(int row, ListRating rating);

private:
    struct Job {
        int row = 0;
        PuzzleGrid givens{};
    };
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> soon_;   // latest at the back
    std::deque<Job> later_;  // in order
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
