#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <vector>

// Reads back a PDF that Kadrel wrote, through poppler's command-line tools
// (Debian's poppler-utils): its pages as grey images, and its text. A tool
// that is missing or fails gives no pages and no text, and says why.
class PdfReader {
public:
    explicit PdfReader(QString pdfPath) : pdf_(std::move(pdfPath)) {}

    // Every page rendered at dpi, in 8-bit grey, through files in folder.
    std::vector<QImage> Pages(int dpi, const QString& folder)
    {
        std::vector<QImage> pages;
        const QString prefix = folder + QStringLiteral("/page");
        if (!Run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), pdf_,
                                             prefix}))
            return pages;
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name))
            pages.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
        return pages;
    }

    // The text on every page, as pdftotext finds it; with layout, each line
    // as it stands on the page, left to right.
    QString Text(bool layout = false)
    {
        QStringList arguments{pdf_, QStringLiteral("-")};
        if (layout)
            arguments.prepend(QStringLiteral("-layout"));
        if (!Run(QStringLiteral("pdftotext"), arguments))
            return {};
        return QString::fromUtf8(output_);
    }

    const QString& Error() const { return error_; }

private:
    bool Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForStarted(10000)) {
            error_ = program + QStringLiteral(" could not be started; it comes with poppler-utils");
            return false;
        }
        process.waitForFinished(30000);
        output_ = process.readAllStandardOutput();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            error_ = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
            return false;
        }
        return true;
    }

    QString pdf_;
    QByteArray output_;
    QString error_;
};
