#pragma once

#include "app/print_guard.h"

#include <QString>

#include <functional>

class PrintQueues;
class QPrinter;
class QWidget;

// Printing as the board and the puzzles for paper both do it: the print
// dialog, then the pages. Print to File writes them and says so only when
// it fails. A printer's queue is asked before and after (PrintThroughQueue),
// and any page that did not go through is reported in a message box: never
// a silent loss.
enum class PrintResult { Cancelled, Printed, NotPrinted };

// paint draws every page on the printer and returns whether it could.
// cannotPrint is the message for pages that could not be made, with %1
// for the file or printer: "The board could not be printed to %1."
PrintResult PrintWithDialog(QPrinter& printer, QWidget* parent, PrintQueues& queues,
                            const std::function<bool(QPrinter&)>& paint, const QString& cannotPrint);

// The words for what became of a page sent to a queue; empty for Printed.
QString PrintVerdictText(const PrintVerdict& verdict, const QString& queue);
