#pragma once

// Visits every way to choose `size` (1-4) of the indices 0 .. n - 1, in
// increasing order, as an array of indices; stops early when visit returns
// true, and returns whether it did.
template <class Visit> bool ForEachCombination(int n, int size, Visit visit)
{
    if (size < 1 || size > 4 || size > n)
        return false;
    int chosen[4];
    for (int i = 0; i < size; ++i)
        chosen[i] = i;
    for (;;) {
        if (visit(static_cast<const int*>(chosen)))
            return true;
        int i = size - 1;
        while (i >= 0 && chosen[i] == n - size + i)
            --i;
        if (i < 0)
            return false;
        ++chosen[i];
        for (int j = i + 1; j < size; ++j)
            chosen[j] = chosen[j - 1] + 1;
    }
}
