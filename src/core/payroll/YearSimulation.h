#pragma once

#include "core/payroll/PayPeriod.h"

#include <QList>
#include <QString>
#include <functional>

class TDataModule;

// A whole payroll year played on an open client file set the way a
// bookkeeper works it: set up each pay period, run it automatically, post
// it, and close the month and the quarter at their ends. Used to time
// posting over a year and to check that a year's totals add up.

// The pay periods of a year for a pay frequency (1 weekly, 2 biweekly,
// 3 semimonthly, 4 monthly): weekly and biweekly pay on Fridays from the
// first Friday of the year, each period ending on its pay date; semimonthly
// pays on the 15th and the last day, monthly on the last day. Empty for any
// other frequency. Check numbers are left to the company record.
QList<TPayPeriodEntry> PayPeriodsOfYear(int year, int frequency);

struct TYearSimulationOptions {
    int Year = 2025;
    int Frequency = 2;
    QString BackupFolder;    // posting's copies before each period
    QString QuarterlyFolder; // the quarter closings' copies
    // Called after each posted period (1-based) of `count`.
    std::function<void(int period, int count)> Progress;
};

struct TYearSimulationResult {
    int Periods = 0;      // pay periods posted
    int Paid = 0;         // employee pay periods posted over the year
    int MonthsClosed = 0; // month closings, quarter closings included
    int QuartersClosed = 0;
    double Seconds = 0;
    long long BytesWritten = -1; // bytes this process wrote over the year; -1 when unknown
    // Bytes one posting writes, on average, per byte of the client's two
    // files (a copy of the files is 1); -1 when unknown.
    double PostingBytesPerFileByte = -1;
};

// Runs the year. Every question the commands ask is answered through the
// prompt in force; a declined question or a refusal stops the year with the
// exception or message the command gives (ECustomException when a step was
// declined).
TYearSimulationResult SimulateYear(TDataModule& dm, const TYearSimulationOptions& options);

// Bytes this process has written so far (Linux /proc/self/io), -1 elsewhere.
long long ProcessBytesWritten();
