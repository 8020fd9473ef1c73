// A printout is the board on paper: the screen's scale and the desktop's
// theme play no part in it. The same board printed at 100 % in a light
// theme, at 150 % and at 200 % in a dark one, gives the same page.

#include "tests/app/pdf_reader.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Setting {
    const char* name;
    const char* scale;
    bool dark;
};

// The page printed in that setting, rendered at 100 dpi.
QImage PrintedPage(const Setting& setting, const QTemporaryDir& folder)
{
    const QString pdf = folder.filePath(QStringLiteral("%1.pdf").arg(QString::fromLatin1(setting.name)));
    QProcess print;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(setting.scale));
    print.setProcessEnvironment(environment);
    QStringList arguments{pdf};
    if (setting.dark)
        arguments << QStringLiteral("dark");
    print.start(QStringLiteral(KADREL_PRINT_PAGE), arguments);
    EXPECT_TRUE(print.waitForFinished(30000));
    EXPECT_EQ(print.exitCode(), 0) << print.readAllStandardError().toStdString();
    const QString pages = folder.filePath(QString::fromLatin1(setting.name));
    QDir().mkpath(pages);
    PdfReader reader(pdf);
    const std::vector<QImage> rendered = reader.Pages(100, pages);
    EXPECT_EQ(rendered.size(), 1u) << reader.Error().toStdString();
    return rendered.empty() ? QImage() : rendered.front();
}

TEST(PrintAppearance, ThePageIsTheSameAtEveryScaleAndInEveryTheme)
{
    QTemporaryDir folder;
    const QImage light = PrintedPage({"light-100", "1", false}, folder);
    ASSERT_FALSE(light.isNull());
    const Setting others[] = {{"dark-100", "1", true}, {"dark-150", "1.5", true}, {"dark-200", "2", true}};
    for (const Setting& setting : others) {
        SCOPED_TRACE(setting.name);
        EXPECT_EQ(PrintedPage(setting, folder), light);
    }
}

}  // namespace
