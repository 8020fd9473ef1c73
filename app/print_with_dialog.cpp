#include "app/print_with_dialog.h"

#include "message/translated_text.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Gives this file's texts their context for translation.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(PrintWithDialog)
};

QString DescribePrinter(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return printer.outputFileName();
    //: Stands in for a printer's name where there is none, as in 'The page could not be sent to %1'
    return printer.printerName().isEmpty() ? Texts::tr("the printer") : printer.printerName();
}

void Tell(QWidget* parent, const QString& text, const QString& more = QString())
{
    QMessageBox box(QMessageBox::Warning, Texts::tr("Print"), text, QMessageBox::Ok, parent);
    box.setInformativeText(more);
    box.exec();
}

QString Said(const Message& detail)
{
    //: %1 is the print system's own message, in its own words
    return detail.empty() ? QString() : Texts::tr("The print system says: %1").arg(TranslatedText(detail));
}

}  // namespace

QString PrintVerdictText(const PrintVerdict& verdict, const QString& queue)
{
    switch (verdict.kind) {
    case PrintVerdict::Kind::Printed:
        return QString();
    case PrintVerdict::Kind::Waiting:
        //: %1 is the printer's name
        return Texts::tr("The page waits in the queue of %1, which is paused").arg(queue);
    case PrintVerdict::Kind::Refused:
        //: %1 is the printer's name
        return Texts::tr("The printer %1 does not accept jobs now, so nothing was printed.").arg(queue);
    case PrintVerdict::Kind::NoServer:
        //: %1 is the printer's name
        return Texts::tr("The print system cannot be reached, so nothing was printed on %1.").arg(queue);
    case PrintVerdict::Kind::NoQueue:
        //: %1 is the printer's name
        return Texts::tr("The print system has no printer %1 any more, so nothing was printed.").arg(queue);
    case PrintVerdict::Kind::NotTaken:
        //: %1 is the printer's name
        return Texts::tr("The print system did not take the page for %1, so nothing was printed.").arg(queue);
    case PrintVerdict::Kind::JobStopped:
        //: %1 is the printer's name
        return Texts::tr("The print system stopped the job on %1, so nothing was printed.").arg(queue);
    case PrintVerdict::Kind::SendFailed:
        //: %1 is the printer's name, or the file printed to
        return Texts::tr("The page could not be sent to %1, so nothing was printed.").arg(queue);
    }
    return QString();
}

PrintResult PrintWithDialog(QPrinter& printer, QWidget* parent, PrintQueues& queues,
                            const std::function<bool(QPrinter&)>& paint, const QString& cannotPrint)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(Texts::tr("Print"));
    // The choice of pages has no meaning here: every page is printed.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return PrintResult::Cancelled;

    const bool toQueue = printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
    if (!toQueue) {
        if (paint(printer))
            return PrintResult::Printed;
        Tell(parent, cannotPrint.arg(DescribePrinter(printer)));
        return PrintResult::NotPrinted;
    }
    const QString queue = printer.printerName();
    const PrintVerdict verdict = PrintThroughQueue(queues, queue.toStdString(), [&] { return paint(printer); });
    switch (verdict.kind) {
    case PrintVerdict::Kind::Printed:
        return PrintResult::Printed;
    case PrintVerdict::Kind::Waiting:
        Tell(parent, PrintVerdictText(verdict, queue), Texts::tr("It prints once the printer is resumed."));
        return PrintResult::Printed;
    default:
        Tell(parent, PrintVerdictText(verdict, queue), Said(verdict.detail));
        return PrintResult::NotPrinted;
    }
}
