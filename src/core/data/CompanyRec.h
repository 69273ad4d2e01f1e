#pragma once

#include "core/data/RecordTypes.h"

#include <cstddef>

// The one record of a client's company file (".C25").
struct TCompanyRec {
    // Identity and address
    TShortString<45> Name;
    TShortString<45> TradeName;
    TShortString<22> Address;
    TShortString<6> SuiteNum;
    TShortString<22> City;
    TShortString<2> State;
    TShortString<10> ZipCode;
    TBool ForeignAdr;
    TShortString<2> ForeignCountry;
    TShortString<23> ForeignProvCo;
    TShortString<15> ForeignZipCode;
    TShortString<50> CityStateZip;
    TShortString<12> PhoneNumber;
    TShortString<12> FaxNumber;
    TShortString<40> EmailAddress;
    TShortString<10> FederalID;
    TShortString<4> FourCharID;
    TShortString<3> AccountID;

    // Processing settings and per-state employer data, indexed by state number
    std::uint8_t PayFrequencyFilter;
    TBool DepositStat;
    TArrayOf<TShortString<16>, 1, 54> StateID;
    TArrayOf<TShortString<16>, 1, 54> StateID2;
    TArrayOf<double, 1, 54> UnempTaxRate;
    TArrayOf<double, 1, 54> UnempMaxWage;
    TArrayOf<double, 1, 54> DisbTaxRate;
    TArrayOf<double, 1, 54> DisbMaxWage;
    std::int32_t CurrentStateNum;
    TBool DirDeposit;
    TBool IncludeTips;
    TArrayOf<TShortString<20>, 1, 5> UserEarnings;
    TArrayOf<TShortString<20>, 1, 5> UserDeduct;
    TArrayOf<TShortString<20>, 1, 5> UserLib;
    TShortString<15> FilePassword;
    TBool Designee;
    TShortString<20> DesigneeName;
    TShortString<12> DesigneePhone;
    TShortString<5> DesigneePIN;

    // Form 1094-C. Monthly columns: index 0 = all 12 months, 1..12 = Jan..Dec.
    TBool F1094CCorrect;
    TShortString<45> F1094CBox9;
    TShortString<10> F1094CBox10;
    TShortString<25> F1094CBox11;
    TShortString<20> F1094CBox12;
    TShortString<2> F1094CBox13;
    TShortString<10> F1094CBox14;
    TShortString<30> F1094CBox15;
    TShortString<12> F1094CBox16;
    TBool F1094CBox17;
    std::int32_t F1094CBox18;
    TBool F1094CBox19;
    std::int32_t F1094CBox20;
    TBool F1094CBox21Y;
    TBool F1094CBox21N;
    TArrayOf<TBool, 1, 4> F1094CBox22;
    TArrayOf<TBool, 0, 12> F1094CBoxaY;
    TArrayOf<TBool, 0, 12> F1094CBoxaN;
    TArrayOf<std::int32_t, 0, 12> F1094CBoxb;
    TArrayOf<std::int32_t, 0, 12> F1094CBoxc;
    TArrayOf<TBool, 0, 12> F1094CBoxd;
    TArrayOf<char16_t, 0, 12> F1094CBoxe; // a blank is stored as a space
    TArrayOf<TShortString<40>, 1, 30> F1094CPIVName;
    TArrayOf<TShortString<10>, 1, 30> F1094CPIVEIN;

    // Form 940. Schedule A arrays follow the form's order of states.
    TArrayOf<TBool, 1, 4> F940Type;
    TShortString<2> F940StateCode;
    TArrayOf<TBool, 1, 2> F940SchAChk;
    TArrayOf<double, 1, 18> F940Amount; // by line order; 14..17 quarterly FUTA liability
    std::uint8_t Unused_6360[176];
    TArrayOf<TBool, 1, 5> F940Exempt;
    TBool F940NoWages;
    TArrayOf<TBool, 1, 2> F940OverPay;
    TArrayOf<TBool, 1, 53> F940States;
    TArrayOf<double, 1, 53> F940CRRate;
    TArrayOf<double, 1, 53> F940CRWages;
    TArrayOf<double, 1, 53> F940CRAmount;
    double F940TCRAmount;

    // Current quarter
    std::int32_t CurrentQuarter;
    TShortString<10> QtrEndDate;

    // Form 941
    std::int32_t F941NumEmps;
    TArrayOf<double, 1, 22> F941Amount;
    std::uint8_t Unused_8080[144];
    TArrayOf<TBool, 1, 8> F941ChkMark;
    TShortString<2> F941StateCode;
    TShortString<10> F941EndDate;

    // Form 944: only the entered lines 6, 8 and 10 and their boxes are kept.
    double F944Amount13;
    double F944Amount15;
    double F944Amount17;
    std::uint8_t Unused_8272[168];
    TBool F944ChkMark2;
    TBool F944ChkMark3;
    TBool F944ChkMark6;
    TShortString<10> F944EndDate;

    // Federal tax liability of the quarter (Schedule B). Day d of month m of
    // the quarter is element 32 (m - 1) + d, the month total element 32 m,
    // the quarter total element 97. Element 0 is never used and not stored:
    // the 944 end date occupies those bytes' place.
    TArrayOf<double, 1, 97> TaxLib;

    // Form W-3. Amount n is box n; box 9 is not used and stays zero.
    TShortString<10> FW3CtrlNum;
    TArrayOf<TBool, 1, 13> FW3ChkMark;
    TShortString<4> FW3EstNumber;
    TShortString<10> FW3OtherID;
    TArrayOf<double, 1, 12> FW3Amount;
    TShortString<30> FW3Box13;
    double FW3Box14;
    double FW3Box16;
    double FW3Box17;
    double FW3Box18;
    double FW3Box19;
    TShortString<27> FW3Contact;

    // Current pay period
    TShortString<10> PayDateFrom;
    TShortString<10> PayDateTo;
    TShortString<10> PayDate;
    std::int32_t StartChkNum;
    std::int32_t LastChkNum;
    TBool PayrollPosted;

    // Check layout, inches: vp = from the left edge, hp = from the top
    double vpFullName;
    double hpFullName;
    double vpAddress1;
    double hpAddress1;
    double vpAddress2;
    double hpAddress2;
    double vpCheckDate;
    double hpCheckDate;
    double vpAmount;
    double hpAmount;
    double vpAmountText;
    double hpAmountText;
    TBool PrintStub;
    double vpCheckStub;
    double hpCheckStub;

    // Check generator
    TBool GenerateChk;
    std::uint8_t CheckPosition; // 0 top, 1 middle, 2 bottom of the page
    TShortString<40> BankName;
    TShortString<40> BankAddress1;
    TShortString<40> BankAddress2;
    TShortString<15> BankFraction;
    std::int32_t ChkNumPos; // 1 before the routing number, 2 after the account number
    TShortString<9> BankRtn;
    TShortString<20> AccountNum;

    // Posting bookkeeping, by month of the quarter
    std::int32_t LastPostedMonth;
    TArrayOf<double, 1, 3> StateTaxByMonth;
    TArrayOf<std::int32_t, 1, 3> EmpCountByMonth;
    TArrayOf<std::int32_t, 1, 3> NJEmpCountByMonth;

    // Posted pay periods, in posting order
    std::int32_t PayPeriodCount;
    TArrayOf<TShortString<10>, 1, 65> PPPDateFrom;
    TArrayOf<TShortString<10>, 1, 65> PPPDateTo;
    TArrayOf<TShortString<10>, 1, 65> PPPPayDate;

    // Signature
    TShortString<30> SignerName;
    TShortString<20> SignerTitle;
    TBool SignForm;
    // Form 941 line 16: the prior quarter's line 12 was under $2,500, as the
    // user marks it when the posted history does not hold that quarter.
    TBool F941PriorUnder2500;
    std::uint8_t Unused_12075[1165];

    double& TaxLibMonth(int month) { return TaxLib[32 * CheckMonth(month)]; }
    double TaxLibMonth(int month) const { return TaxLib[32 * CheckMonth(month)]; }
    double& TaxLibDay(int month, int day) { return TaxLib[DayIndex(month, day)]; }
    double TaxLibDay(int month, int day) const { return TaxLib[DayIndex(month, day)]; }
    double& TaxLibQtr() { return TaxLib[97]; }
    double TaxLibQtr() const { return TaxLib[97]; }

    // A new company file's record: zero, payroll posted, state 1 shown.
    static void InitNew(TCompanyRec& rec);

private:
    static int CheckMonth(int month);
    static int DayIndex(int month, int day);
};

static_assert(IsRecordType<TCompanyRec>());
static_assert(sizeof(TCompanyRec) == 13240);

#define SALVORA_AT(field, offset) static_assert(offsetof(TCompanyRec, field) == (offset), #field)
SALVORA_AT(Name, 0);
SALVORA_AT(TradeName, 46);
SALVORA_AT(Address, 92);
SALVORA_AT(SuiteNum, 115);
SALVORA_AT(City, 122);
SALVORA_AT(State, 145);
SALVORA_AT(ZipCode, 148);
SALVORA_AT(ForeignAdr, 159);
SALVORA_AT(ForeignCountry, 160);
SALVORA_AT(ForeignProvCo, 163);
SALVORA_AT(ForeignZipCode, 187);
SALVORA_AT(CityStateZip, 203);
SALVORA_AT(PhoneNumber, 254);
SALVORA_AT(FaxNumber, 267);
SALVORA_AT(EmailAddress, 280);
SALVORA_AT(FederalID, 321);
SALVORA_AT(FourCharID, 332);
SALVORA_AT(AccountID, 337);
SALVORA_AT(PayFrequencyFilter, 341);
SALVORA_AT(DepositStat, 342);
SALVORA_AT(StateID, 343);
static_assert(offsetof(TCompanyRec, StateID) + 32 * sizeof(TShortString<16>) == 887); // NJ
SALVORA_AT(StateID2, 1261);
SALVORA_AT(UnempTaxRate, 2184);
static_assert(offsetof(TCompanyRec, UnempTaxRate) + 53 * sizeof(double) == 2608); // WY
SALVORA_AT(UnempMaxWage, 2616);
SALVORA_AT(DisbTaxRate, 3048);
SALVORA_AT(DisbMaxWage, 3480);
SALVORA_AT(CurrentStateNum, 3912);
SALVORA_AT(DirDeposit, 3916);
SALVORA_AT(IncludeTips, 3917);
SALVORA_AT(UserEarnings, 3918);
SALVORA_AT(UserDeduct, 4023);
SALVORA_AT(UserLib, 4128);
SALVORA_AT(FilePassword, 4233);
SALVORA_AT(Designee, 4249);
SALVORA_AT(DesigneeName, 4250);
SALVORA_AT(DesigneePhone, 4271);
SALVORA_AT(DesigneePIN, 4284);
SALVORA_AT(F1094CCorrect, 4290);
SALVORA_AT(F1094CBox9, 4291);
SALVORA_AT(F1094CBox10, 4337);
SALVORA_AT(F1094CBox11, 4348);
SALVORA_AT(F1094CBox12, 4374);
SALVORA_AT(F1094CBox13, 4395);
SALVORA_AT(F1094CBox14, 4398);
SALVORA_AT(F1094CBox15, 4409);
SALVORA_AT(F1094CBox16, 4440);
SALVORA_AT(F1094CBox17, 4453);
SALVORA_AT(F1094CBox18, 4456);
SALVORA_AT(F1094CBox19, 4460);
SALVORA_AT(F1094CBox20, 4464);
SALVORA_AT(F1094CBox21Y, 4468);
SALVORA_AT(F1094CBox21N, 4469);
SALVORA_AT(F1094CBox22, 4470);
SALVORA_AT(F1094CBoxaY, 4474);
SALVORA_AT(F1094CBoxaN, 4487);
SALVORA_AT(F1094CBoxb, 4500);
SALVORA_AT(F1094CBoxc, 4552);
SALVORA_AT(F1094CBoxd, 4604);
SALVORA_AT(F1094CBoxe, 4618);
SALVORA_AT(F1094CPIVName, 4644);
SALVORA_AT(F1094CPIVEIN, 5874);
SALVORA_AT(F940Type, 6204);
SALVORA_AT(F940StateCode, 6208);
SALVORA_AT(F940SchAChk, 6211);
SALVORA_AT(F940Amount, 6216);
SALVORA_AT(Unused_6360, 6360);
SALVORA_AT(F940Exempt, 6536);
SALVORA_AT(F940NoWages, 6541);
SALVORA_AT(F940OverPay, 6542);
SALVORA_AT(F940States, 6544);
SALVORA_AT(F940CRRate, 6600);
SALVORA_AT(F940CRWages, 7024);
SALVORA_AT(F940CRAmount, 7448);
SALVORA_AT(F940TCRAmount, 7872);
SALVORA_AT(CurrentQuarter, 7880);
SALVORA_AT(QtrEndDate, 7884);
SALVORA_AT(F941NumEmps, 7896);
SALVORA_AT(F941Amount, 7904);
SALVORA_AT(Unused_8080, 8080);
SALVORA_AT(F941ChkMark, 8224);
SALVORA_AT(F941StateCode, 8232);
SALVORA_AT(F941EndDate, 8235);
SALVORA_AT(F944Amount13, 8248);
SALVORA_AT(F944Amount15, 8256);
SALVORA_AT(F944Amount17, 8264);
SALVORA_AT(Unused_8272, 8272);
SALVORA_AT(F944ChkMark2, 8440);
SALVORA_AT(F944ChkMark3, 8441);
SALVORA_AT(F944ChkMark6, 8442);
SALVORA_AT(F944EndDate, 8443);
// TaxLib[1] is the first stored element, so element e lies at 8448 + 8 e.
static_assert(offsetof(TCompanyRec, TaxLib) == 8448 + 8 * 1);
static_assert(offsetof(TCompanyRec, TaxLib) + (32 - 1) * 8 == 8704); // TaxLibMonth1
static_assert(offsetof(TCompanyRec, TaxLib) + (64 - 1) * 8 == 8960); // TaxLibMonth2
static_assert(offsetof(TCompanyRec, TaxLib) + (96 - 1) * 8 == 9216); // TaxLibMonth3
static_assert(offsetof(TCompanyRec, TaxLib) + (97 - 1) * 8 == 9224); // TaxLibQtr
SALVORA_AT(FW3CtrlNum, 9232);
SALVORA_AT(FW3ChkMark, 9243);
static_assert(offsetof(TCompanyRec, FW3ChkMark) + 12 == 9255);
SALVORA_AT(FW3EstNumber, 9256);
SALVORA_AT(FW3OtherID, 9261);
SALVORA_AT(FW3Amount, 9272);
static_assert(offsetof(TCompanyRec, FW3Amount) + sizeof(TArrayOf<double, 1, 12>) == 9368);
SALVORA_AT(FW3Box13, 9368);
SALVORA_AT(FW3Box14, 9400);
SALVORA_AT(FW3Box16, 9408);
SALVORA_AT(FW3Box17, 9416);
SALVORA_AT(FW3Box18, 9424);
SALVORA_AT(FW3Box19, 9432);
SALVORA_AT(FW3Contact, 9440);
SALVORA_AT(PayDateFrom, 9468);
SALVORA_AT(PayDateTo, 9479);
SALVORA_AT(PayDate, 9490);
SALVORA_AT(StartChkNum, 9504);
SALVORA_AT(LastChkNum, 9508);
SALVORA_AT(PayrollPosted, 9512);
SALVORA_AT(vpFullName, 9520);
SALVORA_AT(hpFullName, 9528);
SALVORA_AT(vpAddress1, 9536);
SALVORA_AT(hpAddress1, 9544);
SALVORA_AT(vpAddress2, 9552);
SALVORA_AT(hpAddress2, 9560);
SALVORA_AT(vpCheckDate, 9568);
SALVORA_AT(hpCheckDate, 9576);
SALVORA_AT(vpAmount, 9584);
SALVORA_AT(hpAmount, 9592);
SALVORA_AT(vpAmountText, 9600);
SALVORA_AT(hpAmountText, 9608);
SALVORA_AT(PrintStub, 9616);
SALVORA_AT(vpCheckStub, 9624);
SALVORA_AT(hpCheckStub, 9632);
SALVORA_AT(GenerateChk, 9640);
SALVORA_AT(CheckPosition, 9641);
SALVORA_AT(BankName, 9642);
SALVORA_AT(BankAddress1, 9683);
SALVORA_AT(BankAddress2, 9724);
SALVORA_AT(BankFraction, 9765);
SALVORA_AT(ChkNumPos, 9784);
SALVORA_AT(BankRtn, 9788);
SALVORA_AT(AccountNum, 9798);
SALVORA_AT(LastPostedMonth, 9820);
SALVORA_AT(StateTaxByMonth, 9824);
SALVORA_AT(EmpCountByMonth, 9848);
SALVORA_AT(NJEmpCountByMonth, 9860);
SALVORA_AT(PayPeriodCount, 9872);
SALVORA_AT(PPPDateFrom, 9876);
SALVORA_AT(PPPDateTo, 10591);
SALVORA_AT(PPPPayDate, 11306);
SALVORA_AT(SignerName, 12021);
SALVORA_AT(SignerTitle, 12052);
SALVORA_AT(SignForm, 12073);
SALVORA_AT(F941PriorUnder2500, 12074);
SALVORA_AT(Unused_12075, 12075);
#undef SALVORA_AT
