#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Decisions taken at start-up that need no window.

// Shown, before anything is created, when the screen is too small.
extern const QString ScreenTooSmallMessage;

// A screen is refused only when it is both narrower than 1280 and lower than 800.
bool ScreenIsLargeEnough(int width, int height);

// The client file named on the command line: the arguments joined with single
// spaces (a path with spaces may come unquoted) and trimmed at the end.
QString CommandLineFileName(const QStringList& arguments);

// The command-line file when it is an existing file with the extension ".P25"
// in exactly that case; empty otherwise.
QString CommandLineFileToOpen(const QStringList& arguments);

// The percentages offered for window scaling, 100 first.
QList<int> ScalingChoices();

// The factor a scaled window applies; a value that cannot be chosen (a
// damaged setting) leaves windows at their designed size.
double ScalingFactor(int scalingPct);
