#pragma once

#include "core/data/CompanyRec.h"

#include <QString>

class TDataModule;

// The check generator's setup: the bank data, the first check number and
// where the check and its number go, for printing whole checks with their
// MICR line on blank stock.

// What the setup window holds, as typed.
struct TCheckGeneratorEntry {
    bool GenerateChk = false;
    int CheckPosition = -1; // 0 top, 1 middle, 2 bottom; -1 none chosen
    QString BankName;
    QString BankAddress1;
    QString BankAddress2;
    QString BankFraction;
    QString BankRtn;
    QString AccountNum;
    QString StartChkNum;
    int ChkNumPos = 0; // 1 before the routing number, 2 after the account number; 0 none
    bool PrintStub = false;
};

TCheckGeneratorEntry CheckGeneratorEntryOf(const TCompanyRec& company);

// Nine digits whose last is the check digit of the first eight, not
// beginning with 5. Letters would print as MICR symbols, so only digits pass.
bool IsValidBankRouting(const QString& text);
// Digits and dashes (the MICR dash symbol), at least one digit.
bool IsValidAccountNumber(const QString& text);

// The fields shown light red while the generator is active.
struct TCheckGeneratorFaults {
    bool BankName = false, BankAddress1 = false, BankAddress2 = false, BankFraction = false;
    bool BankRtn = false, AccountNum = false, StartChkNum = false;
    bool ChkNumPos = false, CheckPosition = false;
};
TCheckGeneratorFaults CheckGeneratorFaults(const TCheckGeneratorEntry& entry);

// Raises EFieldException (message and field name) for the first failing
// field, in the order the window checks them.
void ValidateCheckGenerator(const TCheckGeneratorEntry& entry);

// Process: validates, stores the entry in the company record and writes it.
void StoreCheckGenerator(TDataModule& dm, const TCheckGeneratorEntry& entry);
// Closing with the activation box cleared switches the generator off (and
// writes the record when it was on).
void SwitchOffCheckGenerator(TDataModule& dm);
