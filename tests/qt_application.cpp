// Widget and painting tests need one QApplication for the whole program.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's file dialog keeps its places and history in the user's Qt
        // settings; the tests keep theirs in a folder of their own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
        // Nor does a recovery copy, or any other state, ever land in the
        // user's state folder.
        qputenv("XDG_STATE_HOME", QFile::encodeName(settings_.path()));
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "kadrel_tests";
    char* argv_[2] = {name_, nullptr};
    QTemporaryDir settings_;
    std::unique_ptr<QApplication> app_;
};

const testing::Environment* const registered = testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
