#pragma once

#include <functional>
#include <string>

// Who saves over a file in a read-only test. Root may write any file, so
// "another user" needs a process of its own: when the tests run as root, a
// forked child drops to the unprivileged user 65534 ("nobody") for the save.
enum class SavingUser {
    Self,      // this process, root or not
    Owner,     // an unprivileged user who owns the file and its folder
    NotOwner,  // an unprivileged user who owns the folder but not the file
};

const char* SavingUserName(SavingUser user);

struct SavingRun {
    bool ran = false;
    std::string output;  // what body returned
    std::string whyNot;  // when it could not run as that user here
};

// Hands the folder (and for Owner the file) to the saving user, runs body
// as that user and gives back what it returned. Ownership is given back to
// this process afterwards. body must not use gtest's assertions: in a
// child they would be lost.
SavingRun RunAsSavingUser(SavingUser user, const std::string& folder, const std::string& file,
                          const std::function<std::string()>& body);

// True, with a note in the test's output, when the run could not be made
// as that user here (a row for another owner needs root), so the row is
// passed over; the other rows still run.
bool NotRunHere(const SavingRun& run, const std::string& row);
