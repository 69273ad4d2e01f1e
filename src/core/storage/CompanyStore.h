#pragma once

class TDataModule;

// What closing the company window stores: the record is checked (raising
// EFieldException for the first fault, nothing written), its derived fields
// and the data module's city line set and the record posted, then every
// employee's gross and net pay follow the company's tips setting in all four
// columns.
void StoreCompanyRecord(TDataModule& dm);
