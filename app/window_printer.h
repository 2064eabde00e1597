#pragma once

#include <QImage>

class QPrinter;

enum class PrintOutcome { Printed, NoDefaultPrinter, Failed };

// Prints `image` on the system's default printer without a dialog (see printImage).
PrintOutcome printOnDefaultPrinter(const QImage& image);

// Draws `image` on one portrait page of `printer`, at the top left of the printable area, scaled
// to the printable width (or less, should the page be too short). False when printing fails.
bool printImage(const QImage& image, QPrinter& printer);
